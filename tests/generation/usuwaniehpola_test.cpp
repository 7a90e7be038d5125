/*
 * Checks that a field is taken off a workstation's list and out of its occupancy once it is marked
 * unplaced, and that a placed field is left alone.
 */
#include <gtest/gtest.h>

#include "coverage/budowalistzajetosci.h"
#include "generation/usuwaniehpola.h"
#include "support/warsztatfixture.h"

namespace {

// Two fields on one workstation, 0-10 and 20-30, its occupancy list built.
class UsuwanieHPola : public zorv::test::WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        whs_ = Stanowisko();
        pola_ = Zlecenie(1, {{{{whs_, 10}}}, {{{whs_, 10}}}});
        Umiesc(*pola_[0], *whs_, {{0, 10}});
        Umiesc(*pola_[1], *whs_, {{20, 30}});
        // Built after both placements, since the counts in ZajeteW are read from this list.
        BudujListeZajetosci(*whs_);
    }

    int32_t ZajeteW(int32_t chwila) const
    {
        // Finds the entry that covers the moment and returns how many operations occupy the
        // workstation then.
        return whs_->ListaZajetosci[whs_->ListaZajetosci.IndeksChwili(chwila)]->LiczbaZajPrzezOp;
    }

    THStanowisko* whs_ = nullptr;
    std::vector<THPole*> pola_;
};

TEST_F(UsuwanieHPola, AnUnplacedFieldLeavesTheWorkstationAndItsOccupancy)
{
    ASSERT_EQ(ZajeteW(5), 1);
    UsunHPoleZlisty(*whs_, *pola_[0]);
    EXPECT_EQ(ZajeteW(5), 1) << "a placed field is left alone";
    EXPECT_EQ(whs_->ListaHPol.size(), 2u);

    // Clearing the flag is what permits the removal; the same call above changed nothing. The
    // count at 25 shows that the other field's booking survives.
    pola_[0]->Ustawione = false;
    UsunHPoleZlisty(*whs_, *pola_[0]);
    EXPECT_EQ(whs_->ListaHPol, std::vector<THPole*>{pola_[1]});
    EXPECT_EQ(ZajeteW(5), 0);
    EXPECT_EQ(ZajeteW(25), 1);
}

} // namespace
