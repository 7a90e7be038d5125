// The end of a test of the program's windows: the windows it left deleted,
// the registry emptied, the problem report, the UI state and the pump hook
// gone.
#pragma once
#include <QApplication>
#include <QStringList>

#include "app/gui/oknaprogramu.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/otwarciestartowe.h"
#include "files/gui/raportproblemu.h"
#include "platform/pump.h"
#include "platform/scripteddialogs.h"
#include "support/kontrolkiokna.h"
#include "support/testenvironment.h"

namespace zorv::test {

// The start of a test of the program's windows: the UI state, no model
// named on the command line, the windows kept when the last one closes.
inline void PrzygotujOknaProgramuTestu()
{
    UtworzUIState();
    PendingOpenPath.clear();
    QApplication::setQuitOnLastWindowClosed(false);
}

// The main window over the model built in code, with the window registry
// and the navigation tree as the program has them; no question asked yet.
inline TForm5* OtworzGlowneZDrzewem()
{
    ZarejestrujOknaProgramu();
    auto* glowne = new TForm5(QStringList(), {nullptr, [](const QString&) { return true; }});
    glowne->show();
    O_S->GUI = new INTERFEJS();
    O_S->GUI->RPX_DrzewoCreate();
    QApplication::processEvents();
    ScriptedDialogs().Clear();
    return glowne;
}

inline void ZamknijOknaProgramuTestu()
{
    UsunOknaNajwyzsze();
    WyrejestrujOknaProgramu();
    UninstallProblemReport();
    ZwolnijUIState();
    SetPumpHook(nullptr);
}

} // namespace zorv::test
