#include "app/gui/programentry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <memory>

#include "app/gui/oknaprogramu.h"
#include "app/gui/signalcloser.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/gui/zegaryprogramu.h"
#include "app/gui/zorvapplication.h"
#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "app/postepgeneratora.h"
#include "app/wykresocen.h"
#include "app/unitsequence.h"
#include "files/gui/raportproblemu.h"
#include "files/sladpracy.h"
#include "files/stoswyjatkow.h"
#include "files/zapissiatkicsv.h"
#include "generation/przebiegreharmonogramowania.h"
#include "platform/dialogservice.h"
#include "platform/gui/qtdialogservice.h"
#include "platform/pump.h"
#include "selftest/gui/turuchamiaczzrzutow.h"
#include "selftest/gui/uruchamiacztestow.h"
#include "ui/tform9.h"
#include "ui/tformganttprac.h"
#include "ui/tformproblemyharm.h"
#include "views/ganttharmonogramu.h"
#include "views/ganttzasobow.h"
#include "views/odswiezanieokien.h"

namespace {

// Long file work shows the hourglass over every window while it runs.
void ZainstalujKlepsydre()
{
    HakKursoraKlepsydry() = [](bool wlaczona) {
        if (wlaczona)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
}

// The program's units in the order they prepare their global state; they
// are finalised in reverse order after the message loop. Units that later
// join the program take their places: the problems-window and screenshot
// hooks after the central object. The hooks are cleared before the central
// object goes, and it outlives the main window.
void AddUnits(TUnitSequence& units)
{
    units.Add(QStringLiteral("dialogs"),
              [] { SetDialogService(std::make_unique<TQtDialogService>()); },
              [] { SetDialogService(nullptr); });
    units.Add(QStringLiteral("pump"),
              InstallEventLoopPump,
              [] { SetPumpHook(nullptr); });
    units.Add(QStringLiteral("language"), SelectInterfaceLanguage, ReleaseInterfaceLanguage);
    units.Add(QStringLiteral("ui state"), UtworzUIState, ZwolnijUIState);
    units.Add(QStringLiteral("work trace"), UtworzSladPracy, ZwolnijSladPracy);
    units.Add(QStringLiteral("problem report lock"), UtworzBlokadeRaportu, ZwolnijBlokadeRaportu);
    units.Add(QStringLiteral("central object"), UtworzO_S, ZwolnijO_S);
    units.Add(QStringLiteral("windows"), ZarejestrujOknaProgramu, WyrejestrujOknaProgramu);
    units.Add(QStringLiteral("schedule problems"), ZainstalujProblemyHarmonogramu, OdinstalujProblemyHarmonogramu);
    units.Add(QStringLiteral("ratings chart"),
              [] { HakiPostepu().PokazWykres = PokazWykres; },
              [] { HakiPostepu().PokazWykres = nullptr; });
    units.Add(QStringLiteral("progress window"), ZainstalujOknoPostepu, UsunOknoPostepu);
    units.Add(QStringLiteral("resource charts window"), ZainstalujOknoWykresow, UsunOknoWykresow);
    units.Add(QStringLiteral("grid views"), ZainstalujOdswiezanieOkien, UsunOdswiezanieOkien);
    units.Add(QStringLiteral("gantt drawing"), ZainstalujRysowanieGantta, OdinstalujRysowanieGantta);
    units.Add(QStringLiteral("resource gantt"), ZainstalujRysowanieGanttaPrac, OdinstalujRysowanieGanttaPrac);
    units.Add(QStringLiteral("rescheduling driver"), ZainstalujReHarmonogramowanie, UsunReHarmonogramowanie);
    units.Add(QStringLiteral("timers"), ZainstalujZegaryProgramu, UsunZegaryProgramu);
    units.Add(QStringLiteral("busy cursor"), ZainstalujKlepsydre, [] { HakKursoraKlepsydry() = nullptr; });
    units.Add(QStringLiteral("test runner"),
              [] { TestRunnerInstallHook() = InstallTestRunner; },
              [] {
                  TestRunnerInstallHook() = nullptr;
                  UninstallTestRunner();
              });
    units.Add(QStringLiteral("screenshot run"),
              [] { OnTestsMenu() = InstallScreenshotMenuItem; },
              [] {
                  OnTestsMenu() = nullptr;
                  UninstallScreenshotMenuItem();
              });
}

// The program body: the main window, then the message loop until it closes;
// exceptions carry their stacks and the user's actions are traced from the
// main window's creation on. The signals are heard while the window is made
// (its start-up may ask a question); a window closed meanwhile ends the
// program without a loop.
int RunMainWindow(TZorvApplication& app)
{
    const TSignalCloser zamykacz;
    TForm5 window;
    int exitCode = 0;
    if (!O_S->Zamykamy) {
        window.show();
        exitCode = app.exec();
    }
    UninstallProblemReport();
    return exitCode;
}

} // namespace

int RunProgram(int argc, char** argv)
{
    InstallCloseSignals();
    TZorvApplication app(argc, argv);
    TUnitSequence units;
    AddUnits(units);
    units.InitializeAll();
    const int exitCode = RunMainWindow(app);
    units.FinalizeAll();
    return exitCode;
}
