/*
 * Checks the test runner through its menu item, through direct calls and through its command-line
 * timer step, on a bare window with scripted dialogs. A test installs the problem report, which
 * runs the hook that brings in the runner, then queues dialog answers, starts a run and reads back
 * the recorded dialogs and the run folders under the documents folder. Answers must be queued
 * before the trigger, because the run asks its questions while trigger() is still executing. The
 * hooks and the test-mode flag are global, so the fixture sets or clears the hooks around each
 * test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "app/obslugaT.h"
#include "app/otwarciestartowe.h"
#include "files/gui/raportproblemu.h"
#include "files/pakietzorv.h"
#include "model/tprogramprodukcji.h"
#include "platform/programpaths.h"
#include "platform/pump.h"
#include "schedule/thistoriars.h"
#include "selftest/runtests.h"
#include "selftest/gui/uruchamiacztestow.h"
#include "support/modeltestowfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// A window with the menus the problem report joins, the runner installed
// through the report's installation as at start-up.
class UruchamiaczTestowOkno : public zorv::test::ModelTestowTest {
protected:
    void SetUp() override
    {
        ModelTestowTest::SetUp();
        okno_ = std::make_unique<QWidget>();
        auto* pasek = new QMenuBar(okno_.get());
        (new QVBoxLayout(okno_.get()))->setMenuBar(pasek);
        widok_ = pasek->addMenu(QStringLiteral("&Widok"));
        widok_->setObjectName(QStringLiteral("MenuG_Widok1"));
        pomoc_ = pasek->addMenu(QStringLiteral("&Pomoc"));
        pomoc_->setObjectName(QStringLiteral("MenuG_Pomoc"));
        // Only the hook is set here; the runner comes in when Zainstaluj is called, so a test can
        // still choose the mode first.
        TestRunnerInstallHook() = InstallTestRunner;
    }
    void TearDown() override
    {
        // The pump and menu hooks may hold lambdas that refer to locals of a test body that has
        // ended, so they must not outlive it. The report and the runner are removed while the
        // window with their menus still exists.
        SetPumpHook(nullptr);
        UninstallProblemReport();
        UninstallTestRunner();
        TestRunnerInstallHook() = nullptr;
        OnTestsMenu() = nullptr;
        okno_.reset();
        ModelTestowTest::TearDown();
    }

    void Zainstaluj(bool trybTestowy)
    {
        // The flag has to stand before the installation, which decides at that point whether the
        // tests item is added.
        O_S->TrybTestowy = trybTestowy;
        InstallProblemReport(pomoc_, nullptr, widok_);
    }
    // Looked up by name on each call and not cached: a null result is how a test sees that the
    // item is absent.
    QAction* Pozycja() const { return okno_->findChild<QAction*>(QStringLiteral("mniTestyWszystkie")); }
    QMenu* MenuTestow() const { return okno_->findChild<QMenu*>(QStringLiteral("MenuG_Testy")); }
    static QStringList Katalogi()
    {
        // Gives bare folder names without the path. Their number shows how many runs wrote
        // results, and an empty list shows that none started.
        return QDir(DocumentsFolder() + QStringLiteral("/ZoRV/Raporty")).entryList({QStringLiteral("testy_*")}, QDir::Dirs);
    }
    static QStringList Teksty() { return ScriptedDialogs().Texts(); }

    std::unique_ptr<QWidget> okno_;
    QMenu* widok_ = nullptr;
    QMenu* pomoc_ = nullptr;
};

// One record serves both kinds of question: the text answers a query, the files answer a file
// dialog.
TDialogAnswer Odpowiedz(const QString& tekst, const QStringList& pliki = {})
{
    TDialogAnswer odpowiedz;
    odpowiedz.Text = tekst;
    odpowiedz.Files = pliki;
    return odpowiedz;
}

const QString kPytanie = QStringLiteral("Numery testow (np. 1-10 albo 1-4,7); lista w wyniki.txt:");

TEST_F(UruchamiaczTestowOkno, TheItemLeadsTheTestsMenuInTestModeOnly)
{
    for (bool trybTestowy : {false, true}) {
        QMenu* dodanaDo = nullptr;
        // The lambda writes to a variable of this pass only; the next pass replaces it and
        // TearDown clears it.
        OnTestsMenu() = [&](QMenu* menu) { dodanaDo = menu; };
        Zainstaluj(trybTestowy);
        if (!trybTestowy) {
            EXPECT_EQ(Pozycja(), nullptr);
            EXPECT_EQ(dodanaDo, nullptr);
        } else {
            ASSERT_NE(Pozycja(), nullptr);
            ASSERT_NE(MenuTestow(), nullptr);
            const QList<QAction*> pozycje = MenuTestow()->actions();
            // Three entries at least: the item, its separator and something after it. The
            // assertion also guards the indexing below.
            ASSERT_GE(pozycje.size(), 3);
            EXPECT_EQ(pozycje[0], Pozycja());
            EXPECT_TRUE(pozycje[1]->isSeparator());
            EXPECT_EQ(Pozycja()->text(), "test - TESTY (wszystkie / wybrane)...");
            EXPECT_EQ(dodanaDo, MenuTestow());
        }
        // Both passes share one window, so the first installation is taken away before the next
        // one adds its own.
        UninstallProblemReport();
        UninstallTestRunner();
    }
}

TEST_F(UruchamiaczTestowOkno, TheItemRunsTheListFromTheQueryAndShowsTheSummaryAndFolder)
{
    Zainstaluj(true);
    ScriptedDialogs().Answer(Odpowiedz(QStringLiteral("1")));
    Pozycja()->trigger();
    const QList<TDialogRecord>& zapisy = ScriptedDialogs().Records();
    // Exactly two dialogs, the list query and the closing summary. A third would mean that a run
    // asks something nobody scripted.
    ASSERT_EQ(zapisy.size(), 2) << Teksty().join('\n').toStdString();
    EXPECT_EQ(zapisy[0].Kind, TDialogKind::InputQuery);
    EXPECT_EQ(zapisy[0].Caption, "Testy ZoRV");
    EXPECT_EQ(zapisy[0].Text, kPytanie);
    // The folder's full name is not predicted but found by its prefix, which works only while
    // there is a single run folder.
    ASSERT_EQ(Katalogi().size(), 1);
    const QString katalog = DocumentsFolder() + QStringLiteral("/ZoRV/Raporty/") + Katalogi()[0] + QLatin1Char('/');
    EXPECT_EQ(zapisy[1].Text, QStringLiteral("Testy zakonczone.\n\nPODSUMOWANIE;testow=1;ok=1;uwagi=0;bledy=0\n\n") + katalog
                                  + QStringLiteral("wyniki.txt"));
    EXPECT_TRUE(QFile::exists(katalog + QStringLiteral("straznik_typy.txt")));
    EXPECT_FALSE(UruchamiaczTestow()->Trwa());
}

TEST_F(UruchamiaczTestowOkno, CancellingTheQueryRunsNothing)
{
    Zainstaluj(true);
    ScriptedDialogs().AnswerCancel();
    Pozycja()->trigger();
    EXPECT_EQ(Teksty(), QStringList{kPytanie});
    EXPECT_TRUE(Katalogi().isEmpty());
}

TEST_F(UruchamiaczTestowOkno, WithoutOrdersItAsksToOpenAModelFirst)
{
    const QString pytanie = QStringLiteral("Brak otwartego modelu (albo model bez zlecen).\nTesty dzialaja na modelu "
                                           "otwartym w programie - otworzyc model z pliku (.zorv / .mro)?");
    ProgramProdukcji()->UsunWszystkieZleceniaP();
    // The model is saved after its orders are removed, so the file opened in the second half has
    // no orders either.
    const QString pusty = FolderPath(QStringLiteral("pusty.zorv"));
    QString raport;
    ASSERT_TRUE(SaveModelPackage(pusty, raport)) << raport.toStdString();
    Zainstaluj(true);

    ScriptedDialogs().AnswerButton(TModalResult::mrNo);
    Pozycja()->trigger();
    EXPECT_EQ(Teksty(), QStringList{pytanie});
    EXPECT_EQ(ScriptedDialogs().Records()[0].Type, TMsgDlgType::mtConfirmation);

    ScriptedDialogs().Clear();
    // The last answer queued cancels the list query, which is why no run folder is expected
    // although a model was opened.
    ScriptedDialogs().AnswerButton(TModalResult::mrYes);
    ScriptedDialogs().Answer(Odpowiedz(QString(), {pusty}));
    ScriptedDialogs().AnswerButton(TModalResult::mrOk);
    ScriptedDialogs().AnswerCancel();
    Pozycja()->trigger();
    const QStringList teksty = Teksty();
    EXPECT_EQ(teksty.value(0), pytanie);
    // The notice may stand anywhere among the texts; only the opening question and the final query
    // are tied to a position.
    EXPECT_TRUE(teksty.contains(QStringLiteral("Model nie ma zlecen - testy generowania (9-11) zostana pominiete.")))
        << teksty.join('\n').toStdString();
    EXPECT_EQ(teksty.last(), kPytanie) << "the list is asked for after the notice";
    EXPECT_EQ(O_S->NazwaBazyZeSciezka, pusty);
    EXPECT_TRUE(Katalogi().isEmpty());
}

// A run pumps messages between its tests, so the item can be chosen again
// while it runs: the second start is refused.
TEST_F(UruchamiaczTestowOkno, ASecondStartWhileARunGoesIsRefused)
{
    Zainstaluj(true);
    bool ponownie = false;
    SetPumpHook([&] {
        if (!ponownie) {
            // Set before the trigger: if the refused start pumped messages too, the hook would
            // otherwise trigger again without end.
            ponownie = true;
            Pozycja()->trigger();
        }
    });
    ScriptedDialogs().Answer(Odpowiedz(QStringLiteral("1-2")));
    Pozycja()->trigger();
    const QStringList teksty = Teksty();
    // One query, one refusal, one summary. The second start is turned away before its own query,
    // so the single queued answer is enough.
    ASSERT_EQ(teksty.size(), 3) << teksty.join('\n').toStdString();
    EXPECT_EQ(teksty[0], kPytanie);
    EXPECT_EQ(teksty[1], "Testy juz trwaja - poczekaj na ich koniec.");
    EXPECT_TRUE(teksty[2].startsWith(QStringLiteral("Testy zakonczone.\n\nPODSUMOWANIE;testow=2;")));
    EXPECT_EQ(Katalogi().size(), 1);
}

} // namespace

namespace {

// With the scheduling-settings window open, the tests generate through its
// generate button, which also takes the programme window's pending edits.
TEST_F(UruchamiaczTestowOkno, GenerationGoesThroughTheSettingsWindowsButtonWhileItIsOpen)
{
    Zainstaluj(true);
    QWidget ustawienia;
    // The window is recognised by this property, so a plain widget can stand for the real settings
    // window.
    ustawienia.setProperty("KlasaOkna", QStringLiteral("TForm_UstawieniaHarm"));
    auto* przycisk = new QPushButton(QStringLiteral("Harmonogramowanie"), &ustawienia);
    przycisk->setObjectName(QStringLiteral("BitBtn_GenerateSchedules"));
    int klikniecia = 0;
    QObject::connect(przycisk, &QPushButton::clicked, [&] { ++klikniecia; });
    ustawienia.show();
    RunTests(QStringLiteral("9"));
    // The button only counts its clicks and generates nothing, so an empty schedule list proves
    // that no other way of generating was used as well.
    EXPECT_EQ(klikniecia, 1);
    EXPECT_TRUE(HistoriaRS()->BiezacaListaHarmonogramow().empty()) << "the central run was not called";

    ustawienia.hide();
    ustawienia.setProperty("KlasaOkna", QStringLiteral("TForm_Inne"));
    RunTests(QStringLiteral("9"));
    // Still 1: the hidden window under another class name is passed over, and the schedules now
    // come from the central run.
    EXPECT_EQ(klikniecia, 1);
    EXPECT_FALSE(HistoriaRS()->BiezacaListaHarmonogramow().empty());
}

} // namespace

namespace {

// The command-line run sees the model named on the command line: its open
// is finished before the tests.
TEST_F(UruchamiaczTestowOkno, TheCommandLineRunFinishesThePendingOpenFirst)
{
    // Installed without test mode, so there is no menu item; the command-line run does not depend
    // on it.
    Zainstaluj(false);
    const QString zLinii = FolderPath(QStringLiteral("z_linii.zorv"));
    PendingOpenPath = zLinii;
    UruchamiaczTestow()->FLista = QStringLiteral("0");
    // The timer step is called directly, so the test needs no event loop or waiting.
    UruchamiaczTestow()->RunnerTimerTick();
    EXPECT_TRUE(PendingOpenPath.isEmpty());
    ASSERT_EQ(Katalogi().size(), 1);
    EXPECT_TRUE(Katalogi()[0].endsWith(QStringLiteral("_z_linii")));
    QFile wyniki(DocumentsFolder() + QStringLiteral("/ZoRV/Raporty/") + Katalogi()[0] + QStringLiteral("/wyniki.txt"));
    ASSERT_TRUE(wyniki.open(QIODevice::ReadOnly));
    // The line ends on both sides make this match a whole line, not a longer path that merely
    // contains this one.
    EXPECT_TRUE(wyniki.readAll().contains("\r\nMODEL;" + zLinii.toUtf8() + "\r\n"));
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty()) << "an unattended run asks nothing";
}

} // namespace
