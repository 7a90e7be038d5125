/*
 * Checks the sorts and shuffles that arrange scheduled orders, process predecessors and a
 * resource's fields, complements and time slots. The fixture builds small structures owned by the
 * schedule, and most tests compare lists of raw pointers, so identity shows where an entry went.
 * Rules are checked on short lists with the expected order written out, and on random data against
 * SortowanieWymianami run with the rule tables here. The random tests share one generator state,
 * RandSeed, which has to be set before a run for its result to repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/ttermin.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "schedule/sortowania.h"
#include "support/harmonogramfixture.h"

namespace {

using zorv::test::DodajHZlecenie;
using Zlecenia = std::vector<THZlecenie*>;
using Procesy = std::vector<THProces*>;

// Whether the earlier of two neighbours is out of order under a rule, as the
// rule tables state it; the exchange sort with these is the reference.
using TPozaKolejnoscia = std::function<bool(const THZlecenie&, const THZlecenie&)>;
using TPozaKolejnosciaP = std::function<bool(const THProces&, const THProces&)>;

// A pair is out of order when the earlier key is the smaller one. The comparison is strict, so
// equal keys are not exchanged and keep their places: keys 4, 9, 4 give 9, then the two 4s as they
// stood.
template <class F>
TPozaKolejnoscia Malejaco(F klucz)
{
    return [klucz](const THZlecenie& a, const THZlecenie& b) { return klucz(a) < klucz(b); };
}

template <class F>
TPozaKolejnoscia Rosnaco(F klucz)
{
    return [klucz](const THZlecenie& a, const THZlecenie& b) { return klucz(a) > klucz(b); };
}

// Indexes of the main process; orders without one are never exchanged.
template <class F>
TPozaKolejnoscia IndeksMalejaco(F indeks)
{
    // False for a missing main process in either order also keeps the index functions from being
    // called through a null pointer. As false comes back both ways round, nothing can be carried
    // past such an order.
    return [indeks](const THZlecenie& a, const THZlecenie& b) {
        return a.wHProcesuGlownego && b.wHProcesuGlownego &&
               indeks(*a.wHProcesuGlownego) < indeks(*b.wHProcesuGlownego);
    };
}

const std::vector<std::pair<QString, TPozaKolejnoscia>>& RegulyZlecen()
{
    // Priority and dates are read from the production order behind the scheduled one; only the
    // processing time comes from the scheduled order itself.
    const auto priorytet = [](const THZlecenie& z) { return z.wZleceniaP->Priorytet; };
    const auto termin = [](const THZlecenie& z) { return z.wZleceniaP->DueDate(); };
    const auto dostepnosc = [](const THZlecenie& z) { return z.wZleceniaP->ReleaseDate(); };
    const auto czas = [](const THZlecenie& z) { return z.ProcessingTimeNormatywny(); };
    static const std::vector<std::pair<QString, TPozaKolejnoscia>> reguly = {
        {"minPrior", Rosnaco(priorytet)},
        {"maxPrior", Malejaco(priorytet)},
        {"MinDueDate", Rosnaco(termin)},
        {"MaxDueDate", Malejaco(termin)},
        {"MinReleaseDate", Rosnaco(dostepnosc)},
        {"MaxReleaseDate", Malejaco(dostepnosc)},
        {"LPT", Malejaco(czas)},
        {"SPT", Rosnaco(czas)},
        {"Gupta", IndeksMalejaco([](const THProces& p) { return p.WskaznikGupty(); })},
        {"Palmer", IndeksMalejaco([](const THProces& p) { return p.WskaznikPalmera(); })},
    };
    return reguly;
}

const TProcesTech& ProcesT(const THProces& p)
{
    return *p.wProcesuZ->wProcesuT;
}

const std::vector<std::pair<QString, TPozaKolejnosciaP>>& RegulyPoprzednikow()
{
    static const std::vector<std::pair<QString, TPozaKolejnosciaP>> reguly = {
        {"PriorytetOp",
         [](const THProces& a, const THProces& b) {
             const auto& oa = ProcesT(a).ListaOperacjiTechnol;
             const auto& ob = ProcesT(b).ListaOperacjiTechnol;
             if (oa.empty() || ob.empty())
                 return false;
             const TOperacjaTech& x = *oa.front();
             const TOperacjaTech& y = *ob.front();
             // Priority decides first and the latest end only breaks a tie: (2, 0) before (1, 9)
             // is out of order because 2 > 1, and (1, 9) before (1, 4) because 9 > 4.
             return x.Priorytet > y.Priorytet ||
                    (x.Priorytet == y.Priorytet && x.WirtaLonDataStopMax > y.WirtaLonDataStopMax);
         }},
        {"MaxTOstOp",
         [](const THProces& a, const THProces& b) {
             const auto& oa = ProcesT(a).ListaOperacjiTechnol;
             const auto& ob = ProcesT(b).ListaOperacjiTechnol;
             if (oa.empty() || ob.empty() || oa.back()->ListaWariantow.empty() || ob.back()->ListaWariantow.empty())
                 return false;
             return oa.back()->ListaWariantow.front()->t < ob.back()->ListaWariantow.front()->t;
         }},
        {"LuzCPM", [](const THProces& a, const THProces& b) { return a.LuzCPM() > b.LuzCPM(); }},
    };
    return reguly;
}

template <class Lista>
std::vector<typename Lista::value_type::pointer> Wskazniki(const Lista& lista)
{
    // Holds no ownership, so the pointers are good only while the list's owners live. Sorting
    // moves the owners and not the objects, which lets a pointer list taken earlier be compared
    // with one taken later.
    std::vector<typename Lista::value_type::pointer> w;
    for (const auto& e : lista)
        w.push_back(e.get());
    return w;
}

// What a random order from a seed must be: a reordering of `przed`, the
// same again from the same seed, and another from some other seed.
void PowtarzaSiePrzyZiarnie(const std::function<Procesy(uint32_t)>& zZiarna, const Procesy& przed)
{
    // zZiarna has to set the seed and put the starting order back by itself; otherwise the second
    // run with 7 would begin from the result of the first.
    const Procesy wynik = zZiarna(7);
    EXPECT_EQ(zZiarna(7), wynik);
    EXPECT_TRUE(std::is_permutation(wynik.begin(), wynik.end(), przed.begin()));
    bool inny = false;
    // One seed may happen to give the same order as 7, so a single difference among seeds 8 to 11
    // is enough.
    for (uint32_t ziarno = 8; ziarno < 12; ++ziarno)
        inny = inny || zZiarna(ziarno) != wynik;
    EXPECT_TRUE(inny) << "other seeds give other orders";
}

// Fisher-Yates on the program's generator.
template <class Lista>
void Wymieszaj(Lista& lista)
{
    // With i entries still open, the draw has to lie between 0 and i - 1, and may pick the entry
    // itself. A list of none or one is left alone without a draw.
    for (std::size_t i = lista.size(); i > 1; --i)
        std::swap(lista[i - 1], lista[static_cast<std::size_t>(Random(static_cast<int32_t>(i)))]);
}

class Sortowania : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 4);
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_[0]));
        whs_ = wh_.ListaHStanowisk.back().get();
    }

    // A scheduled order of one operation of unit time t.
    THZlecenie& Zlecenie(int32_t t = 1) { return *DodajHZlecenie(wh_, ZlecenieP({t}, ws_[0]), 1); }

    // The main process of a new order of one process of these operations
    // (Priorytet, WirtaLonDataStopMax, unit time of a first variant or none
    // when negative).
    struct TOp {
        int32_t priorytet = 1;
        int32_t stopMax = 0;
        int32_t t = -1;
    };
    THProces& Proces(const std::vector<TOp>& operacje)
    {
        TProcesTech* p = zorv::test::DodajProces(Program(), {}, nullptr);
        for (const TOp& o : operacje) {
            TOperacjaTech* op = p->DodajOperacje(true);
            op->Priorytet = o.priorytet;
            op->WirtaLonDataStopMax = o.stopMax;
            if (o.t >= 0)
                op->DodajUsunWariant(ws_[1], true)->t = o.t;
        }
        return *DodajHZlecenie(wh_, Program().DodajZlecenieP(p, nullptr, true), 1)->wHProcesuGlownego;
    }

    // A process whose predecessors are these; they stay otherwise as they are.
    THProces& Wezel(const Procesy& poprzednicy)
    {
        // The node is the main process of a new order, so each call also adds an order to
        // wh_.ListaHZlecen. The predecessors are plain pointers to processes that their own orders
        // keep.
        THProces& w = *Zlecenie().wHProcesuGlownego;
        w.ListaPoprzednikowHProcesu = poprzednicy;
        return w;
    }

    // Random orders of random processes, with many equal keys: up to four
    // operations of small priorities, latest ends and unit times, some
    // without a variant, on random workstations; random slack; every
    // seventh order without a main process.
    void LosoweZlecenia(int32_t liczba)
    {
        std::vector<TProcesTech*> procesy;
        for (int32_t p = 0; p < 12; ++p) {
            procesy.push_back(zorv::test::DodajProces(Program(), {}, nullptr));
            // Random(5) gives 0 to 4, so some processes can have no operation at all and cannot be
            // ranked by their first or last one.
            for (int32_t o = Random(5); o > 0; --o) {
                TOperacjaTech* op = procesy.back()->DodajOperacje(true);
                op->Priorytet = Random(3);
                op->WirtaLonDataStopMax = Random(3);
                if (Random(5) == 0)
                    continue;
                TWariantOperacji* w = op->DodajUsunWariant(ws_[static_cast<std::size_t>(Random(4))], true);
                w->t = Random(4);
                w->tpz = Random(3);
            }
        }
        for (int32_t i = 0; i < liczba; ++i) {
            // Orders outnumber the 12 processes, the 4 priorities and the 5 dates, so equal keys
            // are certain to occur and the keeping of ties is tested too.
            TZlecenieProd* z = Program().DodajZlecenieP(procesy[static_cast<std::size_t>(Random(12))], nullptr, true);
            z->Priorytet = Random(4);
            z->SetDueDate(Random(5));
            z->SetReleaseDate(Random(5));
            THZlecenie* hz = DodajHZlecenie(wh_, z, 1 + Random(3));
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& pole : hp->ListaHPol)
                    pole->wOperacjiZ->Luz = Random(4);
            // Orders 3, 10, 17 and so on lose their main process; for Gupta and Palmer they are
            // the entries nothing may pass.
            if (i % 7 == 3)
                hz->wHProcesuGlownego = nullptr;
        }
    }

    Procesy WszystkieProcesy() const
    {
        Procesy procesy;
        for (const auto& hz : wh_.ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                procesy.push_back(hp.get());
        return procesy;
    }

    std::vector<TStanowisko*> ws_;
    THarm_RS wh_;
    THStanowisko* whs_ = nullptr;
};

// --- Orders ---

TEST_F(Sortowania, OrderRulesRankByTheProductionOrderAndKeepEqualKeysInPlace)
{
    using Ustaw = void (*)(THZlecenie&, int32_t);
    const Ustaw priorytet = [](THZlecenie& z, int32_t v) { z.wZleceniaP->Priorytet = v; };
    const Ustaw termin = [](THZlecenie& z, int32_t v) { z.wZleceniaP->SetDueDate(v); };
    const Ustaw dostepnosc = [](THZlecenie& z, int32_t v) { z.wZleceniaP->SetReleaseDate(v); };
    const Ustaw czas = [](THZlecenie& z, int32_t v) { z.wHProcesuGlownego->ListaHPol.front()->wWariantu->t = v; };
    struct Przypadek {
        const char* Jak;
        Ustaw ustaw;
        std::vector<int32_t> wartosci;
        std::vector<std::size_t> kolejnosc;
    };
    // Each case gives the keys and then the indexes in the expected order. For MinDueDate, 5, 3,
    // 5, 1 gives 3, 1, 0, 2, with the two orders due at 5 as they stood.
    const std::vector<Przypadek> przypadki = {
        {"maxPrior", priorytet, {3, 1, 2}, {0, 2, 1}},
        {"minPrior", priorytet, {3, 1, 2}, {1, 2, 0}},
        {"MinDueDate", termin, {5, 3, 5, 1}, {3, 1, 0, 2}},
        {"MaxDueDate", termin, {5, 3, 5, 1}, {0, 2, 1, 3}},
        {"MinReleaseDate", dostepnosc, {2, 2, 0}, {2, 0, 1}},
        {"MaxReleaseDate", dostepnosc, {0, 2, 2}, {1, 2, 0}},
        {"LPT", czas, {4, 9, 4}, {1, 0, 2}},
        {"SPT", czas, {4, 9, 4}, {0, 2, 1}},
    };
    for (const auto& p : przypadki) {
        wh_.ListaHZlecen.clear();
        Zlecenia zlecenia;
        for (const int32_t v : p.wartosci) {
            zlecenia.push_back(&Zlecenie());
            p.ustaw(*zlecenia.back(), v);
        }
        Zlecenia oczekiwane;
        for (const std::size_t i : p.kolejnosc)
            oczekiwane.push_back(zlecenia[i]);
        EXPECT_TRUE(SortowanieBabelkoweHZlecen(wh_, p.Jak));
        EXPECT_EQ(Wskazniki(wh_.ListaHZlecen), oczekiwane) << p.Jak;
    }
}

TEST_F(Sortowania, ThePriorityIsTheProductionOrdersNotTheScheduledOrders)
{
    THZlecenie& a = Zlecenie();
    THZlecenie& b = Zlecenie();
    a.wZleceniaP->Priorytet = 2;
    b.wZleceniaP->Priorytet = 1;
    // The two kinds of priority contradict each other, so b comes first only if they are taken
    // from the production orders: b has 1 there and a has 2.
    a.Priorytet = 1;
    b.Priorytet = 2;
    SortowanieBabelkoweHZlecen(wh_, "minPrior");
    EXPECT_EQ(Wskazniki(wh_.ListaHZlecen), (Zlecenia{&b, &a}));
}

TEST_F(Sortowania, UnknownRulesAndShortListsChangeNothing)
{
    THZlecenie& a = Zlecenie();
    THZlecenie& b = Zlecenie();
    a.wZleceniaP->Priorytet = 2;
    b.wZleceniaP->Priorytet = 1;
    // Names match exactly, with case and blanks counting, and the rules of the predecessor sort
    // are unknown here. As a has priority 2 and b has 1, taking "MinPrior" for minPrior would show
    // as an exchange.
    for (const char* Jak : {"maxprior", "MinPrior", " minPrior", "", "LuzCPM", "Losowo", "PriorytetOp"}) {
        EXPECT_FALSE(SortowanieBabelkoweHZlecen(wh_, Jak)) << Jak;
        EXPECT_EQ(Wskazniki(wh_.ListaHZlecen), (Zlecenia{&a, &b})) << Jak;
    }
    THProces& w = Wezel({a.wHProcesuGlownego, b.wHProcesuGlownego});
    a.wHProcesuGlownego->ListaHPol.front()->wOperacjiZ->Luz = 5;
    for (const char* Jak : {"luzCPM", "minPrior", "", "Gupta"}) {
        EXPECT_FALSE(SortowanieBabelkoweProcesowPoprzedzajacych(w, Jak)) << Jak;
        EXPECT_EQ(w.ListaPoprzednikowHProcesu, (Procesy{a.wHProcesuGlownego, b.wHProcesuGlownego})) << Jak;
    }

    THarm_RS pusty;
    // True says that the rule is known, not that anything moved: a list of none or one passes with
    // a valid name.
    EXPECT_TRUE(SortowanieBabelkoweHZlecen(pusty, "Gupta"));
    w.ListaPoprzednikowHProcesu = {a.wHProcesuGlownego};
    EXPECT_TRUE(SortowanieBabelkoweProcesowPoprzedzajacych(w, "PriorytetOp"));
    EXPECT_EQ(w.ListaPoprzednikowHProcesu, Procesy{a.wHProcesuGlownego});
}

// --- Predecessors ---

TEST_F(Sortowania, PriorityOfTheFirstOperationThenItsLatestEnd)
{
    THProces& p2 = Proces({{2, 0}});
    // The second operation has the lowest priority of all, 0, and would bring p1a to the front if
    // more than the first were looked at.
    THProces& p1a = Proces({{1, 9}, {0, 0}});
    THProces& p1b = Proces({{1, 4}});
    THProces& w = Wezel({&p2, &p1a, &p1b});
    SortowanieBabelkoweProcesowPoprzedzajacych(w, "PriorytetOp");
    EXPECT_EQ(w.ListaPoprzednikowHProcesu, (Procesy{&p1b, &p1a, &p2}));
}

TEST_F(Sortowania, AProcessTheRuleCannotRankStaysPutAndSplitsTheList)
{
    THProces& p0 = Proces({{0, 0, 1}});
    THProces& p1 = Proces({{1, 0, 2}});
    THProces& p2 = Proces({{2, 0, 3}});
    THProces& p3 = Proces({{3, 0, 4}});
    THProces& bezOperacji = Proces({});
    // Its first operation has the time 5, the longest here, but the rule reads the last operation,
    // which has no variant.
    THProces& bezWariantu = Proces({{0, 0, 5}, {0, 0, -1}});

    // Each side of bezOperacji is sorted by itself: p3, p2 become p2, p3 and p1, p0 become p0, p1.
    // p0 has the lowest priority and still stays behind p2.
    THProces& w = Wezel({&p3, &p2, &bezOperacji, &p1, &p0});
    SortowanieBabelkoweProcesowPoprzedzajacych(w, "PriorytetOp");
    EXPECT_EQ(w.ListaPoprzednikowHProcesu, (Procesy{&p2, &p3, &bezOperacji, &p0, &p1}));

    w.ListaPoprzednikowHProcesu = {&p0, &p1, &bezWariantu, &p2, &p3};
    SortowanieBabelkoweProcesowPoprzedzajacych(w, "MaxTOstOp");
    EXPECT_EQ(w.ListaPoprzednikowHProcesu, (Procesy{&p1, &p0, &bezWariantu, &p3, &p2}))
        << "the last operation has no variant";
}

TEST_F(Sortowania, SlackSmallestFirst)
{
    Procesy procesy;
    for (const int32_t luz : {4, 2, 4, 0}) {
        procesy.push_back(Zlecenie().wHProcesuGlownego);
        procesy.back()->ListaHPol.front()->wOperacjiZ->Luz = luz;
    }
    THProces& w = Wezel(procesy);
    SortowanieBabelkoweProcesowPoprzedzajacych(w, "LuzCPM");
    EXPECT_EQ(w.ListaPoprzednikowHProcesu, (Procesy{procesy[3], procesy[1], procesy[0], procesy[2]}));
}

TEST_F(Sortowania, RandomOrderDrawsOncePerComparedPairAndRepeatsPerSeed)
{
    // Two entries: one walk of one comparison, whatever the draw.
    THProces& w2 = Wezel({Zlecenie().wHProcesuGlownego, Zlecenie().wHProcesuGlownego});
    for (const uint32_t ziarno : {1u, 2u, 3u, 4u}) {
        RandSeed = ziarno;
        Random(2);
        // The seed after exactly one draw; a second draw or none during the sort would leave a
        // different one.
        const uint32_t poJednym = RandSeed;
        RandSeed = ziarno;
        SortowanieBabelkoweProcesowPoprzedzajacych(w2, "Losowo");
        EXPECT_EQ(RandSeed, poJednym);
    }

    Procesy procesy;
    for (int32_t i = 0; i < 8; ++i)
        procesy.push_back(Zlecenie().wHProcesuGlownego);
    THProces& w = Wezel(procesy);
    const auto losowo = [&](uint32_t ziarno) {
        w.ListaPoprzednikowHProcesu = procesy;
        RandSeed = ziarno;
        SortowanieBabelkoweProcesowPoprzedzajacych(w, "Losowo");
        return w.ListaPoprzednikowHProcesu;
    };
    PowtarzaSiePrzyZiarnie(losowo, procesy);
}

// --- Against the exchange sort ---

TEST_F(Sortowania, TheExchangeSortKeepsEqualsAndNeverMovesPastAnEntryItCannotRank)
{
    // Negative numbers cannot be ranked.
    std::vector<int> lista = {5, 3, -1, 9, 2, 2, 7, -2, 1};
    // -1 and -2 cut the list into three parts. 5, 3 becomes 3, 5; 9, 2, 2, 7 becomes 2, 2, 7, 9;
    // the last 1 stays at the end although it is smaller than entries before it.
    SortowanieWymianami(lista, [](int a, int b) { return a >= 0 && b >= 0 && a > b; });
    EXPECT_EQ(lista, (std::vector<int>{3, 5, -1, 2, 2, 7, 9, -2, 1}));

    std::vector<std::pair<int, char>> pary = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    SortowanieWymianami(pary, [](const auto& a, const auto& b) { return a.first > b.first; });
    EXPECT_EQ(pary, (std::vector<std::pair<int, char>>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

TEST_F(Sortowania, OrderRulesGiveTheExchangeSortsOrderOnRandomData)
{
    RandSeed = 2024;
    LosoweZlecenia(60);
    for (const auto& [Jak, pozaKolejnoscia] : RegulyZlecen())
        for (int32_t runda = 0; runda < 4; ++runda) {
            Wymieszaj(wh_.ListaHZlecen);
            // Taken after the shuffle and before the sort, so both sorts start from the same
            // order. The reference works on plain pointers and leaves the schedule's own list
            // untouched.
            Zlecenia oczekiwane = Wskazniki(wh_.ListaHZlecen);
            SortowanieWymianami(oczekiwane, [&](const THZlecenie* a, const THZlecenie* b) {
                return pozaKolejnoscia(*a, *b);
            });
            SortowanieBabelkoweHZlecen(wh_, Jak);
            ASSERT_EQ(Wskazniki(wh_.ListaHZlecen), oczekiwane) << Jak.toStdString() << ", round " << runda;
        }
}

TEST_F(Sortowania, PredecessorRulesGiveTheExchangeSortsOrderOnRandomData)
{
    RandSeed = 99;
    LosoweZlecenia(30);
    // Collected before w exists, so w cannot be drawn as its own predecessor.
    const Procesy procesy = WszystkieProcesy();
    THProces& w = Wezel({});
    for (const auto& [Jak, pozaKolejnoscia] : RegulyPoprzednikow())
        for (int32_t runda = 0; runda < 6; ++runda) {
            Procesy poprzednicy;
            for (int32_t i = 0; i < 50; ++i)
                poprzednicy.push_back(procesy[static_cast<std::size_t>(Random(static_cast<int32_t>(procesy.size())))]);
            w.ListaPoprzednikowHProcesu = poprzednicy;
            SortowanieWymianami(poprzednicy, [&](const THProces* a, const THProces* b) {
                return pozaKolejnoscia(*a, *b);
            });
            SortowanieBabelkoweProcesowPoprzedzajacych(w, Jak);
            ASSERT_EQ(w.ListaPoprzednikowHProcesu, poprzednicy) << Jak.toStdString() << ", round " << runda;
        }
}

// --- Shuffles ---

// The shuffle as it is defined: one draw per position, in position order,
// the entry moving to the drawn place; then each predecessor's list, in the
// new order.
void WymieszajJakWOpisie(THProces& p)
{
    Procesy& l = p.ListaPoprzednikowHProcesu;
    const auto n = static_cast<int32_t>(l.size());
    if (n >= 2)
        for (int32_t i = 0; i < n; ++i) {
            // The draw is made even when the entry then stays, because skipping it would give
            // later positions other numbers from the same seed.
            const int32_t j = Random(n);
            if (l[static_cast<std::size_t>(i)] == l[static_cast<std::size_t>(j)])
                continue;
            THProces* e = l[static_cast<std::size_t>(i)];
            // This is a move and not a swap: in [x, y, z] with i = 0 and j = 2, erasing leaves [y,
            // z] and inserting at 2 gives [y, z, x]. The entries between shift by one, and the
            // loop goes on by position.
            l.erase(l.begin() + i);
            l.insert(l.begin() + j, e);
        }
    // Nothing stops this descent on a loop, so it may be called only on structures without one.
    for (THProces* q : l)
        WymieszajJakWOpisie(*q);
}

TEST_F(Sortowania, AShuffleMovesEachEntryToADrawnPlaceThenShufflesThePredecessors)
{
    Procesy liscie;
    for (int32_t i = 0; i < 9; ++i)
        liscie.push_back(Zlecenie().wHProcesuGlownego);
    THProces& b = Wezel({liscie[0], liscie[1], liscie[2], liscie[3]});
    THProces& c = Wezel({liscie[4], liscie[5], liscie[6]});
    THProces& d = Wezel({liscie[7]});
    // a reaches b, c and d, and those reach the other leaves. Lists of 4, 4 and 3 take 11 draws; d
    // with its single entry and the empty leaves take none.
    THProces& a = Wezel({&b, &c, &d, liscie[8]});
    const auto stan = [&] {
        return std::vector<Procesy>{a.ListaPoprzednikowHProcesu, b.ListaPoprzednikowHProcesu,
                                    c.ListaPoprzednikowHProcesu, d.ListaPoprzednikowHProcesu};
    };
    const std::vector<Procesy> przed = stan();
    const auto przywroc = [&] {
        a.ListaPoprzednikowHProcesu = przed[0];
        b.ListaPoprzednikowHProcesu = przed[1];
        c.ListaPoprzednikowHProcesu = przed[2];
        d.ListaPoprzednikowHProcesu = przed[3];
    };
    for (const uint32_t ziarno : {5u, 6u, 7u}) {
        przywroc();
        RandSeed = ziarno;
        WymieszajJakWOpisie(a);
        const std::vector<Procesy> oczekiwane = stan();
        // Comparing the seed afterwards catches a wrong number of draws even where the orders
        // agree.
        const uint32_t ziarnoPo = RandSeed;

        przywroc();
        RandSeed = ziarno;
        SortujListePoprzednikow(a);
        EXPECT_EQ(stan(), oczekiwane) << "seed " << ziarno;
        EXPECT_EQ(RandSeed, ziarnoPo) << "4 + 4 + 3 draws; none for a single predecessor";
    }
}

TEST_F(Sortowania, ShufflingAnOrdersProcessesRepeatsPerSeed)
{
    const zorv::test::Diament d = zorv::test::ZbudujDiament(Program(), 6, ws_[0]);
    THZlecenie& hz = *DodajHZlecenie(wh_, Program().DodajZlecenieP(d.dol, nullptr, true), 1);
    THProces& dol = *hz.wHProcesuGlownego;
    const Procesy przed = dol.ListaPoprzednikowHProcesu;
    ASSERT_EQ(przed.size(), 6u);
    const auto wymieszane = [&](uint32_t ziarno) {
        dol.ListaPoprzednikowHProcesu = przed;
        RandSeed = ziarno;
        SortujListyHProcesow(hz);
        return dol.ListaPoprzednikowHProcesu;
    };
    PowtarzaSiePrzyZiarnie(wymieszane, przed);
}

TEST_F(Sortowania, AShuffleEndsOnALoopInTheStructure)
{
    THProces& c = Wezel({Zlecenie().wHProcesuGlownego, Zlecenie().wHProcesuGlownego});
    THProces& b = Wezel({&c});
    THProces& a = Wezel({&b, &c});
    // Closes the loop a, b, c, a. The call returning at all is the main check; the sizes then show
    // that the lists kept their lengths, while the order depends on the draws and is not compared.
    c.ListaPoprzednikowHProcesu.push_back(&a);
    SortujListePoprzednikow(a);
    EXPECT_EQ(c.ListaPoprzednikowHProcesu.size(), 3u);
    EXPECT_EQ(a.ListaPoprzednikowHProcesu.size(), 2u);
}

// --- Fields, complements and slots of a resource ---

TEST_F(Sortowania, FieldsOfAResourceByStartStably)
{
    std::vector<THPole*> pola;
    for (const int32_t start : {5, 3, 5, 1}) {
        pola.push_back(Zlecenie().wHProcesuGlownego->ListaHPol.front().get());
        pola.back()->SettRozp(start);
    }
    // The fields go in directly, in creation order; the sort turns starts 5, 3, 5, 1 into 1, 3, 5,
    // 5 with the first 5 still ahead.
    whs_->ListaHPol.assign(pola.begin(), pola.end());
    SortowanieHPolWgTRozp(*whs_);
    EXPECT_EQ(std::vector<THPole*>(whs_->ListaHPol.begin(), whs_->ListaHPol.end()),
              (std::vector<THPole*>{pola[3], pola[1], pola[0], pola[2]}));
}

TEST_F(Sortowania, ComplementsByTheirFirstSlotAComplementWithoutSlotsStaysPut)
{
    THPole& pole = *Zlecenie().wHProcesuGlownego->ListaHPol.front();
    std::vector<TUzupelnienieHPola*> u;
    u.push_back(zorv::test::DodajUzupelnienie(*whs_, pole, {{30, 40}}));
    u.push_back(zorv::test::DodajUzupelnienie(*whs_, pole, {{10, 20}, {0, 5}}));
    u.push_back(zorv::test::DodajUzupelnienie(*whs_, pole, {}));
    u.push_back(zorv::test::DodajUzupelnienie(*whs_, pole, {{5, 6}}));
    u.push_back(zorv::test::DodajUzupelnienie(*whs_, pole, {{1, 2}}));
    u.push_back(zorv::test::DodajUzupelnienie(*whs_, pole, {{5, 9}}));
    // u[2] has no slot to read a start from and divides the list: before it u[0] and u[1] change
    // places, after it starts 5, 1, 5 become 1, 5, 5. The complement starting at 1 does not pass
    // it.
    SortowanieHUzupelnienWgTRozp(*whs_);
    EXPECT_EQ(Wskazniki(whs_->ListaUzupelnienHPol),
              (std::vector<TUzupelnienieHPola*>{u[1], u[0], u[2], u[4], u[3], u[5]}));
}

struct TSlot {
    int32_t Trozp = 0;
    int32_t Tzak = 0;
    uint16_t Typ = 1;
    int32_t tj = 0;
    double tjR = 0;
    // Compares the reals exactly, so an expected sum has to be added in the same order as the code
    // adds it.
    bool operator==(const TSlot&) const = default;
};

void PrintTo(const TSlot& s, std::ostream* os)
{
    *os << "[" << s.Trozp << "-" << s.Tzak << " typ " << s.Typ << " tj " << s.tj << " R " << s.tjR << "]";
}

TEST_F(Sortowania, TouchingSlotsOfOneKindJoinWithBothConsumedTimes)
{
    struct Przypadek {
        std::vector<TSlot> terminy;
        std::vector<TSlot> wynik;
        const char* opis;
    };
    // Slots join when one ends where the next starts and both have the same Typ: 0-10 and 10-20
    // give 0-20 with 10 + 10 = 20 and 9.5 + 10.25 = 19.75. Twice 2000000000 does not fit int32_t,
    // so the sum stops at the maximum and does not wrap. With 0.1, 0.2 and 0.3 the order of adding
    // shows in the last bits, which is why the expected value is bracketed from the end.
    const std::vector<Przypadek> przypadki = {
        {{{0, 10, 1, 10, 9.5}, {10, 20, 1, 10, 10.25}, {20, 30, 2, 10, 10}},
         {{0, 20, 1, 20, 19.75}, {20, 30, 2, 10, 10}},
         "two work slots join; the set-up slot touches but is of another kind"},
        {{{0, 10, 1, 10, 10}, {12, 20, 1, 8, 8}}, {{0, 10, 1, 10, 10}, {12, 20, 1, 8, 8}}, "a gap"},
        {{{10, 15, 1, 5, 4.5}, {0, 5, 1, 5, 5}, {5, 10, 1, 5, 5.5}},
         {{0, 15, 1, 15, 15}},
         "sorted by start first; a chain collapses into its first slot"},
        {{{0, 5, 1, 2000000000, 0}, {5, 10, 1, 2000000000, 0}},
         {{0, 10, 1, std::numeric_limits<int32_t>::max(), 0}},
         "the consumed time saturates"},
        {{{3, 7, 2, 4, 4}}, {{3, 7, 2, 4, 4}}, "one slot"},
        {{{0, 5, 1, 1, 0.1}, {5, 10, 1, 1, 0.2}, {10, 15, 1, 1, 0.3}},
         {{0, 15, 1, 3, 0.1 + (0.2 + 0.3)}},
         "a chain sums its reals from its end"},
    };
    THPole& pole = *Zlecenie().wHProcesuGlownego->ListaHPol.front();
    for (const auto& p : przypadki) {
        // Each case gets its own complement on the same resource, so one call handles them all and
        // slots of different cases must not join.
        TUzupelnienieHPola& u = *zorv::test::DodajUzupelnienie(*whs_, pole, {});
        for (const TSlot& s : p.terminy) {
            TTermin t;
            t.Trozp = s.Trozp;
            t.Tzak = s.Tzak;
            t.Typ = s.Typ;
            t.tjZuzyty = s.tj;
            t.tjZuzytyR = s.tjR;
            // Pojemnosc differs by start and so shows which slot's fields survive: in the chain
            // listed as 10, 0, 5 the result must carry 100, from the slot starting at 0, and not
            // 110.
            t.Pojemnosc = s.Trozp + 100;
            u.DodajKopieTerminu(t);
        }
    }
    ZlaczTerminyStykajaceSie(*whs_);
    ASSERT_EQ(whs_->ListaUzupelnienHPol.size(), przypadki.size());
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        std::vector<TSlot> wynik;
        for (const auto& t : whs_->ListaUzupelnienHPol[i]->ListaZajmowanychTerminow) {
            wynik.push_back({t->Trozp, t->Tzak, t->Typ, t->tjZuzyty, t->tjZuzytyR});
            EXPECT_EQ(t->Pojemnosc, t->Trozp + 100) << "the first slot of a run keeps its own fields";
        }
        EXPECT_EQ(wynik, przypadki[i].wynik) << przypadki[i].opis;
    }
}

} // namespace
