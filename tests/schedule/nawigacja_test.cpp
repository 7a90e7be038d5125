/*
 * Checks the lookups that lead from a field of the schedule to its neighbours: the fields before
 * and after it, the last part of a split operation, the field on a given workstation, the relation
 * between two operations and the complement on a resource. The tests share a small schedule in
 * which order A is one process of three fields and order B a diamond of one-field processes.
 * Starts, relations and field lists are altered in place, so later statements of a test build on
 * earlier ones.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/trelacjaoperacji.h"
#include "model/tstanowisko.h"
#include "schedule/nawigacja.h"
#include "schedule/podzial.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;
using Pola = std::vector<THPole*>;

constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

class NawigacjaWHarmonogramie : public zorv::test::HarmonogramRecznyTest {
protected:
    THPole& PoleB(const TProcesTech* wpt) const { return *ProcesB(wpt).ListaHPol.front(); }

    // The first fields of the field's successor processes, in list order.
    static Pola PierwszePolaNastepnikow(const THPole& pole)
    {
        Pola pola;
        for (const THProces* p : pole.wHProcesu->ListaNastepnikowHProcesu)
            pola.push_back(p->ListaHPol.front().get());
        return pola;
    }
};

TEST_F(NawigacjaWHarmonogramie, PredecessorsAreTheFieldBeforeOrTheLastFieldsOfThePredecessorProcesses)
{
    EXPECT_EQ(ListaHPolPoprzednich(PoleA(1)), Pola{&PoleA(0)});
    EXPECT_EQ(ListaHPolPoprzednich(PoleA(0)), Pola{}) << "a first field without predecessor processes";
    const Pola srodki{&PoleB(diament_.srodek[0]), &PoleB(diament_.srodek[1])};
    EXPECT_EQ(ListaHPolPoprzednich(PoleB(diament_.dol)), srodki);
    EXPECT_EQ(ListaHPolPoprzednich(PoleB(diament_.srodek[1])), Pola{&PoleB(diament_.gora)});

    // A predecessor process without fields adds nothing.
    THPole& dol = PoleB(diament_.dol);
    // The emptied process stays among the predecessors of the bottom one; only its field is gone,
    // so the result shrinks from two fields to one.
    ProcesB(diament_.srodek[0]).ListaHPol.clear();
    EXPECT_EQ(ListaHPolPoprzednich(dol), Pola{&PoleB(diament_.srodek[1])});
}

TEST_F(NawigacjaWHarmonogramie, SuccessorsAreTheFieldAfterOrTheFirstFieldsOfTheSuccessorProcesses)
{
    // The first successor starts later than the second: the earliest start
    // is the smaller, not the first.
    THPole& gora = PoleB(diament_.gora);
    const Pola nastepne = PierwszePolaNastepnikow(gora);
    ASSERT_EQ(nastepne.size(), 2u);
    nastepne[0]->SettRozp(8);
    nastepne[1]->SettRozp(6);
    // Zeroed first, so that the 6 expected below, the smaller of the starts 8 and 6, must have
    // been written by the call itself.
    gora.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = 0;
    EXPECT_EQ(ListaHPolNastepnych(gora), nastepne);
    EXPECT_EQ(gora.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD, 6);

    PoleA(1).NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = 0;
    EXPECT_EQ(ListaHPolNastepnych(PoleA(1)), Pola{&PoleA(2)});
    // A next field in the same process does not count towards this value: it becomes MaxInt, not
    // the start of Op3.
    EXPECT_EQ(PoleA(1).NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD, MaxInt);

    THPole& dol = PoleB(diament_.dol);
    dol.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = 0;
    EXPECT_EQ(ListaHPolNastepnych(dol), Pola{});
    EXPECT_EQ(dol.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD, MaxInt);
}

TEST_F(NawigacjaWHarmonogramie, TheLastFieldOfAnOperationFollowsItsSplitParts)
{
    // A: Op1, Op2, Op2, Op2, Op3 after splitting Op2 twice behind itself.
    PodzielHPole(&PoleA(1), 0, 1, false, nullptr);
    // The first split put a new part at index 2; splitting that one moves Op3 on to index 4.
    PodzielHPole(&PoleA(2), 0, 1, false, nullptr);
    ASSERT_EQ(ProcesA().ListaHPol.size(), 5u);
    EXPECT_EQ(HPoleOstatnieWOperacji(ProcesA(), &PoleA(1)), &PoleA(3));
    EXPECT_EQ(HPoleOstatnieWOperacji(ProcesA(), &PoleA(2)), &PoleA(3));
    EXPECT_EQ(HPoleOstatnieWOperacji(ProcesA(), &PoleA(0)), &PoleA(0));
    EXPECT_EQ(HPoleOstatnieWOperacji(ProcesA(), &PoleA(4)), &PoleA(4));
}

TEST_F(NawigacjaWHarmonogramie, TheFieldOfAProcessOnAWorkstationIsItsLast)
{
    // Op1 and Op3 are both on the first workstation, at indexes 0 and 2, so the result tells the
    // last from the first.
    EXPECT_EQ(HPole(ProcesA(), ws_[0]->Id), &PoleA(2));
    EXPECT_EQ(HPole(ProcesA(), ws_[1]->Id), &PoleA(1));
    EXPECT_EQ(HPole(ProcesA(), QStringLiteral("M99")), nullptr);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(NawigacjaWHarmonogramie, RelationsAreFoundFromEitherSide)
{
    TRelacjaOperacji* r01 = Relacja(PoleA(0), PoleA(1), 50, 2);
    TRelacjaOperacji* r12 = Relacja(PoleA(1), PoleA(2), 100, 0);
    EXPECT_EQ(RelacjaOperacji(PoleA(1), &PoleA(0), nullptr), r01);
    EXPECT_EQ(RelacjaOperacji(PoleA(1), nullptr, &PoleA(2)), r12);
    EXPECT_EQ(RelacjaOperacji(PoleA(0), nullptr, &PoleA(1)), r01);
    EXPECT_EQ(RelacjaOperacji(PoleA(1), &PoleA(2), nullptr), nullptr) << "the relation runs the other way";
    // Exactly one neighbour has to be given: none or both yield nullptr, even though r01 and r12
    // both exist here.
    EXPECT_EQ(RelacjaOperacji(PoleA(1), nullptr, nullptr), nullptr);
    EXPECT_EQ(RelacjaOperacji(PoleA(1), &PoleA(0), &PoleA(2)), nullptr);
}

TEST_F(NawigacjaWHarmonogramie, TheNextFieldAfterAProcessIsTheSuccessorThatMayStartEarliest)
{
    EXPECT_EQ(HPoleNastepne(ProcesA(), &PoleA(0)), &PoleA(1));
    THPole& gora = PoleB(diament_.gora);
    const THProces& procesGory = ProcesB(diament_.gora);
    EXPECT_EQ(HPoleNastepne(procesGory, &gora), nullptr) << "successors without a relation are skipped";

    // Successors X (start 8) and Y (start 6), unit time 1: keys
    // floor((100 - 100) x 1) + 8 - 0 = 8 and floor((100 - 99.5) x 1) + 6 - 0 = 6.
    const Pola nastepne = PierwszePolaNastepnikow(gora);
    THPole* x = nastepne.at(0);
    THPole* y = nastepne.at(1);
    x->SettRozp(8);
    y->SettRozp(6);
    TRelacjaOperacji* rx = Relacja(gora, *x, 100, 0);
    TRelacjaOperacji* ry = Relacja(gora, *y, 99, 0);
    // A fractional share shows the rounding down: half a per cent at unit time 1 gives floor(0.5)
    // = 0, which leaves Y's key at its start of 6.
    ry->Procent = Currency::FromDouble(99.5);
    EXPECT_EQ(HPoleNastepne(procesGory, &gora), y);
    // A delay of 3 brings X to 5.
    rx->Opoznienie = 3;
    EXPECT_EQ(HPoleNastepne(procesGory, &gora), x);
    // Equal keys: the first successor.
    ry->Procent = 100;
    // Y's key becomes 0 + 5 - 0 = 5, the same as X's 0 + 8 - 3.
    y->SettRozp(5);
    EXPECT_EQ(HPoleNastepne(procesGory, &gora), x);
    // 50 per cent of unit time 1 adds floor(50) = 50 to Y's key.
    ry->Procent = 50;
    y->SettRozp(-100);
    EXPECT_EQ(HPoleNastepne(procesGory, &gora), y) << "key -50 against 5";
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());

    // Clearing destroys the fields of A, so the field passed in comes from order B. The empty
    // process yields nullptr and one message, and the check just above shows that the message
    // comes from this call.
    ProcesA().ListaHPol.clear();
    EXPECT_EQ(HPoleNastepne(ProcesA(), &gora), nullptr);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"NIL - THProces.HPoleNastepne(whpo:THPole): THPole; "});
}

TEST_F(NawigacjaWHarmonogramie, TheComplementOfAFieldOnAResource)
{
    // Op1 now has complements on both workstations, so the lookup has to go by resource and not by
    // position in the list.
    TUzupelnienieHPola* naDrugim = zorv::test::DodajUzupelnienie(*whs2_, PoleA(0), {{0, 10}});
    EXPECT_EQ(ZnajdzUzupelnienieZasobu(PoleA(0), whs2_), naDrugim);
    EXPECT_EQ(ZnajdzUzupelnienieZasobu(PoleA(0), whs1_), PoleA(0).ListaUzupelnien.front());
    EXPECT_EQ(ZnajdzUzupelnienieZasobu(PoleA(1), whs1_), nullptr);
}

} // namespace
