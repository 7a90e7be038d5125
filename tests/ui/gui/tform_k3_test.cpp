// The schedule window driven as a planner drives it, off screen: the
// hand-made schedule listed three times, the chart read back by pixels of a
// grab written to a PNG.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/dezaktualizacjadanych.h"
#include "app/ganttseries.h"
#include "app/listyharmonogramow.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanform_opcje.h"
#include "app/stanformscheduledetails.h"
#include "app/stanoknaglownego.h"
#include "app/stringgridroutines.h"
#include "model/tstanowisko.h"
#include "model/ttermin.h"
#include "model/tzlecenieprod.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/etykietaskracana.h"
#include "platform/gui/tchartwidget.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"
#include "platform/rounding.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/opisyhpol.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"
#include "schedule/tuzupelnieniehpola.h"
#include "support/ganttharmonogramufixture.h"
#include "support/testenvironment.h"
#include "ui/otwarteokno.h"
#include "ui/tform_k3.h"
#include "ui/tform_opcje.h"
#include "views/ganttharmonogramu.h"

namespace {

// Builds one visible schedule window per test on top of the base fixture. Pointers into the
// displayed schedule come from the history object, so a test has to call Wybierz before it uses
// Wyswietlany or BarA.
class OknoHarmonogramu : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        // The window's state object and the chart state are let go before the new window is built,
        // so a test does not start from the axes, marks or texts of the one before.
        ZamknijOkno<TStanForm_k3>();
        ReleaseGanttChartState();
        // A request to draw reaches the chart through this hook, which hands the schedule and the
        // whole-view flag on to RysujGantta. With a null hook in its place, choosing a schedule
        // would leave no bars to measure or click.
        HakRysujGantta() = [](THarm_RS& wh, bool calosc) { RysujGantta(&wh, calosc); };
        // Two plain colours let a single pixel tell the orders apart: red for a bar of order A,
        // green for one of order B.
        zA_->KolorNaGancie = clRed;
        zB_->KolorNaGancie = clGreen;
        okno = std::make_unique<TForm_k3>();
        // The unique_ptr owns the window. If closing it also deleted it, the reset in TearDown
        // would delete the same object a second time.
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->resize(900, 600);
        okno->show();
        QApplication::processEvents();
        // Three copies give Blh() the indexes 0 to 2. The variant list has an item ahead of them,
        // so item n stands for index n - 1: Wybierz(2) displays Blh()[1].
        ListaKopii(3);
    }
    void TearDown() override
    {
        // Windows without a parent, such as an options window left open by a failed assertion, are
        // deleted here. The window under test is passed over because its unique_ptr frees it next.
        // topLevelWidgets returns a list by value, so deleting while looping does not disturb the
        // loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != okno.get() && w->isWindow() && !w->parentWidget())
                delete w;
        // The window goes while the hook and the base fixture are still in place, so nothing it
        // does while closing meets a half-dismantled fixture.
        okno.reset();
        HakRysujGantta() = nullptr;
        GanttHarmonogramuTest::TearDown();
    }

    // Finds a control by its Qt object name and its class together, and gives null when either
    // differs. Most callers use the result unchecked, so a renamed control shows up as a crash
    // there and as a readable failure in TheControlsCarryTheirNames.
    template <class T>
    T* Kontrolka(const char* nazwa) const
    {
        return okno->findChild<T*>(QString::fromLatin1(nazwa));
    }
    static TListaHarmonogramow& Blh() { return HistoriaRS()->BiezacaListaHarmonogramow(); }
    static THarm_RS* Wyswietlany() { return HistoriaRS()->WyswietlanyHarmonogram; }
    // This is the chart model held by the window's state, not the widget. Tests take coordinates
    // from the model and send mouse events to the widget named Chart1.
    TChart& Wykres() const { return Okno<TStanForm_k3>()->Chart1; }
    void Wybierz(int i) const
    {
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is emitted by hand to run the window's handler. The events are then
        // processed so that the drawing and layout have settled before the caller measures
        // anything.
        auto* lista = Kontrolka<QComboBox>("ComboBox_Warianty");
        lista->setCurrentIndex(i);
        emit lista->activated(i);
        QApplication::processEvents();
    }
    // The bar of the displayed schedule's copy of field i of order A.
    QRect BarA(std::size_t i) const
    {
        // IdNaGancie is the bar's index in series 1, which ValueRect turns into pixels. The result
        // fits the axes and size of this moment only: after a zoom, a resize or another drawing it
        // has to be asked for again.
        const THPole& pole = *Wyswietlany()->ListaHZlecen.front()->ListaHProcesow.front()->ListaHPol[i];
        return Wykres().ValueRect(Wykres().Series(1), pole.ListaUzupelnien.front()->ListaZajmowanychTerminow.front()->IdNaGancie);
    }
    // "Opcje wykresu": the options window it opened.
    TForm_Opcje* Opcje() const
    {
        // click() runs the handler before it returns, so the window can be looked up straight
        // away. The callers check the result for null.
        Kontrolka<QPushButton>("Button1")->click();
        return OtwarteOkno<TForm_Opcje>();
    }
    QImage Zrzut() const
    {
        // Pending events go first, so the grab shows the settled chart. PNG keeps pixels exactly,
        // which is why the tests may compare colours for equality. Each call overwrites the same
        // file, and the returned image is null if it cannot be read back.
        QApplication::processEvents();
        const QString plik = dir_.filePath(QStringLiteral("k3.png"));
        EXPECT_TRUE(Kontrolka<TChartWidget>("Chart1")->grab().save(plik));
        return QImage(plik);
    }

    std::unique_ptr<TForm_k3> okno;
    QTemporaryDir dir_;
};

