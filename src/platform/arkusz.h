// A worksheet as the model's exports and imports see it: cells addressed by
// row and column from 1, every value a text. Workbook files and the
// in-memory sheet stand behind it.
#pragma once
#include <QString>

class TArkusz {
public:
    virtual ~TArkusz();

    // An empty text for a cell never written (or outside the sheet).
    virtual QString Komorka(int wiersz, int kolumna) const = 0;
    // Rows or columns below 1 are ignored.
    virtual void UstawKomorke(int wiersz, int kolumna, const QString& tekst) = 0;
    // The used range: the last row and column that hold a non-empty cell,
    // 0 for an empty sheet.
    virtual int OstatniWiersz() const = 0;
    virtual int OstatniaKolumna() const = 0;
};
