#include <gtest/gtest.h>

#include "schedule/usuwanienieustawionych.h"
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

} // namespace
