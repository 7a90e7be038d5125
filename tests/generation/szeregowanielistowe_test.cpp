#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <vector>

#include "app/obslugaT.h"
#include "generation/baza_wiedzy.h"
#include "generation/szeregowanielistowe.h"
#include "generation/talgorytm.h"
#include "model/tzlecenieprod.h"
#include "schedule/podzial.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/wyszukiwanie.h"
#include "support/gniazdofixture.h"
#include "support/terminwykonania.h"

namespace {

using namespace std::chrono_literals;
using zorv::test::DodajProcesOperacji;
using zorv::test::Polacz;
using zorv::test::ZakonczPrzed;

// Orders of two processes: the part (ws0 t 2, then ws1 t 3) feeds the
// assembly (ws2 t 4). With bezPracownikow the part's second operation
// needs a worker of a group that has none, so it can never be placed.
class SzeregowanieListowe : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 3);
    }

    TZlecenieProd* Zlecenie(const QString& strategia, bool bezPracownikow = false)
    {
        std::vector<zorv::test::TWymaganieModelu> wymagania;
        if (bezPracownikow)
            wymagania.push_back({zorv::test::DodajGrupe(System(), 0)});
        TProcesTech* czesc = DodajProcesOperacji(Program(), {{{{ws_[0], 2}}}, {{{ws_[1], 3}}, wymagania}});
        TProcesTech* montaz = DodajProcesOperacji(Program(), {{{{ws_[2], 4}}}});
        Polacz(czesc, montaz);
        TZlecenieProd* z = GniazdoTest::Zlecenie(montaz);
        z->StrategiaHarm = strategia;
        czesci_[z] = czesc;
        return z;
    }

    THProces& Czesc(const TZlecenieProd* z) { return HProces(z, czesci_.at(z)); }
    THPole* C(const TZlecenieProd* z, int32_t i) { return Czesc(z).ListaHPol.at(static_cast<size_t>(i)).get(); }
    THPole* M(const TZlecenieProd* z) { return &HPole(z, 0); }

    void Forward(const TZlecenieProd* z, TListaKandydatow& lista)
    {
        ZakonczPrzed(20s, [&] { ScheduleListForward(Harmonogram(), HZlecenie(z), algorytm_, lista); });
    }

    bool Backward(const TZlecenieProd* z, TListaKandydatow& listaBWD, TListaKandydatow& listaFWD)
    {
        bool ok = false;
        ZakonczPrzed(20s,
                     [&] { ok = ScheduleListBackward(Harmonogram(), HZlecenie(z), algorytm_, listaBWD, listaFWD); });
        return ok;
    }

    // The order's end field as the two-sided insertion lists it.
    TListaKandydatow Koniec(const TZlecenieProd* z)
    {
        TListaKandydatow lista;
        DodajHPolaMozliweDoHarmonogramowania(HZlecenie(z), nullptr, lista, false);
        return lista;
    }

    // The order's start fields as the two-sided insertion lists them.
    TListaKandydatow Poczatek(const TZlecenieProd* z)
    {
        TListaKandydatow lista;
        DodajHPolaMozliweDoHarmonogramowania(HZlecenie(z), nullptr, lista, true);
        return lista;
    }

    // Every field of the schedule's orders.
    std::set<const THPole*> Zywe()
    {
        std::set<const THPole*> zywe;
        for (const auto& hz : Harmonogram().ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& p : hp->ListaHPol)
                    zywe.insert(p.get());
        return zywe;
    }

    // Fields named by the schedule's lists and resources that are not
    // among the living ones.
    int32_t Martwe()
    {
        const std::set<const THPole*> zywe = Zywe();
        const auto martwe = [&zywe](const THPole* p) { return p && !p->JestPrzerwa() && !zywe.contains(p); };
        THarm_RS& wh = Harmonogram();
        const auto& kolejnosc = wh.ListaHPolwgKolejnosciWstawiania;
        int32_t n = static_cast<int32_t>(std::count_if(kolejnosc.begin(), kolejnosc.end(), martwe));
        for (const auto& z : wh.ListaHStanowisk) {
            n += static_cast<int32_t>(std::count_if(z->ListaHPol.begin(), z->ListaHPol.end(), martwe));
            for (const auto& u : z->ListaUzupelnienHPol)
                n += martwe(u->whPole) ? 1 : 0;
        }
        return n;
    }

    const TAlgorytm algorytm_{QStringLiteral("A1"), QStringLiteral("bazowy"), QString()};
    std::vector<TStanowisko*> ws_;
    std::map<const TZlecenieProd*, TProcesTech*> czesci_;
};

