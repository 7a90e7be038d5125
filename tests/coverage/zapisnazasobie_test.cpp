#include "coverage/zapisnazasobie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "coverage/budowalistzajetosci.h"
#include "coverage/listyzajetosci.h"
#include "coverage/opisylistzajetosci.h"
#include "platform/random.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpracownik.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/zapytaniaharmonogramu.h"
#include "support/warsztatfixture.h"

namespace zorv::test {
namespace {

constexpr int32_t kKoniec = std::numeric_limits<int32_t>::max();

// Lists and loads kept by change stamps against what a rebuild and a walk
// give, through random changes of every kind a schedule sees.
class ZapisNaZasobie : public WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        RandSeed = 11;
        ws_ = Stanowiska({1, 2, 1});
        grupa_ = Grupa(3);
        for (THStanowisko* s : ws_)
            for (int32_t i = 0; i < 5; ++i) {
                const int32_t a = Random(3000);
                Przerwa(*s, a, a + 1 + Random(40));
            }
    }

    THPole* NowePole(THStanowisko* ws) { return Zlecenie(1, {{{{ws, 1, 0}}, {{grupa_}}}}).front(); }

    THZasob& LosowyZasob()
    {
        const int32_t i = Random(static_cast<int32_t>(ws_.size() + grupa_->ListaHPracownikow.size()));
        if (i < static_cast<int32_t>(ws_.size()))
            return *ws_[static_cast<std::size_t>(i)];
        return *grupa_->ListaHPracownikow[static_cast<std::size_t>(i) - ws_.size()];
    }

    static TTermin LosowyTermin()
    {
        TTermin t;
        t.Trozp = Random(20) == 0 ? kKoniec : Random(4000) - 10;
        t.Tzak = t.Trozp == kKoniec ? kKoniec : t.Trozp + Random(60) - 5;
        t.Typ = static_cast<uint16_t>(Random(3));
        return t;
    }

    // A new field booked as the commit of a placement books it: the list
    // and the load taken before, brought forward after.
    void Zapisz(THZasob& z)
    {
        THPole* pole = NowePole(ws_.front());
        const TZapisNaZasobie przed = PrzedZapisem(z, *pole, false);
        z.ListaHPol.push_back(pole);
        TUzupelnienieHPola* wuz = z.DodajUzupelnienieBezTerminow(pole, nullptr);
        // Some workers are booked for the field's span alone.
        for (int32_t k = 0, n = Random(4); k < n; ++k)
            wuz->DodajKopieTerminu(LosowyTermin());
        DodajDoListyZajetosci(*pole, wuz, z.ListaZajetosci, 1);
        PoZapisie(z, *wuz, przed);
        if (przed.lista) {
            EXPECT_TRUE(ListaZajetosciAktualna(z)) << "a current list that took the booking stays current";
        }
        if (przed.grup > 0) {
            EXPECT_TRUE(ListaZajetosciAktualna(*grupa_)) << "so does the list of the worker's group";
            ++grupZachowanych_;
        }
        pola_.push_back(pole);
    }

    // A random change of a resource other than a commit.
    void Zmien(THZasob& z)
    {
        const TListaUzupelnien& lista = z.ListaUzupelnienHPol;
        TUzupelnienieHPola* wuz =
            lista.empty() ? nullptr : lista[static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size())))].get();
        switch (Random(8)) {
        case 0: // Unplacing.
            if (wuz && wuz->whPole && !wuz->whPole->JestPrzerwa())
                OdlaczHPoleOdZasobu(z, wuz->whPole);
            break;
        case 1: // A slot moved or retyped.
            if (wuz && !wuz->ListaZajmowanychTerminow.empty())
                wuz->ZmienTermin(static_cast<std::size_t>(Random(static_cast<int32_t>(wuz->ListaZajmowanychTerminow.size()))),
                                 [](TTermin& t) {
                                     t.Trozp = t.Trozp == kKoniec ? t.Trozp : t.Trozp + Random(30) - 15;
                                     t.Tzak = t.Tzak == kKoniec ? t.Tzak : t.Tzak + Random(30) - 10;
                                     t.Typ = static_cast<uint16_t>(Random(3));
                                 });
            break;
        case 2: // A split: the last slot cut in two.
            if (wuz && !wuz->ListaZajmowanychTerminow.empty())
                wuz->ZmienTerminy([](TTerminyUzupelnienia::Wektor& terminy) {
                    TTermin& t = terminy.back();
                    if (t.Tzak - t.Trozp < 2 || t.Tzak == kKoniec)
                        return;
                    TTermin reszta = t;
                    t.Tzak = t.Trozp + (t.Tzak - t.Trozp) / 2;
                    reszta.Trozp = t.Tzak;
                    terminy.push_back(reszta);
                });
            break;
        case 3: // A slot dropped, or every one.
            if (wuz && Random(3) == 0)
                wuz->UsunTerminy();
            else if (wuz)
                wuz->UsunTermin(0);
            break;
        case 4: // A field listed once more, or taken off the list only.
            if (!pola_.empty() && Random(2) == 0)
                z.ListaHPol.push_back(pola_[static_cast<std::size_t>(Random(static_cast<int32_t>(pola_.size())))]);
            else if (!z.ListaHPol.empty())
                z.ListaHPol.Usun(z.ListaHPol.back());
            break;
        case 6: // A field's span moved: a group counts a complement
                // without slots by it.
            if (wuz && wuz->whPole && !wuz->whPole->JestPrzerwa()) {
                wuz->whPole->SettRozp(wuz->whPole->tRozp() + Random(20) - 10);
                wuz->whPole->tZak = wuz->whPole->tZak + Random(20) - 5;
            }
            break;
        case 5: // A complement handed to another field.
            if (wuz && !pola_.empty())
                UstawPoleUzupelnienia(*wuz, pola_[static_cast<std::size_t>(Random(static_cast<int32_t>(pola_.size())))]);
            break;
        default: // A placement as the fixture makes it, through a group.
            Umiesc(*NowePole(ws_.front()), z, {{Random(3000), Random(3000) + 20}},
                   dynamic_cast<THPracownik*>(&z) ? grupa_ : nullptr);
            pola_.push_back(z.ListaHPol.back());
            break;
        }
    }

    // The kept list against a list rebuilt from nothing.
    static void SprawdzListe(THZasob& z)
    {
        BudujListeZajetosci(z);
        const QString zachowana = ListaHPolBDoString(z.ListaZajetosci);
        TListaZajetosci& lista = z.ListaZajetosci;
        CzyszczenieListyHPolB(lista, true);
        BudujListeZajetosci(z);
        ASSERT_EQ(zachowana, ListaHPolBDoString(lista));
    }

    std::vector<THStanowisko*> ws_;
    THGrupaKompetencji* grupa_ = nullptr;
    std::vector<THPole*> pola_;
    int32_t grupZachowanych_ = 0;
};

