// The index of a resource's complement list: after any run of additions,
// removals, reorderings, hand-overs and room made ahead it finds exactly what a walk over
// the whole list finds, in the list's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/tstanowisko.h"
#include "model/ttermin.h"
#include "platform/random.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tlistauzupelnien.h"
#include "support/harmonogramfixture.h"

namespace {

using Uzupelnienia = std::vector<const TUzupelnienieHPola*>;

class ListaUzupelnien : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        TStanowisko* ws = System().DodajStanowisko(nullptr, nullptr);
        zasob_ = std::make_unique<THStanowisko>(ws);
        lista_ = &zasob_->ListaUzupelnienHPol;
        for (int i = 0; i < 3; ++i)
            procesy_.push_back(
                zorv::test::DodajHZlecenie(wh_, ZlecenieP({1}, ws), 1)->ListaHProcesow.front().get());
        // Fields of each process and of none.
        for (int i = 0; i < 12; ++i) {
            pola_.push_back(std::make_unique<THPole>(nullptr, nullptr));
            pola_.back()->wHProcesu = i % 4 == 3 ? nullptr : procesy_[static_cast<std::size_t>(i % 4)];
        }
    }

    THPole* LosowePole() const { return pola_[static_cast<std::size_t>(Random(static_cast<int32_t>(pola_.size())))].get(); }

    Uzupelnienia PoPolu(const THPole* pole) const
    {
        Uzupelnienia u;
        lista_->DlaPola(pole, [&u](const TUzupelnienieHPola& wuz) { u.push_back(&wuz); });
        return u;
    }

    Uzupelnienia PoProcesie(const THProces* proces) const
    {
        Uzupelnienia u;
        lista_->DlaProcesu(proces, [&u](const TUzupelnienieHPola& wuz) { u.push_back(&wuz); });
        return u;
    }

    // What a walk over the whole list finds.
    template <class P>
    Uzupelnienia Wszystkie(P pred) const
    {
        Uzupelnienia u;
        for (const auto& wuz : *lista_)
            if (pred(*wuz))
                u.push_back(wuz.get());
        return u;
    }

    void SprawdzIndeks(int krok) const
    {
        for (const auto& pole : pola_)
            ASSERT_EQ(PoPolu(pole.get()),
                      Wszystkie([&](const TUzupelnienieHPola& w) { return w.whPole == pole.get(); }))
                << "step " << krok;
        std::vector<const THProces*> klucze(procesy_.begin(), procesy_.end());
        klucze.push_back(nullptr);
        for (const THProces* proces : klucze)
            ASSERT_EQ(PoProcesie(proces), Wszystkie([&](const TUzupelnienieHPola& w) {
                          return (w.whPole ? w.whPole->wHProcesu : nullptr) == proces;
                      }))
                << "step " << krok;
    }

    // One change drawn at random: additions, removals, reorderings,
    // hand-overs and room made ahead.
    void LosowaZmiana()
    {
        switch (Random(11)) {
        case 0:
            lista_->erase_if([](const auto&) { return Random(4) == 0; });
            break;
        case 1:
            if (!lista_->empty())
                lista_->pop_back();
            break;
        case 2:
            // A stable reordering, as the sort by start makes.
            lista_->Przestaw([](auto& l) {
                std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) {
                    return a->IdGrupyZasobowWirtaLon < b->IdGrupyZasobowWirtaLon;
                });
            });
            break;
        case 3:
            if (!lista_->empty()) {
                const auto i = static_cast<std::size_t>(Random(static_cast<int32_t>(lista_->size())));
                UstawPoleUzupelnienia(*(*lista_)[i], LosowePole());
            }
            break;
        case 4:
            if (Random(20) == 0)
                lista_->clear();
            break;
        case 5:
            // Room made ahead, below or above what the list holds.
            lista_->Rezerwuj(static_cast<std::size_t>(Random(40)));
            break;
        default: {
            THPole* pole = LosowePole();
            lista_->push_back(std::make_unique<TUzupelnienieHPola>(pole, nullptr));
            lista_->back()->IdGrupyZasobowWirtaLon = Random(5);
            break;
        }
        }
    }

    THarm_RS wh_;
    std::vector<THProces*> procesy_;
    std::vector<std::unique_ptr<THPole>> pola_;
    // A resource's list; the complements name no resource unless a test
    // says so, as a copy onto another resource does not.
    std::unique_ptr<THStanowisko> zasob_;
    TListaUzupelnien* lista_ = nullptr;
};

TEST_F(ListaUzupelnien, IndexEqualsAWalkOverTheListAfterRandomChanges)
{
    RandSeed = 11;
    for (int krok = 0; krok < 3000; ++krok) {
        LosowaZmiana();
        SprawdzIndeks(krok);
    }
}

// A list kept but seldom read lets its indexes go; whatever is asked or
// changed next finds them filed again as they were, and the list's stamp
// says nothing changed.
TEST_F(ListaUzupelnien, IndexesLetGoAreFiledAgainByTheNextLookUpOrChange)
{
    RandSeed = 13;
    for (int krok = 0; krok < 1500; ++krok) {
        LosowaZmiana();
        const uint64_t stempel = lista_->Stempel();
        lista_->ZwolnijIndeksy();
        lista_->ZwolnijIndeksy();
        EXPECT_EQ(lista_->Stempel(), stempel);
        // Every other step the next change meets the indexes let go.
        if (krok % 2 == 0) {
            SprawdzIndeks(krok);
            EXPECT_EQ(lista_->Stempel(), stempel) << "filing again is no change";
        }
    }
}