TEST_F(OknoHarmonogramu, TheControlsCarryTheirNames)
{
    // Looking these up as QWidget checks the name alone. The lookups further down name the class
    // as well, so they also fail when a control is replaced by one of another type.
    for (const char* nazwa :
         {"PageControl1", "TabSheet_GanttChart", "TabSheet_Disturbances", "TabSheet_ScheduleObjectives",
          "TabSheet_ProcessesFlowDetails", "TabScheet_szczegolyGrupZlecen", "TabSheet_SzczegolyZasobow", "Panel3",
          "Panel7", "Button1", "CheckBox1", "Button13", "Label6", "Button5", "Button2", "Button8", "CheckBox_UpDown",
          "Button14", "Button11", "Button12", "Button4", "Button3", "StatusBar1"})
        EXPECT_NE(Kontrolka<QWidget>(nazwa), nullptr) << nazwa;
    EXPECT_NE(Kontrolka<QSpinBox>("SpinEdit_historiaH"), nullptr);
    EXPECT_NE(Kontrolka<QSpinBox>("SpinEdit_MiejscPoPrzec"), nullptr);
    EXPECT_NE(Kontrolka<QComboBox>("ComboBox_SortowanieWskaznikow"), nullptr);
    EXPECT_NE(Kontrolka<QScrollBar>("ScrollBar1"), nullptr);
    for (const char* siatka : {"SG_ListaZaklocen", "SG_WskaznikiOcenyH", "SG_Details", "SG_Szczegoly_GrupZlecen",
                               "SG_Szczegoly_Zasobow"})
        EXPECT_NE(Kontrolka<TStringGridView>(siatka), nullptr) << siatka;
    for (const char* pozycja : {"WprowadzZdarzenie", "ZastosujWariant", "Wybranyharmonogram1", "N1", "Copyschedule1",
                                "Deleteschedule1", "Checkschedule1", "SplitOperation1", "SavetoZuqa1", "rysuj1",
                                "ClearLines1", "showGanttchart1", "ZapiszdoCSV1"})
        EXPECT_NE(Kontrolka<QAction>(pozycja), nullptr) << pozycja;
    // The next checks are about state, not presence: the button and the page exist but are kept
    // from the planner's sight, and the menu item is there but disabled.
    EXPECT_FALSE(Kontrolka<QPushButton>("Button5")->isVisible());
    EXPECT_FALSE(Kontrolka<QTabWidget>("PageControl1")->isTabVisible(1));
    EXPECT_FALSE(Kontrolka<QAction>("SavetoZuqa1")->isEnabled()) << "no MES connection is set";
    // The layout decides the chart's size, so the expected text is built from the widget's actual
    // size and not from the window's 900 x 600.
    const QSize rozmiar = Kontrolka<TChartWidget>("Chart1")->size();
    EXPECT_EQ(Kontrolka<QLabel>("StatusBar1_Panel1")->text(),
              QStringLiteral("Rozmiar wykresu: %1 x %2 [zmień] ").arg(rozmiar.width()).arg(rozmiar.height()));
}

