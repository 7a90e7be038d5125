// The schedule-details window over the drawn hand-made schedule: the view
// flag typed into the order grid hides and shows an order's bars, clicks
// mark an order's first operation, the colour column is painted in the
// order's colour, and the operations page lists every field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanformscheduledetails.h"
#include "model/tzlecenieprod.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "support/ganttharmonogramufixture.h"
#include "ui/tformscheduledetails.h"
#include "views/ganttharmonogramu.h"
#include "views/sg_harmonogram.h"

namespace {

// Order matters in this fixture: the schedule is coloured, selected and drawn before the window is
// built, and the window is destroyed before the base class takes its data down.
class OknoSzczegolow : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        // Redraws requested through the hook reach the real drawing routine, so an edit in the
        // grid can change the chart's pixels. TearDown sets the hook back to null so that it does
        // not outlast the fixture.
        HakRysujGantta() = [](THarm_RS& wh, bool calosc) { RysujGantta(&wh, calosc); };
        zA_->KolorNaGancie = clRed;
        zB_->KolorNaGancie = 0x00336699;
        HistoriaRS()->WyswietlanyHarmonogram = &wh_;
        RysujGantta(&wh_, true);
        okno = std::make_unique<TFormScheduleDetails>();
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->resize(800, 400);
        okno->show();
        okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
        HZleceniaDoSG(wh_);
        // Lets pending layout and painting finish, because the tests find cells by their position
        // on the viewport.
        QApplication::processEvents();
        widok = okno->findChild<TStringGridView*>(QStringLiteral("SG_HZlecenia"));
        ASSERT_NE(widok, nullptr);
    }
    void TearDown() override
    {
        okno.reset();
        HakRysujGantta() = nullptr;
        GanttHarmonogramuTest::TearDown();
    }

    TStanFormScheduleDetails& Stan() const { return *Okno<TStanFormScheduleDetails>(); }
    // Types the text into row r's "Widok" cell and presses Enter.
    void Wpisz(int r, const QString& tekst)
    {
        const QModelIndex komorka = widok->GridModel()->index(r, TStanFormScheduleDetails::kKolumnaWidoku);
        widok->setCurrentIndex(komorka);
        widok->edit(komorka);
        auto* edycja = qobject_cast<QLineEdit*>(widok->indexWidget(komorka));
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_NE(edycja, nullptr);
        edycja->setText(tekst);
        // Setting the text only fills the open editor; the Return key is what hands it over to the
        // grid.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edycja, &enter);
        QApplication::processEvents();
    }
    // The pixel at the centre of A's first field (0-10 on row 1).
    QColor PikselA() const
    {
        TChart& c = Chart();
        // Renders the chart afresh and turns axis values into pixel positions: 5 is the middle of
        // 0-10, and 1.1 lies just off the row's own value of 1.
        return RenderChart(c, c.ClientSize())
            .pixelColor(c.BottomAxis().CalcPosValue(5), c.RightAxis().CalcPosValue(1.1));
    }

    std::unique_ptr<TFormScheduleDetails> okno;
    TStringGridView* widok = nullptr;
};

TEST_F(OknoSzczegolow, TheViewFlagHidesAndShowsAnOrdersBarsAfterEnter)
{
    // Marks are switched off so that a label cannot cover the sampled pixel. The same is done
    // again after the edit, before the second sample.
    for (const int k : {1, 3, 4})
        Chart().Series(k).Marks.Visible = false;
    ASSERT_EQ(PikselA(), ToQColor(clRed));
    Wpisz(1, QStringLiteral("Nie"));
    EXPECT_FALSE(hzA_->PokazNaGancie);
    EXPECT_EQ(Stan().SG_HZlecenia.Cells(6, 1), QStringLiteral("Nie"));
    for (const int k : {1, 3, 4})
        Chart().Series(k).Marks.Visible = false;
    EXPECT_NE(PikselA(), ToQColor(clRed));
    EXPECT_EQ(Stan().SG_HZlecenia.Row(), 1);
    // Only the first letter decides, in either case: "nie" hides the order, while "tak", "Y", "x"
    // and "Tak" show it.
    for (const char* tekst : {"tak", "Y", "x", "nie", "Tak"}) {
        Wpisz(1, QString::fromLatin1(tekst));
        EXPECT_EQ(hzA_->PokazNaGancie, QChar(QLatin1Char(tekst[0])).toLower() != QLatin1Char('n')) << tekst;
    }
}