// Forward list scheduling places the part, then the assembly, each field
// after the one before it, and marks the fields by the order's strategy:
// 'f' for "Forward", 'c' for "Backward", the order's own mark otherwise.
TEST_F(SzeregowanieListowe, TheForwardListPlacesTheOrderAndMarksItsFieldsByItsStrategy)
{
    struct TPrzypadek {
        const char* strategia;
        QChar znak;
    };
    const std::vector<TPrzypadek> przypadki = {{"Forward", u'f'}, {"Backward", u'c'}, {"Inna", u'x'}};
    std::vector<TZlecenieProd*> zlecenia;
    for (const TPrzypadek& p : przypadki)
        zlecenia.push_back(Zlecenie(QString::fromLatin1(p.strategia)));
    int32_t koniec = 0;
    for (size_t j = 0; j < przypadki.size(); ++j) {
        SCOPED_TRACE(przypadki[j].strategia);
        const TZlecenieProd* z = zlecenia[j];
        HZlecenie(z).MetodaHarm = u'x';
        TListaKandydatow lista = Poczatek(z);
        ASSERT_EQ(lista, TListaKandydatow{C(z, 0)});

        Forward(z, lista);
        EXPECT_TRUE(lista.empty());
        for (THPole* p : {C(z, 0), C(z, 1), M(z)}) {
            EXPECT_TRUE(p->Ustawione);
            EXPECT_EQ(p->MetodaHarm, przypadki[j].znak);
        }
        EXPECT_GE(C(z, 0)->tRozp(), koniec) << "after the order before it on ws0";
        EXPECT_GE(C(z, 1)->tRozp(), C(z, 0)->tZak);
        EXPECT_GE(M(z)->tRozp(), C(z, 1)->tZak);
        koniec = C(z, 0)->tZak;
    }
}

TEST_F(SzeregowanieListowe, AFieldThatCannotBePlacedIsMarkedAndItsSuccessorsStillJoin)
{
    const TZlecenieProd* z = Zlecenie(QStringLiteral("Forward"), true);
    TListaKandydatow lista = Poczatek(z);

    Forward(z, lista);
    EXPECT_EQ(C(z, 0)->MetodaHarm, u'f');
    EXPECT_FALSE(C(z, 1)->Ustawione);
    EXPECT_EQ(C(z, 1)->MetodaHarm, u'-');
    EXPECT_TRUE(M(z)->Ustawione) << "the assembly joined the list after the failed field";
    EXPECT_EQ(M(z)->MetodaHarm, u'f');
    EXPECT_TRUE(lista.empty());
}

// Due at 100: the assembly ends there, the part's fields right before it.
TEST_F(SzeregowanieListowe, TheBackwardListPlacesTheOrderFromItsEndAndMarksItsFields)
{
    TZlecenieProd* z = Zlecenie(QStringLiteral("Backward"));
    z->SetDueDate(100);
    TListaKandydatow listaBWD = Koniec(z);
    TListaKandydatow listaFWD;
    ASSERT_EQ(listaBWD, TListaKandydatow{M(z)});

    EXPECT_TRUE(Backward(z, listaBWD, listaFWD));
    EXPECT_EQ(std::make_pair(M(z)->tRozp(), M(z)->tZak), std::make_pair(96, 100));
    EXPECT_EQ(std::make_pair(C(z, 1)->tRozp(), C(z, 1)->tZak), std::make_pair(93, 96));
    EXPECT_EQ(std::make_pair(C(z, 0)->tRozp(), C(z, 0)->tZak), std::make_pair(91, 93));
    for (THPole* p : {C(z, 0), C(z, 1), M(z)})
        EXPECT_EQ(p->MetodaHarm, u'b');
    EXPECT_TRUE(listaBWD.empty());
    EXPECT_TRUE(listaFWD.empty());
}

