/*
 * Describes a disturbance in the grid SG_Disturbance and drives the event time that decides which
 * fields are finished. The text in row 0 sets the kind of disturbance, and the kind decides which
 * rows can be edited and which offer a list. The lists narrow downwards: orders depend on the
 * workstation cell, processes on the order cell as well, operations on all three, so the rows are
 * best filled from the top. The lists come from the last schedule of the change history, while the
 * chosen field and the finishing of fields use the displayed one.
 */
#include "app/panelzaklocenia.h"

#include <array>

#include "app/obslugaT.h"
#include "app/panelszczegolow.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stringgridroutines.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zakanczaniehpol.h"
#include "views/sg_harmonogram.h"
#include "views/sg_systemprodukcyjny.h"
#include "views/sg_zaklocenia.h"

using namespace WierszZaklocenia;

namespace {

enum class TRodzaj { Brak, Awaria, Operacja };

// The kind is found by comparing the cell with the resource strings, so the types offered by the
// list must use the same strings. A text equal to neither gives Brak, which leaves row 0 alone
// editable.
TRodzaj Rodzaj()
{
    const QString typ = StanOknaGlownego().SG_Disturbance.Cells(1, Typ);
    if (typ == ResStr("Machine Breakdown"))
        return TRodzaj::Awaria;
    if (typ == ResStr("Operation dist."))
        return TRodzaj::Operacja;
    return TRodzaj::Brak;
}

QString Wartosc(int32_t row)
{
    return StanOknaGlownego().SG_Disturbance.Cells(1, row);
}

// The reference schedule: the last accepted one.
const THarm_RS* Referencyjny()
{
    const THistoriaRS* historia = HistoriaRS();
    // The emptiness test has to come before back(), which is undefined on an empty vector.
    if (!historia || historia->HistoriaZmianHarmonogramu.empty())
        return nullptr;
    return historia->HistoriaZmianHarmonogramu.back().get();
}

void WypelnijListe(int32_t row, TStanListy& combo)
{
    const THarm_RS* wh = Referencyjny();
    // Cleared before the switch, so that a row without a list, or a missing schedule, leaves the
    // combo box empty and not with the items of the row visited before.
    combo.Clear();
    switch (row) {
    case Typ:
        ZaladujTypyZaklocenDoCombo(combo);
        break;
    case Zasob:
        if (const TSystemProdukcyjny* sp = SystemProdukcyjny())
            ZaladujListeStanowisk(*sp, combo);
        break;
    case Zlecenie:
        if (wh)
            ZaladujListeZlecen(*wh, Wartosc(Zasob), combo);
        break;
    case Proces:
        if (wh)
            ZaladujListeProcesow(*wh, Wartosc(Zasob), Wartosc(Zlecenie), combo);
        break;
    case Operacja:
        if (wh)
            ZaladujListeOperacji(*wh, Wartosc(Zasob), Wartosc(Zlecenie), Wartosc(Proces), combo);
        break;
    default:
        break;
    }
}

QString IdProcesuT(const THPole& F)
{
    const THProces* hp = F.wHProcesu;
    return hp && hp->wProcesuZ && hp->wProcesuZ->wProcesuT ? hp->wProcesuZ->wProcesuT->Id : QString();
}

// The time taken: the fields of the displayed schedule ended by then
// finished, and the count reported.
void ZakonczDoCzasu(const TTablicaZdarzen& tablica, bool rysuj)
{
    // The time is read back from the table, so the caller must set it first, whether as an integer
    // or as a date-time. Without a displayed schedule nothing is finished, but the message still
    // appears with a count of 0.
    THarm_RS* wh = HarmonogramWyswietlany();
    const int32_t n = wh ? ZakanczanieHPol(*wh, tablica.Czas()) : 0;
    ShowMessage(QStringLiteral("TablicaZdarzen.Czas: ") + QString::number(tablica.Czas())
                + QStringLiteral(", liczba zaraportowanych operacji: ") + QString::number(n));
    if (rysuj && wh && HakRysujGantta())
        HakRysujGantta()(*wh, false);
}

} // namespace

bool WierszEdytowalnyZaklocenia(int32_t row)
{
    switch (Rodzaj()) {
    case TRodzaj::Awaria:
        return row == Typ || row == Zasob || row == Poczatek || row == Trwanie || row == Opis;
    case TRodzaj::Operacja:
        // The range test relies on the row constants being consecutive: Typ is 0 and Opis is 8, so
        // rows 0 to 8 pass, IdOperacji (7) among them. A new row placed outside that span would
        // not be editable.
        return row >= Typ && row <= Opis;
    case TRodzaj::Brak:
        break;
    }
    return row == Typ;
}

