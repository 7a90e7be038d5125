// A drawn schedule painted off screen: bars in their order's colour, a
// white set-up part, the lightened bars of an order not selected, the frame
// of a selected bar and the current-time line, read back from a PNG.
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/wykresharmonogramu.h"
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

// The chart as the schedule window sets it up: the row labels' points
// paint nothing (no red sliver at time 0), the rows are parted by grey
// grid lines, and the operation labels sit on white boxes in black.
TEST_F(GanttPicture, RowLabelsPaintNothingAndTheGridAndLabelBoxesShow)
{
    zA_->KolorNaGancie = clNavy;
    zB_->KolorNaGancie = clTeal;
    // A locked field's label reads "#" at least.
    PoleA(0).Zablokowane = true;
    UstawWykresHarmonogramu(*Okno<TStanForm_k3>());
    RysujGantta(&wh_, true);
    TChart& chart = Okno<TStanForm_k3>()->Chart1;
    const QImage img = RenderChart(chart, chart.ClientSize());
    const QRect plot = chart.PlotRect();
    int czerwone = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            czerwone += img.pixelColor(x, y) == ToQColor(clRed) ? 1 : 0;
    EXPECT_EQ(czerwone, 0);
    const int miedzy = chart.LeftAxis().CalcPosValue(1.5);
    int szare = 0;
    for (int x = plot.left(); x <= plot.right(); ++x)
        szare += img.pixelColor(x, miedzy) == ToQColor(clGray) ? 1 : 0;
    EXPECT_GT(szare, plot.width() / 10);
    const QRect a1 = Bar(1, *whs1_, PoleA(0));
    ASSERT_FALSE(chart.Series(1).MarkText(Uzup(*whs1_, PoleA(0)).ListaZajmowanychTerminow.front()->IdNaGancie).isEmpty());
    int biale = 0;
    int czarne = 0;
    for (int y = a1.top(); y <= a1.bottom(); ++y)
        for (int x = a1.left(); x <= a1.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            biale += c == QColor(Qt::white) ? 1 : 0;
            czarne += c.lightness() < 60 ? 1 : 0;
        }
    EXPECT_GT(biale, 10);
    EXPECT_GT(czarne, 5);
}

} // namespace
