// What the placement engine has done since the counters were last zeroed,
// so that a test or a benchmark sees where a cost that grows grows.
#pragma once
#include <cstdint>

struct TLicznikiSilnika {
    // Insertions of a field begun (the guard passed).
    uint64_t Przebiegi = 0;
    // Placements of a field on its resources worked out: an insertion
    // tries one per window it gives the field.
    uint64_t Proby = 0;
    // Searches for the nearest constraint ahead of (behind) a field: an
    // insertion steps from constraint to constraint until a gap holds it.
    uint64_t Ograniczenia = 0;
    // Insertions that placed their field.
    uint64_t Zatwierdzenia = 0;
    // Placements committed with the map their trial had worked out.
    uint64_t ZatwierdzeniaZProby = 0;
    // Pattern occupancy lists copied whole from their lists,
    uint64_t PrzebudowyList = 0;
    // and those mended over the stretch that changed since their last copy.
    uint64_t OdcinkiList = 0;
    // Free-slot listings of a resource that read its occupancy list, and
    // the slots they handed to their placements: every later step of a
    // placement (the group joins, the map, the passes) crosses these.
    uint64_t Listowania = 0;
    uint64_t TerminyListowan = 0;
    // Repetitions of the passes of the computations over the map, those
    // taken back (a sum slot dropped, or a repeat asked for), and the slots
    // of the candidates' lists that the groups' lists were joined from.
    uint64_t Powtorzenia = 0;
    uint64_t CofnietePowtorzenia = 0;
    uint64_t TerminyZlaczenGrup = 0;
};

TLicznikiSilnika& LicznikiSilnika();
