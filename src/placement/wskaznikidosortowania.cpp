/*
 * Turns the configured way of choosing a resource into three sort keys per candidate. The four
 * public entry points differ only in group kind and direction and meet in ObliczWskazniki, which
 * for each candidate first computes the raw figures WDSort1 to WDSort3 and then copies them, in an
 * order set by the setting, into Kr1 to Kr3. The removal function at the end is independent of the
 * keys and edits the chosen lists directly.
 */
#include "placement/wskaznikidosortowania.h"

#include <algorithm>
#include <cstdint>

#include "app/obslugaT.h"
#include "coverage/miarymapy.h"
#include "coverage/tmapaterminow.h"
#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/random.h"
#include "schedule/tharm_rs.h"
#include "schedule/zapytaniaharmonogramu.h"

namespace {

enum class TRodzajGrupy { Stanowiska, Pracownicy };

// The resource's booked time over the whole axis, set-up included.
int32_t Obciazenie(const TPTZasobu& z)
{
    // A candidate without a resource counts as carrying no load.
    const THZasob* zasob = ZasobKandydata(z);
    return zasob ? ObciazenieCalkowite(*zasob) : 0;
}

// The position of the candidate's model resource in the production
// system's list of its kind; -1 when it is not there.
int32_t PozycjaWSystemie(const TPTZasobu& z)
{
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    if (!sp)
        return -1;
    const auto pozycja = [](const auto& lista, const auto* szukany) {
        // The match is by object identity, not by id or content, so an equal copy of the resource
        // would not be found.
        const auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& e) { return e.get() == szukany; });
        return it == lista.end() ? -1 : static_cast<int32_t>(it - lista.begin());
    };
    if (z.wHStanowiska)
        return pozycja(sp->ListaStanowisk, z.wHStanowiska->wStanowiska);
    if (z.whPracownika)
        return pozycja(sp->ListaPracownikow, z.whPracownika->wPracownika);
    return -1;
}

// The time key, the load key (negated unless the setting spreads load
// evenly) and, where the setting asks for it, the weighted index.
void KluczeBazowe(TPTZasobu& z, int32_t sposob, bool wPrzod, bool zIndeksemW4)
{
    // Setting 2 draws its keys at random and needs none of these figures; a value outside 0 to 5
    // leaves them all as they were.
    if (sposob < 0 || sposob > 5 || sposob == 2)
        return;
    const bool zIndeksemW = sposob <= 3 || zIndeksemW4;
    ObliczWskaznik1(z, SaturatingAdd(z.t_doZrobienia, z.tpz_doZrobienia), wPrzod);
    const int32_t obciazenie = Obciazenie(z);
    // The sort is ascending, so loads of 300 and 100 become -300 and -100 and the busier resource
    // comes first; under setting 3 they stay positive and the one with 100 does.
    z.WDSort2 = sposob == 3 ? obciazenie : -obciazenie;
    if (zIndeksemW)
        ObliczWskaznik3(z, O_S->UstawieniaINI.WyborWariantow_Normalizacja);
}

void UstawKryteria(TPTZasobu& z, double kr1, double kr2, double kr3)
{
    z.Kr1 = kr1;
    z.Kr2 = kr2;
    z.Kr3 = kr3;
}

void KluczeSortowania(TPTZasobu& z, int32_t sposob, bool trzeciWgIndeksuW)
{
    switch (sposob) {
    case 0:
        UstawKryteria(z, z.WDSort1, z.WDSort3, z.WDSort2);
        break;
    case 1:
        UstawKryteria(z, z.WDSort3, z.WDSort1, z.WDSort2);
        break;
    case 2: {
        // Drawn in this order from the program's one generator.
        const int32_t kr1 = Random(100) + 1;
        // Each of the first two draws has its own statement because C++ leaves the evaluation
        // order of function arguments open; three draws inside the call could land in different
        // keys.
        const int32_t kr2 = Random(100) + 1;
        UstawKryteria(z, kr1, kr2, Random(100) + 1);
        break;
    }
    case 3:
        UstawKryteria(z, z.WDSort1, z.WDSort2, z.WDSort3);
        break;
    case 4:
        // A resource missing from the system's list has position -1 and so sorts ahead of listed
        // ones with the same time key. The flag must be the one KluczeBazowe received: without it
        // WDSort3 is not recomputed under this setting, and an older index would be used.
        UstawKryteria(z, z.WDSort1, PozycjaWSystemie(z), trzeciWgIndeksuW ? z.WDSort3 : z.WDSort2);
        break;
    case 5:
        UstawKryteria(z, z.WDSort1, z.PozycjaNaliscieZrodlowej, z.WDSort2);
        break;
    default:
        break;
    }
}

void ObliczWskazniki(TPTGrupy& wptg, TRodzajGrupy rodzaj, bool wPrzod)
{
    if (wptg.ListaPTZasobow.size() < 2)
        return;
    const int32_t sposob = O_S->UstawieniaINI.SposobWyboruWariantuOperacji;
    // Only the backward workstation keys weigh the index W under the
    // settings that rank by the global list or the chosen list.
    const bool stanowiskaBWD = rodzaj == TRodzajGrupy::Stanowiska && !wPrzod;
    for (const auto& z : wptg.ListaPTZasobow) {
        // The raw figures must be ready first, as the next call only copies them into the sort
        // keys.
        KluczeBazowe(*z, sposob, wPrzod, stanowiskaBWD);
        KluczeSortowania(*z, sposob, stanowiskaBWD);
    }
}

} // namespace

void ObliczWskaznikiDoSortowania_StanowiskaFWD(THarm_RS&, TPTGrupy& wptg)
{
    ObliczWskazniki(wptg, TRodzajGrupy::Stanowiska, true);
}

void ObliczWskaznikiDoSortowania_StanowiskaBWD(THarm_RS&, TPTGrupy& wptg)
{
    ObliczWskazniki(wptg, TRodzajGrupy::Stanowiska, false);
}

void ObliczWskaznikiDoSortowania_PracownicyFWD(THarm_RS&, TPTGrupy& wptg)
{
    ObliczWskazniki(wptg, TRodzajGrupy::Pracownicy, true);
}

void ObliczWskaznikiDoSortowania_PracownicyBWD(THarm_RS&, TPTGrupy& wptg)
{
    ObliczWskazniki(wptg, TRodzajGrupy::Pracownicy, false);
}

void UsunZListWybranychPoPrzydziale(THarm_RS& wh, const TOperacjaTech* wo, TPTGrupy& wptg, const TPTZasobu& wptz,
                                    bool PoPrzydziale, bool KorygujListeWybranychWariantow)
{
    if (!PoPrzydziale && !KorygujListeWybranychWariantow)
        return;
    // A group with wHGrupyK set is handled here entirely: it returns even when the worker was not
    // listed, so the schedule's variants stay untouched.
    if (wptg.wHGrupyK) {
        auto& pracownicy = wptg.wHGrupyK->ListaWybranychHPracownikow;
        const auto it = std::find(pracownicy.begin(), pracownicy.end(), wptz.whPracownika);
        if (wptz.whPracownika && it != pracownicy.end())
            pracownicy.erase(it);
        return;
    }
    const TWariantOperacji* ww = wo && wptz.wHStanowiska ? wo->WariantByWStanowiska(wptz.wHStanowiska->wStanowiska)
                                                         : nullptr;
    auto& warianty = wh.ListaWybranychWariantow;
    const auto it = std::find(warianty.begin(), warianty.end(), ww);
    // ww is null without an operation or a workstation; the test keeps such a case from erasing a
    // null entry.
    if (ww && it != warianty.end())
        warianty.erase(it);
}
