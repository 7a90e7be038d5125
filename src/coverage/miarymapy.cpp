/*
 * Computes the figures by which candidates and groups of a coverage map are compared, and stores
 * most of them in the fields of the map, group or candidate itself. The maxima pass goes from
 * candidates to groups to the map. It has to run before the normalised weighted key, which divides
 * by whatever maxima the group holds at that moment. The time key depends only on the candidate's
 * own slots and the requested duration. Sums and products that could leave 32 bits are widened or
 * saturated.
 */
#include "coverage/miarymapy.h"

#include <algorithm>
#include <limits>

#include "app/obslugaT.h"
#include "coverage/tmapaterminow.h"
#include "model/procedury.h"
#include "platform/rounding.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Work laid forward from the first slot: its end, or past the last slot
// the rest that did not fit.
int32_t KoniecWPrzod(const TListaTerminow& lista, int64_t reszta)
{
    // The list must not be empty, since the fallback reads its last slot. With slots [10, 20) and
    // [30, 40), 15 units fill the first, leave 5 and end at 35; 25 units leave 5 over and give 40
    // + 5 = 45.
    int64_t e = 0;
    for (const auto& t : lista) {
        e = std::min<int64_t>(int64_t{t.Trozp} + reszta, t.Tzak);
        reszta -= e - t.Trozp;
        if (reszta == 0)
            return ClampToInt32(e);
    }
    return SaturatingAdd(lista.back().Tzak, ClampToInt32(reszta));
}

// Work laid backward from the last slot: its start; a candidate that cannot
// hold it starts no later than 0, so it sorts after every one that can.
int64_t PoczatekWstecz(const TListaTerminow& lista, int64_t reszta)
{
    // Over the same slots 15 units take [30, 40) and then 5 from the end of [10, 20), so the start
    // is 15. With 25 units 5 are left over, and min(10 - 5, 0) gives 0.
    for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
        const TTermin& t = *it;
        const int64_t s = std::max<int64_t>(int64_t{t.Tzak} - reszta, t.Trozp);
        reszta -= t.Tzak - s;
        if (reszta == 0)
            return s;
    }
    return std::min<int64_t>(int64_t{lista.front().Trozp} - reszta, 0);
}

// weight x value over the group's maximum; 0 when the maximum is 0.
double Skladnik(int32_t waga, int32_t wartosc, double maksimum, bool znormalizowany)
{
    const double iloczyn = SaturatingMulInt32(waga, wartosc);
    if (!znormalizowany)
        return iloczyn;
    // Dividing by the maximum puts time, cost and set-up on one scale: weight 3, value 40 and
    // maximum 80 give 1.5.
    return maksimum == 0 ? 0.0 : iloczyn / maksimum;
}

// Raises the group's maximum to the largest value of its candidates; never
// lowers it.
template <class T, class G, class Z>
T PodniesMaksimum(TPTGrupy& wptg, T G::*maksimum, T Z::*wartosc)
{
    for (const auto& z : wptg.ListaPTZasobow)
        wptg.*maksimum = std::max(wptg.*maksimum, (*z).*wartosc);
    return wptg.*maksimum;
}

} // namespace

const THZasob* ZasobKandydata(const TPTZasobu& wptz)
{
    if (wptz.wHStanowiska)
        return wptz.wHStanowiska;
    return wptz.whPracownika;
}

int32_t ObliczMaxT(TPTGrupy& wptg)
{
    return PodniesMaksimum(wptg, &TPTGrupy::maxT, &TPTZasobu::t_doZrobienia);
}

double ObliczMaxTR(TPTGrupy& wptg)
{
    return PodniesMaksimum(wptg, &TPTGrupy::maxTR, &TPTZasobu::t_doZrobieniaR);
}

int32_t ObliczMaxTpz(TPTGrupy& wptg)
{
    return PodniesMaksimum(wptg, &TPTGrupy::maxTpz, &TPTZasobu::tpz_doZrobienia);
}

