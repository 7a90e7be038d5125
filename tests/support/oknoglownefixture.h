// Main-window tests: a fresh central object, UI state and dialog script per
// test; the window opened on demand with no command-line readers; every
// window, registration and installed hook of the main window undone after.
#pragma once
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include "app/gui/oknaprogramu.h"
#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/obslugaT.h"
#include "app/otwarciestartowe.h"
#include "files/gui/raportproblemu.h"
#include "generation/przebiegreharmonogramowania.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/scripteddialogs.h"
#include "support/kontrolkiokna.h"
#include "support/licznikigeneratora.h"
#include "support/oknaprogramutestu.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "ui/tform9.h"
#include "ui/tform_generator.h"
#include "ui/tformproblemyharm.h"
#include "views/ganttharmonogramu.h"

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
    // A new model made in the generator window from the counts given (seed
    // 4711), opened as a planner opens it, by the keypad's key.
    void NowyModelZGeneratora(const LicznikiGeneratora& l)
    {
        IniSzybkiejGeneracji();
        // As the program starts: the settings read, so that "Utwórz" saves
        // them back as they stand.
        O_S->INI_Open();
        ZarejestrujOkno(9, UtworzForm_generator);
        Otworz();
        RandSeed = 4711u;
        QTest::keyClick(okno, Qt::Key_Comma, Qt::ControlModifier | Qt::KeypadModifier);
        QWidget* generator = FormaNr(9);
        ASSERT_NE(generator, nullptr);
        const std::pair<const char*, uint16_t> pola[] = {
            {"Edit_LStanowisk", l.zasoby},         {"Edit_LZlecen", l.zlecenia},
            {"Edit_LProcesow", l.procesy},         {"Edit_LOperacjiMin", l.operacjeMin},
            {"Edit_LOperacji", l.operacjeMax},     {"Edit_LGrupPracownikow", l.grupyPracownikow},
            {"Edit_LPracownikow", l.pracownicy}};
        for (const auto& [edit, liczba] : pola)
            zorv::test::Kontrolka<QLineEdit>(generator, edit)->setText(QString::number(liczba));
        QTest::mouseClick(zorv::test::Kontrolka<QPushButton>(generator, "Button1"), Qt::LeftButton);
        // "Utwórz" switches the random search on, which runs until stopped.
        O_S->UstawieniaINI.Algorithm_Random = false;
    }
    // The planner's start: three workstations and four orders, scheduled by
    // the quick run's rules from the tool bar (seed 99).
    // The hooks of a whole generation run with its windows. The window
    // hooks chain: the registry's first, as the progress window's comes off
    // first.
    static void ZainstalujPrzebiegZOknami()
    {
        ZainstalujRysowanieGantta();
        ZainstalujReHarmonogramowanie();
        ZainstalujProblemyHarmonogramu();
        ZarejestrujOknaProgramu();
        ZainstalujOknoPostepu();
    }
    static void OdinstalujPrzebiegZOknami()
    {
        OdinstalujRysowanieGantta();
        UsunReHarmonogramowanie();
        OdinstalujProblemyHarmonogramu();
        UsunOknoPostepu();
    }
    void NowyModelZaplanowany()
    {
        NowyModelZGeneratora({.zasoby = 3, .zlecenia = 4, .procesy = 2, .operacjeMin = 2, .operacjeMax = 3,
                              .grupyPracownikow = 1, .pracownicy = 2});
        RandSeed = 99u;
        Akcja("ToolButton14")->trigger();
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
