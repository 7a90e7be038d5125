// The schedule problems window and its panel in the main status bar, driven
// through the hooks the program installs: what a drawn schedule shows, the
// filters, opening after a generation, the option in the settings file, the
// saved and copied text, Esc and the end of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "app/gui/oknaprogramu.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/obslugaT.h"
#include "files/gui/raportproblemu.h"
#include "platform/gui/chartpainter.h"
#include "platform/pump.h"
#include "platform/tdatetime.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thistoriars.h"
#include "support/kontrolkiokna.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "ui/tformproblemyharm.h"

namespace {

using zorv::test::Kontrolka;
using zorv::test::ScriptedDialogs;

// Stands in the program's place: it makes the main window, installs the hooks and then calls
// OnScheduleProblems and OnAfterGeneration itself. The problems window and the status panel come
// into being through these calls, so Okno() and Panel() are null until a hook has needed them.
class OknoProblemow : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        UtworzUIState();
        // Windows are hidden and closed many times here, and hiding the last one must not end the
        // application under the tests.
        QApplication::setQuitOnLastWindowClosed(false);
        O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
        // With minutes as the unit and midnight of 5 March 2024 as time zero, the problems' minute
        // 870 (14 hours and 30 minutes) is shown as 05.03.2024 14:30.
        O_S->SetCzasZero(EncodeDateTime(2024, 3, 5, 0, 0, 0, 0));
        glowne_ = new TForm5(QStringList{}, {nullptr, [](const QString&) { return true; }});
        glowne_->show();
        ZainstalujProblemyHarmonogramu();
    }
    void TearDown() override
    {
        // The displayed schedule is a bare pointer into harmonogramy_, whose schedules die with
        // the fixture, so the history must let go of it first.
        if (HistoriaRS())
            HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        OdinstalujProblemyHarmonogramu();
        // A test may already have deleted the main window; the QPointer is then null and this does
        // nothing.
        delete glowne_;
        WyrejestrujOknaProgramu();
        UninstallProblemReport();
        ZwolnijUIState();
        SetPumpHook(nullptr);
        CentralObjectTest::TearDown();
    }

    // A schedule with a problem of each weight given, in order: problem i
    // of order "Z<i>" described "problem <i>", at minute 870 of time zero.
    THarm_RS& Harmonogram(const std::vector<int32_t>& wagi)
    {
        // Each schedule has its own allocation, so references returned earlier stay valid when the
        // vector grows. They live until the end of the test, since the history and the window may
        // still point at them.
        harmonogramy_.push_back(std::make_unique<THarm_RS>());
        THarm_RS& wh = *harmonogramy_.back();
        int i = 0;
        for (const int32_t waga : wagi) {
            auto problem = std::make_unique<TProblemHarm>();
            problem->Waga = waga;
            problem->IdZlecenia = QStringLiteral("Z%1").arg(i);
            problem->Opis = QStringLiteral("problem %1").arg(i);
            problem->Czas = 870;
            wh.ListaProblemow.push_back(std::move(problem));
            ++i;
        }
        return wh;
    }
    // Looked up anew on each call and null when there is no panel, so a test can follow the panel
    // coming and going.
    QWidget* Panel() const { return glowne_->statusBar()->findChild<QWidget*>(QStringLiteral("StatusPanel6")); }
    TFormProblemyHarm* Okno() const { return FormProblemyHarm; }
    template <class T>
    T* W(const char* nazwa) const
    {
        return Kontrolka<T>(FormProblemyHarm, nazwa);
    }
    QTreeWidget* Lista() const { return W<QTreeWidget>("lvLista"); }
    // The colour at the middle of the status panel's dot.
    QColor Kropka() const
    {
        const QImage obraz = Panel()->grab().toImage();
        // The dot starts 3 pixels in from the corner and is at most 12 wide: for a panel 20 pixels
        // high d = min(14, 12) = 12, and the middle is at 3 + 6 = 9.
        const int d = std::min(obraz.height() - 6, 12);
        return obraz.pixelColor(3 + d / 2, 3 + d / 2);
    }
    void KliknijPanel() const { QTest::mouseClick(Panel(), Qt::LeftButton, {}, QPoint(20, 5)); }

    QPointer<TForm5> glowne_;
    std::vector<std::unique_ptr<THarm_RS>> harmonogramy_;
};

