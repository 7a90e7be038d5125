// Measures of a coverage map: the largest remaining work and set-up of its
// groups, a group following a leading group, the assigned load, the time
// key and the weighted key of a candidate, and the excess capacity of a
// group's merged coverage.
#pragma once
#include <cstdint>

#include "coverage/telementlistypokrycia.h"

class THZasob;
class TMapaTerminow;
class TPTGrupy;
class TPTZasobu;

// The scheduled workstation or worker of a candidate.
const THZasob* ZasobKandydata(const TPTZasobu& wptz);

// Running maxima over the candidates: each raises the group's own field
// (maxT, maxTR, maxTpz) and returns it; they never lower it.
int32_t ObliczMaxT(TPTGrupy& wptg);
double ObliczMaxTR(TPTGrupy& wptg);
int32_t ObliczMaxTpz(TPTGrupy& wptg);
// The map's maxTj, maxTjR and maxTpz: the largest of the groups' maxima.
void Wyznacz_MaxT_i_MaxTpz_wPTGrupach(TMapaTerminow& mapa);

bool WystepujaGrupyZalezne(const TMapaTerminow& mapa);

// Set-up (btpz) plus work (btj) assigned in the current pass, saturating.
int32_t PrzydzieloneObciazenie(const TPTGrupy& wptg, bool btpz, bool btj);

// The group takes over the leading group's progress and maxima, and every
// candidate gets the leading maximum as its work to do.
void KorygujParametryWgGrupyWiodacej(TPTGrupy& wptg, const TPTGrupy& wptgWiodaca);

// WDSort1: the end of ZadanyCzasTrwania units laid forward over the
// candidate's slots (each counting with its full length), or minus the
// start of them laid backward; smaller is better either way. A candidate
// that cannot hold the work sorts after every one that can; one without
// slots gets 2147483647.
void ObliczWskaznik1(TPTZasobu& wptz, int32_t ZadanyCzasTrwania, bool fwd);

// WDSort3: the weighted sum of remaining work, cost and set-up (weights
// WyborWariantu_t, _koszt, _tpz), each term divided by the group's maximum
// when normalised (a zero maximum gives 0). Weight products are taken in
// 64 bits and clamped at 2147483647.
void ObliczWskaznik3(TPTZasobu& wptz, bool znormalizowany);

// Nadwyzka: the length-weighted mean free capacity of the group's merged
// coverage; -1 when it is empty or has no positive total length. A group
// whose list stands in for its merged list (ListaZastepcza) has it from
// NadwyzkaZastepcza.
long double WyznaczNadwyzkePonadWymaganaPojemnosc(TPTGrupy& wptg);

// The same measure of a list of slots.
long double NadwyzkaListy(const TListaTerminow& lista);
// The same measure of pieces given in order by their lengths (dlugosc) and
// free capacities (wolna): each piece's capacity times its share of the
// total length, summed in order.
template <class Odcinki, class Dlugosc, class Wolna>
long double NadwyzkaOdcinkow(const Odcinki& odcinki, Dlugosc dlugosc, Wolna wolna)
{
    int64_t S = 0;
    for (const auto& o : odcinki)
        S += dlugosc(o);
    if (odcinki.empty() || S <= 0)
        return -1;
    long double nadwyzka = 0;
    for (const auto& o : odcinki)
        nadwyzka += wolna(o) * (static_cast<long double>(dlugosc(o)) / S);
    return nadwyzka;
}
