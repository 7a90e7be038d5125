// Main-window tests: a fresh central object, UI state and dialog script per
// test; the window opened on demand with no command-line readers; every
// window, registration and installed hook of the main window undone after.
#pragma once
#include <QAction>
#include <QApplication>
#include <QByteArray>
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
#include "support/oknaprogramutestu.h"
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
        ZamknijOknaProgramuTestu();
        PendingOpenPath.clear();
        CentralObjectTest::TearDown();
    }

    TForm5* Otworz(const QStringList& argumenty = {})
    {
        okno = new TForm5(argumenty, {nullptr, [](const QString&) { return true; }});
        okno->show();
        return okno;
    }
    // The INI of a quick generation run: every priority rule on, the
    // searches (which run until stopped) off, one parallel run of 100.
    void IniSzybkiejGeneracji() const
    {
        QByteArray ini = "[Generator]\r\nParallelMin=100\r\nParallelMax=100\r\n[Algorithms]\r\n";
        for (const char* klucz : {"Algorithm_List", "Algorithm_ListOP", "Algorithm_revList", "Algorithm_minPR",
                                  "Algorithm_maxPR", "Algorithm_EDD", "Algorithm_LDD", "Algorithm_ERD",
                                  "Algorithm_LRD", "Algorithm_LPT", "Algorithm_SPT", "Algorithm_Gupta",
                                  "Algorithm_Palmer"})
            ini += QByteArray(klucz) + "=1\r\n";
        ini += "Algorithm_Random=0\r\nAlgorithm_MR=0\r\nAlgorithm_YV=0\r\n";
        WriteIni(ini);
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
