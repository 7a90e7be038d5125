/*
 * Checks what the schedule of a shop holds before its fields are placed: which scheduled orders,
 * processes, fields and resources it has and how they point to each other. One test compares the
 * schedule of a three-order shop with routes written out by hand, the other links two processes
 * itself and orders the second. Both read the schedule through the lookup helpers, so a helper
 * that finds the wrong object fails here too.
 */
#include <gtest/gtest.h>

#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "schedule/wyszukiwanie.h"
#include "support/gniazdofixture.h"

namespace {

using Gniazdo = zorv::test::GniazdoTest;

// What the placing tests build on: one scheduled order per order, one
// unplaced field per operation on its chosen variant, the resources of the
// production system in the schedule.
TEST_F(Gniazdo, TheScheduleOfTheShopHoldsEveryOperationUnplaced)
{
    const TGniazdo g = ZbudujGniazdo(true);
    THarm_RS& wh = Harmonogram();

    ASSERT_EQ(wh.ListaHZlecen.size(), 3u);
    EXPECT_EQ(wh.ListaHStanowisk.size(), 3u);
    EXPECT_EQ(wh.ListaHPracownikow.size(), 2u);
    EXPECT_EQ(wh.ListaHGrupKompetencji.size(), 1u);
    // Row j is the route of order j: the second order must start on ws[1]. The third has only two
    // operations, so the field count is compared with each row before it is indexed.
    const std::vector<std::vector<TStanowisko*>> trasy = {
        {g.ws[0], g.ws[1], g.ws[2]}, {g.ws[1], g.ws[2], g.ws[0]}, {g.ws[2], g.ws[0]}};
    for (size_t j = 0; j < 3; ++j) {
        const THProces& hp = HProces(g.zlecenia[j]);
        ASSERT_EQ(hp.ListaHPol.size(), trasy[j].size());
        for (size_t i = 0; i < trasy[j].size(); ++i) {
            const THPole& pole = *hp.ListaHPol[i];
            EXPECT_FALSE(pole.Ustawione);
            EXPECT_EQ(StanowiskoHPola(pole), trasy[j][i]) << "order " << j << ", operation " << i;
            EXPECT_EQ(pole.wh, &wh);
        }
    }
    // Addresses are compared: the lookup must give the very field that the process owns.
    EXPECT_EQ(&HPole(g.zlecenia[1], 2), HProces(g.zlecenia[1]).ListaHPol[2].get());
}

TEST_F(Gniazdo, AnOrderOfTwoProcessesBringsItsPredecessorProcess)
{
    const std::vector<TStanowisko*> ws = zorv::test::DodajStanowiska(System(), 2);
    TProcesTech* czesc = zorv::test::DodajProcesOperacji(Program(), {{{{ws[0], 2}}}, {{{ws[1], 3}}}});
    TProcesTech* montaz = zorv::test::DodajProcesOperacji(Program(), {{{{ws[1], 4}}}});
    // Only montaz is ordered below; czesc gets into the schedule through this link alone.
    zorv::test::Polacz(czesc, montaz);
    const TZlecenieProd* z = Zlecenie(montaz, 2);

    THZlecenie& hz = HZlecenie(z);
    ASSERT_EQ(hz.ListaHProcesow.size(), 2u);
    EXPECT_EQ(&HProces(z), hz.wHProcesuGlownego);
    EXPECT_EQ(HProces(z, czesc).ListaNastepnikowHProcesu, (std::vector<THProces*>{hz.wHProcesuGlownego}));
    EXPECT_EQ(HProces(z, czesc).ListaHPol.size(), 2u);
    EXPECT_EQ(hz.LiczbaSztuk, 2);
}

} // namespace