void Wyznacz_MaxT_i_MaxTpz_wPTGrupach(TMapaTerminow& mapa)
{
    // Only the map's maxima start again from 0; a group's earlier, larger maximum survives and is
    // carried into the map.
    mapa.maxTj = 0;
    mapa.maxTjR = 0;
    mapa.maxTpz = 0;
    for (const auto& g : mapa.ListaPTGrup) {
        mapa.maxTj = std::max(mapa.maxTj, ObliczMaxT(*g));
        mapa.maxTjR = std::max(mapa.maxTjR, ObliczMaxTR(*g));
        mapa.maxTpz = std::max(mapa.maxTpz, ObliczMaxTpz(*g));
    }
}

bool WystepujaGrupyZalezne(const TMapaTerminow& mapa)
{
    return std::any_of(mapa.ListaPTGrup.begin(), mapa.ListaPTGrup.end(), [](const auto& g) { return g->Zalezna; });
}

int32_t PrzydzieloneObciazenie(const TPTGrupy& wptg, bool btpz, bool btj)
{
    return SaturatingAdd(btpz ? wptg.tpz_BiezacyZuzyty : 0, btj ? wptg.tj_BiezacyZuzyty : 0);
}

void KorygujParametryWgGrupyWiodacej(TPTGrupy& wptg, const TPTGrupy& wptgWiodaca)
{
    wptg.tpz_Zuzyty = wptgWiodaca.tpz_Zuzyty;
    wptg.tj_Zuzyty = wptgWiodaca.tj_Zuzyty;
    wptg.tj_ZuzytyR = wptgWiodaca.tj_ZuzytyR;
    wptg.maxT = wptgWiodaca.maxT;
    wptg.maxTR = wptgWiodaca.maxTR;
    wptg.maxTpz = wptgWiodaca.maxTpz;
    // With every candidate's work equal to the copied maximum, a later ObliczMaxT or ObliczMaxTR
    // leaves that maximum unchanged. The candidates' set-up is not touched.
    for (const auto& z : wptg.ListaPTZasobow) {
        z->t_doZrobienia = wptg.maxT;
        z->t_doZrobieniaR = wptg.maxTR;
    }
}

void ObliczWskaznik1(TPTZasobu& wptz, int32_t ZadanyCzasTrwania, bool fwd)
{
    const TListaTerminow& lista = wptz.ListaPokryciaTerminow;
    // Both helpers read an end slot of the list, so an empty one must be caught here.
    if (lista.empty())
        wptz.WDSort1 = kMaxInt;
    else if (fwd)
        wptz.WDSort1 = KoniecWPrzod(lista, ZadanyCzasTrwania);
    else
        wptz.WDSort1 = ClampToInt32(-PoczatekWstecz(lista, ZadanyCzasTrwania));
}

void ObliczWskaznik3(TPTZasobu& wptz, bool znormalizowany)
{
    const Ustawienia_INI& ini = O_S->UstawieniaINI;
    // A candidate without a group gets maxima of 0, so its normalised key is 0, while the plain
    // key still counts its products.
    const TPTGrupy* g = wptz.wPTGrupy;
    wptz.WDSort3 = Skladnik(ini.WyborWariantu_t, wptz.t_doZrobienia, g ? g->maxT : 0, znormalizowany)
                   + Skladnik(ini.WyborWariantu_koszt, wptz.koszt, g ? g->maxKoszt : 0, znormalizowany)
                   + Skladnik(ini.WyborWariantu_tpz, wptz.tpz_doZrobienia, g ? g->maxTpz : 0, znormalizowany);
}

long double WyznaczNadwyzkePonadWymaganaPojemnosc(TPTGrupy& wptg)
{
    wptg.Nadwyzka = wptg.ListaZastepcza ? wptg.NadwyzkaZastepcza : NadwyzkaListy(wptg.ListaPokryciaTerminow);
    return wptg.Nadwyzka;
}

long double NadwyzkaListy(const TListaTerminow& lista)
{
    // Lengths are widened before subtracting so they cannot overflow. Slots of length 10 with 2
    // free and 30 with 1 free give 2 x 0.25 + 1 x 0.75 = 1.25.
    return NadwyzkaOdcinkow(
        lista, [](const TTermin& t) { return int64_t{t.Tzak} - t.Trozp; }, [](const TTermin& t) { return t.Poj_Wolna; });
}
