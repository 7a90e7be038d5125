#include <gtest/gtest.h>

#include <limits>

#include "model/trelacjaoperacji.h"
#include "model/twariantoperacji.h"
#include "schedule/nawigacja.h"
#include "schedule/zazebienie.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// An order of 10 pieces of two operations (t 2 and t 1); F, the first
// field, is placed 0-40 with 20 units of work consumed.
class Zazebienie : public zorv::test::HarmonogramRecznyTest {
protected:
    void SetUp() override
    {
        HarmonogramRecznyTest::SetUp();
        hz_ = zorv::test::DodajHZlecenie(wh_, ZlecenieP({2, 1}, ws_[0]), 10);
        F().SettRozp(0);
        F().tZak = 40;
        F().tjZuzyty = 20;
        F().wWariantu->NastepnaOpoznienie = 3;
    }

    THProces& Proces() const { return *hz_->ListaHProcesow.front(); }
    THPole& F() const { return *Proces().ListaHPol.at(0); }
    THPole& G() const { return *Proces().ListaHPol.back(); }

    // A later part of F's operation right after it, start s to end e, with
    // `zuzyty` units of work.
    THPole& DrugaCzesc(int32_t s, int32_t e, int32_t zuzyty)
    {
        auto czesc = THPole::CreateK(F());
        czesc->wHProcesu = &Proces();
        czesc->SettRozp(s);
        czesc->tZak = e;
        czesc->tjZuzyty = zuzyty;
        return **Proces().ListaHPol.insert(Proces().ListaHPol.begin() + 1, std::move(czesc));
    }

    THZlecenie* hz_ = nullptr;
};

struct TUdzial {
    int32_t procent;
    int32_t koniec;
};

class UdzialyZazebienia : public Zazebienie, public testing::WithParamInterface<TUdzial> {};

TEST_P(UdzialyZazebienia, OverlapEndWithTheDelay)
{
    F().wWariantu->NastepnaPoProcentach = GetParam().procent;
    EXPECT_EQ(F().TZakonczeniaZaz(G()), GetParam().koniec + 3);
}

// 50: half the batch (10 of 20 units) is reached at 0 + ceil(10 x 40 / 20);
// 100: tZak; 150: tZak + half the batch's work again.
INSTANTIATE_TEST_SUITE_P(Tabela, UdzialyZazebienia,
                         testing::Values(TUdzial{50, 20}, TUdzial{100, 40}, TUdzial{150, 50}, TUdzial{25, 10},
                                         TUdzial{0, 0}));

TEST_F(Zazebienie, TheRelationGivesShareAndDelay)
{
    Relacja(F(), G(), 50, 7);
    EXPECT_EQ(F().TZakonczeniaZaz(G()), 27);
    // A share with decimals: ceil(10 x 2 x 12.5 / 100) = 3 units, reached at
    // ceil(3 x 40 / 20).
    RelacjaOperacji(F(), nullptr, &G())->Procent = Currency::FromRaw(125000);
    EXPECT_EQ(F().TZakonczeniaZaz(G()), 6 + 7);
}

TEST_F(Zazebienie, ShareNotReachedOrWithoutWorkRate)
{
    F().wWariantu->NastepnaPoProcentach = 50;
    // 5 units consumed never pass 10: the end of the field's own work (20
    // units) from its start.
    F().tjZuzyty = 5;
    EXPECT_EQ(F().TZakonczeniaZaz(G()), 20 + 3);
    // A field of no span shows no work rate: its start.
    F().tjZuzyty = 20;
    F().SettRozp(40);
    EXPECT_EQ(F().TZakonczeniaZaz(G()), 40 + 3);
}

TEST_F(Zazebienie, ShareOverTheFieldsOfASplitOperation)
{
    F().wWariantu->NastepnaPoProcentach = 50;
    F().tZak = 10;
    F().tjZuzyty = 6;
    THPole& druga = DrugaCzesc(20, 40, 14);
    // 6 in the first part, the other 4 of 10 in the second: 20 + ceil(4 x 20 / 14).
    EXPECT_EQ(druga.TZakonczeniaZaz(G()), 26 + 3);
}

TEST_F(Zazebienie, LargeBatchesDoNotWrap)
{
    hz_->LiczbaSztuk = 1000000;
    F().wWariantu->t = 100;
    F().tZak = 100000000;
    F().tjZuzyty = 100000000;
    F().wWariantu->NastepnaPoProcentach = 50;
    EXPECT_EQ(F().TZakonczeniaZaz(G()), 50000000 + 3);
    F().wWariantu->NastepnaPoProcentach = 150;
    EXPECT_EQ(F().TZakonczeniaZaz(G()), 150000000 + 3);
    F().wWariantu->NastepnaPoProcentach = 250000;
    EXPECT_EQ(F().TZakonczeniaZaz(G()), std::numeric_limits<int32_t>::max()) << "beyond the range: the largest";
}

