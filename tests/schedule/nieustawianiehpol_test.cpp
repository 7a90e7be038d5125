/*
 * Checks how placed fields of a schedule lose their Ustawione mark, which fields keep it and how
 * far the change spreads. The first fixture places one field and runs UstawioneFalseJesliMozliwe
 * over a table of phases, locks and moments. The second places five processes and compares their
 * fields as strings of plus and minus after walks along a process, an order or the schedule. The
 * last splits a field lying across a moment and looks at both parts and their bookings. Where a
 * walk takes no moment as an argument, the test sets the clock with UstawCzas first, since the
 * result depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "app/obslugaT.h"
#include "model/toperacjazlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/wyszukiwanie.h"
#include "support/gniazdofixture.h"
#include "support/warsztatfixture.h"

namespace {

// Selects which of two O_S planning flags the test turns on: Zablokowane and Przypiete set one
// each, Pozostale sets neither.
enum class Faza { Pozostale, Zablokowane, Przypiete };

// The expected nieustawione serves twice, as the value returned and as the opposite of Ustawione
// afterwards. odChwili is weighed against the field's start, which is 10 in each row.
struct PrzypadekNieustawiania {
    const char* opis;
    Faza faza;
    bool przypiete;
    bool zlecenieZablokowane;
    QChar status;
    bool zakonczone;
    bool zablokowane;
    int32_t odChwili;
    bool nieustawione;
};

// GoogleTest finds this overload by argument-dependent lookup and describes a row by its text;
// without it the parameter would be printed as raw bytes.
void PrintTo(const PrzypadekNieustawiania& p, std::ostream* os)
{
    *os << p.opis;
}

// One field placed from 10 to 20.
class Nieustawianie : public zorv::test::WarsztatTest,
                      public testing::WithParamInterface<PrzypadekNieustawiania> {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        pole_ = Zlecenie(1, {{{{Stanowisko(), 10}}}}).front();
        Umiesc(*pole_, *pole_->wh->ListaHStanowisk.front(), {{10, 20}});
    }

    // Climbs from the field through its process to its order, so pole_ must be set before the
    // first use.
    THZlecenie& HZlecenie() const { return *pole_->wHProcesu->wHZlecenia; }

    THPole* pole_ = nullptr;
};

TEST_P(Nieustawianie, ThePhaseAndTheFieldsStateDecide)
{
    const PrzypadekNieustawiania& p = GetParam();
    // Both flags are written for each row from the one Faza, so they are not on together.
    O_S->PlanowanieOperacjiZablokowanych = p.faza == Faza::Zablokowane;
    O_S->PlanowanieOperacjiPrzypietych = p.faza == Faza::Przypiete;
    // Equal earliest and latest starts, both 10 like the placed start, pin the field. Other rows
    // leave the fixture's values as they are.
    if (p.przypiete) {
        pole_->wOperacjiZ->SetDataStartMin(10);
        pole_->wOperacjiZ->DataStartMax = 10;
    }
    HZlecenie().SetZablokowane(p.zlecenieZablokowane);
    HZlecenie().wZleceniaP->Status = p.status;
    pole_->Zakonczone = p.zakonczone;
    pole_->Zablokowane = p.zablokowane;
    // Stops a row whose field is not in the pinned state it claims; otherwise the row could pass
    // for another reason.
    ASSERT_EQ(HPolePrzypiete(*pole_), p.przypiete);

    EXPECT_EQ(UstawioneFalseJesliMozliwe(*pole_, p.odChwili), p.nieustawione);
    EXPECT_EQ(pole_->Ustawione, !p.nieustawione);
}

constexpr QChar P = u'p';
constexpr QChar B = u'b';

// The rows show three reasons that hold in all phases: a finished field, a locked field, and a
// start before the moment (10 is kept from 11 on, but not from 10). Two more reasons depend on the
// phase. A pinned field gives way only in the pinned phase. A locked order of status b keeps its
// field only in the remaining phase, while the lock without status b, or status b without the
// lock, keeps nothing.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Nieustawianie,
    testing::Values(
        PrzypadekNieustawiania{"starts at the moment", Faza::Pozostale, false, false, P, false, false, 10, true},
        PrzypadekNieustawiania{"starts before the moment", Faza::Pozostale, false, false, P, false, false, 11,
                               false},
        PrzypadekNieustawiania{"finished", Faza::Pozostale, false, false, P, true, false, 0, false},
        PrzypadekNieustawiania{"locked field", Faza::Pozostale, false, false, P, false, true, 0, false},
        PrzypadekNieustawiania{"pinned, remaining phase", Faza::Pozostale, true, false, P, false, false, 0, false},
        PrzypadekNieustawiania{"pinned, locked phase", Faza::Zablokowane, true, false, P, false, false, 0, false},
        PrzypadekNieustawiania{"pinned, pinned phase", Faza::Przypiete, true, false, P, false, false, 0, true},
        PrzypadekNieustawiania{"locked order of status b", Faza::Pozostale, false, true, B, false, false, 0,
                               false},
        PrzypadekNieustawiania{"locked order of status b, locked phase", Faza::Zablokowane, false, true, B,
                               false, false, 0, true},
        PrzypadekNieustawiania{"locked order of status p", Faza::Pozostale, false, true, P, false, false, 0, true},
        PrzypadekNieustawiania{"status b, order not locked", Faza::Pozostale, false, false, B, false, false, 0,
                               true},
        PrzypadekNieustawiania{"locked order of status b, pinned phase", Faza::Przypiete, false, true, B, false,
                               false, 0, true},
        PrzypadekNieustawiania{"unpinned, locked phase", Faza::Zablokowane, false, false, P, false, false, 0, true},
        PrzypadekNieustawiania{"unpinned, pinned phase", Faza::Przypiete, false, false, P, false, false, 0, true},
        PrzypadekNieustawiania{"finished, locked phase", Faza::Zablokowane, false, false, P, true, false, 0,
                               false},
        PrzypadekNieustawiania{"finished, pinned phase", Faza::Przypiete, true, false, P, true, false, 0, false},
        PrzypadekNieustawiania{"locked field, locked phase", Faza::Zablokowane, false, false, P, false, true, 0,
                               false},
        PrzypadekNieustawiania{"locked field, pinned phase", Faza::Przypiete, true, false, P, false, true, 0,
                               false},
        PrzypadekNieustawiania{"starts before the moment, locked phase", Faza::Zablokowane, false, false, P, false,
                               false, 11, false},
        PrzypadekNieustawiania{"pinned, starts before the moment, pinned phase", Faza::Przypiete, true, false, P,
                               false, false, 11, false}));

// The mark is already off, so the answer is true although the field is finished and starts at 10,
// before the moment 100; either would keep a placed field. As a TEST_F this has no parameter and
// must not call GetParam().
TEST_F(Nieustawianie, AFieldNotPlacedCountsAsUnplacedWhateverKeepsIt)
{
    pole_->Ustawione = false;
    pole_->Zakonczone = true;
    EXPECT_TRUE(UstawioneFalseJesliMozliwe(*pole_, 100));
    EXPECT_FALSE(pole_->Ustawione);
}

// Order z1: part process cz (two operations, placed at 0 and 10) and
// process dr (one, at 0) both feed the main process mt (two, at 20 and 30);
// order z2: one process of two operations (at 0 and 10); order z3: one
// operation (at 15). Each field runs for 5 on the one workstation.
class WalkiNieustawiania : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 1).front();
        cz_ = zorv::test::DodajProces(Program(), {1, 1}, ws_);
        dr_ = zorv::test::DodajProces(Program(), {1}, ws_);
        TProcesTech* mt = zorv::test::DodajProces(Program(), {1, 1}, ws_);
        // Both links are made before the order is created from mt, so that z1 also gets the
        // processes of cz and dr.
        zorv::test::Polacz(cz_, mt);
        zorv::test::Polacz(dr_, mt);
        z1_ = Zlecenie(mt);
        z2_ = Zlecenie({{{{ws_}}}, {{{ws_}}}});
        z3_ = Zlecenie({{{{ws_}}}});
        Umiesc(z1_, cz_, {0, 10});
        Umiesc(z1_, dr_, {0});
        // A null process selects the main process of the order, here mt.
        Umiesc(z1_, nullptr, {20, 30});
        Umiesc(z2_, nullptr, {0, 10});
        Umiesc(z3_, nullptr, {15});
    }

    // The n-th start goes to the n-th field of the process, so the list must not be longer than
    // the process has fields. Starts may repeat between processes: three fields start at 0 on the
    // same workstation.
    void Umiesc(const TZlecenieProd* z, const TProcesTech* p, std::initializer_list<int32_t> starty)
    {
        int32_t i = 0;
        for (const int32_t start : starty) {
            THPole& pole = HPole(z, i++, p);
            // The qualified name is needed, because the member Umiesc hides the free helper of the
            // same name.
            zorv::test::Umiesc(*HStanowiskoWariantu(Harmonogram(), pole.wWariantu), pole, start, start + 5);
        }
    }

    // '+' for a placed field, '-' for an unplaced one, in process order.
    std::string Stan(const TZlecenieProd* z, const TProcesTech* p = nullptr)
    {
        std::string stan;
        for (const auto& pole : HProces(z, p).ListaHPol)
            stan += pole->Ustawione ? '+' : '-';
        return stan;
    }

    // The states of cz, dr, mt, z2 and z3.
    std::vector<std::string> Stany()
    {
        return {Stan(z1_, cz_), Stan(z1_, dr_), Stan(z1_), Stan(z2_), Stan(z3_)};
    }

    using Stany_ = std::vector<std::string>;

    TStanowisko* ws_ = nullptr;
    TProcesTech* cz_ = nullptr;
    TProcesTech* dr_ = nullptr;
    TZlecenieProd* z1_ = nullptr;
    TZlecenieProd* z2_ = nullptr;
    TZlecenieProd* z3_ = nullptr;
};

// The moment is 0, so no field is kept for its start and only the links decide. Forward from the
// second field of cz, the first one stays, mt follows and the sibling dr is untouched.
TEST_F(WalkiNieustawiania, TheProcessWalkGoesOnAlongTheSuccessorsOrThePredecessors)
{
    HPolaNieUstawioneOd(HProces(z1_, cz_), 0, &HPole(z1_, 1, cz_), true);
    EXPECT_EQ(Stany(), (Stany_{"+-", "+", "--", "++", "+"})) << "forward: from the field on, then the successor";

    // Continues from the state left above: mt is already unplaced, yet the walk still passes
    // through it to cz and dr.
    HPolaNieUstawioneOd(HProces(z1_), 0, &HPole(z1_, 0), false);
    EXPECT_EQ(Stany(), (Stany_{"--", "-", "--", "++", "+"})) << "backward: down to the start, then every predecessor";
}

// Forward from the first field of cz with the moment 10, the start at 0 is kept and the one at 10
// is unplaced, then mt follows. Backward, the walk begins at the last field of mt and reaches both
// predecessors.
TEST_F(WalkiNieustawiania, WithoutAFieldTheProcessWalkStartsAtTheEndOfItsDirectionAndKeepsEarlierStarts)
{
    HPolaNieUstawioneOd(HProces(z1_, cz_), 10, nullptr, true);
    EXPECT_EQ(Stany(), (Stany_{"+-", "+", "--", "++", "+"}));

    HPolaNieUstawioneOd(HProces(z1_), 0, nullptr, false);
    EXPECT_EQ(Stany(), (Stany_{"--", "-", "--", "++", "+"}));
}

// The field belongs to z2 and the process to z1. Nothing may change, even at moment 0, where no
// start would hold a field back.
TEST_F(WalkiNieustawiania, AFieldOfAnotherProcessStartsNothing)
{
    HPolaNieUstawioneOd(HProces(z1_), 0, &HPole(z2_, 0), true);
    EXPECT_EQ(Stany(), (Stany_{"++", "+", "++", "++", "+"}));
}

// The clock supplies the moment 10 and HwPrzod the direction. Backward from mt's field at 30, both
// fields of mt go, then the one of cz at 10; the starts at 0 in cz and dr are earlier and stay.
TEST_F(WalkiNieustawiania, TheOrderWalkGoesTheOrdersWayFromTheEventTime)
{
    UstawCzas(10);
    HZlecenie(z1_).HwPrzod = false;
    HPolaNieUstawioneOd(HZlecenie(z1_), HPole(z1_, 1));
    EXPECT_EQ(Stany(), (Stany_{"+-", "+", "--", "++", "+"}));
}

// From z2's field at 10 the walk takes that field and then z3, the order after it. z1 comes before
// z2 and stays whole, although its main process starts at 20 and 30, later than the moment.
TEST_F(WalkiNieustawiania, TheScheduleWalkUnplacesTheOrdersAfterTheFieldsOrderOnly)
{
    UstawCzas(10);
    HZlecenie(z2_).HwPrzod = true;
    HPolaNieUstawioneOd(Harmonogram(), HPole(z2_, 1));
    EXPECT_EQ(Stany(), (Stany_{"++", "+", "++", "+-", "-"}));
}

// Neither call is given a starting field, so the starts alone decide. From 10, z2 loses only its
// second field. From 15, the schedule loses mt at 20 and 30 and z3 at exactly 15, while cz's field
// at 10 stays.
TEST_F(WalkiNieustawiania, TheOrderAndScheduleRulesApplyFromTheMoment)
{
    HPolaNieUstawione(HZlecenie(z2_), 10);
    EXPECT_EQ(Stany(), (Stany_{"++", "+", "++", "+-", "+"}));
    HPolaNieUstawione(Harmonogram(), 15);
    EXPECT_EQ(Stany(), (Stany_{"++", "+", "--", "+-", "-"}));
}

// One workstation: order z1's operation (t 20) runs 10-30 across the
// moment 20, z2's runs 0-10 before it and z3's 30-40 after it; z1's process
// goes forward or backward by the parameter.
class NieustawianiePremp : public zorv::test::GniazdoTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 1).front();
        z1_ = Zlecenie({{{{ws_, 20}}}});
        z2_ = Zlecenie({{{{ws_, 10}}}});
        z3_ = Zlecenie({{{{ws_, 10}}}});
        whs_ = HStanowiskoWariantu(Harmonogram(), HPole(z1_, 0).wWariantu);
        zorv::test::Umiesc(*whs_, HPole(z1_, 0), 10, 30);
        zorv::test::Umiesc(*whs_, HPole(z2_, 0), 0, 10);
        zorv::test::Umiesc(*whs_, HPole(z3_, 0), 30, 40);
        HProces(z1_).HwPrzod = GetParam();
        // The clock is set to the same 20 that the tests pass as the moment.
        UstawCzas(20);
    }

    // The part of z1's operation that is placed, or not.
    const THPole* Czesc(bool ustawiona)
    {
        // Looks a part up by its mark and not by its position, so the tests hold for both
        // directions whatever the order of the list. Returns null if no field has the wanted mark.
        for (const auto& pole : HProces(z1_).ListaHPol)
            if (pole->Ustawione == ustawiona)
                return pole.get();
        return nullptr;
    }

    TStanowisko* ws_ = nullptr;
    THStanowisko* whs_ = nullptr;
    TZlecenieProd* z1_ = nullptr;
    TZlecenieProd* z2_ = nullptr;
    TZlecenieProd* z3_ = nullptr;
};

TEST_P(NieustawianiePremp, AFieldAcrossTheMomentIsSplitAndOnlyItsLaterPartIsUnplaced)
{
    // The field runs 10 to 30, so a cut at 20 turns its 20 units of work into two fields of 10
    // each.
    HPolaNieUstawionePremp(Harmonogram(), 20);

    ASSERT_EQ(HProces(z1_).ListaHPol.size(), 2u);
    const THPole* wykonana = Czesc(true);
    const THPole* reszta = Czesc(false);
    ASSERT_TRUE(wykonana && reszta);
    EXPECT_TRUE(wykonana->Zakonczone);
    EXPECT_EQ(wykonana->tTrwania(false), 10) << "the work done before the moment";
    EXPECT_EQ(reszta->tTrwania(false), 10) << "the work left after the moment";
    EXPECT_TRUE(HPole(z2_, 0).Ustawione && HPole(z2_, 0).Zakonczone) << "ended before: finished";
    EXPECT_FALSE(HPole(z3_, 0).Ustawione) << "starts at the moment: unplaced";
    // The part left to place again holds no booking, so it cannot block
    // itself; the removal of unplaced fields leaves nothing of it behind.
    EXPECT_TRUE(reszta->ListaUzupelnien.empty());
    // After the removal reszta is only compared as an address and is not read, so it does not
    // matter whether the field still exists.
    UsunNieUstawioneHPola(Harmonogram());
    for (const auto& wuz : whs_->ListaUzupelnienHPol)
        EXPECT_NE(wuz->whPole, reszta);
}

TEST_P(NieustawianiePremp, ThePartDoneKeepsItsBookingUpToTheMoment)
{
    HPolaNieUstawionePremp(Harmonogram(), 20);

    const THPole* wykonana = Czesc(true);
    ASSERT_NE(wykonana, nullptr);
    EXPECT_EQ(wykonana->tRozp(), 10);
    EXPECT_EQ(wykonana->tZakonczenia(), 20) << "the workstation shows what ran before the moment";
    // The part done must stand on the workstation's list exactly once, neither dropped by the
    // split nor entered again.
    EXPECT_EQ(std::count(whs_->ListaHPol.begin(), whs_->ListaHPol.end(), wykonana), 1);
}

// Runs both tests with HwPrzod false and then true; the expected results are the same for either
// direction.
INSTANTIATE_TEST_SUITE_P(Kierunki, NieustawianiePremp, testing::Bool());

} // namespace
