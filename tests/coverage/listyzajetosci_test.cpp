#include "coverage/listyzajetosci.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

#include "coverage/budowalistzajetosci.h"
#include "coverage/licznikisilnika.h"
#include "coverage/opisylistzajetosci.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "platform/random.h"
#include "schedule/wyszukiwanie.h"
#include "support/warsztatfixture.h"

namespace zorv::test {
namespace {

// "0-10:0/0K" is [0,10) with no operation and no break unit, still free
// from the calendar; "*" stands for the open end.
QString Tekst(const TListaZajetosci& lista)
{
    QStringList s;
    for (const auto& b : lista) {
        const QString koniec = b->tZak == kKoniecOsiCzasu ? QStringLiteral("*") : QString::number(b->tZak);
        s << QStringLiteral("%1-%2:%3/%4%5")
                 .arg(b->tRozp)
                 .arg(koniec)
                 .arg(b->LiczbaZajPrzezOp)
                 .arg(b->LiczbaZajPrzezKal)
                 .arg(b->OdKalendarza ? QStringLiteral("K") : QString());
        if (b->PojemnoscCalkowita != 1 || b->ResumPossible || b->IloscWsaduLacznie != 0)
            s.back() += QStringLiteral("!");
    }
    return s.join(u' ');
}

QString Tekst1(const THPole_B& e)
{
    TListaZajetosci lista;
    lista.DopiszKopie(e);
    return Tekst(lista);
}

TListaZajetosci Pelna()
{
    TListaZajetosci lista;
    CzyszczenieListyHPolB(lista, true);
    return lista;
}

TEST(ListaZajetosci, BookingCutsAndCounts)
{
    struct Odcinek {
        int32_t a;
        int32_t b;
        int32_t ile;
        bool kal;
    };
    struct Przypadek {
        const char* nazwa;
        std::vector<Odcinek> odcinki;
        const char* wynik;
    };
    const Przypadek przypadki[] = {
        {"one stretch", {{10, 20, 1, false}}, "0-10:0/0K 10-20:1/0 20-*:0/0K"},
        {"twice, no further cut", {{10, 20, 1, false}, {10, 20, 1, false}}, "0-10:0/0K 10-20:2/0 20-*:0/0K"},
        {"overlapping", {{10, 20, 1, false}, {15, 25, 1, false}},
         "0-10:0/0K 10-15:1/0 15-20:2/0 20-25:1/0 25-*:0/0K"},
        {"break of a workstation of capacity 3", {{10, 20, 3, true}}, "0-10:0/0K 10-20:0/3K 20-*:0/0K"},
        {"break under an operation", {{10, 20, 3, true}, {15, 30, 1, false}},
         "0-10:0/0K 10-15:0/3K 15-20:1/3 20-30:1/0 30-*:0/0K"},
        {"empty stretch only cuts", {{10, 10, 1, false}}, "0-10:0/0K 10-*:0/0K"},
        {"from the start of the axis", {{0, 5, 1, false}}, "0-5:1/0 5-*:0/0K"},
        {"before the axis counts from 0", {{-5, 5, 1, false}}, "0-5:1/0 5-*:0/0K"},
        {"to the open end", {{40, kKoniecOsiCzasu, 1, false}}, "0-40:0/0K 40-*:1/0"},
        {"reversed stretch only cuts", {{20, 10, 1, false}}, "0-10:0/0K 10-20:0/0K 20-*:0/0K"},
    };
    for (const Przypadek& p : przypadki) {
        TListaZajetosci lista = Pelna();
        for (const Odcinek& o : p.odcinki)
            ZajmijOdcinek(lista, o.a, o.b, o.ile, o.kal);
        EXPECT_EQ(Tekst(lista), p.wynik) << p.nazwa;
    }
}

TEST(ListaZajetosci, EmptyListBooksNothing)
{
    TListaZajetosci lista;
    ZajmijOdcinek(lista, 10, 20, 1, false);
    EXPECT_TRUE(lista.empty());
}

TEST(ListaZajetosci, CopiesAppendAndRefreshReplaces)
{
    TListaZajetosci z = Pelna();
    ZajmijOdcinek(z, 10, 20, 1, false);
    TListaZajetosci cel = Pelna();
    KopiujListeHPolBDoListy(z, cel);
    EXPECT_EQ(Tekst(cel), "0-*:0/0K 0-10:0/0K 10-20:1/0 20-*:0/0K");
    AktualizujListeZajetosci(z, cel);
    EXPECT_EQ(Tekst(cel), Tekst(z));
    EXPECT_NE(cel.front().get(), z.front().get());
}

TEST(ListaZajetosci, EmptiedIntervalsAreReused)
{
    TListaZajetosci lista = Pelna();
    ZajmijOdcinek(lista, 10, 20, 1, false);
    std::vector<const THPole_B*> przed;
    for (const auto& b : lista)
        przed.push_back(b.get());
    CzyszczenieListyHPolB(lista, true);
    ZajmijOdcinek(lista, 30, 40, 1, false);
    ASSERT_EQ(lista.size(), 3u);
    for (const auto& b : lista)
        EXPECT_NE(std::find(przed.begin(), przed.end(), b.get()), przed.end());
    EXPECT_EQ(Tekst(lista), "0-30:0/0K 30-40:1/0 40-*:0/0K");
}

TEST(ListaZajetosci, LongListReadByPositionAndByTime)
{
    // Unit stretches booked in a shuffled order cut a long list many times
    // over.
    RandSeed = 3;
    std::vector<int32_t> poczatki;
    for (int32_t i = 0; i < 1000; ++i)
        poczatki.push_back(10 * i + 5);
    for (std::size_t i = poczatki.size(); i > 1; --i)
        std::swap(poczatki[i - 1], poczatki[static_cast<std::size_t>(Random(static_cast<int32_t>(i)))]);
    TListaZajetosci lista = Pelna();
    for (const int32_t a : poczatki)
        ZajmijOdcinek(lista, a, a + 3, 1, false);

    ASSERT_EQ(lista.size(), 2001u);
    std::size_t i = 0;
    int32_t koniec = 0;
    for (const auto& b : lista) {
        EXPECT_EQ(b.get(), lista[i].get());
        EXPECT_EQ(b->tRozp, koniec);
        EXPECT_EQ(b->LiczbaZajPrzezOp, i % 2 == 1 ? 1 : 0) << i;
        koniec = b->tZak;
        ++i;
    }
    EXPECT_EQ(koniec, kKoniecOsiCzasu);
    EXPECT_EQ(lista.IndeksChwili(0), 0u);
    EXPECT_EQ(lista.IndeksChwili(5), 1u);
    EXPECT_EQ(lista.IndeksChwili(7), 1u);
    EXPECT_EQ(lista.IndeksChwili(8), 2u);
    EXPECT_EQ(lista.IndeksChwili(9994), 1998u);
    EXPECT_EQ(lista.IndeksChwili(kKoniecOsiCzasu - 1), 2000u);
    const auto it = std::partition_point(lista.begin(), lista.end(), [](const auto& b) { return b->tZak <= 5000; });
    EXPECT_EQ(it - lista.begin(), 1000);
    EXPECT_EQ((*it)->tRozp, 4998);
    EXPECT_EQ((it - 1)->get()->tZak, 4998);
    EXPECT_EQ(lista.back()->tZak, kKoniecOsiCzasu);

    while (lista.size() > 1)
        lista.pop_back();
    EXPECT_EQ(Tekst(lista), "0-5:0/0K");
    lista.push_back(std::make_unique<THPole_B>(5, 9, 1, 0, 0, true, false));
    EXPECT_EQ(lista.IndeksChwili(6), 1u);
}

// Unit stretches 3 long every 10 over [0, 3000) on a list first booked
// with `podstawa` units throughout: a dozen blocks, every interval taking
// podstawa or podstawa + 1 units.
void Wypelnij(TListaZajetosci& lista, int32_t podstawa)
{
    CzyszczenieListyHPolB(lista, true);
    ZajmijOdcinek(lista, 0, 3000, podstawa, false);
    for (int32_t a = 5; a < 3000; a += 10)
        ZajmijOdcinek(lista, a, a + 3, 1, false);
}

// The list's searches find what a walk over every interval finds.
void SprawdzSzukania(const TListaZajetosci& lista)
{
    const auto zajete = [&lista](std::size_t i) {
        return int64_t{lista[i]->LiczbaZajPrzezOp} + lista[i]->LiczbaZajPrzezKal;
    };
    for (const std::size_t od : {std::size_t{0}, std::size_t{130}, std::size_t{450}}) {
        for (const int64_t najwiecej : {0, 1, 2, 4})
            for (const int64_t dlugosc : {1, 3, 5, 8}) {
                std::size_t i = od;
                while (i < lista.size() && !(zajete(i) <= najwiecej && lista[i]->tTrwania() >= dlugosc))
                    ++i;
                EXPECT_EQ(lista.NastepnyZMiejscem(od, najwiecej, dlugosc), i)
                    << "from " << od << ", at most " << najwiecej << " taken, " << dlugosc << " long";
            }
        for (const int64_t ponad : {0, 1, 2, 4}) {
            std::size_t i = od;
            while (i < lista.size() && zajete(i) <= ponad)
                ++i;
            EXPECT_EQ(lista.NastepnyZajety(od, ponad), i) << "from " << od << ", over " << ponad;
        }
    }
    for (const int32_t chwila : {0, 4, 5, 7, 1234, 2999, 3000, kKoniecOsiCzasu - 1}) {
        const std::size_t i = lista.IndeksChwili(chwila);
        EXPECT_TRUE(lista[i]->tRozp <= chwila && chwila < lista[i]->tZak) << chwila;
        EXPECT_EQ(lista.KonczacySiePo(chwila).Pozycja(), i) << chwila;
    }
}

// The list holds what Wypelnij(lista, 1) writes, and its searches find
// what a walk finds.
void SprawdzWypelniona(const TListaZajetosci& lista, const QString& oczekiwany)
{
    ASSERT_EQ(Tekst(lista), oczekiwany);
    SprawdzSzukania(lista);
}

// Searches pass over whole blocks by their figures: after bookings in
// blocks a search has read (cut intervals, more units taken, a long free
// interval shortened, a block split), they find what a walk finds.
TEST(ListaZajetosci, SearchesAfterBookingsInBlocksAlreadySearchedFindWhatAWalkFinds)
{
    TListaZajetosci lista;
    Wypelnij(lista, 1);
    SprawdzSzukania(lista);
    for (const int32_t a : {20, 21, 1503, 2990})
        ZajmijOdcinek(lista, a, a + 1, 3, false);
    SprawdzSzukania(lista);
    for (int32_t a = 601; a < 700; a += 10)
        ZajmijOdcinek(lista, a, a + 2, 1, false);
    SprawdzSzukania(lista);
}

// A new list takes the storage that a dropped one, or one moved over, left
// behind: it holds none of the dropped list's intervals, neither its stamp
// nor its source, nor the figures its blocks had summed (filled by the same
// steps, the new list reaches the same count of changes).
TEST(ListaZajetosci, AListOnTheStorageOfADroppedOneHoldsNothingOfIt)
{
    const TListaZajetosci::TZrodlo zrodlo{7, 8};
    const auto stara = [&zrodlo](TListaZajetosci& lista) {
        Wypelnij(lista, 4);
        // Passes over every block: the open end alone takes no unit.
        EXPECT_EQ(lista.NastepnyZMiejscem(0, 3, 1), lista.size() - 1);
        lista.UstawZrodlo(zrodlo);
        return lista.Wersja();
    };
    QString oczekiwany;
    {
        TListaZajetosci wzor;
        Wypelnij(wzor, 1);
        oczekiwany = Tekst(wzor);
    }
    for (int runda = 0; runda < 3; ++runda) {
        SCOPED_TRACE(runda);
        uint64_t wersjaStarej = 0;
        {
            TListaZajetosci porzucona;
            wersjaStarej = stara(porzucona);
        }
        TListaZajetosci nowa;
        EXPECT_TRUE(nowa.empty());
        EXPECT_FALSE(nowa.ZbudowanaZ(zrodlo));
        Wypelnij(nowa, 1);
        EXPECT_FALSE(nowa.ZbudowanaZ(zrodlo));
        EXPECT_NE(nowa.Wersja(), wersjaStarej);
        SprawdzWypelniona(nowa, oczekiwany);

        TListaZajetosci nadpisana;
        stara(nadpisana);
        nadpisana = std::move(nowa);
        SprawdzWypelniona(nadpisana, oczekiwany);
        TListaZajetosci nastepna;
        Wypelnij(nastepna, 1);
        SprawdzWypelniona(nastepna, oczekiwany);
    }
}

// Each case runs on a thread of its own, whose store of dropped storage
// starts empty.
template <class F>
void NaNowymWatku(F&& f)
{
    std::thread watek(std::forward<F>(f));
    watek.join();
}

std::size_t Zywych(const std::vector<const THPole_B*>& wpisy)
{
    return static_cast<std::size_t>(
        std::count_if(wpisy.begin(), wpisy.end(), [](const THPole_B* b) { return TBazowa::IsLive(b); }));
}

// A dropped list's intervals stay made for the next list of its thread,
// which fills them rather than making new ones; a long list leaves only
// some of its intervals.
TEST(ListaZajetosci, ADroppedListsIntervalsServeTheNextList)
{
    NaNowymWatku([] {
        std::vector<const THPole_B*> porzucone;
        {
            TListaZajetosci lista = Pelna();
            ZajmijOdcinek(lista, 10, 20, 1, false);
            ZajmijOdcinek(lista, 30, 40, 2, false);
            for (const auto& b : lista)
                porzucone.push_back(b.get());
        }
        EXPECT_EQ(Zywych(porzucone), porzucone.size());
        TListaZajetosci nowa = Pelna();
        ZajmijOdcinek(nowa, 5, 8, 1, false);
        ASSERT_EQ(nowa.size(), 3u);
        for (const auto& b : nowa)
            EXPECT_NE(std::find(porzucone.begin(), porzucone.end(), b.get()), porzucone.end());
        EXPECT_EQ(Tekst(nowa), "0-5:0/0K 5-8:1/0 8-*:0/0K");
    });
    NaNowymWatku([] {
        std::vector<const THPole_B*> porzucone;
        {
            TListaZajetosci dluga;
            Wypelnij(dluga, 1);
            for (const auto& b : dluga)
                porzucone.push_back(b.get());
        }
        EXPECT_GT(Zywych(porzucone), 0u);
        EXPECT_LT(Zywych(porzucone), porzucone.size());
    });
}

class ListyZajetosciZasobow : public WarsztatTest {
protected:
    // One operation on ws with a requirement of the group.
    THPole* Pole(THStanowisko* ws, THGrupaKompetencji* grupa = nullptr)
    {
        TOperacjaWarsztatu op{{{ws, 1, 0}}};
        if (grupa)
            op.wymagania.push_back({grupa});
        return Zlecenie(1, {op}).front();
    }

