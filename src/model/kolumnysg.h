// The column table of a model grid: for each column its heading, how an
// object shows in it and how the cell goes back into the object (with the
// column's default for a cell that does not parse). Filling and reading a
// row both walk the same table, so a column cannot drift between the two
// directions.
//
// Columns from the table's shown count on are kept out of view: the grid
// does not have them, their texts live in a TKomorkiPozaWidokiem beside it.
#pragma once
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/tstringgrid.h"

class TKomorkiPozaWidokiem {
public:
    QString Cells(int32_t col, int32_t row) const { return cells_.value(Klucz(col, row)); }
    void SetCells(int32_t col, int32_t row, const QString& text) { cells_.insert(Klucz(col, row), text); }
    void Clear() { cells_.clear(); }

private:
    static quint64 Klucz(int32_t col, int32_t row)
    {
        return (quint64(quint32(col)) << 32) | quint32(row);
    }

    QHash<quint64, QString> cells_;
};

template <class T>
struct TKolumnaSG {
    QString Naglowek;
    std::function<QString(const T&)> Pokaz;
    // Empty for a column that is never read back.
    std::function<void(T&, const QString&)> Czytaj;
    // Read back only when it is the column the user edited (a time shown
    // both as a count and as a date: the edited form wins).
    bool TylkoEdytowana = false;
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

    // `edytowana`: the column the user edited, for the columns read only
    // then.
    void ZeSG(T& obiekt, const TStringGrid& sg, int32_t row, const TKomorkiPozaWidokiem* poza = nullptr,
              int32_t edytowana = -1) const
    {
        for (int32_t c = 0; c < Liczba(); ++c) {
            const auto& kolumna = kolumny_[static_cast<std::size_t>(c)];
            if (!kolumna.Czytaj || (c >= widoczne_ && !poza) || (kolumna.TylkoEdytowana && c != edytowana))
                continue;
            kolumna.Czytaj(obiekt, c < widoczne_ ? sg.Cells(c, row) : poza->Cells(c, row));
        }
    }

private:
    std::vector<TKolumnaSG<T>> kolumny_;
    int32_t widoczne_;
};