TEST_F(OknoSzczegolow, OnlyTheViewColumnTakesEdits)
{
    TStringGridModel* model = widok->GridModel();
    widok->setCurrentIndex(model->index(1, 1));
    EXPECT_FALSE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
    // index() takes the row first and Cells() the column first, so index(1, 6) and Cells(6, 1) are
    // the same cell.
    widok->setCurrentIndex(model->index(1, 6));
    EXPECT_TRUE(model->flags(model->index(1, 6)) & Qt::ItemIsEditable);
}

TEST_F(OknoSzczegolow, AClickMarksTheOrdersFirstFieldButNotForAHiddenOrder)
{
    TStringGridModel* model = widok->GridModel();
    QTest::mouseClick(widok->viewport(), Qt::LeftButton, Qt::NoModifier, widok->visualRect(model->index(1, 1)).center());
    ASSERT_EQ(wh_.ListaZaznaczonychNaGancie_Whut.size(), 1u);
    // The one entry ties together the order's first field, its workstation, the first term the
    // field occupies and the chart series that draws it.
    const TWhpoWuzTermin& znak = *wh_.ListaZaznaczonychNaGancie_Whut.front();
    EXPECT_EQ(znak.whpo, &PoleA(0));
    EXPECT_EQ(znak.whs, whs1_);
    EXPECT_EQ(znak.wt, PoleA(0).ListaUzupelnien.front()->ListaZajmowanychTerminow.front());
    EXPECT_EQ(znak.SeriaDanychNaGancie, &Chart().Series(1));

    hzB_->PokazNaGancie = false;
    QTest::mouseClick(widok->viewport(), Qt::LeftButton, Qt::NoModifier, widok->visualRect(model->index(2, 2)).center());
    // Still one entry: the click on the hidden order neither added a second one nor emptied the
    // list.
    EXPECT_EQ(wh_.ListaZaznaczonychNaGancie_Whut.size(), 1u);
}

TEST_F(OknoSzczegolow, TheColourColumnIsPaintedInTheOrdersColourWithInverseText)
{
    const QImage obraz = widok->viewport()->grab().toImage();
    const QRect komorka = widok->visualRect(widok->GridModel()->index(2, TStanFormScheduleDetails::kKolumnaKoloru));
    // One pixel inside the corner shows the background and keeps clear of the cell's text.
    EXPECT_EQ(obraz.pixelColor(komorka.topLeft() + QPoint(1, 1)), ToQColor(0x00336699));
    // The text colour is the background inverted byte by byte: FF-33 is CC, FF-66 is 99 and FF-99
    // is 66.
    EXPECT_EQ(Stan().KolorKomorki(5, 2).Tekst, TColor(0x00CC9966));
    EXPECT_EQ(Stan().KolorKomorki(1, 2).Tlo, clWhite);
    const QRect zwykla = widok->visualRect(widok->GridModel()->index(2, 1));
    EXPECT_EQ(obraz.pixelColor(zwykla.topLeft() + QPoint(1, 1)), ToQColor(clWhite));
}

TEST_F(OknoSzczegolow, TheOperationsPageListsEveryFieldAndCountsThem)
{
    okno->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(Stan().StringGrid_OperacjeWHarmonogramie.ColCount(), 12);
    // Eight rows are the heading and seven operations, the same seven that the label counts.
    EXPECT_EQ(Stan().StringGrid_OperacjeWHarmonogramie.RowCount(), 8);
    EXPECT_EQ(okno->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Zestawienie operacji w harmonogramie (7)"));
    // With no displayed schedule the same button must cope with null, and the grid comes down from
    // 12 columns to 4.
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    okno->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(Stan().StringGrid_OperacjeWHarmonogramie.ColCount(), 4);
}

TEST_F(OknoSzczegolow, ShowAllAndHideAllSetEveryOrdersFlag)
{
    auto* wszystkie = okno->findChild<QCheckBox*>(QStringLiteral("CheckBox_PokazUkryjZlecenia"));
    // A check box signals only when its state changes, so it is ticked first; unticking is then a
    // real change whatever state it started in.
    wszystkie->setChecked(true);
    wszystkie->setChecked(false);
    EXPECT_FALSE(hzA_->PokazNaGancie);
    EXPECT_FALSE(hzB_->PokazNaGancie);
    EXPECT_EQ(Stan().SG_HZlecenia.Cells(6, 2), QStringLiteral("Nie"));
}

} // namespace
