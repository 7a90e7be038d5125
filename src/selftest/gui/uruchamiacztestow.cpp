/*
 * Starts the built-in tests from the menu or from the command line, both through RunTests. The two
 * ways share the FTrwa flag, which is held by a TTrwa object for the length of a run: the menu
 * refuses a second start, while the timer waits and tries again. Installing creates the launcher,
 * fills the hooks through which the tests reach the windows, adds the menu item in test mode and
 * then reads the switches. The launcher sits in a function-local static until it is uninstalled.
 */
#include "selftest/gui/uruchamiacztestow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <memory>

#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/gui/zorvapplication.h"
#include "app/obslugaT.h"
#include "app/otwarciestartowe.h"
#include "app/przebieggeneracji.h"
#include "app/stanoknaglownego.h"
#include "files/gui/zrzutokna.h"
#include "files/otwieraniedanych.h"
#include "files/plikzorv.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "selftest/listatestow.h"
#include "selftest/runtests.h"
#include "selftest/ttesty.h"

namespace {

const char* const kTytul = "Testy ZoRV";

std::unique_ptr<TUruchamiaczTestow>& Uruchamiacz()
{
    static std::unique_ptr<TUruchamiaczTestow> uruchamiacz;
    return uruchamiacz;
}

// The scheduling-settings window's generate button while that window is
// open: it also takes the programme window's pending edits.
void Generuj()
{
    if (QWidget* okno = FormaKlasy(QStringLiteral("TForm_UstawieniaHarm"))) {
        if (auto* przycisk = okno->findChild<QAbstractButton*>(QStringLiteral("BitBtn_GenerateSchedules"))) {
            przycisk->click();
            return;
        }
    }
    // Used when the settings window is not open or has no such button.
    GenerujHarmonogramy();
}

// Form5 is looked up at the time of each call, not when the hooks are filled. Without a main
// window the title reads as empty and setting it does nothing.
void ZainstalujHakiTestow()
{
    THakiTestow& haki = HakiTestow();
    haki.Generuj = Generuj;
    haki.ZapiszRaport = WriteReportWithSnapshot;
    haki.Tytul = []() -> QString { return Form5 ? StanOknaGlownego().Caption : QString(); };
    haki.UstawTytul = [](const QString& tytul) {
        if (Form5)
            SetMainCaption(tytul);
    };
}

// Marks a run for its lifetime.
class TTrwa {
public:
    // The destructor clears the flag on early returns and exceptions too. It does so without
    // restoring an older value, so the caller must check that the flag is false before making the
    // object.
    explicit TTrwa(bool& flaga)
        : flaga_(flaga)
    {
        flaga_ = true;
    }
    ~TTrwa() { flaga_ = false; }
    TTrwa(const TTrwa&) = delete;
    TTrwa& operator=(const TTrwa&) = delete;

private:
    bool& flaga_;
};

// Asks for a model with orders when none is open; false when the user
// declines or nothing was opened.
bool ModelDoTestow()
{
    if (ModelMaZlecenia())
        return true;
    if (MessageDlg(ResStr("Brak otwartego modelu (albo model bez zlecen).\nTesty dzialaja na modelu otwartym w "
                          "programie - otworzyc model z pliku (.zorv / .mro)?"),
                   TMsgDlgType::mtConfirmation, mbYesNo)
        != TModalResult::mrYes)
        return false;
    OpenDialog2().FilterIndex = 1;
    if (!OpenDataFile(OpenDialog2()))
        return false;
    // A model without orders is still accepted; the user is told which tests will be skipped.
    if (!ModelMaZlecenia())
        MessageDlg(ResStr("Model nie ma zlecen - testy generowania (9-11) zostana pominiete."),
                   TMsgDlgType::mtInformation, mbOK);
    return true;
}

} // namespace

// The hook must be filled before InstallTestRunner, which calls it once and only in test mode.
std::function<void(QMenu*)>& OnTestsMenu()
{
    static std::function<void(QMenu*)> hak;
    return hak;
}

TUruchamiaczTestow::~TUruchamiaczTestow()
{
    // The timer belongs to qApp. If the application has already destroyed it, the QPointer is null
    // and the delete does nothing.
    delete FTimer.data();
}

