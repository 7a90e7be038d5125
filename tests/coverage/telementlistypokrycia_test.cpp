#include "coverage/telementlistypokrycia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "coverage/scalanielist.h"
#include "coverage/tptzasobu.h"
#include "platform/random.h"

#include "dokladnyopislisty.h"
#include "support/mapafixture.h"

namespace zorv::test {
namespace {

using E = TElementListyPokrycia;

TTermin Slot(int32_t od, int32_t ddo, int32_t tj = 0, uint16_t typ = 0)
{
    TTermin wt;
    wt.Trozp = od;
    wt.Tzak = ddo;
    wt.tjZuzyty = tj;
    wt.tjZuzytyR = tj;
    wt.Typ = typ;
    return wt;
}

QString Pelny(const TListaTerminow& lista)
{
    QString s;
    for (const TTermin& wt : lista)
        s += wt.OpisFull();
    return s;
}

struct PrzypadekAlgebry {
    const char* nazwa;
    std::function<QString()> wynik;
    const char* oczekiwany;
};

// The slot algebra's edge cases, each the text of the list (or slot) it
// leaves.
TEST(AlgebraTerminow, EdgeCases)
{
    const PrzypadekAlgebry przypadki[] = {
        {"intersection takes the smaller capacity and half the work",
         [] {
             TListaTerminow l = Terminy("0-100:2");
             l[0].tjZuzyty = 30;
             l[0].tjZuzytyR = 30;
             l[0].Typ = 1;
             const TListaTerminow d = Terminy("50-150:1");
             E::IloczynList(l, &d);
             return Pelny(l);
         },
         "[50-100,50/15/R15,tj,Id0q1w2z0]"},
        {"intersection with an empty list empties",
         [] {
             TListaTerminow l = Terminy("0-100:2");
             const TListaTerminow pusta;
             E::IloczynList(l, &pusta);
             return Pelny(l);
         },
         ""},
        {"intersection with a missing list empties",
         [] {
             TListaTerminow l = Terminy("0-100:2");
             E::IloczynList(l, nullptr);
             return Pelny(l);
         },
         ""},
        {"limiting keeps the list's own capacities",
         [] {
             TListaTerminow l = Terminy("0-100:2");
             E::OgraniczListe_IloczynList_v2(l, Terminy("50-150:1 160-170"));
             return OpisTerminow(l);
         },
         "50-100:2/2/0"},
        {"7 units split at 15 give 4 and 3",
         [] {
             TListaTerminow l{Slot(10, 20, 7)};
             E::PodzielTerminyWgAB(l, 15, 100);
             return Pelny(l);
         },
         "[10-15,5/4/R3,5,Nn,Id0q0w0z0][15-20,5/3/R3,5,Nn,Id0q0w0z0]"},
        {"7 units split at 12 give 1 and 6",
         [] {
             TListaTerminow l{Slot(10, 20, 7)};
             E::PodzielTerminyWgAB(l, 12, 100);
             return Pelny(l);
         },
         "[10-12,2/1/R1,4,Nn,Id0q0w0z0][12-20,8/6/R5,6,Nn,Id0q0w0z0]"},
        {"5 units split at 5 give 2 (to even) and 3",
         [] {
             TListaTerminow l{Slot(0, 10, 5)};
             E::PodzielTerminyWgAB(l, 5, 100);
             return Pelny(l);
         },
         "[0-5,5/2/R2,5,Nn,Id0q0w0z0][5-10,5/3/R2,5,Nn,Id0q0w0z0]"},
        {"a slot holding both points ends in three pieces",
         [] {
             TListaTerminow l = Terminy("0-10");
             E::PodzielTerminyWgAB(l, 3, 6);
             return OpisTerminow(l);
         },
         "0-3:1/1/0 3-6:1/1/0 6-10:1/1/0"},
        {"slots that only touch a point, or have no length, stay whole",
         [] {
             TListaTerminow l = Terminy("0-3 4-4 6-10");
             E::PodzielTerminyWgAB(l, 3, 6);
             return OpisTerminow(l);
         },
         "0-3:1/1/0 4-4:1/1/0 6-10:1/1/0"},
        {"joined into an empty list",
         [] {
             TListaTerminow baza;
             E::DolaczListeTerminow_do_Listy_V2(Terminy("0-10"), baza, 0, 2147483647);
             return OpisTerminow(baza);
         },
         "0-10:1/1/0"},
        {"[0,10) joined into [5,15) gives capacities 1, 2, 1",
         [] {
             TListaTerminow baza = Terminy("5-15");
             E::DolaczListeTerminow_do_Listy_V2(Terminy("0-10"), baza, 0, 2147483647);
             return OpisTerminow(baza);
         },
         "0-5:1/1/0 5-10:2/2/0 10-15:1/1/0"},
        {"joined sums stop at 2147483647",
         [] {
             TListaTerminow baza = Terminy("0-10:2147483000");
             E::DolaczListeTerminow_do_Listy_V2(Terminy("0-10:1000"), baza, 0, 2147483647);
             return OpisTerminow(baza);
         },
         "0-10:2147483647/2147483647/0"},
        {"a joined slot of kind 0 makes a work slot kind 0",
         [] {
             TListaTerminow baza{Slot(0, 10, 4, 1)};
             E::DolaczListeTerminow_do_Listy_V2(TListaTerminow{Slot(0, 10)}, baza, 0, 2147483647);
             return Pelny(baza);
         },
         "[0-10,10/4/R4,Nn,Id0q0w0z0]"},
        {"the join takes only what lies between od and ddo",
         [] {
             TListaTerminow baza = Terminy("0-10");
             E::DolaczListeTerminow_do_Listy_V2(Terminy("0-30"), baza, 5, 20);
             return OpisTerminow(baza);
         },
         "0-5:1/1/0 5-10:2/2/0 10-20:1/1/0"},
        {"[5,8) cut out of [0,10) shares the used time by length",
         [] {
             TListaTerminow l{Slot(0, 10, 10)};
             E::UsunTerminZlisty(l, Slot(5, 8));
             return Pelny(l);
         },
         "[0-5,5/5/R5,Nn,Id0q0w0z0][8-10,2/2/R2,Nn,Id0q0w0z0]"},
        {"taking capacity without raising the taken capacity",
         [] {
             TListaTerminow l = Terminy("0-10:3");
             E::AktualizacjaListy(l, Slot(2, 5), 2, false);
             return OpisTerminow(l);
         },
         "0-2:3/3/0 2-5:3/1/0 5-10:3/3/0"},
        {"taking capacity over a slot of the list itself",
         [] {
             TListaTerminow l = Terminy("0-10:3 10-20:3");
             E::AktualizacjaListy(l, l[1], 1, true);
             return OpisTerminow(l);
         },
         "0-10:3/3/0 10-20:3/2/1"},
        {"total length ignores negative slots and stops at 2147483647",
         [] {
             return QString::number(E::WartoscListy(Terminy("0-10 30-20"))) + u' '
                 + QString::number(E::WartoscListy(Terminy("0-200 100-2147483647")));
         },
         "10 2147483647"},
        {"OpisFull of a set-up slot",
         [] {
             TTermin wt = Slot(100, 160, 40, 2);
             wt.IdNaGancie = 3;
             wt.Pojemnosc = 2;
             wt.Poj_Wolna = 1;
             wt.Poj_Zajeta = 1;
             return wt.OpisFull();
         },
         "[100-160,60/40/R40,tpz,Id3q2w1z1]"},
        {"OpisFull cuts the length text to 20 characters",
         [] {
             TTermin wt = Slot(0, 2147483647, 2147483647, 1);
             wt.tjZuzytyR = 1234.5;
             return wt.OpisFull();
         },
         "[0-2147483647,2147483647/214748364,tj,Id0q0w0z0]"},
        {"kinds 0 and 3 read Nn",
         [] {
             return Slot(0, 1, 0, 0).TypOpis() + u' ' + Slot(0, 1, 0, 3).TypOpis();
         },
         "Nn Nn"},
        {"a second restore without a save brings back the discarded state",
         [] {
             E wpis;
             wpis.ListaPokryciaTerminow = Terminy("0-10");
             wpis.UtworzKopieListyPokryciaTerminow();
             wpis.ListaPokryciaTerminow = Terminy("0-5");
             wpis.Przywroc_ListePokryciaTerminow_ZKopii(wpis.ListaPokryciaTerminow_Kopia);
             const QString poPierwszym = OpisTerminow(wpis.ListaPokryciaTerminow);
             wpis.Przywroc_ListePokryciaTerminow_ZKopii(wpis.ListaPokryciaTerminow_Kopia);
             return poPierwszym + u'|' + OpisTerminow(wpis.ListaPokryciaTerminow);
         },
         "0-10:1/1/0|0-5:1/1/0"},
    };
    for (const PrzypadekAlgebry& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(p.wynik(), QString::fromUtf8(p.oczekiwany));
    }
}

// The orders the sweeps rely on, on lists of a few slots given as bounds:
// slots that touch, overlap, share a start or an end, lie inside the one
// before, have no length, and lie at the far ends of the time axis.
TEST(AlgebraTerminow, OrderChecksOfTheSweeps)
{
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMaks = std::numeric_limits<int32_t>::max();
    struct Przypadek {
        const char* nazwa;
        std::vector<std::pair<int32_t, int32_t>> sloty;
        bool konceRosnace;
        bool poczatkiRosnace;
        bool rozlaczneDodatnie;
    };
    const Przypadek przypadki[] = {
        {"empty", {}, true, true, true},
        {"one slot", {{3, 5}}, true, true, true},
        {"one slot without length", {{3, 3}}, true, true, false},
        {"one slot ending before it starts", {{5, 3}}, true, true, false},
        {"touching", {{0, 2}, {2, 4}, {4, 9}}, true, true, true},
        {"with gaps", {{-9, -4}, {-2, 0}, {7, 8}}, true, true, true},
        {"overlapping", {{0, 4}, {3, 6}}, true, true, false},
        {"same start", {{0, 4}, {0, 6}}, true, true, false},
        {"same end", {{0, 6}, {2, 6}}, true, true, false},
        {"inside the one before", {{0, 6}, {2, 4}}, false, true, false},
        {"start falls", {{4, 6}, {2, 8}}, false, false, false},
        {"later slot without length", {{0, 2}, {5, 5}}, true, true, false},
        {"last slot without length at the end", {{0, 2}, {2, 2}}, true, true, false},
        {"ends of the axis", {{kMin, kMin + 1}, {kMin + 1, 0}, {0, kMaks}}, true, true, true},
        {"from the start of the axis", {{kMin, kMaks}}, true, true, true},
        {"falls to the start of the axis", {{kMin + 1, kMin + 2}, {kMin, kMin + 1}}, false, false, false},
        {"end falls after equal starts", {{1, 5}, {1, 3}}, false, true, false},
    };
    for (const Przypadek& p : przypadki) {
        TListaTerminow lista;
        for (const auto& [od, ddo] : p.sloty)
            lista.push_back(Slot(od, ddo));
        EXPECT_EQ(KonceRosnace(lista), p.konceRosnace) << p.nazwa;
        EXPECT_EQ(PoczatkiRosnace(lista), p.poczatkiRosnace) << p.nazwa;
        EXPECT_EQ(RozlaczneDodatnie(lista), p.rozlaczneDodatnie) << p.nazwa;
    }
}

TEST(AlgebraTerminow, SplitAtOnePointKeepsUsedTimeInBothPieces)
{
    TListaTerminow l{Slot(0, 10, 6, 1), Slot(20, 30, 4, 1)};
    EXPECT_EQ(E::PodzielTerminZListyWPunkcie(l, 1, 25), 1);
    EXPECT_EQ(Pelny(l), "[0-10,10/6/R6,tj,Id0q0w0z0][20-25,5/4/R4,tj,Id0q0w0z0][25-30,5/4/R4,tj,Id0q0w0z0]");
    EXPECT_EQ(E::PodzielTerminZListyWPunkcie(l, 0, 10), -1);
    EXPECT_EQ(E::PodzielTerminZListyWPunkcie(l, 3, 5), -1);
    EXPECT_EQ(l.size(), 3u);
}

TEST(AlgebraTerminow, SortByStartKeepsEqualStartsInOrder)
{
    TListaTerminow l = Terminy("20-30 5-8 20-25 0-4 5-6");
    for (std::size_t i = 0; i < l.size(); ++i)
        l[i].IdNaGancie = static_cast<int32_t>(i);
    E::SortowanieBabelkoweTerminow_Trozp(l);
    QString kolejnosc;
    for (const TTermin& wt : l)
        kolejnosc += QString::number(wt.IdNaGancie);
    EXPECT_EQ(kolejnosc, "31402");
}

TEST(AlgebraTerminow, SuperiorResourceLimitsByItsWorkOrSetUpSlots)
{
    TPTZasobu nadrzedny;
    nadrzedny.ListaPokryciaTerminow = {Slot(0, 10, 5, 1), Slot(10, 20, 5, 2), Slot(30, 40, 5, 1)};
    TListaTerminow praca = Terminy("5-100:2/1/1");
    E::WyznaczCzescWspolnaZZasobemNadrzednym(true, praca, nadrzedny);
    EXPECT_EQ(OpisTerminow(praca), "5-10:2/1/1 30-40:2/1/1");
    TListaTerminow przezbrojenie = Terminy("5-100:2/1/1");
    E::WyznaczCzescWspolnaZZasobemNadrzednym(false, przezbrojenie, nadrzedny);
    EXPECT_EQ(OpisTerminow(przezbrojenie), "10-20:2/1/1");
}

TEST(AlgebraTerminow, CopiesClippedToAnInterval)
{
    TListaTerminow wynik = Terminy("1-2");
    E::KopiowanieListy_Od_Do(TListaTerminow{Slot(0, 10, 10), Slot(12, 14), Slot(20, 30)}, 5, 13, wynik);
    EXPECT_EQ(Pelny(wynik), "[5-10,5/10/R10,Nn,Id0q0w0z0][12-13,1/0/R0,Nn,Id0q0w0z0]");
}

// A random list in start order: disjoint slots longer than 0, or with
// zakladki also slots that overlap the one before.
TListaTerminow Losowa(bool zakladki)
{
    TListaTerminow lista;
    int32_t t = Random(5);
    for (int32_t n = Random(7); n > 0; --n) {
        TTermin wt = Slot(t, t + 1 + Random(6), Random(9), static_cast<uint16_t>(Random(3)));
        wt.tjZuzytyR = wt.tjZuzyty * 0.7;
        wt.Pojemnosc = 1 + Random(3);
        wt.Poj_Wolna = Random(wt.Pojemnosc + 1);
        wt.Poj_Zajeta = wt.Pojemnosc - wt.Poj_Wolna;
        wt.IdNaGancie = n;
        lista.push_back(wt);
        t = zakladki && Random(2) == 0 ? wt.Trozp + Random(3) : wt.Tzak + Random(3);
    }
    return lista;
}

// The intersection sweep gives, slot for slot, what the pairwise form gives,
// with the smaller capacity taken or not.
void IloczynJakParami(const TListaTerminow& a, const TListaTerminow& b, int proba)
{
    for (bool minPojemnosc : {true, false}) {
        TListaTerminow parami;
        TListaTerminow przebiegiem;
        IloczynParami(a, b, minPojemnosc, parami);
        IloczynPrzebiegiem(a, b, minPojemnosc, przebiegiem);
        ASSERT_EQ(Dokladnie(przebiegiem), Dokladnie(parami)) << "intersection, try " << proba;
    }
}

// A long list cut by a few slots far apart, some over its start or past its
// end: the intersection skips long runs of slots that end earlier, and
// gives slot for slot what the pairwise form gives.
TEST(AlgebraTerminow, IntersectionOfALongListWithAFewSlotsAgreesWithThePairwiseForm)
{
    const uint32_t ziarno = RandSeed;
    RandSeed = 20240612;
    for (int proba = 0; proba < 200; ++proba) {
        TListaTerminow dluga;
        for (int32_t n = Random(400), t = Random(3); n > 0; --n) {
            dluga.push_back(Slot(t, t + 1 + Random(4), Random(9), static_cast<uint16_t>(Random(3))));
            dluga.back().Pojemnosc = 1 + Random(3);
            t = dluga.back().Tzak + Random(3);
        }
        const int32_t koniec = dluga.empty() ? 10 : dluga.back().Tzak + 5;
        TListaTerminow kilka;
        for (int32_t t = Random(2) == 0 ? 0 : Random(koniec); t < koniec; t += 1 + Random(koniec / 3 + 1)) {
            kilka.push_back(Slot(t, t + 1 + Random(8)));
            kilka.back().Pojemnosc = 1 + Random(3);
            t = kilka.back().Tzak;
        }
        ASSERT_NO_FATAL_FAILURE(IloczynJakParami(dluga, kilka, proba));
    }
    RandSeed = ziarno;
}

// The sweeps give, slot for slot, what the pairwise forms give on ordered
// disjoint lists, whatever the pattern of overlaps.
TEST(AlgebraTerminow, SweepsAgreeWithPairwiseForms)
{
    const uint32_t ziarno = RandSeed;
    RandSeed = 20240611;
    for (int proba = 0; proba < 400; ++proba) {
        const TListaTerminow a = Losowa(false);
        const TListaTerminow b = Losowa(proba % 2 == 1);
        ASSERT_NO_FATAL_FAILURE(IloczynJakParami(a, b, proba));
        if (proba % 2 == 1)
            continue;
        TListaTerminow nowe = b;
        TListaTerminow baza = a;
        DolaczParami(nowe, baza);
        TListaTerminow przebiegiem;
        DolaczPrzebiegiem(b, a, przebiegiem);
        ASSERT_EQ(Dokladnie(przebiegiem), Dokladnie(baza)) << "join, try " << proba;
        // Disjoint new slots in another order join the same way.
        TListaTerminow odKonca(b.rbegin(), b.rend());
        TListaTerminow bazaOdKonca = a;
        DolaczParami(odKonca, bazaOdKonca);
        ASSERT_EQ(Dokladnie(bazaOdKonca), Dokladnie(baza)) << "join from the end, try " << proba;
        TListaTerminow przezOperacje = a;
        E::DolaczListeTerminow_do_Listy_V2(TListaTerminow(b.rbegin(), b.rend()), przezOperacje, 0, 2147483647);
        ASSERT_EQ(Dokladnie(przezOperacje), Dokladnie(baza)) << "join of the list operation, try " << proba;
    }
    RandSeed = ziarno;
}

// A list with rising ends drawn mostly inside the slots of wzorzec, so that
// the intersection often leaves every slot whole: some slots of length 0,
// some over a bound of wzorzec or between its slots.
TListaTerminow WewnatrzWzorca(const TListaTerminow& wzorzec)
{
    TListaTerminow lista;
    int32_t od = 0;
    for (const TTermin& P : wzorzec) {
        for (int32_t n = Random(3); n > 0; --n) {
            const int32_t s = std::max(od, P.Trozp + Random(3) - (Random(8) == 0 ? 2 : 0));
            const int32_t e = s + (Random(6) == 0 ? 0 : 1 + Random(4)) + (Random(10) == 0 ? 3 : 0);
            if (e > P.Tzak + 1)
                break;
            TTermin wt = Slot(s, e, Random(4) == 0 ? 0 : Random(9), static_cast<uint16_t>(Random(3)));
            wt.tjZuzytyR = wt.tjZuzyty * 0.3;
            wt.Pojemnosc = Random(5) == 0 ? 2147483647 : 1 + Random(3);
            wt.Poj_Wolna = Random(wt.Pojemnosc == 2147483647 ? 5 : wt.Pojemnosc + 1);
            wt.IdNaGancie = static_cast<int32_t>(lista.size());
            lista.push_back(wt);
            od = e;
        }
    }
    return lista;
}

// Two slots of the list swapped, when it has two: out of order, mostly.
TListaTerminow Zamienione(TListaTerminow lista)
{
    if (lista.size() > 1) {
        const auto i = static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size()) - 1));
        std::swap(lista[i], lista[i + 1 + static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size() - i) - 1))]);
    }
    return lista;
}

