/*
 * Spreads elements, each a list of time slots, over numbered lanes. UlozTory sorts them by start
 * and places them greedily, each whole in one lane if possible, otherwise slot by slot. TTor holds
 * one lane's taken slots; its Dodaj checks nothing, so Wolny has to be asked first.
 */
#include "views/torygantta.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

namespace {

// The slots of one lane ordered by (start, end). Slots of a lane never
// overlap, so the last one starting before an end reaches furthest and one
// look-up tells whether an interval is free.
class TTor {
public:
    bool Wolny(int32_t s, int32_t e) const
    {
        // Only slots starting before e can collide, and the minimal second key stops the bound
        // ahead of those starting exactly at e. With 0-5 and 8-12 taken, asking for 5-8 steps back
        // to 0-5, whose end 5 <= 5 leaves it free.
        auto it = terminy_.lower_bound({e, std::numeric_limits<int32_t>::min()});
        if (it == terminy_.begin())
            return true;
        --it;
        return it->second <= s;
    }
    void Dodaj(int32_t s, int32_t e) { terminy_.insert({s, e}); }

private:
    std::set<std::pair<int32_t, int32_t>> terminy_;
};

bool CalyWolny(const TTor& tor, const TTerminyToru& terminy)
{
    return std::all_of(terminy.begin(), terminy.end(), [&tor](const auto& t) { return tor.Wolny(t.first, t.second); });
}

std::pair<int64_t, int64_t> Zakres(const TTerminyToru& terminy)
{
    int64_t a = std::numeric_limits<int64_t>::max();
    int64_t b = std::numeric_limits<int64_t>::min();
    for (const auto& [s, e] : terminy) {
        a = std::min<int64_t>(a, s);
        b = std::max<int64_t>(b, e);
    }
    return {a, b};
}

} // namespace

TUlozenieTorow UlozTory(int pojemnosc, const std::vector<TTerminyToru>& elementy)
{
    TUlozenieTorow wynik;
    wynik.Kolejnosc.resize(elementy.size());
    std::iota(wynik.Kolejnosc.begin(), wynik.Kolejnosc.end(), std::size_t{0});
    std::vector<std::pair<int64_t, int64_t>> zakresy;
    for (const auto& el : elementy)
        zakresy.push_back(Zakres(el));
    std::stable_sort(wynik.Kolejnosc.begin(), wynik.Kolejnosc.end(), [&zakresy](std::size_t x, std::size_t y) {
        const auto [ax, bx] = zakresy[x];
        const auto [ay, by] = zakresy[y];
        return ax != ay ? ax < ay : bx - ax > by - ay;
    });
    // A capacity of zero or less counts as one lane.
    const auto C = static_cast<std::size_t>(std::max(1, pojemnosc));
    std::vector<TTor> tory(C);
    wynik.Tory.resize(elementy.size());
    for (const std::size_t i : wynik.Kolejnosc) {
        const TTerminyToru& terminy = elementy[i];
        std::vector<int>& tor = wynik.Tory[i];
        std::size_t f = 0;
        // Only the first C lanes are tried for a whole element; appended lanes can take single
        // slots only.
        while (f < C && !CalyWolny(tory[f], terminy))
            ++f;
        for (const auto& [s, e] : terminy) {
            std::size_t k = f;
            if (f >= C) {
                k = 0;
                while (k < tory.size() && !tory[k].Wolny(s, e))
                    ++k;
                if (k == tory.size())
                    tory.emplace_back();
            }
            // Entered at once, so that the element's next slot already sees this one as taken.
            tory[k].Dodaj(s, e);
            tor.push_back(static_cast<int>(k));
        }
    }
    wynik.LiczbaTorow = static_cast<int>(tory.size());
    return wynik;
}
