// How the production-system window paints its grids: the colour columns
// of the calendars, of the own breaks and of the competence groups show the
// colour itself, the columns that only show a value sit on the fixed colour.
#include "app/obslugaT.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/gui/malowaniekomorek.h"
#include "platform/gui/tstringgridview.h"
#include "ui/tformzasoby.h"

namespace {

// Gives the window's grids functions that choose the background of a cell from its column and row.
// UstawMalowanie installs them on the views, so the views must have been created before it is
// called. Colours are looked up in the model whenever a cell asks for its look, so no copy of them
// has to be kept in step.
TWygladKomorki Tlo(TColor kolor)
{
    return TMalowanieKomorek::TloKomorki(kolor);
}

TOpcjeMalowania Mnemoniki()
{
    TOpcjeMalowania opcje;
    opcje.Mnemonik = true;
    return opcje;
}

} // namespace

void TFormZasoby::UstawMalowanie()
{
    const TStanFormZasoby* stan = stan_.get();
    TSystemProdukcyjny* sp = &system_;
    // Grid row 1 is list position 0. With no calendar base the colour column falls back to the
    // window colour.
    TMalowanieKomorek::Zainstaluj(*Widok(stan->SG_BazaKalendarzy), [](int32_t col, int32_t row) {
        const TBazaKalendarzy* baza = BazaKalendarzy();
        return Tlo(col == 4 && baza ? baza->KolorKalendarzaByPozycjaNaLiscie(row - 1) : clWindow);
    });
    for (const bool stanowiska : {true, false}) {
        const TStringGrid* zasoby = stanowiska ? &stan->SG_Stanowiska : &stan->SG_Pracownicy;
        // The resource grid is captured, not its row, so the breaks take their colours from the
        // resource current at painting time.
        TMalowanieKomorek::Zainstaluj(
            *Widok(SiatkaPrzerw(stanowiska)),
            [sp, zasoby, stanowiska](int32_t col, int32_t row) {
                return Tlo(col == 10 ? sp->KolorPrzerwyByPozycjaNaLiscie(row - 1, stanowiska, zasoby->Row())
                                     : clWindow);
            },
            Mnemoniki());
    }
    const TStringGrid* grupy = &stan->SG_GrupyKompetencji;
    TMalowanieKomorek::Zainstaluj(*Widok(*grupy), [sp, grupy](int32_t col, int32_t row) {
        if (col == 3)
            return Tlo(clBtnFace);
        return Tlo(col == 4 ? sp->KolorGrupyKompBypozycjaNaLiscie(row - 1, grupy->Row()) : clWindow);
    });
    TMalowanieKomorek::Zainstaluj(*Widok(stan->SG_PracownikKompetencje), [sp](int32_t col, int32_t row) {
        if (col == 0)
            return Tlo(clBtnFace);
        const auto& lista = sp->ListaGrupKompetencji;
        // Rows match the groups one to one: with three groups only rows 1 to 3 carry a colour, and
        // the bounds keep the header and any spare row from reading outside the list.
        const bool grupa = col == 1 && row >= 1 && row <= static_cast<int32_t>(lista.size());
        return Tlo(grupa ? lista[static_cast<std::size_t>(row - 1)]->KolorNaGancie : clWindow);
    });
}
