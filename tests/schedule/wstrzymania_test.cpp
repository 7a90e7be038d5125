#include <gtest/gtest.h>

#include <limits>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "schedule/cyklrozpoczecia.h"
#include "schedule/relacjetypu2.h"
#include "schedule/wstrzymania.h"
#include "support/harmonogramrecznyfixture.h"

namespace {

// Order A: a process of three fields (Op1 on the first workstation, Op2 on
// the second, Op3 on the first); order B: a diamond of one field each.
class Wstrzymania : public zorv::test::HarmonogramRecznyTest {
protected:
    THPole& PoleB(const TProcesTech* wpt) const { return *ProcesB(wpt).ListaHPol.front(); }

    std::vector<bool> WstrzymaneB() const
    {
        return {PoleB(diament_.gora).Wstrzymane, PoleB(diament_.srodek[0]).Wstrzymane,
                PoleB(diament_.srodek[1]).Wstrzymane, PoleB(diament_.dol).Wstrzymane};
    }
};

TEST_F(Wstrzymania, HoldFromAFieldReachesTheLaterFieldsAndEverySuccessorProcess)
{
    WstrzymajWznowHPolaOd(ProcesA(), &PoleA(1), true);
    EXPECT_FALSE(PoleA(0).Wstrzymane);
    EXPECT_TRUE(PoleA(1).Wstrzymane);
    EXPECT_TRUE(PoleA(2).Wstrzymane);

    // From the last field of the top process: that field and every field of
    // both middle processes and of the bottom one.
    WstrzymajWznowHPolaOd(ProcesB(diament_.gora), &PoleB(diament_.gora), true);
    EXPECT_EQ(WstrzymaneB(), (std::vector<bool>{true, true, true, true}));
    WstrzymajWznowHPolaOd(ProcesB(diament_.srodek[1]), &PoleB(diament_.srodek[1]), false);
    EXPECT_EQ(WstrzymaneB(), (std::vector<bool>{true, true, false, false}));

    // A loop in the links ends.
    ProcesB(diament_.dol).ListaNastepnikowHProcesu.push_back(&ProcesB(diament_.gora));
    WstrzymajWznowHPolaOd(ProcesB(diament_.srodek[0]), &PoleB(diament_.srodek[0]), false);
    EXPECT_EQ(WstrzymaneB(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Wstrzymania, AllSuccessorsOrPredecessorsPlaced)
{
    EXPECT_TRUE(WszystkieNastepnikiUstawione(ProcesA())) << "no successors";
    EXPECT_TRUE(WszystkiePoprzednikiUstawione(ProcesA()));
    THProces& gora = ProcesB(diament_.gora);
    EXPECT_FALSE(WszystkieNastepnikiUstawione(gora));
    PoleB(diament_.srodek[0]).Ustawione = true;
    EXPECT_FALSE(WszystkieNastepnikiUstawione(gora));
    PoleB(diament_.srodek[1]).Ustawione = true;
    EXPECT_TRUE(WszystkieNastepnikiUstawione(gora));
    EXPECT_TRUE(WszystkiePoprzednikiUstawione(ProcesB(diament_.dol)));
    EXPECT_FALSE(WszystkiePoprzednikiUstawione(ProcesB(diament_.srodek[0])));
    // A successor process without fields counts as placed.
    ProcesB(diament_.dol).ListaHPol.clear();
    EXPECT_TRUE(WszystkieNastepnikiUstawione(ProcesB(diament_.srodek[0])));
}

TEST_F(Wstrzymania, OnlyDirectNeighboursPrecedeOrFollow)
{
    EXPECT_TRUE(HPoleXJestPoprzednikiemNastepnikiemHPolaY(*hzA_, &PoleA(1), PoleA(2), true));
    EXPECT_FALSE(HPoleXJestPoprzednikiemNastepnikiemHPolaY(*hzA_, &PoleA(0), PoleA(2), true)) << "two before";
    EXPECT_FALSE(HPoleXJestPoprzednikiemNastepnikiemHPolaY(*hzA_, &PoleA(1), PoleA(2), false));
    EXPECT_TRUE(HPoleXJestBezposrednimPoprzednikiemNastepnikiemHPolaY(*hzA_, &PoleA(2), PoleA(1), false));

    THPole& gora = PoleB(diament_.gora);
    gora.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = 0;
    EXPECT_TRUE(HPoleXJestPoprzednikiemNastepnikiemHPolaY(*hzB_, &PoleB(diament_.srodek[1]), gora, false));
    EXPECT_EQ(gora.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD, 6) << "set as the successor list sets it";
    EXPECT_TRUE(HPoleXJestPoprzednikiemNastepnikiemHPolaY(*hzB_, &PoleB(diament_.srodek[0]), PoleB(diament_.dol),
                                                          true));
    EXPECT_FALSE(HPoleXJestPoprzednikiemNastepnikiemHPolaY(*hzB_, &gora, PoleB(diament_.dol), true));
}

TEST_F(Wstrzymania, OperationsBoundByARelationOfKindTwo)
{
    // Not bound: nothing to reserve, any workstation will do.
    EXPECT_EQ(CzasRezerwacjiDlaRelacjiTypu2(wh_, PoleA(0), ws_[1], nullptr), 0);
    EXPECT_TRUE(StanowiskoWspolneDlaRelacjiTypu2(wh_, PoleA(0), nullptr));

    // Op1 bound to Op2 (t 3, on the second workstation), Op2 to Op3 (t 1,
    // on the first).
    PoleA(0).wOperacjiZ->wOperacjiTech->Relacja_z_Nastepna = 2;
    EXPECT_EQ(CzasRezerwacjiDlaRelacjiTypu2(wh_, PoleA(0), ws_[1], nullptr), 3);
    EXPECT_EQ(CzasRezerwacjiDlaRelacjiTypu2(wh_, PoleA(0), ws_[0], nullptr), 0);
    EXPECT_TRUE(StanowiskoWspolneDlaRelacjiTypu2(wh_, PoleA(0), ws_[1]));
    EXPECT_FALSE(StanowiskoWspolneDlaRelacjiTypu2(wh_, PoleA(0), ws_[0]));

    PoleA(1).wOperacjiZ->wOperacjiTech->Relacja_z_Nastepna = 2;
    PoleA(2).wOperacjiZ->wOperacjiTech->DodajUsunWariant(ws_[1], true)->t = 4;
    hzA_->LiczbaSztuk = 2;
    O_S->UstawieniaINI.UseSetupTimes = true;
    PoleA(1).wOperacjiZ->wOperacjiTech->ListaWariantow.front()->tpz = 5;
    // 2 x 3 + 5 for Op2, 2 x 4 for Op3.
    EXPECT_EQ(CzasRezerwacjiDlaRelacjiTypu2(wh_, PoleA(0), ws_[1], nullptr), 19);
    EXPECT_TRUE(StanowiskoWspolneDlaRelacjiTypu2(wh_, PoleA(0), ws_[1]));
    EXPECT_FALSE(StanowiskoWspolneDlaRelacjiTypu2(wh_, PoleA(0), ws_[0]));
    EXPECT_TRUE(StanowiskoWspolneDlaRelacjiTypu2(wh_, PoleA(1), ws_[0])) << "Op3 has a variant there too";
}

TEST_F(Wstrzymania, FixedStartCycle)
{
    // Order A is the first of the schedule, Op2 the second operation.
    EXPECT_EQ(PlanoweRozpoczecieWgCyklu(PoleA(1), 10), 10);
    EXPECT_EQ(PlanoweRozpoczecieWgCyklu(*ProcesB(diament_.dol).ListaHPol.front(), 10), 10);
    EXPECT_EQ(PlanoweRozpoczecieWgCyklu(PoleA(2), 0), 0);

    EXPECT_EQ(DosunDoCyklu(PoleA(0), 23), 23) << "the cycle is off";
    O_S->UstawieniaINI_YV.UstalonyCyklRozpOperacji = true;
    O_S->UstawieniaINI_YV.YVCykl = 10;
    EXPECT_EQ(DosunDoCyklu(PoleA(0), 23), 30);
    EXPECT_EQ(DosunDoCyklu(PoleA(0), 20), 20);
    EXPECT_EQ(DosunDoCyklu(PoleA(2), 5), 20) << "not before the planned start";
    EXPECT_EQ(DosunDoCyklu(PoleA(0), -5), 0) << "a negative start is not moved, but the planned start holds";
    O_S->UstawieniaINI_YV.YVCykl = 0;
    EXPECT_EQ(DosunDoCyklu(PoleA(0), 23), 23);
}

} // namespace
