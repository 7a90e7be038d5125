/*
 * Splits the relations into groups chained by shared operations, then looks for one loop in each
 * group. A relation is known by its position in one vector of raw pointers, which both classes
 * hold by reference and which must outlive them. The grouping removes each relation from its
 * indexes as it is taken, so the groups never overlap, and since both neighbours of a taken
 * relation are scanned to the end, no loop spans two groups. The search then walks a group by
 * positions within it, with its own stack and marks.
 */
#include "exchange/petlerelacji.h"

#include <climits>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "app/obslugaT.h"
#include "exchange/ustrukturaaps.h"

namespace {

// The relations left to group, by their input positions, with indexes by
// predecessor and successor. A scan "from the last left entry down" is a
// walk over positions below a cursor, so relations taken meanwhile by
// deeper steps are simply not met again.
class TGrupowanieRelacji {
public:
    explicit TGrupowanieRelacji(const std::vector<const TRelacja*>& r) : r_(r)
    {
        for (int i = 0; i < static_cast<int>(r.size()); ++i) {
            pozostale_.insert(i);
            wgPod_[r[i]->OperacjaPod].insert(i);
            wgNad_[r[i]->OperacjaNad].insert(i);
        }
    }

    // Uses up pozostale_, so a second call returns no groups. Each group starts with the lowest
    // position still left.
    std::vector<std::vector<int>> Grupy()
    {
        std::vector<std::vector<int>> grupy;
        while (!pozostale_.empty()) {
            std::vector<int> grupa;
            const int pierwsza = *pozostale_.begin();
            Zabierz(pierwsza, grupa);
            Zbierz(pierwsza, grupa);
            grupy.push_back(std::move(grupa));
        }
        return grupy;
    }

private:
    enum class TKrok { Powiazane, Nastepne, Poprzedzajace };
    // One suspended scan around a relation. Kursor is an exclusive upper bound, so INT_MAX starts
    // a scan at the highest position.
    struct TRamka {
        TKrok Krok;
        int Relacja;
        int Kursor = INT_MAX;
    };

    // The largest position strictly below the cursor, or -1. With {2, 5, 9}, cursor 9 gives 5 and
    // cursor 2 gives -1. An emptied set also gives -1, because its lower_bound equals begin().
    static int Ponizej(const std::set<int>* s, int kursor)
    {
        if (!s)
            return -1;
        auto it = s->lower_bound(kursor);
        return it == s->begin() ? -1 : *--it;
    }
    int Ponizej(const std::unordered_map<int32_t, std::set<int>>& indeks, int32_t klucz, int kursor) const
    {
        const auto it = indeks.find(klucz);
        return Ponizej(it == indeks.end() ? nullptr : &it->second, kursor);
    }

    // The position has to leave all three indexes together; one left behind in wgPod_ or wgNad_
    // would be taken again by a later scan and end up in a group twice.
    void Zabierz(int i, std::vector<int>& grupa)
    {
        pozostale_.erase(i);
        wgPod_[r_[i]->OperacjaPod].erase(i);
        wgNad_[r_[i]->OperacjaNad].erase(i);
        grupa.push_back(i);
    }

    // The next relation of the frame's scan, -1 at its end.
    int Nastepna(const TRamka& f) const
    {
        const TRelacja& r = *r_[f.Relacja];
        switch (f.Krok) {
        case TKrok::Powiazane:
            // The higher of the two candidates merges both indexes into one descending scan; -1
            // comes out only when both are exhausted.
            return std::max(Ponizej(wgPod_, r.OperacjaNad, f.Kursor), Ponizej(wgNad_, r.OperacjaPod, f.Kursor));
        case TKrok::Nastepne: return Ponizej(wgPod_, r.OperacjaNad, f.Kursor);
        case TKrok::Poprzedzajace: return Ponizej(wgNad_, r.OperacjaPod, f.Kursor);
        }
        return -1;
    }

    // Everything chained to relation `od`, with an explicit stack of scans.
    void Zbierz(int od, std::vector<int>& grupa)
    {
        // Each frame pushed belongs to a relation just taken, so the stack work is bounded by the
        // number of relations. For 0: 1->2, 1: 2->3, 2: 3->1, the scan around 0 takes 2 first,
        // then the predecessors of 2 give 1, and the group is {0, 2, 1}.
        std::vector<TRamka> stos{{TKrok::Powiazane, od}};
        while (!stos.empty()) {
            const int q = Nastepna(stos.back());
            if (q < 0) {
                stos.pop_back();
                continue;
            }
            stos.back().Kursor = q;
            Zabierz(q, grupa);
            if (stos.back().Krok == TKrok::Powiazane) {
                // Pushed in reverse: the stack runs Nastepne to its end, with all it leads to,
                // before Poprzedzajace. Swapping them changes the group order, and with it which
                // loop is found first.
                stos.push_back({TKrok::Poprzedzajace, q});
                stos.push_back({TKrok::Nastepne, q});
            } else {
                stos.push_back({TKrok::Powiazane, q});
            }
        }
    }