// The list operations give the pairwise pieces, sorted by start, and so does
// the intersection in place where it takes the list; where it declines, the
// list stays as it was. Returns whether it took the list.
bool PrzecieciaJakParami(const TListaTerminow& wlasna, const TListaTerminow& wzorzec, bool minPojemnosc)
{
    TListaTerminow parami;
    IloczynParami(wlasna, wzorzec, minPojemnosc, parami);
    E::SortowanieBabelkoweTerminow_Trozp(parami);
    TListaTerminow operacja = wlasna;
    if (minPojemnosc)
        E::IloczynList(operacja, &wzorzec);
    else
        E::OgraniczListe_IloczynList_v2(operacja, wzorzec);
    EXPECT_EQ(Dokladnie(operacja), Dokladnie(parami)) << Pelny(wzorzec).toStdString();
    TListaTerminow lista = wlasna;
    const bool wMiejscu = IloczynPrzebiegiemWMiejscu(lista, wzorzec, minPojemnosc);
    EXPECT_EQ(Dokladnie(lista), Dokladnie(wMiejscu ? parami : wlasna)) << Pelny(wzorzec).toStdString();
    return wMiejscu;
}

// Where the intersection leaves every slot whole it is taken in place; the
// list then equals, slot for slot, the pairwise form sorted by start, and a
// list it does not leave whole, or lists out of order, stay untouched for
// the other forms. The list operations that use it agree with the pairwise
// form either way.
// A pattern whose starts fall back after the own list's last slot has ended
// still cuts the slots it overlaps there: the list operations give the
// pairwise pieces, and the intersection in place declines.
TEST(AlgebraTerminow, APatternFallingBackAfterTheOwnListStillCutsIt)
{
    const std::pair<TListaTerminow, TListaTerminow> przypadki[] = {
        {{Slot(0, 2)}, {Slot(0, 5), Slot(6, 8), Slot(1, 3)}},
        {{Slot(0, 2), Slot(3, 4)}, {Slot(0, 5), Slot(6, 8), Slot(9, 10), Slot(3, 7)}},
        {{Slot(4, 6, 2)}, {Slot(0, 1), Slot(4, 7), Slot(8, 9), Slot(2, 5)}},
        {{Slot(1, 2)}, {Slot(3, 4), Slot(0, 9)}},
    };
    for (const auto& [wlasna, wzorzec] : przypadki)
        for (bool minPojemnosc : {true, false})
            EXPECT_FALSE(PrzecieciaJakParami(wlasna, wzorzec, minPojemnosc)) << Pelny(wzorzec).toStdString();
}

