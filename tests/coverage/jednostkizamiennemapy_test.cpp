/*
 * Checks the arithmetic of substitute units, where workstations of unlike unit times can stand in
 * for one another in one operation. The fixture builds one order of 10 pieces and a map with a
 * workstation group, an independent competence group and a group dependent on a workstation. The
 * tests then ask for a candidate's coefficient, the whole units gained from a running real sum,
 * and the largest amount a group can need. They change the progress fields and ZamianaZasobow
 * between calls, so the order of the steps within a test matters.
 */
#include "coverage/jednostkizamiennemapy.h"

#include <gtest/gtest.h>

#include <vector>

#include "coverage/tmapaterminow.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "schedule/wyszukiwanie.h"
#include "support/warsztatfixture.h"

namespace zorv::test {
namespace {

// An exchangeable operation on workstations of unit times 4 and 6 (10
// pieces), needing a competence group and a group dependent on the first
// workstation, and its map: the workstation group, then the two groups.
class JednostkiZamienneMapy : public WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        ws_ = Stanowiska({1, 1});
        grupa_ = Grupa(1);
        zalezna_ = Grupa(1, ws_[0]);
        // The last number of a requirement is its own unit time: 3 for grupa_, while -1 gives
        // zalezna_ none, so its amount follows the workstations' times.
        pole_ = Zlecenie(10, {{{{ws_[0], 4}, {ws_[1], 6}}, {{grupa_, 1, 1, 3}, {zalezna_, 1, 1, -1}}}}).front();
        op_ = OperacjaTechHPola(*pole_);
        op_->ZamianaZasobow = true;
        mapa_ = UtworzMapeTerminow(wh_);
        stanowiska_ = mapa_->DodajPTGrupy(nullptr, nullptr, pole_);
        // Added in the order of ws_, so ListaPTZasobow[0] is the workstation of time 4 and [1] the
        // one of time 6.
        for (THStanowisko* whs : ws_)
            stanowiska_->DodajPTZasobu(whs, nullptr);
        kompetencji_ = mapa_->DodajPTGrupy(grupa_, op_->ListaKompetencji[0].get(), pole_);
        zaleznej_ = mapa_->DodajPTGrupy(zalezna_, op_->ListaKompetencji[1].get(), pole_);
        for (TPTGrupy* g : {kompetencji_, zaleznej_})
            g->DodajPTZasobu(nullptr, g->wHGrupyK->ListaHPracownikow[0]);
    }

    std::vector<THStanowisko*> ws_;
    THGrupaKompetencji* grupa_ = nullptr;
    THGrupaKompetencji* zalezna_ = nullptr;
    THPole* pole_ = nullptr;
    TOperacjaTech* op_ = nullptr;
    TMapaTerminow* mapa_ = nullptr;
    TPTGrupy* stanowiska_ = nullptr;
    TPTGrupy* kompetencji_ = nullptr;
    TPTGrupy* zaleznej_ = nullptr;
};

TEST_F(JednostkiZamienneMapy, CoefficientOfACandidateWorkstation)
{
    // The longest unit time over the candidate's own: 6 / 4 = 1.5, and 6 / 6 = 1 for the slower
    // workstation.
    EXPECT_DOUBLE_EQ(WspZamiennejPT(*pole_, stanowiska_->ListaPTZasobow[0].get()), 1.5);
    EXPECT_DOUBLE_EQ(WspZamiennejPT(*pole_, stanowiska_->ListaPTZasobow[1].get()), 1.0);
    EXPECT_DOUBLE_EQ(WspZamiennejPT(*pole_, kompetencji_->ListaPTZasobow[0].get()), 1.0) << "a worker";
    EXPECT_DOUBLE_EQ(WspZamiennejPT(*pole_, nullptr), 1.0);
    THStanowisko* obce = Stanowisko();
    EXPECT_DOUBLE_EQ(WspZamiennejPT(*pole_, stanowiska_->DodajPTZasobu(obce, nullptr)), 1.0) << "no variant there";
}

