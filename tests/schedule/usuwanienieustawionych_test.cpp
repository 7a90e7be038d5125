#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "schedule/usuwanienieustawionych.h"
#include "schedule/zapytaniaharmonogramu.h"
#include "support/warsztatfixture.h"

namespace {

// Three fields on one workstation, each served by one worker of a group of
// two: the first and the last placed, the middle one unplaced.
class UsuwanieNieUstawionych : public zorv::test::WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        whs_ = Stanowisko();
        grupa_ = Grupa(2);
        pola_ = Zlecenie(1, {{{{whs_, 5}}}, {{{whs_, 5}}}, {{{whs_, 5}}}});
        for (int32_t i = 0; i < 3; ++i) {
            THPole& pole = *pola_[static_cast<size_t>(i)];
            Umiesc(pole, *whs_, {{10 * i, 10 * i + 5}});
            Umiesc(pole, *wh_.ListaHPracownikow[static_cast<size_t>(i % 2)], {{10 * i, 10 * i + 5}}, grupa_);
        }
        grupa_->ListaHPol.push_back(pola_[1]);
        pola_[1]->Ustawione = false;
    }

    THStanowisko* whs_ = nullptr;
    THGrupaKompetencji* grupa_ = nullptr;
    std::vector<THPole*> pola_;
};

TEST_F(UsuwanieNieUstawionych, UnplacedFieldsLeaveWorkstationsAndWorkersWithTheirComplements)
{
    UsunNieUstawioneHPola(wh_);

    EXPECT_EQ(whs_->ListaHPol, (std::vector<THPole*>{pola_[0], pola_[2]}));
    ASSERT_EQ(whs_->ListaUzupelnienHPol.size(), 2u);
    EXPECT_EQ(whs_->ListaUzupelnienHPol[0]->whPole, pola_[0]);
    EXPECT_EQ(whs_->ListaUzupelnienHPol[1]->whPole, pola_[2]);
    EXPECT_EQ(wh_.ListaHPracownikow[0]->ListaHPol, (std::vector<THPole*>{pola_[0], pola_[2]}));
    EXPECT_TRUE(wh_.ListaHPracownikow[1]->ListaHPol.empty());
    EXPECT_TRUE(wh_.ListaHPracownikow[1]->ListaUzupelnienHPol.empty());
    EXPECT_TRUE(pola_[1]->ListaUzupelnien.empty()) << "the field lists no freed complement";
    EXPECT_EQ(pola_[0]->ListaUzupelnien.size(), 2u);
    EXPECT_EQ(pola_[2]->ListaUzupelnien.size(), 2u);
    EXPECT_EQ(grupa_->ListaHPol, (std::vector<THPole*>{pola_[1]})) << "groups are not touched";
}

TEST_F(UsuwanieNieUstawionych, AComplementOfAnUnplacedFieldNotListedOnTheResourceStays)
{
    whs_->ListaHPol.Usun(pola_[1]);
    UsunNieUstawioneHPolaZZasobu(*whs_);
    EXPECT_EQ(whs_->ListaUzupelnienHPol.size(), 3u);
    EXPECT_EQ(pola_[1]->ListaUzupelnien.size(), 2u);
}

TEST_F(UsuwanieNieUstawionych, OneFieldLeavesOneResourceOnlyWhenUnplaced)
{
    THPracownik& pracownik = *wh_.ListaHPracownikow[0];
    UsunHPoleZlist(*whs_, *pola_[0]);
    EXPECT_EQ(whs_->ListaHPol.size(), 3u) << "a placed field is left alone";

    pola_[0]->Ustawione = false;
    UsunHPoleZlist(*whs_, *pola_[0]);
    EXPECT_EQ(whs_->ListaHPol, (std::vector<THPole*>{pola_[1], pola_[2]}));
    EXPECT_EQ(whs_->ListaUzupelnienHPol.size(), 2u);
    EXPECT_EQ(pracownik.ListaHPol, (std::vector<THPole*>{pola_[0], pola_[2]})) << "other resources keep it";
    ASSERT_EQ(pola_[0]->ListaUzupelnien.size(), 1u);
    EXPECT_EQ(pola_[0]->ListaUzupelnien.front()->wHZasob, &pracownik);
}

// What a sweep must leave: each resource's list as it was, without its
// unplaced fields.
std::vector<std::vector<THPole*>> BezNieustawionych(const std::vector<THZasob*>& zasoby)
{
    std::vector<std::vector<THPole*>> listy;
    for (const THZasob* z : zasoby) {
        std::vector<THPole*>& lista = listy.emplace_back(z->ListaHPol.begin(), z->ListaHPol.end());
        std::erase_if(lista, [](const THPole* p) { return !p->Ustawione; });
    }
    return listy;
}