// A list cut by one with the same bounds: slots apart, touching, a slot of
// length 0 (which the pairwise form may take twice), slots out of order,
// and no slots. The capacities differ both ways, so only the smaller one
// stays where the capacity is taken.
TEST(AlgebraTerminow, AListCutByOneWithTheSameBoundsKeepsItsSlots)
{
    const auto zPojemnosciami = [](TListaTerminow lista, std::initializer_list<int32_t> pojemnosci) {
        auto p = pojemnosci.begin();
        for (TTermin& t : lista) {
            t.Pojemnosc = *p++;
            t.Poj_Wolna = t.Pojemnosc;
        }
        return lista;
    };
    const std::pair<TListaTerminow, TListaTerminow> przypadki[] = {
        {zPojemnosciami({Slot(0, 2, 1), Slot(4, 7)}, {3, 1}), zPojemnosciami({Slot(0, 2), Slot(4, 7)}, {2, 5})},
        {zPojemnosciami({Slot(0, 2), Slot(2, 5, 4, 1), Slot(5, 6)}, {1, 4, 2}),
         zPojemnosciami({Slot(0, 2), Slot(2, 5), Slot(5, 6)}, {1, 2, 7})},
        {zPojemnosciami({Slot(0, 2), Slot(2, 2), Slot(3, 4)}, {2, 2, 2}),
         zPojemnosciami({Slot(0, 2), Slot(2, 2), Slot(3, 4)}, {1, 1, 1})},
        {zPojemnosciami({Slot(4, 6), Slot(0, 2)}, {3, 3}), zPojemnosciami({Slot(4, 6), Slot(0, 2)}, {1, 1})},
        {{}, {}},
    };
    for (const auto& [wlasna, wzorzec] : przypadki)
        for (bool minPojemnosc : {true, false})
            PrzecieciaJakParami(wlasna, wzorzec, minPojemnosc);
}

