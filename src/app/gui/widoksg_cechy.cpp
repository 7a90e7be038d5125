/*
 * Builds the grid over the core's SG_Cechy state and connects its drop-down list and its
 * OnZastosuj callback; whether HistoriaRS() exists is asked anew each time the predicate runs.
 */
#include "app/gui/widoksg_cechy.h"

#include "app/gui/siatkapanelu.h"
#include "app/obslugaT.h"
#include "app/panelszczegolow.h"
#include "app/stanoknaglownego.h"

TSiatkaPanelu* UtworzSG_Cechy(QWidget* rodzic)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    auto* siatka = new TSiatkaPanelu(okno.SG_Cechy,
                                     WygladKomorkiCech, [] { return HistoriaRS() != nullptr; }, rodzic);
    PodlaczListe(*siatka, "ComboBox_HPole_Cechy", okno.ComboBox_HPole_Cechy, okno.ComboBox_HPole_CechyVisible,
                 SG_CechySelectCell, ComboBox_HPole_CechyChange);
    // The repaint follows SG_CechyEnter, so the viewport shows the state it left.
    siatka->OnZastosuj = [siatka] {
        SG_CechyEnter();
        siatka->viewport()->update();
    };
    return siatka;
}
