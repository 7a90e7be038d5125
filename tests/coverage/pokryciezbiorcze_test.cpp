#include "coverage/pokryciezbiorcze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "coverage/tptgrupy.h"
#include "coverage/tptzasobu.h"
#include "platform/random.h"

#include "dokladnyopislisty.h"

namespace zorv::test {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

int32_t Pojemnosc(int proba)
{
    // Every fourth group works near the top of the range, so sums saturate.
    if (proba % 4 == 3)
        return kMax - Random(3) * 1000000000 - Random(5);
    return 1 + Random(3);
}

// A member's slots: disjoint and longer than 0 (some touching the one
// before), listed from either end, or with zakladki sometimes overlapping
// the one before or empty; some members have none.
TListaTerminow Czlonek(int proba, bool zakladki)
{
    TListaTerminow lista;
    int32_t t = Random(6);
    for (int32_t n = Random(6); n > 0; --n) {
        TTermin wt;
        wt.Trozp = t;
        wt.Tzak = t + 1 + Random(5);
        if (zakladki && Random(8) == 0)
            wt.Tzak = t;
        wt.tjZuzyty = Random(9);
        wt.tjZuzytyR = wt.tjZuzyty * 0.7;
        wt.Typ = static_cast<uint16_t>(Random(3));
        wt.Pojemnosc = Pojemnosc(proba);
        wt.Poj_Wolna = Random(2) == 0 ? wt.Pojemnosc : Random(4);
        wt.Poj_Zajeta = proba % 5 == 4 && Random(3) == 0 ? -1 - Random(3) : Random(4);
        wt.IdNaGancie = 100 * proba + n;
        wt.Flaga = Random(2) == 0;
        lista.push_back(wt);
        t = zakladki && Random(3) == 0 ? wt.Trozp + Random(3) : wt.Tzak + Random(2) * Random(3);
    }
    if (!zakladki && Random(3) == 0)
        std::reverse(lista.begin(), lista.end());
    return lista;
}

// The one pass gives, slot for slot, what joining member by member gives:
// cuts at every bound, the first member's fields where slots overlap,
// capacities added in member order (saturating), kind 0 from any member.
TEST(PokrycieZbiorcze, OnePassJoinsAsMemberByMember)
{
    const uint32_t ziarno = RandSeed;
    RandSeed = 20261214;
    for (int proba = 0; proba < 400; ++proba) {
        TPTGrupy g;
        const bool zakladki = proba % 7 == 6;
        for (int32_t n = Random(6); n > 0; --n)
            g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = Czlonek(proba, zakladki);
        const int32_t od = Random(2) == 0 ? 0 : Random(10);
        const int32_t ddo = Random(2) == 0 ? kMax : od + Random(25);
        g.ListaPokryciaTerminow.assign(2, TTermin{});
        WyznaczZbiorczaListePokryciaTerminowPoKolei(g, od, ddo);
        const QString poKolei = Dokladnie(g.ListaPokryciaTerminow);
        g.ListaPokryciaTerminow.assign(3, TTermin{});
        WyznaczZbiorczaListePokryciaTerminow(g, od, ddo);
        ASSERT_EQ(Dokladnie(g.ListaPokryciaTerminow), poKolei) << "try " << proba;
    }
    RandSeed = ziarno;
}

// A hand case: overlaps, touching slots, a member without slots, kind 0 in a
// later member, and capacities that pass the maximum.
TEST(PokrycieZbiorcze, OverlapsTakeTheFirstMembersFieldsAndAddCapacities)
{
    const auto slot = [](int32_t a, int32_t b, int32_t q, uint16_t typ, int32_t id) {
        TTermin t;
        t.Trozp = a;
        t.Tzak = b;
        t.Pojemnosc = q;
        t.Poj_Wolna = q;
        t.Typ = typ;
        t.IdNaGancie = id;
        return t;
    };
    TPTGrupy g;
    g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = {slot(0, 4, kMax - 1, 1, 1), slot(4, 6, 1, 1, 2)};
    g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = {};
    g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = {slot(5, 7, 3, 1, 5)};
    g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = {slot(2, 5, 5, 0, 3), slot(8, 9, 2, 2, 4)};
    WyznaczZbiorczaListePokryciaTerminow(g, 1, 100);
    QString s;
    for (const TTermin& t : g.ListaPokryciaTerminow)
        s += QStringLiteral("[%1-%2 q%3 t%4 id%5]").arg(t.Trozp).arg(t.Tzak).arg(t.Pojemnosc).arg(t.Typ).arg(t.IdNaGancie);
    EXPECT_EQ(s, QStringLiteral("[1-2 q2147483646 t1 id1][2-4 q2147483647 t0 id1][4-5 q6 t0 id2]"
                                "[5-6 q4 t1 id2][6-7 q3 t1 id5][8-9 q2 t2 id4]"));
}

} // namespace
} // namespace zorv::test
