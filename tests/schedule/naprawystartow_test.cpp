#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/propagacjastartow.h"
#include "schedule/rozstawianiehpol.h"
#include "schedule/startywprocesie.h"
#include "support/harmonogramrecznyfixture.h"

namespace {

using zorv::test::DodajUzupelnienie;

// Order A: Op1 on the first workstation 0-10, Op2 (t 3) on the second
// 10-25, Op3 on the first 25-30; the second workstation then holds the
// diamond of order B (top 0-5, middles 7-9 and 6-9, bottom 9-12).
class NaprawyStartow : public zorv::test::HarmonogramRecznyTest {
protected:
    THPole& PoleB(const TProcesTech* wpt) const { return *ProcesB(wpt).ListaHPol.front(); }
    // The end of the field's only slot.
    static void UstawKoniec(THPole& pole, int32_t koniec)
    {
        pole.ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Tzak = koniec; });
    }
};

TEST_F(NaprawyStartow, SpacingMovesTheStartOnlyNotTheEnd)
{
    // [0-10] and [5-15] on the first workstation.
    THPole& drugie = PoleA(2);
    drugie.SettRozp(5);
    drugie.ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Trozp = 5; });
    UstawKoniec(drugie, 15);
    PorozstawiajHPola(*whs1_);
    EXPECT_EQ(drugie.tRozp(), 10);
    EXPECT_EQ(drugie.tZakonczenia(), 15);

    // With set-up times the set-up goes before it.
    O_S->UstawieniaINI.UseSetupTimes = true;
    drugie.wWariantu->tpz = 2;
    drugie.SettRozp(5);
    PorozstawiajHPola(*whs1_);
    EXPECT_EQ(drugie.tRozp(), 12);
}

TEST_F(NaprawyStartow, ForcedStartPushesTheEarlierFieldsBehindIt)
{
    THPole& wymuszone = PoleA(2);
    wymuszone.SettRozp(5);
    UstawKoniec(wymuszone, 15);
    WymuszonyTerminRozpoczecia(*whs1_, wymuszone);
    EXPECT_EQ(PoleA(0).tRozp(), 15);
    EXPECT_EQ(whs1_->ListaHPol, (std::vector<THPole*>{&wymuszone, &PoleA(0)})) << "sorted by start";
    EXPECT_EQ(wymuszone.tRozp(), 5);
}

TEST_F(NaprawyStartow, SpacingFollowsMovedFieldsThroughTheirProcesses)
{
    // A field of another order before Op1 on the first workstation, ending
    // at 20; Op1 really ends at 22.
    THZlecenie* inne = zorv::test::DodajHZlecenie(wh_, ZlecenieP({1}, ws_[0]), 1);
    THPole& blokada = *inne->ListaHProcesow.front()->ListaHPol.front();
    Ustaw(blokada, *whs1_, 0, 20);
    whs1_->ListaHPol.Przestaw([](auto& pola) { std::rotate(pola.begin(), pola.end() - 1, pola.end()); });
    PoleA(0).tZak = 22;

    PorozstawiajHPola(*whs1_);
    EXPECT_EQ(PoleA(0).tRozp(), 20);
    EXPECT_EQ(PoleA(1).tRozp(), 10) << "plain spacing does not follow";

    PoleA(0).SettRozp(0);
    PorozstawiajHPolaREC(*whs1_);
    EXPECT_EQ(PoleA(0).tRozp(), 20);
    EXPECT_EQ(PoleA(1).tRozp(), 22) << "behind the moved field in its process";
    EXPECT_EQ(PoleB(diament_.gora).tRozp(), 25) << "and its workstation spaced behind it";
    EXPECT_EQ(PoleB(diament_.srodek[0]).tRozp(), 7);
    EXPECT_EQ(PoleB(diament_.srodek[1]).tRozp(), 9);
    EXPECT_EQ(PoleA(2).tRozp(), 25);
}

