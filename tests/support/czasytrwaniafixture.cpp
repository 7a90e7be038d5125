/*
 * Prepares a schedule with one workstation and one worker, each on its own calendar, for tests of
 * durations. SetUp builds the model objects first and then their counterparts in wh_, after which
 * Pole adds orders on that workstation. Two free functions supply efficiency periods for the
 * calendars.
 */
#include "support/czasytrwaniafixture.h"

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "support/kalendarzfixture.h"

namespace zorv::test {

void UstawOkresy(TKalendarz& k, const std::vector<TOkresWyd>& okresy)
{
    k.ListaOkresowPozytywnych_Wydajnosci.clear();
    for (const TOkresWyd& o : okresy)
        k.ListaOkresowPozytywnych_Wydajnosci.push_back(Okres(o.b, o.e, QString(), false, o.wyd));
}

// The periods leave equal gaps: n = 3 gives [0, 5), [10, 15) and [20, 25). With n of zero or less
// the list is empty.
std::vector<TOkresWyd> Grzebien(int32_t n)
{
    std::vector<TOkresWyd> okresy;
    for (int32_t i = 0; i < n; ++i)
        okresy.push_back({10 * i, 10 * i + 5});
    return okresy;
}

void CzasyTrwaniaTest::SetUp()
{
    HarmonogramTest::SetUp();
    O_S->UstawieniaINI.UseCalendars = true;
    O_S->UstawieniaINI.UseSetupTimes = true;
    kal_ = BazaKalendarzy()->DodajKalendarz(nullptr);
    kalPracownika_ = BazaKalendarzy()->DodajKalendarz(nullptr);
    kalWiodacy_ = BazaKalendarzy()->DodajKalendarz(nullptr);
    ws_ = System().DodajStanowisko(nullptr, kal_);
    wpr_ = System().DodajPracownika(nullptr, kalPracownika_, true);
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
    // wh_ owns the object through its list; whs_ and whprac_ merely point to it and hold only
    // while those entries exist.
    whs_ = wh_.ListaHStanowisk.back().get();
    wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(wpr_));
    whprac_ = wh_.ListaHPracownikow.back().get();
}

THPole* CzasyTrwaniaTest::Pole(int32_t t, int32_t sztuk, int32_t tpz)
{
    THZlecenie* hz = DodajHZlecenie(wh_, ZlecenieP({t}, ws_), sztuk);
    // The order has a single operation, so the first field of the first process is the one wanted.
    // Each call adds another order to wh_.
    THPole* pole = hz->ListaHProcesow.front()->ListaHPol.front().get();
    pole->wWariantu->tpz = tpz;
    return pole;
}

} // namespace zorv::test
