/*
 * Puts the problem report into the running program and takes it out again. The one TObslugaRaportu
 * held by Obsluga() is the shared state: while it exists the report counts as installed, and
 * installation, removal and AddReportMenuItem test it first. InstallProblemReport starts the stack
 * capture, creates the handler, then adds the menu commands and calls the test runner's hook. A
 * click looks the handler up through ObslugaRaportu(), so report commands left in a menu after
 * removal do nothing.
 */
#include "files/gui/raportproblemu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "app/gui/zorvapplication.h"
#include "app/obslugaT.h"
#include "files/diagnostykaraportu.h"
#include "files/gui/menupakietu.h"
#include "files/gui/obslugaraportu.h"
#include "files/sladpracy.h"
#include "files/stoswyjatkow.h"
#include "files/tekstlokalny.h"
#include "files/testwychwytustosu.h"
#include "platform/econverterror.h"

namespace {

std::unique_ptr<TObslugaRaportu>& Obsluga()
{
    static std::unique_ptr<TObslugaRaportu> obsluga;
    return obsluga;
}

QString TekstPolecenia()
{
    return LocalizedText(QStringLiteral("Zapisz raport dla autora..."), QStringLiteral("Save report for the author..."));
}

QAction* PolecenieRaportu(QObject* wlasciciel, const char* nazwa)
{
    auto* akcja = new QAction(TekstPolecenia(), wlasciciel);
    akcja->setObjectName(QString::fromLatin1(nazwa));
    QObject::connect(akcja, &QAction::triggered, [] {
        if (TObslugaRaportu* obsluga = ObslugaRaportu())
            obsluga->ReportMenuClick();
    });
    return akcja;
}

void DodajDoPomocy(QMenu* pomoc, QAction* przed)
{
    QAction* raport = PolecenieRaportu(pomoc, "mniRaportDlaAutora");
    auto* separator = new QAction(pomoc);
    separator->setSeparator(true);
    if (przed && pomoc->actions().contains(przed)) {
        // Both go before the same item, so the order of the calls gives: report, separator, that
        // item. In the other branch the separator comes first, to part the report from the items
        // above it.
        pomoc->insertAction(przed, raport);
        pomoc->insertAction(przed, separator);
    } else {
        pomoc->addAction(separator);
        pomoc->addAction(raport);
    }
}

// The test items raise their failure at the event loop, where the report
// window takes it. A memory fault cannot become an exception here: the
// write through a null address runs in a child process, and what its stack
// showed comes back as the failure's message.
void TestRaportuAV()
{
    QString tekst;
    const int wynik = StackCaptureSelfTest(TRodzajTestuStosu::ZapisPodZero, tekst);
    // The child's text is joined on after arg(), so a "%1" in it is kept as it stands.
    throw EConvertError(QStringLiteral("test - raport awarii: zapis pod adres zerowy (proces potomny), wynik %1: ")
                            .arg(wynik)
                        + tekst);
}

void TestRaportuWyjatek()
{
    throw EConvertError(QStringLiteral("test - raport awarii: wyjatek EConvertError"));
}

QAction* PozycjaTestu(QMenu* menu, const char* nazwa, const QString& tekst, void (*test)())
{
    QAction* akcja = menu->addAction(tekst);
    akcja->setObjectName(QString::fromLatin1(nazwa));
    // Raised at the boundary itself: Qt's own frames are not to be unwound.
    QObject::connect(akcja, &QAction::triggered, [test] {
        DeliverAtBoundary([test] {
            test();
            return true;
        });
    });
    return akcja;
}

// "Testy" right after the Help menu in its menu bar, with the tests item
// of the given menu moved into it.
QMenu* MenuTestow(QMenu* pomoc, QMenu* menuTestow)
{
    auto* pasek = qobject_cast<QMenuBar*>(pomoc->parentWidget());
    if (!pasek)
        return menuTestow;
    auto* testy = new QMenu(LocalizedText(QStringLiteral("Testy"), QStringLiteral("Tests")), pasek);
    testy->setObjectName(QStringLiteral("MenuG_Testy"));
    const QList<QAction*> menu = pasek->actions();
    const qsizetype pozycja = menu.indexOf(pomoc->menuAction());
    // Help at index 1 of 3 puts the new menu before index 2. Help as the last entry has nothing
    // after it, and indexOf gives -1 when it is not in the bar; both cases append.
    if (pozycja >= 0 && pozycja + 1 < menu.size())
        pasek->insertMenu(menu[pozycja + 1], testy);
    else
        pasek->addMenu(testy);
    if (menuTestow) {
        if (auto* pokrycie = menuTestow->findChild<QAction*>(QStringLiteral("testPokrycieModelu1"))) {
            // An action can sit in several menus at once, so it is removed here first. Its parent
            // does not change: it is still deleted with its old owner, not with the new menu.
            menuTestow->removeAction(pokrycie);
            testy->addAction(pokrycie);
        }
    }
    return testy;
}

} // namespace

