// The scheduling settings window ("Ustawienia harmonogramowania"). The
// window holds no settings of its own: each box, group and edit writes its
// field of the central object as soon as its state changes, whether a user
// or code changed it. What the window shows beyond the settings (the
// variant-weights grid, its formula label and the normalisation box) lives
// in the record below while the window is open, so that the refill can run
// without a display.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/stanykontrolek.h"
#include "app/stanyokien.h"
#include "platform/tstringgrid.h"

class TStanForm_UstawieniaHarm : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm_UstawieniaHarm";

    TStanForm_UstawieniaHarm();

    // Three columns, four rows; only the weights (column 2) are edited.
    TStringGrid SG_VariantsWeights{QStringLiteral("SG_VariantsWeights")};
    TStanTekstu Label_wzorWyboruWariantu;
    TStanPolaWyboru CheckBox_wyborWariantu_normalizacja;

    // The normalisation box changed: the setting, then the grid again.
    void NormalizacjaClick(bool zaznaczone);
    // "Zapisz", Enter or Ctrl+S in the grid: the three weights read back
    // (time 1, set-up and cost 0 where a cell is not an integer), then the
    // grid again, so an unreadable cell shows its replacement at once.
    void OdczytajWagi();
};

// Refills the grid, the normalisation box and the formula label of the open
// window from the settings; nothing while the window is closed.
void FillVariantWeightsGrid();

// A check box of the window: its name, caption, its state in a fresh
// window, the setting it shows and the handler that writes the setting
// (with what goes along with it).
struct TPoleUstawieniaHarm {
    const char* Nazwa;
    const char* Napis;
    bool Poczatkowo;
    std::function<bool()> Odczyt;
    std::function<void(bool)> Zapis;
};

// The fourteen rules in the order "wszystkie" sets them.
const std::vector<TPoleUstawieniaHarm>& RegulyHarmonogramowania();
// The other boxes that show a setting, in the order the window fills them.
const std::vector<TPoleUstawieniaHarm>& OpcjeHarmonogramowania();

// The iteration edit changed: the setting := the text as an integer, 0 when
// it is not one. Returns the text the edit shows from then on.
QString UstawLiczbeIteracji(const QString& tekst);

// The radio groups: their captions and items, and how an item maps to the
// setting and back. An item outside a group reads as -1.
QStringList PozycjeWyboruWariantu();
QStringList PozycjePriorytetuKontynuacji();
QStringList PozycjeKolejnosciProcesow();
void UstawWyborWariantu(int32_t pozycja);
void UstawPriorytetKontynuacji(int32_t pozycja);
// No item (-1) leaves the setting as it is.
void UstawKolejnoscProcesow(int32_t pozycja);
// The item the stored order selects: the four named values their items,
// anything else, "LuzCPM" included, -1 (the group keeps its item).
int32_t PozycjaKolejnosciProcesow(const QString& metoda);
