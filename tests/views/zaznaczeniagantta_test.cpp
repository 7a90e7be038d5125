// Marks drawn over the schedule chart, recorded on a canvas: frames,
// ellipses, connectors per transfer batch, stale bars, the time line.
#include <gtest/gtest.h>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "model/tzlecenieprod.h"
#include "schedule/opisyhpol.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"
#include "support/ganttharmonogramufixture.h"
#include "views/ganttharmonogramu.h"
#include "views/sg_cechy.h"
#include "views/zaznaczeniagantta.h"

namespace {

// Draws the chart once in set-up; each test then adds marks by hand, draws them on a recording
// canvas and inspects the recorded shapes. Expected positions are computed from the same chart's
// axis and bar rectangles, so the tests do not depend on a fixed chart size.
class ZaznaczeniaGantta : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        // The frame and connector tests expect this width in their pens.
        Wykresy().Edit_SelectionPenWidth = 3;
        RysujGantta(&wh_, true);
    }
    Ustawienia_INI_wykresy& Wykresy() const { return O_S->UstawieniaINI_wykresy; }
    // Marks the first time slot of a field, so the field must have at least one. Breaks are marked
    // in series 4 and operations in series 1. The list in wh_ owns the mark; the returned
    // reference survives further additions, because the mark lives on the heap, but not clearing
    // the list.
    TWhpoWuzTermin& Zaznacz(THStanowisko& whs, THPole& pole)
    {
        auto m = std::make_unique<TWhpoWuzTermin>();
        m->whpo = &pole;
        m->wuz = &Uzup(whs, pole);
        m->wt = m->wuz->ListaZajmowanychTerminow.front();
        m->whs = &whs;
        m->SeriaDanychNaGancie = &Chart().Series(pole.JestPrzerwa() ? 4 : 1);
        wh_.ListaZaznaczonychNaGancie_Whut.push_back(std::move(m));
        return *wh_.ListaZaznaczonychNaGancie_Whut.back();
    }
    // Returns copies of the rows, so a result kept from before a call can be compared with the
    // grid after it.
    static std::vector<QStringList> Siatka()
    {
        const TStringGrid& sg = StanOknaGlownego().SG_Cechy;
        std::vector<QStringList> wiersze;
        for (int32_t r = 0; r < sg.RowCount(); ++r)
            wiersze.push_back(sg.Rows(r));
        return wiersze;
    }
    // Turns a schedule time into the horizontal pixel at which the chart draws it.
    int X(int32_t t) const { return Chart().BottomAxis().CalcPosValue(t); }
    // Uses a new canvas for each call, so the result holds the shapes of one drawing and nothing
    // from earlier ones.
    std::vector<TChartShape> Rysuj()
    {
        TRecordingCanvas canvas;
        RysujZaznaczeniaNaGancie(wh_, canvas);
        return canvas.Shapes();
    }
    // Keeps the drawing order, which the tests rely on when they pick a shape by index.
    static std::vector<TChartShape> Rodzaju(const std::vector<TChartShape>& s, TChartShapeKind k)
    {
        std::vector<TChartShape> wynik;
        std::copy_if(s.begin(), s.end(), std::back_inserter(wynik), [k](const TChartShape& x) { return x.Kind == k; });
        return wynik;
    }
};

TEST_F(ZaznaczeniaGantta, FramesOutlineEverySlotOfTheSelectedOrder)
{
    Wykresy().ZaznaczajObramowaniePol = true;
    Zaznacz(*whs1_, PoleA(0));
    const auto ramki = Rodzaju(Rysuj(), TChartShapeKind::Rectangle);
    // One field is marked but three frames are expected, one for each bar of its order.
    ASSERT_EQ(ramki.size(), 3u);
    TChartSeries& s = Chart().Series(1);
    const int id = Uzup(*whs1_, PoleA(0)).ListaZajmowanychTerminow.front()->IdNaGancie;
    const QRect bar = Chart().ValueRect(s, id);
    EXPECT_EQ(ramki[0].Pen, (TChartPen{clBlack, 3, TChartPenStyle::Solid}));
    // Edges may differ by one pixel from the bar's own rectangle.
    EXPECT_NEAR(ramki[0].Rect.left(), bar.left(), 1);
    EXPECT_NEAR(ramki[0].Rect.right(), bar.right(), 1);
    EXPECT_NEAR(ramki[0].Rect.center().y(), bar.center().y(), 1);
}

