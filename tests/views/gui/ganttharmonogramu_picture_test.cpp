// A drawn schedule painted off screen: bars in their order's colour, a
// white set-up part, the lightened bars of an order not selected, the frame
// of a selected bar and the current-time line, read back from a PNG.
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "model/tzlecenieprod.h"
#include "model/twariantoperacji.h"
#include "platform/gui/chartpainter.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"
#include "support/ganttharmonogramufixture.h"
#include "views/ganttharmonogramu.h"

namespace {

class GanttPicture : public zorv::test::GanttHarmonogramuTest {
protected:
    QRect Bar(int k, THStanowisko& whs, THPole& pole) const
    {
        return Chart().ValueRect(Chart().Series(k), Uzup(whs, pole).ListaZajmowanychTerminow.front()->IdNaGancie);
    }
};

TEST_F(GanttPicture, BarsSetUpPartsSelectionAndTimeLineByPixels)
{
    ws_[1]->Pojemnosc = 2; // B's middle fields overlap on the second workstation
    Ustawienia_INI_wykresy& w = O_S->UstawieniaINI_wykresy;
    w.ShowBreaks = true;
    Przerwa(*whs1_, 40, 45);
    O_S->ShowSetupTimes = true;
    THPole& gora = *ProcesB(diament_.gora).ListaHPol.front();
    gora.wWariantu->tpz = 5;
    UstawTyp(*whs2_, gora, 2);
    zA_->KolorNaGancie = clRed;
    zB_->KolorNaGancie = clGreen;
    w.ZaznaczajObramowaniePol = true;
    w.Edit_SelectionPenWidth = 3;
    w.DrawTimeLine = true;
    TablicaZdarzen()->SetCzas(35);
    auto mark = std::make_unique<TWhpoWuzTermin>();
    mark->whpo = &PoleA(0);
    mark->wuz = &Uzup(*whs1_, PoleA(0));
    mark->wt = mark->wuz->ListaZajmowanychTerminow.front();
    wh_.ListaZaznaczonychNaGancie_Whut.push_back(std::move(mark));
    wh_.ObowiazujeDo = 60;
    HistoriaRS()->WyswietlanyHarmonogram = &wh_;

    RysujGantta(&wh_, true);
    TChart& chart = Okno<TStanForm_k3>()->Chart1;
    chart.Colour = clSilver;
    for (const int k : {1, 3, 4})
        chart.Series(k).Marks.Visible = false;
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("gantt.png"));
    ASSERT_TRUE(RenderChart(chart, chart.ClientSize()).save(plik));
    const QImage img(plik);
    ASSERT_EQ(img.size(), chart.ClientSize());
    auto kolor = [&img](QPoint p) { return img.pixelColor(p); };

    const QRect a1 = Bar(1, *whs1_, PoleA(0));
    EXPECT_EQ(kolor(a1.center()), ToQColor(clRed));
    // The frame at the bar's end, the validity interval's lime line over
    // its start (the interval opens at 0).
    EXPECT_EQ(kolor(QPoint(a1.right(), a1.center().y())), ToQColor(clBlack));
    EXPECT_EQ(kolor(QPoint(a1.right() - 4, a1.center().y())), ToQColor(clRed));
    EXPECT_EQ(kolor(QPoint(chart.BottomAxis().CalcPosValue(0), a1.center().y())), ToQColor(clLime));
    EXPECT_EQ(kolor(Bar(3, *whs2_, gora).center()), ToQColor(clWhite));
    THPole& dol = *ProcesB(diament_.dol).ListaHPol.front();
    EXPECT_EQ(kolor(Bar(1, *whs2_, const_cast<THPole&>(dol)).center()), ToQColor(LightenColour(clGreen)));
    const int x = chart.BottomAxis().CalcPosValue(35);
    EXPECT_EQ(kolor(QPoint(x, chart.PlotRect().top() + 3)), ToQColor(clBlue));
}

} // namespace
