#include <gtest/gtest.h>

#include <limits>

#include "app/obslugaT.h"
#include "model/twariantoperacji.h"
#include "schedule/thpracownik.h"
#include "schedule/uzupelnieniahpola.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::DodajUzupelnienie;
using zorv::test::ScriptedDialogs;
using Uzupelnienia = std::vector<TUzupelnienieHPola*>;

// Order A: Op1 on the first workstation 0-10, Op2 on the second 10-25, Op3
// on the first 25-30, each with one complement over its span.
class MiaryProcesow : public zorv::test::HarmonogramRecznyTest {};

TEST_F(MiaryProcesow, ComplementsOfAFieldOnAResource)
{
    TUzupelnienieHPola* drugie = DodajUzupelnienie(*whs1_, PoleA(0), {{2, 4}});
    EXPECT_EQ(ZnajdzUzupelnienieHPola(*whs1_, PoleA(0)), (Uzupelnienia{PoleA(0).ListaUzupelnien[0], drugie}));
    EXPECT_EQ(ZnajdzUzupelnienieHPola(*whs2_, PoleA(0)), Uzupelnienia{});
}

TEST_F(MiaryProcesow, FirstComplementOnTheScheduleWorkstations)
{
    // Listed on the second workstation first, then on the first: the first
    // workstation of the schedule wins.
    THPole& pole = PoleA(1);
    TUzupelnienieHPola* naPierwszym = DodajUzupelnienie(*whs1_, pole, {{3, 5}});
    EXPECT_EQ(ZnajdzUzupelnienieHPola(wh_, pole), naPierwszym);
    // On one workstation, the first in its list.
    TUzupelnienieHPola* wczesniejsze = DodajUzupelnienie(*whs1_, PoleA(0), {});
    wczesniejsze->whPole = &pole;
    pole.ListaUzupelnien.push_back(wczesniejsze);
    whs1_->ListaUzupelnienHPol.Przestaw([](auto& lista) { std::swap(lista.back(), lista.front()); });
    EXPECT_EQ(ZnajdzUzupelnienieHPola(wh_, pole), wczesniejsze);

    // Workers are not searched.
    zorv::test::DodajGrupe(System(), 1);
    THPracownik pracownik(System().ListaPracownikow.back().get());
    THPole& trzecie = PoleA(2);
    whs1_->ListaUzupelnienHPol.erase_if([&](const auto& wuz) { return wuz->whPole == &trzecie; });
    DodajUzupelnienie(pracownik, trzecie, {{25, 30}});
    EXPECT_EQ(ZnajdzUzupelnienieHPola(wh_, trzecie), nullptr);
}

TEST_F(MiaryProcesow, ComplementHandedToTheOtherPartOfASplitOperation)
{
    // A split gives the complements of the old part to the new one, which
    // stands beside it in the process; they still name the old part.
    THPole& stare = PoleA(1);
    auto czesc = THPole::CreateK(stare);
    czesc->wHProcesu = &ProcesA();
    THPole& nowe = **ProcesA().ListaHPol.insert(ProcesA().ListaHPol.begin() + 1, std::move(czesc));
    std::swap(nowe.ListaUzupelnien, stare.ListaUzupelnien);
    TUzupelnienieHPola* wuz = nowe.ListaUzupelnien.front();
    EXPECT_EQ(ZnajdzUzupelnienieHPola(wh_, stare), wuz);
    EXPECT_EQ(ZnajdzUzupelnienieHPola(wh_, nowe), nullptr);
}

TEST_F(MiaryProcesow, StartAndEndOfAProcess)
{
    THProces& proces = ProcesA();
    proces.wh = &wh_;
    EXPECT_EQ(proces.CzasRozpoczecia(false), 0);
    // The first slot of the first complement, not the field's start.
    PoleA(0).ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Trozp = 4; });
    PoleA(0).SettRozp(2);
    EXPECT_EQ(proces.CzasRozpoczecia(false), 4);
    O_S->UstawieniaINI.UseSetupTimes = true;
    PoleA(0).wWariantu->tpz = 3;
    EXPECT_EQ(proces.CzasRozpoczecia(true), 1);
    // A complement without slots: the field's start.
    PoleA(0).ListaUzupelnien.front()->UsunTerminy();
    EXPECT_EQ(proces.CzasRozpoczecia(false), 2);

    EXPECT_EQ(proces.CzasZakonczenia(), 30);
    EXPECT_EQ(proces.Cj(), 30);
    PoleA(1).ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Tzak = 40; });
    EXPECT_EQ(proces.Cj(), 40) << "the latest end, not the last field's";
    EXPECT_EQ(proces.CzasZakonczenia(), 30);

    EXPECT_FALSE(proces.Ustawiony());
    for (const auto& pole : proces.ListaHPol)
        pole->Ustawione = true;
    EXPECT_TRUE(proces.Ustawiony());

    proces.ListaHPol.clear();
    EXPECT_EQ(proces.CzasRozpoczecia(true), 0);
    EXPECT_EQ(proces.CzasZakonczenia(), 0);
    EXPECT_EQ(proces.Cj(), 0);
    EXPECT_TRUE(proces.Ustawiony());
}

TEST_F(MiaryProcesow, CompletionAndRealStartOfAnOrder)
{
    for (const auto& proces : hzB_->ListaHProcesow)
        proces->wh = &wh_;
    EXPECT_EQ(hzB_->Cj(), 12);
    EXPECT_EQ(hzB_->TerminRozpoczeciaReczywisty(), 0);
    ProcesB(diament_.gora).ListaHPol.front()->ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Trozp = 8; });
    EXPECT_EQ(hzB_->TerminRozpoczeciaReczywisty(), 6);

    ScriptedDialogs().Clear();
    hzB_->ListaHProcesow.clear();
    EXPECT_EQ(hzB_->Cj(), 0);
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts().front().startsWith("ListaHProcesow.Count = 0 : "));
    EXPECT_EQ(hzB_->TerminRozpoczeciaReczywisty(), std::numeric_limits<int32_t>::max());
}

} // namespace
