/*
 * Checks which fields the schedule generation may take up next and which time bounds they carry.
 * One fixture builds a single order, places or pins its fields by hand and asks for the candidates
 * after or before a given field; the other builds four orders and asks for the starting lists of
 * the whole schedule. The tested functions append to the list they are given, so a list shared
 * within a test still holds the candidates of earlier calls. Phase flags on O_S decide which
 * processes or orders contribute.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "generation/baza_wiedzy.h"
#include "model/toperacjazlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/wyszukiwanie.h"
#include "support/gniazdofixture.h"

namespace {

using zorv::test::DodajProces;
using zorv::test::Polacz;

// One order of three processes on one workstation: part a (two
// operations) and part b (one) both feed the main process m (two), every
// operation of unit time 5; the order is due at 100.
class ListyKandydatow : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 1).front();
        a_ = DodajProces(Program(), {5, 5}, ws_);
        b_ = DodajProces(Program(), {5}, ws_);
        TProcesTech* m = DodajProces(Program(), {5, 5}, ws_);
        // Part a is linked before part b, and the backward test expects their last fields in this
        // same order.
        Polacz(a_, m);
        Polacz(b_, m);
        z_ = Zlecenie(m);
        z_->SetDueDate(100);
    }

    THPole& A(int32_t i) { return HPole(z_, i, a_); }
    THPole& B() { return HPole(z_, 0, b_); }
    THPole& M(int32_t i) { return HPole(z_, i); }

    // Places the field directly on the workstation of its current variant, with no search for
    // room. The end is fixed at five past the start, so a start of 20 gives an end of 25.
    void Umiesc(THPole& pole, int32_t start)
    {
        zorv::test::Umiesc(*HStanowiskoWariantu(Harmonogram(), pole.wWariantu), pole, start, start + 5);
    }

    // Equal earliest and latest starts leave the operation one possible moment, which makes it
    // pinned. The field itself stays unplaced.
    static void Przypnij(THPole& pole)
    {
        pole.wOperacjiZ->SetDataStartMin(7);
        pole.wOperacjiZ->DataStartMax = 7;
    }

    TStanowisko* ws_ = nullptr;
    TProcesTech* a_ = nullptr;
    TProcesTech* b_ = nullptr;
    TZlecenieProd* z_ = nullptr;
    TListaKandydatow lista_;
};

using Lista = TListaKandydatow;

TEST_F(ListyKandydatow, InThePinnedPhaseOnlyProcessesWithAPinnedFirstFieldContribute)
{
    // Pinning A(0) puts the whole of process a in the pinned phase, so A(1) joins there without
    // being pinned itself, while b and m contribute only in the other phases. There M(0) joins
    // after B() even though part a is not placed yet.
    Przypnij(A(0));
    THZlecenie& hz = HZlecenie(z_);
    for (const bool faza : {false, true}) {
        SCOPED_TRACE(faza ? "pinned phase" : "other phases");
        O_S->PlanowanieOperacjiPrzypietych = faza;
        Lista poczatek;
        DodajHPolaMozliweDoHarmonogramowania(hz, nullptr, poczatek, true);
        EXPECT_EQ(poczatek, faza ? Lista{&A(0)} : Lista{&B()});
        Lista poA;
        DodajHPolaMozliweDoHarmonogramowania(hz, &A(0), poA, true);
        EXPECT_EQ(poA, faza ? Lista{&A(1)} : Lista{});
        Lista poB;
        DodajHPolaMozliweDoHarmonogramowania(hz, &B(), poB, true);
        EXPECT_EQ(poB, faza ? Lista{} : Lista{&M(0)});
        Lista koniec;
        DodajHPolaMozliweDoHarmonogramowania(hz, nullptr, koniec, false);
        EXPECT_EQ(koniec, faza ? Lista{} : Lista{&M(1)});
    }
}

TEST_F(ListyKandydatow, ForwardTheNextFieldOrTheSuccessorsFirstJoinsWithItsEarliestStart)
{
    Umiesc(A(0), 20);
    DodajHPoleMozliweDoHarmonogramowania(HProces(z_, a_), A(0), lista_, true);
    EXPECT_EQ(lista_, Lista{&A(1)});
    EXPECT_EQ(A(1).tRozp(), 25);
    EXPECT_FALSE(A(1).Ustawione) << "a bound, not a placement";

    // The joining field has to wait for the later of its two predecessors: A(1) ends at 45 and B()
    // at 55, so M(0) gets 55.
    Umiesc(A(1), 40);
    Umiesc(B(), 50);
    DodajHPoleMozliweDoHarmonogramowania(HProces(z_, a_), A(1), lista_, true);
    EXPECT_EQ(lista_, (Lista{&A(1), &M(0)}));
    EXPECT_EQ(M(0).tRozp(), 55) << "the joining field of the next process gets its bound as well";
    EXPECT_EQ(A(1).tRozp(), 40) << "the placed field keeps its start";
}

TEST_F(ListyKandydatow, BackwardThePreviousFieldOrThePredecessorsLastJoinsWithItsLatestEnd)
{
    Umiesc(M(1), 60);
    DodajHPolaMozliweDoHarmonogramowania(HZlecenie(z_), &M(1), lista_, false);
    EXPECT_EQ(lista_, Lista{&M(0)});
    EXPECT_EQ(M(0).tZak, 60);

    // Placing M(0) replaces its bound of 60 with its real end, 30 + 5 = 35. Its start, 30, then
    // becomes the latest end of both predecessors.
    Umiesc(M(0), 30);
    DodajHPolaMozliweDoHarmonogramowania(HZlecenie(z_), &M(0), lista_, false);
    EXPECT_EQ(lista_, (Lista{&M(0), &A(1), &B()}));
    EXPECT_EQ(A(1).tZak, 30);
    EXPECT_EQ(B().tZak, 30);
    EXPECT_EQ(M(0).tZak, 35) << "the placed field keeps its end";
}

TEST_F(ListyKandydatow, APlacedFieldJoinsWithItsOwnTimes)
{
    // A(0) ends at 5, but A(1) already stands at 30; writing the bound over that start would lose
    // the placement.
    Umiesc(A(0), 0);
    Umiesc(A(1), 30);
    DodajHPolaMozliweDoHarmonogramowania(HZlecenie(z_), &A(0), lista_, true);
    EXPECT_EQ(lista_, Lista{&A(1)});
    EXPECT_EQ(A(1).tRozp(), 30);
}

TEST_F(ListyKandydatow, BackwardWithoutAFieldTheMainProcessesLastFieldJoinsWithTheDueDate)
{
    DodajHPolaMozliweDoHarmonogramowania(HZlecenie(z_), nullptr, lista_, false);
    EXPECT_EQ(lista_, Lista{&M(1)});
    EXPECT_EQ(M(1).tZak, 100);
}

TEST_F(ListyKandydatow, AFieldOfAnotherOrderOrNotInTheProcessAddsNothing)
{
    const TZlecenieProd* inne = Zlecenie({{{{ws_}}}, {{{ws_}}}});
    DodajHPolaMozliweDoHarmonogramowania(HZlecenie(z_), &HPole(inne, 0), lista_, true);
    DodajHPoleMozliweDoHarmonogramowania(HProces(z_, a_), HPole(inne, 0), lista_, true);
    EXPECT_TRUE(lista_.empty());
}

TEST_F(ListyKandydatow, PinnedFieldsOfAnOrderInProcessOrder)
{
    // M(1) is listed although M(0), the first field of its process, is not pinned: here each field
    // counts by its own pin.
    Przypnij(M(1));
    Przypnij(A(0));
    DodajHPolaPrzypiete(HZlecenie(z_), lista_);
    EXPECT_EQ(lista_, (Lista{&M(1), &A(0)})) << "the main process comes first in the order";
}

// Four orders of one operation: strategies "Forward", "Backward", an
// unknown word, and status 'b'.
class ListyPoczatkowe : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        TStanowisko* ws = zorv::test::DodajStanowiska(System(), 1).front();
        for (const char* strategia : {"Forward", "Backward", "Wprzod?", "Backward"}) {
            TZlecenieProd* z = Zlecenie({{{{ws, 5}}}});
            z->StrategiaHarm = QString::fromLatin1(strategia);
            z->SetDueDate(50);
            zlecenia_.push_back(z);
        }
        // The second and fourth orders share a strategy, so only the status can explain why they
        // land in different phases.
        zlecenia_[3]->Status = u'b';
        // Every direction the opposite of what the lists will set.
        for (TZlecenieProd* z : zlecenia_)
            HZlecenie(z).HwPrzod = z->StrategiaHarm == QLatin1String("Backward");
    }

    THPole* Pole(int32_t j) { return &HPole(zlecenia_[static_cast<size_t>(j)], 0); }
    bool HwPrzod(int32_t j) { return HZlecenie(zlecenia_[static_cast<size_t>(j)]).HwPrzod; }

    std::vector<TZlecenieProd*> zlecenia_;
};

TEST_F(ListyPoczatkowe, StatusBOrdersOnlyInTheLockedPhaseAndAnUnknownStrategyGoesForward)
{
    Lista fwd;
    Lista bwd;
    TworzenieListyPoczatkowejOperacji_wszystkie_HZlecenia(Harmonogram(), fwd, bwd);
    EXPECT_EQ(fwd, (Lista{Pole(0), Pole(2)}));
    EXPECT_EQ(bwd, Lista{Pole(1)});
    EXPECT_EQ(Pole(1)->tZak, 50);
    EXPECT_TRUE(HwPrzod(0));
    EXPECT_FALSE(HwPrzod(1));
    EXPECT_TRUE(HwPrzod(2));
    EXPECT_TRUE(HwPrzod(3)) << "an order of another phase is left alone";

    // The same list may be passed for both directions. The fourth order entered with its direction
    // true, so false afterwards shows that its own phase does set it.
    O_S->PlanowanieOperacjiZablokowanych = true;
    Lista obie;
    TworzenieListyPoczatkowejOperacji_wszystkie_HZlecenia(Harmonogram(), obie, obie);
    EXPECT_EQ(obie, Lista{Pole(3)});
    EXPECT_FALSE(HwPrzod(3));
}

TEST_F(ListyPoczatkowe, ThePinnedListLeavesStatusBOutButSendsEveryOrderForward)
{
    for (const int32_t j : {1, 3}) {
        Pole(j)->wOperacjiZ->SetDataStartMin(7);
        Pole(j)->wOperacjiZ->DataStartMax = 7;
    }
    Lista fwd;
    TworzenieListyOperacjiPrzypietych_wszystkie_HZlecenia(Harmonogram(), fwd);
    EXPECT_EQ(fwd, Lista{Pole(1)});
    // Orders 0 and 2 start with the direction false and have nothing pinned, yet they turn forward
    // too; 1 and 3 stay forward in spite of their "Backward" strategy.
    for (int32_t j = 0; j < 4; ++j)
        EXPECT_TRUE(HwPrzod(j)) << j;
}

} // namespace
