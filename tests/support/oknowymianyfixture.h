// Exchange-file tests through the main window: the Gantt drawing, the
// rescheduling and the problems hooks installed, so a file opened there can
// be scheduled and its schedule displayed; the program's windows
// unregistered after.
#pragma once
#include <QListWidget>
#include <QTabWidget>

#include "schedule/thistoriars.h"
#include "support/oknoglownefixture.h"

namespace zorv::test {

class OknoWymianyTest : public OknoGlowneTest {
protected:
    void SetUp() override
    {
        OknoGlowneTest::SetUp();
        ZainstalujRysowanieGantta();
        ZainstalujReHarmonogramowanie();
        ZainstalujProblemyHarmonogramu();
    }
    void TearDown() override
    {
        OdinstalujRysowanieGantta();
        UsunReHarmonogramowanie();
        OdinstalujProblemyHarmonogramu();
        WyrejestrujOknaProgramu();
        OknoGlowneTest::TearDown();
    }
    // The main window with quick generation settings and the program's
    // windows registered.
    void OtworzZOknami()
    {
        IniSzybkiejGeneracji();
        O_S->INI_Open();
        ZarejestrujOknaProgramu();
        Otworz();
    }
    // The planner clicks the first schedule of the main window's list; it
    // is displayed then.
    void WyswietlPierwszyHarmonogram()
    {
        const auto* harmonogramy = Kontrolka<QListWidget>("ListBox_ScheduleList");
        ASSERT_GE(harmonogramy->count(), 1);
        Kontrolka<QTabWidget>("PageControl_PN")->setCurrentIndex(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        QTest::mouseClick(harmonogramy->viewport(), Qt::LeftButton, {},
                          harmonogramy->visualItemRect(harmonogramy->item(0)).center());
        ASSERT_EQ(HistoriaRS()->WyswietlanyHarmonogram, HistoriaRS()->BiezacaListaHarmonogramow().front().get());
    }
    // The next file dialog chooses plik under the filter.
    void Odpowiedz(const QString& plik, int filtr = 1) const
    {
        TDialogAnswer odp;
        odp.Files = {plik};
        odp.FilterIndex = filtr;
        dialogi->Answer(odp);
    }
};

} // namespace zorv::test
