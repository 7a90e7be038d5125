/*
 * Checks the priority rules that put a schedule's orders in sequence before a driver places them.
 * Orders are first added to the programme, then a schedule is built from it, so an order made
 * after the schedule would not be in it. Some tests call a rule's sorting method directly on that
 * schedule and read the result back as text; others run the whole rule through Harmonogramowanie,
 * with a driver put into the shared slot or with none. The last one looks at the keys by which a
 * rule compares two operations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "app/obslugaT.h"
#include "schedule/reharmonogramowanie.h"
#include "generation/regulypriorytetowe.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "schedule/thistoriars.h"
#include "support/harmonogramfixture.h"

namespace {

using zorv::test::DodajProces;

// Fixture with three workstations. It remembers the production orders in the sequence of their
// making, and that sequence is the numbering in which the tests state their expected results.
class Reguly : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 3);
    }

    // The slot and the temporary list outlive a test, while what they refer to does not: the
    // driver lambda captures locals of the test body, and the list holds plain pointers to
    // schedules owned by a local result list. Both are emptied here so that the next test meets no
    // dangling reference.
    void TearDown() override
    {
        SlotyReharmonogramowania().ReHarmonogramowanie = nullptr;
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        HarmonogramTest::TearDown();
    }

    // A programme order in `partii` transfer batches of one piece, of one
    // process of operations of these unit times on the first workstation.
    TZlecenieProd* Zlecenie(std::initializer_list<int32_t> czasy = {1}, int32_t partii = 1)
    {
        TZlecenieProd* z = ZlecenieP(czasy, ws_[0]);
        z->RodzajPrzeplywu = 2;
        // With one piece per batch, the number of pieces is also the number of batches, so partii
        // = 2 gives two scheduled orders for one production order.
        z->LiczbaSztuk_wZleceniu = partii;
        z->LiczbaSztuk_wPartii = 1;
        programowe_.push_back(z);
        return z;
    }

    std::unique_ptr<THarm_RS> Harmonogram() const { return HistoriaRS()->UtworzHarmonogramRS(nullptr); }

    // The scheduled orders as positions of their production orders among
    // those made here, each with its batch number.
    QStringList Sekwencja(const THarm_RS& wh) const
    {
        QStringList s;
        for (const auto& hz : wh.ListaHZlecen) {
            const auto it = std::find(programowe_.begin(), programowe_.end(), hz->wZleceniaP);
            // The second batch of the first order reads "0.2". An order not in programowe_ gets
            // the position programowe_.size(), one past the last known one.
            s << QStringLiteral("%1.%2").arg(it - programowe_.begin()).arg(hz->NrPartiiTr);
        }
        return s;
    }

    std::vector<TStanowisko*> ws_;
    std::vector<TZlecenieProd*> programowe_;
};

TEST_F(Reguly, EachRuleHasItsCodeNameDescriptionAndClass)
{
    const struct {
        std::unique_ptr<TAlgorytm> a;
        const char *klasa, *kod, *nazwa, *opis;
    } przypadki[] = {
        {std::make_unique<A_1>(), "A_1", "A1", "List", "processes sequence given by user"},
        {std::make_unique<A_1_OP>(), "A_1_OP", "A1_OP", "ListOP", "A1_OP"},
        {std::make_unique<A_2>(), "A_2", "A2", "revList", "reverce processes sequence given by user"},
        {std::make_unique<A_3>(), "A_3", "A3", "minPR", "min. priority first"},
        {std::make_unique<A_4>(), "A_4", "A4", "maxPR", "max. priority first"},
        {std::make_unique<A_5>(), "A_5", "A5", "EDD", "the Earliest Due Date first"},
        {std::make_unique<A_6>(), "A_6", "A6", "LDD", "the Latest Due Date first"},
        {std::make_unique<A_5a>(), "A_5a", "A5a", "ERD", "the Earliest Release Date first"},
        {std::make_unique<A_6a>(), "A_6a", "A6a", "LRD", "the Latest Release Date first"},
        {std::make_unique<A_7>(), "A_7", "A7", "LPT", "the Longest Processing Time first"},
        {std::make_unique<A_8>(), "A_8", "A8", "SPT", "the Shortest Processing Time first"},
        {std::make_unique<A_9>(), "A_9", "A9", "Gupta", "algorytm Gupty"},
        {std::make_unique<A_10>(), "A_10", "A10", "Palmer", "algorytm Palmera"},
    };
    // Class name, code and name are three different texts: A_3 has the code "A3" but the name
    // "minPR", and it is the name that a finished schedule carries.
    for (const auto& p : przypadki) {
        EXPECT_EQ(p.a->NazwaKlasy(), p.klasa);
        EXPECT_EQ(p.a->Code, p.kod) << p.klasa;
        EXPECT_EQ(p.a->Name, p.nazwa) << p.klasa;
        EXPECT_EQ(p.a->Description, p.opis) << p.klasa;
    }
}

TEST_F(Reguly, A1KeepsTheProgrammeSequenceAndA2ReversesIt)
{
    for (int i = 0; i < 3; ++i)
        Zlecenie({1}, 2);
    const auto wh = Harmonogram();
    const QStringList programowa = {"0.1", "0.2", "1.1", "1.2", "2.1", "2.2"};
    ASSERT_EQ(Sekwencja(*wh), programowa);
    // The three rules sort the same schedule in turn. A_1 and A_1_OP must leave it untouched, or
    // A_2 would not start from the programme sequence. A_2 reverses single batches, not just
    // orders, so "2.2" comes before "2.1".
    A_1().SortowanieHZlecen(*wh);
    EXPECT_EQ(Sekwencja(*wh), programowa);
    A_1_OP().SortowanieHZlecen(*wh);
    EXPECT_EQ(Sekwencja(*wh), programowa);
    A_2().SortowanieHZlecenOdwrotnie(*wh);
    EXPECT_EQ(Sekwencja(*wh), QStringList(programowa.rbegin(), programowa.rend()));
}

// Four orders of one batch: priority, due date, release date, unit time.
TEST_F(Reguly, TheRulesPutTheOrdersInTheSequenceOfTheirKeysKeepingEqualKeysInSequence)
{
    const struct {
        // Each of the first three keys has one tie, which shows whether a sort is stable. Orders 0
        // and 2 share priority 5, so A_4 gives 0, 2, 3, 1; merely reversing A_3's result 1, 3, 0,
        // 2 would give 2, 0, 3, 1 and fail.
        int32_t priorytet, termin, dostepnosc, t;
    } zlecenia[] = {{5, 30, 10, 2}, {1, 20, 10, 4}, {5, 30, 0, 1}, {2, 10, 5, 3}};
    for (const auto& z : zlecenia) {
        TZlecenieProd* zp = Zlecenie({z.t});
        zp->Priorytet = z.priorytet;
        zp->SetDueDate(z.termin);
        zp->SetReleaseDate(z.dostepnosc);
    }
    const struct {
        const char* regula;
        std::function<void(THarm_RS&)> sortuj;
        QStringList sekwencja;
    } przypadki[] = {
        {"A_3", [](THarm_RS& wh) { A_3().SortowanieHZlecenMinPriorytet(wh); }, {"1.1", "3.1", "0.1", "2.1"}},
        {"A_4", [](THarm_RS& wh) { A_4().SortowanieHZlecenMaxPriorytet(wh); }, {"0.1", "2.1", "3.1", "1.1"}},
        {"A_5", [](THarm_RS& wh) { A_5().SortowanieHZlecenMinDueDate(wh); }, {"3.1", "1.1", "0.1", "2.1"}},
        {"A_6", [](THarm_RS& wh) { A_6().SortowanieHZlecenMaxDueDate(wh); }, {"0.1", "2.1", "1.1", "3.1"}},
        {"A_5a", [](THarm_RS& wh) { A_5a().SortowanieHZlecenMinReleaseDate(wh); }, {"2.1", "3.1", "0.1", "1.1"}},
        {"A_6a", [](THarm_RS& wh) { A_6a().SortowanieHZlecenMaxReleaseDate(wh); }, {"0.1", "1.1", "3.1", "2.1"}},
        {"A_7", [](THarm_RS& wh) { A_7().SortowanieHZlecenLPT(wh); }, {"1.1", "3.1", "0.1", "2.1"}},
        {"A_8", [](THarm_RS& wh) { A_8().SortowanieHZlecenSPT(wh); }, {"2.1", "0.1", "3.1", "1.1"}},
    };
    for (const auto& p : przypadki) {
        // A fresh schedule for each rule: ties must fall back on the programme sequence, not on
        // what the previous rule left behind.
        const auto wh = Harmonogram();
        p.sortuj(*wh);
        EXPECT_EQ(Sekwencja(*wh), p.sekwencja) << p.regula;
    }
}

TEST_F(Reguly, GuptaAndPalmerPutTheLargestIndexFirst)
{
    // Gupta: -1/6, 1/3, 1/6. Palmer over three workstations, weights -2, 0,
    // 2 for unit time 1: -2, 2, 0.
    Zlecenie({1, 5});
    // With two operations the index is one over the sum of their times, negative when the first is
    // the shorter: {1, 5} gives -1/6, {2, 1} gives 1/3 and {5, 1} gives 1/6, hence the sequence 1,
    // 2, 0.
    Zlecenie({2, 1});
    Zlecenie({5, 1});
    auto wh = Harmonogram();
    A_9().SortowanieHZlecenGupta(*wh);
    EXPECT_EQ(Sekwencja(*wh), (QStringList{"1.1", "2.1", "0.1"}));

    // Numbering restarts at 0 for the Palmer orders. They are made without Zlecenie(), which would
    // put every operation on the first workstation and give equal indices.
    programowe_.clear();
    for (TStanowisko* ws : {ws_[0], ws_[2], ws_[1]})
        programowe_.push_back(Program().DodajZlecenieP(DodajProces(Program(), {1}, ws), nullptr, true));
    wh = Harmonogram();
    // The Gupta orders are still in the programme and so in the new schedule; they are taken out,
    // or they would show up in the sequence as position 3.
    std::erase_if(wh->ListaHZlecen, [&](const auto& hz) {
        return std::find(programowe_.begin(), programowe_.end(), hz->wZleceniaP) == programowe_.end();
    });
    A_10().SortowanieHZlecenPalmer(*wh);
    EXPECT_EQ(Sekwencja(*wh), (QStringList{"1.1", "2.1", "0.1"}));
}

TEST_F(Reguly, ARuleSortsHasTheDriverPlaceTheOrdersFinishesAndKeepsTheSchedule)
{
    Zlecenie()->Priorytet = 2;
    Zlecenie()->Priorytet = 1;
    auto wh = Harmonogram();
    // The rule takes the schedule out of wh, so its address is kept to recognise it in the result
    // list afterwards.
    THarm_RS* harmonogram = wh.get();
    A_3 regula;
    QStringList widziane;
    const TAlgorytm* algorytm = nullptr;
    bool zmianaWariantu = false;
    // The driver records what it sees at the moment of the call: the orders must already be sorted
    // and the schedule must already name its algorithm, which checks made after the run could not
    // prove.
    SlotyReharmonogramowania().ReHarmonogramowanie = [&](THarm_RS& h, bool ZmianaWariantu) {
        widziane = Sekwencja(h);
        algorytm = h.Algorytm;
        zmianaWariantu = ZmianaWariantu;
        return true;
    };
    O_S->CoJestTerazWykonywane = QStringLiteral("Harmonogramowanie - start");
    TListaHarmonogramow wyniki;

    EXPECT_TRUE(regula.Harmonogramowanie(wh, wyniki));

    EXPECT_EQ(widziane, (QStringList{"1.1", "0.1"}));
    EXPECT_EQ(algorytm, &regula);
    EXPECT_TRUE(zmianaWariantu);
    // The rule appends to the text already there, without a separator, instead of replacing it.
    EXPECT_EQ(O_S->CoJestTerazWykonywane, "Harmonogramowanie - startAlgorytm A_3");
    EXPECT_EQ(wh, nullptr);
    ASSERT_EQ(wyniki.size(), 1u);
    // Ownership has moved to the result list; the temporary list only points to the same schedule.
    EXPECT_EQ(wyniki.front().get(), harmonogram);
    EXPECT_EQ(harmonogram->NazwaAlgorytmu, "minPR");
    EXPECT_EQ(harmonogram->MD5str.size(), 32);
    EXPECT_EQ(HistoriaRS()->ListaHarmonogramowTymczasowa2, std::vector<THarm_RS*>{harmonogram});
}

TEST_F(Reguly, WithoutADriverARuleFailsAndTheScheduleStaysWithTheCaller)
{
    Zlecenie();
    auto wh = Harmonogram();
    TListaHarmonogramow wyniki;
    // The slot is empty here. The exception has to come before the schedule changes hands, so that
    // the caller still owns it and neither list has gained an entry.
    EXPECT_THROW(A_1().Harmonogramowanie(wh, wyniki), std::logic_error);
    EXPECT_NE(wh, nullptr);
    EXPECT_TRUE(wyniki.empty());
    EXPECT_TRUE(HistoriaRS()->ListaHarmonogramowTymczasowa2.empty());
}

TEST_F(Reguly, A1OPBreaksEqualTimesByTheProgrammePositionOfTheOrders)
{
    for (int i = 0; i < 5; ++i)
        Zlecenie();
    const auto wh = Harmonogram();
    THPole& czwarte = *wh->ListaHZlecen[4]->ListaHProcesow.front()->ListaHPol.front();
    THPole& drugie = *wh->ListaHZlecen[2]->ListaHProcesow.front()->ListaHPol.front();
    // Forwards, the keys are the two starts, as in 5 and 10. Backwards, they are the two ends in
    // swapped places: ends 20 and 30 give w1 = 30 and w2 = 20. When the compared times are equal,
    // the programme positions 4 and 2 take their place, unswapped in both directions; the times
    // not compared, such as the starts 0 and 10 in the second case, do not matter.
    const struct {
        bool wprzod;
        int32_t start4, koniec4, start2, koniec2;
        int32_t w1, w2;
    } przypadki[] = {
        {true, 10, 20, 10, 30, 4, 2},
        {false, 0, 30, 10, 30, 4, 2},
        {true, 5, 20, 10, 30, 5, 10},
        {false, 0, 20, 10, 30, 30, 20},
    };
    const A_1_OP a;
    for (const auto& p : przypadki) {
        czwarte.SettRozp(p.start4);
        czwarte.tZak = p.koniec4;
        drugie.SettRozp(p.start2);
        drugie.tZak = p.koniec2;
        const TKluczePorownania k = a.PorownanieOperacji(czwarte, drugie, p.wprzod);
        EXPECT_EQ(k.w1, p.w1) << "wprzod " << p.wprzod << ", start " << p.start4;
        EXPECT_EQ(k.w2, p.w2) << "wprzod " << p.wprzod << ", start " << p.start4;
    }
    // Equal starts from here on, so that the remaining comparisons rest on the positions alone.
    czwarte.SettRozp(10);
    drugie.SettRozp(10);
    const TKluczePorownania bazowe = A_1().PorownanieOperacji(czwarte, drugie, true);
    EXPECT_EQ(bazowe.w1, bazowe.w2) << "the other rules leave equal starts equal";

    // The positions follow the programme when its orders move or leave.
    auto& lista = ProgramProdukcji()->ListaZlecenP;
    // The same rule object is asked again after every change of the list, so a position remembered
    // from an earlier call would give a wrong key.
    std::swap(lista[2], lista[4]);
    const TKluczePorownania zamienione = a.PorownanieOperacji(czwarte, drugie, true);
    EXPECT_EQ(std::make_pair(zamienione.w1, zamienione.w2), std::make_pair(2, 4)) << "after a swap";
    // The order of czwarte, now at position 2, is moved out before its slot is erased, so that it
    // can be put back later. While it is away its position is -1, and the order of drugie slides
    // from 4 to 3.
    auto wyjete = std::move(lista[2]);
    lista.erase(lista.begin() + 2);
    const TKluczePorownania bezCzwartego = a.PorownanieOperacji(czwarte, drugie, true);
    EXPECT_EQ(std::make_pair(bezCzwartego.w1, bezCzwartego.w2), std::make_pair(-1, 3)) << "after a removal";
    lista.insert(lista.begin() + 4, std::move(wyjete));
    EXPECT_EQ(a.PorownanieOperacji(czwarte, drugie, true).w1, 4) << "back at the end";
}

} // namespace
