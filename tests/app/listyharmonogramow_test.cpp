/*
 * Checks which controls of the schedule window and the disturbance panel are switched on. The
 * first test sets up the event table and a freshly opened window for each case, calls
 * ObslugaListyHarmonogramow and reads the resulting flags; the second shows and hides the panel
 * through RPX_PanelZaklocenia. Event table, schedule history and main window state are shared, so
 * the values that matter are set before each call.
 */
#include <gtest/gtest.h>

#include "app/listyharmonogramow.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "platform/tstringgrid.h"
#include "schedule/ttablicazdarzen.h"
#include "support/harmonogramfixture.h"

namespace {

class ListyHarmonogramow : public zorv::test::HarmonogramTest {
protected:
    void DodajZdarzenie()
    {
        const TStringGrid sg(QStringLiteral("SG_Disturbance"));
        // The event is built from a blank grid, since the cases depend on whether the list has an
        // entry and not on what it says.
        TablicaZdarzen()->ListaZdarzen.push_back(std::make_unique<TZdarzenie>(1, sg));
    }
};

// The menu items of the schedule window follow the event table and what is
// on view; the rest follows what is on view alone.
TEST_F(ListyHarmonogramow, TheScheduleWindowFollowsAListOrASingleSchedule)
{
    // Applying a variant needs both an event and a list on view. In the other three cases entering
    // an event is enabled instead.
    const struct {
        bool zdarzenia;
        bool jestLista;
        bool wprowadz;
        bool zastosuj;
    } przypadki[] = {
        {true, true, false, true},
        {true, false, true, false},
        {false, true, true, false},
        {false, false, true, false},
    };
    // Three schedules have the indices 0 to 2, hence the 2 expected as both limit and value of the
    // history field.
    for (int i = 0; i < 3; ++i)
        HistoriaRS()->HistoriaZmianHarmonogramu.push_back(HistoriaRS()->UtworzHarmonogramRS(nullptr));
    for (const auto& p : przypadki) {
        TablicaZdarzen()->ListaZdarzen.clear();
        if (p.zdarzenia)
            DodajZdarzenie();
        ZamknijOkno<TStanForm_k3>();
        TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
        // Page 2 and the hidden panel are starting values that the call must change or keep: a
        // list switches to page 0, a single schedule leaves page 2.
        okno.PageControl1_ActivePageIndex = 2;
        StanOknaGlownego().PanelZakloceniaVisible = false;

        ObslugaListyHarmonogramow(p.jestLista);

        const std::string opis = std::to_string(p.zdarzenia) + std::to_string(p.jestLista);
        EXPECT_EQ(okno.WprowadzZdarzenieEnabled, p.wprowadz) << opis;
        EXPECT_EQ(okno.ZastosujWariantEnabled, p.zastosuj) << opis;
        EXPECT_EQ(okno.ComboBox_WariantyEnabled, p.jestLista) << opis;
        EXPECT_EQ(okno.SpinEdit_historiaH_Enabled, !p.jestLista) << opis;
        EXPECT_EQ(okno.SpinEdit_historiaH_MaxValue, 2) << opis;
        EXPECT_EQ(okno.SpinEdit_historiaH_Value, 2) << opis;
        EXPECT_EQ(okno.Wybranyharmonogram1Visible, p.jestLista) << opis;
        EXPECT_EQ(okno.PageControl1_ActivePageIndex, p.jestLista ? 0 : 2) << opis;
        EXPECT_TRUE(StanOknaGlownego().PanelZakloceniaVisible) << opis;
    }
}

TEST_F(ListyHarmonogramow, TheDisturbancePanelShownGetsItsCaptionsAndRowFive)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    // Switched on first to show that opening the panel leaves the box alone while closing it hides
    // the box.
    okno.ComboBox_DisturbancesVisible = true;
    RPX_PanelZaklocenia(true);
    EXPECT_TRUE(okno.PanelZakloceniaVisible);
    EXPECT_EQ(okno.SG_Disturbance.Cells(0, 5), "Begin time");
    EXPECT_EQ(okno.SG_Disturbance.Row(), 5);
    EXPECT_TRUE(okno.ComboBox_DisturbancesVisible);

    RPX_PanelZaklocenia(false);
    EXPECT_FALSE(okno.PanelZakloceniaVisible);
    EXPECT_FALSE(okno.ComboBox_DisturbancesVisible);
}

} // namespace
