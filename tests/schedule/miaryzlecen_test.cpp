#include <gtest/gtest.h>

#include <limits>

#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/miaryzlecen.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

// Order A: one process, Op1 on the first workstation 0-10, Op2 on the
// second 10-25, Op3 on the first 25-30. Order B: a diamond of one-field
// processes on the second workstation, top 0-5, middles 7-9 and 6-9,
// bottom 9-12.
class MiaryZlecen : public zorv::test::HarmonogramRecznyTest {
protected:
    void SetUp() override
    {
        HarmonogramRecznyTest::SetUp();
        for (THZlecenie* hz : {hzA_, hzB_})
            for (const auto& proces : hz->ListaHProcesow)
                proces->wh = &wh_;
    }

    // Order A with its release and due date, completing at koniec.
    THZlecenie& ZlecenieA(int32_t koniec, int32_t r, int32_t d)
    {
        PoleA(2).ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Tzak = koniec; });
        zA_->SetReleaseDate(r);
        zA_->SetDueDate(d);
        return *hzA_;
    }
};

TEST_F(MiaryZlecen, FlowLatenessTardinessAndEarliness)
{
    struct Przypadek {
        int32_t koniec, r, d;
        int32_t Fj, Opoznienie, Lj, Tj, Ej, Uj;
    };
    const Przypadek przypadki[] = {
        {120, 20, 100, 100, 20, 20, 20, 0, 1},
        {120, 20, 150, 100, -30, 30, 0, 30, 0},
        {100, 0, 100, 100, 0, 0, 0, 0, 0},
        // Beyond the 32-bit range the measures saturate rather than turn
        // round.
        {2000000000, -2000000000, -2000000000, MaxInt, MaxInt, MaxInt, MaxInt, 0, 1},
        {30, 40, 2000000000, -10, -1999999970, 1999999970, 0, 1999999970, 0},
    };
    for (const Przypadek& p : przypadki) {
        const THZlecenie& hz = ZlecenieA(p.koniec, p.r, p.d);
        SCOPED_TRACE(testing::Message() << "Cj " << p.koniec << ", r " << p.r << ", d " << p.d);
        EXPECT_EQ(hz.Fj(), p.Fj);
        EXPECT_EQ(hz.Opoznienie(), p.Opoznienie);
        EXPECT_EQ(hz.Lj(), p.Lj);
        EXPECT_EQ(hz.Tj(), p.Tj);
        EXPECT_EQ(hz.Ej(), p.Ej);
        EXPECT_EQ(hz.Uj(), p.Uj);
    }
}

TEST_F(MiaryZlecen, FlowFromTheRealStart)
{
    EXPECT_EQ(hzA_->Fs_e(), 30);
    PoleA(0).ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Trozp = 8; });
    EXPECT_EQ(hzA_->Fs_e(), 22);
    // The diamond starts with its top process.
    EXPECT_EQ(hzB_->Fs_e(), 12);
}

TEST_F(MiaryZlecen, ProcessCostsAndFinishedFlags)
{
    THProces& a = ProcesA();
    EXPECT_EQ(a.Kj(), 0);
    PoleA(0).wWariantu->Koszt = 7;
    PoleA(2).wWariantu->Koszt = 5;
    EXPECT_EQ(a.Kj(), 12) << "the chosen variants' costs add up";
    PoleA(2).wWariantu = nullptr;
    EXPECT_EQ(a.Kj(), 7) << "a field without a variant costs nothing";

    EXPECT_FALSE(a.Zakonczony());
    EXPECT_FALSE(hzA_->Zakonczone());
    for (const auto& pole : a.ListaHPol)
        pole->Zakonczone = true;
    EXPECT_TRUE(a.Zakonczony());
    EXPECT_TRUE(hzA_->Zakonczone());

    EXPECT_FALSE(hzB_->Ustawione());
    for (const auto& proces : hzB_->ListaHProcesow)
        for (const auto& pole : proces->ListaHPol)
            pole->Ustawione = true;
    EXPECT_TRUE(hzB_->Ustawione());
    ProcesB(diament_.srodek[1]).ListaHPol.front()->Ustawione = false;
    EXPECT_FALSE(hzB_->Ustawione()) << "one process not placed";
}

