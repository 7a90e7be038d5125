/*
 * Runs the work as a packaged task on its own thread, so that one future both limits the wait and
 * carries an exception back.
 */
#include "support/terminwykonania.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <thread>

namespace zorv::test {

void ZakonczPrzed(std::chrono::milliseconds limit, const std::function<void()>& praca)
{
    std::packaged_task<void()> zadanie(praca);
    std::future<void> wynik = zadanie.get_future();
    std::thread watek(std::move(zadanie));
    if (wynik.wait_for(limit) != std::future_status::ready) {
        std::fprintf(stderr, "FAILED: the work did not end within %lld ms\n", static_cast<long long>(limit.count()));
        std::fflush(stderr);
        // Skips static destructors, which could pull objects from under the running work.
        std::_Exit(EXIT_FAILURE);
    }
    watek.join();
    // Rethrows in the caller whatever praca threw.
    wynik.get();
}

} // namespace zorv::test