    // Four workstations with breaks and overlapping, touching, empty and
    // reversed slots, some before 0, their own lists rebuilt; one variant
    // of op on each.
    std::vector<TWariantOperacji*> LosowyWarsztat(TOperacjaTech*& op)
    {
        const auto ws = Stanowiska({1, 3, 2, 1});
        for (THStanowisko* s : ws)
            for (int32_t i = 0; i < 15; ++i) {
                const int32_t a = Random(2000);
                Przerwa(*s, a, a + Random(40));
            }
        for (int32_t i = 0; i < 300; ++i) {
            THStanowisko* s = ws[static_cast<std::size_t>(Random(4))];
            THPole* pole = Pole(s);
            for (int32_t k = 0; k < 1 + Random(3); ++k) {
                const int32_t a = Random(2500) - 20;
                Umiesc(*pole, *s, {{a, a + Random(60) - 5}});
            }
        }
        op = OperacjaTechHPola(*Pole(ws[0]));
        std::vector<TWariantOperacji*> warianty;
        for (THStanowisko* s : ws)
            warianty.push_back(op->DodajUsunWariant(s->wStanowiska, true));
        for (THStanowisko* s : ws)
            BudujListeZajetosci(*s);
        return warianty;
    }

    // The group's list summed from the chosen workstations' lists, whole.
    void SumaCala()
    {
        SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
        ZapewnijListeZajetosci_GrupyStanowisk(wh_, 0, kKoniecOsiCzasu);
    }