TEST_F(Zazebienie, EarlierFormOnTheUnitTime)
{
    F().wWariantu->NastepnaPoProcentach = 50;
    // x = ceil(2 x 50 / 100) = 1: the end of 1 unit of F's work from its start.
    EXPECT_EQ(TZakonczeniaZazOperacjiStare(F()), 1 + 3);
    F().wWariantu->NastepnaPoProcentach = 150;
    EXPECT_EQ(TZakonczeniaZazOperacjiStare(F()), 40 + 1 + 3);

    ScriptedDialogs().Clear();
    F().wWariantu = nullptr;
    EXPECT_EQ(TZakonczeniaZazOperacjiStare(F()), 40);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"THProces.TZakonc zeniaZazOperacji 1: "});
}

TEST_F(Zazebienie, WorkOfAnOperationBeforeAMomentAndMomentOfAnAmount)
{
    F().tZak = 10;
    F().tjZuzyty = 10;
    DrugaCzesc(20, 30, 10);
    // 10 of the first part, 5 of the own work of the second up to 25.
    EXPECT_EQ(TjZuzytyDo(Proces(), F(), 25), 15);
    EXPECT_EQ(TjZuzytyDo(Proces(), F(), 0), 0);
    EXPECT_EQ(TjZuzytyDo(Proces(), F(), 100), 20);

    EXPECT_EQ(TerminWkonaniaWartosciTj(Proces(), F(), 10), 10);
    EXPECT_EQ(TerminWkonaniaWartosciTj(Proces(), F(), 15), 25);
    EXPECT_EQ(TerminWkonaniaWartosciTj(Proces(), F(), 50), 30) << "not enough work: the last end";
    EXPECT_EQ(TerminWkonaniaWartosciTj(Proces(), F(), 0), 0);

    // The parts are taken by start, not by list order.
    F().SettRozp(40);
    F().tZak = 50;
    EXPECT_EQ(TerminWkonaniaWartosciTj(Proces(), F(), 15), 45);

    // Another process has no field of this operation.
    EXPECT_EQ(TerminWkonaniaWartosciTj(ProcesA(), F(), 15), -1);
    EXPECT_EQ(TjZuzytyDo(ProcesA(), F(), 15), 0);
}

TEST_F(Zazebienie, SmallestStartAfterADisturbance)
{
    Proces().NajwczesniejszaDataRozpoczecia = 12;
    UstawCzas(7);
    EXPECT_EQ(MinimalnyTRozpHPola(F()), 12) << "a first field";
    EXPECT_EQ(MinimalnyTRozpHPola(G()), 12) << "the field before is neither placed nor finished";
    UstawCzas(17);
    EXPECT_EQ(MinimalnyTRozpHPola(G()), 17);
    F().Zakonczone = true;
    EXPECT_EQ(MinimalnyTRozpHPola(G()), 43);
    F().Zakonczone = false;
    F().Ustawione = true;
    EXPECT_EQ(MinimalnyTRozpHPola(G()), 43);
}

TEST_F(Zazebienie, FieldBeforeWithItsOverlapEnd)
{
    int32_t koniec = 0;
    EXPECT_EQ(HPolePoprzednie(Proces(), &G(), koniec), &F());
    EXPECT_EQ(koniec, 43);

    // The first field of a process: the predecessor whose last field ends
    // latest, the first of them on ties.
    THProces& dol = ProcesB(diament_.dol);
    THPole* srodek0 = ProcesB(diament_.srodek[0]).ListaHPol.front().get();
    THPole* srodek1 = ProcesB(diament_.srodek[1]).ListaHPol.front().get();
    EXPECT_EQ(HPolePoprzednie(dol, dol.ListaHPol.front().get(), koniec), srodek0);
    EXPECT_EQ(koniec, 9);
    srodek1->tZak = 11;
    EXPECT_EQ(HPolePoprzednie(dol, dol.ListaHPol.front().get(), koniec), srodek1);
    EXPECT_EQ(koniec, 11);
    srodek0->tZak = 0;
    srodek1->tZak = 0;
    EXPECT_EQ(HPolePoprzednie(dol, dol.ListaHPol.front().get(), koniec), nullptr) << "no positive overlap end";

    ScriptedDialogs().Clear();
    Proces().ListaHPol.clear();
    EXPECT_EQ(HPolePoprzednie(Proces(), nullptr, koniec), nullptr);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"NIL - THProces.HPolePopr zednie(whpo:THPole): THPole; "});
}

} // namespace
