/*
 * Checks the warning about operations that may not be interrupted and last longer than any
 * continuous working period of their workstation. The first test measures that longest period for
 * various calendars, breaks and horizons through NajdluzszyCiaglyOkresPracy. The others place an
 * operation, run UwagiOperacjeNiepodzielnePozaKalendarzem on wh_ and read the remark text and the
 * list of problems. Both outputs stay in wh_ between runs, so a test that expects silence after a
 * warning has to clear them first.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "schedule/operacjeniepodzielne.h"
#include "support/czasytrwaniafixture.h"
#include "support/kalendarzfixture.h"

namespace {

using zorv::test::Okres;
using zorv::test::TOkresWyd;
using zorv::test::UstawOkresy;

class OperacjeNiepodzielne : public zorv::test::CzasyTrwaniaTest {
protected:
    void SetUp() override
    {
        CzasyTrwaniaTest::SetUp();
        // With a unit of one minute the calendar numbers below are minutes and the horizon is the
        // number of weeks times 10080.
        O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    }

    void Przerwa(int32_t b, int32_t e) { ws_->ListaOkresowNZbiorcza.push_back(Okres(b, e)); }
};

// A period is a start, an end and an optional efficiency in percent; left out, it acts as 100, so
// 0 to 480 gives 480. The expected value is 64-bit.
struct TPrzypadekOkresu {
    const char* nazwa;
    std::vector<TOkresWyd> okresy;
    std::vector<std::pair<int32_t, int32_t>> przerwy;
    int32_t tygodnie;
    int64_t oczekiwany;
};

// The result is length times efficiency over 100. For the sorted case, 0 to 480 and 450 to 500
// join into 500 at the larger efficiency. A break from 100 to 200 leaves 100 and 280, of which 280
// counts. The last row multiplies 3000000 by 1000 before dividing; its 300 weeks, 3024000 minutes,
// keep the period below the horizon, where it would otherwise count as unlimited.
TEST_F(OperacjeNiepodzielne, LongestContinuousWorkOfAWorkstation)
{
    // One week is 10080 minutes: the horizon of 5 weeks is 50400.
    const std::vector<TPrzypadekOkresu> przypadki = {
        {"no periods, no breaks: unlimited", {}, {}, 5, kOkresNieograniczony},
        {"one period", {{0, 480}}, {}, 5, 480},
        {"at half efficiency", {{0, 480, 50}}, {}, 5, 240},
        {"touching periods merge with the larger efficiency", {{0, 300, 50}, {300, 480, 100}}, {}, 5, 480},
        {"periods are sorted first", {{600, 700}, {0, 480}, {450, 500, 20}}, {}, 5, 500},
        {"empty periods are left out", {{0, 480}, {700, 700}}, {}, 5, 480},
        {"a break cuts a period in two", {{0, 480}}, {{100, 200}}, 5, 280},
        {"a break cuts the open axis", {}, {{0, 100}, {200, 300}}, 5, kOkresNieograniczony},
        {"breaks leave nothing: unlimited", {{0, 480}}, {{0, 500}}, 5, kOkresNieograniczony},
        {"a period over the whole horizon", {{0, 50400}}, {}, 5, kOkresNieograniczony},
        {"just below the horizon", {{0, 50399}}, {}, 5, 50399},
        {"length x efficiency beyond 32 bits", {{0, 3000000, 1000}}, {}, 300, 30000000},
    };
    for (const TPrzypadekOkresu& p : przypadki) {
        UstawOkresy(*kal_, p.okresy);
        // Breaks pile up on the workstation, so those of the previous row must go first.
        ws_->ListaOkresowNZbiorcza.clear();
        for (const auto& [b, e] : p.przerwy)
            Przerwa(b, e);
        BazaKalendarzy()->LiczbaTygodni = p.tygodnie;
        EXPECT_EQ(NajdluzszyCiaglyOkresPracy(*ws_), p.oczekiwany) << p.nazwa;
    }
}

TEST_F(OperacjeNiepodzielne, AnOperationLongerThanEveryPeriodIsNotedOnce)
{
    UstawOkresy(*kal_, {{0, 480}});
    // Unit time 250 for a batch of 2 lasts 500, which is 20 more than the calendar's only period.
    THPole* pole = Pole(250, 2);
    O_S->Log_Rejestracja = true;

    // The second run must add nothing: the text, the log and the list of problems each hold a
    // single entry below.
    UwagiOperacjeNiepodzielnePozaKalendarzem(wh_);
    UwagiOperacjeNiepodzielnePozaKalendarzem(wh_);

    const TOperacjaTech& T = *pole->wOperacjiZ->wOperacjiTech;
    const QString zlecenie = pole->wHProcesu->wHZlecenia->wZleceniaP->Id;
    EXPECT_EQ(wh_.UwagiHarmPoprawnego,
              QStringLiteral(" <br> Operacja niepodzielna <op>%1 (%2, zlecenie %3) dłuższa niż najdłuższy ciągły okres "
                             "pracy w kalendarzu stanowiska: 500 > 480 - nie może zostać ułożona (ustaw ją jako "
                             "wznawialną albo zmniejsz partię). ")
                  .arg(T.Id, T.Nazwa, zlecenie));
    ASSERT_EQ(O_S->Log.size(), 1);
    EXPECT_TRUE(O_S->Log[0].endsWith(wh_.UwagiHarmPoprawnego));
    ASSERT_EQ(wh_.ListaProblemow.size(), 1u);
    const TProblemHarm& p = *wh_.ListaProblemow.front();
    EXPECT_EQ(p.Kod, "NIEPODZ");
    EXPECT_EQ(p.Waga, 1);
    EXPECT_EQ(p.IdZlecenia, zlecenie);
    EXPECT_EQ(p.wOperacjiZ, pole->wOperacjiZ);
    EXPECT_EQ(p.Opis, "Operacja nie mieści się w kalendarzu stanowiska");
    EXPECT_EQ(p.Przyczyna, QStringLiteral("operacja niepodzielna (bez przerywania i wznawiania) trwa 500 jednostek "
                                          "czasu, a najdłuższy ciągły okres pracy stanowiska %1 to 480.")
                               .arg(ws_->Id));
}

// In 32 bits the duration of 2500000000 would wrap to a negative number, which is below 480 and
// would pass as fitting.
TEST_F(OperacjeNiepodzielne, AHugeBatchDoesNotWrapIntoFitting)
{
    UstawOkresy(*kal_, {{0, 480}});
    Pole(50000, 50000);
    UwagiOperacjeNiepodzielnePozaKalendarzem(wh_);
    EXPECT_TRUE(wh_.UwagiHarmPoprawnego.contains(QStringLiteral("2500000000 > 480")))
        << wh_.UwagiHarmPoprawnego.toStdString();
}

// Neither variant fits: 900 against 480 on the first workstation and 600 against 100 on ws2. The
// problem names ws2, which has the shorter duration, although its excess of 500 is larger than the
// other's 420.
TEST_F(OperacjeNiepodzielne, TheClosestVariantIsNamedAndAnyFittingVariantClearsTheOperation)
{
    UstawOkresy(*kal_, {{0, 480}});
    TKalendarz* kal2 = BazaKalendarzy()->DodajKalendarz(nullptr);
    UstawOkresy(*kal2, {{0, 100}});
    TStanowisko* ws2 = System().DodajStanowisko(nullptr, kal2);
    THPole* pole = Pole(900);
    TOperacjaTech& T = *pole->wOperacjiZ->wOperacjiTech;
    T.DodajUsunWariant(ws2, true)->t = 600;

    UwagiOperacjeNiepodzielnePozaKalendarzem(wh_);
    ASSERT_EQ(wh_.ListaProblemow.size(), 1u);
    EXPECT_TRUE(wh_.ListaProblemow.front()->Przyczyna.contains(QStringLiteral("trwa 600 jednostek czasu, a najdłuższy "
                                                                              "ciągły okres pracy stanowiska ")
                                                               + ws2->Id + QStringLiteral(" to 100.")));

    wh_.ListaProblemow.clear();
    wh_.UwagiHarmPoprawnego.clear();
    // A duration equal to the period fits. The other variant still needs 900, so one fitting
    // variant is enough to drop the warning.
    T.ListaWariantow.back()->t = 100;
    UwagiOperacjeNiepodzielnePozaKalendarzem(wh_);
    EXPECT_TRUE(wh_.ListaProblemow.empty()) << "the variant on ws2 fits";
}

// The operation of 500 does not fit into 480, so each silence comes from the one setting changed.
// Each setting is put back before the next is tried; left on, it would hide a failure of those
// after it.
TEST_F(OperacjeNiepodzielne, OperationsThatMayBeSplitOrHaveNoCalendarAreLeftAlone)
{
    UstawOkresy(*kal_, {{0, 480}});
    TOperacjaTech& T = *Pole(500)->wOperacjiZ->wOperacjiTech;
    // Clears nothing between the cases, since each must leave both outputs empty; a warning from
    // one case would also show in the later ones.
    const auto bezUwag = [&](const char* przypadek) {
        UwagiOperacjeNiepodzielnePozaKalendarzem(wh_);
        EXPECT_TRUE(wh_.ListaProblemow.empty()) << przypadek;
        EXPECT_TRUE(wh_.UwagiHarmPoprawnego.isEmpty()) << przypadek;
    };
    T.Resumability = true;
    bezUwag("resumable");
    T.Resumability = false;
    T.Preemption = true;
    bezUwag("preemptive");
    T.Preemption = false;
    ws_->wKalendarza = nullptr;
    bezUwag("a workstation without calendar");
    ws_->wKalendarza = kal_;
    O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem = true;
    bezUwag("positive periods beyond the calendar");
    O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem = false;
    O_S->UstawieniaINI.UseCalendars = false;
    bezUwag("calendars off");
    O_S->UstawieniaINI.UseCalendars = true;
    BazaKalendarzy()->LiczbaTygodni = 0;
    bezUwag("no horizon");
}

} // namespace
