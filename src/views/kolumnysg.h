// The column table of a model grid: for each column its heading, how an
// object shows in it and how the cell goes back into the object (with the
// column's default for a cell that does not parse). Filling and reading a
// row both walk the same table, so a column cannot drift between the two
// directions. A column may also say what it accepts: a cell it does not
// accept is read as its default or not at all, and is listed for the
// planner when the reader passes a TBledyKomorek.
//
// Columns from the table's shown count on are kept out of view: the grid
// does not have them, their texts live in a TKomorkiPozaWidokiem beside it.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "app/stanykontrolek.h"
#include "app/stringgridroutines.h"
#include "views/bledykomorek.h"
#include "model/procedury.h"
#include "platform/napis.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"

template <class T>
struct TKolumnaSG {
    QString Naglowek;
    std::function<QString(const T&)> Pokaz;
    // Empty for a column that is never read back.
    std::function<void(T&, const QString&)> Czytaj;
    // Read back only when it is the column the user edited (a time shown
    // both as a count and as a date: the edited form wins).
    bool TylkoEdytowana = false;
    // Empty for a column that takes any text it is given.
    std::function<TOcenaKomorki(const QString&)> Ocen{};
    // What the column allows, for the message about a cell it refused.
    QString Dozwolone{};
};

template <class T>
class TKolumnySG {
public:
    // `widoczne` columns are shown (all when negative).
    explicit TKolumnySG(std::vector<TKolumnaSG<T>> kolumny, int32_t widoczne = -1)
        : kolumny_(std::move(kolumny)),
          widoczne_(widoczne < 0 ? static_cast<int32_t>(kolumny_.size()) : widoczne)
    {
    }

    int32_t Widoczne() const { return widoczne_; }
    int32_t Liczba() const { return static_cast<int32_t>(kolumny_.size()); }

    // The column count and the headings of row 0.
    void NaglowkiDoSG(TStringGrid& sg) const
    {
        sg.SetColCount(widoczne_);
        for (int32_t c = 0; c < widoczne_; ++c)
            sg.SetCells(c, 0, kolumny_[static_cast<std::size_t>(c)].Naglowek);
    }

    void DoSG(const T& obiekt, TStringGrid& sg, int32_t row, TKomorkiPozaWidokiem* poza = nullptr) const
    {
        for (int32_t c = 0; c < Liczba(); ++c) {
            const QString tekst = kolumny_[static_cast<std::size_t>(c)].Pokaz(obiekt);
            if (c < widoczne_)
                sg.SetCells(c, row, tekst);
            else if (poza)
                poza->SetCells(c, row, tekst);
        }
    }

    // Whether every cell of the row (those out of view too, when given)
    // shows what the object shows now.
    bool PokazujeObiekt(const T& obiekt, const TStringGrid& sg, int32_t row,
                        const TKomorkiPozaWidokiem* poza = nullptr) const
    {
        for (int32_t c = 0; c < Liczba(); ++c) {
            if (c >= widoczne_ && !poza)
                continue;
            if (Komorka(sg, poza, c, row) != kolumny_[static_cast<std::size_t>(c)].Pokaz(obiekt))
                return false;
        }
        return true;
    }

    // Reads the row back into the object; `edytowana`: the column the user
    // edited, for the columns read only then. A row that still shows the
    // object as it is was not edited and is not read: some cells are not
    // the exact inverse of their reading (a missing calendar, a date to the
    // second, a colour's name), so reading it could change the object.
    // Returns whether the row was read.
    // Cells a column does not accept go into `bledy`, when given, with the
    // value the object holds after the reading.
    bool ZeSG(T& obiekt, const TStringGrid& sg, int32_t row, const TKomorkiPozaWidokiem* poza = nullptr,
              int32_t edytowana = -1, TBledyKomorek* bledy = nullptr) const
    {
        if (PokazujeObiekt(obiekt, sg, row, poza))
            return false;
        std::vector<int32_t> zle;
        for (int32_t c = 0; c < Liczba(); ++c) {
            const auto& kolumna = kolumny_[static_cast<std::size_t>(c)];
            if (!kolumna.Czytaj || (c >= widoczne_ && !poza) || (kolumna.TylkoEdytowana && c != edytowana))
                continue;
            const QString tekst = Komorka(sg, poza, c, row);
            const TOcenaKomorki ocena = kolumna.Ocen ? kolumna.Ocen(tekst) : TOcenaKomorki::Dobra;
            // A cell that still shows the object was not typed: only what
            // the planner typed is told.
            if (ocena != TOcenaKomorki::Dobra && tekst != kolumna.Pokaz(obiekt))
                zle.push_back(c);
            if (ocena != TOcenaKomorki::Odrzucona)
                kolumna.Czytaj(obiekt, tekst);
        }
        if (bledy) {
            for (const int32_t c : zle) {
                const auto& kolumna = kolumny_[static_cast<std::size_t>(c)];
                bledy->Dodaj(row, sg.Cells(0, row), kolumna.Naglowek, Komorka(sg, poza, c, row),
                             kolumna.Dozwolone, kolumna.Pokaz(obiekt));
            }
        }
        return true;
    }

private:
    // A shown cell, or one kept out of view.
    QString Komorka(const TStringGrid& sg, const TKomorkiPozaWidokiem* poza, int32_t c, int32_t row) const
    {
        return c < widoczne_ || !poza ? sg.Cells(c, row) : poza->Cells(c, row);
    }

