// A worksheet held in memory: what the workbook reader fills, what the
// exports write into and the workbook writer saves, and what tests write into
// and read back. Besides the values it keeps the look the exports give it:
// styles of ranges, centred and auto-fitted columns, column widths and row
// heights, hidden cell comments, validations of ranges and frozen top rows.
#pragma once
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/arkusz.h"
#include "platform/stylarkusza.h"

// Rows and columns of a workbook sheet.
constexpr int kMaksWierszy = 1048576;
constexpr int kMaksKolumn = 16384;

// A rectangle of cells, both corners included.
struct TZakresKomorek {
    int Wiersz1 = 1;
    int Kolumna1 = 1;
    int Wiersz2 = 1;
    int Kolumna2 = 1;
    bool operator==(const TZakresKomorek&) const = default;
};

// What a range accepts; anything else is refused with a stop alert that
// shows the error title and message. A list offers its items in a
// drop-down; an item cannot hold a comma, the file's separator of items.
struct TWalidacja {
    enum class TRodzaj { Lista, Calkowita };
    TZakresKomorek Zakres;
    TRodzaj Rodzaj = TRodzaj::Lista;
    QStringList Elementy;
    // The bounds of a whole number, both included.
    int64_t Minimum = 0;
    int64_t Maksimum = 0;
    QString TytulBledu;
    QString KomunikatBledu;
    bool operator==(const TWalidacja&) const = default;
};

class TArkuszPamieci : public TArkusz {
public:
    // The cells of one row that hold a value, by column.
    using TWiersz = std::vector<std::pair<int, TKomorkaArkusza>>;

    TKomorkaArkusza Wartosc(int wiersz, int kolumna) const override;
    void UstawWartosc(int wiersz, int kolumna, const TKomorkaArkusza& wartosc) override;
    int PierwszyWiersz() const override;
    int PierwszaKolumna() const override;
    int OstatniWiersz() const override;
    int OstatniaKolumna() const override;

    // Rows with at least one value, by row number.
    const std::map<int, TWiersz>& Wiersze() const { return FWiersze; }
    // The values from A1 to the last used row and column, indexed [row - 1]
    // [column - 1]; empty for an empty sheet. std::length_error when that
    // range holds more than kMaksKomorekMacierzy cells: one value at
    // XFD1048576 of a small file would otherwise ask for billions.
    static constexpr int64_t kMaksKomorekMacierzy = 5'000'000;
    std::vector<std::vector<TKomorkaArkusza>> Macierz() const;

    // The look; a range given with its corners in any order. Later settings
    // of a field win.
    void UstawStyl(const TZakresKomorek& zakres, const TStylKomorki& styl);
    // Whole columns centred, or sized to their widest text when saved.
    void WysrodkujKolumny(int kolumna1, int kolumna2);
    void DopasujKolumny(int kolumna1, int kolumna2);
    // Widths in characters, heights in points.
    void UstawSzerokoscKolumny(int kolumna, double szerokosc);
    void UstawWysokoscWiersza(int wiersz, double wysokosc);

    struct TStylZakresu {
        TZakresKomorek Zakres;
        TStylKomorki Styl;
    };
    const std::vector<TStylZakresu>& Style() const { return FStyle; }
    bool KolumnaWysrodkowana(int kolumna) const;
    bool KolumnaDopasowana(int kolumna) const;
    const std::map<int, double>& SzerokosciKolumn() const { return FSzerokosci; }
    const std::map<int, double>& WysokosciWierszy() const { return FWysokosci; }

    // A hidden comment that shows when the pointer rests on the cell; an
    // earlier one of the cell is replaced, an empty text removes it.
    void UstawKomentarz(int wiersz, int kolumna, const QString& tekst);
    QString Komentarz(int wiersz, int kolumna) const;
    // By (row, column).
    const std::map<std::pair<int, int>, QString>& Komentarze() const { return FKomentarze; }
    // A validation replaces any earlier one of the same range.
    void DodajWalidacje(const TWalidacja& walidacja);
    const std::vector<TWalidacja>& Walidacje() const { return FWalidacje; }
    // The top rows that stay in place when the sheet scrolls; 0 for none.
    void ZamrozWiersze(int wiersze) { FZamrozone = std::max(0, wiersze); }
    int ZamrozoneWiersze() const { return FZamrozone; }
    // The style of one cell: the ranges that cover it, later over earlier.
    TStylKomorki StylKomorki(int wiersz, int kolumna) const;

private:
    std::map<int, TWiersz> FWiersze;
    std::vector<TStylZakresu> FStyle;
    std::vector<std::pair<int, int>> FWysrodkowane;
    std::vector<std::pair<int, int>> FDopasowane;
    std::map<int, double> FSzerokosci;
    std::map<int, double> FWysokosci;
    std::map<std::pair<int, int>, QString> FKomentarze;
    std::vector<TWalidacja> FWalidacje;
    int FZamrozone = 0;
};