// Uses the repeating timer as a single shot. It is stopped first, so that an event loop running
// inside the model opening or the tests cannot bring a second tick, and it is started again only
// when a menu run is in progress.
void TUruchamiaczTestow::RunnerTimerTick()
{
    if (FTimer)
        FTimer->stop();
    if (Form5)
        Form5->DokonczOtwarcieZParametru();
    else
        DokonczOtwarcieZParametru(FinishModelOpen);
    if (FTrwa) {
        // A run from the menu goes on: this one waits for it to end.
        if (FTimer)
            FTimer->start();
        return;
    }
    const TTrwa trwa(FTrwa);
    TWynikTestow wynik;
    const bool zamknij = FZamknij;
    // The lambda returns true only after RunTests has returned. When ok is false, wynik may be
    // empty, so the exit code below is 1 and is not worked out from the summary.
    const bool ok = DeliverAtBoundary([&] {
        try {
            wynik = RunTests(FLista);
        } catch (...) {
            // The failure is shown before the process ends; its window must
            // not keep an unattended run waiting.
            if (zamknij)
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
            throw;
        }
        return true;
    });
    if (zamknij)
        QCoreApplication::exit(ok ? KodWyjscia(wynik.Podsumowanie) : 1);
}

void TUruchamiaczTestow::TestsMenuClick()
{
    if (FTrwa) {
        MessageDlg(ResStr("Testy juz trwaja - poczekaj na ich koniec."), TMsgDlgType::mtInformation, mbOK);
        return;
    }
    // Taken before the questions, so a command-line tick that comes while a dialog is open waits
    // instead of starting its own run.
    const TTrwa trwa(FTrwa);
    if (!ModelDoTestow())
        return;
    // The box opens with the full range: if kLiczbaTestow were 12, it would show "1-12".
    QString lista = QStringLiteral("1-%1").arg(kLiczbaTestow);
    if (!Dialogs().InputQuery(ResStr(kTytul), ResStr("Numery testow (np. 1-10 albo 1-4,7); lista w wyniki.txt:"), lista))
        return;
    const TWynikTestow wynik = RunTests(lista);
    if (Form5) {
        Form5->raise();
        Form5->activateWindow();
    }
    MessageDlg(ResStr("Testy zakonczone.\n\n") + wynik.Podsumowanie + QStringLiteral("\n\n") + wynik.Katalog
                   + QStringLiteral("wyniki.txt"),
               TMsgDlgType::mtInformation, mbOK);
}

TUruchamiaczTestow* UruchamiaczTestow()
{
    return Uruchamiacz().get();
}

void InstallTestRunner(QMenu* wlasciciel)
{
    if (Uruchamiacz())
        return;
    Uruchamiacz() = std::make_unique<TUruchamiaczTestow>();
    TUruchamiaczTestow* u = Uruchamiacz().get();
    ZainstalujHakiTestow();
    if (wlasciciel && O_S && O_S->TrybTestowy) {
        auto* pozycja = new QAction(ResStr("test - TESTY (wszystkie / wybrane)..."), wlasciciel);
        pozycja->setObjectName(QStringLiteral("mniTestyWszystkie"));
        QObject::connect(pozycja, &QAction::triggered, u, [u] {
            DeliverAtBoundary([u] {
                u->TestsMenuClick();
                return true;
            });
        });
        auto* separator = new QAction(wlasciciel);
        separator->setSeparator(true);
        // Both new actions are inserted before the action that was first, which gives the item,
        // the separator and then the old entries. In an empty menu pierwsza is null and they are
        // appended in the same order.
        const QList<QAction*> pozycje = wlasciciel->actions();
        QAction* pierwsza = pozycje.isEmpty() ? nullptr : pozycje.first();
        wlasciciel->insertAction(pierwsza, pozycja);
        wlasciciel->insertAction(pierwsza, separator);
        // Called once the item is in place, because the screenshot item looks for it at the top
        // and goes between it and the separator.
        if (OnTestsMenu())
            OnTestsMenu()(wlasciciel);
    }
    // The first argument is the program's own path and is skipped.
    const TPrzelacznikiTestow przelaczniki = ReadTestSwitches(QCoreApplication::arguments().mid(1));
    if (przelaczniki.Testy) {
        u->FLista = przelaczniki.Lista;
        u->FZamknij = przelaczniki.Zamknij;
        u->FTimer = new QTimer(qApp);
        u->FTimer->setInterval(1500);
        QObject::connect(u->FTimer, &QTimer::timeout, u, &TUruchamiaczTestow::RunnerTimerTick);
        u->FTimer->start();
    }
}

// Frees the launcher, and with it the timer, then empties the hooks so that nothing calls into the
// windows through them.
void UninstallTestRunner()
{
    Uruchamiacz().reset();
    HakiTestow() = {};
}
