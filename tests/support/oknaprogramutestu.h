// The end of a test of the program's windows: the windows it left deleted,
// the registry emptied, the problem report, the UI state and the pump hook
// gone.
#pragma once
#include "app/gui/oknaprogramu.h"
#include "app/gui/tuistate.h"
#include "files/gui/raportproblemu.h"
#include "platform/pump.h"
#include "support/kontrolkiokna.h"

namespace zorv::test {

inline void ZamknijOknaProgramuTestu()
{
    UsunOknaNajwyzsze();
    WyrejestrujOknaProgramu();
    UninstallProblemReport();
    ZwolnijUIState();
    SetPumpHook(nullptr);
}

} // namespace zorv::test
