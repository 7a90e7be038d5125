#include "coverage/pokryciezbiorcze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "coverage/pulamapyterminow.h"
#include "coverage/tmapaterminow.h"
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

// f(g, od, ddo, proba) for 400 groups of random members (every coZakladki-th
// group's members may overlap or hold empty slots) and random windows, with
// the program's generator seeded with ziarno meanwhile.
template <class F>
void NaLosowychGrupach(uint32_t ziarno, int coZakladki, F&& f)
{
    const uint32_t poprzednie = RandSeed;
    RandSeed = ziarno;
    for (int proba = 0; proba < 400 && !::testing::Test::HasFatalFailure(); ++proba) {
        TPTGrupy g;
        const bool zakladki = proba % coZakladki == coZakladki - 1;
        for (int32_t n = Random(6); n > 0; --n)
            g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = Czlonek(proba, zakladki);
        const int32_t od = Random(2) == 0 ? 0 : Random(10);
        const int32_t ddo = Random(2) == 0 ? kMax : od + Random(25);
        f(g, od, ddo, proba);
    }
    RandSeed = poprzednie;
}

// The one pass gives, slot for slot, what joining member by member gives:
// cuts at every bound, the first member's fields where slots overlap,
// capacities added in member order (saturating), kind 0 from any member.
TEST(PokrycieZbiorcze, OnePassJoinsAsMemberByMember)
{
    NaLosowychGrupach(20261214, 7, [](TPTGrupy& g, int32_t od, int32_t ddo, int proba) {
        g.ListaPokryciaTerminow.assign(2, TTermin{});
        WyznaczZbiorczaListePokryciaTerminowPoKolei(g, od, ddo);
        const QString poKolei = Dokladnie(g.ListaPokryciaTerminow);
        g.ListaPokryciaTerminow.assign(3, TTermin{});
        WyznaczZbiorczaListePokryciaTerminow(g, od, ddo);
        ASSERT_EQ(Dokladnie(g.ListaPokryciaTerminow), poKolei) << "try " << proba;
    });
}

// A group as large as a shop's competence groups, and larger, joins in one
// pass as member by member: the earliest covering member's fields, the
// capacities of all added, also where only the last member covers.
TEST(PokrycieZbiorcze, ManyMembersJoinInOnePassAsMemberByMember)
{
    const uint32_t poprzednie = RandSeed;
    RandSeed = 20261217;
    for (const int32_t czlonkow : {3, 25, 100}) {
        for (int proba = 0; proba < 20; ++proba) {
            TPTGrupy g;
            for (int32_t n = 0; n < czlonkow; ++n)
                g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = Czlonek(proba, false);
            // Only the last member covers some stretch now and then.
            TTermin ostatni;
            ostatni.Trozp = 40;
            ostatni.Tzak = 41 + Random(5);
            ostatni.Pojemnosc = 1;
            ostatni.IdNaGancie = -1;
            g.ListaPTZasobow.back()->ListaPokryciaTerminow.assign(1, ostatni);
            const int32_t od = Random(2) == 0 ? 0 : Random(10);
            WyznaczZbiorczaListePokryciaTerminowPoKolei(g, od, kMax);
            const QString poKolei = Dokladnie(g.ListaPokryciaTerminow);
            WyznaczZbiorczaListePokryciaTerminow(g, od, kMax);
            ASSERT_EQ(Dokladnie(g.ListaPokryciaTerminow), poKolei) << czlonkow << " members, try " << proba;
        }
    }
    RandSeed = poprzednie;
}

// Members on a common grid of moments, so that their bounds often meet:
// one with many short slots runs alone while the others stay inside long
// slots or between them, then several move at one moment. The one pass
// gives what member by member gives, empty members and negative
// capacities included.
TEST(PokrycieZbiorcze, MembersMovingAloneAndTogetherJoinAsMemberByMember)
{
    const uint32_t poprzednie = RandSeed;
    RandSeed = 20261216;
    for (int proba = 0; proba < 200 && !HasFatalFailure(); ++proba) {
        TPTGrupy g;
        for (int32_t n = 3 + Random(8); n > 0; --n) {
            TListaTerminow lista;
            // Short slots packed closely, or few long ones.
            const int32_t dlugosc = Random(2) == 0 ? 1 + Random(2) : 5 + Random(30);
            int32_t t = 2 * Random(4);
            for (int32_t k = Random(25); k > 0; --k) {
                TTermin wt;
                wt.Trozp = t;
                wt.Tzak = t + dlugosc + 2 * Random(2);
                wt.Pojemnosc = proba % 9 == 8 && Random(4) == 0 ? -1 : 1 + Random(2);
                wt.Poj_Wolna = Random(3);
                wt.Poj_Zajeta = Random(2);
                wt.Typ = static_cast<uint16_t>(Random(3));
                wt.IdNaGancie = 1000 * proba + k;
                lista.push_back(wt);
                t = wt.Tzak + 2 * Random(2);
            }
            g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = lista;
        }
        const int32_t od = Random(2) == 0 ? 0 : 2 * Random(5);
        WyznaczZbiorczaListePokryciaTerminowPoKolei(g, od, kMax);
        const QString poKolei = Dokladnie(g.ListaPokryciaTerminow);
        WyznaczZbiorczaListePokryciaTerminow(g, od, kMax);
        ASSERT_EQ(Dokladnie(g.ListaPokryciaTerminow), poKolei) << "try " << proba;
    }
    RandSeed = poprzednie;
}

