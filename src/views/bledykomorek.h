// Cells a grid could not take as typed. A column says what it accepts; a
// cell it does not accept is either read as the column's default or not
// read at all (the object keeps its value). Either way the planner is told
// once per reading: which cell, what was typed, what is allowed and what
// the model holds now.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// How a column takes a cell's text.
enum class TOcenaKomorki {
    Dobra,     // read as typed
    Domyslna,  // read as the column's default
    Odrzucona, // not read: the object keeps its value
};

// An integer cell: Domyslna when the text is not a whole number that fits.
TOcenaKomorki OcenaLiczby(const QString& tekst);
// An integer cell that must be at least `minimum`: below it the cell is
// refused, text that is no whole number reads as the default.
TOcenaKomorki OcenaLiczbyOd(const QString& tekst, int32_t minimum);
// A name: an empty or blank cell is refused.
TOcenaKomorki OcenaNazwy(const QString& tekst);

// What is allowed, as the messages say it.
QString DozwolonaLiczba();
QString DozwolonaLiczbaOd(int32_t minimum);
QString DozwolonaNazwa();

// One line of such a message: the place (a cell or a field), the text
// typed, what is allowed and the value in force after it.
QString OpisBledu(const QString& miejsce, const QString& wpisany, const QString& dozwolone,
                  const QString& przyjety);

class TBledyKomorek {
public:
    // A cell not taken as typed: its row, the heading of its column, the
    // text typed, what the column allows, and the value the model holds
    // after the reading. `obiekt` names the row's object (may be empty).
    void Dodaj(int32_t wiersz, const QString& obiekt, const QString& kolumna, const QString& wpisany,
               const QString& dozwolone, const QString& przyjety);

    bool Puste() const { return linie_.isEmpty(); }
    int32_t Liczba() const { return static_cast<int32_t>(linie_.size()); }
    // The message: the title, then one line per cell (the first few, with
    // how many more there were).
    QString Tekst(const QString& tytul) const;
    // Shows the message when there is anything to tell.
    void Pokaz(const QString& tytul) const;

private:
    QStringList linie_;
};
