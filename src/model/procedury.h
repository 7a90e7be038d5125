// Small procedures shared by the whole program: texts for Booleans, reading
// Booleans back from grid texts, three-way comparisons and the list-sort
// comparers built on them, a saturating addition and random colours.
#pragma once
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/paletytonow.h"
#include "platform/tcolor.h"

class TKompetencja;
class TOkres;
class TOperacjaTech;
class TTermin;

QString IfThenText(const QString& a, const QString& b, bool flag);
// "Tak" / "Nie".
QString YesNoText(bool value);
bool TextsEqual(const QString& a, const QString& b);
// True when the first character is t, T, y, Y or 1.
bool TextToBool(const QString& text);

// a + b with 32-bit wrap-around, except that a sum of two positive numbers
// beyond the range sticks at the maximum. Inline: the merges of slot lists
// add up capacities for every piece.
inline int32_t SaturatingAdd(int32_t a, int32_t b)
{
    const int64_t suma = static_cast<int64_t>(a) + b;
    if (a > 0 && b > 0 && suma > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(static_cast<uint32_t>(suma));
}

// -1, 0 or 1.
int32_t CompareInt(int32_t a, int32_t b);
// -1, 0 or 1; 0 also when either value is not a number.
int32_t CompareReal(double a, double b);

// "red;green;blue", each drawn from 0-255 in that order.
QString RandomColourText();

// The colour of a "red;green;blue" text (each 0-255). An empty text gives a
// random colour; any other text that is not three such numbers throws
// EConvertError.
TColor ColorFromRgbText(const QString& text);
// "red;green;blue" of a colour (system colours resolved first).
QString ColorToRgbText(TColor colour);

// The list-sort comparers: three-way functions of two list items. Lists are
// sorted with SortujListe, which keeps items with equal keys in their order.
int32_t CompareSlotsByStart(const TTermin* a, const TTermin* b);
// Highest LiczbaLubPriorytet first, compared as single-precision reals.
int32_t CompareCompetencesByValueDesc(const TKompetencja* a, const TKompetencja* b);
// By start in time units, ascending.
int32_t ComparePeriodsByStart(const TOkres* a, const TOkres* b);
// By NrOperacji, ascending.
int32_t CompareOperationsByNumber(const TOperacjaTech* a, const TOperacjaTech* b);

// Moves the item at `pozycja` one place up or down, never past either end,
// and returns its position afterwards; a position outside the list moves
// nothing and comes back unchanged.
template <class Lista>
int32_t PrzesunGoraDolNaLiscie(bool wGore, Lista& lista, int32_t pozycja)
{
    const auto count = static_cast<int32_t>(lista.size());
    if (pozycja < 0 || pozycja >= count)
        return pozycja;
    const int32_t cel = wGore ? pozycja - 1 : pozycja + 1;
    if (cel < 0 || cel >= count)
        return pozycja;
    std::swap(lista[static_cast<std::size_t>(pozycja)], lista[static_cast<std::size_t>(cel)]);
    return cel;
}

// Stable sort of a list of pointers (raw or unique_ptr) by a three-way
// comparer of the pointed-to items.
template <class Lista, class Porownanie>
void SortujListe(Lista& lista, Porownanie porownaj)
{
    std::stable_sort(std::begin(lista), std::end(lista), [&](const auto& a, const auto& b) {
        return porownaj(std::to_address(a), std::to_address(b)) < 0;
    });
}

// Stable sort of a list of pointers (raw or unique_ptr) by a key read from
// each item once, ascending: the sort works on the keys alone and never goes
// back to the items, so a long list of items scattered in memory stays cheap.
// A search sorts lists of about the same lengths again and again: the keys
// and the moved items keep their storage from call to call, and the position
// that breaks a tie lets an unstable sort give the stable order without a
// buffer of its own.
template <class Lista, class Klucz>
void SortujListeWgKlucza(Lista& lista, Klucz klucz)
{
    using K = std::decay_t<decltype(klucz(*std::to_address(*std::begin(lista))))>;
    using Element = std::decay_t<decltype(*std::begin(lista))>;
    thread_local std::vector<std::pair<K, std::size_t>> klucze;
    thread_local std::vector<Element> wynik;
    klucze.clear();
    for (auto& element : lista)
        klucze.emplace_back(klucz(*std::to_address(element)), klucze.size());
    std::sort(klucze.begin(), klucze.end());
    wynik.clear();
    const auto poczatek = std::begin(lista);
    for (const auto& k : klucze)
        wynik.push_back(std::move(poczatek[static_cast<std::ptrdiff_t>(k.second)]));
    std::move(wynik.begin(), wynik.end(), poczatek);
    wynik.clear();
}

// The interface language as the central object knows it ("ENG" for English).
// Empty until the application fills the hook.
std::function<QString()>& InterfaceLanguageHook();
bool InterfaceIsEnglish();

// Messages of the model meant for the report window; the application fills
// the hook, and without it they go nowhere. A line that takes work to build
// is built only while ReportWindowListens.
std::function<void(const QString&)>& ReportWindowHook();
bool ReportWindowListens();
void ToReportWindow(const QString& text);