    const std::vector<const TRelacja*>& r_;
    std::set<int> pozostale_;
    std::unordered_map<int32_t, std::set<int>> wgPod_;
    std::unordered_map<int32_t, std::set<int>> wgNad_;
};

// The depth-first search for the one loop of a group.
class TSzukaniePetli {
public:
    // From here on relations are numbered by their place in the group, and R() translates back.
    // The lists in wgPod_ therefore keep group order, which fixes the order in which paths are
    // tried.
    TSzukaniePetli(const std::vector<const TRelacja*>& r, const std::vector<int>& grupa) : r_(r), grupa_(grupa)
    {
        naSciezce_.assign(grupa.size(), -1);
        for (int i = 0; i < static_cast<int>(grupa.size()); ++i)
            wgPod_[r[grupa[i]]->OperacjaPod].push_back(i);
    }

    // martwe_ is kept from one start to the next, while the path marks are reset after each start.
    bool Szukaj(TPetlaRelacji& petla)
    {
        for (int s = 0; s < static_cast<int>(grupa_.size()); ++s)
            if (SzukajOd(s, petla))
                return true;
        return false;
    }

private:
    struct TPoziom {
        int32_t Wezel;
        std::size_t k = 0;
    };

    const TRelacja& R(int i) const { return *r_[grupa_[i]]; }

    // The static empty vector lets a reference be returned for an operation without outgoing
    // relations.
    const std::vector<int>& Wychodzace(int32_t wezel) const
    {
        static const std::vector<int> brak;
        const auto it = wgPod_.find(wezel);
        return it == wgPod_.end() ? brak : it->second;
    }

    bool SzukajOd(int s, TPetlaRelacji& petla)
    {
        // sciezka and poziomy grow together: level f stands at the operation that relation
        // sciezka[f] leads to. naSciezce_ holds a relation's index in sciezka, or -1 when it is
        // off the path.
        std::vector<int> sciezka{s};
        naSciezce_[s] = 0;
        std::vector<TPoziom> poziomy{{R(s).OperacjaNad}};
        bool znaleziona = false;
        while (!poziomy.empty() && !znaleziona) {
            TPoziom& p = poziomy.back();
            const std::vector<int>& wych = Wychodzace(p.Wezel);
            if (p.k >= wych.size()) {
                // Every way out was tried without closing a loop, so later walks need not enter
                // this operation again.
                martwe_.insert(p.Wezel);
                poziomy.pop_back();
                // The start relation has no level above it to return to; it stays in sciezka and
                // its mark is cleared after the loop.
                if (!poziomy.empty()) {
                    naSciezce_[sciezka.back()] = -1;
                    sciezka.pop_back();
                }
                continue;
            }
            const int q = wych[p.k++];
            // The loop begins where q already stands on the path, and the relations leading up to
            // it are left out. With a: 5->1, b: 1->2, c: 2->1 and a start at a, the path is a, b,
            // c when b is met again at index 1, so the loop is {b, c}.
            if (naSciezce_[q] >= 0) {
                Zglos(poziomy, sciezka, q);
                for (std::size_t j = naSciezce_[q]; j < sciezka.size(); ++j)
                    petla.push_back(r_[grupa_[sciezka[j]]]);
                znaleziona = true;
            } else if (!martwe_.count(R(q).OperacjaNad)) {
                naSciezce_[q] = static_cast<int>(sciezka.size());
                sciezka.push_back(q);
                // This may reallocate poziomy, so p must not be used after it.
                poziomy.push_back({R(q).OperacjaNad});
            }
        }
        for (const int i : sciezka)
            naSciezce_[i] = -1;
        return znaleziona;
    }

    // The trace lines of the levels, the innermost first.
    void Zglos(const std::vector<TPoziom>& poziomy, const std::vector<int>& sciezka, int q) const
    {
        // The relation a level was following is the next one on the path; the innermost level was
        // following q, which is not appended to the path. Levels before the loop's start are
        // reported too.
        for (std::size_t f = poziomy.size(); f-- > 0;) {
            const TRelacja& rel = R(f + 1 == poziomy.size() ? q : sciezka[f + 1]);
            O_S->tslG << QStringLiteral("JestPetla! wrl.OperacjaNad=") + QString::number(rel.OperacjaNad) +
                             QStringLiteral(" <-> op=") + QString::number(poziomy[f].Wezel);
        }
    }

    const std::vector<const TRelacja*>& r_;
    const std::vector<int>& grupa_;
    std::unordered_map<int32_t, std::vector<int>> wgPod_;
    std::vector<int> naSciezce_;
    std::unordered_set<int32_t> martwe_;
};

} // namespace

// The loops point at relations owned by dane, so the result is usable only as long as dane keeps
// them. An empty result means no loop was found.
std::vector<TPetlaRelacji> SzukaniePetliWRelacjach_V2(const TDaneWejsciowe& dane)
{
    std::vector<const TRelacja*> relacje;
    for (const auto& r : Elementy(dane.Relacje))
        relacje.push_back(r.get());
    const std::vector<std::vector<int>> grupy = TGrupowanieRelacji(relacje).Grupy();
    std::vector<TPetlaRelacji> petle;
    for (auto g = grupy.rbegin(); g != grupy.rend(); ++g) {
        if (g->size() < 2)
            continue;
        TPetlaRelacji petla;
        if (TSzukaniePetli(relacje, *g).Szukaj(petla))
            petle.push_back(std::move(petla));
    }
    return petle;
}
