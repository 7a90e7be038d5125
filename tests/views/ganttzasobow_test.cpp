// The resource-charts window filled from the displayed schedule: order
// rows, their labels, bar height and title; the worker rows and title.
#include <gtest/gtest.h>

#include <memory>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanformganttprac.h"
#include "model/tpracownik.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tzlecenieprod.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thistoriars.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/tuzupelnieniehpola.h"
#include "support/ganttharmonogramufixture.h"
#include "views/ganttharmonogramu.h"
#include "views/ganttzasobow.h"

namespace {

// Drives the order view and the worker view with the schedule the base fixture builds, then reads
// back the series, axis labels and title left in the shared window object. SetUp has to run the
// base set-up first, open the window with a fixed client size and make wh_ the displayed schedule,
// because the order rows come from that pointer. The tests then alter wh_ or the pointer, draw,
// and compare.
class GanttZasobow : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        OtworzOkno<TStanFormGanttPrac>().ChartPrac.SetClientSize(QSize(600, 400));
        HistoriaRS()->WyswietlanyHarmonogram = &wh_;
    }
    TStanFormGanttPrac& Okno() const { return *::Okno<TStanFormGanttPrac>(); }
};

TEST_F(GanttZasobow, OrderRowsCarryEverySlotAndLeaveTheScheduleChartsIndexes)
{
    RysujGantta(&wh_, true);
    // The index is read after the schedule chart has numbered its bars and compared again at the
    // end, so the order view must not store its own bar numbers in the shared slots.
    const int32_t id = Uzup(*whs2_, PoleA(1)).ListaZajmowanychTerminow.front()->IdNaGancie;
    wh_.Komentarz = QStringLiteral("K");
    RysujGanttaZlecen(wh_);
    // Order A: three fields on row 1; order B: four on row 2.
    TChartSeries& s1 = Okno().Series1;
    ASSERT_EQ(s1.Count(), 7);
    int naWierszu1 = 0;
    // Bars of row 1 lie at exactly 1.1, so the doubles are compared without a tolerance; 3 of the
    // 7 bars belong there.
    for (int i = 0; i < s1.Count(); ++i)
        naWierszu1 += s1.Value(i).Y == 1.1 ? 1 : 0;
    EXPECT_EQ(naWierszu1, 3);
    ASSERT_EQ(Okno().Series2.Count(), 2);
    EXPECT_EQ(Okno().Series2.Value(1).Y, 2);
    EXPECT_EQ(Okno().Series2.Value(0).Label, ProgramProdukcji()->WybranaNazwaZleceniaP(0));
    EXPECT_EQ(Okno().SpinEdit_wysokoscBara, 50);
    EXPECT_EQ(Okno().ChartPrac.Title.Text, QStringList{QStringLiteral("K") + OpisFull(wh_)});
    EXPECT_EQ(Uzup(*whs2_, PoleA(1)).ListaZajmowanychTerminow.front()->IdNaGancie, id);
}

TEST_F(GanttZasobow, WithoutADisplayedScheduleNoRowsAreDrawn)
{
    // wh_ is still passed below, yet both series stay empty: the argument alone does not produce
    // rows.
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    RysujGanttaZlecen(wh_);
    EXPECT_EQ(Okno().Series1.Count(), 0);
    EXPECT_EQ(Okno().Series2.Count(), 0);
}

TEST_F(GanttZasobow, TheWorkerViewTitle)
{
    wh_.Komentarz = QStringLiteral("K");
    RysujGanttaPrac(wh_);
    EXPECT_EQ(Okno().Series1.Count(), 0);
    EXPECT_EQ(Okno().ChartPrac.Title.Text, QStringList{QStringLiteral("K Z1245 ") + OpisFull(wh_)});
}

// The worker view names its rows on the row axis by the workers' names,
// not by numbers.
TEST_F(GanttZasobow, TheWorkerRowsAreNamedOnTheRowAxis)
{
    O_S->UstawieniaINI.iWybranejNazwyPracownika = 1;
    const QStringList nazwy{QStringLiteral("Nowak"), QStringLiteral("Kowalska"), QStringLiteral("Wiśniewski")};
    for (const QString& nazwa : nazwy) {
        TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
        wp->Nazwa = nazwa;
        wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(wp));
        // The constructor gets just the worker, so the link back to the schedule is set by hand
        // before drawing.
        wh_.ListaHPracownikow.back()->wh = &wh_;
    }
    RysujGanttaPrac(wh_);
    QStringList naOsi;
    for (const TAxisLabel& etykieta : Okno().ChartPrac.LeftAxis().Labels())
        naOsi << etykieta.Text;
    EXPECT_EQ(naOsi, nazwy);
}

} // namespace
