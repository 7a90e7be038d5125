/*
 * Checks which free slots the forward and backward listing functions return for a resource, a time
 * window and an amount of work. A test writes an occupancy list as text, has Listuj call one
 * direction, and compares the slots, turned back into text, with an expected string. The first
 * tests use fixed inputs for set-up, interruption, capacity, efficiency and slot limits; the last
 * two draw random lists and compare one listing with another. The planning settings in O_S are
 * shared by the listings, so SetUp gives them a base and tests change them before listing.
 * Listings append, so a result list used again is cleared first.
 */
#include "coverage/terminydostepnosci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <utility>

#include "app/obslugaT.h"
#include "coverage/licznikisilnika.h"
#include "coverage/listyzajetosci.h"
#include "model/toperacjatech.h"
#include "model/ttermin.h"
#include "model/twariantoperacji.h"

#include "support/mapafixture.h"
#include "support/warsztatfixture.h"
#include "support/zajetoscfixture.h"

namespace zorv::test {
namespace {

// Largest int32_t, passed as ddo for a window without an end. It is also the end of the slot
// expected for an operation that takes no time.
constexpr int32_t kMax = 2147483647;

// One listing: the occupancy of a workstation of capacity `pojemnosc`, the
// field's operation and the call, and the slots expected as OpisTerminow
// writes them.
struct PrzypadekOkien {
    const char* nazwa;
    bool wPrzod;
    const char* zajetosc;
    int32_t od;
    int32_t ddo;
    int32_t tj;
    int32_t tpz;
    // Slots in time order, each as start-end followed by three numbers. An empty string means that
    // the listing must add nothing.
    const char* oczekiwane;
    // From here on the fields have defaults and the table fills them by position, so a new field
    // belongs at the end. A row ending in "0, false, 0, 0, 2" sets N 0, not interruptible,
    // doliczany 0, relacja 0 and capacity 2.
    int32_t N = 0;
    bool przerywalna = true;
    // Reaches the forward listing only; Listuj drops it when going backward, so a backward row
    // that sets it would test nothing more.
    int32_t doliczany = 0;
    int32_t relacja = 0;
    int32_t pojemnosc = 1;
    // Units that must be free at once. With capacity 2 and one unit taken, 1 qualifies and 2 does
    // not.
    int32_t doZajecia = 1;
};

// Fixture that builds one-piece fields and hides the two listing functions behind one call, so
// that a test can run the same input in both directions.
class TerminyDostepnosciTest : public WarsztatTest {
protected:
    // The base set-up runs first, so the values written here are the ones a test starts from.
    // Human-resource planning must be on for the wanted number of slots to have an effect; that
    // number starts at 0, where a listing that has work to allot stops once the work is covered.
    void SetUp() override
    {
        WarsztatTest::SetUp();
        O_S->UstawieniaINI.UseHRPlanning = true;
        O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow = 0;
        O_S->UstawieniaINI.UseCalendars = true;
    }

    // The field of a new one-piece order on z with unit time t and set-up
    // tpz.
    THPole* Pole(THStanowisko* z, int32_t t = 1, int32_t tpz = 0)
    {
        // The default t of 1 matters: with t and tpz both 0 the listing returns one slot over the
        // whole time axis and does not look at the occupancy.
        return Zlecenie(1, {{{{z, t, tpz}}}}).front();
    }

    // A const field still gives a changeable operation, because constness does not pass through
    // the pointers. Tests use this to set Preemption, the relation to the next operation or a
    // fixed plan just before a listing.
    static TOperacjaTech& Operacja(const THPole& pole) { return *pole.wWariantu->wOpTech; }

    // Calls the forward or the backward listing with the same arguments and leaves what wynik
    // already holds in place. The tj and tpz given here are the amounts still to allot; they are
    // separate from the t and tpz stored in the field's variant.
    static void Listuj(bool wPrzod, const THZasob& z, TListaTerminow& wynik, const THPole& pole, int32_t od,
                       int32_t ddo, int32_t tj, int32_t tpz, int32_t doZajecia = 1, int32_t doliczany = 0)
    {
        if (wPrzod)
            WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Forward(z, wynik, pole, od, ddo, tj, tpz,
                                                                          doZajecia, doliczany);
        else
            WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Backward(z, wynik, pole, od, ddo, tj, tpz,
                                                                           doZajecia);
    }

