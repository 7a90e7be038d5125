/*
 * Tests SzukaniePetliWRelacjach_V2, which looks for loops in relations between operations. A slow
 * reference search gathers the relations into connected groups and follows each group depth first.
 * Both searches get the same random graphs and must agree on the loops, on their order and on the
 * trace lines, so the scanning order of the reference is part of what is checked. A second test
 * limits the time spent on graphs that are costly for such a plain search.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/obslugaT.h"
#include "exchange/petlerelacji.h"
#include "platform/random.h"
#include "support/czaswatku.h"
#include "support/drzewoerp.h"
#include "support/programfolder.h"

using namespace zorv::test;

namespace {

// A plain transcription of the exhaustive search: linear scans of the
// working list, mutual recursion and no memory of visited operations.
class TPetleWzorcowe {
public:
    // Each pass of the first loop takes the front relation as the seed of a new group, and
    // Powiazane moves all that is connected to it out of w_. The result points at relations owned
    // by d, so d has to outlive it.
    std::vector<TPetlaRelacji> Szukaj(const TDaneWejsciowe& d, QStringList& slad)
    {
        for (const auto& r : Elementy(d.Relacje))
            w_.push_back(r.get());
        std::vector<std::vector<const TRelacja*>> grupy;
        while (!w_.empty()) {
            grupy.emplace_back();
            // Growing grupy may move the groups already in it, so the pointer is set anew after
            // each emplace_back.
            grupa_ = &grupy.back();
            const TRelacja* r = w_.front();
            w_.erase(w_.begin());
            grupa_->push_back(r);
            Powiazane(r);
        }
        std::vector<TPetlaRelacji> petle;
        for (auto g = grupy.rbegin(); g != grupy.rend(); ++g) {
            // A group of one is passed over, so a lone relation from an operation to itself is not
            // reported as a loop.
            if (g->size() < 2)
                continue;
            for (const TRelacja* s : *g) {
                TPetlaRelacji sciezka{s};
                if (Cykl(*g, s->OperacjaNad, sciezka, slad)) {
                    petle.push_back(sciezka);
                    // A group yields at most one loop, the first one found from its relations in
                    // order.
                    break;
                }
            }
        }
        return petle;
    }

private:
    template <class P, class F>
    void Skanuj(P pasuje, F dalej)
    {
        int i = static_cast<int>(w_.size()) - 1;
        while (!w_.empty() && i >= 0) {
            const TRelacja* q = w_[i];
            if (pasuje(q)) {
                grupa_->push_back(q);
                // The relation leaves w_ before dalej recurses, so no deeper call can meet it
                // again and the recursion must end.
                w_.erase(w_.begin() + i);
                dalej(q);
            }
            // Deeper calls may have shortened w_. With i = 5 and 3 relations left, min gives 3 and
            // the scan goes on at index 2, the last one.
            i = std::min(i, static_cast<int>(w_.size())) - 1;
        }
    }
    void Powiazane(const TRelacja* r)
    {
        Skanuj(
            [r](const TRelacja* q) {
                return q != r && (q->OperacjaPod == r->OperacjaNad || q->OperacjaNad == r->OperacjaPod);
            },
            [this](const TRelacja* q) {
                Nastepne(q);
                Poprzedzajace(q);
            });
    }
    void Nastepne(const TRelacja* r)
    {
        Skanuj([r](const TRelacja* q) { return q->OperacjaPod == r->OperacjaNad; },
               [this](const TRelacja* q) { Powiazane(q); });
    }
    void Poprzedzajace(const TRelacja* r)
    {
        Skanuj([r](const TRelacja* q) { return q->OperacjaNad == r->OperacjaPod; },
               [this](const TRelacja* q) { Powiazane(q); });
    }
    static QString Linia(const TRelacja* q, int32_t wezel)
    {
        return QStringLiteral("JestPetla! wrl.OperacjaNad=%1 <-> op=%2").arg(q->OperacjaNad).arg(wezel);
    }
    // Depth-first search with sciezka as the current path. Meeting a relation already on the path
    // closes a loop, and the part before it is cut off. For 1→2, 2→3, 3→2 started at 1→2, the
    // search comes back to 2→3, drops 1→2 and leaves 2→3, 3→2.
    bool Cykl(const std::vector<const TRelacja*>& g, int32_t wezel, TPetlaRelacji& sciezka, QStringList& slad)
    {
        for (const TRelacja* q : g) {
            if (q->OperacjaPod != wezel)
                continue;
            const auto it = std::find(sciezka.begin(), sciezka.end(), q);
            if (it != sciezka.end()) {
                sciezka.erase(sciezka.begin(), it);
                slad << Linia(q, wezel);
                return true;
            }
            sciezka.push_back(q);
            if (Cykl(g, q->OperacjaNad, sciezka, slad)) {
                // Each level adds its line on the way out, so the trace runs from the closing
                // relation back towards the start.
                slad << Linia(q, wezel);
                return true;
            }
            // A search that found nothing has restored the path, so the last element is q again.
            sciezka.pop_back();
        }
        return false;
    }

    std::vector<const TRelacja*> w_;
    std::vector<const TRelacja*>* grupa_ = nullptr;
};

class PetleRelacji : public CentralObjectTest {
protected:
    TDaneWejsciowe d_;
};

TEST_F(PetleRelacji, AgreesWithTheExhaustiveSearchOnRandomGraphs)
{
    // A fixed seed gives the same 400 graphs on each run, so a reported case number can be
    // reproduced.
    RandSeed = 86;
    for (int przypadek = 0; przypadek < 400; ++przypadek) {
        TDaneWejsciowe d;
        const int wezly = 2 + Random(8);
        const int relacje = Random(16);
        // Both ends are drawn independently, so relations may repeat or join an operation to
        // itself.
        for (int i = 0; i < relacje; ++i)
            DodajRelacjeERP(d, 1 + Random(wezly), 1 + Random(wezly));
        QStringList wzorSladu;
        const std::vector<TPetlaRelacji> wzor = TPetleWzorcowe().Szukaj(d, wzorSladu);
        // Emptied just before the call, so that it holds the trace of this case alone.
        O_S->tslG.clear();
        const std::vector<TPetlaRelacji> petle = SzukaniePetliWRelacjach_V2(d);
        ASSERT_EQ(petle, wzor) << "case " << przypadek;
        ASSERT_EQ(O_S->tslG, wzorSladu) << "case " << przypadek;
    }
}

// Diamonds a→b, a→c, b→d, c→d, each d the next a: 2^n paths, no loop.
void LancuchRombow(TDaneWejsciowe& d, int n)
{
    for (int k = 0; k < n; ++k) {
        // For k = 0 this gives 1→2, 1→3, 2→4 and 3→4, and the next diamond starts at 4.
        const int a = 3 * k + 1;
        DodajRelacjeERP(d, a, a + 1);
        DodajRelacjeERP(d, a, a + 2);
        DodajRelacjeERP(d, a + 1, a + 3);
        DodajRelacjeERP(d, a + 2, a + 3);
    }
}

TEST_F(PetleRelacji, ChainedDiamondsAndLongChainsTakeLittleTime)
{
    // 30 diamonds are only 120 relations but hold 2^30 paths, over a billion, which a search
    // without memory of visited operations would walk in full.
    LancuchRombow(d_, 30);
    TCzasWatku t;
    EXPECT_TRUE(SzukaniePetliWRelacjach_V2(d_).empty());
    EXPECT_LT(t.elapsed(), 500);

    TDaneWejsciowe lancuch;
    for (int i = 1; i <= 20000; ++i)
        DodajRelacjeERP(lancuch, i, i + 1);
    // This closes the chain of 20000 relations into a single loop, so all 20001 must be in the
    // result.
    DodajRelacjeERP(lancuch, 20001, 1);
    t.restart();
    const std::vector<TPetlaRelacji> petle = SzukaniePetliWRelacjach_V2(lancuch);
    EXPECT_LT(t.elapsed(), 1000);
    ASSERT_EQ(petle.size(), 1u);
    EXPECT_EQ(petle[0].size(), 20001u);
}

} // namespace
