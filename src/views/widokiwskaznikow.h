// The performance measures of the displayed schedule in grids: per
// resource, per order and per criteria group of orders in the schedule
// window, per order in the test window's selective-rating grid; and the
// ratings of the current list of schedules in the report window.
//
// A view only shows: the measures it takes leave the schedules' recorded
// indicators (wskaznikiOceny) as they were. The group grid registers the
// displayed schedule's orders in the criteria groups, where they stay until
// the next registration.
//
// Every grid is cleared from row 1 and column 1 and gets its headings; its
// values come only with a displayed schedule, and its columns are fitted at
// the end. A grid of a window that is not open is left alone.
#pragma once
#include <cstdint>

class THistoriaRS;
class THZasob;
class TStringGrid;

// Without a displayed schedule sg is only cleared, 2 columns. With one: a
// row heading column, then a column per scheduled workstation and, with HR
// planning on, per scheduled worker, over the range 0 to the makespan.
void PokazWskaznikiZasobow(const THistoriaRS& historia, TStringGrid& sg);
// Column i + 1: the resource's Id, name and code; with fields, its span of
// work (from the first slot of its first field's complement to the last
// slot of its last field's complement, fields without a complement on the
// resource passed over), the work and the work with set-up in that span
// and in Hpocz..Hkoniec, the gaps, and the shares in per cent ("0.0##";
// empty for an empty span).
void PokazWskaznikiZasobu(const THZasob& whz, TStringGrid& sg, int32_t i, int32_t Hpocz, int32_t Hkoniec);

// The order grid: the schedule's maxima, means and sums, and each order's
// own measures where its criteria group switches them on.
void PokazWskaznikiZlecen(const THistoriaRS& historia);
// The group grid: the measures over all orders, and over each criteria
// group's orders where the group switches them on.
void PokazWskaznikiGrupZlecen(const THistoriaRS& historia);
// The selective-rating grid: each order's measures, no switch tested.
void PokazWskazniki2(const THistoriaRS& historia);

// "Lista ocen harmonogramów:", the heading line and one line per schedule
// of the current list: its full caption, comparative rating, fingerprint
// and measures, each followed by ";".
void BiezacaListaOcenHarmDoR2(const THistoriaRS& historia);