// The stamp follows every change of a listed complement, whether the list
// keeps its indexes or has let them go and whether the complement names
// the list's resource or none, and a hand-over leaves the complement at
// its place among its new field's.
TEST_F(ListaUzupelnien, AListedComplementsChangesMoveTheStampWithTheIndexesKeptOrLetGo)
{
    for (const bool nazwany : {false, true}) {
        for (const bool puszczone : {false, true}) {
            SCOPED_TRACE(testing::Message() << "names its resource " << nazwany << ", let go " << puszczone);
            lista_->clear();
            for (std::size_t i = 0; i < 6; ++i) {
                auto wuz = std::make_unique<TUzupelnienieHPola>(pola_[i % 2].get(), nullptr);
                if (nazwany)
                    wuz->wHZasob = zasob_.get();
                lista_->push_back(std::move(wuz));
            }
            TUzupelnienieHPola& srodkowy = *(*lista_)[2];
            const auto zmiany = std::vector<std::function<void()>>{
                [&] { srodkowy.DodajTermin(1, 5); },
                [&] { srodkowy.ZmienTermin(0, [](TTermin& t) { t.Tzak = 7; }); },
                [&] { srodkowy.UsunTermin(0); },
                [&] { UstawPoleUzupelnienia(srodkowy, pola_[1].get()); },
            };
            for (std::size_t k = 0; k < zmiany.size(); ++k) {
                if (puszczone)
                    lista_->ZwolnijIndeksy();
                const uint64_t przed = lista_->Stempel();
                zmiany[k]();
                EXPECT_GT(lista_->Stempel(), przed) << "change " << k;
            }
            EXPECT_EQ(PoPolu(pola_[1].get()),
                      (Uzupelnienia{(*lista_)[1].get(), &srodkowy, (*lista_)[3].get(), (*lista_)[5].get()}));
            SprawdzIndeks(0);
        }
    }
}

TEST_F(ListaUzupelnien, AComplementOfAFreedFieldIsFoundUnderNoField)
{
    auto pole = std::make_unique<THPole>(nullptr, nullptr);
    pole->wHProcesu = procesy_[0];
    lista_->push_back(std::make_unique<TUzupelnienieHPola>(pole.get(), nullptr));
    pole->ListaUzupelnien.push_back(lista_->back().get());
    const THPole* adres = pole.get();
    pole.reset();
    EXPECT_EQ(lista_->back()->whPole, nullptr);
    EXPECT_TRUE(PoPolu(adres).empty());
    // Its own process still files it; callers check the field themselves.
    EXPECT_EQ(PoProcesie(procesy_[0]).size(), 1u);
    lista_->clear();
    EXPECT_TRUE(PoProcesie(procesy_[0]).empty());
}

// A new list takes the table and indexes that a dropped one left behind,
// whether it makes room first or not: it finds its own complements only,
// none of the dropped list's.
TEST_F(ListaUzupelnien, AListOnTheStorageOfADroppedOneFindsNothingOfIt)
{
    RandSeed = 5;
    for (int runda = 0; runda < 4; ++runda) {
        SCOPED_TRACE(runda);
        {
            TListaUzupelnien porzucona;
            porzucona.Rezerwuj(static_cast<std::size_t>(10 * runda));
            for (int i = 0; i < 40; ++i)
                porzucona.push_back(std::make_unique<TUzupelnienieHPola>(LosowePole(), nullptr));
            porzucona.erase_if([](const auto&) { return Random(3) == 0; });
        }
        TListaUzupelnien nowa;
        if (runda % 2 == 0)
            nowa.Rezerwuj(4);
        constexpr std::size_t kWlasnych = 6;
        for (std::size_t i = 0; i < kWlasnych; ++i)
            nowa.push_back(std::make_unique<TUzupelnienieHPola>(pola_[i].get(), nullptr));
        for (std::size_t i = 0; i < pola_.size(); ++i) {
            Uzupelnienia u;
            nowa.DlaPola(pola_[i].get(), [&u](const TUzupelnienieHPola& wuz) { u.push_back(&wuz); });
            EXPECT_EQ(u, i < kWlasnych ? Uzupelnienia{nowa[i].get()} : Uzupelnienia{}) << "field " << i;
        }
        std::vector<const THProces*> klucze(procesy_.begin(), procesy_.end());
        klucze.push_back(nullptr);
        for (const THProces* proces : klucze) {
            Uzupelnienia u;
            Uzupelnienia oczekiwane;
            nowa.DlaProcesu(proces, [&u](const TUzupelnienieHPola& wuz) { u.push_back(&wuz); });
            for (const auto& wuz : nowa)
                if (wuz->whPole->wHProcesu == proces)
                    oczekiwane.push_back(wuz.get());
            EXPECT_EQ(u, oczekiwane);
        }
    }
}

// Clearing frees the complements at once: each leaves its field's list, the
// list's stamp moves, and what is added afterwards is filed and found anew.
TEST_F(ListaUzupelnien, ClearingFreesEveryComplementOffItsFieldAndFilesAnew)
{
    RandSeed = 7;
    for (int i = 0; i < 30; ++i) {
        THPole* pole = LosowePole();
        lista_->push_back(std::make_unique<TUzupelnienieHPola>(pole, nullptr));
        pole->ListaUzupelnien.push_back(lista_->back().get());
    }
    lista_->pop_back();
    const uint64_t przed = lista_->Stempel();
    lista_->clear();
    EXPECT_TRUE(lista_->empty());
    EXPECT_NE(lista_->Stempel(), przed);
    for (const auto& pole : pola_)
        EXPECT_TRUE(pole->ListaUzupelnien.empty());
    SprawdzIndeks(0);
    for (std::size_t i = 0; i < 2 * pola_.size(); ++i)
        lista_->push_back(std::make_unique<TUzupelnienieHPola>(pola_[(i * 5) % pola_.size()].get(), nullptr));
    SprawdzIndeks(1);
}

} // namespace