TEST(AlgebraTerminow, IntersectionInPlaceAgreesWithThePairwiseForm)
{
    const uint32_t ziarno = RandSeed;
    RandSeed = 20261215;
    int wMiejscu = 0;
    int przebiegiem = 0;
    for (int proba = 0; proba < 3000; ++proba) {
        const TListaTerminow wzorzecWPorzadku = Losowa(proba % 3 == 2);
        const TListaTerminow wzorzec = proba % 7 == 5 ? Zamienione(wzorzecWPorzadku) : wzorzecWPorzadku;
        const TListaTerminow wlasna =
            proba % 7 == 6 ? Zamienione(WewnatrzWzorca(wzorzecWPorzadku)) : WewnatrzWzorca(wzorzecWPorzadku);
        for (bool minPojemnosc : {true, false}) {
            TListaTerminow parami;
            IloczynParami(wlasna, wzorzec, minPojemnosc, parami);
            E::SortowanieBabelkoweTerminow_Trozp(parami);
            TListaTerminow lista = wlasna;
            if (IloczynPrzebiegiemWMiejscu(lista, wzorzec, minPojemnosc)) {
                ++wMiejscu;
                ASSERT_EQ(Dokladnie(lista), Dokladnie(parami)) << "in place, try " << proba;
            } else {
                ++przebiegiem;
                ASSERT_EQ(Dokladnie(lista), Dokladnie(wlasna)) << "left as it was, try " << proba;
            }
            TListaTerminow operacja = wlasna;
            if (minPojemnosc)
                E::IloczynList(operacja, &wzorzec);
            else
                E::OgraniczListe_IloczynList_v2(operacja, wzorzec);
            ASSERT_EQ(Dokladnie(operacja), Dokladnie(parami)) << "list operation, try " << proba;
        }
    }
    // Both ways were taken often enough to mean something.
    EXPECT_GT(wMiejscu, 1000);
    EXPECT_GT(przebiegiem, 1000);
    RandSeed = ziarno;
}