TEST_F(ZaznaczeniaGantta, AnEllipseCirclesTheSelectedBarAndAStaleIndexDrawsNoFrame)
{
    Wykresy().ZaznaczajObramowaniePol = true;
    Wykresy().ZaznaczajPoleElipsa = true;
    Zaznacz(*whs1_, PoleA(0));
    // Gives the order's second bar an index that no bar in the series has. Its frame must be
    // skipped while the other two are still drawn, hence two rectangles below.
    Uzup(*whs2_, PoleA(1)).ZmienTermin(0, [](TTermin& t) { t.IdNaGancie = 999; });
    const auto s = Rysuj();
    EXPECT_EQ(Rodzaju(s, TChartShapeKind::Rectangle).size(), 2u);
    const auto elipsy = Rodzaju(s, TChartShapeKind::Ellipse);
    ASSERT_EQ(elipsy.size(), 1u);
    EXPECT_EQ(elipsy[0].Pen.Colour, clRed);
    const QRect ramka = Rodzaju(s, TChartShapeKind::Rectangle)[0].Rect;
    // The ellipse reaches 15 pixels beyond the frame of the marked bar, which is the first frame
    // drawn.
    EXPECT_EQ(elipsy[0].Rect.left(), ramka.left() - 15);
    EXPECT_EQ(elipsy[0].Rect.bottom(), ramka.bottom() + 15);
}

TEST_F(ZaznaczeniaGantta, ConnectorsOnePerTransferBatch)
{
    Wykresy().ZaznaczajPolaczeniaPol = true;
    Zaznacz(*whs1_, PoleA(0));
    const struct {
        uint16_t rodzaj;
        int32_t sztuk;
        int32_t wPartii;
        // The order has three bars and so two gaps. With flow 1 each gap gets one line: 2. With
        // flow 3 each gap gets a line per batch, rounded up: 10 pieces in batches of 4 make 3
        // batches and 6 lines, 8 pieces make 2 batches and 4 lines. A piece count or batch size of
        // 0 falls back to one line per gap.
        std::size_t linii;
    } przypadki[] = {{1, 10, 4, 2}, {3, 10, 4, 6}, {3, 0, 4, 2}, {3, 10, 0, 2}, {3, 8, 4, 4}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.linii);
        // The order is changed while the mark stays in place, so each drawing has to read these
        // values afresh.
        zA_->RodzajPrzeplywu = p.rodzaj;
        zA_->LiczbaSztuk_wZleceniu = p.sztuk;
        zA_->LiczbaSztuk_wPartii = p.wPartii;
        const auto linie = Rodzaju(Rysuj(), TChartShapeKind::Line);
        ASSERT_EQ(linie.size(), p.linii);
        EXPECT_EQ(linie[0].Pen.Style, TChartPenStyle::Dash);
    }
    // Three batches: each batch's end on the first bar to its start on the next.
    zA_->RodzajPrzeplywu = 3;
    zA_->LiczbaSztuk_wZleceniu = 10;
    zA_->LiczbaSztuk_wPartii = 4;
    const auto linie = Rodzaju(Rysuj(), TChartShapeKind::Line);
    const QRect p = Chart().ValueRect(Chart().Series(1), Uzup(*whs1_, PoleA(0)).ListaZajmowanychTerminow.front()->IdNaGancie);
    // Pixel width of the first bar, which runs from time 0 to 10.
    const int w = Chart().BottomAxis().CalcPosValue(10) - Chart().BottomAxis().CalcPosValue(0);
    EXPECT_EQ(linie[0].Rect.left(), Chart().BottomAxis().CalcPosValue(0) + w / 3);
    EXPECT_EQ(linie[2].Rect.left(), Chart().BottomAxis().CalcPosValue(0) + 3 * (w / 3));
    // Connectors leave the bar a quarter of its height below the middle, give or take two pixels.
    EXPECT_NEAR(linie[0].Rect.top(), p.center().y() + (p.height() / 2) / 2, 2);
}

