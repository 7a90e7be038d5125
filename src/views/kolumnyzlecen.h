// Column tables shared by the grids of orders: the orders of the programme
// and test windows, the process instances of an order (both windows) and
// the pieces the batches grid borrows (a date shown as a count and as date
// and time columns, the flow-kind names).
//
// A row is read with the column the user edited at the time of the reading:
// it decides, for every row alike, whether a date comes from its count or
// from its date and time cells.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "views/kolumnysg.h"
#include "views/komorkidat.h"
#include "platform/tdatetime.h"
#include "platform/textparsing.h"

class TProcesTech;
class TProcesZlec;
class TZlecenieProd;

// An object in a grid row, with what its readers need of the grid.
template <class T>
struct TWierszSG {
    T* obiekt = nullptr;
    const TStringGrid* sg = nullptr;
    int32_t row = 0;
    // The grid's selected column at the reading; -1 when filling.
    int32_t edytowana = -1;

    QString Komorka(int32_t col) const { return sg ? sg->Cells(col, row) : QString(); }
};

using TWierszZlecenia = TWierszSG<TZlecenieProd>;
using TWierszProcesuZ = TWierszSG<TProcesZlec>;

// Headings of the programme window come from the resources, those of the
// test and scheduling-selection windows are fixed.
QString TekstNaglowka(const char* polski, bool zasoby);

// "Szeregowy", "Niezależny", "Szer.-Niezal." for flow kinds 1 to 3.
const QStringList& NazwyPrzeplywow();
// The name of flow kinds 1 to 3, the number as text for any other value.
QString FlowKindName(uint16_t rodzaj);
// The flow kind of a name; a text that is none of the names keeps the
// kind it had (storing -1 would wrap to 65535 in the 16-bit field).
void CzytajPrzeplyw(uint16_t& rodzaj, const QString& tekst);

// An emptied name cell (or a single blank) keeps the name.
void CzytajNazwe(TNapis& nazwa, const QString& tekst);

// The technological process of the order's main instance, or nullptr.
const TProcesTech* ProcesGlowny(const TZlecenieProd& z);

// The count that stands for "no date" (an end not yet known): its count,
// date and time cells are empty.
inline constexpr int32_t kBrakDaty = 2147483647;

// When the count column of a date is read.
enum class TOdczytLiczby { ChybaZeEdytowanaData, GdyEdytowana, Nigdy };

// A date of T: its count, its date-time (none leaves the date and time
// cells empty) and how each goes back.
template <class T>
struct TDataWKolumnach {
    std::function<int32_t(const T&)> Liczba;
    std::function<std::optional<TDateTime>(const T&)> DataCzas;
    std::function<void(T&, int32_t)> UstawLiczbe;
    // Empty when the date and time cells are never read.
    std::function<void(T&, TDateTime)> UstawDataCzas;
};

// The date and the time of day, as messages and listings show a date-time.
QString DataICzas(TDateTime dt);
QString DataKomorki(const std::optional<TDateTime>& dt);
QString CzasKomorki(const std::optional<TDateTime>& dt);