// One slot joined in place is what the sweep of the list of it alone
// makes: wherever it lies against the slots (before, after, over a bound,
// inside one, on one exactly, touching, across gaps), whatever the slots
// carry, and in an empty list.
void JedenJakPrzebiegiem(const TListaTerminow& baza, const TTermin& t, const char* co)
{
    TListaTerminow przebiegiem;
    DolaczPrzebiegiem(TListaTerminow{t}, baza, przebiegiem);
    TListaTerminow wMiejscu = baza;
    DolaczJedenPrzebiegiem(t, wMiejscu);
    ASSERT_EQ(Dokladnie(wMiejscu), Dokladnie(przebiegiem)) << co;
}

TEST(AlgebraTerminow, OneSlotJoinedInPlaceIsTheSweepOfItAlone)
{
    const TListaTerminow baza{Slot(10, 20, 4, 1), Slot(20, 25, 2, 2), Slot(30, 40, 6, 1)};
    const std::pair<const char*, std::pair<int32_t, int32_t>> przypadki[] = {
        {"before every slot", {0, 5}},
        {"ending where the first begins", {0, 10}},
        {"over the first start", {5, 15}},
        {"inside one slot", {12, 18}},
        {"on one slot exactly", {10, 20}},
        {"from a slot's end across a gap", {25, 30}},
        {"across slots and gaps to the end of time", {15, 2147483647}},
        {"over every slot", {0, 50}},
        {"over the last end", {35, 45}},
        {"after every slot", {40, 2147483647}},
    };
    for (const auto& [co, granice] : przypadki) {
        TTermin t = Slot(granice.first, granice.second);
        t.Pojemnosc = 2147483647;
        t.Poj_Wolna = 2147483647;
        ASSERT_NO_FATAL_FAILURE(JedenJakPrzebiegiem(baza, t, co));
        ASSERT_NO_FATAL_FAILURE(JedenJakPrzebiegiem({}, t, co));
    }
    // Spelled out once: the slot over the first start adds its capacity to
    // the part it covers, takes kind 0 there and fills the gap after it.
    TListaTerminow lista = baza;
    TTermin t = Slot(15, 28);
    t.Pojemnosc = 3;
    t.Poj_Wolna = 2;
    DolaczJedenPrzebiegiem(t, lista);
    EXPECT_EQ(Pelny(lista), "[10-15,5/4/R4,tj,Id0q0w0z0][15-20,5/4/R4,Nn,Id0q3w2z0][20-25,5/2/R2,Nn,Id0q3w2z0]"
                            "[25-28,3/0/R0,Nn,Id0q3w2z0][30-40,10/6/R6,tj,Id0q0w0z0]");

    const uint32_t ziarno = RandSeed;
    RandSeed = 20261217;
    for (int proba = 0; proba < 2000; ++proba) {
        const TListaTerminow losowa = Losowa(false);
        const int32_t od = Random(40);
        TTermin jeden = Slot(od, proba % 4 == 0 ? 2147483647 : od + 1 + Random(20), Random(9),
                             static_cast<uint16_t>(Random(3)));
        jeden.Pojemnosc = Random(3) == 0 ? 2147483647 : 1 + Random(3);
        jeden.Poj_Wolna = Random(jeden.Pojemnosc == 2147483647 ? 5 : jeden.Pojemnosc + 1);
        jeden.Poj_Zajeta = Random(3);
        ASSERT_NO_FATAL_FAILURE(JedenJakPrzebiegiem(losowa, jeden, "random"));
    }
    RandSeed = ziarno;
}

