// Work that must end in time: a test of a loop that once ran without end
// fails (and stops the test program) instead of hanging the test run.
#pragma once
#include <chrono>
#include <functional>

namespace zorv::test {

// Runs praca on a thread of its own and waits for it at most limit. When it
// has not ended by then, the failure is reported and the test program ends
// at once: the work cannot be stopped from outside.
void ZakonczPrzed(std::chrono::milliseconds limit, const std::function<void()>& praca);

} // namespace zorv::test