// Three columns from `kolumna` on: the count (integer, default 0), the
// date and the time, all empty for "no date". The date and time are read
// together, when either is the edited column.
template <class T>
void DodajKolumnyDaty(std::vector<TKolumnaSG<TWierszSG<T>>>& kolumny, const QStringList& naglowki,
                      TDataWKolumnach<T> data, TOdczytLiczby odczyt)
{
    using W = TWierszSG<T>;
    const int32_t kolumna = static_cast<int32_t>(kolumny.size());
    const auto edytowanaData = [kolumna](const W& w) {
        return w.edytowana == kolumna + 1 || w.edytowana == kolumna + 2;
    };
    const auto bezDaty = [data](const T& o) { return data.Liczba(o) == kBrakDaty; };
    const auto dataCzas = [data, bezDaty](const T& o) {
        return bezDaty(o) ? std::nullopt : data.DataCzas(o);
    };
    TKolumnaSG<W> liczba{naglowki.value(0),
                         [data, bezDaty](const W& w) {
                             return bezDaty(*w.obiekt) ? QString() : QString::number(data.Liczba(*w.obiekt));
                         },
                         {}};
    if (odczyt != TOdczytLiczby::Nigdy) {
        liczba.Czytaj = [data, odczyt, kolumna, edytowanaData, bezDaty](W& w, const QString& t) {
            const bool czytaj = odczyt == TOdczytLiczby::GdyEdytowana ? w.edytowana == kolumna : !edytowanaData(w);
            // An empty cell is how "no date" shows: it reads back as it was.
            if (czytaj && !(bezDaty(*w.obiekt) && t.trimmed().isEmpty()))
                data.UstawLiczbe(*w.obiekt, StrToIntDef(t, 0));
        };
    }
    TKolumnaSG<W> dzien{naglowki.value(1), [dataCzas](const W& w) { return DataKomorki(dataCzas(*w.obiekt)); }, {}};
    if (data.UstawDataCzas) {
        dzien.Czytaj = [data, kolumna, edytowanaData](W& w, const QString& t) {
            if (edytowanaData(w))
                data.UstawDataCzas(*w.obiekt, DataICzasZKomorek(t, w.Komorka(kolumna + 2)));
        };
    }
    kolumny.push_back(std::move(liczba));
    kolumny.push_back(std::move(dzien));
    kolumny.push_back({naglowki.value(2), [dataCzas](const W& w) { return CzasKomorki(dataCzas(*w.obiekt)); }, {}});
}

// The orders of the programme window: 21 columns, in test mode 22 (the
// critical resource, read back there).
TKolumnySG<TWierszZlecenia> KolumnyZlecenP(bool trybTestowy);
// The orders of the test window: the programme's columns 0, 1, 2 and 5 to
// 19, shown only.
TKolumnySG<TWierszZlecenia> KolumnyZlecenTest();
// The process instances of an order: 12 columns; `test` chooses the test
// window's reading (release count unless a release date is edited, the
// quantity per batch, no due date) over the programme window's.
TKolumnySG<TWierszProcesuZ> KolumnyProcesowZ(bool test);

// Rows for n objects: one per object, at least one data row.
int32_t WierszeListy(std::size_t n);

// Rows and columns for the list, the headings and one row per object; the
// cells are not cleared first.
template <class Lista, class T>
void ListaDoSG(const Lista& lista, const TKolumnySG<TWierszSG<T>>& kolumny, TStringGrid& sg)
{
    sg.SetRowCount(WierszeListy(lista.size()));
    kolumny.NaglowkiDoSG(sg);
    for (std::size_t i = 0; i < lista.size(); ++i)
        kolumny.DoSG(TWierszSG<T>{lista[i].get()}, sg, static_cast<int32_t>(i) + 1);
}

// Every object from its row under the grid's selected column, then
// `poWierszu` with it, the row and whether the row was read (a row that
// still shows its object is not); rows the grid does not have leave their
// objects alone. Cells the columns do not accept go into `bledy`.
template <class Lista, class T>
void ListaZeSG(const Lista& lista, const TKolumnySG<TWierszSG<T>>& kolumny, const TStringGrid& sg,
               const std::type_identity_t<std::function<void(T&, int32_t, bool)>>& poWierszu = {},
               TBledyKomorek* bledy = nullptr)
{
    for (std::size_t i = 0; i < lista.size() && static_cast<int32_t>(i) + 1 < sg.RowCount(); ++i) {
        const int32_t row = static_cast<int32_t>(i) + 1;
        TWierszSG<T> wiersz{lista[i].get(), &sg, row, sg.Col()};
        const bool odczytany = kolumny.ZeSG(wiersz, sg, row, nullptr, -1, bledy);
        if (poWierszu)
            poWierszu(*wiersz.obiekt, row, odczytany);
    }
}