TEST_F(OknoProblemow, ADrawnScheduleShowsItsCountDotListAndDetail)
{
    // Weight 1 is an error, 2 a warning, 3 an information entry, and the dot takes the colour of
    // the gravest one present. Panel and counters cover all entries but the rows only the filtered
    // ones, and information is filtered out at first: {3, 1, 2, 1} counts 4 problems, shows 3 rows
    // and starts with the detail of "problem 1", while {3, 3} counts 2 and shows none.
    const struct {
        std::vector<int32_t> wagi;
        const char* panel;
        TColor kropka;
        int wiersze;
        const char* opis;
        const char* liczniki;
    } przypadki[] = {
        {{}, "Problemy: brak", clGreen, 0, "Wyświetlany harmonogram nie ma problemów.",
         "Błędy: 0, ostrzeżenia: 0, informacje: 0"},
        {{3, 3}, "Problemy: 2", clSkyBlue, 0, "Brak wpisów przy wybranych filtrach.",
         "Błędy: 0, ostrzeżenia: 0, informacje: 2"},
        {{3, 2}, "Problemy: 2", 0x00A5FF, 1, "problem 1", "Błędy: 0, ostrzeżenia: 1, informacje: 1"},
        {{3, 1, 2, 1}, "Problemy: 4 (błędy: 2)", clRed, 3, "problem 1", "Błędy: 2, ostrzeżenia: 1, informacje: 1"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.panel);
        THarm_RS& wh = Harmonogram(p.wagi);
        // Drawing a schedule creates the window and updates the panel but does not show the
        // window; the click on the panel does that.
        OnScheduleProblems(&wh);
        ASSERT_NE(Okno(), nullptr);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Okno()->Stan().TekstPanelu(), QString::fromUtf8(p.panel));
        EXPECT_EQ(Kropka(), ToQColor(p.kropka));
        KliknijPanel();
        EXPECT_TRUE(Okno()->isVisible());
        EXPECT_EQ(Okno()->windowTitle(), QStringLiteral("Problemy harmonogramu - ") + OpisShort(wh, 50).left(50));
        EXPECT_EQ(Lista()->topLevelItemCount(), p.wiersze);
        EXPECT_EQ(W<QPlainTextEdit>("mmOpis")->toPlainText(), QString::fromUtf8(p.opis));
        EXPECT_EQ(W<QLabel>("lblSuma")->text(), QString::fromUtf8(p.liczniki));
        // Hidden again so that the next case has to open it by a click of its own.
        Okno()->hide();
    }
    // Only one panel however many schedules were drawn.
    EXPECT_EQ(glowne_->statusBar()->findChildren<QWidget*>(QStringLiteral("StatusPanel6")).size(), 1);
}