TEST_F(ZaznaczeniaGantta, TheTimeLineOnlyFromTimeOneWhenAskedFor)
{
    const struct {
        int32_t czas;
        bool rysuj;
        // Time 0 gives no line even when the line is switched on, and time 5 gives one only when
        // it is switched on.
        std::size_t linii;
    } przypadki[] = {{0, true, 0}, {5, false, 0}, {5, true, 1}};
    for (const auto& p : przypadki) {
        TablicaZdarzen()->SetCzas(p.czas);
        Wykresy().DrawTimeLine = p.rysuj;
        TRecordingCanvas canvas;
        ZaznaczBiezacyCzasNaGancie(canvas);
        ASSERT_EQ(canvas.Shapes().size(), p.linii);
        if (p.linii) {
            EXPECT_EQ(canvas.Shapes()[0].Pen, (TChartPen{clBlue, 3, TChartPenStyle::Solid}));
            // The one case that draws a line has time 5, so the position can be written out here.
            EXPECT_EQ(canvas.Shapes()[0].Rect.left(), Chart().BottomAxis().CalcPosValue(5));
        }
    }
}

// A process's first field is joined to the last field of each process it
// follows: the diamond of order B gives one line per link.
TEST_F(ZaznaczeniaGantta, ConnectorsFromEveryPredecessorProcess)
{
    Wykresy().ZaznaczajPolaczeniaPol = true;
    // Flow 1 gives one line per link, so the count is not multiplied by batches.
    zB_->RodzajPrzeplywu = 1;
    Zaznacz(*whs2_, *ProcesB(diament_.dol).ListaHPol.front());
    std::vector<std::pair<int, int>> linie;
    for (const TChartShape& l : Rodzaju(Rysuj(), TChartShapeKind::Line)) {
        linie.emplace_back(l.Rect.left(), l.Rect.right());
        EXPECT_EQ(l.Pen, (TChartPen{clBlack, 3, TChartPenStyle::Dash}));
    }
    // Both lists are sorted, so the test does not depend on the order in which the links are
    // drawn. Equal pairs are kept, which matters because both middle processes end at 9, exactly
    // where the bottom one starts.
    std::sort(linie.begin(), linie.end());
    // top 0-5 to the middles 7-9 and 6-9, both middles to the bottom 9-12.
    std::vector<std::pair<int, int>> oczekiwane{{X(5), X(6)}, {X(5), X(7)}, {X(9), X(9)}, {X(9), X(9)}};
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(linie, oczekiwane);
}

// The last of the marks, an operation or a break, fills the details grid
// and the schedule window's status text when the marks change; drawing
// them writes neither.
TEST_F(ZaznaczeniaGantta, TheLastMarkFillsTheDetailsAndTheStatusTextButDrawingThemDoesNot)
{
    Wykresy().ShowBreaks = true;
    THPole& przerwa = Przerwa(*whs1_, 40, 45);
    // The break was added after the set-up had drawn the chart, so the chart is drawn again, with
    // breaks switched on, before the break is marked.
    RysujGantta(&wh_, true);
    const struct {
        THPole* pierwsze;
        THPole* ostatnie;
    } przypadki[] = {{&PoleA(0), &PoleA(2)}, {&PoleA(2), &przerwa}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ostatnie->JestPrzerwa());
        // Destroys the marks of the previous case; the references below are taken anew each time.
        wh_.ListaZaznaczonychNaGancie_Whut.clear();
        const TWhpoWuzTermin& pierwsze = Zaznacz(*whs1_, *p.pierwsze);
        const TWhpoWuzTermin& ostatnie = Zaznacz(*whs1_, *p.ostatnie);
        // Writes the last mark's details to record what the grid should finally show, then
        // overwrites them with the first mark's, so that the grid starts from different content.
        OpisDoSG_Cechy(ostatnie);
        const std::vector<QStringList> oczekiwane = Siatka();
        OpisDoSG_Cechy(pierwsze);
        const std::vector<QStringList> przed = Siatka();
        // Without a difference between the two descriptions, the checks below could not tell
        // whether the grid had been written.
        ASSERT_NE(przed, oczekiwane);
        Okno<TStanForm_k3>()->StatusBar1.SetPanels(0, QString());
        // Drawing alone must leave both the grid and the emptied status panel as they are.
        Rysuj();
        EXPECT_EQ(Siatka(), przed);
        EXPECT_TRUE(Okno<TStanForm_k3>()->StatusBar1.Panels(0).isEmpty());
        // This call, not the drawing, describes the last mark in the list.
        OpiszOstatnieZaznaczenie(wh_);
        EXPECT_EQ(Siatka(), oczekiwane);
        EXPECT_EQ(Okno<TStanForm_k3>()->StatusBar1.Panels(0), OpisShort(*p.ostatnie, ostatnie.wuz));
        // Rules out a match in which both the panel and the expected text are empty.
        EXPECT_FALSE(Okno<TStanForm_k3>()->StatusBar1.Panels(0).isEmpty());
    }
}

} // namespace
