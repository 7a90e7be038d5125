/*
 * Stamps each change of the flag: the field keeps its last placing, one atomic shared by all
 * fields the last removal.
 */
#include "schedule/flagaustawienia.h"

#include <atomic>

#include "schedule/stempelzmian.h"

namespace {

std::atomic<uint64_t> ostatnieZdjecie{0};

} // namespace

uint64_t TFlagaUstawienia::StempelOstatniegoZdjecia()
{
    return ostatnieZdjecie.load(std::memory_order_relaxed);
}

void TFlagaUstawienia::Zmien(bool ustawione)
{
    if (ustawione)
        slowo_ = NowyStempelZmian() << 1 | 1;
    else {
        // Keeps the stamp of the last placing.
        slowo_ &= ~uint64_t{1};
        ostatnieZdjecie.store(NowyStempelZmian(), std::memory_order_relaxed);
    }
}