TEST_F(OknoProblemow, TheWindowIsBuiltWithItsFiltersButtonsAndColumns)
{
    OnScheduleProblems(&Harmonogram({}));
    EXPECT_EQ(Okno()->size(), QSize(980, 400));
    // Owned by the main window, so it stays in front of it.
    EXPECT_EQ(Okno()->parentWidget(), glowne_);
    EXPECT_TRUE(Okno()->isWindow());
    // Without this exclusion the problems window could keep the application running after the main
    // window is closed.
    EXPECT_FALSE(Okno()->testAttribute(Qt::WA_QuitOnClose));
    // Errors and warnings are shown from the start, information entries only on request, and
    // opening after a generation is on by default.
    const struct {
        const char* nazwa;
        const char* napis;
        QRect miejsce;
        bool zaznaczone;
    } pola[] = {
        {"cbBledy", "Błędy", {8, 9, 70, 17}, true},
        {"cbOstrzezenia", "Ostrzeżenia", {82, 9, 100, 17}, true},
        {"cbInformacje", "Informacje", {186, 9, 100, 17}, false},
        {"cbAuto", "Otwieraj po generowaniu", {482, 9, 210, 17}, true},
    };
    for (const auto& p : pola) {
        SCOPED_TRACE(p.nazwa);
        const auto* pole = W<QCheckBox>(p.nazwa);
        ASSERT_NE(pole, nullptr);
        EXPECT_EQ(pole->text(), QString::fromUtf8(p.napis));
        EXPECT_EQ(pole->geometry(), p.miejsce);
        EXPECT_EQ(pole->isChecked(), p.zaznaczone);
    }
    EXPECT_EQ(W<QPushButton>("btnKopiuj")->geometry(), QRect(300, 5, 80, 25));
    EXPECT_EQ(W<QPushButton>("btnZapisz")->text(), "Zapisz...");
    EXPECT_EQ(W<QPushButton>("btnZapisz")->toolTip(), "Zapisz widoczne wpisy do pliku tekstowego");
    EXPECT_EQ(W<QWidget>("PanelGora")->height(), 34);
    EXPECT_TRUE(W<QPlainTextEdit>("mmOpis")->isReadOnly());
    const QStringList kolumny{"Waga", "Zlecenie", "Operacja", "Stanowisko", "Kiedy", "Opis"};
    const int szerokosci[] = {90, 90, 170, 90, 110, 400};
    ASSERT_EQ(Lista()->columnCount(), 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Lista()->headerItem()->text(k), kolumny[k]);
        EXPECT_EQ(Lista()->columnWidth(k), szerokosci[k]);
    }
}

TEST_F(OknoProblemow, RowsCarryWeightOrderOperationMomentAndColour)
{
    THarm_RS& wh = Harmonogram({1, 2, 3});
    // A negative time means that the problem has no moment, so its "Kiedy" cell must stay empty
    // instead of showing a date before time zero.
    wh.ListaProblemow[1]->Czas = -1;
    wh.ListaProblemow[0]->KodOperacji = QStringLiteral("OP1");
    wh.ListaProblemow[0]->NazwaOperacji = QStringLiteral("Toczenie");
    wh.ListaProblemow[0]->IdStanowiska = QStringLiteral("S1");
    OnScheduleProblems(&wh);
    Okno()->PokazOkno();
    // Two rows for three problems, because the information filter starts unticked.
    ASSERT_EQ(Lista()->topLevelItemCount(), 2);
    const QTreeWidgetItem* blad = Lista()->topLevelItem(0);
    // The operation cell joins the code and the name with a space.
    const QStringList kolumny{"Błąd", "Z0", "OP1 Toczenie", "S1", "05.03.2024 14:30", "problem 0"};
    for (int k = 0; k < kolumny.size(); ++k)
        EXPECT_EQ(blad->text(k), kolumny[k]) << k;
    EXPECT_EQ(blad->foreground(0).color(), ToQColor(clMaroon));
    const QTreeWidgetItem* ostrzezenie = Lista()->topLevelItem(1);
    EXPECT_EQ(ostrzezenie->text(0), "Ostrzeżenie");
    EXPECT_EQ(ostrzezenie->text(4), QString());
    EXPECT_EQ(ostrzezenie->foreground(0).color(), QColor(156, 90, 0));

    // The filters pick the rows; the counts stay those of every entry.
    QTest::mouseClick(W<QCheckBox>("cbInformacje"), Qt::LeftButton);
    // Information is now on and errors off, so problems 1 and 2 remain. The row that had been
    // first is gone, and the detail has to move on to the new first row, "problem 1".
    QTest::mouseClick(W<QCheckBox>("cbBledy"), Qt::LeftButton);
    ASSERT_EQ(Lista()->topLevelItemCount(), 2);
    EXPECT_EQ(Lista()->topLevelItem(0)->text(0), "Ostrzeżenie");
    EXPECT_EQ(Lista()->topLevelItem(1)->text(0), "Informacja");
    EXPECT_EQ(W<QPlainTextEdit>("mmOpis")->toPlainText(), "problem 1");
    EXPECT_EQ(W<QLabel>("lblSuma")->text(), "Błędy: 1, ostrzeżenia: 1, informacje: 1");
    // Choosing a row shows its detail.
    Lista()->setCurrentItem(Lista()->topLevelItem(1));
    EXPECT_EQ(W<QPlainTextEdit>("mmOpis")->toPlainText(), "problem 2");
}

