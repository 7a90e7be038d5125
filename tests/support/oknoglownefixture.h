// Main-window tests: a fresh central object, UI state and dialog script per
// test; the window opened on demand with no command-line readers; every
// window, registration and installed hook of the main window undone after.
#pragma once
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QStringList>

#include "app/gui/oknaprogramu.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/otwarciestartowe.h"
#include "files/gui/raportproblemu.h"
#include "platform/pump.h"
#include "platform/scripteddialogs.h"
#include "support/kontrolkiokna.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace zorv::test {

class OknoGlowneTest : public CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        dialogi = &ScriptedDialogs();
        UtworzUIState();
        PendingOpenPath.clear();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        delete okno;
        UsunOknaNajwyzsze();
        WyrejestrujOknaProgramu();
        UninstallProblemReport();
        ZwolnijUIState();
        SetPumpHook(nullptr);
        PendingOpenPath.clear();
        CentralObjectTest::TearDown();
    }

    TForm5* Otworz(const QStringList& argumenty = {})
    {
        okno = new TForm5(argumenty, {nullptr, [](const QString&) { return true; }});
        okno->show();
        return okno;
    }
    QAction* Akcja(const char* nazwa) const { return zorv::test::Kontrolka<QAction>(okno, nazwa); }
    template <class T>
    T* Kontrolka(const char* nazwa) const
    {
        return zorv::test::Kontrolka<T>(okno, nazwa);
    }

    QPointer<TForm5> okno;
    TScriptedDialogs* dialogi = nullptr;
};

} // namespace zorv::test
