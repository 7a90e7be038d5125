/*
 * Links the features grid SG_Cechy with the one field chosen for change in the displayed schedule.
 * The way to that field runs from the history through its displayed schedule, and a null on the
 * way ends it quietly. The changeable rows are known by row numbers kept in O_S, so until those
 * are recorded no row reacts. Selecting a cell prepares the combo box or the edit mode, choosing
 * from the list copies the text into the cell, and Zastosuj reads the cells back as text and
 * passes them to the schedule.
 */
#include "app/panelszczegolow.h"

#include <array>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/tchart.h"
#include "platform/textparsing.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/zmianacechhpola.h"
#include "views/sg_operacje.h"

namespace {

constexpr std::array<int32_t, 5> kWierszeTytulowe = {0, 6, 9, 13, 27};

std::array<uint16_t, 4> WierszeZmienialne()
{
    // The empty braces give four zeros, which WierszZmienialnyCech skips, so without O_S no row
    // counts as changeable.
    if (!O_S)
        return {};
    return {O_S->i_ZmHStanowiska_SG_Cechy, O_S->i_MozliwosciZmianyWariantu_SG_Cechy, O_S->i_TRozp_SG_Cechy,
            O_S->i_tRed_SG_Cechy};
}

QString Wartosc(uint16_t row)
{
    return StanOknaGlownego().SG_Cechy.Cells(1, row);
}

void OdrysujWykres()
{
    if (TChart* chart = GanttChart())
        chart->Repaint();
}

// The values are read before anything changes, so a text that is not an
// integer leaves the schedule as it was (EConvertError).
bool Zastosuj()
{
    THarm_RS* wh = HarmonogramWyswietlany();
    if (!wh || !O_S)
        return true;
    const int32_t tRozp = StrToInt(Wartosc(O_S->i_TRozp_SG_Cechy));
    // A row number of 0 means the reduced-time row was not recorded. Row 0 is a title row, so its
    // text must not be parsed; the field's own tjRed is passed on unchanged, or 0 when no field is
    // chosen.
    const int32_t tjRed = O_S->i_tRed_SG_Cechy != 0 ? StrToInt(Wartosc(O_S->i_tRed_SG_Cechy))
                          : wh->HPoleZmieniane       ? wh->HPoleZmieniane->tjRed
                                                     : 0;
    return ZmienCechyWyswietlanegoHPola(*wh, Wartosc(O_S->i_ZmHStanowiska_SG_Cechy),
                                        Wartosc(O_S->i_MozliwosciZmianyWariantu_SG_Cechy), tRozp, tjRed);
}

} // namespace

THarm_RS* HarmonogramWyswietlany()
{
    THistoriaRS* historia = HistoriaRS();
    return historia ? historia->WyswietlanyHarmonogram : nullptr;
}

THPole* HPoleZmieniane()
{
    THarm_RS* wh = HarmonogramWyswietlany();
    return wh ? wh->HPoleZmieniane : nullptr;
}

bool HPoleZmienialne()
{
    const THPole* F = HPoleZmieniane();
    return F && F->StanRealizacji() < -1;
}

bool WierszZmienialnyCech(int32_t row)
{
    // Unrecorded rows are stored as 0; without the zero test the title row 0 would match as
    // changeable.
    for (uint16_t w : WierszeZmienialne())
        if (w != 0 && w == row)
            return true;
    return false;
}

bool WierszTytulowyCech(int32_t row)
{
    for (int32_t w : kWierszeTytulowe)
        if (w == row)
            return true;
    return false;
}

TWygladKomorki WygladKomorkiCech(int32_t col, int32_t row)
{
    const bool stala = col < StanOknaGlownego().SG_Cechy.FixedCols();
    if (WierszTytulowyCech(row))
        return WygladKomorki(clGradientActiveCaption, stala, stala);
    if (stala)
        return WygladKomorki(clBtnFace, true);
    // With no field chosen the changeable rows stay white. They turn grey once a field is chosen
    // whose state is -1 or above.
    if (WierszZmienialnyCech(row) && (!HPoleZmieniane() || HPoleZmienialne()))
        return WygladKomorki(clWhite, false);
    return WygladKomorki(clBtnFace, false);
}

bool SG_CechySelectCell(int32_t col, int32_t row)
{
    // HPoleZmienialne is false for a null field, so this check is also what allows the dereference
    // of HPoleZmieniane below.
    if (!HPoleZmienialne() || !O_S)
        return false;
    TStanOknaGlownego& okno = StanOknaGlownego();
    const THPole& F = *HPoleZmieniane();
    const bool stanowisko = row == O_S->i_ZmHStanowiska_SG_Cechy;
    const bool tryb = row == O_S->i_MozliwosciZmianyWariantu_SG_Cechy;
    bool lista = false;
    if (col == 1 && (stanowisko || tryb)) {
        TStanListy& combo = okno.ComboBox_HPole_Cechy;
        if (stanowisko && F.wWariantu && F.wWariantu->wOpTech)
            ZaladujListeMozliwychWariantow(*F.wWariantu->wOpTech, combo, F.wWariantu);
        else if (stanowisko)
            combo.Clear();
        else
            ZaladujListeTrybowZmianyWariantow(combo);
        // A cell text that is not in the list gives -1, so no item is selected.
        combo.SetItemIndex(static_cast<int32_t>(combo.Items().indexOf(okno.SG_Cechy.Cells(col, row))));
        lista = true;
    }
    okno.ComboBox_HPole_CechyVisible = lista;
    const bool edycja = WierszZmienialnyCech(row)
                        && (row == O_S->i_TRozp_SG_Cechy || row == O_S->i_tRed_SG_Cechy);
    const TGridOptions opcje = okno.SG_Cechy.Options();
    okno.SG_Cechy.SetOptions(edycja ? (opcje | goEditing) : (opcje & ~goEditing));
    return lista;
}

void ComboBox_HPole_CechyChange()
{
    if (!HistoriaRS())
        return;
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.ComboBox_HPole_CechyVisible = false;
    const TStanListy& combo = okno.ComboBox_HPole_Cechy;
    if (combo.ItemIndex() < 0) {
        ShowMessage(QStringLiteral("itemindex < 0"));
    } else {
        TStringGrid& sg = okno.SG_Cechy;
        // The cell must be written before ZastosujZmianeCech, because Zastosuj takes the
        // workstation from the grid and not from the combo box.
        sg.SetCells(sg.Col(), sg.Row(), combo.Items().at(combo.ItemIndex()));
        if (O_S && sg.Row() == O_S->i_ZmHStanowiska_SG_Cechy)
            ZastosujZmianeCech();
    }
    OdrysujWykres();
}

void SG_CechyEnter()
{
    try {
        if (!Zastosuj())
            ShowMessage(QStringLiteral("brak możliwości wprowadzenia takiej zmiany!"));
    } catch (const EConvertError& e) {
        ShowMessage(e.Message());
    }
}

bool ZastosujZmianeCech()
{
    try {
        return Zastosuj();
    } catch (const EConvertError& e) {
        ShowMessage(e.Message());
        return false;
    }
}
