/*
 * Drives the lower part of the main window's navigation panel with simulated clicks and keys, and
 * checks what reaches the schedule, the event table and the chart. Each test starts from the same
 * state: a generated model whose first schedule has been accepted and is displayed. Tests of the
 * details grid take a field from that schedule and choose it as a chart click would, then click
 * cells, type into their editors or walk the combo box laid over them. The displayed schedule, the
 * event table and the scripted dialogs are shared global state, so messages from the set-up are
 * cleared before a test body runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/gui/oknaprogramu.h"
#include "app/gui/rejestrokien.h"
#include "app/gui/siatkapanelu.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/obslugaT.h"
#include "app/otwarciestartowe.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "files/gui/raportproblemu.h"
#include "generation/przebiegreharmonogramowania.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/ttermin.h"
#include "model/twariantoperacji.h"
#include "platform/gui/chartpainter.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/resourcestrings.h"
#include "schedule/tharm_rs.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/walidacjaharmonogramu.h"
#include "support/kontrolkiokna.h"
#include "support/oknoglownefixture.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "ui/tform_k3.h"
#include "views/ganttharmonogramu.h"
#include "views/sg_cechy.h"

namespace {

// Rows of the SG_Cechy grid, whose values stand in column 1: row 1 offers the workstation through
// a list, row 21 takes the start as typed text. The disturbance grid has rows of its own, written
// as plain numbers in its tests.
constexpr int kStanowisko = 1;
constexpr int kStart = 21;

// The main window with a generated model scheduled by the priority rules;
// the first schedule of the list accepted and displayed in the schedule
// window, and the lower part of the navigation panel shown.
class PaneleNawigacji : public zorv::test::OknoGlowneTest {
protected:
    void SetUp() override
    {
        OknoGlowneTest::SetUp();
        // The hooks and the factory of window 3 go in before the model is made, because accepting
        // a schedule further down reaches into window 3 through FormaNr(3).
        ZainstalujRysowanieGantta();
        ZainstalujReHarmonogramowanie();
        ZarejestrujOkno(3, UtworzForm_k3);
        NowyModelZaplanowany();
        auto* lista = Kontrolka<QListWidget>("ListBox_ScheduleList");
        // The double-click handler is called directly, without a mouse event, so the row it is to
        // act on must be made current first.
        lista->setCurrentRow(0);
        okno->ListBox_ScheduleListDblClick();
        // The planner accepts it: the history's latest schedule, displayed.
        FormaNr(3)->findChild<QAction*>(QStringLiteral("Wybranyharmonogram1"))->trigger();
        // The operation of the first placed field can also run on the
        // workstation after its own.
        TOperacjaTech& op = *Pole(false).wWariantu->wOpTech;
        // The neighbour wraps round: with three workstations and the operation's own at index 2,
        // (2 + 1) % 3 gives index 0. With a single workstation the neighbour would be that
        // workstation itself.
        const auto& stanowiska = SystemProdukcyjny()->ListaStanowisk;
        for (size_t i = 0; i < stanowiska.size(); ++i)
            if (stanowiska[i].get() == op.ListaWariantow.front()->wStanowiska)
                op.DodajUsunWariant(stanowiska[(i + 1) % stanowiska.size()].get(), true);
        // Simulated clicks are aimed at cell positions, so the panel has to be shown and the
        // window exposed before a test asks for them.
        Kontrolka<QWidget>("PanelN_Dolny")->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        // Tests compare the whole list of messages, some expecting none and some exactly one, so
        // whatever the set-up produced must go.
        ScriptedDialogs().Clear();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the hooks put in after the base set-up come out before the base
        // tear-down.
        OdinstalujRysowanieGantta();
        UsunReHarmonogramowanie();
        OknoGlowneTest::TearDown();
    }

    static TScriptedDialogs& ScriptedDialogs() { return zorv::test::ScriptedDialogs(); }
    // Follows the history's pointer at the moment of the call, so a schedule must be on view.
    // SetUp sees to that by accepting one.
    static THarm_RS& Wyswietlany() { return *HistoriaRS()->WyswietlanyHarmonogram; }

    // The field chosen on the chart, as a click on its bar chooses it.
    void Wybierz(THPole& pole)
    {
        // The schedule's own pointer to the field under change is set before the details are
        // written out. The term structure carries just the field, and the events are run so that
        // the panel has caught up before the caller looks at it.
        Wyswietlany().HPoleZmieniane = &pole;
        TWhpoWuzTermin whut;
        whut.whpo = &pole;
        OpisDoSG_Cechy(whut);
        QApplication::processEvents();
    }
    // A placed field, of an operation that can run on more than one
    // workstation when asked.
    THPole& Pole(bool zWariantami) const
    {
        // Returns the first match in list order. Placed means that the end lies strictly after the
        // start, so a field at 20 to 30 counts and one at 0 to 0 does not. ADD_FAILURE marks the
        // test failed without leaving the method, which is why a field is still returned
        // afterwards; that fallback relies on the first order and process not being empty.
        for (const auto& hz : Wyswietlany().ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& pole : hp->ListaHPol)
                    if (pole->tZakonczenia() > pole->tRozp()
                        && (!zWariantami || pole->wWariantu->wOpTech->ListaWariantow.size() > 1))
                        return *pole;
        ADD_FAILURE() << "no such field";
        return *Wyswietlany().ListaHZlecen.front()->ListaHProcesow.front()->ListaHPol.front();
    }
    static void Kliknij(TSiatkaPanelu& siatka, int col, int row)
    {
        // The helper takes column then row, like the grid's Cells, while a Qt model wants row then
        // column, hence the swap. Scrolling comes first because the rectangle of a row out of view
        // lies outside the viewport, where the click would miss it.
        const QModelIndex i = siatka.model()->index(row, col);
        siatka.scrollTo(i);
        QTest::mouseClick(siatka.viewport(), Qt::LeftButton, {}, siatka.visualRect(i).center());
    }
    static void Wpisz(TSiatkaPanelu& siatka, int col, int row, const QString& tekst)
    {
        // The click makes the cell current, F2 opens its editor and Ctrl+A selects the old text so
        // that the typed text replaces it and is not added to it. A cell that is not editable
        // yields no editor; the assertion then leaves this helper but not the test that called it.
        Kliknij(siatka, col, row);
        QTest::keyClick(&siatka, Qt::Key_F2);
        QWidget* edytor = siatka.indexWidget(siatka.currentIndex());
        ASSERT_NE(edytor, nullptr);
        QTest::keyClick(edytor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edytor, tekst);
        QTest::keyClick(edytor, Qt::Key_Return);
        // The editor hands its text over once the events have run.
        QApplication::processEvents();
    }
    // The planner picks the item with the arrow keys, the list closed.
    static void WybierzZListy(QComboBox& lista, const QString& tekst)
    {
        // The popup is closed so that the keys go to the combo box itself. A text that is not in
        // the list gives -1 and stops here, since the loop below could not reach it.
        lista.hidePopup();
        const int cel = lista.findText(tekst);
        ASSERT_GE(cel, 0) << tekst.toStdString();
        // With nothing selected there is no item to step from, so Home picks item 0 first. For a
        // target of 2 the loop then presses Down twice; from item 3 it would press Up once. Each
        // press changes the selection, so the items in between are passed through as real choices.
        if (lista.currentIndex() < 0) {
            QTest::keyClick(&lista, Qt::Key_Home);
            if (cel == 0)
                return;
        }
        while (lista.currentIndex() != cel)
            QTest::keyClick(&lista, lista.currentIndex() < cel ? Qt::Key_Down : Qt::Key_Up);
    }
    // A schedule passes when the check of its field placement succeeds and its comment holds no
    // "ERR". The comment is looked at after the check has passed.
    static bool Poprawny(THarm_RS& wh) { return SprawdzPoprawnoscRozstawieniaHPol(wh) && !wh.Komentarz.contains("ERR"); }
};

TEST_F(PaneleNawigacji, DetailsOfAWaitingFieldOfferTheirListsAndEditing)
{
    // A field whose operation has several variants is needed here, because the workstation list is
    // filled from those variants.
    THPole& pole = Pole(true);
    Wybierz(pole);
    auto* siatka = Kontrolka<TSiatkaPanelu>("SG_Cechy");
    auto* lista = Kontrolka<QComboBox>("ComboBox_HPole_Cechy");
    ASSERT_TRUE(siatka->isVisible());
    EXPECT_FALSE(lista->isVisible());

    Kliknij(*siatka, 1, kStanowisko);
    ASSERT_TRUE(lista->isVisible());
    // The expected entries are collected in the order of the operation's variants, so the
    // comparison covers the order of the list as well as its contents.
    QStringList stanowiska;
    for (const auto& w : pole.wWariantu->wOpTech->ListaWariantow)
        stanowiska << w->wStanowiska->Id;
    QStringList pozycje;
    for (int i = 0; i < lista->count(); ++i)
        pozycje << lista->itemText(i);
    EXPECT_EQ(pozycje, stanowiska);
    EXPECT_EQ(lista->currentText(), pole.wWariantu->wStanowiska->Id);
    // Laid over the cell, as wide as it.
    const QRect komorka = siatka->visualRect(siatka->model()->index(kStanowisko, 1));
    EXPECT_EQ(lista->mapToGlobal(QPoint(0, 0)), siatka->viewport()->mapToGlobal(komorka.topLeft()));
    EXPECT_EQ(lista->width(), komorka.width());
    // This closes the drop-down part; the combo box itself may stay visible over its cell.
    lista->hidePopup();

    Kliknij(*siatka, 1, 5);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->itemText(0), "Auto");
    lista->hidePopup();

    // The start is typed, so its cell is editable. Row 2 is for reading, and the workstation
    // changes through the list, so its cell must not open an editor either.
    const struct {
        int row;
        bool edytowalny;
    } wiersze[] = {{kStart, true}, {2, false}, {kStanowisko, false}};
    for (const auto& w : wiersze) {
        Kliknij(*siatka, 1, w.row);
        lista->hidePopup();
        EXPECT_EQ(bool(siatka->model()->flags(siatka->model()->index(w.row, 1)) & Qt::ItemIsEditable), w.edytowalny)
            << w.row;
    }
}

TEST_F(PaneleNawigacji, AFieldThatHasStartedOffersNothing)
{
    THPole& pole = Pole(true);
    // One moment inside the field and one after it: a field from 20 to 30 is tried at 21 and at
    // 31. It is chosen again after each change of the time, so that the grid is filled for the new
    // state.
    for (int32_t czas : {pole.tRozp() + 1, pole.tZakonczenia() + 1}) {
        SCOPED_TRACE(czas);
        TablicaZdarzen()->SetCzas(czas);
        ASSERT_GE(pole.StanRealizacji(), -1);
        Wybierz(pole);
        auto* siatka = Kontrolka<TSiatkaPanelu>("SG_Cechy");
        Kliknij(*siatka, 1, kStanowisko);
        EXPECT_FALSE(Kontrolka<QComboBox>("ComboBox_HPole_Cechy")->isVisible());
    }
}

TEST_F(PaneleNawigacji, EnterWithANewStartPlacesTheFieldThere)
{
    THPole& pole = Pole(false);
    Wybierz(pole);
    // Five units later than now, so a field starting at 40 must start at exactly 45, with the
    // schedule still valid and no message shown.
    const int32_t nowy = pole.tRozp() + 5;
    Wpisz(*Kontrolka<TSiatkaPanelu>("SG_Cechy"), 1, kStart, QString::number(nowy));
    EXPECT_EQ(pole.tRozp(), nowy);
    EXPECT_TRUE(Poprawny(Wyswietlany()));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << ScriptedDialogs().Texts().join('|').toStdString();
}

TEST_F(PaneleNawigacji, AStartThatIsNoIntegerLeavesTheScheduleAsItWas)
{
    THPole& pole = Pole(false);
    Wybierz(pole);
    // The fingerprint is computed afresh on both sides of the entry and the first value is copied
    // out, because the second SetMD5 writes to the same member. Equal fingerprints show that
    // nothing else in the schedule moved along with the start.
    SetMD5(Wyswietlany());
    const QString odcisk = Wyswietlany().MD5str;
    const int32_t start = pole.tRozp();
    Wpisz(*Kontrolka<TSiatkaPanelu>("SG_Cechy"), 1, kStart, "1x");
    EXPECT_EQ(pole.tRozp(), start);
    SetMD5(Wyswietlany());
    EXPECT_EQ(Wyswietlany().MD5str, odcisk);
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts().front().contains("1x"));
}

TEST_F(PaneleNawigacji, AnotherWorkstationInTheListMovesTheField)
{
    THPole& pole = Pole(true);
    Wybierz(pole);
    // The name is read before the choice, while wWariantu still points to the old variant. With
    // several others the last one is taken.
    QString inne;
    for (const auto& w : pole.wWariantu->wOpTech->ListaWariantow)
        if (w.get() != pole.wWariantu)
            inne = w->wStanowiska->Id;
    auto* siatka = Kontrolka<TSiatkaPanelu>("SG_Cechy");
    auto* lista = Kontrolka<QComboBox>("ComboBox_HPole_Cechy");
    Kliknij(*siatka, 1, kStanowisko);
    WybierzZListy(*lista, inne);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(pole.wWariantu->wStanowiska->Id, inne);
    EXPECT_TRUE(Poprawny(Wyswietlany()));
}

TEST_F(PaneleNawigacji, ABreakdownEnteredInThePanelJoinsTheEventTable)
{
    auto* siatka = Kontrolka<TSiatkaPanelu>("SG_Disturbance");
    auto* lista = Kontrolka<QComboBox>("ComboBox_Disturbances");
    ASSERT_TRUE(Kontrolka<QWidget>("PanelZaklocenia")->isVisible());
    EXPECT_EQ(Kontrolka<QLabel>("Label6")->text(), "Ustaw datę/czas: ");
    EXPECT_EQ(Kontrolka<QLineEdit>("Edit_DateTimeInt")->width(), 50);

    // Row 0 holds the kind of disturbance and row 1 the workstation, both chosen from lists. Rows
    // 5 and 6 take typed numbers, which the checks below find again as the time of occurrence, 50,
    // and the duration, 10.
    Kliknij(*siatka, 1, 0);
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->count(), 2);
    WybierzZListy(*lista, ResStr("Machine Breakdown"));
    EXPECT_FALSE(lista->isVisible());
    Kliknij(*siatka, 1, 1);
    ASSERT_TRUE(lista->isVisible());
    // The last workstation is taken from the list itself, so the test does not depend on the names
    // in the generated model.
    const QString stanowisko = lista->itemText(lista->count() - 1);
    WybierzZListy(*lista, stanowisko);
    // Rows without a list for a breakdown hide it.
    Kliknij(*siatka, 1, 2);
    EXPECT_FALSE(lista->isVisible());
    Wpisz(*siatka, 1, 5, "50");
    Wpisz(*siatka, 1, 6, "10");

    QTest::mouseClick(Kontrolka<QPushButton>("Button_AddDisturbance"), Qt::LeftButton);
    // Asserted, not expected, because front() below needs an entry. A refused entry shows its
    // messages in the failure text.
    ASSERT_EQ(TablicaZdarzen()->ListaZdarzen.size(), 1u) << ScriptedDialogs().Texts().join('|').toStdString();
    const TZdarzenie& e = *TablicaZdarzen()->ListaZdarzen.front();
    EXPECT_EQ(e.TypZaklocenia, ResStr("Machine Breakdown"));
    EXPECT_EQ(e.IdHStanowiska, stanowisko);
    EXPECT_EQ(e.CzasWystapienia, 50);
    EXPECT_EQ(e.PrzewCzasTrwZakl, 10);
    // Adding the event also turns the schedule window to its disturbances page.
    auto* strony = FormaNr(3)->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_NE(strony, nullptr);
    EXPECT_EQ(strony->currentWidget()->objectName(), "TabSheet_Disturbances");
}

TEST_F(PaneleNawigacji, EscInAListChoosesNothing)
{
    auto* siatka = Kontrolka<TSiatkaPanelu>("SG_Disturbance");
    auto* lista = Kontrolka<QComboBox>("ComboBox_Disturbances");
    Kliknij(*siatka, 1, 0);
    ASSERT_TRUE(lista->isVisible());
    // With the popup closed, Escape reaches the combo box and not the drop-down. No entry was
    // picked, so the panel reports the missing index and takes the list away.
    lista->hidePopup();
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"itemindex < 0"});
    EXPECT_FALSE(lista->isVisible());
}

TEST_F(PaneleNawigacji, TheSelectedOperationButtonFillsTheOperationRows)
{
    // Pressed first while no field is chosen: that gives the hint and nothing else. After Wybierz
    // the same button fills rows 1, 4 and 7 of the disturbance grid, read here from the window's
    // state and not from the widget.
    QTest::mouseClick(Kontrolka<QPushButton>("Button_SelectOperation"), Qt::LeftButton);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"Wybierz operację na wykresie Gantta"});
    THPole& pole = Pole(false);
    Wybierz(pole);
    QTest::mouseClick(Kontrolka<QPushButton>("Button_SelectOperation"), Qt::LeftButton);
    const TStringGrid& sg = StanOknaGlownego().SG_Disturbance;
    EXPECT_EQ(sg.Cells(1, 1), pole.wWariantu->wStanowiska->Id);
    EXPECT_EQ(sg.Cells(1, 4), pole.wWariantu->wOpTech->Kod);
    EXPECT_EQ(sg.Cells(1, 7), QString::number(pole.IdNaGancie));
}

TEST_F(PaneleNawigacji, TheIntegerTimeRedrawsTheChartTheDateTimeDoesNot)
{
    const TChart& wykres = Okno<TStanForm_k3>()->Chart1;
    auto* calkowity = Kontrolka<QLineEdit>("Edit_DateTimeInt");
    auto* data = Kontrolka<QLineEdit>("Edit_DateTime");
    int rysowania = wykres.RepaintCount();
    calkowity->setText("30");
    QTest::keyClick(calkowity, Qt::Key_Return);
    EXPECT_EQ(TablicaZdarzen()->Czas(), 30);
    EXPECT_GT(wykres.RepaintCount(), rysowania);
    EXPECT_EQ(Kontrolka<QLabel>("Label5")->text(), "Teraz: " + TablicaZdarzen()->OpisCzasu());
    // The date text that belongs to 30 is kept for the second half. Setting the time back to 0
    // makes the later entry a real change, as otherwise a result of 30 would prove nothing.
    const QString trzydziesci = data->text();

    calkowity->setText("0");
    QTest::keyClick(calkowity, Qt::Key_Return);
    // Counted again here, because returning to 0 through the integer field has itself redrawn the
    // chart.
    rysowania = wykres.RepaintCount();
    data->setText(trzydziesci);
    QTest::keyClick(data, Qt::Key_Return);
    EXPECT_EQ(TablicaZdarzen()->Czas(), 30);
    EXPECT_EQ(calkowity->text(), "30");
    EXPECT_EQ(wykres.RepaintCount(), rysowania);

    ScriptedDialogs().Clear();
    data->setText("wczoraj");
    QTest::keyClick(data, Qt::Key_Return);
    EXPECT_EQ(TablicaZdarzen()->Czas(), 30);
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts().front().contains("wczoraj"));
}

TEST_F(PaneleNawigacji, ReschedulingTheDisplayedScheduleListsNewVariants)
{
    // The old addresses serve for comparison and are not dereferenced, since the run may have
    // replaced the schedules behind them.
    std::vector<const THarm_RS*> przed;
    for (const auto& wh : HistoriaRS()->BiezacaListaHarmonogramow())
        przed.push_back(wh.get());
    QTest::mouseClick(Kontrolka<QPushButton>("Button_Reschedule"), Qt::LeftButton);
    const auto& po = HistoriaRS()->BiezacaListaHarmonogramow();
    ASSERT_FALSE(po.empty());
    for (const auto& wh : po)
        EXPECT_EQ(std::find(przed.begin(), przed.end(), wh.get()), przed.end());
    EXPECT_EQ(static_cast<size_t>(Kontrolka<QListWidget>("ListBox_ScheduleList")->count()), po.size());
}

// A grid's picture written to a file and read back, as a planner would
// see it.
QImage Zrzut(QWidget& siatka, const QString& plik)
{
    // RGB32 makes pixels opaque, with the top byte 0xFF, so they compare directly with the values
    // Rgb returns. The picture also stays on disk for a look after a failure.
    siatka.grab().save(plik);
    return QImage(plik).convertToFormat(QImage::Format_RGB32);
}

QRgb Rgb(TColor kolor)
{
    return ToQColor(kolor).rgb();
}

// Whether some pixel of the cell, in its text area, is exactly that colour.
bool MaPiksel(const QImage& obraz, const QRect& komorka, QRgb kolor)
{
    // The margins keep grid lines and cell edges out of the search: in a cell 17 high starting at
    // y 0, rows 2 to 14 are read. The match is exact, so blended edge pixels of a letter do not
    // count.
    for (int y = komorka.top() + 2; y < komorka.bottom() - 1; ++y)
        for (int x = komorka.left() + 4; x < komorka.right() - 3; ++x)
            if (obraz.pixel(x, y) == kolor)
                return true;
    return false;
}

TEST_F(PaneleNawigacji, PicturesOfBothGridsShowTheirColours)
{
    THPole& pole = Pole(false);
    Wybierz(pole);
    auto* cechy = Kontrolka<TSiatkaPanelu>("SG_Cechy");
    cechy->scrollToTop();
    QApplication::processEvents();
    const QImage obraz = Zrzut(*cechy, FolderPath("SG_Cechy.png"));
    // Cell rectangles are relative to the viewport but the picture shows the whole widget, so they
    // are shifted by the viewport's position within it.
    const auto komorka = [cechy](int col, int row) {
        return cechy->visualRect(cechy->model()->index(row, col)).translated(cechy->viewport()->pos());
    };
    // System colours are turned into plain RGB first, because the inversion below works on the
    // colour bits: 0xF0F0F0 ^ 0xFFFFFF gives 0x0F0F0F.
    const TColor staly = ColorToRGB(clBtnFace);
    const TColor tytul = ColorToRGB(clGradientActiveCaption);
    EXPECT_EQ(obraz.pixel(komorka(1, 0).center()), Rgb(tytul));
    // A point near the right edge, clear of the caption: in a cell 100 wide it lies 47 to the
    // right of the centre.
    EXPECT_EQ(obraz.pixel(komorka(0, 0).center() + QPoint(komorka(0, 0).width() / 2 - 3, 0)), Rgb(tytul));
    EXPECT_TRUE(MaPiksel(obraz, komorka(0, 0), Rgb(clBlack)));
    // Two pixels in from the top right corner is background, so this checks the fill, while
    // MaPiksel checks the text.
    EXPECT_EQ(obraz.pixel(komorka(1, kStanowisko).topRight() + QPoint(-2, 2)), Rgb(clWhite));
    EXPECT_TRUE(MaPiksel(obraz, komorka(1, kStanowisko), Rgb(clBlack)));
    EXPECT_EQ(obraz.pixel(komorka(1, 2).topRight() + QPoint(-2, 2)), Rgb(staly));
    EXPECT_TRUE(MaPiksel(obraz, komorka(1, 2), Rgb(staly ^ 0xFFFFFFu)));

    // The texts go into the window's state, not into the widget; the picture shows that the panel
    // draws from there.
    TStringGrid& sg = StanOknaGlownego().SG_Disturbance;
    sg.SetCells(1, 0, ResStr("Machine Breakdown"));
    sg.SetCells(1, 8, "a\nb");
    auto* zaklocenia = Kontrolka<TSiatkaPanelu>("SG_Disturbance");
    zaklocenia->scrollToTop();
    const QImage obraz2 = Zrzut(*zaklocenia, FolderPath("SG_Disturbance.png"));
    const auto komorka2 = [zaklocenia](int col, int row) {
        return zaklocenia->visualRect(zaklocenia->model()->index(row, col)).translated(zaklocenia->viewport()->pos());
    };
    EXPECT_EQ(obraz2.pixel(komorka2(1, 1).topRight() + QPoint(-2, 2)), Rgb(clWhite));
    EXPECT_EQ(obraz2.pixel(komorka2(1, 2).topRight() + QPoint(-2, 2)), Rgb(staly));
    EXPECT_EQ(obraz2.pixel(komorka2(0, 1).topRight() + QPoint(-2, 2)), Rgb(staly));
    EXPECT_TRUE(MaPiksel(obraz2, komorka2(0, 1), Rgb(clBlack)));
    // The two-line description grew its row to the text's height + 4.
    zaklocenia->scrollTo(zaklocenia->model()->index(8, 1));
    // Called for the file it leaves behind; the returned picture is not used.
    Zrzut(*zaklocenia, FolderPath("SG_Disturbance_8.png"));
    QFont czcionka = zaklocenia->font();
    czcionka.setStyleStrategy(QFont::NoAntialias);
    // The 500 by 500 area is room to lay the text out in, so the two lines come from the line
    // break alone. Row 7 keeping its 17 shows that just the row with the long text grew.
    const int wysokosc =
        QFontMetrics(czcionka).boundingRect(QRect(0, 0, 500, 500), Qt::AlignLeft | Qt::AlignTop, "a\nb").height();
    EXPECT_EQ(zaklocenia->rowHeight(8), wysokosc + 4);
    EXPECT_EQ(sg.RowHeights(8), wysokosc + 4);
    EXPECT_EQ(zaklocenia->rowHeight(7), 17);
}

} // namespace
