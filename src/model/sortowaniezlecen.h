// Sorting the production orders by one key of the orders grid's headings.
// Equal keys keep their order in both directions, so the result is the one
// of an exchange sort that never swaps equal neighbours.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TZlecenieProd;

// -1, 0 or 1 for two orders by one key.
using TPorownanieZlecen = std::function<int32_t(const TZlecenieProd*, const TZlecenieProd*)>;

// The comparer of a heading's key ("Id", "Nazwa", "ProcesGl", "Rozp",
// "Termin", "Priorytet", "Strategia", "LSztuk", "sztWPartii", "Przepływ",
// "Kara", "Kolor", "Status", "GrupaK"); empty for any other text. Texts
// compare by character code, case-sensitive; the colour as a signed
// integer; an order without a main instance has an empty "ProcesGl".
TPorownanieZlecen PorownanieZlecenWgKryterium(const QString& kryterium);

// Sorts the orders stably by the key, ascending when AdoZ; False, with the
// list unchanged, for an unknown key.
bool SortujZleceniaWgKryterium(std::vector<std::unique_ptr<TZlecenieProd>>& lista, const QString& kryterium,
                               bool AdoZ);