// The part's second field cannot be placed: the backward list hands the
// order's first field to the forward list, where the part is placed
// forward ('c' in a "Backward" order), the failed field again marked '-',
// and the assembly placed again after them.
TEST_F(SzeregowanieListowe, AFailedBackwardPlacementHandsTheOrdersFirstFieldsToTheForwardList)
{
    TZlecenieProd* z = Zlecenie(QStringLiteral("Backward"), true);
    z->SetDueDate(100);
    TListaKandydatow listaBWD = Koniec(z);
    TListaKandydatow listaFWD;

    EXPECT_FALSE(Backward(z, listaBWD, listaFWD));
    EXPECT_EQ(M(z)->MetodaHarm, u'b');
    EXPECT_FALSE(C(z, 1)->Ustawione);
    EXPECT_EQ(C(z, 1)->MetodaHarm, u'-');
    EXPECT_FALSE(C(z, 0)->Ustawione) << "not reached backward";
    EXPECT_TRUE(listaBWD.empty());
    ASSERT_EQ(listaFWD, TListaKandydatow{C(z, 0)});

    Forward(z, listaFWD);
    EXPECT_EQ(std::make_pair(C(z, 0)->tRozp(), C(z, 0)->MetodaHarm), std::make_pair(0, QChar(u'c')));
    EXPECT_EQ(C(z, 1)->MetodaHarm, u'-');
    EXPECT_TRUE(M(z)->Ustawione);
    EXPECT_EQ(M(z)->MetodaHarm, u'c');
    EXPECT_EQ(HStanowiskoWariantu(Harmonogram(), M(z)->wWariantu)->ListaHPol.size(), 1u) << "booked once";
}

TEST_F(SzeregowanieListowe, AFieldListedTwiceIsBookedOnce)
{
    const TZlecenieProd* z = Zlecenie(QStringLiteral("Forward"));
    THPole* a = C(z, 0);
    TListaKandydatow lista = {a, a};

    Forward(z, lista);
    EXPECT_TRUE(a->Ustawione);
    THStanowisko& hs = *HStanowiskoWariantu(Harmonogram(), a->wWariantu);
    EXPECT_EQ(std::count(hs.ListaHPol.begin(), hs.ListaHPol.end(), a), 1);
    EXPECT_EQ(a->ListaUzupelnien.size(), 1u);
    const auto& kolejnosc = Harmonogram().ListaHPolwgKolejnosciWstawiania;
    EXPECT_EQ(std::count(kolejnosc.begin(), kolejnosc.end(), a), 1);
}

// The part's first operation split in two, both parts listed: taking
// either joins them into the first part (forward) or the last (backward),
// which stands for the field; the other part is freed and leaves the
// candidate list and the insertion order, whichever of the two was taken,
// and nothing refers to it.
TEST_F(SzeregowanieListowe, APartFreedByAJoinLeavesEveryList)
{
    struct TPrzypadek {
        bool wprzod;
        bool najpierwDruga;
    };
    const std::vector<TPrzypadek> przypadki = {{true, false}, {true, true}, {false, false}, {false, true}};
    std::vector<TZlecenieProd*> zlecenia;
    for (size_t i = 0; i < przypadki.size(); ++i) {
        zlecenia.push_back(Zlecenie(QStringLiteral("Forward")));
        zlecenia.back()->SetDueDate(100);
    }
    for (size_t i = 0; i < przypadki.size(); ++i) {
        const TPrzypadek& p = przypadki[i];
        SCOPED_TRACE(p.wprzod ? "forward" : "backward");
        SCOPED_TRACE(p.najpierwDruga ? "the later part taken" : "the first part taken");
        const TZlecenieProd* z = zlecenia[i];
        THPole* pierwsza = C(z, 0);
        THPole* druga = PodzielHPole(pierwsza, 0, 1, false, nullptr);
        ASSERT_EQ(C(z, 1), druga);
        THPole* zostaje = p.wprzod ? pierwsza : druga;
        Harmonogram().ListaHPolwgKolejnosciWstawiania.push_back(p.wprzod ? druga : pierwsza);
        TListaKandydatow lista = {pierwsza, druga};
        if (p.najpierwDruga)
            std::swap(lista[0], lista[1]);
        TListaKandydatow listaFWD;

        if (p.wprzod)
            Forward(z, lista);
        else
            Backward(z, lista, listaFWD);
        EXPECT_EQ(C(z, 0), zostaje);
        EXPECT_EQ(Czesc(z).ListaHPol.size(), 2u) << "the parts are one field again";
        EXPECT_TRUE(zostaje->Ustawione);
        EXPECT_EQ(zostaje->tZak - zostaje->tRozp(), 2) << "the whole operation";
        EXPECT_TRUE(lista.empty());
        EXPECT_EQ(Martwe(), 0);
        EXPECT_TRUE(Harmonogram().ZgloszoneListyHPol.empty()) << "the lists are no longer registered";
    }
}

} // namespace