    // Any choice, a workstation chosen twice counting twice, none at all.
    void LosowyWybor(const std::vector<TWariantOperacji*>& warianty)
    {
        wh_.ListaWybranychWariantow.clear();
        for (int32_t k = Random(6); k > 0; --k)
            wh_.ListaWybranychWariantow.push_back(warianty[static_cast<std::size_t>(Random(4))]);
    }

    // What booking every complement of the resource's fields in field
    // order into a fresh list gives.
    static QString Przyrostowo(const THZasob& z, int32_t ilePrzerwy)
    {
        TListaZajetosci lista = Pelna();
        for (const THPole* pole : z.ListaHPol)
            for (const auto& wuz : z.ListaUzupelnienHPol)
                if (wuz->whPole == pole)
                    DodajDoListyZajetosci(*pole, wuz.get(), lista, pole->JestPrzerwa() ? ilePrzerwy : 1);
        return Tekst(lista);
    }
};

TEST_F(ListyZajetosciZasobow, ComplementBookingOnResourceAndGroup)
{
    THStanowisko* ws = Stanowisko();
    THGrupaKompetencji* grupa = Grupa(1);
    THPole* pole = Pole(ws, grupa);
    TUzupelnienieHPola* wuz = Umiesc(*pole, *ws, {{10, 20}, {30, 40}});

    TListaZajetosci lista = Pelna();
    DodajDoListyZajetosci(*pole, wuz, lista, 1);
    EXPECT_EQ(Tekst(lista), "0-10:0/0K 10-20:1/0 20-30:0/0K 30-40:1/0 40-*:0/0K");

    // Without a complement the field's span counts.
    lista = Pelna();
    DodajDoListyZajetosci(*pole, nullptr, lista, 2);
    EXPECT_EQ(Tekst(lista), "0-10:0/0K 10-40:2/0 40-*:0/0K");

    // A complement without slots books nothing on a resource, the field's
    // whole span in a group.
    wuz->UsunTerminy();
    lista = Pelna();
    DodajDoListyZajetosci(*pole, wuz, lista, 1);
    EXPECT_EQ(Tekst(lista), "0-*:0/0K");
    CzyszczenieListyHPolB(grupa->ListaZajetosci, true);
    DodajDoListyZajetosci(*grupa, *pole, wuz);
    EXPECT_EQ(Tekst(grupa->ListaZajetosci), "0-10:0/0K 10-40:1/0 40-*:0/0K");
}

TEST_F(ListyZajetosciZasobow, RebuildOfResourceWithoutFieldsIsFullAvailability)
{
    THStanowisko* ws = Stanowisko(3);
    ZajmijOdcinek(ws->ListaZajetosci, 5, 7, 1, false);
    BudujListeZajetosci(*ws);
    EXPECT_EQ(Tekst(ws->ListaZajetosci), "0-*:0/0K");
    EXPECT_EQ(ListaZajetosciOpis(*ws),
              "ListaZajetosciOpis whs(" + ws->Id + ", count:1): [*(0-2147483647,2147483647) q1 0op,0K,Kal,nRes] ");
}

TEST_F(ListyZajetosciZasobow, RebuildEqualsIncrementalBooking)
{
    RandSeed = 7;
    THStanowisko* ws = Stanowisko(3);
    for (int32_t i = 0; i < 60; ++i) {
        const int32_t a = Random(3000);
        Przerwa(*ws, a, a + Random(30));
    }
    for (int32_t i = 0; i < 200; ++i) {
        THPole* pole = Pole(ws);
        // Slots that overlap, touch, are empty or reversed, and a field
        // listed twice on the resource.
        for (int32_t k = 0; k < 1 + Random(3); ++k) {
            const int32_t a = Random(4000) - 10;
            Umiesc(*pole, *ws, {{a, a + Random(50) - 5}});
        }
        if (i % 17 == 0)
            ws->ListaHPol.push_back(pole);
    }
    // A complement whose field is not on the resource does not count.
    THPole* obce = Pole(Stanowisko());
    Umiesc(*obce, *ws, {{0, 500}});
    ws->ListaHPol.Usun(obce);

    BudujListeZajetosci(*ws);
    EXPECT_EQ(Tekst(ws->ListaZajetosci), Przyrostowo(*ws, 3));
    EXPECT_GT(ws->ListaZajetosci.size(), 500u);
}

TEST_F(ListyZajetosciZasobow, WorkerCountsInEveryGroupOfHis)
{
    THStanowisko* ws = Stanowisko();
    THGrupaKompetencji* g1 = Grupa(2);
    THGrupaKompetencji* g2 = Grupa(1);
    THPracownik* wspolny = g1->ListaHPracownikow.front();
    g2->ListaHPracownikow.push_back(wspolny);
    THPole* pole = Pole(ws, g1);
    Umiesc(*pole, *wspolny, {{10, 20}}, g1);
    Umiesc(*pole, *g1->ListaHPracownikow.back(), {{15, 25}}, g1);
    Przerwa(*wspolny, 40, 50);

    BudujListeZajetosci(*g1);
    EXPECT_EQ(Tekst(g1->ListaZajetosci), "0-10:0/0K 10-15:1/0 15-20:2/0 20-25:1/0 25-40:0/0K 40-50:0/1K 50-*:0/0K");
    // Asked as a resource, a group rebuilds as a group.
    BudujListeZajetosci(static_cast<THZasob&>(*g2));
    EXPECT_EQ(Tekst(g2->ListaZajetosci), "0-10:0/0K 10-20:1/0 20-40:0/0K 40-50:0/1K 50-*:0/0K");
}

TEST_F(ListyZajetosciZasobow, WorkstationGroupFromChosenVariants)
{
    const auto ws = Stanowiska({1, 2, 1});
    Przerwa(*ws[1], 0, 10);
    Umiesc(*Pole(ws[0]), *ws[0], {{10, 30}});
    Umiesc(*Pole(ws[1]), *ws[1], {{20, 40}});
    Umiesc(*Pole(ws[2]), *ws[2], {{0, 100}});
    THPole* pole = Pole(ws[0]);

    BudujListeZajetosci_GrupyStanowisk(wh_, pole);
    EXPECT_EQ(Tekst(wh_.ListaZajetosciGrupyHStanowisk), "0-*:0/0K");

    TOperacjaTech* op = OperacjaTechHPola(*pole);
    wh_.ListaWybranychWariantow = {op->DodajUsunWariant(ws[0]->wStanowiska, true),
                                   op->DodajUsunWariant(ws[1]->wStanowiska, true)};
    BudujListeZajetosci_GrupyStanowisk(wh_, nullptr);
    EXPECT_EQ(Tekst(wh_.ListaZajetosciGrupyHStanowisk),
              "0-10:0/2K 10-20:1/0 20-30:2/0 30-40:1/0 40-*:0/0K");
}

TEST_F(ListyZajetosciZasobow, WorkstationGroupSummedFromRebuiltOwnListsEqualsItsRebuild)
{
    RandSeed = 5;
    TOperacjaTech* op = nullptr;
    const std::vector<TWariantOperacji*> warianty = LosowyWarsztat(op);
    for (int32_t proba = 0; proba < 30; ++proba) {
        LosowyWybor(warianty);
        BudujListeZajetosci_GrupyStanowisk(wh_, nullptr);
        const QString odbudowana = Tekst(wh_.ListaZajetosciGrupyHStanowisk);
        SumaCala();
        ASSERT_EQ(Tekst(wh_.ListaZajetosciGrupyHStanowisk), odbudowana) << proba;
    }
    // An own list never rebuilt: the group list is rebuilt whole instead,
    // and a search then reads it as it is.
    THStanowisko* nowe = Stanowisko();
    Umiesc(*Pole(nowe), *nowe, {{10, 20}});
    nowe->ListaZajetosci.clear();
    wh_.ListaWybranychWariantow = {warianty[1], op->DodajUsunWariant(nowe->wStanowiska, true)};
    BudujListeZajetosci_GrupyStanowisk(wh_, nullptr);
    const QString odbudowana = Tekst(wh_.ListaZajetosciGrupyHStanowisk);
    SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
    ZapewnijListeZajetosci_GrupyStanowisk(wh_, 500, 600);
    EXPECT_EQ(Tekst(wh_.ListaZajetosciGrupyHStanowisk), odbudowana);
    EXPECT_FALSE(wh_.GrupaHStanowiskCzesciowa);
}

TEST_F(ListyZajetosciZasobow, WorkstationGroupSummedOnDemandHoldsTheWholeSumOverEveryWindowAsked)
{
    RandSeed = 9;
    TOperacjaTech* op = nullptr;
    const std::vector<TWariantOperacji*> warianty = LosowyWarsztat(op);
    THPole* rezerwacja = Pole(Stanowisko());
    for (int32_t proba = 0; proba < 40; ++proba) {
        LosowyWybor(warianty);
        // The own lists as their fields book them (the bookings below touch
        // only the lists), and the group's list rebuilt from those fields.
        for (const TWariantOperacji* w : warianty)
            BudujListeZajetosci(*HStanowiskoWariantu(wh_, w));
        BudujListeZajetosci_GrupyStanowisk(wh_, nullptr);
        const TListaZajetosci& lista = wh_.ListaZajetosciGrupyHStanowisk;
        // The whole sum: each interval's bounds and text.
        std::vector<std::pair<int32_t, int32_t>> cala;
        std::vector<QString> teksty;
        for (const auto& e : lista) {
            cala.emplace_back(e->tRozp, e->tZak);
            teksty.push_back(Tekst1(*e));
        }
        SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
        // A trial narrowing the choice after changes nothing summed later.
        const std::vector<TWariantOperacji*> wybrane = wh_.ListaWybranychWariantow;
        wh_.ListaWybranychWariantow.clear();
        // Windows anywhere, empty, before 0 and past the end of the axis;
        // one search after another, as a pass makes them. From the fourth
        // on, each after bookings into the chosen workstations' lists
        // (empty and reversed stretches too, which only cut), which the
        // sum must not see. Then walks: windows of unlike widths a short
        // step after the last, onwards and back.
        int64_t marsz = Random(1200);
        for (int32_t okno = 0; okno < 22; ++okno) {
            for (int32_t k = okno < 3 || wybrane.empty() ? 0 : 1 + Random(3); k > 0; --k) {
                THStanowisko* whs = HStanowiskoWariantu(wh_, wybrane[static_cast<std::size_t>(Random(
                                                                static_cast<int32_t>(wybrane.size())))]);
                const int32_t a = Random(2600) - 20;
                rezerwacja->SettRozp(a);
                rezerwacja->tZak = a + Random(80) - 10;
                ZachowajSkladowaGrupyStanowisk(wh_, whs->ListaZajetosci, *rezerwacja, nullptr);
                DodajDoListyZajetosci(*rezerwacja, nullptr, whs->ListaZajetosci, 1);
            }
            int64_t od = Random(2600) - 50 + (okno == 9 ? int64_t{kKoniecOsiCzasu} : 0);
            int64_t do_ = od + Random(okno == 8 ? 3000 : 300) - 10;
            if (okno >= 10) {
                marsz += okno < 16 ? Random(120) : -Random(120);
                od = marsz;
                do_ = od + 1 + Random(okno % 3 == 0 ? 700 : 90);
            }
            ZapewnijListeZajetosci_GrupyStanowisk(wh_, od, do_);
            // Every interval of the whole sum that holds a moment of the
            // window, with its own bounds, one after another.
            const auto a = std::clamp<int64_t>(od, 0, kKoniecOsiCzasu - 1);
            const auto b = std::clamp<int64_t>(do_, a + 1, kKoniecOsiCzasu);
            const auto pierwszy = static_cast<std::size_t>(
                std::find_if(cala.begin(), cala.end(), [&](const auto& e) { return e.second > a; }) - cala.begin());
            const std::size_t i0 = lista.IndeksChwili(cala[pierwszy].first);
            ASSERT_TRUE(i0 < lista.size()) << proba << " " << okno;
            for (std::size_t i = pierwszy; i < cala.size() && cala[i].first < b; ++i) {
                const std::size_t j = i0 + (i - pierwszy);
                ASSERT_LT(j, lista.size()) << proba << " " << okno;
                EXPECT_EQ(Tekst1(*lista[j]), teksty[i]) << proba << " " << okno;
            }
        }
    }
}

// The searches read one chosen workstation's own list in place of the sum
// while that list is the sum: the only busy one chosen, the others free
// over the whole axis, none booked since. Every list a search is given must
// hold the whole sum's intervals over its window; after a booking the sum
// is read as it was found; and a report shows the window summed last, also
// after its workstation's list was rebuilt.
TEST_F(ListyZajetosciZasobow, SearchesReadTheOneBusyWorkstationsOwnListAsTheSum)
{
    RandSeed = 17;
    TOperacjaTech* op = nullptr;
    std::vector<TWariantOperacji*> warianty = LosowyWarsztat(op);
    THStanowisko* wolne = Stanowisko(2);
    BudujListeZajetosci(*wolne);
    const std::size_t busych = warianty.size();
    warianty.push_back(op->DodajUsunWariant(wolne->wStanowiska, true));
    THPole* rezerwacja = Pole(Stanowisko());
    uint64_t wprost = 0;
    uint64_t zSumy = 0;
    for (int32_t proba = 0; proba < 60; ++proba) {
        // Mostly one busy workstation, with the free one or not; else any
        // choice.
        wh_.ListaWybranychWariantow = {warianty[static_cast<std::size_t>(Random(static_cast<int32_t>(busych)))]};
        if (Random(2) == 0)
            wh_.ListaWybranychWariantow.insert(wh_.ListaWybranychWariantow.begin() + Random(2), warianty.back());
        if (proba % 5 == 4)
            LosowyWybor(warianty);
        const std::vector<TWariantOperacji*> wybrane = wh_.ListaWybranychWariantow;
        for (const TWariantOperacji* w : wybrane)
            BudujListeZajetosci(*HStanowiskoWariantu(wh_, w));
        BudujListeZajetosci_GrupyStanowisk(wh_, nullptr);
        std::vector<std::pair<int32_t, int32_t>> cala;
        std::vector<QString> teksty;
        for (const auto& e : std::as_const(wh_.ListaZajetosciGrupyHStanowisk)) {
            cala.emplace_back(e->tRozp, e->tZak);
            teksty.push_back(Tekst1(*e));
        }
        // The whole sum's intervals holding a moment of [a, b), as text.
        const auto wycinek = [&](int32_t a, int32_t b) {
            QStringList w;
            for (std::size_t i = 0; i < cala.size(); ++i)
                if (cala[i].second > a && (cala[i].first < b || w.empty()))
                    w << teksty[i];
            return w.join(u' ');
        };
        // The list's intervals holding a moment of [a, b), as text.
        const auto czytane = [](const TListaZajetosci& lista, int32_t a, int32_t b) {
            QStringList w;
            for (TListaZajetosci::Kursor k = lista.KursorChwili(a); !k.Koniec() && (w.empty() || (*k).tRozp < b);
                 k.Dalej())
                w << Tekst1(*k);
            return w.join(u' ');
        };
        SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
        wh_.ListaWybranychWariantow.clear();
        int64_t marsz = Random(1500);
        for (int32_t okno = 0; okno < 12; ++okno) {
            // Later windows may follow bookings, which the sum must not see.
            for (int32_t k = okno < 6 || wybrane.empty() ? 0 : Random(3) - 1; k > 0; --k) {
                THStanowisko* whs = HStanowiskoWariantu(
                    wh_, wybrane[static_cast<std::size_t>(Random(static_cast<int32_t>(wybrane.size())))]);
                const int32_t a = Random(2600) - 20;
                rezerwacja->SettRozp(a);
                rezerwacja->tZak = a + Random(80) - 10;
                ZachowajSkladowaGrupyStanowisk(wh_, whs->ListaZajetosci, *rezerwacja, nullptr);
                DodajDoListyZajetosci(*rezerwacja, nullptr, whs->ListaZajetosci, 1);
            }
            marsz += okno < 8 ? Random(150) : -Random(150);
            const int64_t od = marsz;
            const int64_t do_ = od + 1 + Random(okno % 3 == 0 ? 600 : 80);
            const TListaZajetosci& lista = ListaZajetosci_GrupyStanowiskDoSzukania(wh_, od, do_);
            ++(&lista == &wh_.ListaZajetosciGrupyHStanowisk ? zSumy : wprost);
            const auto a = static_cast<int32_t>(std::clamp<int64_t>(od, 0, kKoniecOsiCzasu - 1));
            const auto b = static_cast<int32_t>(std::clamp<int64_t>(do_, a + 1, kKoniecOsiCzasu));
            ASSERT_EQ(czytane(lista, a, b), wycinek(a, b)) << proba << " " << okno;
        }
        // The report shows the window summed last, as writing it shows it.
        const int32_t od = wh_.GrupaHStanowiskOd;
        const int32_t do_ = wh_.GrupaHStanowiskDo;
        const QString opis = Tekst(ListaZajetosci_GrupyStanowiskDoOpisu(wh_));
        EXPECT_EQ(opis, wycinek(od, do_)) << proba;
        // A chosen workstation given a new field rebuilds its list: the
        // window still shows the lists as the pass found them.
        if (!wybrane.empty()) {
            THStanowisko* whs = HStanowiskoWariantu(wh_, wybrane.front());
            Umiesc(*Pole(whs), *whs, {{od, od + 50}});
            BudujListeZajetosci(*whs);
            EXPECT_EQ(Tekst(ListaZajetosci_GrupyStanowiskDoOpisu(wh_)), opis) << proba;
        }
        ZapewnijListeZajetosci_GrupyStanowisk(wh_, od, do_);
        EXPECT_EQ(Tekst(wh_.ListaZajetosciGrupyHStanowisk), opis) << proba;
        EXPECT_EQ(wh_.GrupaHStanowiskOd, od);
        EXPECT_EQ(wh_.GrupaHStanowiskDo, do_);
    }
    EXPECT_GT(wprost, 100u);
    EXPECT_GT(zSumy, 50u);
}

// A window that a pass read from one workstation's own list stays what a
// report shows through the passes after it that search nothing, whatever
// they book, until a pass searches again or the group's list is rebuilt.
TEST_F(ListyZajetosciZasobow, AReportShowsTheWindowSummedLastAcrossPassesThatDoNotSearch)
{
    const auto ws = Stanowiska({1, 1});
    Umiesc(*Pole(ws[0]), *ws[0], {{10, 30}, {50, 60}});
    Umiesc(*Pole(ws[1]), *ws[1], {{0, 5}});
    for (THStanowisko* s : ws)
        BudujListeZajetosci(*s);
    TOperacjaTech* op = OperacjaTechHPola(*Pole(ws[0]));
    wh_.ListaWybranychWariantow = {op->DodajUsunWariant(ws[0]->wStanowiska, true)};
    THPole* rezerwacja = Pole(ws[0]);
    const auto zarezerwuj = [&](int32_t a, int32_t b) {
        rezerwacja->SettRozp(a);
        rezerwacja->tZak = b;
        ZachowajSkladowaGrupyStanowisk(wh_, ws[0]->ListaZajetosci, *rezerwacja, nullptr);
        DodajDoListyZajetosci(*rezerwacja, nullptr, ws[0]->ListaZajetosci, 1);
    };
    const auto opis = [&] { return Tekst(ListaZajetosci_GrupyStanowiskDoOpisu(wh_)); };

    SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
    EXPECT_EQ(&ListaZajetosci_GrupyStanowiskDoSzukania(wh_, 12, 20), &ws[0]->ListaZajetosci);
    const QString pierwsze = "10-30:1/0";
    EXPECT_EQ(opis(), pierwsze);
    // The pass books outside its window; the next two search nothing and
    // book into it.
    zarezerwuj(52, 58);
    for (int32_t przebieg = 0; przebieg < 2; ++przebieg) {
        SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
        zarezerwuj(20 + przebieg, 40);
        EXPECT_EQ(opis(), pierwsze) << przebieg;
    }
    // Its list rebuilt from its fields, the window is written as found.
    BudujListeZajetosci(*ws[0]);
    EXPECT_EQ(opis(), pierwsze);
    EXPECT_EQ(Tekst(wh_.ListaZajetosciGrupyHStanowisk), pierwsze);

    // A pass that searches shows its own window; one of two busy
    // workstations is read as their sum.
    wh_.ListaWybranychWariantow.push_back(op->DodajUsunWariant(ws[1]->wStanowiska, true));
    BudujListeZajetosci(*ws[1]);
    SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
    EXPECT_EQ(&ListaZajetosci_GrupyStanowiskDoSzukania(wh_, 0, 3), &wh_.ListaZajetosciGrupyHStanowisk);
    EXPECT_EQ(opis(), "0-5:1/0");
    // A group list rebuilt whole is shown as it is.
    SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
    BudujListeZajetosci_GrupyStanowisk(wh_, nullptr);
    EXPECT_EQ(opis(), Tekst(wh_.ListaZajetosciGrupyHStanowisk));
    EXPECT_TRUE(opis().startsWith("0-5:1/0 5-10:0/0K 10-30:1/0 ")) << opis().toStdString();
}

TEST_F(ListyZajetosciZasobow, BreakOfWorkstationWithoutModelBooksNoUnits)
{
    THStanowisko* ws = Stanowisko(2);
    Przerwa(*ws, 0, 10);
    Umiesc(*Pole(ws), *ws, {{5, 15}});
    ws->wStanowiska = nullptr;
    BudujListeZajetosci(*ws);
    EXPECT_EQ(Tekst(ws->ListaZajetosci), "0-5:0/0K 5-10:1/0 10-15:1/0 15-*:0/0K");
}

TEST_F(ListyZajetosciZasobow, AllListsRebuiltAndPatternsRefreshed)
{
    THStanowisko* ws = Stanowisko();
    THGrupaKompetencji* grupa = Grupa(1);
    THPracownik* pr = grupa->ListaHPracownikow.front();
    THPole* pole = Pole(ws, grupa);
    Umiesc(*pole, *ws, {{10, 20}});
    Umiesc(*pole, *pr, {{12, 18}}, grupa);

    BudujListyZajetosciZasobow_i_Grup(wh_);
    const QString naStanowisku = Tekst(ws->ListaZajetosci);
    const QString uPracownika = Tekst(pr->ListaZajetosci);
    EXPECT_EQ(naStanowisku, "0-10:0/0K 10-20:1/0 20-*:0/0K");
    EXPECT_EQ(uPracownika, "0-12:0/0K 12-18:1/0 18-*:0/0K");
    EXPECT_EQ(Tekst(grupa->ListaZajetosci), uPracownika);

    AktualizujListyWzorcoweZajetosciZasobow_i_Grup_Z_ListZajetosci(wh_);
    for (const THZasob* z : std::initializer_list<const THZasob*>{ws, pr, grupa}) {
        EXPECT_EQ(Tekst(ListaZajetosciWzorcowa(*z)), Tekst(z->ListaZajetosci)) << z->Id.toStdString();
        EXPECT_NE(ListaZajetosciWzorcowa(*z).front().get(), z->ListaZajetosci.front().get());
    }
    EXPECT_EQ(Tekst(ws->ListaZajetosci), naStanowisku);
}

// The refresh copies only the lists that changed since their last copy;
// whatever changed them (a booking, a rebuild after a field left, a cut,
// an interval handed out and changed, lists exchanged between resources),
// every pattern equals a full copy of its list after every refresh.
TEST_F(ListyZajetosciZasobow, PatternsEqualAFullCopyAfterEveryRefresh)
{
    RandSeed = 11;
    const auto ws = Stanowiska({1, 2, 1});
    THGrupaKompetencji* grupa = Grupa(3);
    std::vector<THZasob*> zasoby(ws.begin(), ws.end());
    zasoby.push_back(grupa);
    for (THPracownik* pr : grupa->ListaHPracownikow)
        zasoby.push_back(pr);
    std::vector<std::pair<THPole*, THStanowisko*>> pola;
    BudujListyZajetosciZasobow_i_Grup(wh_);
    for (int32_t krok = 0; krok < 400; ++krok) {
        SCOPED_TRACE(krok);
        THStanowisko* s = ws[static_cast<std::size_t>(Random(3))];
        THZasob* z = zasoby[static_cast<std::size_t>(Random(static_cast<int32_t>(zasoby.size())))];
        switch (Random(6)) {
        case 0: { // a field placed and booked
            THPole* pole = Pole(s);
            const int32_t a = Random(3000);
            DodajDoListyZajetosci(*pole, Umiesc(*pole, *s, {{a, a + 1 + Random(50)}}), s->ListaZajetosci, 1);
            pola.emplace_back(pole, s);
            break;
        }
        case 1: // a field leaves its workstation, whose list is rebuilt
            if (!pola.empty()) {
                const auto [pole, naStanowisku] = pola[static_cast<std::size_t>(Random(static_cast<int32_t>(pola.size())))];
                naStanowisku->ListaHPol.Usun(pole);
                BudujListeZajetosci(*naStanowisku);
            }
            break;
        case 2: // an interval cut in two
            z->ListaZajetosci.Przetnij(Random(3000));
            break;
        case 3: // an interval handed out and changed
            z->ListaZajetosci.back()->LiczbaZajPrzezKal += 1;
            break;
        case 4: // two workstations exchange their lists
            std::swap(s->ListaZajetosci, ws[0]->ListaZajetosci);
            break;
        default: // nothing changes
            break;
        }
        AktualizujListyWzorcoweZajetosciZasobow_i_Grup_Z_ListZajetosci(wh_);
        for (const THZasob* r : zasoby)
            ASSERT_EQ(Tekst(ListaZajetosciWzorcowa(*r)), Tekst(r->ListaZajetosci)) << r->Id.toStdString();
    }
}

// The pattern takes only the stretch a booking changed: bookings that
// cross one interval, a few, or dozens (some only cutting), each followed
// by a refresh; after every refresh the pattern must equal its list, and
// most refreshes must have gone through the stretch.
TEST(ListyWzorcowe, AChangedStretchIsCopiedAsAWholeCopyWouldBe)
{
    RandSeed = 23;
    TListaZajetosci lista;
    TListaZajetosci wzorcowa;
    CzyszczenieListyHPolB(lista, true);
    AktualizujListeWzorcowa(lista, wzorcowa);
    const uint64_t odcinkiPrzed = LicznikiSilnika().OdcinkiList;
    constexpr int kKroki = 600;
    for (int krok = 0; krok < kKroki; ++krok) {
        SCOPED_TRACE(krok);
        const int32_t a = Random(1500);
        const int32_t dlugosc = Random(10) == 0 ? Random(1500) : Random(60);
        ZajmijOdcinek(lista, a, a + dlugosc, 1 + Random(2), Random(4) == 0);
        AktualizujListeWzorcowa(lista, wzorcowa);
        ASSERT_EQ(Tekst(wzorcowa), Tekst(lista));
    }
    EXPECT_GT(LicznikiSilnika().OdcinkiList - odcinkiPrzed, uint64_t{kKroki / 2});
}

// A list that did not change since its copy is not copied again.
TEST_F(ListyZajetosciZasobow, AnUnchangedListIsNotCopiedAgain)
{
    THStanowisko* ws = Stanowisko();
    TListaZajetosci wzorcowa;
    ZajmijOdcinek(ws->ListaZajetosci, 10, 20, 1, false);
    AktualizujListeWzorcowa(ws->ListaZajetosci, wzorcowa);
    const uint64_t kopia = ws->ListaZajetosci.Wersja();
    // A change of the pattern itself would make it copy again.
    ZajmijOdcinek(wzorcowa, 30, 40, 1, false);
    const QString zmieniona = Tekst(wzorcowa);
    wzorcowa.UstawZrodlo({kopia, ~uint64_t{0}});
    AktualizujListeWzorcowa(ws->ListaZajetosci, wzorcowa);
    EXPECT_EQ(Tekst(wzorcowa), zmieniona) << "the list is as it was copied: nothing to do";

    ZajmijOdcinek(ws->ListaZajetosci, 50, 60, 1, false);
    EXPECT_NE(ws->ListaZajetosci.Wersja(), kopia);
    AktualizujListeWzorcowa(ws->ListaZajetosci, wzorcowa);
    EXPECT_EQ(Tekst(wzorcowa), Tekst(ws->ListaZajetosci));
}

// A pattern is copied when read after a copy was asked for, and only then:
// a read without a new request gives the copy made before, whatever the
// list did since.
TEST_F(ListyZajetosciZasobow, APatternIsCopiedOnlyWhenACopyWasAskedFor)
{
    THStanowisko* ws = Stanowisko();
    CzyszczenieListyHPolB(ws->ListaZajetosci, true);
    ZajmijOdcinek(ws->ListaZajetosci, 10, 20, 1, false);
    EXPECT_TRUE(ListaZajetosciWzorcowa(*ws).empty()) << "no copy asked for yet";

    AktualizujListyWzorcoweZajetosciZasobow_i_Grup_Z_ListZajetosci(wh_);
    const QString skopiowana = Tekst(ws->ListaZajetosci);
    EXPECT_EQ(Tekst(ListaZajetosciWzorcowa(*ws)), skopiowana);
    ZajmijOdcinek(ws->ListaZajetosci, 50, 60, 1, false);
    EXPECT_EQ(Tekst(ListaZajetosciWzorcowa(*ws)), skopiowana);

    AktualizujListyWzorcoweZajetosciZasobow_i_Grup_Z_ListZajetosci(wh_);
    EXPECT_EQ(Tekst(ListaZajetosciWzorcowa(*ws)), Tekst(ws->ListaZajetosci));
    EXPECT_NE(Tekst(ws->ListaZajetosci), skopiowana);
}

TEST_F(ListyZajetosciZasobow, ReportTexts)
{
    EXPECT_EQ(ListaHPolBDoString(TListaZajetosci()), "lista jest pusta");
    THStanowisko* ws = Stanowisko();
    THGrupaKompetencji* grupa = Grupa(1);
    ws->ListaZajetosci.clear();
    EXPECT_EQ(ListaZajetosciOpis(*ws), "ListaZajetosciOpis whs(" + ws->Id + ", count:0):  - ListaZajetosci.count = 0");
    BudujListyZajetosciZasobow_i_Grup(wh_);
    ZajmijOdcinek(ws->ListaZajetosci, 10, 20, 1, false);

    const QString p(28, u' ');
    const QStringList linie = ListyZajetosciZasobow_i_GrupDoStringList(wh_);
    const THPracownik* pr = grupa->ListaHPracownikow.front();
    const QStringList oczekiwane{
        p + "HStanowiska:",
        p + ws->wStanowiska->Id + ":" + ListaZajetosciOpis(*ws),
        p + "GrupaHStanowisk:",
        p + "HPracownicy:",
        p + pr->wPracownika->Id + ":" + ListaZajetosciOpis(*pr),
        p + "GrupaHpracowników:",
        p + grupa->wGrupyKompetencji->Id + ":" + ListaZajetosciOpis(*grupa),
    };
    EXPECT_EQ(linie, oczekiwane);
    EXPECT_EQ(ListaHPolBDoString(ws->ListaZajetosci),
              QStringLiteral("[*(0-10,10) q1 0op,0K,Kal,nRes] [(10-20,10) q1 1op,0K,Op,nRes] "
                             "[*(20-2147483647,2147483627) q1 0op,0K,Kal,nRes] "));

    BudujListeZajetosci_GrupyStanowisk(wh_, nullptr);
    EXPECT_EQ(ListyZajetosciZasobow_i_GrupDoStringList(wh_).at(3),
              p + ListaHPolBDoString(wh_.ListaZajetosciGrupyHStanowisk));
}

} // namespace
} // namespace zorv::test