TEST_F(JednostkiZamienneMapy, WorkstationGroupUnderSubstituteUnitsTakesTheFloor)
{
    stanowiska_->tj_ZuzytyRPrzedKawalkiem = 0.5;
    // The 0.5 already used is left out here: floor(2.9) is 2, whereas floor(0.5 + 2.9) would be 3.
    EXPECT_EQ(TjCalkowiteZSumyNarastajacejR(*pole_, *stanowiska_, 2.9), 2);
    op_->ZamianaZasobow = false;
    // With substitution off the earlier progress counts: 4 - 1 = 3.
    EXPECT_EQ(TjCalkowiteZSumyNarastajacejR(*pole_, *stanowiska_, 2.9), 3) << "ceil(3.4) - ceil(0.5)";
}

TEST_F(JednostkiZamienneMapy, RunningSumOfAGroupAndOfDependentGroupsOfOneExternalId)
{
    kompetencji_->tj_ZuzytyRPrzedKawalkiem = 0.2;
    kompetencji_->ListaPTZasobow[0]->tj_ZuzytyTempR = 0.1;
    // The progress before the piece and the resource's temporary use add up: 0.2 + 0.1 = 0.3, and
    // 0.3 + 0.8 = 1.1 gains one whole unit.
    EXPECT_EQ(TjCalkowiteZSumyNarastajacejR(*pole_, *kompetencji_, 0.8), 1) << "0.3 + 0.8 crosses 1";

    // A second dependent group of the same external id adds its progress.
    THGrupaKompetencji* druga = Grupa(1, ws_[0]);
    TPTGrupy* drugiej = mapa_->DodajPTGrupy(druga, nullptr, pole_);
    drugiej->tj_ZuzytyRPrzedKawalkiem = 0.6;
    zaleznej_->tj_ZuzytyRPrzedKawalkiem = 0.3;
    // 0.3 + 0.2 = 0.5 stays below 1. Adding the other group's 0.6 would have given 1.1 and one
    // unit.
    EXPECT_EQ(TjCalkowiteZSumyNarastajacejR(*pole_, *zaleznej_, 0.2), 0) << "external id 0: its own sum only";

    zalezna_->wGrupyKompetencji->Id_zewnetrzny = 5;
    druga->wGrupyKompetencji->Id_zewnetrzny = 5;
    EXPECT_EQ(TjCalkowiteZSumyNarastajacejR(*pole_, *zaleznej_, 0.2), 1) << "0.9 + 0.2 crosses 1";

    // With unlike ids the two groups no longer share a sum, so the result falls back to that of
    // 0.5 alone.
    druga->wGrupyKompetencji->Id_zewnetrzny = 6;
    EXPECT_EQ(TjCalkowiteZSumyNarastajacejR(*pole_, *zaleznej_, 0.2), 0);
}

TEST_F(JednostkiZamienneMapy, GroupAmountFromTheData)
{
    // 10 pieces at the longest unit time 6. The independent group below takes 10 * 3 instead.
    EXPECT_EQ(MaksymalnyTjZDanych(*stanowiska_, *pole_), 60) << "the reference amount";
    EXPECT_EQ(MaksymalnyTjZDanych(*kompetencji_, *pole_), 30) << "the own time 3";
    EXPECT_EQ(MaksymalnyTjZDanych(*zaleznej_, *pole_), 60) << "the longest unit time 6";

    op_->ZamianaZasobow = false;
    // Without substitution the amount comes from the variant chosen in the schedule, here the
    // first one: 10 * 4 = 40.
    wh_.ListaWybranychWariantow = {op_->ListaWariantow[0].get()};
    EXPECT_EQ(MaksymalnyTjZDanych(*stanowiska_, *pole_), 40) << "the chosen variant's 4";
    EXPECT_EQ(MaksymalnyTjZDanych(*zaleznej_, *pole_), 40);

    // 1,000,000,000 * 4 does not fit in 32 signed bits, so the result is held at the largest such
    // number and does not wrap.
    HZlecenieHPola(*pole_)->LiczbaSztuk = 1'000'000'000;
    EXPECT_EQ(MaksymalnyTjZDanych(*stanowiska_, *pole_), 2147483647);
}

} // namespace
} // namespace zorv::test
