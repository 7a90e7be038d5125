// CPU time of the calling thread, in milliseconds: a bound on what an
// operation costs that still holds while other tests load the machine.
#pragma once
#include <cstdint>
#include <ctime>

namespace zorv::test {

class TCzasWatku {
public:
    TCzasWatku() { restart(); }
    void restart() { start_ = Teraz(); }
    std::int64_t elapsed() const { return (Teraz() - start_) / 1000000; }

private:
    static std::int64_t Teraz()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    std::int64_t start_ = 0;
};

} // namespace zorv::test