TEST_F(NaprawyStartow, SpacingEndsWhereCorrectedStartsKeepFailingTheirChecks)
{
    // Op1 and Op2 both on the first workstation, behind a field ending at
    // 20, and both held by corrected starts too early: every check of them
    // fails again and would start the same spacing over and over.
    THZlecenie* inne = zorv::test::DodajHZlecenie(wh_, ZlecenieP({1}, ws_[0]), 1);
    Ustaw(*inne->ListaHProcesow.front()->ListaHPol.front(), *whs1_, 0, 20);
    whs1_->ListaHPol.Przestaw([](auto& pola) { std::rotate(pola.begin(), pola.end() - 1, pola.end()); });
    PoleA(0).tZak = 22;
    PoleA(0).skorygowanyTRozp = 3;
    PoleA(0).SettRozp(3);
    PoleA(1).wWariantu = PoleA(0).wWariantu;
    PoleA(1).skorygowanyTRozp = 11;
    PoleA(1).SettRozp(11);
    PorozstawiajHPolaREC(*whs1_);
    EXPECT_EQ(PoleA(0).tRozp(), 3);
    EXPECT_EQ(PoleA(1).tRozp(), 11);
    EXPECT_EQ(PoleA(2).tRozp(), 25);
}

TEST_F(NaprawyStartow, ForwardPushAndRecursiveRepair)
{
    // Op3 starts too early; Op2 is where it should be. Reached along the
    // workstation, the forward push puts it behind Op2 of its process (a
    // "Forward" order), the recursive repair only behind Op1 on the
    // workstation.
    PoleA(2).SettRozp(0);
    PropagateStartTimesForward(PoleA(0));
    EXPECT_EQ(PoleA(2).tRozp(), 25);

    PoleA(2).SettRozp(0);
    RECx2(PoleA(0));
    EXPECT_EQ(PoleA(2).tRozp(), 10);
    PoleA(2).SettRozp(0);
    RECx2_zKorektaCzasow(PoleA(0));
    EXPECT_EQ(PoleA(2).tRozp(), 10);

    // A "Backward" order: not behind its process predecessor.
    zA_->StrategiaHarm = QStringLiteral("Backward");
    PoleA(2).SettRozp(0);
    PropagateStartTimesForward(PoleA(0));
    EXPECT_EQ(PoleA(2).tRozp(), 10);

    // But the next field of a process is pushed whatever the strategy, and
    // the workstation after it: the top of the diamond behind Op2.
    PoleA(1).SettRozp(0);
    PropagateStartTimesForward(PoleA(0));
    EXPECT_EQ(PoleA(1).tRozp(), 10);
    EXPECT_EQ(PoleB(diament_.gora).tRozp(), 25);
    EXPECT_EQ(PoleB(diament_.srodek[1]).tRozp(), 9);

    // A corrected start is never moved.
    PoleA(2).skorygowanyTRozp = 3;
    PoleA(2).SettRozp(3);
    PropagateStartTimesForward(PoleA(0));
    EXPECT_EQ(PoleA(2).tRozp(), 3);
}

TEST_F(NaprawyStartow, StartsFromTheNeighboursInTheProcess)
{
    UstawKoniec(PoleA(0), 30);
    UstawTRozpWgPoprzednika(PoleA(1));
    EXPECT_EQ(PoleA(1).tRozp(), 10 + 5) << "Op1 ends 5 after Op2";
    PoleA(0).ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Trozp = 4; });
    UstawTRozpWgPoprzednika(PoleA(0));
    EXPECT_EQ(PoleA(0).tRozp(), 4) << "the first field: the process's start";
    zA_->StrategiaHarm = QStringLiteral("Backward");
    UstawTRozpWgPoprzednika(PoleA(1));
    EXPECT_EQ(PoleA(1).tRozp(), 4);

    // Op2's overlap share is its whole 3 units.
    UstawTRozpWgNastepnika(PoleA(1));
    EXPECT_EQ(PoleA(1).tRozp(), 25 - 3);
    zA_->StrategiaHarm = QStringLiteral("Forward");
    UstawTRozpWgNastepnika(PoleA(1));
    EXPECT_EQ(PoleA(1).tRozp(), 30 - 3) << "from the process's end";
}

TEST_F(NaprawyStartow, LaterAndEarlierFieldsOfAProcess)
{
    PoleA(1).SettRozp(0);
    PoleA(2).SettRozp(0);
    PoleA(2).Zakonczone = true;
    PoprawTRozpDalszychHPol(PoleA(0));
    EXPECT_EQ(PoleA(1).tRozp(), 10);
    EXPECT_EQ(PoleA(2).tRozp(), 0) << "finished";

    // Back from Op3 at 25: Op2 at 25 - 3, Op1 at 22 - 2.
    PoleA(2).SettRozp(25);
    PoprawTRozpWczesniejszychHPol(PoleA(2));
    EXPECT_EQ(PoleA(1).tRozp(), 22);
    EXPECT_EQ(PoleA(0).tRozp(), 20);
    PoleA(0).Ustawione = true;
    PoleA(0).SettRozp(1);
    PoprawTRozpWczesniejszychHPol(PoleA(2));
    EXPECT_EQ(PoleA(0).tRozp(), 1) << "placed";
}