TEST_F(OknoProblemow, AGenerationWithErrorsOpensTheWindowUnlessTheOptionIsCleared)
{
    // Warnings alone do not open it.
    HistoriaRS()->WyswietlanyHarmonogram = &Harmonogram({2, 3});
    // A null schedule with no window open creates nothing; it only clears what already exists.
    OnScheduleProblems(nullptr);
    EXPECT_EQ(Okno(), nullptr);
    // Warnings create the window and fill the panel but leave the window hidden, since only a
    // weight of 1 makes a generation open it.
    OnAfterGeneration();
    ASSERT_NE(Okno(), nullptr);
    EXPECT_FALSE(Okno()->isVisible());
    EXPECT_EQ(Okno()->Stan().TekstPanelu(), "Problemy: 2");

    HistoriaRS()->WyswietlanyHarmonogram = &Harmonogram({1, 3, 1});
    OnAfterGeneration();
    EXPECT_TRUE(Okno()->isVisible());
    EXPECT_EQ(Okno()->Stan().TekstPanelu(), "Problemy: 3 (błędy: 2)");

    // The key goes to the list and not to the window, as it would for a user who has just picked a
    // row, and must still hide the window.
    QTest::keyClick(Lista(), Qt::Key_Escape);
    EXPECT_FALSE(Okno()->isVisible());
    QTest::mouseClick(W<QCheckBox>("cbAuto"), Qt::LeftButton);
    EXPECT_FALSE(Okno()->FAuto);
    // Without a displayed schedule the first one listed is taken.
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    TListaHarmonogramow lista;
    lista.push_back(std::make_unique<THarm_RS>());
    lista.back()->ListaProblemow.push_back(std::make_unique<TProblemHarm>());
    lista.back()->ListaProblemow.back()->Waga = 1;
    // The list moves into the history, which owns it from here on. Nothing is marked as displayed,
    // so the panel text below can only come from the first schedule of this list.
    HistoriaRS()->SetBiezacaListaHarmonogramow(std::move(lista));
    OnAfterGeneration();
    // With the option off even an error leaves the window hidden, though its text is still brought
    // up to date.
    EXPECT_FALSE(Okno()->isVisible());
    EXPECT_EQ(Okno()->Stan().TekstPanelu(), "Problemy: 1 (błędy: 1)");
}

TEST_F(OknoProblemow, ClearingTheOptionWritesFalseAndKeepsTheOtherKeys)
{
    WriteIni("[Ogolne]\r\nJezyk=POL\r\n[Okna]\r\nUklad=2\r\n");
    OnScheduleProblems(&Harmonogram({1}));
    Okno()->PokazOkno();
    auto* opcja = W<QCheckBox>("cbAuto");
    EXPECT_TRUE(opcja->isChecked());
    QTest::mouseClick(opcja, Qt::LeftButton);
    // The new key is added at the end of the existing [Okna] section, and the other sections, keys
    // and line ends stay as they were.
    EXPECT_EQ(ReadIni(), "[Ogolne]\r\nJezyk=POL\r\n[Okna]\r\nUklad=2\r\nProblemyHarmonogramuAuto=0\r\n");

    // Settings taken over from input data are not written back.
    O_S->UstawieniaNadpisaneZDanychWejsciowych = true;
    // The second click turns the option on again in memory only: FAuto is true while the file
    // still says 0.
    QTest::mouseClick(opcja, Qt::LeftButton);
    EXPECT_TRUE(Okno()->FAuto);
    EXPECT_TRUE(ReadIni().endsWith("ProblemyHarmonogramuAuto=0\r\n"));
}

TEST_F(OknoProblemow, AWindowCreatedAfterTheOptionWasClearedStartsCleared)
{
    WriteIni("[Okna]\r\nProblemyHarmonogramuAuto=0\r\n");
    OnScheduleProblems(&Harmonogram({1}));
    // The option is read from the file when the window is made, so the file has to be written
    // before the first schedule is drawn.
    EXPECT_FALSE(Okno()->FAuto);
    EXPECT_FALSE(W<QCheckBox>("cbAuto")->isChecked());
    // Ticking it from the file did not write it.
    EXPECT_EQ(ReadIni(), "[Okna]\r\nProblemyHarmonogramuAuto=0\r\n");
}