    std::vector<TKolumnaSG<T>> kolumny_;
    int32_t widoczne_;
};

// A text field shown and read as it stands.
template <class T, class Tekst>
TKolumnaSG<T> KolumnaPolaTekstu(const QString& naglowek, Tekst T::*pole)
{
    return {naglowek, [pole](const T& o) -> QString { return o.*pole; },
            [pole](T& o, const QString& t) { o.*pole = t; }};
}
template <class T>
TKolumnaSG<T> KolumnaTekstu(const QString& naglowek, QString T::*pole)
{
    return KolumnaPolaTekstu<T, QString>(naglowek, pole);
}
template <class T>
TKolumnaSG<T> KolumnaTekstu(const QString& naglowek, TNapis T::*pole)
{
    return KolumnaPolaTekstu<T, TNapis>(naglowek, pole);
}

// An integer field; a cell that is not a whole number gives the default.
template <class T>
TKolumnaSG<T> KolumnaLiczby(const QString& naglowek, int32_t T::*pole, int32_t domyslna)
{
    return {naglowek, [pole](const T& o) { return QString::number(o.*pole); },
            [pole, domyslna](T& o, const QString& t) { o.*pole = StrToIntDef(t, domyslna); }, false, OcenaLiczby,
            DozwolonaLiczba()};
}

// A Boolean field shown as "Tak"/"Nie" (duze) or "tak"/"nie" and read
// back by TextToBool.
template <class T>
TKolumnaSG<T> KolumnaLogiczna(const QString& naglowek, bool T::*pole, bool duze)
{
    return {naglowek,
            [pole, duze](const T& o) {
                const QString tekst = YesNoText(o.*pole);
                return duze ? tekst : tekst.toLower();
            },
            [pole](T& o, const QString& t) { o.*pole = TextToBool(t); }};
}

// Rows for a list: one per object, at least one data row.
inline int32_t Wiersze(int32_t obiekty)
{
    return obiekty + 1 > 2 ? obiekty + 1 : 2;
}

// Fills a whole grid from a list: cleared, rows for the list, headings,
// one row per object; fitted when the list is not empty.
template <class Lista, class T>
void ListaDoSiatki(const Lista& lista, const TKolumnySG<T>& kolumny, TStringGrid& sg,
                   TKomorkiPozaWidokiem* poza = nullptr)
{
    const auto n = static_cast<int32_t>(lista.size());
    ClearGridFrom(sg, 0, 0);
    if (poza)
        poza->Clear();
    sg.SetRowCount(Wiersze(n));
    kolumny.NaglowkiDoSG(sg);
    for (int32_t i = 0; i < n; ++i)
        kolumny.DoSG(*lista[static_cast<std::size_t>(i)], sg, i + 1, poza);
    if (n > 0)
        AutoFitGridColumns(sg);
}

// Reads each object from its row; rows the grid does not have are left
// alone, so a grid not yet refilled never empties objects.
template <class Lista, class T>
void ListaZeSiatki(Lista& lista, const TKolumnySG<T>& kolumny, const TStringGrid& sg,
                   const TKomorkiPozaWidokiem* poza = nullptr, TBledyKomorek* bledy = nullptr)
{
    const auto n = static_cast<int32_t>(lista.size());
    for (int32_t i = 0; i < n && i + 1 < sg.RowCount(); ++i)
        kolumny.ZeSG(*lista[static_cast<std::size_t>(i)], sg, i + 1, poza, -1, bledy);
}
