/*
 * Puts the screenshot item into the tests menu and carries a click through to a started run. One
 * launcher lives in a function-local static and owns the run; the menu item holds a plain pointer
 * to it, so it is created before the item is connected. A click asks in turn for a model, a list
 * file and a filter, and declining one of them ends it with no run started. Freeing the launcher
 * frees the run too.
 */
#include "selftest/gui/turuchamiaczzrzutow.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "app/obslugaT.h"
#include "files/otwieraniedanych.h"
#include "platform/dialogservice.h"
#include "app/gui/zorvapplication.h"
#include "platform/programpaths.h"
#include "platform/resourcestrings.h"
#include "selftest/gui/tautomatzrzutow.h"
#include "selftest/ttesty.h"

namespace {

std::unique_ptr<TUruchamiaczZrzutow>& Uruchamiacz()
{
    static std::unique_ptr<TUruchamiaczZrzutow> uruchamiacz;
    return uruchamiacz;
}

bool ModelDoZrzutow()
{
    if (ModelMaZlecenia())
        return true;
    if (MessageDlg(ResStr("Brak otwartego modelu (albo model bez zlecen).\nZrzuty robione sa na modelu otwartym w "
                          "programie (dokumentacja: dane_testowe\\demo\\demo_B.zorv) - otworzyc model z pliku?"),
                   TMsgDlgType::mtConfirmation, mbYesNo)
        != TModalResult::mrYes)
        return false;
    OpenDialog2().FilterIndex = 1;
    return OpenDataFile(OpenDialog2());
}

} // namespace

TUruchamiaczZrzutow::TUruchamiaczZrzutow() = default;
TUruchamiaczZrzutow::~TUruchamiaczZrzutow() = default;

QString KatalogNarzedziDokumentacji()
{
    // Goes one folder up from the program: C:/zorv/bin gives C:/zorv/zorv-docs/narzedzia. The
    // folder need not exist.
    return QDir::cleanPath(ProgramFolder() + QStringLiteral("/../zorv-docs/narzedzia"));
}

void TUruchamiaczZrzutow::ScreenshotMenuClick()
{
    // A run whose closing message is still open is not finished, so a click is ignored then as
    // well.
    if (FAutomat && !FAutomat->Zakonczony())
        return;
    // A finished run is kept until this point so that Automat() can still return it. It is freed
    // even if the user cancels one of the questions below.
    FAutomat.reset();
    if (!ModelDoZrzutow())
        return;
    TFileDialogRequest zadanie;
    zadanie.Title = ResStr("Lista zrzutow (zorv-docs\\narzedzia\\zrzuty.txt)");
    zadanie.Filter = ResStr("Lista zrzutow (zrzuty*.txt)|zrzuty*.txt|Wszystkie pliki (*.*)|*.*");
    zadanie.FileName = QStringLiteral("zrzuty.txt");
    zadanie.InitialDir = QDir(KatalogNarzedziDokumentacji()).exists() ? KatalogNarzedziDokumentacji() : ProgramFolder();
    const TFileDialogResult lista = Dialogs().OpenFile(zadanie);
    if (!lista.Accepted || lista.FileName().isEmpty())
        return;
    QString filtr;
    if (!Dialogs().InputQuery(ResStr("Zrzuty do dokumentacji"),
                              ResStr("Tylko wybrane pozycje - fragmenty nazw plikow po przecinku (puste = wszystkie "
                                     "etapu 1 i 2):"),
                              filtr))
        return;
    FAutomat = std::make_unique<TAutomatZrzutow>();
    QString powod;
    // A run that did not start is freed before the message, so Automat() returns nullptr while the
    // message is open.
    if (!FAutomat->Start(lista.FileName(), filtr, powod)) {
        FAutomat.reset();
        MessageDlg(ResStr("Zrzuty: ") + powod, TMsgDlgType::mtError, mbOK);
    }
}

void InstallScreenshotMenuItem(QMenu* menuTestow)
{
    if (!menuTestow || !O_S || !O_S->TrybTestowy)
        return;
    if (!Uruchamiacz())
        Uruchamiacz() = std::make_unique<TUruchamiaczZrzutow>();
    TUruchamiaczZrzutow* u = Uruchamiacz().get();
    auto* pozycja = new QAction(ResStr("test - Zrzuty do dokumentacji..."), menuTestow);
    pozycja->setObjectName(QStringLiteral("mniZrzutyDok"));
    // With the launcher as the context object, Qt drops the connection when the launcher is
    // destroyed, so the item left in the menu cannot call a freed object.
    QObject::connect(pozycja, &QAction::triggered, u, [u] {
        DeliverAtBoundary([u] {
            u->ScreenshotMenuClick();
            return true;
        });
    });
    const QList<QAction*> pozycje = menuTestow->actions();
    // The item goes right after "mniTestyWszystkie" when that one is first, otherwise to the top.
    // If that position is past the end, value() gives nullptr and insertAction appends.
    const int miejsce = !pozycje.isEmpty() && pozycje.first()->objectName() == QLatin1String("mniTestyWszystkie") ? 1 : 0;
    menuTestow->insertAction(pozycje.value(miejsce), pozycja);
}

void UninstallScreenshotMenuItem()
{
    Uruchamiacz().reset();
}

TUruchamiaczZrzutow* UruchamiaczZrzutow()
{
    return Uruchamiacz().get();
}