TEST_F(MiaryZlecen, NothingToMeasure)
{
    THProces& a = ProcesA();
    a.ListaHPol.clear();
    EXPECT_EQ(a.Cj(), 0);
    EXPECT_EQ(a.CzasRozpoczecia(false), 0);
    EXPECT_EQ(a.CzasZakonczenia(), 0);
    EXPECT_EQ(a.WskaznikGupty(), 0.0f);
    EXPECT_EQ(a.WskaznikPalmera(), 0.0f);
    EXPECT_EQ(a.Kj(), 0);
    EXPECT_EQ(a.YV_LPC(5), 0);
    EXPECT_EQ(a.YV_SumCP(5), 0);
    EXPECT_EQ(a.CzasPrzerwMiedzyoperacyjnych(), 0);
    EXPECT_TRUE(a.Ustawiony());
    EXPECT_TRUE(a.Zakonczony());

    // An order without processes: the YV measures say so, like Cj.
    ScriptedDialogs().Clear();
    hzB_->ListaHProcesow.clear();
    EXPECT_TRUE(hzB_->Ustawione());
    EXPECT_TRUE(hzB_->Zakonczone());
    EXPECT_EQ(hzB_->CzasRozpNaStanowisku(*whs2_), -2);
    EXPECT_EQ(hzB_->YV_LPC(5), 0);
    EXPECT_EQ(hzB_->YV_SumCP(5), 0);
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 2);
    for (const QString& tekst : ScriptedDialogs().Texts())
        EXPECT_TRUE(tekst.startsWith("ListaHProcesow.Count = 0 : ")) << tekst.toStdString();
}

TEST_F(MiaryZlecen, CycleOverruns)
{
    // A is the first order: with a cycle of 10 its operations are planned
    // at 0, 10 and 20 and overrun after 10, 20 and 30.
    EXPECT_EQ(PrzekroczenieCyklu(PoleA(0), 10), 0);
    EXPECT_EQ(PrzekroczenieCyklu(PoleA(1), 10), 5);
    EXPECT_EQ(PrzekroczenieCyklu(PoleA(2), 10), 0);
    PoleA(2).ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Tzak = 40; });
    EXPECT_EQ(ProcesA().YV_LPC(10), 2);
    EXPECT_EQ(ProcesA().YV_SumCP(10), 15);
    // Without a cycle every field that ends after 0 overruns.
    EXPECT_EQ(ProcesA().YV_LPC(0), 3);
    EXPECT_EQ(ProcesA().YV_SumCP(0), 75);

    // B is the second order: each of its one-operation processes is planned
    // at 4 and overruns after 8 (the top one ends at 5, the middle ones at
    // 9, the bottom one at 12); the order sums its processes.
    EXPECT_EQ(hzB_->YV_LPC(4), 3);
    EXPECT_EQ(hzB_->YV_SumCP(4), 1 + 1 + 4);
}

TEST_F(MiaryZlecen, IdleTimeThroughThePredecessorTree)
{
    EXPECT_EQ(ProcesA().CzasPrzerwMiedzyoperacyjnych(), 0);
    PoleA(1).SettRozp(14);
    PoleA(2).SettRozp(29);
    EXPECT_EQ(ProcesA().CzasPrzerwMiedzyoperacyjnych(), 4 + 4);

    // Each middle process waits for the top one (2 and 1); the bottom one
    // waits for neither, and adds their own waits.
    EXPECT_EQ(ProcesB(diament_.srodek[0]).CzasPrzerwMiedzyoperacyjnych(), 2);
    EXPECT_EQ(ProcesB(diament_.srodek[1]).CzasPrzerwMiedzyoperacyjnych(), 1);
    EXPECT_EQ(ProcesB(diament_.dol).CzasPrzerwMiedzyoperacyjnych(), 3);
}

TEST_F(MiaryZlecen, StartOnAWorkstation)
{
    EXPECT_EQ(hzA_->CzasRozpNaStanowisku(*whs1_), 0) << "the first field on it";
    EXPECT_EQ(hzA_->CzasRozpNaStanowisku(*whs2_), 10);
    THStanowisko inny(zorv::test::DodajStanowiska(System(), 1).front());
    EXPECT_EQ(hzA_->CzasRozpNaStanowisku(inny), -2);
    // Only the first process is searched: B's top process is on whs2.
    EXPECT_EQ(hzB_->CzasRozpNaStanowisku(*whs2_), hzB_->ListaHProcesow.front()->ListaHPol.front()->tRozp());
}

} // namespace