TEST_F(OknoHarmonogramu, ChoosingItemTwoDrawsTheSecondScheduleWithTitleAndVariantText)
{
    Wybierz(2);
    ASSERT_EQ(Wyswietlany(), Blh()[1].get());
    EXPECT_EQ(Kontrolka<QComboBox>("ComboBox_Warianty")->currentText(), OpisShort(*Blh()[1], 30));
    // With the labels on, their text could lie over the middle of a bar and change the very pixel
    // that is read.
    Wykres().Series(1).Marks.Visible = false;
    const QImage obraz = Zrzut();
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.pixelColor(BarA(0).center()), ToQColor(clRed));
    EXPECT_EQ(obraz.pixelColor(BarA(1).center()), ToQColor(clRed));
    // The title's band holds dark text pixels.
    const QRect tytul = Wykres().TitleRect();
    // An empty rectangle would make the loops below count nothing and blame the text instead of
    // the missing title.
    ASSERT_FALSE(tytul.isEmpty());
    int ciemne = 0;
    for (int x = tytul.left(); x <= tytul.right(); ++x)
        for (int y = tytul.top(); y <= tytul.bottom(); ++y)
            ciemne += obraz.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    // Lightness runs from 0 to 255, so below 128 is the darker half. Only a rough count is asked
    // for, because the exact number of dark pixels depends on the font and its smoothing.
    EXPECT_GT(ciemne, 10);
}

TEST_F(OknoHarmonogramu, ClicksOnABarMarkAndUnmarkItAndADoubleClickClearsEveryMark)
{
    Wybierz(1);
    Wykres().Series(1).Marks.Visible = false;
    auto* wykres = Kontrolka<TChartWidget>("Chart1");
    // The point is taken once and reused because nothing in this test moves the axes or resizes
    // the window.
    const QPoint a = BarA(0).center();
    // The counter is read just before each click, so the check is for exactly one more repaint:
    // none would leave a stale picture, two would mean drawing twice for one click.
    int rysunki = Wykres().RepaintCount();
    QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, a);
    EXPECT_EQ(Wykres().RepaintCount(), rysunki + 1);
    ASSERT_EQ(Wyswietlany()->ListaZaznaczonychNaGancie_Whut.size(), 1u);
    EXPECT_EQ(Wyswietlany()->HPoleZmieniane, Wyswietlany()->ListaZaznaczonychNaGancie_Whut.front()->whpo);
    // Order B's bars are lightened (its top field runs 0-5 on row 2).
    const QImage obraz = Zrzut();
    // Time 2.5 lies halfway along the bar from 0 to 5, and 2.1 is close to row 2. The axes turn
    // the pair into pixels, so the point does not depend on the window's size.
    const int x = Wykres().BottomAxis().CalcPosValue(2.5);
    const int y = Wykres().RightAxis().CalcPosValue(2.1);
    EXPECT_EQ(obraz.pixelColor(x, y), ToQColor(LightenColour(clGreen)));

    rysunki = Wykres().RepaintCount();
    // A second click on the same bar takes its mark off again, so the list goes from one entry
    // back to none.
    QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, a);
    EXPECT_EQ(Wykres().RepaintCount(), rysunki + 1);
    EXPECT_TRUE(Wyswietlany()->ListaZaznaczonychNaGancie_Whut.empty());

    // Two different bars of order A are marked first, so that the double click has to remove more
    // than the mark under the pointer.
    QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, BarA(1).center());
    EXPECT_EQ(Wyswietlany()->ListaZaznaczonychNaGancie_Whut.size(), 2u);
    QTest::mouseDClick(wykres, Qt::LeftButton, Qt::NoModifier, a);
    EXPECT_TRUE(Wyswietlany()->ListaZaznaczonychNaGancie_Whut.empty());
    EXPECT_EQ(Zrzut().pixelColor(x, y), ToQColor(clGreen));
}

