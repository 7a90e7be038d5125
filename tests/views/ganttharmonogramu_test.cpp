// A schedule drawn on the schedule window's chart: rows, lanes, the bar
// index of each slot, colours and labels by the chart settings.
#include <gtest/gtest.h>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"
#include "support/ganttharmonogramufixture.h"
#include "views/ganttharmonogramu.h"

namespace {

class GanttHarmonogramu : public zorv::test::GanttHarmonogramuTest {
protected:
    static const TTermin& Termin(THStanowisko& whs, THPole& pole)
    {
        return *ZnajdzUzupelnienieHPola(whs, pole).front()->ListaZajmowanychTerminow.front();
    }
    TChartSeries& Series(int k) const { return Chart().Series(k); }
    Ustawienia_INI_wykresy& Wykresy() const { return O_S->UstawieniaINI_wykresy; }
    THPole& PoleB(std::size_t i) const
    {
        const TProcesTech* p[] = {diament_.gora, diament_.srodek[0], diament_.srodek[1], diament_.dol};
        return *ProcesB(p[i]).ListaHPol.front();
    }
};

TEST_F(GanttHarmonogramu, EverySlotNamesItsBarAndTheRowsFollowTheWorkstations)
{
    Wykresy().ShowBreaks = true;
    THPole& przerwa = Przerwa(*whs1_, 40, 45);
    RysujGantta(&wh_, true);
    ASSERT_EQ(Series(0).Count(), 2);
    EXPECT_EQ(Series(0).Value(1).Y, 2);
    for (THStanowisko* whs : {whs1_, whs2_}) {
        for (THPole* pole : whs->ListaHPol) {
            const TTermin& t = Termin(*whs, *pole);
            const int k = pole->JestPrzerwa() ? 4 : 1;
            ASSERT_GE(t.IdNaGancie, 0);
            ASSERT_LT(t.IdNaGancie, Series(k).Count());
            const TChartValue& bar = Series(k).Value(t.IdNaGancie);
            EXPECT_EQ(bar.X, t.Trozp);
            EXPECT_EQ(bar.EndX, t.Tzak);
            EXPECT_EQ(pole->IdNaGancie, -1);
        }
    }
    // Operation bars 0.1 below the row centre, breaks 0.1 above it.
    EXPECT_DOUBLE_EQ(Series(1).Value(Termin(*whs1_, PoleA(0)).IdNaGancie).Y, 1.1);
    EXPECT_DOUBLE_EQ(Series(4).Value(Termin(*whs1_, przerwa).IdNaGancie).Y, 0.9);
    EXPECT_EQ(Series(4).Value(Termin(*whs1_, przerwa).IdNaGancie).Label, QStringLiteral("Postój"));
}

TEST_F(GanttHarmonogramu, AWorkstationOfCapacityTwoDrawsItsFieldsInLanes)
{
    ws_[1]->Pojemnosc = 2;
    RysujGantta(&wh_, true);
    // top 0-5, 6-9 and 9-12 in lane 0; 7-9 and A's 10-25 in lane 1.
    const struct {
        THPole* pole;
        double y;
    } przypadki[] = {{&PoleB(0), 1.8}, {&PoleB(2), 1.8}, {&PoleB(3), 1.8}, {&PoleB(1), 2.2}, {&PoleA(1), 2.2}};
    for (const auto& p : przypadki) {
        const int id = Termin(*whs2_, *p.pole).IdNaGancie;
        ASSERT_GE(id, 0);
        EXPECT_NEAR(Series(1).Value(id).Y, p.y, 1e-9);
        EXPECT_NEAR(GanttBarSizes()[1][static_cast<std::size_t>(id)], 0.4 * 0.88, 1e-9);
    }
}

TEST_F(GanttHarmonogramu, AHiddenOrderDrawsNothingAndItsSlotsGetMinusOne)
{
    for (const int pojemnosc : {1, 2}) {
        SCOPED_TRACE(pojemnosc);
        ws_[1]->Pojemnosc = pojemnosc;
        hzB_->PokazNaGancie = false;
        RysujGantta(&wh_, true);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Termin(*whs2_, PoleB(i)).IdNaGancie, -1);
        EXPECT_EQ(Series(1).Count(), 3);
    }
}

TEST_F(GanttHarmonogramu, ColoursByTheChartSettings)
{
    zA_->KolorNaGancie = clRed;
    PoleA(0).wHProcesu->wProcesuZ->wProcesuT->KolorNaGancie = clBlue;
    const struct {
        bool wgZlecen;
        bool bJakPrzerwy;
        QChar status;
        TColor kolor;
    } przypadki[] = {
        {true, false, QLatin1Char('p'), clRed},  {false, false, QLatin1Char('p'), clBlue},
        {true, true, QLatin1Char('n'), clWhite}, {true, true, QLatin1Char('p'), clRed},
        {true, false, QLatin1Char('n'), clRed},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kolor);
        Wykresy().KoloryOperacjiWgZlecen = p.wgZlecen;
        Wykresy().WykresGantta_ZleceniaBjakPrzerwy = p.bJakPrzerwy;
        zA_->Status = p.status;
        RysujGantta(&wh_, true);
        EXPECT_EQ(Series(1).ValueColour(Termin(*whs1_, PoleA(0)).IdNaGancie), p.kolor);
    }
}

TEST_F(GanttHarmonogramu, SetUpPartsAreWhiteUnlessColouredAndLabelledWithTheirLength)
{
    zA_->KolorNaGancie = clRed;
    O_S->ShowSetupTimes = true;
    PoleA(0).wWariantu->tpz = 4;
    UstawTyp(*whs1_, PoleA(0), 2);
    for (const bool kolory : {false, true}) {
        Wykresy().KoloryTPZ = kolory;
        RysujGantta(&wh_, true);
        const int id = Termin(*whs1_, PoleA(0)).IdNaGancie;
        ASSERT_GE(id, 0);
        EXPECT_EQ(Series(3).ValueColour(id), kolory ? clRed : clWhite);
        EXPECT_EQ(Series(3).Value(id).Label, QStringLiteral("tpz\r\n10"));
        EXPECT_DOUBLE_EQ(Series(3).Value(id).Y, 0.7);
    }
}

TEST_F(GanttHarmonogramu, FiltersAndANilSchedule)
{
    Wykresy().WykresGantta_PokazZleceniaTylkoZeStatusemP = true;
    zB_->Status = QLatin1Char('b');
    RysujGantta(&wh_, true);
    EXPECT_EQ(Series(1).Count(), 3);
    EXPECT_EQ(Chart().Title.Text, QStringList{wh_.Komentarz + OpisFull(wh_)});
    RysujGantta(nullptr, true);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Series(k).Count(), 0);
}

} // namespace
