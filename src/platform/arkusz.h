// A worksheet as the model's exports and imports see it: cells addressed by
// row and column from 1, each holding a value (komorkaarkusza.h) whose text
// is what the readers take. Workbook files and the in-memory sheet stand
// behind it.
//
// The used range runs from the first to the last row and column that hold a
// value. A cell that only carries a style (a fill, a border, a format) is not
// used: it neither widens the range nor counts.
#pragma once
#include <QString>

#include "platform/komorkaarkusza.h"
#include "platform/tdatetime.h"

class TArkusz {
public:
    virtual ~TArkusz();

    // An empty cell for one never written (or outside the sheet).
    virtual TKomorkaArkusza Wartosc(int wiersz, int kolumna) const = 0;
    // Rows or columns below 1 are ignored; an empty value clears the cell.
    virtual void UstawWartosc(int wiersz, int kolumna, const TKomorkaArkusza& wartosc) = 0;
    // The used range, 0 each for an empty sheet.
    virtual int PierwszyWiersz() const = 0;
    virtual int PierwszaKolumna() const = 0;
    virtual int OstatniWiersz() const = 0;
    virtual int OstatniaKolumna() const = 0;

    // The cell's text under the program-wide regional settings.
    QString Komorka(int wiersz, int kolumna) const;
    // A text cell, also when the text looks like a number or a date: the
    // program writes texts and reads them back as texts.
    void UstawKomorke(int wiersz, int kolumna, const QString& tekst);
    void UstawLiczbe(int wiersz, int kolumna, double liczba);
    void UstawDateCzas(int wiersz, int kolumna, TDateTime wartosc);
    // The rows and columns the used range spans (its whole rows and columns
    // counted), 0 for an empty sheet.
    int LiczbaWierszy() const;
    int LiczbaKolumn() const;
};
