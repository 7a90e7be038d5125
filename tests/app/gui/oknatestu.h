// What a test of the main window leaves behind, closed: the main window,
// every other window still open, the window registry, the problem report,
// the UI state and the pump hook.
#pragma once
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "app/gui/oknaprogramu.h"
#include "app/gui/tuistate.h"
#include "files/gui/raportproblemu.h"
#include "platform/pump.h"

namespace zorv::test {

inline void ZamknijOknaTestu(QWidget* glowne)
{
    delete glowne;
    QList<QPointer<QWidget>> okna;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Window)
            okna.append(w);
    }
    for (const QPointer<QWidget>& w : okna)
        delete w.data();
    WyrejestrujOknaProgramu();
    UninstallProblemReport();
    ZwolnijUIState();
    SetPumpHook(nullptr);
}

} // namespace zorv::test
