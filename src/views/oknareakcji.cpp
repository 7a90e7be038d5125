/*
 * Connects the reaction base to the windows through a set of callbacks, so that it can show its
 * variants, history and events and ask which variant is chosen. The window or the event table is
 * looked up at each call, not at installation, so windows may open and close in between; when it
 * is absent, nothing is shown and the chosen variant is -1.
 */
#include "views/oknareakcji.h"

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "generation/tbazareakcji.h"
#include "schedule/ttablicazdarzen.h"
#include "views/sg_zaklocenia.h"

namespace {

void WariantyDoCombo(const QStringList& pozycje)
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!okno)
        return;
    okno->ComboBox_WariantyEnabled = true;
    TStanListy& combo = okno->ComboBox_Warianty;
    combo.Clear();
    for (const QString& pozycja : pozycje)
        combo.Add(pozycja);
    combo.SetItemIndex(0);
}

int32_t WybranyWariant()
{
    const TStanForm_k3* okno = Okno<TStanForm_k3>();
    return okno ? okno->ComboBox_Warianty.ItemIndex() : -1;
}

void HistoriaH(int32_t ostatni)
{
    if (TStanForm_k3* okno = Okno<TStanForm_k3>()) {
        okno->SpinEdit_historiaH_MaxValue = ostatni;
        okno->SpinEdit_historiaH_Value = ostatni;
    }
}

} // namespace

void ZainstalujOknaReakcji()
{
    TPowiazaniaBazyReakcji& p = PowiazaniaBazyReakcji();
    p.WariantyDoCombo = WariantyDoCombo;
    p.WybranyWariant = WybranyWariant;
    p.HistoriaH = HistoriaH;
    p.Label2 = [](const QString& tekst) { StanOknaGlownego().Label2.SetText(tekst); };
    p.ZdarzeniaDoSG = [] {
        if (const TTablicaZdarzen* tablica = TablicaZdarzen())
            ZdarzeniaDoSG(*tablica);
    };
}

void UsunOknaReakcji()
{
    // Assigning an empty value clears the whole set at once, whatever has been put in it.
    PowiazaniaBazyReakcji() = {};
}
