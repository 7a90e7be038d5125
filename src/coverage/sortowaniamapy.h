// Orders of a coverage map: candidates by their criteria, by their number
// of duplicates and by the work they took; groups by excess, by their
// stored order index and by their assigned load; and the order of the
// groups that a trial fixes and later runs on the same schedule reuse.
//
// Every sort is stable: an entry passes another only when its key is
// strictly better, so equal keys keep their current order. The lists are
// reordered in place, without allocating.
#pragma once

class THarm_RS;
class TMapaTerminow;
class TPTGrupy;

// By Kr1, Kr2, Kr3, then PozycjaNaliscieZrodlowej, all ascending.
void SortowanieBabelkowePTZasobow(TPTGrupy& wptg);
// Fewest duplicates first.
void SortowanieBabelkowePTZasobowWGLiczbyDuplikatow(TPTGrupy& wptg);
// Largest tj_ZuzytyTemp first.
void SortujZasoby_maxTjZuzyty(TPTGrupy& wptg);

// Smallest Nadwyzka first.
void SortowanieBabelkowePTGrup_WgNadwyzki(TMapaTerminow& mapa);
// Smallest indeksKolejnosciGrupy first.
void SortowanieBabelkowePTGrup_WgIndeksuKolejnosci(TMapaTerminow& mapa);
// Largest PrzydzieloneObciazenie(btpz, btj) first.
void SortowanieWgObciazenia(TMapaTerminow& mapa, bool btpz, bool btj);

// test: orders the groups by excess, scarcest first, and stores each
// group's position in its scheduled competence group (the workstation
// group's in the schedule). Otherwise gives each group its stored index
// and orders the groups by it, so the commit repeats the trial's order.
void SortujPTGrupyWgNadwyzki(TMapaTerminow& mapa, THarm_RS& wh, bool test);
// After a trial's order by excess: every group stored its own position (no
// two share where it is stored), so a commit's order by the stored indices
// is this one.
bool KolejnoscGrupPowtarzalna(const TMapaTerminow& mapa, THarm_RS& wh);
// A map kept from such a trial, as a commit's own would stand: each group
// has its stored index and no excess (a commit does not work it out); the
// order is left as it is.
void KolejnoscGrupJakWZatwierdzeniu(TMapaTerminow& mapa, THarm_RS& wh);