TEST_F(OknoProblemow, SavedAndCopiedTextHoldsTheVisibleEntriesOneALine)
{
    // The middle problem is an information entry, hidden by the default filter, so the saved text
    // must hold only Z0 and Z2.
    THarm_RS& wh = Harmonogram({1, 3, 2});
    wh.ListaProblemow[0]->Opis = QStringLiteral("zła\tkolejność");
    // A tab or line break inside a field would split the row, so each such character becomes one
    // space. "\r\n" is two characters, which is why "pierwsza  druga" has two spaces in the
    // expected text.
    wh.ListaProblemow[0]->Przyczyna = QStringLiteral("pierwsza\r\ndruga");
    wh.ListaProblemow[0]->Podpowiedz = QStringLiteral("zmień kolejność");
    OnScheduleProblems(&wh);
    Okno()->PokazOkno();
    const QString plik = FolderPath("problemy.txt");
    TDialogAnswer odpowiedz;
    odpowiedz.Files = {plik};
    ScriptedDialogs().Answer(odpowiedz);
    QTest::mouseClick(W<QPushButton>("btnZapisz"), Qt::LeftButton);
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records()[0].Kind, TDialogKind::SaveFile);
    // For a save dialog the record's text is the file name offered to the user; the file is
    // written under the name the script answers with.
    EXPECT_EQ(ScriptedDialogs().Records()[0].Text, "problemy_harmonogramu.txt");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts with the three UTF-8 byte order mark bytes. Some literals are split after an
    // escape because a hex escape takes in every hex digit that follows: "\x85d" would be read as
    // one number, while "\x85" "d" gives the byte and then the letter.
    const QByteArray oczekiwany =
        "\xEF\xBB\xBF" "Problemy harmonogramu - " + OpisShort(wh, 50).left(50).toUtf8() +
        "\r\n"
        "Waga\tZlecenie\tOperacja\tStanowisko\tKiedy\tOpis\tPrzyczyna\tCo zrobi\xC4\x87\r\n"
        "B\xC5\x82\xC4\x85" "d\tZ0\t\t\t05.03.2024 14:30\tz\xC5\x82" "a kolejno\xC5\x9B\xC4\x87\tpierwsza  druga\t"
        "zmie\xC5\x84 kolejno\xC5\x9B\xC4\x87\r\n"
        "Ostrze\xC5\xBC" "enie\tZ2\t\t\t05.03.2024 14:30\tproblem 2\t\t\r\n";
    EXPECT_EQ(f.readAll(), oczekiwany);

    QTest::mouseClick(W<QPushButton>("btnKopiuj"), Qt::LeftButton);
    // The clipboard gets the same text without the byte order mark, hence the first three bytes
    // are skipped.
    EXPECT_EQ(QApplication::clipboard()->text().toUtf8(), oczekiwany.mid(3));

    // A cancelled dialog writes nothing.
    f.close();
    // The earlier file has to go first, otherwise it would still be found after the cancelled
    // save.
    QFile::remove(plik);
    ScriptedDialogs().AnswerCancel();
    QTest::mouseClick(W<QPushButton>("btnZapisz"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(plik));

    // A save that cannot be written says so.
    ScriptedDialogs().Clear();
    // The folder "brak" is not created by this test, so the file cannot be opened for writing.
    odpowiedz.Files = {FolderPath("brak/problemy.txt")};
    ScriptedDialogs().Answer(odpowiedz);
    QTest::mouseClick(W<QPushButton>("btnZapisz"), Qt::LeftButton);
    // The dialog itself is the first record and the message about the failed save the second.
    ASSERT_EQ(ScriptedDialogs().Records().size(), 2);
    EXPECT_EQ(ScriptedDialogs().Records()[1].Kind, TDialogKind::Message);
    EXPECT_FALSE(ScriptedDialogs().Records()[1].Text.isEmpty());
}

