// Exchange-file tests through the main window: the Gantt drawing, the
// rescheduling and the problems hooks installed, so a file opened there can
// be scheduled and its schedule displayed; the program's windows
// unregistered after.
#pragma once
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