bool WierszZListaZaklocenia(int32_t row)
{
    switch (Rodzaj()) {
    case TRodzaj::Awaria:
        return row == Typ || row == Zasob;
    case TRodzaj::Operacja:
        return row >= Typ && row <= Operacja;
    case TRodzaj::Brak:
        break;
    }
    return row == Typ;
}

TWygladKomorki WygladKomorkiZaklocenia(int32_t col, int32_t row)
{
    if (col < StanOknaGlownego().SG_Disturbance.FixedCols())
        return WygladKomorki(clBtnFace, true);
    return WygladKomorki(WierszEdytowalnyZaklocenia(row) ? clWhite : clBtnFace, false);
}

bool SG_DisturbanceSelectCell(int32_t col, int32_t row)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    TStringGrid& sg = okno.SG_Disturbance;
    const TGridOptions opcje = sg.Options();
    sg.SetOptions(WierszEdytowalnyZaklocenia(row) ? (opcje | goEditing) : (opcje & ~goEditing));
    // The list has to be refilled before the index is looked up below, since the cell's text is
    // searched among the new items. In other columns the old items stay, but the list is hidden.
    if (col == 1)
        WypelnijListe(row, okno.ComboBox_Disturbances);
    const bool lista = col == 1 && WierszZListaZaklocenia(row);
    if (lista)
        okno.ComboBox_Disturbances.SetItemIndex(
            static_cast<int32_t>(okno.ComboBox_Disturbances.Items().indexOf(sg.Cells(col, row))));
    okno.ComboBox_DisturbancesVisible = lista;
    AutoFitStringGridColumns(sg);
    return lista;
}

void ComboBox_DisturbancesChange()
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.ComboBox_DisturbancesVisible = false;
    const TStanListy& combo = okno.ComboBox_Disturbances;
    TStringGrid& sg = okno.SG_Disturbance;
    if (combo.ItemIndex() < 0)
        ShowMessage(QStringLiteral("itemindex < 0"));
    else
        sg.SetCells(sg.Col(), sg.Row(), combo.Items().at(combo.ItemIndex()));
    AutoFitGridColumns(sg);
}

void Button_SelectOperationClick()
{
    const THPole* F = HPoleZmieniane();
    if (!F) {
        ShowMessage(QStringLiteral("Wybierz operację na wykresie Gantta"));
        return;
    }
    TStringGrid& sg = StanOknaGlownego().SG_Disturbance;
    const TStanowisko* ws = StanowiskoHPola(*F);
    const TZlecenieProd* zp = ZleceniePHPola(*F);
    const TOperacjaTech* ot = OperacjaTechHPola(*F);
    // Each cell is written even when its link is missing, so that nothing remains from a field
    // chosen earlier. The type, start, duration and description rows are left as they were. The
    // values come from the displayed schedule, so they need not occur in the lists built from the
    // last accepted one.
    sg.SetCells(1, Zasob, ws ? ws->Id : QString());
    sg.SetCells(1, Zlecenie, zp ? zp->Id : QString());
    sg.SetCells(1, Proces, IdProcesuT(*F));
    sg.SetCells(1, Operacja, ot ? ot->Kod : QString());
    sg.SetCells(1, IdOperacji, QString::number(F->IdNaGancie));
}

bool Button_AddDisturbanceClick()
{
    TTablicaZdarzen* tablica = TablicaZdarzen();
    const bool dodane = tablica && DodajZaklocenieIZdarzenie(*tablica);
    // The page is turned whether or not the disturbance was added; the result alone tells the two
    // cases apart.
    if (TStanForm_k3* okno = Okno<TStanForm_k3>())
        okno->PageControl1_ActivePageIndex = TStanForm_k3::kTabSheet_Disturbances;
    return dodane;
}

void Button_RescheduleClick()
{
    THistoriaRS* historia = HistoriaRS();
    if (historia && historia->WyswietlanyHarmonogram)
        Reharmonogramowanie(*historia, *historia->WyswietlanyHarmonogram);
}

void Edit_DateTimeIntEnter(const QString& tekst)
{
    TTablicaZdarzen* tablica = TablicaZdarzen();
    if (!tablica)
        return;
    // The text "120" sets the time to 120, while "12a" sets it to 0.
    tablica->SetCzas(StrToIntDef(tekst, 0));
    ZakonczDoCzasu(*tablica, true);
}

// Moving the event time to now on a typo would mark every field ended by
// now as finished: a text that is no date-time changes nothing.
void Edit_DateTimeEnter(const QString& tekst)
{
    TTablicaZdarzen* tablica = TablicaZdarzen();
    if (!tablica)
        return;
    TDateTime d;
    try {
        d = StrToDateTime(tekst);
    } catch (const EConvertError& e) {
        ShowMessage(e.Message());
        return;
    }
    tablica->SetCzasDT(d);
    ZakonczDoCzasu(*tablica, false);
}