TEST_F(OknoProblemow, EscHidesTheWindowAndNoScheduleEmptiesIt)
{
    OnScheduleProblems(&Harmonogram({1, 2}));
    // Only the left button opens the window, so a right click on the same spot must leave it
    // hidden.
    QTest::mouseClick(Panel(), Qt::RightButton, {}, QPoint(20, 5));
    EXPECT_FALSE(Okno()->isVisible());
    KliknijPanel();
    ASSERT_TRUE(Okno()->isVisible());
    QTest::keyClick(Okno(), Qt::Key_Escape);
    EXPECT_FALSE(Okno()->isVisible());
    // Esc hides the window without dropping its entries, so another click on the panel could show
    // them again.
    EXPECT_EQ(Okno()->Stan().FWpisy.size(), 2u);
    // A generation starts: the window stays, empty, and the panel is blank
    // and no longer opens it.
    OnScheduleProblems(nullptr);
    ASSERT_NE(Okno(), nullptr);
    EXPECT_TRUE(Okno()->Stan().FWpisy.empty());
    EXPECT_EQ(Okno()->Stan().TekstPanelu(), QString());
    // Pixel 9, 9 is where the middle of the dot would be; finding the plain background there shows
    // that the dot is gone as well as the text.
    EXPECT_EQ(Panel()->grab().toImage().pixelColor(9, 9), Panel()->palette().color(QPalette::Window));
    KliknijPanel();
    EXPECT_FALSE(Okno()->isVisible());
}

TEST_F(OknoProblemow, ADoubleClickOnAnEntryWithoutAnOperationBeeps)
{
    OnScheduleProblems(&Harmonogram({1}));
    Okno()->PokazOkno();
    // The row's rectangle is dependable only once the window is laid out on the screen, so the
    // test waits for that before computing the point.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Okno()));
    QTreeWidgetItem* wiersz = Lista()->topLevelItem(0);
    ASSERT_NE(wiersz, nullptr);
    const QPoint punkt = Lista()->visualItemRect(wiersz).center();
    // Qt's item views accept a double click only on the item that was pressed before, so a plain
    // click goes first.
    QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseDClick(Lista()->viewport(), Qt::LeftButton, {}, punkt);
    ASSERT_FALSE(ScriptedDialogs().Records().isEmpty());
    // The problem has no operation code, so there is nothing to go to and the double click is
    // answered with a beep.
    EXPECT_EQ(ScriptedDialogs().Records().back().Kind, TDialogKind::Beep);
}

TEST_F(OknoProblemow, TheEndOfTheProgramClearsTheHooksAndRemovesThePanel)
{
    OnScheduleProblems(&Harmonogram({1}));
    ASSERT_NE(Panel(), nullptr);
    // TearDown makes this call again, so uninstalling has to bear being repeated.
    OdinstalujProblemyHarmonogramu();
    // An uninstalled hook is empty and converts to false, which lets a caller test it before
    // calling.
    EXPECT_FALSE(static_cast<bool>(OnScheduleProblems));
    EXPECT_FALSE(static_cast<bool>(OnAfterGeneration));
    EXPECT_EQ(Okno(), nullptr);
    EXPECT_EQ(Panel(), nullptr);
    // A main window that went first takes its panel along; the next one
    // gets a panel of its own.
    ZainstalujProblemyHarmonogramu();
    OnScheduleProblems(&Harmonogram({2}));
    // The problems window is a child of the main window, so both it and the panel go with this
    // delete while the hooks stay installed.
    delete glowne_;
    glowne_ = new TForm5(QStringList{}, {nullptr, [](const QString&) { return true; }});
    // The hook must notice that the old window and panel are gone and build new ones in the new
    // main window.
    OnScheduleProblems(&Harmonogram({2}));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Okno()->Stan().TekstPanelu(), "Problemy: 1");
    delete glowne_;
    // The reverse of TearDown's order: here the main window is already gone when the hooks are
    // removed, and that must work too.
    OdinstalujProblemyHarmonogramu();
    EXPECT_EQ(Okno(), nullptr);
}

} // namespace