std::vector<std::vector<THPole*>> Listy(const std::vector<THZasob*>& zasoby)
{
    std::vector<std::vector<THPole*>> listy;
    for (const THZasob* z : zasoby)
        listy.emplace_back(z->ListaHPol.begin(), z->ListaHPol.end());
    return listy;
}

// Sweeps skip the fields they need not read; whatever the order of
// bookings (appended or put in between), releases, placings and unplacings
// in between, every unplaced field must still go and every placed one stay.
// The sweep after one field is taken off its place is run as a failed
// insertion runs it.
TEST_F(UsuwanieNieUstawionych, EverySweepLeavesExactlyThePlacedFieldsAfterAnyEdits)
{
    pola_ = Zlecenie(1, {{{{whs_, 5}}}, {{{whs_, 5}}}, {{{whs_, 5}}}, {{{whs_, 5}}}, {{{whs_, 5}}}, {{{whs_, 5}}}});
    const std::vector<THZasob*> zasoby{whs_, Stanowisko(), wh_.ListaHPracownikow[0].get(),
                                       wh_.ListaHPracownikow[1].get()};
    std::mt19937 los(20261216);
    const auto losuj = [&los](std::size_t n) { return static_cast<std::size_t>(los() % n); };
    int32_t przegladow = 0;
    for (int32_t krok = 0; krok < 3000; ++krok) {
        THPole* pole = pola_[losuj(pola_.size())];
        THZasob* zasob = zasoby[losuj(zasoby.size())];
        switch (losuj(8)) {
        case 0:
            if (!JestHPole(*zasob, pole))
                zasob->ListaHPol.push_back(pole);
            break;
        case 6:
            if (!JestHPole(*zasob, pole))
                zasob->ListaHPol.insert(zasob->ListaHPol.begin() + static_cast<std::ptrdiff_t>(
                                            losuj(zasob->ListaHPol.size() + 1)),
                                        pole);
            break;
        case 7:
            zasob->ListaHPol.Usun(pole);
            break;
        case 1:
            pole->Ustawione = true;
            break;
        case 2:
            pole->Ustawione = false;
            break;
        case 3: {
            const auto oczekiwane = BezNieustawionych(zasoby);
            UsunNieUstawioneHPola(wh_);
            ASSERT_EQ(Listy(zasoby), oczekiwane) << "step " << krok;
            ++przegladow;
            break;
        }
        default: {
            const TPrzedZdjeciem przed(*pole);
            pole->Ustawione = false;
            const auto oczekiwane = BezNieustawionych(zasoby);
            UsunNieUstawioneHPolaPoZdjeciu(wh_, przed);
            ASSERT_EQ(Listy(zasoby), oczekiwane) << "step " << krok;
            ++przegladow;
            break;
        }
        }
    }
    EXPECT_GT(przegladow, 500);
}

// The cases a skipped list could hide: a field unplaced on a list the last
// sweep left, and a field of the last sweep's time taken off its place.
TEST_F(UsuwanieNieUstawionych, ListsUnchangedSinceTheLastSweepStillLoseFieldsUnplacedSince)
{
    UsunNieUstawioneHPola(wh_);
    THPracownik& pracownik = *wh_.ListaHPracownikow[0];

    pola_[0]->Ustawione = false;
    UsunNieUstawioneHPola(wh_);
    EXPECT_EQ(whs_->ListaHPol, (std::vector<THPole*>{pola_[2]}));
    EXPECT_EQ(pracownik.ListaHPol, (std::vector<THPole*>{pola_[2]}));

    // Placed before the sweep and listed: taken off after it, it is where
    // no list changed.
    const TPrzedZdjeciem przed(*pola_[2]);
    pola_[2]->Ustawione = false;
    UsunNieUstawioneHPolaPoZdjeciu(wh_, przed);
    EXPECT_TRUE(whs_->ListaHPol.empty());
    EXPECT_TRUE(pracownik.ListaHPol.empty());
    EXPECT_TRUE(pracownik.ListaUzupelnienHPol.empty());
}

// Placed after the last sweep and taken off again: but another field was
// taken off its place before it.
TEST_F(UsuwanieNieUstawionych, AFailedPlacementSweepsAllWhenAnotherFieldWasUnplacedToo)
{
    UsunNieUstawioneHPola(wh_);
    pola_[0]->Ustawione = false;
    pola_[1]->Ustawione = true;
    whs_->ListaHPol.push_back(pola_[1]);

    const TPrzedZdjeciem przed(*pola_[1]);
    pola_[1]->Ustawione = false;
    UsunNieUstawioneHPolaPoZdjeciu(wh_, przed);
    EXPECT_EQ(whs_->ListaHPol, (std::vector<THPole*>{pola_[2]}));
    EXPECT_EQ(wh_.ListaHPracownikow[0]->ListaHPol, (std::vector<THPole*>{pola_[2]}));
}

} // namespace
