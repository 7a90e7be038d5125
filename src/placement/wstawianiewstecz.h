// Backward insertion of one field into its resource groups: as late as
// possible, ending by a latest end, on one workstation of its variants with
// the workers of every competence group it needs. The generation calls it
// for fields scheduled backward, and for a field whose forward insertion
// failed.
//
// Each pass chooses the candidates, rebuilds their occupancy lists, finds
// the busy intervals below the latest end (the constraints) and places the
// field after the nearest constraint that leaves room, splitting a
// divisible operation into pieces around constraints, or below the last
// one. A placed field whose successor would start before the field's
// overlap moment is tried again in a new pass with a latest end earlier by
// the largest shortfall, at most 100 passes. The start window of the ERP
// data and the order's release date bound the start; a field of a
// "Backward" order that misses them raises OKNO_BWD.
//
// Only this level pumps messages and polls the stop flag; the assignments
// below it run to their end.
#pragma once
#include <cstdint>

#include "schedule/dwie_liczby.h"

class THarm_RS;
class THPole;

// whpo may be replaced by the kept part when split pieces are joined back.
// wynik is the record the insertion carries on (the forward insertion's
// when this is its fallback): every pass sets CzasyOK and starts TBegin
// afresh (0 until the pass places a start); TEnd and opis keep their
// values where no placement sets them. CzasyOK is True only for a placed
// field with no successor conflict left whose start lies inside its window
// and not before its order's release date. A pass that leaves part of the
// field unplaced, or a successor too early, takes the field off its
// resources with its pieces joined back. test is accepted as the callers
// pass it (always False): everything found is committed;
// zkorektaListyZasobow is not used.
DWIE_LICZBY WstawHPoleWsteczDoGrupyZasobow(THarm_RS& wh, THPole*& whpo, bool test, bool zkorektaListyZasobow,
                                           int32_t maxTZak, DWIE_LICZBY wynik = {});