// Another schedule chosen while the shown one has marks is drawn as it is:
// its own colours and labels, nothing dimmed by the marks of the last one.
TEST_F(OknoHarmonogramu, AScheduleChosenAfterMarksIsDrawnUndimmed)
{
    Wybierz(1);
    Wykres().Series(1).Marks.Visible = false;
    QTest::mouseClick(Kontrolka<TChartWidget>("Chart1"), Qt::LeftButton, Qt::NoModifier, BarA(0).center());
    ASSERT_EQ(Wyswietlany()->ListaZaznaczonychNaGancie_Whut.size(), 1u);
    // The list of marks is a member of the schedule, not of the window. The newly displayed copy
    // has no marks of its own, so nothing on it may be lightened.
    Wybierz(2);
    ASSERT_EQ(Wyswietlany(), Blh()[1].get());
    // Set again after the new choice, so that the pixels read below do not depend on what the
    // drawing did with label visibility.
    Wykres().Series(1).Marks.Visible = false;
    const QImage obraz = Zrzut();
    EXPECT_EQ(obraz.pixelColor(BarA(0).center()), ToQColor(clRed));
    const QPoint b(Wykres().BottomAxis().CalcPosValue(2.5), Wykres().RightAxis().CalcPosValue(2.1));
    EXPECT_EQ(obraz.pixelColor(b), ToQColor(clGreen));
    // Two pixels prove only two bars, so the model is asked about each bar of series 1 as well.
    for (int i = 0; i < Wykres().Series(1).Count(); ++i)
        EXPECT_FALSE(IsGanttBarDimmed(1, i)) << i;
}

TEST_F(OknoHarmonogramu, MarksOnTwoOrdersLightenNeitherOfThem)
{
    // A mark on one order lightens the bars of the other, as the click test shows with B. Here
    // both orders hold a mark, so neither counts as the other and both keep their full colour.
    Wybierz(1);
    Wykres().Series(1).Marks.Visible = false;
    auto* wykres = Kontrolka<TChartWidget>("Chart1");
    // Order B's top field runs 0-5 on row 2.
    const QPoint b(Wykres().BottomAxis().CalcPosValue(2.5), Wykres().RightAxis().CalcPosValue(2.1));
    QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, BarA(0).center());
    QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, b);
    ASSERT_EQ(Wyswietlany()->ListaZaznaczonychNaGancie_Whut.size(), 2u);
    const QImage obraz = Zrzut();
    EXPECT_EQ(obraz.pixelColor(b), ToQColor(clGreen));
    // Field 1 of order A was not clicked itself. It stays red because the rule works by order: a
    // mark on field 0 is enough for the whole of A.
    EXPECT_EQ(obraz.pixelColor(BarA(1).center()), ToQColor(clRed));
}

TEST_F(OknoHarmonogramu, TheRowAxisMenuRelabelsTheRows)
{
    Wybierz(1);
    // The name is changed after the schedule was drawn, so the chart can show it only if the menu
    // item labels the rows anew.
    ws_[0]->Nazwa = QStringLiteral("Tokarka");
    auto* wykres = Kontrolka<TChartWidget>("Chart1");
    const QRect plot = Wykres().PlotRect();
    // Three pixels left of the plot area, at the height of row 1. The assertion makes sure the
    // point belongs to the row axis before it is clicked; otherwise a missing menu would say
    // little.
    const QPoint os(plot.left() - 3, Wykres().LeftAxis().CalcPosValue(1));
    ASSERT_EQ(Wykres().AxisAt(os), &Wykres().LeftAxis());
    QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, os);
    // The menu opens without blocking: mouseClick returns while it is still open, and the test
    // reads and triggers its items directly.
    QMenu* menu = okno->MenuOsi();
    ASSERT_NE(menu, nullptr);
    QStringList napisy;
    for (QAction* a : menu->actions())
        napisy << a->text();
    EXPECT_EQ(napisy, (QStringList{"Opis wierszy - stanowiska", "Id", "Nazwa", "Kod", "Gniazdo"}));
    // Item 0 is a caption that cannot be chosen, so the kinds of name start at 1 and item 2 is
    // "Nazwa".
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    menu->actions()[2]->trigger();
    menu->close();
    EXPECT_EQ(Wykres().Series(0).Value(0).Label, QStringLiteral("Tokarka"));
}

