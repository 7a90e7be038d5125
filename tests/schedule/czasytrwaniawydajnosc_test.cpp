/*
 * Checks how work is laid into a time window, forward from its start or backward from its end,
 * when calendar periods with efficiencies slow it down. The table tests load calendars through
 * UstawOkresy, preset the result with marker values, run one computation and compare start, end
 * and work done; SprawdzNiezmienione then confirms that the markers survived. One table goes
 * through the field's own variant, the other passes the amount and a resource directly. Further
 * tests cover break fields, the computation over all variants and the report. Settings and
 * calendars outlive a row, so each row sets again what it depends on.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "schedule/czasytrwaniawydajnosc.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "support/czasytrwaniafixture.h"

namespace {

using zorv::test::CzasyTrwaniaTest;
using zorv::test::Grzebien;
using zorv::test::TOkresWyd;
using zorv::test::UstawOkresy;

// Serves as an open window end: no row reaches it, so the amount or the periods stop the work
// first.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Fields a computation must leave as the caller set them.
ResultOf_whpo_tTrwania WynikWstepny()
{
    // The numeric markers all differ, so a value written to the wrong field shows up. -14.5 is
    // exact in binary and can be compared with EXPECT_EQ.
    ResultOf_whpo_tTrwania r;
    r.PoczatekTpz = -11;
    r.tpzZuzyty = -12;
    r.czasTrwaniaZTpz = -13;
    r.tjZuzytyR = -14.5;
    r.OK = true;
    return r;
}

// zTjR is true when the computation is expected to write tjZuzytyR, whose marker is then not
// checked. The last check ties the duration to the two ends, so the tables need no column for it.
void SprawdzNiezmienione(const ResultOf_whpo_tTrwania& r, bool zTjR)
{
    EXPECT_EQ(r.PoczatekTpz, -11);
    EXPECT_EQ(r.tpzZuzyty, -12);
    EXPECT_EQ(r.czasTrwaniaZTpz, -13);
    if (!zTjR) {
        EXPECT_EQ(r.tjZuzytyR, -14.5);
    }
    EXPECT_TRUE(r.OK);
    EXPECT_EQ(r.czasTrwania, r.koniec - r.poczatekTj);
}

// tjZuzyty is work done, not time passed: at efficiency 50 a stretch of 60 does 30.
struct Oczekiwane {
    int32_t poczatekTj;
    int32_t koniec;
    int32_t tjZuzyty;
};

// One field of one piece of unit time t on the workstation with calendar
// kal_ holding `okresy`.
struct PrzypadekPola {
    const char* opis;
    std::vector<TOkresWyd> okresy;
    bool w_przod;
    int32_t CzasRozp;
    int32_t CzasZak;
    int32_t t;
    Oczekiwane oczekiwane;
    // A row that leaves this out has calendars and set-up times switched on, but the set-up not
    // included in the duration. A replacement of 0 means that there is none.
    struct {
        int32_t tjRed = 0;
        int32_t zamiastRozp = 0;
        int32_t zamiastZak = 0;
        bool ZTpz = false;
        bool setup = true;
        bool kalendarze = true;
        bool erp = false;
    } opcje = {};
};

TEST_F(CzasyTrwaniaTest, DurationOnTheVariantsWorkstation)
{
    // A period given without a third value works at efficiency 100.
    const std::vector<TOkresWyd> caly50{{0, 1000, 50}};
    const std::vector<TOkresWyd> dwa{{0, 10}, {20, 30}};
    // The end is the start plus the time spent inside periods, not a calendar position: from 5,
    // the periods of dwa give 5 + 5, so the end is 15 and not 25. A period of efficiency 0 does
    // count as time, though it performs nothing: 10 + 20 = 30. Work done in a period is rounded
    // half to even before the rest is carried on: 2.5 becomes 2, leaving 8, and 5 + 8 = 13; 3.5
    // becomes 4, leaving 6, and 7 + 6 = 13. The last span is rounded up: 10 / 0.3 gives 34.
    const PrzypadekPola przypadki[] = {
        {"no calendar, open window", {}, true, 100, kMaxInt, 30, {100, 130, 30}},
        {"no calendar, window end cuts", {}, true, 100, 120, 30, {100, 120, 20}},
        {"no calendar, backward", {}, false, 0, 200, 30, {170, 200, 30}},
        {"no calendar, reversed window", {}, true, 100, 50, 30, {100, 100, 0}},
        {"calendars switched off", caly50, true, 100, kMaxInt, 30, {100, 130, 30}, {.kalendarze = false}},
        {"planned by the ERP system", caly50, true, 100, kMaxInt, 30, {100, 130, 30}, {.erp = true}},
        {"efficiency 50 doubles the time", caly50, true, 100, kMaxInt, 30, {100, 160, 30}},
        {"two periods, the gap not counted", dwa, true, 5, kMaxInt, 10, {5, 15, 10}},
        {"periods run out", {{0, 10}}, true, 0, kMaxInt, 20, {0, 10, 10}},
        {"no period in the window", {{0, 10}}, true, 2000, kMaxInt, 20, {2000, 2000, 0}},
        {"window end inside a period", {{0, 1000}}, true, 0, 25, 40, {0, 25, 25}},
        {"backward, window start stops", {{0, 1000}}, false, 0, 50, 80, {0, 50, 50}},
        {"backward over two periods", dwa, false, 0, 30, 15, {15, 30, 15}},
        {"a span performs 2.5, rounded to 2", {{0, 5, 50}, {10, 100}}, true, 0, kMaxInt, 10, {0, 13, 10}},
        {"a span performs 3.5, rounded to 4", {{0, 7, 50}, {10, 100}}, true, 0, kMaxInt, 10, {0, 13, 10}},
        {"33.3 units of span rounded up", {{0, 1000, 30}}, true, 0, kMaxInt, 10, {0, 34, 10}},
        {"efficiency 0 performs nothing", {{0, 10, 0}, {10, 100}}, true, 0, kMaxInt, 20, {0, 30, 20}},
        {"efficiency 0 backward", {{0, 50}, {50, 60, 0}}, false, 0, 60, 20, {30, 60, 20}},
        {"searched forward in a long calendar", Grzebien(1000), true, 5003, kMaxInt, 7, {5003, 5010, 7}},
        {"searched backward in a long calendar", Grzebien(1000), false, 0, 5012, 9, {5003, 5012, 9}},
        {"amount 0", caly50, true, 100, kMaxInt, 0, {100, 100, 0}},
        {"negative amount", caly50, true, 100, kMaxInt, 5, {100, 100, 0}, {.tjRed = 8}},
        {"negative amount without calendar", {}, false, 0, 100, 5, {100, 100, 0}, {.tjRed = 8}},
        {"replacement for the end", {}, true, 0, kMaxInt, 30, {0, 7, 7}, {.zamiastZak = 7}},
        {"replacement for the start wins", {}, true, 0, kMaxInt, 30, {0, 5, 5}, {.zamiastRozp = 5, .zamiastZak = 7}},
        {"set-up included", caly50, true, 0, kMaxInt, 30, {0, 66, 33}, {.ZTpz = true}},
        {"set-up included but not in use", caly50, true, 0, kMaxInt, 30, {0, 60, 30}, {.ZTpz = true,
         .setup = false}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        UstawOkresy(*kal_, p.okresy);
        O_S->UstawieniaINI.UseCalendars = p.opcje.kalendarze;
        O_S->UstawieniaINI.UseSetupTimes = p.opcje.setup;
        // Every field has a set-up time of 3, yet it counts only when the row includes it and
        // set-up times are in use: (30 + 3) / 0.5 = 66. With one piece, tjRed 8 against t 5 gives
        // the negative amount -3.
        THPole* pole = Pole(p.t, 1, 3);
        pole->tjRed = p.opcje.tjRed;
        pole->wWariantu->wOpTech->WirtaLonZaplanowana = p.opcje.erp;
        ResultOf_whpo_tTrwania r = WynikWstepny();
        pole->CzasTrwaniaWydajnosc(p.opcje.ZTpz, p.w_przod, p.CzasRozp, p.CzasZak, p.opcje.zamiastRozp, p.opcje.zamiastZak, false, r);
        EXPECT_EQ(r.poczatekTj, p.oczekiwane.poczatekTj);
        EXPECT_EQ(r.koniec, p.oczekiwane.koniec);
        EXPECT_EQ(r.tjZuzyty, p.oczekiwane.tjZuzyty);
        SprawdzNiezmienione(r, false);
    }
}

TEST_F(CzasyTrwaniaTest, ABreakFieldLastsItsBreakInEitherDirection)
{
    UstawOkresy(*kal_, {{0, 1000, 50}});
    auto przerwa = std::make_shared<TPrzerwa>();
    przerwa->t = 40;
    const std::unique_ptr<THPole> pole = THPole::CreateP(przerwa);
    ResultOf_whpo_tTrwania r = WynikWstepny();
    // Neither the window end 120 nor the efficiency of 50 affects a break: 100 + 40 = 140. No work
    // is recorded for it.
    pole->CzasTrwaniaWydajnosc(false, true, 100, 120, 0, 0, false, r);
    EXPECT_EQ(r.poczatekTj, 100);
    EXPECT_EQ(r.koniec, 140);
    EXPECT_EQ(r.tjZuzyty, 0);
    // The same result object is used again, so the marker check below covers both calls. Backward,
    // the break is taken off the window end: 100 - 40 = 60.
    pole->CzasTrwaniaWydajnosc(false, false, 0, 100, 0, 0, false, r);
    EXPECT_EQ(r.poczatekTj, 60);
    EXPECT_EQ(r.koniec, 100);
    SprawdzNiezmienione(r, false);
}

// The work done is kept twice, as an integer and as a real number, and the two may differ after
// rounding or a replacement.
struct Zasobowe {
    int32_t poczatekTj;
    int32_t koniec;
    int32_t tjZuzyty;
    double tjZuzytyR;
};

// The amount given to the computation on a resource; the resource's
// calendar holds `okresy`, the leading calendar (when given) `wiodace`.
struct PrzypadekZasobu {
    const char* opis;
    std::vector<TOkresWyd> okresy;
    bool w_przod;
    int32_t CzasRozp;
    int32_t CzasZak;
    int32_t s;
    double sR;
    Zasobowe oczekiwane;
    struct {
        bool naPracowniku = false;
        std::vector<TOkresWyd> wiodace = {};
        bool zWiodacym = false;
        int32_t zamiastRozp = 0;
        int32_t zamiastZak = 0;
        double zamiastRozpR = 0;
        double zamiastZakR = 0;
    } opcje = {};
};

TEST_F(CzasyTrwaniaTest, DurationOnAGivenResource)
{
    // Leading efficiencies over [0, 10) 50, [10, 20) 50 then 0, [20, 30) 0
    // then 100 and [30, 40) 100: the first above 0 counts.
    const std::vector<TOkresWyd> cztery{{0, 10}, {10, 20}, {20, 30}, {30, 40}};
    const std::vector<TOkresWyd> wiodace{{0, 15, 50}, {15, 25, 0}, {25, 40}};
    // The real amount sets the end. In the part-span row 5 units at 30 % do 1.5, and the remaining
    // 8.5 takes 9 more, so the end is 14; the integer remainder of 8 would give 13. A real amount
    // of 0 yields nothing even with an integer amount of 10, and a replacement of 2.5 ends at 3
    // while the integer twin reports 4. Forward over the four periods, 17 is done as 5 + 5 + 7 in
    // 10 + 10 + 7 = 27; backward, 25 is done as 10 + 10 + 5 in 30, so the start is 10.
    const PrzypadekZasobu przypadki[] = {
        {"no calendar", {}, true, 100, 120, 30, 30.0, {100, 120, 20, 20.0}},
        {"no calendar, backward", {}, false, 0, 100, 30, 30.0, {70, 100, 30, 30.0}},
        {"efficiency 50 doubles the time", {{0, 1000, 50}}, true, 100, kMaxInt, 30, 30.0, {100, 160, 30, 30.0}},
        {"a part-span rounds the integer twin up", {{0, 5, 30}, {10, 100}}, true, 0, kMaxInt, 10, 10.0,
         {0, 14, 10, 10.0}},
        {"the worker's calendar", {{0, 1000, 50}}, true, 0, kMaxInt, 10, 10.0, {0, 20, 10, 10.0}, {.naPracowniku = true}},
        {"periods run out", {{0, 10, 50}}, true, 0, kMaxInt, 10, 10.0, {0, 10, 5, 5.0}},
        {"efficiency 0 performs nothing", {{0, 10, 0}, {10, 100}}, true, 0, kMaxInt, 20, 20.0, {0, 30, 20, 20.0}},
        {"the leading calendar's efficiency", {{0, 100}}, true, 0, kMaxInt, 30, 30.0, {0, 60, 30, 30.0},
         {.wiodace = {{0, 1000, 50}}, .zWiodacym = true}},
        {"no leading period performs nothing", {{0, 10}, {20, 100}}, true, 0, kMaxInt, 30, 30.0, {0, 40, 30, 30.0},
         {.wiodace = {{15, 1000}}, .zWiodacym = true}},
        {"leading efficiencies forward", cztery, true, 0, kMaxInt, 17, 17.0, {0, 27, 17, 17.0}, {.wiodace = wiodace,
         .zWiodacym = true}},
        {"leading efficiencies backward", cztery, false, 0, 40, 25, 25.0, {10, 40, 25, 25.0}, {.wiodace = wiodace,
         .zWiodacym = true}},
        // Time that no leading period covers works as a period of 0: a slot
        // [104, 134) across the leading gap 100-120 does 14 x 50 % = 7.
        {"a leading calendar's gap performs nothing", {{0, 1000}}, true, 104, 134, 30, 30.0, {104, 134, 7, 7.0},
         {.wiodace = {{0, 100, 50}, {120, 1000, 50}}, .zWiodacym = true}},
        {"a leading calendar's gap performs nothing, backward", {{0, 1000}}, false, 104, 134, 30, 30.0,
         {104, 134, 7, 7.0}, {.wiodace = {{0, 100, 50}, {120, 1000, 50}}, .zWiodacym = true}},
        {"leading calendar searched in a long list", {{5000, 5010}}, true, 0, kMaxInt, 5, 5.0, {0, 5, 5, 5.0},
         {.wiodace = Grzebien(1000), .zWiodacym = true}},
        {"real amount 0", {{0, 100}}, true, 0, kMaxInt, 10, 0.0, {0, 0, 0, 0.0}},
        {"real replacements, the start's wins", {{0, 100}}, true, 0, kMaxInt, 10, 10.0, {0, 3, 4, 2.5},
         {.zamiastRozp = 4, .zamiastZak = 6, .zamiastRozpR = 2.5, .zamiastZakR = 6.0}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        UstawOkresy(p.opcje.naPracowniku ? *kalPracownika_ : *kal_, p.okresy);
        // The calendar of the resource not under test is emptied, so reading the wrong one would
        // lose the row's periods and efficiencies.
        UstawOkresy(p.opcje.naPracowniku ? *kal_ : *kalPracownika_, {});
        UstawOkresy(*kalWiodacy_, p.opcje.wiodace);
        // The field's own work of 1000 matches no row's amount, so a result built from it instead
        // of s and sR would show.
        THPole* pole = Pole(1000);
        ResultOf_whpo_tTrwania r = WynikWstepny();
        // Exactly one of the workstation and the worker is passed, the other being null. The
        // leading calendar is null unless the row asks for it.
        pole->CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(
            p.opcje.naPracowniku ? nullptr : whs_, p.opcje.naPracowniku ? whprac_ : nullptr, p.opcje.zWiodacym ? kalWiodacy_ : nullptr,
            false, p.w_przod, p.s, p.sR, p.CzasRozp, p.CzasZak, p.opcje.zamiastRozp, p.opcje.zamiastZak, p.opcje.zamiastRozpR,
            p.opcje.zamiastZakR, false, r);
        EXPECT_EQ(r.poczatekTj, p.oczekiwane.poczatekTj);
        EXPECT_EQ(r.koniec, p.oczekiwane.koniec);
        EXPECT_EQ(r.tjZuzyty, p.oczekiwane.tjZuzyty);
        EXPECT_DOUBLE_EQ(r.tjZuzytyR, p.oczekiwane.tjZuzytyR);
        SprawdzNiezmienione(r, true);
    }
}

TEST_F(CzasyTrwaniaTest, OverAllVariantsTheLatestEndCountsAndTheVariantIsRestored)
{
    TStanowisko* ws2 = System().DodajStanowisko(nullptr, kalWiodacy_);
    UstawOkresy(*kalWiodacy_, {{0, 1000, 50}});
    THPole* pole = Pole(30);
    TWariantOperacji* wlasny = pole->wWariantu;
    // The second variant stands on a workstation with its own calendar and has its own unit time,
    // so the two variants end at different times.
    wlasny->wOpTech->DodajUsunWariant(ws2, true)->t = 20;

    ResultOf_whpo_tTrwania r = WynikWstepny();
    CzasTrwaniaWydajnosc_wGrupie(*pole, false, true, 100, kMaxInt, 0, 0, r);
    // 30 without a calendar ends at 130, 20 at half speed at 140.
    EXPECT_EQ(r.koniec, 140);
    // Work and durations are added up over the variants: 30 + 20 = 50 and 30 + 40 = 70. The
    // duration is therefore not end minus start, and SprawdzNiezmienione does not apply; the zeros
    // below also replace markers.
    EXPECT_EQ(r.poczatekTj, 0);
    EXPECT_EQ(r.tjZuzyty, 50);
    EXPECT_EQ(r.czasTrwania, 70);
    EXPECT_EQ(r.PoczatekTpz, 0);
    EXPECT_EQ(r.czasTrwaniaZTpz, 0);
    // The field must point to its own variant again afterwards, or later computations on it would
    // use another one's times.
    EXPECT_EQ(pole->wWariantu, wlasny);
}

TEST_F(CzasyTrwaniaTest, AnExceptionReportTracesTheResult)
{
    THPole* pole = Pole(30);
    ResultOf_whpo_tTrwania r;
    // The true before the result asks for the report, which the other calls of this method leave
    // off.
    pole->CzasTrwaniaWydajnosc(false, true, 0, kMaxInt, 0, 0, true, r);
    // Stops the test here if nothing was reported, because last() needs a list that is not empty.
    ASSERT_FALSE(O_S->tslG.isEmpty());
    // Only the end of the entry is compared, so the text in front of the result may change freely.
    EXPECT_TRUE(O_S->tslG.last().endsWith(r.RottDoString()));
}

} // namespace
