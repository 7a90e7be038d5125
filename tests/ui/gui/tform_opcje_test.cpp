/*
 * Drives the options window through its named controls and checks what reaches the settings in O_S
 * and the chart. Settings fill the controls when the window or a page is shown, and a change in a
 * control is written back, for some at once and for others on Enter or a button. Controls about
 * the chart also act on the schedule window's chart if that window is open. Requests to draw end
 * in a hook that only counts them, so these tests see which kind of drawing was asked for, not its
 * picture. A test sets the settings and opens the chart first, then calls Pokaz, and only then
 * looks up controls.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <memory>
#include <vector>

#include "app/ganttseries.h"
#include "app/listyharmonogramow.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanform_opcje.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/tchart.h"
#include "schedule/thistoriars.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "ui/tform_opcje.h"

namespace {

// SetUp leaves the options window unbuilt, so that a test can first change settings or open a
// chart and then see how Pokaz takes them up.
class OknoOpcji : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        O_S->UtworzDomyslneOznaczenia();
    }
    void TearDown() override
    {
        // The options window goes first, while the settings and the chart it works on still exist.
        // The hook follows, because its function holds a pointer to this fixture.
        okno.reset();
        HakRysujGantta() = nullptr;
        ZamknijOkno<TStanForm_k3>();
        // The displayed schedule is a plain pointer into the current list and owns nothing, so it
        // is cleared here and not left pointing at a schedule that may go.
        if (HistoriaRS())
            HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        CentralObjectTest::TearDown();
    }
    void Pokaz()
    {
        okno = std::make_unique<TForm_Opcje>();
        // The unique_ptr deletes the window, so closing must not do it as well.
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->show();
        QApplication::processEvents();
    }
    template <class T>
    T* W(const char* nazwa)
    {
        // Both the object name and the class have to match. A control that is not found is
        // reported by its name, which makes a failure in the long tables below easy to place.
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }
    void Wpisz(const char* nazwa, const QString& tekst, bool enter)
    {
        auto* e = W<QLineEdit>(nazwa);
        // The text goes in key by key, so a handler of text changes runs for each character and
        // sees the unfinished values too. Enter is optional because some edits store while typing
        // and others only when it is pressed.
        e->clear();
        QTest::keyClicks(e, tekst);
        if (enter)
            QTest::keyClick(e, Qt::Key_Return);
    }
    void Klik(const char* nazwa) { W<QAbstractButton>(nazwa)->click(); }
    QAbstractButton* Radio(const char* grupa, int i)
    {
        // The buttons come in the order in which they were added to the group, so i is the
        // position counted from 0. It has to be within the group, as at() does not accept an index
        // beyond the end.
        return W<QGroupBox>(grupa)->findChildren<QRadioButton*>().at(i);
    }
    // The schedule window with a displayed schedule, the one its variant
    // list has chosen; drawings are counted.
    TChart& OtworzWykres()
    {
        TListaHarmonogramow lista;
        lista.push_back(HistoriaRS()->UtworzHarmonogramRS(nullptr));
        HistoriaRS()->SetBiezacaListaHarmonogramow(std::move(lista));
        // The list was moved into the history, so the schedule is fetched from there; the local
        // list no longer holds it.
        HistoriaRS()->WyswietlanyHarmonogram = HistoriaRS()->BiezacaListaHarmonogramow().front().get();
        // The flag decides which counter grows: whole drawings count in rysowaniaCalosci, the
        // others in rysowania. Nothing is painted, so the chart's own repaint count stays free of
        // these requests.
        HakRysujGantta() = [this](THarm_RS&, bool calosc) { ++(calosc ? rysowaniaCalosci : rysowania); };
        TStanForm_k3& k3 = OtworzOkno<TStanForm_k3>();
        ListaHarmonogramowDoOknaHarmonogramu(HistoriaRS()->BiezacaListaHarmonogramow());
        // Item 1 of the variant list is the first schedule, as item 0 does not stand for one.
        // Handlers that draw the chosen schedule again need this choice.
        k3.ComboBox_Warianty.SetItemIndex(1);
        return k3.Chart1;
    }

    std::unique_ptr<TForm_Opcje> okno;
    int rysowania = 0;
    int rysowaniaCalosci = 0;
};

TEST_F(OknoOpcji, ShowingFillsEveryControlFromTheSettings)
{
    // The settings are written straight to their fields before the window exists, so what the
    // controls show below can only have been read from them.
    O_S->UstawieniaINI.Results_ActivePageIndex = 2;
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kDzien, 1});
    O_S->UstawieniaPlikZDanymi.wybCsr = false;
    O_S->UstawieniaPlikZDanymi.wybmIddle = false;
    O_S->UstawieniaINI.iWybranejNazwyStanowiska_WykresGantta = 3;
    O_S->UstawieniaINI.iWybranejNazwyProcesuT = 2;
    O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow = 55;
    O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 4;
    O_S->RozmiarListyH = 7;
    O_S->UstawieniaINI_wykresy.OdZera = false;
    O_S->UstawieniaINI_wykresy.WysokoscBara = 12;
    O_S->UstawieniaINI_wykresy.KoloryOperacjiWgZlecen = true;
    Pokaz();

    EXPECT_EQ(W<QTabWidget>("PageControl1")->currentIndex(), 2);
    EXPECT_EQ(W<QTabWidget>("PageControl1")->count(), 5);
    auto* jednostka = W<QComboBox>("ComboBox_JednostkaCzasuPodstawowa");
    EXPECT_EQ(jednostka->count(), 8);
    EXPECT_EQ(jednostka->currentText(), QStringLiteral("d (dzień)"));
    EXPECT_FALSE(W<QCheckBox>("CheckBox_wybCsr")->isChecked());
    EXPECT_FALSE(W<QCheckBox>("CheckBox_wybmIddle")->isChecked());
    EXPECT_TRUE(W<QCheckBox>("CheckBox_wybCmax")->isChecked());
    EXPECT_TRUE(Radio("RadioGroup_NazwyStanowiskNaGancie", 3)->isChecked());
    // The stored position 2 is the item "Symbol", so positions are counted from 0.
    EXPECT_EQ(W<QComboBox>("ComboBox_DisplayProcesName")->currentText(), QStringLiteral("Symbol"));
    EXPECT_EQ(W<QLineEdit>("Edit_PoziomNiezgodnosciTerminowWGrupachZasobow")->text(), QStringLiteral("55"));
    EXPECT_EQ(W<QLineEdit>("Edit_OpcjaPriorytetuZasobuPowiazanegoKtoryByl")->text(), QStringLiteral("4"));
    // The edit does not show RozmiarListyH: 7 was stored above, yet the window opens with 100.
    EXPECT_EQ(W<QLineEdit>("Edit_SolutionListSize")->text(), QStringLiteral("100"));
    EXPECT_EQ(W<TStringGridView>("SG_OznaczeniaOperacjiNaGancie")->GridModel()->rowCount(), 12);
    EXPECT_EQ(W<QLabel>("Label_TrescOznaczeniaOperacji")->text(), O_S->EtykietaTresciOznaczenia());
    EXPECT_FALSE(W<QCheckBox>("CheckBox_OdZera")->isChecked());
    EXPECT_EQ(W<QSpinBox>("SpinEdit_wysokoscBara")->value(), 12);
    EXPECT_TRUE(Radio("RadioGroup_KoloryOperacji", 1)->isChecked());
    // The pattern is tied to the start of the name. The 24 boxes found are as many as the table in
    // IndicatorBoxesAndNamingControlsWriteTheirFields lists, so a new box needs a row there too.
    EXPECT_EQ(okno->findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^CheckBox_wyb"))).size(), 24);
}

TEST_F(OknoOpcji, UnitButtonsAndPickersSetTheTimeModel)
{
    Pokaz();
    W<QTabWidget>("PageControl1")->setCurrentIndex(0);
    // The items of the combo stand in the order of the TModelCzasu constants, so a constant can
    // serve as the index.
    W<QComboBox>("ComboBox_JednostkaCzasuPodstawowa")->setCurrentIndex(TModelCzasu::kTydzien);
    // No Enter is pressed here; the button stores the unit and the multiplier together.
    Wpisz("Edit_JednostkaCzasuKrotnosc", QStringLiteral("2"), false);
    Klik("Button_SetUnitOfTime");
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TModelCzasu::kTydzien);
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 2);

    // Setting the time emits the picker's change signal, so time zero and the title of the group
    // follow without a button.
    W<QTimeEdit>("DateTimePicker_Czas")->setTime(QTime(7, 8, 9));
    EXPECT_EQ(HourOf(O_S->CzasZero()), 7);
    EXPECT_EQ(SecondOf(O_S->CzasZero()), 9);
    EXPECT_TRUE(W<QGroupBox>("GroupBox_StartDateTime")->title().endsWith(QStringLiteral(" 07:08:09")));

    // The button moves time zero to midnight on day 1 of the week. The hour typed before is lost,
    // and the picker has to show that.
    Klik("Button2");
    EXPECT_EQ(DayOfTheWeek(O_S->CzasZero()), 1);
    EXPECT_EQ(W<QTimeEdit>("DateTimePicker_Czas")->time(), QTime(0, 0, 0)) << "time zero fills the pickers";
}

TEST_F(OknoOpcji, EditsOnTheSchedulingPageStoreAsTheirRulesSay)
{
    Pokaz();
    struct Przypadek {
        const char* tekst;
        uint16_t zapisany;
    };
    // The size is kept in 16 bits without a sign: 70000 is cut to 65535, 0 is raised to 1, and
    // text that is no number gives 100. The edit is then rewritten with the stored value, so the
    // user sees what was made of the input.
    for (const Przypadek& p : std::vector<Przypadek>{{"70000", 65535}, {"0", 1}, {"abc", 100}}) {
        Wpisz("Edit_SolutionListSize", QString::fromLatin1(p.tekst), true);
        EXPECT_EQ(O_S->RozmiarListyH, p.zapisany) << p.tekst;
        EXPECT_EQ(W<QLineEdit>("Edit_SolutionListSize")->text(), QString::number(p.zapisany));
    }
    // Typed key by key, "-1" ends as no limit, never as -1.
    Wpisz("Edit_PoziomNiezgodnosciTerminowWGrupachZasobow", QStringLiteral("-1"), true);
    EXPECT_EQ(O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow, 2147483647);
    // This edit stores on each change, without Enter, and text that is no number counts as 0.
    Wpisz("Edit_OpcjaPriorytetuZasobuPowiazanegoKtoryByl", QStringLiteral("x"), false);
    EXPECT_EQ(O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl, 0);
    Klik("CheckBox_RandomSubProcesses");
    EXPECT_TRUE(O_S->RandomSubProcesses());
}

TEST_F(OknoOpcji, IndicatorBoxesAndNamingControlsWriteTheirFields)
{
    Pokaz();
    const Ustawienia_PlikZDanymi& u = O_S->UstawieniaPlikZDanymi;
    struct Pole {
        const char* nazwa;
        // A reference to the live setting, not a copy: the table is built once, and reading it
        // after a click gives the new value.
        const bool& wartosc;
    };
    const std::vector<Pole> pola{
        {"CheckBox_wybCmax", u.wybCmax},     {"CheckBox_wybCsr", u.wybCsr},       {"CheckBox_wybFmax", u.wybFmax},
        {"CheckBox_wybFsr", u.wybFsr},       {"CheckBox_wybFsum", u.wybFsum},     {"CheckBox_wybLmax", u.wybLmax},
        {"CheckBox_wybLsr", u.wybLsr},       {"CheckBox_wybTmax", u.wybTmax},     {"CheckBox_wybTsr", u.wybTsr},
        {"CheckBox_wybTsum", u.wybTsum},     {"CheckBox_wybKsum", u.wybKsum},     {"CheckBox_wybKLat", u.wybKLat},
        {"CheckBox_wybKTar", u.wybKTar},     {"CheckBox_wybKEar", u.wybKEar},     {"CheckBox_wybYVLPC", u.wybYVLPC},
        {"CheckBox_wybYVSumPC", u.wybYVSumPC}, {"CheckBox_wybYVSrPC", u.wybYVSrPC}, {"CheckBox_wybU", u.wybU},
        {"CheckBox_wybEsr", u.wybEsr},       {"CheckBox_wybEmax", u.wybEmax},     {"CheckBox_wybTSTD", u.wybTSTD},
        {"CheckBox_wybMovOp", u.wybMovOp},   {"CheckBox_wybCrOp", u.wybCrOp},     {"CheckBox_wybmIddle", u.wybmIddle},
    };
    W<QTabWidget>("PageControl1")->setCurrentIndex(1);
    for (const Pole& p : pola) {
        auto* pole = W<QCheckBox>(p.nazwa);
        // The state before the click is remembered, so the check holds whichever way the box
        // starts.
        const bool przed = pole->isChecked();
        Klik(p.nazwa);
        EXPECT_EQ(p.wartosc, !przed) << p.nazwa;
    }

    W<QTabWidget>("PageControl1")->setCurrentIndex(2);
    const Ustawienia_INI& n = O_S->UstawieniaINI;
    struct Nazwa {
        const char* nazwa;
        int pozycja;
        // Again a reference into the settings; the position chosen in the control is expected
        // there unchanged, counted from 0.
        const int32_t& wartosc;
    };
    for (const Nazwa& p : std::vector<Nazwa>{{"ComboBox_DisplayOrderName", 2, n.iWybranejNazwyZleceniaP},
                                             {"ComboBox_DisplayProcesName", 1, n.iWybranejNazwyProcesuT},
                                             {"ComboBox_DisplayResourceName", 3, n.iWybranejNazwyStanowiska},
                                             {"ComboBox_DisplayPracName", 2, n.iWybranejNazwyPracownika}}) {
        W<QComboBox>(p.nazwa)->setCurrentIndex(p.pozycja);
        EXPECT_EQ(p.wartosc, p.pozycja) << p.nazwa;
    }
    for (const Nazwa& p :
         std::vector<Nazwa>{{"RadioGroup_NazwyKolumny_OperacjeTj", 3, n.iWybranejNazwyStanowiska_Operacje_TjTpzKoszt},
                            {"RadioGroup_NazwyKolumny_StrukturyProcesow", 2, n.iWybranejNazwyProcesow_StrukturyProcesow},
                            {"RadioGroup_NazwyStanowiskNaGancie", 1, n.iWybranejNazwyStanowiska_WykresGantta}}) {
        Radio(p.nazwa, p.pozycja)->click();
        EXPECT_EQ(p.wartosc, p.pozycja) << p.nazwa;
    }

    // Showing the page again: the combos from their settings, quietly, and
    // the group combo back to "Id".
    W<QComboBox>("ComboBox_WyswietlanaNazwaGrupyKompetencji")->setCurrentIndex(2);
    // The setting is changed behind the combo's back, from 2 to 1, so the combo can show 1 only if
    // the page reads the settings again.
    O_S->UstawieniaINI.iWybranejNazwyZleceniaP = 1;
    // The spy is put on after the choices above, so it hears only the refilling. A change signal
    // sent then would run the handler and write the setting back as if the user had chosen
    // something.
    QSignalSpy zmiany(W<QComboBox>("ComboBox_DisplayProcesName"), &QComboBox::currentIndexChanged);
    // Leaving the page and coming back is what makes it fill its controls again.
    W<QTabWidget>("PageControl1")->setCurrentIndex(0);
    W<QTabWidget>("PageControl1")->setCurrentIndex(2);
    EXPECT_EQ(W<QComboBox>("ComboBox_DisplayOrderName")->currentIndex(), 1);
    EXPECT_EQ(W<QComboBox>("ComboBox_WyswietlanaNazwaGrupyKompetencji")->currentIndex(), 0);
    EXPECT_EQ(zmiany.count(), 0);
}

// What a box on the chart pages asks for when clicked.
enum class Skutek { Odmaluj, Przerysuj, Calosc, Nic };

TEST_F(OknoOpcji, DrawingSettingBoxesWriteTheirFieldAndDrawAsTheyAsk)
{
    // The chart is opened before the options window, so the window finds it when its pages are
    // shown.
    TChart& chart = OtworzWykres();
    Pokaz();
    W<QTabWidget>("PageControl1")->setCurrentIndex(3);
    Ustawienia_INI_wykresy& w = O_S->UstawieniaINI_wykresy;
    struct Pole {
        const char* nazwa;
        const bool& wartosc;
        Skutek skutek;
    };
    // Each box belongs to one kind: Odmaluj repaints the chart as it stands, Przerysuj and Calosc
    // each end in one whole drawing, and Nic only stores its value.
    const std::vector<Pole> pola{
        {"CheckBox_ZaznaczaniePol_Ramki", w.ZaznaczajObramowaniePol, Skutek::Odmaluj},
        {"CheckBox_ZaznaczaniePol_Polaczenia", w.ZaznaczajPolaczeniaPol, Skutek::Odmaluj},
        {"CheckBox_ZaznaczaniePol_Elipsa", w.ZaznaczajPoleElipsa, Skutek::Odmaluj},
        {"CheckBox_KolorTpz", w.KoloryTPZ, Skutek::Przerysuj},
        {"CheckBox_ShowBreaks", w.ShowBreaks, Skutek::Przerysuj},
        {"CheckBox_ShowSetupTimes", O_S->ShowSetupTimes, Skutek::Przerysuj},
        {"CheckBox_koloryKompetencji", w.KoloryOperacjiPracWgGrupKompetencji, Skutek::Przerysuj},
        {"CheckBox_Gantt_ShowTitle", w.Gantt_ShowTitle, Skutek::Odmaluj},
        {"CheckBox_DateTimeFormat", w.DateTimeFormat, Skutek::Przerysuj},
        {"CheckBox_PokazTylkoZajeteStanowiska", w.Gantt_PokazTylkoZajeteStanowiska, Skutek::Nic},
        {"CheckBox_NiePokazujZlecenZeStatusemB", w.WykresGantta_PokazZleceniaTylkoZeStatusemP, Skutek::Przerysuj},
        {"CheckBox_ZleceniaBnaBialo", w.WykresGantta_ZleceniaBjakPrzerwy, Skutek::Calosc},
        {"CheckBox_ZasobyNa1Gancie", w.WszystkieZasobyNa1Gancie, Skutek::Calosc},
        {"CheckBox_OdZera", w.OdZera, Skutek::Przerysuj},
    };
    for (const Pole& p : pola) {
        const bool przed = W<QCheckBox>(p.nazwa)->isChecked();
        // The repaint count only grows, so it is noted before each click, while the two drawing
        // counters are set back to zero.
        const int odmalowania = chart.RepaintCount();
        rysowania = rysowaniaCalosci = 0;
        Klik(p.nazwa);
        EXPECT_EQ(p.wartosc, !przed) << p.nazwa;
        // The displayed schedule's redraw draws the whole view too; a whole
        // redraw goes straight to the drawing.
        EXPECT_EQ(rysowaniaCalosci, p.skutek == Skutek::Przerysuj || p.skutek == Skutek::Calosc ? 1 : 0) << p.nazwa;
        // The hook paints nothing, so a raised repaint count can come only from a direct repaint.
        // The boxes that ask for a drawing must leave it alone, just as the one that asks for
        // nothing.
        EXPECT_EQ(chart.RepaintCount() > odmalowania, p.skutek == Skutek::Odmaluj) << p.nazwa;
    }
    EXPECT_EQ(chart.Title.Visible, w.Gantt_ShowTitle);
    Radio("RadioGroup_KoloryOperacji", 0)->click();
    EXPECT_FALSE(w.KoloryOperacjiWgZlecen);
}

TEST_F(OknoOpcji, LookControlsActOnTheOpenChartOnly)
{
    TChart& chart = OtworzWykres();
    Pokaz();
    W<QTabWidget>("PageControl1")->setCurrentIndex(3);
    // These boxes start ticked, so one click switches the labels off, and the next one does the
    // same for the outline of the bars.
    Klik("CheckBox_MarksVisible");
    EXPECT_FALSE(chart.Series(1).Marks.Visible);
    Klik("CheckBox_PenVisible");
    EXPECT_FALSE(chart.Series(1).PenVisible);
    Klik("CheckBox15");
    EXPECT_EQ(chart.AllowPanning, TChartPanning::Both);
    W<QSpinBox>("SpinEdit_wysokoscBara")->setValue(9);
    // The marker gets half the bar's height as a whole number: half of 9 is 4.5, kept as 4.
    EXPECT_EQ(chart.Series(3).PointerVertSize, 4);
    W<QSpinBox>("SpinEdit6")->setValue(17);
    EXPECT_EQ(chart.MarginLeft, 17);
    Wpisz("Edit7", QStringLiteral("11"), true);
    EXPECT_EQ(chart.Series(4).Marks.FontSize, 11);
    // The messages are counted before and after, since only one more may come. Text that is no
    // number must leave the axis font at its size of 8.
    const qsizetype komunikaty = zorv::test::ScriptedDialogs().Texts().size();
    Wpisz("Edit11", QStringLiteral("z"), true);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().size(), komunikaty + 1) << "the conversion message";
    EXPECT_EQ(chart.LeftAxis().LabelsFontSize, 8);

    // Ticking the box stores the visible range, here 10 to 50. Typing a width of 20 then unticks
    // it and counts from the left edge, so the axis ends at 10 + 20 = 30.
    chart.BottomAxis().SetMinMax(10, 50);
    Klik("CheckBox_FixView");
    EXPECT_EQ(GanttStoredRange().Maximum, 50);
    Wpisz("Edit1", QStringLiteral("20"), true);
    EXPECT_FALSE(W<QCheckBox>("CheckBox_FixView")->isChecked());
    EXPECT_EQ(chart.BottomAxis().Maximum(), 30);

    W<QTabWidget>("PageControl1")->setCurrentIndex(4);
    Klik("Button12");
    EXPECT_TRUE(chart.Zoomed());
    // The two buttons are pressed one after the other, and the check concerns their joint result:
    // the view is no longer zoomed.
    Klik("Button10");
    Klik("Button9");
    EXPECT_FALSE(chart.Zoomed());
    Wpisz("Edit13", QStringLiteral("Plan"), true);
    EXPECT_EQ(chart.Title.Text, QStringList{QStringLiteral("Plan")});
    // One step of the scroll bar is ten units of rotation, so 30 becomes 300, and the label shows
    // the rotation, not the position of the bar.
    W<QScrollBar>("ScrollBar4")->setValue(30);
    EXPECT_EQ(chart.View3D.Rotation, 300);
    EXPECT_EQ(W<QLabel>("ScrollBar4_Wartosc")->text(), QStringLiteral("300"));
}

TEST_F(OknoOpcji, WithTheScheduleWindowClosedLookControlsChangeNothingAndNothingFails)
{
    Pokaz();
    // Boxes and buttons are picked by the start of their names, so new ones are covered without
    // touching the test. Radio buttons have other names and are left out.
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        if (b->objectName().startsWith(QStringLiteral("CheckBox")) || b->objectName().startsWith(QStringLiteral("Button"))
            || b->objectName().startsWith(QStringLiteral("SpeedButton")))
            b->click();
    // The search goes through all levels, so it also finds the line edits inside the spin boxes.
    for (QLineEdit* e : okno->findChildren<QLineEdit*>())
        QTest::keyClick(e, Qt::Key_Return);
    // Without a chart the handlers have to stop before they convert or report anything, so no
    // message may appear.
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
    W<QScrollBar>("ScrollBar1")->setValue(250);
    W<QScrollBar>("ScrollBar4")->setValue(30);
    EXPECT_EQ(W<QLabel>("ScrollBar1_Wartosc")->text(), QStringLiteral("250")) << "the zoom label always follows";
    // With the chart open the same position gives 300. Here there is no rotation to change, and
    // the label reads 90.
    EXPECT_EQ(W<QLabel>("ScrollBar4_Wartosc")->text(), QStringLiteral("90"));
}

TEST_F(OknoOpcji, BreakTextAndPenWidthStoreEveryChange)
{
    Pokaz();
    // Typed without Enter, so the text is stored as it changes.
    Wpisz("Edit9", QStringLiteral("Pauza"), false);
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.Edit_strPrzerwa, QStringLiteral("Pauza"));
    // The width is kept in 16 bits without a sign: -3 becomes 0 and 70000 becomes 65535, while
    // text that is no number gives 2.
    for (const auto& [tekst, szerokosc] :
         std::vector<std::pair<QString, uint16_t>>{{"x", 2}, {"-3", 0}, {"5", 5}, {"70000", 65535}}) {
        W<QLineEdit>("Edit_SelectionPenWidth")->setText(tekst);
        EXPECT_EQ(O_S->UstawieniaINI_wykresy.Edit_SelectionPenWidth, szerokosc) << tekst.toStdString();
    }
}

TEST_F(OknoOpcji, LabelButtonsRebuildThePattern)
{
    Pokaz();
    // The button for the short form sets the pattern at once, and the label spells it out under
    // its caption on a second line.
    Klik("Button_oznaczenieOperacjiKrotkie");
    EXPECT_EQ(W<QLabel>("Label_TrescOznaczeniaOperacji")->text(),
              QStringLiteral("Treść oznaczenia:\r\n<idZl>.<idP>.<nrOp>.<f/b/c/d>"));
    // Button8 empties the label grid and Button6 takes the grid over into the list, so the list
    // ends up empty.
    Klik("Button8");
    Klik("Button6");
    EXPECT_TRUE(O_S->ListaOznaczenOperacji.empty());
}

TEST_F(OknoOpcji, PointsPerPageTellTheOldValueAndPagesMove)
{
    TChart& chart = OtworzWykres();
    // Bar i runs from i to i + 1 on row i. With two points on a page, the five bars fill three
    // pages of 2, 2 and 1, which leaves room to go forward.
    for (int i = 0; i < 5; ++i)
        chart.Series(1).AddGantt(i, i + 1, i);
    Pokaz();
    W<QTabWidget>("PageControl1")->setCurrentIndex(3);
    Wpisz("Edit_PointsPerPage", QStringLiteral("2"), false);
    // Typing alone does not show the message; the click applies the number. The message names the
    // value that was in force before, 0, while the chart already has 2.
    Klik("CheckBox_noPages");
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), QStringLiteral("form_k3.Chart1.MaxPointsPerPage = 0"));
    EXPECT_EQ(chart.MaxPointsPerPage(), 2);
    // The chart starts on page 1, so one step forward gives 2 and one step back gives 1 again.
    Klik("Button1");
    EXPECT_EQ(chart.Page(), 2);
    Klik("Button3");
    EXPECT_EQ(chart.Page(), 1);
}

} // namespace