TEST_F(NaprawyStartow, RepairFromAMoment)
{
    PoleA(1).SettRozp(12);
    PoleA(2).SettRozp(3);
    PoprawTrozpRECx2(wh_, 5);
    EXPECT_EQ(PoleA(1).tRozp(), 10) << "after the moment: set from the field before it";
    EXPECT_EQ(PoleA(2).tRozp(), 25) << "before it: pushed";
}

// One process of 100,000 fields of their own operations (unit time 10),
// alternating between two workstations; field i holds [10i, 10i + 10] and
// starts at 0. Every repair reaches the whole chain.
class LancuchStartow : public NaprawyStartow {
protected:
    static constexpr int32_t kDlugosc = 100000;

    void SetUp() override
    {
        NaprawyStartow::SetUp();
        for (TStanowisko* ws : zorv::test::DodajStanowiska(System(), 2)) {
            wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
            THStanowisko* whs = wh_.ListaHStanowisk.back().get();
            stanowiska_.push_back(whs);
            operacje_.push_back(std::make_unique<TOperacjaTech>());
            wariant_.push_back(operacje_.back()->DodajUsunWariant(ws, true));
            wariant_.back()->t = 10;
        }
        THZlecenie* hz = zorv::test::DodajHZlecenie(wh_, ZlecenieP({1}, ws_[0]), 1);
        proces_ = hz->ListaHProcesow.front().get();
        proces_->ListaHPol.clear();
        for (int32_t i = 0; i < kDlugosc; ++i) {
            operacje_.push_back(std::make_unique<TOperacjaTech>());
            operacjeZ_.push_back(std::make_unique<TOperacjaZlec>(operacje_.back().get()));
            proces_->ListaHPol.push_back(std::make_unique<THPole>(wariant_[i % 2], nullptr));
            THPole& pole = *proces_->ListaHPol.back();
            pole.wOperacjiZ = operacjeZ_.back().get();
            pole.wHProcesu = proces_;
            pole.wh = &wh_;
            Ustaw(pole, *stanowiska_[i % 2], 10 * i, 10 * i + 10);
            pole.SettRozp(0);
        }
    }

    void TearDown() override
    {
        proces_->ListaHPol.clear();
        NaprawyStartow::TearDown();
    }

    void Zeruj() const
    {
        for (const auto& pole : proces_->ListaHPol)
            pole->SettRozp(0);
    }

    // The fields from `od` on whose start is not 10 x their position.
    int32_t Niezgodne(int32_t od) const
    {
        int32_t n = 0;
        for (int32_t i = od; i < kDlugosc; ++i)
            n += proces_->ListaHPol[static_cast<size_t>(i)]->tRozp() != 10 * i;
        return n;
    }

    std::vector<THStanowisko*> stanowiska_;
    std::vector<std::unique_ptr<TOperacjaTech>> operacje_;
    std::vector<TWariantOperacji*> wariant_;
    std::vector<std::unique_ptr<TOperacjaZlec>> operacjeZ_;
    THProces* proces_ = nullptr;
};

TEST_F(LancuchStartow, PushesAndRepairsReachTheEndOfALongChain)
{
    THPole& pierwsze = *proces_->ListaHPol.front();
    PropagateStartTimesForward(pierwsze);
    EXPECT_EQ(Niezgodne(0), 0);

    Zeruj();
    RECx2(pierwsze);
    EXPECT_EQ(Niezgodne(0), 0);

    Zeruj();
    PoprawTrozpRECx2(wh_, -1);
    EXPECT_EQ(Niezgodne(0), 0);

    // The spacing moves the third field behind the first only (10), and
    // follows it on: the second field, first on its workstation, is never
    // moved.
    Zeruj();
    PorozstawiajHPolaREC(*stanowiska_[0]);
    EXPECT_EQ(proces_->ListaHPol[1]->tRozp(), 0);
    EXPECT_EQ(proces_->ListaHPol[2]->tRozp(), 10);
    EXPECT_EQ(Niezgodne(3), 0);
}

} // namespace