TEST_F(OknoHarmonogramu, TheWheelZoomsAndTheScrollBarMovesTheTimeAxis)
{
    Blh()[0]->ObowiazujeDo = 60;
    Wybierz(1);
    TChartAxis& os = Wykres().BottomAxis();
    // The span is set to 201 so that the result of one notch is a round number: the wheel takes it
    // to 200. The test compares the width only, not where the range lies.
    os.SetMinMax(0, 201);
    auto* wykres = Kontrolka<TChartWidget>("Chart1");
    // An angle delta of 120 is one notch of an ordinary mouse wheel in Qt's units. The event is
    // built by hand and sent straight to the widget, at a point given both in its own and in
    // global coordinates.
    QWheelEvent kolko(QPointF(50, 50), wykres->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(wykres, &kolko);
    EXPECT_NEAR(os.Maximum() - os.Minimum(), 200, 1e-9);

    os.SetMinMax(0, 20);
    auto* pasek = Kontrolka<QScrollBar>("ScrollBar1");
    // Setting the value emits valueChanged, just as dragging does. The view moves without changing
    // its width: 0 to 20 becomes 5 to 25, and the stored range has to follow, or a later drawing
    // could return to the old place.
    pasek->setValue(5);
    EXPECT_DOUBLE_EQ(os.Minimum(), 5);
    EXPECT_DOUBLE_EQ(os.Maximum(), 25);
    EXPECT_DOUBLE_EQ(GanttStoredRange().Minimum, 5);
}

TEST_F(OknoHarmonogramu, TheIndicatorGridSortsByTheChosenColumnBothWays)
{
    TStringGrid& sg = Okno<TStanForm_k3>()->SG_WskaznikiOcenyH;
    // The grid is filled by hand, so the expected orders follow from the table below and not from
    // computed indicators. Row 0 is the header and takes no part in the sorting.
    sg.SetColCount(4);
    sg.SetRowCount(4);
    const char* wiersze[][4] = {{"id", "Harmonogram", "Cmax", "Csr"}, {"1", "a", "30", "1"}, {"2", "b", "10", "3"},
                                {"3", "c", "20", "2"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            sg.SetCells(c, r, QString::fromLatin1(wiersze[r][c]));
    auto* sortowanie = Kontrolka<QComboBox>("ComboBox_SortowanieWskaznikow");
    // Joins the ids of rows 1 to 3 into one string, so that an order of rows can be compared at a
    // glance.
    const auto kolejnosc = [&sg] { return sg.Cells(0, 1) + sg.Cells(0, 2) + sg.Cells(0, 3); };
    // Combo item 0 stands for column 2 and item 1 for column 3. Sorted upwards by Csr, the values
    // 1, 2, 3 belong to ids 1, 3, 2, hence "132".
    sortowanie->setCurrentIndex(1);
    emit sortowanie->activated(1);
    EXPECT_EQ(kolejnosc(), QStringLiteral("132"));
    // Unticking the box sorts again by itself, with no new choice in the combo: Csr downwards is
    // 3, 2, 1, which gives ids "231".
    Kontrolka<QCheckBox>("CheckBox_UpDown")->setChecked(false);
    EXPECT_EQ(kolejnosc(), QStringLiteral("231"));
    // The direction stays downwards for the new column: Cmax 30, 20, 10 gives "132". Sorted
    // upwards it would be "231", so the check also proves that the direction was kept.
    sortowanie->setCurrentIndex(0);
    emit sortowanie->activated(0);
    EXPECT_EQ(kolejnosc(), QStringLiteral("132"));
}

TEST_F(OknoHarmonogramu, AKeyInTheIndicatorGridMarksTheDataAsNotApplied)
{
    int oznaczenia = 0;
    // The hook holds a reference to a local counter, so it is cleared before the test returns and
    // before the result is checked.
    HakDezaktualizacjaElementuNawigacji() = [&oznaczenia] { ++oznaczenia; };
    auto* siatka = Kontrolka<TStringGridView>("SG_WskaznikiOcenyH");
    Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(2);
    QTest::keyClick(siatka, Qt::Key_A);
    HakDezaktualizacjaElementuNawigacji() = nullptr;
    EXPECT_EQ(oznaczenia, 1);
}

TEST_F(OknoHarmonogramu, DetailsOpenWithSevenColumnsAndFourWithoutASchedule)
{
    // Nothing has been chosen since SetUp, so this opens the details without a schedule: four
    // columns, the last of them "Blokowane".
    Kontrolka<QAction>("Szczegolyharmonogramu1")->trigger();
    ASSERT_NE(Okno<TStanFormScheduleDetails>(), nullptr);
    EXPECT_EQ(Okno<TStanFormScheduleDetails>()->SG_HZlecenia.ColCount(), 4);
    EXPECT_EQ(Okno<TStanFormScheduleDetails>()->SG_HZlecenia.Cells(3, 0), QStringLiteral("Blokowane"));
    Wybierz(1);
    Kontrolka<QAction>("Szczegolyharmonogramu1")->trigger();
    EXPECT_EQ(Okno<TStanFormScheduleDetails>()->SG_HZlecenia.ColCount(), 7);
    // One header row and one row for each of the two orders.
    EXPECT_EQ(Okno<TStanFormScheduleDetails>()->SG_HZlecenia.RowCount(), 3);
    ZamknijOkno<TStanFormScheduleDetails>();
}

TEST_F(OknoHarmonogramu, OptionsOpenOnTheChartPageAndSetUpTimesShowTheChosenScheduleAgain)
{
    Wybierz(2);
    TForm_Opcje* opcje = Opcje();
    ASSERT_NE(opcje, nullptr);
    auto* strony = opcje->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    EXPECT_EQ(strony->currentWidget()->objectName(), QStringLiteral("TabSheet_OpcjeWykresu_I"));
    // The displayed schedule is taken away on purpose. The box's handler can then bring it back
    // only from the variant list, where item 2 is still chosen.
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    opcje->findChild<QCheckBox*>(QStringLiteral("CheckBox_ShowSetupTimes"))->toggle();
    EXPECT_EQ(Wyswietlany(), Blh()[1].get());
    delete opcje;
}

TEST_F(OknoHarmonogramu, DatesFromTheTimeAxisMenuTickTheOpenOptionsWindowsBox)
{
    Wybierz(1);
    TForm_Opcje* opcje = Opcje();
    ASSERT_NE(opcje, nullptr);
    auto* daty = opcje->findChild<QCheckBox*>(QStringLiteral("CheckBox_DateTimeFormat"));
    // If the box were ticked already, the checks at the end would pass without the menu doing
    // anything.
    ASSERT_FALSE(daty->isChecked());
    auto* wykres = Kontrolka<TChartWidget>("Chart1");
    const QRect plot = Wykres().PlotRect();
    // Six pixels below the plot area, halfway along it, is a spot on the time axis.
    QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, QPoint(plot.center().x(), plot.bottom() + 6));
    QMenu* menu = okno->MenuOsi();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions()[1]->isChecked());
    // Item 1 is the format in force and item 2 the dates. Choosing the dates has to reach three
    // places: the box in the open options window, the stored setting and the axis itself.
    menu->actions()[2]->trigger();
    menu->close();
    EXPECT_TRUE(daty->isChecked());
    EXPECT_TRUE(O_S->UstawieniaINI_wykresy.DateTimeFormat);
    EXPECT_TRUE(Wykres().BottomAxis().DateTime) << "the box's own handler drew again";
    delete opcje;
}

TEST_F(OknoHarmonogramu, SavingAllChartsWritesAPictureOfEachScheduleAndDrawsTheChosenOneAgain)
{
    Wybierz(2);
    // The answer has to be queued before the action is triggered, because the action asks for the
    // file name while it runs.
    TDialogAnswer odp;
    odp.Files = QStringList{dir_.filePath(QStringLiteral("seria.png"))};
    odp.FilterIndex = 4;
    zorv::test::ScriptedDialogs().Answer(odp);
    Kontrolka<QAction>("Zapiszwszystkiebiezacewykresy1")->trigger();
    // The chosen name serves as a stem: each picture adds a space and more text before the
    // extension. The pattern contains that space, so a file named plainly seria.png would not be
    // counted.
    const QStringList pliki = QDir(dir_.path()).entryList({QStringLiteral("seria *.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pliki.size(), 3);
    const QImage obraz(dir_.filePath(pliki.first()));
    EXPECT_EQ(obraz.size(), Wykres().ClientSize());
    // Saving goes through all three schedules, so this makes sure the displayed one is again the
    // one chosen before and not the last one saved.
    EXPECT_EQ(Wyswietlany(), Blh()[1].get());
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), QStringLiteral("Zapis zakończony!"));
}

TEST_F(OknoHarmonogramu, PrinterItemsAskThroughTheDialogServiceAndChangeNothing)
{
    Wybierz(1);
    const int rysunki = Wykres().RepaintCount();
    Kontrolka<QAction>("Printersetup1")->trigger();
    Kontrolka<QAction>("Print1")->trigger();
    const QList<TDialogRecord>& pytania = zorv::test::ScriptedDialogs().Records();
    ASSERT_EQ(pytania.size(), 2);
    EXPECT_EQ(pytania[0].Kind, TDialogKind::Printer);
    EXPECT_EQ(pytania[0].Caption, QStringLiteral("Printer setup"));
    EXPECT_EQ(pytania[1].Caption, QStringLiteral("Print"));
    // Both items only ask their question; the count taken before them shows that the chart was not
    // repainted on their account.
    EXPECT_EQ(Wykres().RepaintCount(), rysunki);
}

TEST_F(OknoHarmonogramu, TheDisturbancePageFillsFromTheEventTable)
{
    auto* strony = Kontrolka<QTabWidget>("PageControl1");
    // The tab of this page is hidden, yet code can still turn to the page, and turning to it is
    // what fills the grid.
    strony->setCurrentIndex(1);
    EXPECT_GE(Okno<TStanForm_k3>()->SG_ListaZaklocen.RowCount(), 2);
    EXPECT_FALSE(Okno<TStanForm_k3>()->SG_ListaZaklocen.Cells(1, 0).isEmpty());
}

// Qt's warnings of a paint run inside a paint, collected while it lives.
class WarningsOfNestedPaints {
public:
    // Installs the collector and keeps the handler it replaces; the destructor puts that one back,
    // even when an assertion leaves the test early.
    WarningsOfNestedPaints() { previous_ = qInstallMessageHandler(&Record); }
    ~WarningsOfNestedPaints() { qInstallMessageHandler(previous_); }
    // Qt takes a plain function as its message handler, so Record has no object to write to and
    // the list is static. It outlives the instance, which is why the test clears it first.
    static QStringList& Seen()
    {
        static QStringList seen;
        return seen;
    }

private:
    static void Record(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        // Only the two kinds of warning about nested paints are kept. Any other Qt message is
        // dropped while the collector lives, not passed on to the previous handler.
        if (text.contains(QLatin1String("Recursive repaint")) || text.contains(QLatin1String("active painter")))
            Seen() << text;
    }
    QtMessageHandler previous_ = nullptr;
};

// Zooms, resizes, a time axis moved by code and bar clicks, each followed
// by a paint there and then: no paint pumps events (debug builds stop on
// it), writes the scroll bar, the status line or the main window's details
// panel, or makes Qt warn of a paint inside a paint. The status text and
// the details follow the click itself, and the scroll bar the zoom.
TEST_F(OknoHarmonogramu, AScriptOfZoomsResizesAndClicksPaintsOnlyPaints)
{
    WarningsOfNestedPaints::Seen().clear();
    const WarningsOfNestedPaints warnings;
    // The pump hook in force is saved and removed before the event loop pump is installed, so that
    // the test can put the earlier one back at its end.
    const TPumpHook pumpBefore = SetPumpHook({});
    InstallEventLoopPump();
    Blh()[0]->ObowiazujeDo = 60;
    Wybierz(1);
    Wykres().Series(1).Marks.Visible = false;
    TStanForm_k3& stan = *Okno<TStanForm_k3>();
    int writesInPaint = 0;
    const auto seen = [&] { writesInPaint += PaintRunning() ? 1 : 0; };
    // The new callback takes the place of the window's own, so besides counting it still calls
    // Odswiez; without that the window would stop following its state during the script.
    stan.ScrollBar1.SetOnChange([&] { seen(); okno->Odswiez(); });
    stan.StatusBar1.SetOnChange([&] { seen(); okno->Odswiez(); });
    const std::function<void()> panelBefore = StanOknaGlownego().OnChange;
    StanOknaGlownego().OnChange = seen;

    auto* wykres = Kontrolka<TChartWidget>("Chart1");
    const auto wheel = [wykres](int delta) {
        QWheelEvent e(QPointF(60, 60), wykres->mapToGlobal(QPointF(60, 60)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(wykres, &e);
    };
    // The bar's place is worked out anew for each click, because the zooms and resizes between the
    // clicks move it.
    const auto click = [this, wykres](std::size_t pole) {
        QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, BarA(pole).center());
    };
    // The marks after each click are: bar 0; bars 0 and 1; bar 0; none; bar 0. One mark is
    // therefore left at the end, on bar 0, and the checks after the loop rely on that.
    const std::vector<std::pair<const char*, std::function<void()>>> script = {
        {"click bar 0", [&] { click(0); }},
        {"wheel in", [&] { wheel(120); }},
        {"resize wide", [&] { okno->resize(1100, 700); }},
        {"click bar 1", [&] { click(1); }},
        {"axis moved by code", [&] { Wykres().BottomAxis().SetMinMax(2, 40); }},
        {"wheel out", [&] { wheel(-120); }},
        {"resize narrow", [&] { okno->resize(700, 500); }},
        {"click bar 1 again", [&] { click(1); }},
        {"click bar 0 again", [&] { click(0); }},
        {"click bar 0 once more", [&] { click(0); }},
    };
    for (const auto& [name, step] : script) {
        SCOPED_TRACE(name);
        step();
        // repaint() paints at once, unlike update(), which only queues a paint. A write made while
        // painting is thus counted under the step that caused it; the queued events are handled
        // afterwards.
        wykres->repaint();
        QApplication::processEvents();
        EXPECT_EQ(writesInPaint, 0);
    }
    EXPECT_EQ(WarningsOfNestedPaints::Seen(), QStringList());
    ASSERT_EQ(Wyswietlany()->ListaZaznaczonychNaGancie_Whut.size(), 1u);
    const TWhpoWuzTermin& ostatni = *Wyswietlany()->ListaZaznaczonychNaGancie_Whut.back();
    EXPECT_EQ(stan.StatusBar1.Panels(0), OpisShort(*ostatni.whpo, ostatni.wuz));
    const TStringGrid& cechy = StanOknaGlownego().SG_Cechy;
    // The details grid has captions in column 0 and values in column 1. If no row has this caption
    // the string stays empty and the comparison fails.
    QString naWykresie;
    for (int r = 0; r < cechy.RowCount(); ++r)
        if (cechy.Cells(0, r) == QStringLiteral("Id na wykresie"))
            naWykresie = cechy.Cells(1, r);
    EXPECT_EQ(naWykresie, QString::number(ostatni.wt->IdNaGancie));
    wheel(120);
    // The scroll bar holds whole numbers, so it shows the axis minimum rounded half to even: 2.5
    // becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(stan.ScrollBar1.Value().Position, static_cast<int>(RoundHalfEven(Wykres().BottomAxis().Minimum())));

    // The callbacks refer to local variables of this test, while the state objects are still used
    // in TearDown. They are put back here, before those variables are gone.
    StanOknaGlownego().OnChange = panelBefore;
    stan.ScrollBar1.SetOnChange([this] { okno->Odswiez(); });
    stan.StatusBar1.SetOnChange([this] { okno->Odswiez(); });
    SetPumpHook(pumpBefore);
}

// A status text of some 330 characters is cut to the space there is, whole
// in its tool tip; the window keeps its width and never asks for more.
TEST_F(OknoHarmonogramu, ALongStatusTextLeavesTheWindowWidthAlone)
{
    const int width = okno->width();
    const int minimum = okno->minimumSizeHint().width();
    QString text;
    // The phrase has 55 characters, so the loop ends after six rounds with exactly 330.
    while (text.size() < 330)
        text += QStringLiteral("Operacja 10 zlecenia Z-0042 na stanowisku Tokarka CNC; ");
    SetScheduleStatusText(text);
    QApplication::processEvents();
    auto* panel = Kontrolka<TEtykietaSkracana>("StatusBar1_Panel0");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(okno->width(), width);
    EXPECT_LE(okno->minimumSizeHint().width(), minimum);
    // The label keeps the whole text and shortens only what it shows, ending that in an ellipsis,
    // the character 0x2026.
    EXPECT_EQ(panel->text(), text);
    EXPECT_EQ(panel->toolTip(), text);
    EXPECT_LT(panel->TekstWidoczny().size(), text.size());
    EXPECT_TRUE(panel->TekstWidoczny().endsWith(QChar(0x2026)));
    // adjustSize resizes the window to what its contents ask for. A label that asked for room for
    // its full text would make it wider here.
    okno->adjustSize();
    EXPECT_LE(okno->width(), std::max(width, minimum));
}

} // namespace