// Joined into an empty list, a list is its copy clipped to the interval,
// put in start order where its slots are disjoint, and joined pairwise
// where they overlap: slot for slot what the pairwise join of the clipped
// copy makes, whatever the order and overlaps of the slots.
TEST(AlgebraTerminow, AListJoinedIntoNothingIsWhatThePairwiseJoinOfItsClippedCopyMakes)
{
    TListaTerminow wynik;
    E::DolaczListeTerminow_do_Listy_V2(TListaTerminow{Slot(0, 10, 10), Slot(12, 14), Slot(20, 30)}, wynik, 5, 13);
    EXPECT_EQ(Pelny(wynik), "[5-10,5/10/R10,Nn,Id0q0w0z0][12-13,1/0/R0,Nn,Id0q0w0z0]");

    const uint32_t ziarno = RandSeed;
    RandSeed = 20261218;
    for (int proba = 0; proba < 1500; ++proba) {
        const TListaTerminow wPorzadku = Losowa(proba % 3 == 2);
        const TListaTerminow nowe = proba % 3 == 1 ? Zamienione(wPorzadku) : wPorzadku;
        const int32_t od = Random(3) == 0 ? 0 : Random(20);
        const int32_t ddo = Random(3) == 0 ? 2147483647 : od + Random(40);
        TListaTerminow parami;
        TListaTerminow przyciete;
        E::KopiowanieListy_Od_Do(nowe, od, ddo, przyciete);
        DolaczParami(przyciete, parami);
        TListaTerminow operacja;
        E::DolaczListeTerminow_do_Listy_V2(nowe, operacja, od, ddo);
        ASSERT_EQ(Dokladnie(operacja), Dokladnie(parami)) << "try " << proba;
    }
    RandSeed = ziarno;
}

} // namespace
} // namespace zorv::test
