// The storage of dropped objects of one kind kept for the next new one.
//
// A search builds and drops schedule after schedule; the tables inside
// their parts have grown to their working size, and a new part that takes
// over a dropped one's tables reaches that size without asking the heap
// again. T is what a part leaves behind (its emptied tables, moved out); a
// new part takes the last one left.
//
// Each thread keeps its own store of at most kNajwiecej (N) items, so no
// lock is taken; what does not fit is freed as usual. The store is emptied when
// its thread ends, and an item handed in after that is refused, so that a
// part dropped late in a thread's end still frees its storage.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

template <class T, std::size_t N = 256>
class TZapasPamieci {
public:
    static constexpr std::size_t kNajwiecej = N;

    // Keeps the storage moved out of `co`; false (and `co` left as it was)
    // when the store is full, closed or memory runs out.
    static bool Oddaj(T& co) noexcept
    {
        TStan& s = stan_;
        if (s.zamkniete)
            return false;
        try {
            if (!s.pozycje) {
                Sprzatanie().Nic();
                s.pozycje = new std::vector<T>();
            }
            if (s.pozycje->size() >= kNajwiecej)
                return false;
            s.pozycje->push_back(std::move(co));
        } catch (...) {
            return false;
        }
        return true;
    }

    // Moves the last item kept into `cel`; false when none is kept.
    static bool Wez(T& cel) noexcept
    {
        TStan& s = stan_;
        if (!s.pozycje || s.pozycje->empty())
            return false;
        cel = std::move(s.pozycje->back());
        s.pozycje->pop_back();
        return true;
    }

    // The items kept on this thread.
    static std::size_t Ile() { return stan_.pozycje ? stan_.pozycje->size() : 0; }

private:
    // Trivially destroyed, so it can still be read while the thread's other
    // objects are destroyed after the store was emptied.
    struct TStan {
        std::vector<T>* pozycje = nullptr;
        bool zamkniete = false;
    };
    struct TSprzatanie {
        void Nic() {}
        ~TSprzatanie()
        {
            TStan& s = stan_;
            s.zamkniete = true;
            delete s.pozycje;
            s.pozycje = nullptr;
        }
    };
    static TSprzatanie& Sprzatanie()
    {
        thread_local TSprzatanie sprzatanie;
        return sprzatanie;
    }

    static inline thread_local TStan stan_;
};
