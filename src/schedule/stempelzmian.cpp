/*
 * One atomic counter gives all threads distinct stamps, starting at 1.
 */
#include "schedule/stempelzmian.h"

#include <atomic>

uint64_t NowyStempelZmian()
{
    static std::atomic<uint64_t> ostatni{0};
    return ostatni.fetch_add(1, std::memory_order_relaxed) + 1;
}
