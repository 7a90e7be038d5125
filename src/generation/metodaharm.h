// The placement marks (MetodaHarm) of scheduled orders and fields: one
// character that tells how the order or field was last placed, read by the
// Gantt chart, the listings and the tests.
//
// Orders:  'b' a "Backward" order whose backward insertion starts,
//          'c' a "Backward" order placed forward after that failed,
//          'f' an order placed forward by its strategy,
//          's' the second backward pass with pushing ran for it,
//          'o' the operation-level second pass ran for it.
// Fields:  the mark of their order (a single-field insertion), 'K' the
//          critical field of the two-sided insertion, 'f'/'c'/'b'/'-'
//          (list and operation level: forward in a "Forward" order, forward
//          in a "Backward" order, backward, not placed), 'd'/'g' and 'e'/'h'
//          (the backward shifting pass: re-placed backward, or put back
//          forward from the former start, in a "Backward"/"Forward" order).
#pragma once
#include <QChar>

class THZlecenie;

namespace MetodaHarm {
inline constexpr QChar Wstecz{u'b'};
inline constexpr QChar WprzodPoWstecz{u'c'};
inline constexpr QChar Wprzod{u'f'};
inline constexpr QChar DrugiPrzebieg{u's'};
inline constexpr QChar DrugiPrzebiegOperacji{u'o'};
inline constexpr QChar Krytyczna{u'K'};
inline constexpr QChar NieUstawione{u'-'};
inline constexpr QChar PrzesuniteWsteczB{u'd'};
inline constexpr QChar PrzesuniteWsteczF{u'g'};
inline constexpr QChar CofnieteWprzodB{u'e'};
inline constexpr QChar CofnieteWprzodF{u'h'};
} // namespace MetodaHarm

// Whether the order's production order asks for backward placement: its
// strategy is exactly "Backward". Every other word, like a missing
// production order, means forward, the default strategy.
bool StrategiaWstecz(const THZlecenie& whz);

// The mark of a forward placement of a field or order of whz: 'c' for a
// "Backward" order, else 'f'.
QChar MetodaWprzod(const THZlecenie& whz);