std::function<void(QMenu*)>& TestRunnerInstallHook()
{
    static std::function<void(QMenu*)> hak;
    return hak;
}

TObslugaRaportu* ObslugaRaportu()
{
    return Obsluga().get();
}

void InstallProblemReport(QMenu* pomoc, QAction* przed, QMenu* menuTestow)
{
    if (Obsluga())
        return;
    // A failed stack capture does not stop the installation; it only adds a note to the start line
    // of the trace.
    const bool zeStosem = ZainstalujStosWyjatkow();
    Obsluga() = std::make_unique<TObslugaRaportu>();
    if (pomoc)
        DodajDoPomocy(pomoc, przed);
    const bool trybTestowy = O_S && O_S->TrybTestowy;
    if (trybTestowy && pomoc) {
        menuTestow = MenuTestow(pomoc, menuTestow);
        PozycjaTestu(menuTestow, "mniTestRaportAV", QStringLiteral("test - raport awarii: wyjatek (AV)"), TestRaportuAV);
        PozycjaTestu(menuTestow, "mniTestRaportWyjatek", QStringLiteral("test - raport awarii: wyjatek (EConvertError)"),
                     TestRaportuWyjatek);
    }
    HakAddReportMenuItem() = [](QMenu* menu, int pozycja) { AddReportMenuItem(menu, pozycja); };
    // In test mode menuTestow is by now the menu that MenuTestow returned, otherwise the one the
    // caller gave.
    if (TestRunnerInstallHook())
        TestRunnerInstallHook()(menuTestow);
    AddTraceLine(QStringLiteral("start ZoRV ") + QCoreApplication::applicationVersion()
                 + QStringLiteral(", raport awarii zainstalowany")
                 + (zeStosem ? QString() : QStringLiteral(" (bez stosu wywolan)")));
}

void UninstallProblemReport()
{
    if (!Obsluga())
        return;
    UstawZapisRaportu(true);
    // The menu hook goes before the handler, so no command can be added through it once the
    // handler is gone. The stack capture, started first, is stopped only after the handler.
    HakAddReportMenuItem() = nullptr;
    Obsluga().reset();
    UsunStosWyjatkow();
    ZwolnijZrzutOkna();
    UstawZapisRaportu(false);
}

QAction* AddReportMenuItem(QMenu* menu, int pozycja)
{
    if (!Obsluga() || !menu)
        return nullptr;
    QAction* akcja = PolecenieRaportu(menu, "mniRaportDlaAutoraPlik");
    const QList<QAction*> pozycje = menu->actions();
    // The new action has the menu as its parent but is not in this list yet. With 4 items,
    // position 1 goes before the second; -1 and 4 append.
    if (pozycja < 0 || pozycja >= pozycje.size())
        menu->addAction(akcja);
    else
        menu->insertAction(pozycje[pozycja], akcja);
    return akcja;
}