    // Runs one row on a workstation and field of its own, so no occupancy carries over between
    // rows. The field keeps t 1 even when the row passes tj 0, which is how the rows with nothing
    // to allot still reach the occupancy list. N is written for each row, as the setting outlives
    // the row.
    QString Wynik(const PrzypadekOkien& p)
    {
        THStanowisko* z = Stanowisko(p.pojemnosc);
        z->ListaZajetosci = Zajetosc(QString::fromLatin1(p.zajetosc));
        THPole* pole = Pole(z);
        Operacja(*pole).Preemption = p.przerywalna;
        Operacja(*pole).Relacja_z_Nastepna = p.relacja;
        O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow = p.N;
        TListaTerminow wynik;
        Listuj(p.wPrzod, *z, wynik, *pole, p.od, p.ddo, p.tj, p.tpz, p.doZajecia, p.doliczany);
        return OpisTerminow(wynik);
    }
};

TEST_F(TerminyDostepnosciTest, ListsTheFreeWindowsOfTheOccupancyList)
{
    // Occupancy reads start-end:units taken/break, with * for no end. In the set-up rows, work 11
    // with set-up 4 uses up 0-4, and 6-16 gives only 10, so 20-30 is needed too; with set-up 3 one
    // unit of work fits into 0-4 and 6-16 completes it. N counts the covering slot: with N 3 and
    // work 10, 0-4 and 6-20 cover it and 22-30 and 32-40 follow, but not 42-50.
    const PrzypadekOkien przypadki[] = {
        // Forward, open window, no calendars.
        {"N 0: the walk ends with the slot that covers the work", true, "0-4 4-6:1 6-20 20-*", 0, kMax, 10, 0,
         "0-4:1/1/0 6-20:1/1/0"},
        {"a field that may not be interrupted keeps only the run that holds its work", true, "0-4 4-6:1 6-20 20-*",
         0, kMax, 10, 0, "6-20:1/1/0", 0, false},
        {"N 3: two more slots after the covering one", true,
         "0-4 4-6:1 6-20 20-22:1 22-30 30-32:1 32-40 40-42:1 42-50 50-*:1", 0, kMax, 10, 0,
         "0-4:1/1/0 6-20:1/1/0 22-30:1/1/0 32-40:1/1/0", 3},
        {"set-up exactly as long as the first slot leaves its work to the next", true,
         "0-4 4-6:1 6-16 16-20:1 20-30 30-*:1", 0, kMax, 11, 4, "0-4:1/1/0 6-16:1/1/0 20-30:1/1/0"},
        {"set-up shorter than the first slot lets work follow it there", true,
         "0-4 4-6:1 6-16 16-20:1 20-30 30-*:1", 0, kMax, 11, 3, "0-4:1/1/0 6-16:1/1/0"},
        {"a window with an end is listed whole: the work is not counted", true, "0-10 10-12:1 12-20 20-*", 0, 100,
         5, 0, "0-10:1/1/0 12-100:1/1/0"},
        // The length test with CzasDoliczany.
        {"CzasDoliczany 5: an interval 15 long qualifies for work 10", true, "0-15 15-16:1 16-40 40-*:1", 0, kMax,
         10, 0, "0-15:1/1/0", 0, true, 5},
        {"CzasDoliczany 5: one 14 long does not", true, "0-14 14-16:1 16-31 31-*:1", 0, kMax, 10, 0,
         "16-31:1/1/0", 0, true, 5},
        {"CzasDoliczany -1: nothing qualifies", true, "0-14 14-16:1 16-31 31-*:1", 0, kMax, 10, 0, "", 0, true,
         -1},
        // Runs of a field whose next operation stays on the workstation.
        {"type 2: runs shorter than set-up and work go, one exactly as long stays", true,
         "0-4 4-6:1 6-16 16-18:1 18-30 30-*:1", 0, 100, 10, 0, "6-16:1/1/0 18-30:1/1/0", 0, true, 0, 2},
        {"type 2: a break does not end a run", true, "0-4 4-6:0/1 6-12 12-14:1 14-*:1", 0, 100, 10, 0,
         "0-4:1/1/0 6-12:1/1/0", 0, true, 0, 2},
        {"type 2: CzasDoliczany lengthens what a run must hold", true, "0-4 4-6:1 6-16 16-18:1 18-30 30-*:1", 0,
         100, 10, 0, "18-30:1/1/0", 0, true, 2, 2},
        {"type 2: a run still waiting at the end is decided after the walk", true, "0-12 12-14:1 14-26 26-*:0/1", 0,
         40, 10, 0, "0-12:1/1/0 14-26:1/1/0", 0, true, 0, 2},
        {"type 2, not interruptible: the reduction drops the waiting run", true, "0-12 12-14:1 14-26 26-*:0/1", 0,
         40, 10, 0, "0-12:1/1/0", 0, false, 0, 2},
        {"type 2: a waiting run is decided at the next operation past the window", true,
         "0-12 12-14:1 14-26 26-50:0/1 50-*:1", 0, 40, 10, 0, "0-12:1/1/0 14-26:1/1/0", 0, false, 0, 2},
        {"not interruptible with set-up to allot: nothing is removed", true, "0-4 4-6:1 6-20 20-*", 0, kMax, 10, 2,
         "0-4:1/1/0 6-20:1/1/0", 0, false},
        {"not interruptible: a run of touching slots exactly as long as the work stays", true,
         "0-4 4-6:2 6-10:1 10-16 16-*:2", 0, 100, 10, 0, "6-16:1/1/0", 0, false, 0, 0, 2},
        {"not interruptible: a run one unit shorter goes", true, "0-4 4-6:2 6-10:1 10-16 16-*:2", 0, 100, 11, 0, "",
         0, false, 0, 0, 2},
        {"not interruptible: a short run between two kept ones goes, and each kept run is joined", true,
         "0-8 8-10:2 10-12 12-13:2 13-16:1 16-20 20-*:2", 0, 100, 6, 0, "0-8:2/2/0 13-20:1/1/0", 0, false, 0, 0, 2},
        // Capacity.
        {"a free capacity equal to the units needed qualifies", true, "0-10:1 10-20:1/1 20-*", 0, 30, 5, 0,
         "0-10:1/1/0 20-30:2/2/0", 0, true, 0, 0, 2},
        {"one unit less does not", true, "0-10:1 10-20:1/1 20-*", 0, 30, 5, 0, "20-30:2/2/0", 0, true, 0, 0, 2, 2},
        {"touching windows join with the smaller capacity and the smaller free capacity", true,
         "0-10:1 10-20:2 20-*:3", 0, 30, 5, 0, "0-20:1/1/0", 0, true, 0, 0, 3},
        // The window's edges.
        {"an interval ending at od or starting at ddo gives nothing", true, "0-10 10-20:1 20-40 40-*:1", 10, 20, 1,
         0, ""},
        {"intervals spanning od and ddo are cut to the window", true, "0-10 10-20:1 20-40 40-*:1", 5, 30, 1, 0,
         "5-10:1/1/0 20-30:1/1/0"},
        {"an empty window lists nothing", true, "0-*", 30, 30, 1, 0, ""},
        {"nothing to allot and N 0: only the first interval is looked at", true, "0-10 10-60:1 60-*", 50, kMax, 0,
         0, ""},
        {"nothing to allot and N 0: the first interval gives its slot", true, "0-100 100-*:1", 50, kMax, 0, 0,
         "50-100:1/1/0"},
        {"nothing to allot, closed window and N 1: the whole window", true, "0-10 10-12:1 12-*", 5, 40, 0, 0,
         "5-10:1/1/0 12-40:1/1/0", 1},
        {"an empty occupancy list gives nothing", true, "", 0, kMax, 10, 0, ""},
        // Backward.
        {"backward: work 6 at the end, set-up 3 before it, one slot", false, "0-5 5-8:1 8-20 20-*:1", 0, kMax, 6, 3,
         "8-20:1/1/0"},
        {"backward: earliest first, ending at the slot that starts at od", false,
         "0-10 10-12:1 12-20 20-22:1 22-30 30-*", 15, 30, 100, 0, "15-20:1/1/0 22-30:1/1/0"},
        {"backward: set-up takes the slot before the work", false, "0-10 10-12:1 12-16 16-*:1", 0, kMax, 4, 3,
         "0-10:1/1/0 12-16:1/1/0"},
        {"backward, not interruptible: only an interval that holds the rest of the work", false,
         "0-10 10-12:1 12-16 16-*:1", 0, kMax, 6, 0, "0-10:1/1/0", 0, false},
        {"backward, not interruptible, N 1: every interval while slots are wanted", false,
         "0-10 10-12:1 12-16 16-*:1", 0, kMax, 6, 0, "0-10:1/1/0 12-16:1/1/0", 1, false},
        {"backward: a closed window counts as well", false, "0-10 10-12:1 12-20 20-*", 0, 30, 5, 0, "20-30:1/1/0"},
        {"backward, nothing to allot and N 0: only the last interval", false, "0-10 10-60:1 60-*", 0, 50, 0, 0,
         ""},
    };
    for (const PrzypadekOkien& p : przypadki) {
        // Names the row in a failure message; the check below does not stop the loop, so one run
        // reports each failing row.
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(Wynik(p), QString::fromLatin1(p.oczekiwane));
    }
}

TEST_F(TerminyDostepnosciTest, FixedSlotsNeedNoOccupancyList)
{
    THStanowisko* z = Stanowisko();
    // Occupied from 0 without end, so a slot that appears cannot come from this list.
    z->ListaZajetosci = Zajetosc(QStringLiteral("0-*:1"));
    THPole* pole = Pole(z);
    for (const bool wPrzod : {true, false}) {
        SCOPED_TRACE(wPrzod ? "forward" : "backward");
        TOperacjaTech& op = Operacja(*pole);
        // A fixed plan wins over the arguments: 100-160 is returned although the window is 500-600
        // and 5 units are asked of a workstation created with the default capacity.
        op.WirtaLonZaplanowana = true;
        op.WirtaLonDataStart = 100;
        op.WirtaLonDataStop = 160;
        TListaTerminow wynik;
        Listuj(wPrzod, *z, wynik, *pole, 500, 600, 10, 0, 5);
        EXPECT_EQ(OpisTerminow(wynik), "100-160:0/0/0") << "planned by the ERP system";

        // The fixed plan has to go before the next case, otherwise 100-160 would be expected
        // again. With both times 0 the slot runs from 0 to the largest value, not from 500 to 600.
        op.WirtaLonZaplanowana = false;
        pole->wWariantu->t = 0;
        pole->wWariantu->tpz = 0;
        wynik.clear();
        Listuj(wPrzod, *z, wynik, *pole, 500, 600, 10, 0);
        EXPECT_EQ(OpisTerminow(wynik), "0-2147483647:0/0/0") << "no time at all";

        // Only t changes and tpz stays 0. A negative time is not treated like zero, so the slot
        // over the whole axis must not come back.
        pole->wWariantu->t = -1;
        wynik.clear();
        Listuj(wPrzod, *z, wynik, *pole, 0, kMax, 10, 0);
        EXPECT_EQ(OpisTerminow(wynik), "") << "a negative time and nothing positive";
        // Puts the positive time back so that the backward pass starts like the forward one; the
        // fixed plan is set again at the top of the loop.
        pole->wWariantu->t = 1;
    }
}

TEST_F(TerminyDostepnosciTest, SlotsPointAtTheirIntervalAndCarryTheirFreeUnitsAsTag)
{
    THStanowisko* z = Stanowisko(3);
    // With capacity 3 the free units are 2, 1, 0 and 3. The first two intervals touch and join to
    // 0-20 with the smaller value 1, the full one separates, and the last is cut at 40.
    z->ListaZajetosci = Zajetosc(QStringLiteral("0-10:1 10-20:2 20-25:3 25-*"));
    THPole* pole = Pole(z);
    TListaTerminow wynik;
    Listuj(true, *z, wynik, *pole, 0, 40, 5, 0);
    // Stops the test on a mismatch, since the lines below index both slots.
    ASSERT_EQ(OpisTerminow(wynik), "0-20:1/1/0 25-40:3/3/0");
    // The tag is not lowered by the join: it stays at the 2 free units of 0-10, while the slot
    // itself shows 1.
    EXPECT_EQ(wynik[0].IdNaGancie, 2) << "the joined slot keeps the earlier slot's tag";
    // Slots hold the address of the list's own entry, not of a copy, so they are of use only while
    // that entry exists. A joined slot points at its first interval.
    EXPECT_EQ(wynik[0].HPoleB_ZListyZaj, z->ListaZajetosci[0].get());
    EXPECT_EQ(wynik[1].HPoleB_ZListyZaj, z->ListaZajetosci[3].get());
    EXPECT_EQ(wynik[1].Typ, 0);
    EXPECT_TRUE(wynik[1].Flaga);
}

TEST_F(TerminyDostepnosciTest, AppendsBehindTheListWithoutJoiningWhatItHeld)
{
    THStanowisko* z = Stanowisko();
    z->ListaZajetosci = Zajetosc(QStringLiteral("0-10:1 10-20 20-*:1"));
    THPole* pole = Pole(z);
    for (const bool wPrzod : {true, false}) {
        SCOPED_TRACE(wPrzod ? "forward" : "backward");
        // The held slot ends at 10, exactly where the new one starts. If joining looked at the
        // whole list and not just at the slots added by this call, the two would become one.
        TListaTerminow wynik = Terminy(QStringLiteral("0-10:4"));
        // Kept by value: a reference would follow the counters and make both differences zero.
        const TLicznikiSilnika przed = LicznikiSilnika();
        Listuj(wPrzod, *z, wynik, *pole, 0, kMax, 5, 0);
        EXPECT_EQ(OpisTerminow(wynik), "0-10:4/4/0 10-20:1/1/0");
        // The engine's counters take the listing and its own slot only.
        EXPECT_EQ(LicznikiSilnika().Listowania - przed.Listowania, 1u);
        // The list now holds two slots, but only the one added by this call may be counted.
        EXPECT_EQ(LicznikiSilnika().TerminyListowan - przed.TerminyListowan, 1u);
    }
}

TEST_F(TerminyDostepnosciTest, CapacityIsThatOfTheModelResource)
{
    THGrupaKompetencji* grupa = Grupa(1);
    THPracownik* pracownik = wh_.ListaHPracownikow.back().get();
    // The field belongs to a workstation of capacity 5 while the listing is asked for the worker,
    // so the two capacities can be told apart.
    THPole* pole = Pole(Stanowisko(5));
    // With capacity 1 the interval 0-10 is full. Measured against 5 it would have 4 free units and
    // the slot would start at 0.
    pracownik->ListaZajetosci = Zajetosc(QStringLiteral("0-10:1 10-*"));
    TListaTerminow wynik;
    Listuj(true, *pracownik, wynik, *pole, 0, 30, 5, 0);
    EXPECT_EQ(OpisTerminow(wynik), "10-30:1/1/0") << "a worker of capacity 1, not the workstation's 5";

    // Free throughout, so the empty result comes from the kind of resource and not from its
    // occupancy.
    grupa->ListaZajetosci = Zajetosc(QStringLiteral("0-*"));
    wynik.clear();
    Listuj(true, *grupa, wynik, *pole, 0, 30, 5, 0);
    EXPECT_EQ(OpisTerminow(wynik), "") << "a competence group offers nothing here";
}

TEST_F(TerminyDostepnosciTest, WorkIsMeasuredAtTheCalendarsEfficiency)
{
    // At half efficiency [0,10) performs 5 units: the walk needs the next
    // slot too.
    for (const auto& [wydajnosc, oczekiwane] :
         {std::pair{100, "0-10:1/1/0"}, std::pair{50, "0-10:1/1/0 12-40:1/1/0"}}) {
        SCOPED_TRACE(wydajnosc);
        // The calendar spans 0 to 1000 and so covers the free intervals. At 100 the interval 0-10
        // holds all 10 units of work; at 50 it holds 5, and the other 5 need 10 units of time from
        // 12 on. The slot is still listed up to 40, not up to where the work would end.
        THStanowisko* z = Stanowisko(1, Kalendarz({{0, 1000, wydajnosc}}));
        z->ListaZajetosci = Zajetosc(QStringLiteral("0-10 10-12:1 12-40 40-*:1"));
        THPole* pole = Pole(z);
        TListaTerminow wynik;
        Listuj(true, *z, wynik, *pole, 0, kMax, 10, 0);
        EXPECT_EQ(OpisTerminow(wynik), QString::fromLatin1(oczekiwane));
    }
}

TEST_F(TerminyDostepnosciTest, WithoutHumanResourcePlanningNoFurtherSlotsAreWanted)
{
    THStanowisko* z = Stanowisko();
    z->ListaZajetosci = Zajetosc(QStringLiteral("0-10 10-12:1 12-40 40-*:1"));
    THPole* pole = Pole(z);
    O_S->UstawieniaINI.UseHRPlanning = false;
    // Asks for more slots than the work needs, which must have no effect while planning of people
    // is off: 0-10 covers the work of 5 and 12-40 stays out.
    O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow = 3;
    TListaTerminow wynik;
    Listuj(true, *z, wynik, *pole, 0, kMax, 5, 0);
    EXPECT_EQ(OpisTerminow(wynik), "0-10:1/1/0");
}

// An indivisible field of work 10 behind two gaps that add up to its work
// but are each too short: the first listing stops at them and the reduction
// drops both, with or without human-resource planning. Listed again with
// the limit lifted, the walk goes on to the gap that holds the work, in
// either setting; the limit comes back with the listing that lifted it.
TEST_F(TerminyDostepnosciTest, ALiftedLimitListsPastGapsTooShortWhateverTheHumanResourceSetting)
{
    const struct {
        const char* nazwa;
        bool pracownicy;
        int32_t N;
        // Slots expected while the limit holds. With the limit lifted each row expects the same
        // 22-40, so that value is written in the loop.
        const char* zLimitem;
    } przypadki[] = {
        {"without human-resource planning, whatever the set number", false, 3, ""},
        {"with human-resource planning and no further slot wanted", true, 0, ""},
        {"with human-resource planning and one further slot wanted", true, 1, ""},
        {"with human-resource planning and slots enough wanted", true, 3, "22-40:1/1/0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        O_S->UstawieniaINI.UseHRPlanning = p.pracownicy;
        O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow = p.N;
        THStanowisko* z = Stanowisko();
        // The gaps are 6, 6, 4 and 18 long. Work 10 is covered on paper after 8-14, as 6 and 6
        // make 12, and neither gap holds it alone. Only N 3 goes two slots further, past 16-20 to
        // 22-40, which is the one that survives the reduction.
        z->ListaZajetosci = Zajetosc(QStringLiteral("0-6 6-8:1 8-14 14-16:1 16-20 20-22:1 22-40 40-*:1"));
        THPole* pole = Pole(z);
        Operacja(*pole).Preemption = false;
        // Starts from an empty result each time, so the listings before, during and after the
        // lifted limit can be compared directly.
        const auto lista = [&] {
            TListaTerminow wynik;
            Listuj(true, *z, wynik, *pole, 0, kMax, 10, 0);
            return OpisTerminow(wynik);
        };
        const uint64_t uciete = ListowaniaUcieteLimitem();
        EXPECT_EQ(lista(), p.zLimitem);
        // The count must grow even in the row with N 3, which does find a slot: it tells that the
        // walk stopped at the limit, not that it came back empty.
        EXPECT_GT(ListowaniaUcieteLimitem(), uciete) << "the cut listing is counted for a repeat";
        {
            // The limit is lifted for as long as this object lives. It needs a name and this inner
            // block: an unnamed temporary would be destroyed at the end of its statement, and the
            // checks after the block rely on it being gone.
            const TBezLimituTerminow bezLimitu;
            EXPECT_TRUE(ListowaniaBezLimitu());
            EXPECT_EQ(lista(), "22-40:1/1/0");
        }
        EXPECT_FALSE(ListowaniaBezLimitu());
        EXPECT_EQ(lista(), p.zLimitem);
    }
}

TEST_F(TerminyDostepnosciTest, AListReusedFromCallToCallKeepsItsStorage)
{
    THStanowisko* z = Stanowisko();
    z->ListaZajetosci = Zajetosc(QStringLiteral("0-4 4-6:1 6-8 8-10:1 10-40 40-*:1"));
    THPole* pole = Pole(z);
    // Makes the listing drop runs as well as add them: for work 5, the runs 0-4 and 6-8 are too
    // short and only 10-40 stays. Storage has to survive that removal too.
    Operacja(*pole).Relacja_z_Nastepna = 2;
    TListaTerminow wynik;
    Listuj(true, *z, wynik, *pole, 0, 100, 5, 0);
    // Taken after the first listing, when the list has grown to what this input needs. A listing
    // that built its slots in another buffer and handed it over would change the address.
    const TTermin* pamiec = wynik.data();
    for (int i = 0; i < 3; ++i) {
        wynik.clear();
        // Forward, backward, forward, so both directions are held to the same storage.
        Listuj(i % 2 == 0, *z, wynik, *pole, 0, 100, 5, 0);
        EXPECT_EQ(wynik.data(), pamiec);
    }
}

// Forward listings of one list from later and later starts, while the list
// sometimes changes in place or takes a booking, against listings of a copy
// made anew for each call: every slot, the interval it points at and the
// listings cut short must be the same. A walk kept of the list follows each
// booking, and must hold what a walk of the booked list keeps; the slots
// of a kept walk reduced or joined as they are read must be those appended
// and then reduced or joined.
TEST_F(TerminyDostepnosciTest, RepeatedListingsEqualFreshOnes)
{
    // Switches on the engine's own comparisons, whose counts are read at the end of the test. They
    // are global state, so they are put back to their defaults there.
    SprawdzanieNaprawyListowan() = {.sprawdzaj = true};
    SprawdzanieUporzadkowanychZPamieci() = {.sprawdzaj = true};
    // A fixed seed lets a failing round be repeated. Adding, removing or moving a draw changes the
    // lists and windows that follow it.
    std::mt19937 los(20261215u);
    auto losowa = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(los); };
    const int32_t wydajnosci[] = {100, 50};
    for (int runda = 0; runda < 150; ++runda) {
        SCOPED_TRACE(runda);
        const int32_t pojemnosc = losowa(1, 3);
        // Each fifth round gets a calendar, at full or half efficiency; the others have none.
        TKalendarz* kal = runda % 5 == 4 ? Kalendarz({{0, 5000, wydajnosci[losowa(0, 1)]}}) : nullptr;
        THStanowisko* z = Stanowisko(pojemnosc, kal);
        // Same capacity and calendar as z, so a difference between the two listings can come only
        // from what was kept about the list of z.
        THStanowisko* kopia = Stanowisko(pojemnosc, kal);
        QString opis;
        int32_t t = 0;
        // Some lists of short intervals, so that starts and ends meet often.
        const int32_t najdluzszy = runda % 3 == 0 ? 3 : 30;
        for (int i = losowa(0, 40); i > 0; --i) {
            const int32_t koniec = t + losowa(1, najdluzszy);
            opis += QStringLiteral("%1-%2:%3/%4 ")
                        .arg(t)
                        .arg(koniec)
                        .arg(losowa(0, pojemnosc))
                        .arg(losowa(0, 5) == 0 ? 1 : 0);
            t = koniec;
        }
        // The last interval has no end and is either free or full, so that walks both with and
        // without room at the end occur.
        opis += losowa(0, 1) ? QStringLiteral("%1-*").arg(t) : QStringLiteral("%1-*:%2").arg(t).arg(pojemnosc);
        z->ListaZajetosci = Zajetosc(opis);
        THPole* pole = Pole(z);
        // Bookings use a field of their own, so that pole, for which the slots are listed, keeps
        // its times.
        THPole* zajmujace = Pole(z);
        Operacja(*pole).Preemption = losowa(0, 1) == 1;
        O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow = losowa(0, 4);
        const int32_t tjRundy = losowa(0, 60);
        const int32_t tpzRundy = losowa(0, 2) == 0 ? losowa(1, 8) : 0;
        const int32_t doZajecia = losowa(1, 2);
        int32_t od = losowa(0, 20);
        for (int krok = 0; krok < 12; ++krok) {
            SCOPED_TRACE(krok);
            // The work left differs from try to try, at times nothing.
            const int32_t tj = losowa(0, 3) == 0 ? 0 : tjRundy;
            const int32_t tpz = losowa(0, 3) == 0 ? 0 : tpzRundy;
            // Now and then a window with an end, added time or a next
            // operation bound to the workstation.
            const int32_t ddo = losowa(0, 5) == 0 ? od + losowa(1, 300) : kMax;
            const int32_t doliczany = losowa(0, 7) == 0 ? losowa(1, 5) : 0;
            Operacja(*pole).Relacja_z_Nastepna = losowa(0, 7) == 0 ? 2 : 0;
            if (losowa(0, 5) == 0) {
                // A change in place through the list.
                auto& e = *z->ListaZajetosci[static_cast<std::size_t>(losowa(0, static_cast<int32_t>(
                                                                                    z->ListaZajetosci.size() - 1)))];
                // Wraps within 0 to pojemnosc: with capacity 2 the count goes 0, 1, 2 and back to
                // 0. The number of intervals and their ends stay as they were.
                e.LiczbaZajPrzezOp = (e.LiczbaZajPrzezOp + 1) % (pojemnosc + 1);
            } else if (losowa(0, 2) == 0) {
                // A booking of another field's span, around the start or
                // further on, at times of nothing but a cut.
                const int32_t a = std::max(0, od + losowa(-30, 150));
                zajmujace->SettRozp(a);
                zajmujace->tZak = a + (losowa(0, 6) == 0 ? 0 : losowa(1, 40));
                // Only the list of z is booked; the copy takes over the outcome below and never
                // goes through the booking itself.
                DodajDoListyZajetosci(*zajmujace, nullptr, z->ListaZajetosci, 1);
            }
            // Emptied and refilled after the change and before both listings, so that the copy has
            // the same contents as z but no walk left from an earlier step to resume.
            kopia->ListaZajetosci.clear();
            kopia->ListaZajetosci.ZastapWpisy(0, 0, z->ListaZajetosci, 0, z->ListaZajetosci.size());
            const uint64_t ucietePrzed = ListowaniaUcieteLimitem();
            TListaTerminow swieze;
            Listuj(true, *kopia, swieze, *pole, od, ddo, tj, tpz, doZajecia, doliczany);
            const uint64_t uciete = ListowaniaUcieteLimitem() - ucietePrzed;
            TListaTerminow powtorne;
            Listuj(true, *z, powtorne, *pole, od, ddo, tj, tpz, doZajecia, doliczany);
            // The first difference covers the fresh listing, the total covers both. If the fresh
            // one was cut and added 1, the total must be 2, so a repeated listing may not hide
            // that it was cut.
            EXPECT_EQ(ListowaniaUcieteLimitem() - ucietePrzed - uciete, uciete);
            // Has to stop the test on a mismatch, because the loop below uses the indices of one
            // list in the other.
            ASSERT_EQ(OpisTerminow(powtorne), OpisTerminow(swieze)) << opis.toStdString() << " from " << od;
            for (std::size_t i = 0; i < swieze.size(); ++i) {
                EXPECT_EQ(powtorne[i].IdNaGancie, swieze[i].IdNaGancie);
                // Every other field alike too: the interval is compared below.
                TTermin bezWpisu = powtorne[i];
                // The two slots point into different lists, so the addresses are bound to differ.
                // Taking over the fresh one lets the remaining fields be compared in one go.
                bezWpisu.HPoleB_ZListyZaj = swieze[i].HPoleB_ZListyZaj;
                EXPECT_TRUE(RowneTerminy(bezWpisu, swieze[i]));
                // Turns an address into a position, which can be compared across the two lists. An
                // entry that is not found gives the size of the list.
                const auto pozycja = [](const TListaZajetosci& l, const THPole_B* e) {
                    std::size_t p = 0;
                    while (p < l.size() && l[p].get() != e)
                        ++p;
                    return p;
                };
                // Reads through the const access, unlike the step above that changes an entry
                // through the list.
                EXPECT_EQ(pozycja(std::as_const(z->ListaZajetosci), powtorne[i].HPoleB_ZListyZaj),
                          pozycja(std::as_const(kopia->ListaZajetosci), swieze[i].HPoleB_ZListyZaj));
            }
            // Mostly later, now and then the same or an earlier start, and
            // at times past a listing cut short and back again.
            const int32_t krokOd = losowa(0, 9);
            // One draw in ten goes back by up to 20, one by up to 120, and the other eight go on
            // by up to 40. The start is held at 0 or later.
            od = std::max(0, od + (krokOd == 0 ? -losowa(0, 20) : krokOd == 1 ? -losowa(0, 120) : losowa(0, 40)));
        }
    }
    // Without this, zero errors would also pass if no comparison had ever been made.
    EXPECT_GT(SprawdzanieNaprawyListowan().porownane, 0u);
    EXPECT_EQ(SprawdzanieNaprawyListowan().bledne, 0u);
    SprawdzanieNaprawyListowan() = {};
    EXPECT_GT(SprawdzanieUporzadkowanychZPamieci().porownane, 0u);
    EXPECT_EQ(SprawdzanieUporzadkowanychZPamieci().bledne, 0u);
    SprawdzanieUporzadkowanychZPamieci() = {};
}

// Forward, a field that may not be interrupted and has no set-up takes the
// slots that one that may be interrupted takes, joined, less those too
// short for its work: on lists of short intervals where long and short runs
// of touching slots alternate, behind slots the list held, in windows with
// and without an end, cut at the set number of slots or not. The second
// listing of the same list may resume the walk the first one kept.
TEST_F(TerminyDostepnosciTest, UninterruptedWorkTakesTheJoinedSlotsLongEnough)
{
    std::mt19937 los(20261216u);
    auto losowa = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(los); };
    for (int runda = 0; runda < 400; ++runda) {
        SCOPED_TRACE(runda);
        const int32_t pojemnosc = losowa(1, 3);
        THStanowisko* z = Stanowisko(pojemnosc);
        QString opis;
        int32_t t = 0;
        for (int i = losowa(0, 60); i > 0; --i) {
            const int32_t koniec = t + losowa(1, 4);
            // About one interval in four is full and the rest are free, so free intervals often
            // touch and join: lengths 3 and 2 in a row make a run of 5.
            opis += QStringLiteral("%1-%2:%3 ").arg(t).arg(koniec).arg(losowa(0, 3) == 0 ? pojemnosc : 0);
            t = koniec;
        }
        opis += losowa(0, 1) ? QStringLiteral("%1-*").arg(t) : QStringLiteral("%1-*:%2").arg(t).arg(pojemnosc);
        z->ListaZajetosci = Zajetosc(opis);
        THPole* pole = Pole(z);
        O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow = losowa(0, 6);
        const int32_t od = losowa(0, 30);
        const int32_t ddo = losowa(0, 3) == 0 ? od + losowa(1, 150) : kMax;
        // At least 1, and both listings below pass set-up 0. With set-up still to allot, a field
        // that may not be interrupted loses no slots, and the comparison would not hold.
        const int32_t tj = losowa(1, 12);
        const int32_t doZajecia = losowa(1, 2);
        const int32_t doliczany = losowa(0, 5) == 0 ? losowa(1, 3) : 0;
        TListaTerminow przerywana;
        // In about a third of the rounds the lists already hold a slot, which neither listing may
        // join or remove.
        if (losowa(0, 2) == 0)
            przerywana.resize(1);
        // All three lists start out alike, so the held slot is part of the final comparison as
        // well.
        TListaTerminow ciagla = przerywana;
        TListaTerminow oczekiwana = przerywana;
        const std::size_t przed = przerywana.size();
        // Both listings use the same field and workstation and differ only in this flag, so it
        // must be switched between the two calls.
        Operacja(*pole).Preemption = true;
        Listuj(true, *z, przerywana, *pole, od, ddo, tj, 0, doZajecia, doliczany);
        Operacja(*pole).Preemption = false;
        Listuj(true, *z, ciagla, *pole, od, ddo, tj, 0, doZajecia, doliczany);
        // Builds the expected list from the slots the first listing added, leaving the held slot
        // unfiltered. For tj 6 a joined slot 13-20 stays with 7 and 10-12 goes with 2. Added time
        // is not part of this test, because the listing being filtered was already given it. The
        // length is computed in 64 bits.
        std::copy_if(przerywana.begin() + static_cast<std::ptrdiff_t>(przed), przerywana.end(),
                     std::back_inserter(oczekiwana),
                     [tj](const TTermin& s) { return int64_t{s.Tzak} - s.Trozp >= tj; });
        ASSERT_EQ(OpisTerminow(ciagla), OpisTerminow(oczekiwana)) << opis.toStdString() << " from " << od;
        for (std::size_t i = 0; i < ciagla.size(); ++i) {
            EXPECT_EQ(ciagla[i].IdNaGancie, oczekiwana[i].IdNaGancie);
            // Both listings read the same list, so the addresses can be compared directly, without
            // going through positions.
            EXPECT_EQ(ciagla[i].HPoleB_ZListyZaj, oczekiwana[i].HPoleB_ZListyZaj);
        }
    }
}

} // namespace
} // namespace zorv::test
