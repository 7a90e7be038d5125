// The ranked list of a search: the best schedules found so far, best first
// (highest OcenaPorownawcza), at most RozmiarListyH of them after every
// addition. A schedule rated equal to kept ones goes behind them (the older
// stays in front); a twin by fingerprint is dropped, or stands right after
// its twin when twins are kept.
//
// The list owns its schedules. A schedule it drops is first forgotten by the
// history (displayed schedule, list of deterministic results), since the
// common final procedure may have listed it there.
#pragma once
#include <cstdint>
#include <memory>

#include "schedule/thistoriars.h"

// Appends s to L, moves it to its rank, then cuts L: the last entry is
// freed when L holds more than RozmiarListyH entries, or when s is a twin
// to be dropped (it is then the last one). Returns whether s stayed.
bool WstawDoListyRankingowej(TListaHarmonogramow& L, std::unique_ptr<THarm_RS> s, bool UsunIdentyczne,
                             uint16_t RozmiarListyH);

// Whether s, rated, would leave L at once whatever its fingerprint: L is at
// its length, twins are dropped and s ranks above no entry. A search then
// need not fingerprint it.
bool OdpadaZListyRankingowej(const TListaHarmonogramow& L, const THarm_RS& s, bool UsunIdentyczne,
                             uint16_t RozmiarListyH);

// The first schedule of L; nil when L is empty.
THarm_RS* NajlepszyWLiscieRankingowej(const TListaHarmonogramow& L);
// The schedule before the last one of L, the only one when L holds one;
// nil when L is empty.
THarm_RS* NajgorszyWLiscieRankingowej(const TListaHarmonogramow& L);
