// The production system in the grids of the production-system window and
// of the test window, both ways; names of the system in list and combo
// boxes; listings in the report window. Rows stand for objects by position
// (row i + 1 is object i) and are read back by position, each cell with
// its column's default. Nothing is done with a window that is not open.
#pragma once
#include <QString>
#include <cstdint>

class TGrupaKompetencji;
class TKompetencja;
class TMacierzTpz;
class TGrupaTpz;
class TPracownik;
class TStanListy;
class TStringGrid;
class TSystemProdukcyjny;

// The stations, workers and groups of the production-system window.
void DaneDoSG(TSystemProdukcyjny& sp);
// The test window's station grid, and the worker and group grids.
void DaneDoSG2(TSystemProdukcyjny& sp);
// The test window's station grid and its label alone.
void StanowiskaTestDoSG(TSystemProdukcyjny& sp);
// RodzajZasobow: 0 all, 1 stations (and the selected station's break row),
// 2 workers, 3 groups, 4 the selected worker's competences.
void DaneZeSG(TSystemProdukcyjny& sp, int32_t RodzajZasobow);
// As DaneZeSG, with the stations from the test window.
void DaneZeSG2(TSystemProdukcyjny& sp, int32_t RodzajZasobow);

// One row per competence group with the worker's value in it. Returns 1.
int32_t Kompetencje_DoSG(const TSystemProdukcyjny& sp, const TPracownik& wp, TStringGrid& sg);
// The worker's links from the grid, row by row: a value above 0 in a
// group's row links the worker to that group (a link there takes the row's
// values, a new one is made and registered in the group), 0, an empty cell
// or no number removes the link. A row that shows the link as it is
// changes nothing: links and the schedules that refer to them go only when
// a row removes them. Returns 1.
int32_t Kompetencje_ZeSG(TSystemProdukcyjny& sp, TPracownik& wp, const TStringGrid& sg);
// One link to / from row ARow of SG_PracownikKompetencje: its number, its
// group's name with "(G)" when resources depend on it, its value (and in
// test mode its own set-up and unit times, empty when negative). The
// reading takes the group whose Id is in column 0 (an Id of no group keeps
// the link's group) and the values.
void DaneDoSG(const TSystemProdukcyjny& sp, TKompetencja& link, int32_t ARow);
void DaneZeSG(const TSystemProdukcyjny& sp, TKompetencja& link, int32_t ARow);
// The members of the group into the members grid and its label; sg is
// fitted.
void Pracownicy_DoSG(const TGrupaKompetencji& grupa, TStringGrid& sg);

void PokazKompetencjePracownika(TSystemProdukcyjny& sp, int32_t IndexPracownika);
void PokazPrzerwyNadgodzinyPracownika(TSystemProdukcyjny& sp, int32_t IndexPracownika);
void PokazPracownikowWGrupie(TSystemProdukcyjny& sp, int32_t IndexGrupy);

// The groups the worker has no link to.
void KompetencjeDoCombo(const TSystemProdukcyjny& sp, const TPracownik* wprac, TStanListy& cb);
// Every station by the chosen naming; item 0 selected.
void ZaladujListeStanowisk(const TSystemProdukcyjny& sp, TStanListy& cb);
// Stations, then workers; only while the external-data window is open.
void DaneDoListBox(const TSystemProdukcyjny& sp, TStanListy& wLB);
// Every set-up matrix with the matrix as the item's object; item 0 selected.
void MacierzeTpzDoListBox(TSystemProdukcyjny& sp, TStanListy& lb);

// The set-up matrix at `indeks` as a square grid: column p + 1 holds the
// times into group p, row q + 1 those from group q (by position in the
// matrix).
void MacierzTPzDoSG(const TSystemProdukcyjny& sp, TStringGrid* SG, int32_t indeks);
// Reads the matrix selected in the test window's list back from its grid.
void MacierzTpzZeSG(TSystemProdukcyjny& sp);
void DaneZeSG(TMacierzTpz& macierz, const TStringGrid& SG);
void DaneDoSg(const TMacierzTpz& macierz, const TGrupaTpz& grupa, TStringGrid& SG, int32_t ACol);
void DaneZeSg(const TMacierzTpz& macierz, TGrupaTpz& grupa, const TStringGrid& SG, int32_t kolumna);

// Listings in the report window.
void StanowiskaDoMemo(const TSystemProdukcyjny& sp, const QString& Naglowek);
void PracownicyDoMemo(const TSystemProdukcyjny& sp);
void GrupyPracownikowDoMemo(const TSystemProdukcyjny& sp);