// A member for the stand-in: slots on a grid of even moments, short and
// packed or long, some touching the one before, the last one at times open
// to the end of the time axis; free capacities of 0 or more, near the top
// of the range in every fourth try.
TListaTerminow CzlonekNaSiatce(int proba)
{
    TListaTerminow lista;
    const int32_t dlugosc = Random(2) == 0 ? 2 + 2 * Random(2) : 6 + 2 * Random(20);
    int32_t t = 2 * Random(6);
    for (int32_t k = Random(30); k > 0; --k) {
        TTermin wt;
        wt.Trozp = t;
        wt.Tzak = t + dlugosc + 2 * Random(2);
        wt.Pojemnosc = Pojemnosc(proba);
        wt.Poj_Wolna = proba % 4 == 3 ? wt.Pojemnosc : Random(4);
        lista.push_back(wt);
        t = wt.Tzak + 2 * Random(3);
    }
    if (!lista.empty() && Random(2) == 0)
        lista.back().Tzak = kMax;
    return lista;
}

// A group cut later gets a stand-in for its merged list: it must cover the
// stretches the join covers and weigh as the join does, whether the members
// move one at a time, several at one moment or all at once, with few or
// many members, over the whole time axis or a window that cuts.
TEST(PokrycieZbiorcze, AStandInCoversAndWeighsAsTheJoin)
{
    const uint32_t ziarno = RandSeed;
    RandSeed = 20261218;
    TSprawdzanie& sprawdzanie = SprawdzanieListZastepczych();
    sprawdzanie = {.sprawdzaj = true};
    for (const int32_t czlonkow : {3, 7, 40}) {
        for (int proba = 0; proba < 80 && !HasFatalFailure(); ++proba) {
            TPTGrupy g;
            for (int32_t n = 0; n < czlonkow; ++n)
                g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = CzlonekNaSiatce(proba);
            const int32_t od = Random(2) == 0 ? 0 : 2 * Random(20);
            const int32_t ddo = Random(2) == 0 ? kMax : od + 1 + Random(300);
            ZbudujListeZastepcza(g, od, ddo);
            ASSERT_EQ(sprawdzanie.bledne, 0u) << czlonkow << " members, try " << proba;
        }
    }
    const TSprawdzanie wynik = sprawdzanie;
    sprawdzanie = {};
    RandSeed = ziarno;
    EXPECT_GT(wynik.porownane, 0u);
}

// Where the merged list begins, found without building it, is where the
// merged list built begins: for disjoint members, members listed from
// either end, overlapping ones, members without slots, and windows that cut.
// Asked only whether it begins after a moment, it gives that start where it
// does, and where it does not, a start at or before the moment that some
// slot in the window has.
TEST(PokrycieZbiorcze, TheStartFoundWithoutJoiningIsTheJoinedListsStart)
{
    NaLosowychGrupach(20261216, 5, [](TPTGrupy& g, int32_t od, int32_t ddo, int proba) {
        const std::optional<int32_t> poczatek = PoczatekZbiorczejListyPokryciaTerminow(g, od, ddo);
        const int32_t dosc = Random(2) == 0 ? od : od + Random(12);
        const std::optional<int32_t> doChwili = PoczatekZbiorczejListyPokryciaTerminow(g, od, ddo, dosc);
        WyznaczZbiorczaListePokryciaTerminow(g, od, ddo);
        const TListaTerminow& zbiorcza = g.ListaPokryciaTerminow;
        const std::string opis = "try " + std::to_string(proba) + ": " + Dokladnie(zbiorcza).toStdString();
        ASSERT_EQ(poczatek.has_value(), !zbiorcza.empty()) << opis;
        ASSERT_EQ(doChwili.has_value(), !zbiorcza.empty()) << opis;
        if (!poczatek)
            return;
        ASSERT_EQ(*poczatek, zbiorcza.front().Trozp) << opis;
        if (*poczatek > dosc) {
            ASSERT_EQ(*doChwili, *poczatek) << opis;
        } else {
            ASSERT_LE(*doChwili, dosc) << opis;
            ASSERT_TRUE(std::any_of(zbiorcza.begin(), zbiorcza.end(), [&](const TTermin& t) { return t.Trozp == *doChwili; }))
                << opis;
        }
    });
}

// Every field of every slot, the busy interval it came from included.
QString ZOdnosnikami(const TListaTerminow& lista)
{
    QString s = Dokladnie(lista);
    for (const TTermin& t : lista)
        s += QString::number(reinterpret_cast<quintptr>(t.HPoleB_ZListyZaj), 16) + u' ';
    return s;
}

