/*
 * Checks how the problem-report commands are put into a window's menus, taken out again, and led
 * to the report window. Each test starts from a fresh window with its menus, calls
 * InstallProblemReport with the help menu, the item to insert before and the view menu, and then
 * compares object names or triggers items. Installing also sets process-wide state: the handler,
 * the exception hook, the stack providers and the hook used by the package menus. That is why
 * settings such as TrybTestowy, Language or a test hook are set before installing, and why
 * TearDown uninstalls after each test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/gui/zorvapplication.h"
#include "app/obslugaT.h"
#include "files/gui/menupakietu.h"
#include "files/gui/obslugaraportu.h"
#include "files/gui/raportproblemu.h"
#include "oknoraportufixture.h"
#include "platform/wyjatekprogramu.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::Kontrolka;
using zorv::test::OknaRaportu;

// A window with the menus the report joins: "&Widok" with the coverage
// test item, "&Pomoc" with "Informacje1", and a menu after it.
class RaportProblemu : public zorv::test::OknoRaportuTest {
protected:
    // The base fixture is set up first. Every menu made here belongs to okno_ through Qt
    // parenting, so the raw pointers kept in the fixture stay valid until okno_ is reset.
    void SetUp() override
    {
        OknoRaportuTest::SetUp();
        okno_ = std::make_unique<QWidget>();
        auto* pasek = new QMenuBar(okno_.get());
        (new QVBoxLayout(okno_.get()))->setMenuBar(pasek);
        pasek->addMenu(QStringLiteral("&Plik"));
        widok_ = Menu(pasek, "MenuG_Widok1", "&Widok");
        widok_->addAction(QStringLiteral("Pokrycie modelu"))->setObjectName(QStringLiteral("testPokrycieModelu1"));
        widok_->addAction(QStringLiteral("Siatka"))->setObjectName(QStringLiteral("mniSiatka"));
        pomoc_ = Menu(pasek, "MenuG_Pomoc", "&Pomoc");
        informacje_ = pomoc_->addAction(QStringLiteral("Informacje"));
        informacje_->setObjectName(QStringLiteral("Informacje1"));
        Menu(pasek, "MenuG_Jezyk", "Language");
        pasek_ = pasek;
    }
    // Uninstalls while the window and its menus still exist, and only then destroys them. The
    // runner hook is cleared because tests store lambdas in it that capture their own local
    // variables by reference, and those are gone by now.
    void TearDown() override
    {
        UninstallProblemReport();
        TestRunnerInstallHook() = nullptr;
        okno_.reset();
        OknoRaportuTest::TearDown();
    }

    static QMenu* Menu(QMenuBar* pasek, const char* nazwa, const char* tytul)
    {
        QMenu* menu = pasek->addMenu(QString::fromUtf8(tytul));
        menu->setObjectName(QString::fromLatin1(nazwa));
        return menu;
    }
    // Object names of the items; "-" for a separator.
    static QStringList Pozycje(const QWidget* menu)
    {
        QStringList nazwy;
        // A submenu is listed by the name of its QMenu, because Menu() sets the name there and not
        // on the action in the bar. "&Plik" is added without a name and therefore shows up as an
        // empty string.
        for (const QAction* a : menu->actions())
            nazwy << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->objectName() : a->objectName());
        return nazwy;
    }
    // The search is recursive from the window, so an item is found in whichever menu it sits. The
    // result is nullptr when there is no such item, which tests use to show that an item was not
    // added.
    QAction* Akcja(const char* nazwa) const { return okno_->findChild<QAction*>(QString::fromLatin1(nazwa)); }

    std::unique_ptr<QWidget> okno_;
    QMenuBar* pasek_ = nullptr;
    QMenu* widok_ = nullptr;
    QMenu* pomoc_ = nullptr;
    QAction* informacje_ = nullptr;
};

TEST_F(RaportProblemu, TheReportCommandGoesBeforeTheGivenHelpItem)
{
    InstallProblemReport(pomoc_, informacje_, widok_);
    EXPECT_EQ(Pozycje(pomoc_), (QStringList{"mniRaportDlaAutora", "-", "Informacje1"}));
    EXPECT_EQ(Akcja("mniRaportDlaAutora")->text(), "Zapisz raport dla autora...");
    // The leading empty name is the unnamed "&Plik" menu. The rest of the bar is as SetUp built
    // it, since TrybTestowy was not switched on.
    EXPECT_EQ(Pozycje(pasek_), (QStringList{"", "MenuG_Widok1", "MenuG_Pomoc", "MenuG_Jezyk"})) << "no tests menu";
    EXPECT_EQ(Slad(), QStringList{"start ZoRV " + QCoreApplication::applicationVersion()
                                  + ", raport awarii zainstalowany"});
}

TEST_F(RaportProblemu, WithoutTheGivenItemTheCommandIsAppended)
{
    O_S->Language = QStringLiteral("ENG");
    // The second argument is an item of the view menu, so it gives no position inside the help
    // menu. The separator and the command then go to the end, with the separator still between the
    // command and the older items.
    InstallProblemReport(pomoc_, widok_->actions().front(), widok_);
    EXPECT_EQ(Pozycje(pomoc_), (QStringList{"Informacje1", "-", "mniRaportDlaAutora"}));
    EXPECT_EQ(Akcja("mniRaportDlaAutora")->text(), "Save report for the author...");
}

// Covers the menu order, the items moved or added, the menu handed to the runner, and a repeated
// installation.
TEST_F(RaportProblemu, InTestModeTheTestsMenuFollowsHelp)
{
    O_S->TrybTestowy = true;
    QMenu* menuRunnera = nullptr;
    // The hook has to be in place before InstallProblemReport, which calls it with the menu where
    // the runner should add its entries.
    TestRunnerInstallHook() = [&](QMenu* menu) { menuRunnera = menu; };
    InstallProblemReport(pomoc_, informacje_, widok_);
    EXPECT_EQ(Pozycje(pasek_), (QStringList{"", "MenuG_Widok1", "MenuG_Pomoc", "MenuG_Testy", "MenuG_Jezyk"}));
    auto* testy = okno_->findChild<QMenu*>(QStringLiteral("MenuG_Testy"));
    ASSERT_NE(testy, nullptr);
    EXPECT_EQ(testy->title(), "Testy");
    EXPECT_EQ(Pozycje(testy), (QStringList{"testPokrycieModelu1", "mniTestRaportAV", "mniTestRaportWyjatek"}));
    // The coverage item was moved, not copied: it now comes first in the tests menu and is gone
    // from the view menu.
    EXPECT_EQ(Pozycje(widok_), QStringList{"mniSiatka"});
    EXPECT_EQ(Akcja("mniTestRaportAV")->text(), "test - raport awarii: wyjatek (AV)");
    EXPECT_EQ(menuRunnera, testy);

    // Installed once: a second call changes no menu.
    TObslugaRaportu* obsluga = ObslugaRaportu();
    InstallProblemReport(pomoc_, informacje_, widok_);
    EXPECT_EQ(ObslugaRaportu(), obsluga);
    EXPECT_EQ(Pozycje(pasek_), (QStringList{"", "MenuG_Widok1", "MenuG_Pomoc", "MenuG_Testy", "MenuG_Jezyk"}));
    EXPECT_EQ(Pozycje(pomoc_), (QStringList{"mniRaportDlaAutora", "-", "Informacje1"}));
    EXPECT_EQ(Pozycje(testy).size(), 3);
}

// With no tests menu to offer, the runner is handed the third argument of InstallProblemReport
// instead.
TEST_F(RaportProblemu, OutsideTestModeTheRunnerGetsTheGivenMenu)
{
    QMenu* menuRunnera = nullptr;
    TestRunnerInstallHook() = [&](QMenu* menu) { menuRunnera = menu; };
    InstallProblemReport(pomoc_, informacje_, widok_);
    EXPECT_EQ(menuRunnera, widok_);
    EXPECT_EQ(Akcja("mniTestRaportAV"), nullptr);
}

TEST_F(RaportProblemu, TheTestItemsFailIntoTheReportWindow)
{
    O_S->TrybTestowy = true;
    InstallProblemReport(pomoc_, informacje_, widok_);
    const struct {
        const char* pozycja;
        QString poczatek;
    } przypadki[] = {
        {"mniTestRaportWyjatek", "test - raport awarii: wyjatek EConvertError."},
        {"mniTestRaportAV", "test - raport awarii: zapis pod adres zerowy (proces potomny), wynik "},
    };
    for (const auto& p : przypadki) {
        QString komunikat;
        // The callback has to be registered before the item is triggered, because it runs while
        // the report window is open. It copies the message out, so the text can be checked after
        // the window is gone.
        WOknie([&](QDialog& okno) { komunikat = Kontrolka<QPlainTextEdit>(&okno, "memKomunikat")->toPlainText(); });
        QAction* akcja = Akcja(p.pozycja);
        ASSERT_NE(akcja, nullptr);
        akcja->trigger();
        EXPECT_TRUE(komunikat.startsWith(p.poczatek)) << komunikat.toStdString();
    }
    // Neither case may leave a report window behind.
    EXPECT_TRUE(OknaRaportu().isEmpty());
}

TEST_F(RaportProblemu, TheReportCommandOpensTheWindow)
{
    InstallProblemReport(pomoc_, informacje_, widok_);
    int otwarcia = 0;
    WOknie([&](QDialog&) { ++otwarcia; });
    // The counter is read right after trigger(), so the window must have been opened and handled
    // within that call.
    Akcja("mniRaportDlaAutora")->trigger();
    EXPECT_EQ(otwarcia, 1);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(RaportProblemu, ShutDownPutsThePreviousHooksBack)
{
    QStringList poprzedni;
    // Set before installing, so that there is an earlier hook for UninstallProblemReport to put
    // back.
    ApplicationExceptionHook() = [&](const std::exception& e) { poprzedni << QString::fromUtf8(e.what()); };
    InstallProblemReport(pomoc_, informacje_, widok_);
    EXPECT_NE(DostawcyStosu().GetExceptionStackInfoProc, nullptr);
    UninstallProblemReport();
    EXPECT_EQ(ObslugaRaportu(), nullptr);
    EXPECT_EQ(DostawcyStosu().GetExceptionStackInfoProc, nullptr);
    EXPECT_EQ(DostawcyStosu().CleanUpStackInfoProc, nullptr);
    // Thrown after the uninstall, the exception must reach the earlier hook once and open no
    // report window.
    DeliverAtBoundary([]() -> bool { throw std::runtime_error("po zamknieciu"); });
    EXPECT_EQ(poprzedni, QStringList{"po zamknieciu"});
    EXPECT_TRUE(OknaRaportu().isEmpty());
    // The lambda refers to the local list poprzedni, so it must not stay in the global hook once
    // the test returns.
    ApplicationExceptionHook() = nullptr;
}

TEST_F(RaportProblemu, TheFileMenuGetsTheCommandOnlyOnceInstalled)
{
    QMenu plik;
    plik.addAction(QStringLiteral("Otworz"));
    plik.addAction(QStringLiteral("Zapisz"));
    // Before installation the call adds nothing and returns nullptr, so the menu keeps its two
    // items.
    EXPECT_EQ(AddReportMenuItem(&plik, 0), nullptr);
    EXPECT_EQ(plik.actions().size(), 2);
    // Installing without any menus is accepted and is still enough to enable AddReportMenuItem.
    InstallProblemReport(nullptr, nullptr, nullptr);
    // The cases build on one another in the same menu. It starts with 2 items: position 1 gives
    // index 1, then 0 gives index 0, making 4 items. After that -1 appends at index 4, and 99,
    // which lies past the end, appends at index 5.
    const struct {
        int pozycja;
        int indeks;
    } przypadki[] = {{1, 1}, {0, 0}, {-1, 4}, {99, 5}};
    for (const auto& p : przypadki) {
        QAction* akcja = AddReportMenuItem(&plik, p.pozycja);
        ASSERT_NE(akcja, nullptr);
        EXPECT_EQ(akcja->objectName(), "mniRaportDlaAutoraPlik");
        EXPECT_EQ(plik.actions().indexOf(akcja), p.indeks) << p.pozycja;
    }
    // The package commands reach it through their hook while it is installed.
    QMenu menuPakietow;
    ASSERT_TRUE(static_cast<bool>(HakAddReportMenuItem()));
    HakAddReportMenuItem()(&menuPakietow, -1);
    EXPECT_EQ(Pozycje(&menuPakietow), QStringList{"mniRaportDlaAutoraPlik"});
    UninstallProblemReport();
    EXPECT_FALSE(static_cast<bool>(HakAddReportMenuItem()));
}

} // namespace
