// The schedule-details window ("Szczegóły harmonogramu"): its order grid,
// row i for the displayed schedule's order i - 1, with the show flag of
// each order on the Gantt chart, and the grid of every operation of the
// schedule. The handlers act on the displayed schedule and do nothing
// without one.
#pragma once
#include <cstdint>

#include "app/stanykontrolek.h"
#include "app/stanyokien.h"
#include "platform/tcolor.h"

class THarm_RS;

// How a cell of the order grid is painted.
struct TKolorKomorki {
    TColor Tlo = clWindow;
    TColor Tekst = clBlack;
};

class TStanFormScheduleDetails : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TFormScheduleDetails";
    // The "Widok" column, the only one that takes edits.
    static constexpr int32_t kKolumnaWidoku = 6;
    static constexpr int32_t kKolumnaKoloru = 5;

    TStanFormScheduleDetails();

    TStringGrid SG_HZlecenia{QStringLiteral("SG_HZlecenia")};
    TStringGrid StringGrid_OperacjeWHarmonogramie{QStringLiteral("StringGrid_OperacjeWHarmonogramie")};
    TStanTekstu Label1;

    // "Odśwież" of the operations page: the grid from the displayed
    // schedule (4 headings without one), fitted, its count in Label1.
    void Button1Click();
    // Every order shown or hidden on the chart, the grid filled again.
    void CheckBox_PokazUkryjZleceniaClick(bool pokaz);
    // Editing is on only in the "Widok" column.
    void SG_HZleceniaSelectCell(int32_t col);
    // A key in the order grid: the current row's flag read back and the
    // row written again; with Enter the grid is filled again and the
    // chart drawn again, the same row current.
    void SG_HZleceniaKeyDown(bool enter);
    // The current row written again from its order (edits dropped).
    void SG_HZleceniaDblClick();
    // The current row's order's first field marked on the chart; nothing
    // for an order hidden from the chart or a field without complements.
    void SG_HZleceniaClick();
    // The colours of a cell: the order's colour in "Kolor", the window
    // colour elsewhere, text in the inverse; fixed cells as fixed.
    TKolorKomorki KolorKomorki(int32_t col, int32_t row) const;
};