// A placement joins the same group many times, mostly from the same lists.
// Between joins: nothing, one field of one slot changed (each field in
// turn), a slot dropped or added, a member dropped or emptied, another
// window, the joined list itself changed, another group joined in between.
// Each join gives what joining member by member gives then.
TEST(PokrycieZbiorcze, RepeatedJoinsFollowEveryChangeOfTheMembers)
{
    const uint32_t ziarno = RandSeed;
    RandSeed = 20261215;
    const std::vector<void (*)(TTermin&)> zmianyPola = {
        [](TTermin& t) { ++t.Tzak; },
        [](TTermin& t) { ++t.tjZuzyty; },
        [](TTermin& t) { ++t.IdNaGancie; },
        [](TTermin& t) { ++t.Pojemnosc; },
        [](TTermin& t) { --t.Poj_Wolna; },
        [](TTermin& t) { ++t.Poj_Zajeta; },
        [](TTermin& t) { t.tjZuzytyR += 0.25; },
        [](TTermin& t) { t.Typ = static_cast<uint16_t>(t.Typ == 0 ? 1 : 0); },
        [](TTermin& t) { t.HPoleB_ZListyZaj = reinterpret_cast<THPole_B*>(&t); },
        [](TTermin& t) { t.Flaga = !t.Flaga; },
    };
    for (int proba = 0; proba < 60; ++proba) {
        TPTGrupy g;
        TPTGrupy inna;
        for (int32_t n = 3 + Random(3); n > 0; --n)
            g.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = Czlonek(proba, false);
        inna.DodajPTZasobu(nullptr, nullptr)->ListaPokryciaTerminow = Czlonek(proba, false);
        int32_t od = 0;
        int32_t ddo = kMax;
        for (int krok = 0; krok < 40; ++krok) {
            auto& czlonkowie = g.ListaPTZasobow;
            TListaTerminow& lista = czlonkowie[static_cast<std::size_t>(Random(static_cast<int32_t>(czlonkowie.size())))]
                                        ->ListaPokryciaTerminow;
            switch (Random(9)) {
            case 0:
                if (!lista.empty())
                    zmianyPola[static_cast<std::size_t>(krok) % zmianyPola.size()](
                        lista[static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size())))]);
                break;
            case 1:
                if (!lista.empty())
                    lista.pop_back();
                break;
            case 2:
                lista = Czlonek(proba, false);
                break;
            case 3:
                if (czlonkowie.size() > 1) {
                    TPTZasobu* z = czlonkowie.back().get();
                    g.UsunPTzasob(z);
                }
                break;
            case 4:
                od = Random(2) == 0 ? 0 : Random(10);
                ddo = Random(2) == 0 ? kMax : od + Random(25);
                break;
            case 5:
                if (!g.ListaPokryciaTerminow.empty())
                    g.ListaPokryciaTerminow.front().Poj_Wolna = -7;
                break;
            case 6:
                WyznaczZbiorczaListePokryciaTerminow(inna, 0, kMax);
                break;
            default:
                break;
            }
            WyznaczZbiorczaListePokryciaTerminow(g, od, ddo);
            const QString wPrzebiegu = ZOdnosnikami(g.ListaPokryciaTerminow);
            WyznaczZbiorczaListePokryciaTerminowPoKolei(g, od, ddo);
            ASSERT_EQ(wPrzebiegu, ZOdnosnikami(g.ListaPokryciaTerminow)) << "try " << proba << ", step " << krok;
        }
    }
    RandSeed = ziarno;
}

// Whether the groups meet, found without building the map's list, against
// the list built: one to four groups, the first or a later one at times
// dependent, with slots disjoint, listed from either end, overlapping or
// empty, and moved apart so that the groups often do not meet.
TEST(PokrycieZbiorcze, GroupsMeetWhereTheMapsListHasSlots)
{
    const uint32_t ziarno = RandSeed;
    RandSeed = 20261217;
    int puste = 0;
    for (int proba = 0; proba < 3000; ++proba) {
        TMapaTerminow mapa;
        for (int32_t n = 1 + Random(4); n > 0; --n) {
            TPTGrupy& g = *mapa.ListaPTGrup.emplace_back(NowyWpisMapy<TPTGrupy>());
            g.ListaPokryciaTerminow = Czlonek(proba, Random(3) == 0);
            const int32_t przesuniecie = Random(3) * Random(12);
            for (TTermin& t : g.ListaPokryciaTerminow) {
                t.Trozp += przesuniecie;
                t.Tzak += przesuniecie;
            }
            g.Zalezna = Random(5) == 0;
        }
        const TMapaTerminow& stala = mapa;
        const bool pusta = PustaZbiorczaMapaPokryciaTerminow(stala);
        WyznaczZbiorczaMapePokryciaTerminow(mapa);
        puste += pusta ? 1 : 0;
        QString opis;
        for (const auto& g : mapa.ListaPTGrup)
            opis += (g->Zalezna ? QStringLiteral("dep ") : QString()) + Dokladnie(g->ListaPokryciaTerminow) + u'|';
        ASSERT_EQ(pusta, mapa.ListaPokryciaTerminow.empty()) << "try " << proba << ": " << opis.toStdString();
    }
    // Both answers came up often.
    EXPECT_GT(puste, 300);
    EXPECT_LT(puste, 2700);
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