TEST_F(ZapisNaZasobie, ListsAndLoadsKeptByStampsEqualRebuildsAndWalks)
{
    int32_t zachowanych = 0;
    for (int32_t krok = 0; krok < 600; ++krok) {
        THZasob& z = LosowyZasob();
        if (Random(2) == 0)
            Zapisz(z);
        else
            Zmien(z);
        zachowanych += ListaZajetosciAktualna(z) ? 1 : 0;
        // Every list is built (or kept) before the next change, as the
        // passes of a placement build them.
        for (THStanowisko* s : ws_)
            BudujListeZajetosci(*s);
        for (THPracownik* p : grupa_->ListaHPracownikow)
            BudujListeZajetosci(*p);
        SprawdzListe(z);
        ASSERT_EQ(ObciazenieCalkowite(z), ObciazenieWPrzedziale(z, true, 0, kKoniec)) << "step " << krok;
        if (krok % 7 == 0) {
            BudujListeZajetosci(*grupa_);
            const QString zachowana = ListaHPolBDoString(grupa_->ListaZajetosci);
            CzyszczenieListyHPolB(grupa_->ListaZajetosci, true);
            BudujListeZajetosci(*grupa_);
            ASSERT_EQ(zachowana, ListaHPolBDoString(grupa_->ListaZajetosci)) << "step " << krok;
        }
    }
    EXPECT_GT(zachowanych, 200) << "the stamps keep lists, not only rebuild them";
    EXPECT_GT(grupZachowanych_, 20);
}

TEST_F(ZapisNaZasobie, AGroupListFollowsItsMembersAndItsMembership)
{
    THPracownik* p = grupa_->ListaHPracownikow.front();
    Umiesc(*NowePole(ws_.front()), *p, {{10, 20}}, grupa_);
    BudujListeZajetosci(*grupa_);
    const QString przed = ListaHPolBDoString(grupa_->ListaZajetosci);

    // A worker leaving the group is seen though no worker changed.
    grupa_->ListaHPracownikow.erase(grupa_->ListaHPracownikow.begin());
    BudujListeZajetosci(*grupa_);
    EXPECT_NE(ListaHPolBDoString(grupa_->ListaZajetosci), przed);
    grupa_->ListaHPracownikow.insert(grupa_->ListaHPracownikow.begin(), p);
    BudujListeZajetosci(*grupa_);
    EXPECT_EQ(ListaHPolBDoString(grupa_->ListaZajetosci), przed);

    // A complement without slots counts its field's span, which moves
    // without the worker knowing: such a list is built every time.
    THPole* pole = NowePole(ws_.front());
    TUzupelnienieHPola* wuz = Umiesc(*pole, *p, {{30, 40}}, grupa_);
    wuz->UsunTerminy();
    BudujListeZajetosci(*grupa_);
    pole->SettRozp(100);
    pole->tZak = 150;
    BudujListeZajetosci(*grupa_);
    const QString kolejny = ListaHPolBDoString(grupa_->ListaZajetosci);
    CzyszczenieListyHPolB(grupa_->ListaZajetosci, true);
    BudujListeZajetosci(*grupa_);
    EXPECT_EQ(kolejny, ListaHPolBDoString(grupa_->ListaZajetosci));
}

TEST_F(ZapisNaZasobie, AListChangedFromOutsideOrMovedIsBuiltAgain)
{
    THStanowisko* s = ws_.front();
    Umiesc(*NowePole(s), *s, {{10, 20}});
    BudujListeZajetosci(*s);
    ASSERT_TRUE(ListaZajetosciAktualna(*s));
    ZajmijOdcinek(s->ListaZajetosci, 50, 60, 1, false);
    EXPECT_FALSE(ListaZajetosciAktualna(*s));
    BudujListeZajetosci(*s);
    EXPECT_TRUE(ListaZajetosciAktualna(*s));

    // A list built for one resource never passes for another's.
    THStanowisko* inne = ws_[2];
    inne->ListaZajetosci = std::move(s->ListaZajetosci);
    EXPECT_FALSE(ListaZajetosciAktualna(*inne));
    EXPECT_FALSE(ListaZajetosciAktualna(*s));
}

} // namespace
} // namespace zorv::test
