/*
 * Places whole orders process by process and checks how the limits travel between the processes.
 * Forward, a process starts no earlier than the end of its predecessor's last field; backward, the
 * assembly goes first and its start becomes the latest end of the part. Most tests use an order of
 * two processes, where C(o, i) is a field of the part and M(o) the field of the assembly. Some put
 * fields in place by hand with Umiesc to get exact times without the engine.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/obslugaT.h"
#include "generation/wstawianieprocesow.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/podzial.h"
#include "schedule/tharm_rs.h"
#include "schedule/tproblemharm.h"
#include "schedule/wyszukiwanie.h"
#include "support/terminwykonania.h"
#include "support/ukladaniefixture.h"

namespace {

using namespace std::chrono_literals;
using zorv::test::BezNakladania;
using zorv::test::WKolejnosciProcesow;
using zorv::test::WszystkoUstawione;
using zorv::test::ZakonczPrzed;

class WstawianieProcesow : public zorv::test::UkladanieTest {
protected:
    // The qualified name is needed: inside the class the plain one would find this member instead
    // of the free function.
    int32_t LiczbaProblemow(const QString& kod) { return zorv::test::LiczbaProblemow(Harmonogram(), kod); }
    // Shared by the two cycle tests. The last argument of CzescIMontaz asks for the cyclic link.
    // The walk's return value is left unchecked; what counts is that it ends, reports one problem
    // and still places both processes without overlap.
    void SprawdzCykl(bool wprzod)
    {
        const TCzescIMontaz o =
            CzescIMontaz(wprzod ? QStringLiteral("Forward") : QStringLiteral("Backward"), 100, false, true);
        THarm_RS& wh = Harmonogram();
        THZlecenie& hz = HZlecenie(o.z);
        // Makes sure both processes of the cycle are in the schedule, as the later checks would
        // mean little otherwise.
        ASSERT_EQ(hz.ListaHProcesow.size(), 2u);

        ZakonczPrzed(20s, [&] {
            if (wprzod)
                WstawHZlecenieForward(wh, hz, true);
            else
                WstawHZlecenieBackward(wh, hz, 100, true);
        });

        EXPECT_EQ(LiczbaProblemow(QStringLiteral("CYKL_PROC")), 1);
        EXPECT_TRUE(WszystkoUstawione(wh));
        EXPECT_TRUE(BezNakladania(wh));
    }
    // Looks the workstation up by its Id, so the tests do not depend on the order of the
    // schedule's list.
    THStanowisko& HS(int32_t k) { return *HStanowiskoByIDStanowiska(Harmonogram(), ws_[static_cast<size_t>(k)]->Id); }
};

// The function returns the larger of the process's own earliest start and the end of its
// predecessor's last field, and stores it in the process.
TEST_F(WstawianieProcesow, TheEarliestStartOfAProcessFollowsItsPredecessorsLastField)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Forward"), 100);
    THProces& montaz = HProces(o.z, o.montaz);
    zorv::test::Umiesc(HS(0), C(o, 0), 0, 2);
    // The gap between 2 and 4 makes the ends distinct: the expected 7 can come only from the last
    // field.
    zorv::test::Umiesc(HS(1), C(o, 1), 4, 7);

    // A value below 7, so the call has to raise it and write it back.
    montaz.NajwczesniejszaDataRozpoczecia = 1;
    EXPECT_EQ(UstalMinTRozpoczeciaHProcesu(montaz), 7);
    EXPECT_EQ(montaz.NajwczesniejszaDataRozpoczecia, 7);

    montaz.NajwczesniejszaDataRozpoczecia = 9;
    EXPECT_EQ(UstalMinTRozpoczeciaHProcesu(montaz), 9) << "a later earliest start stays";

    THProces& czesc = HProces(o.z, o.czesc);
    czesc.NajwczesniejszaDataRozpoczecia = 3;
    EXPECT_EQ(UstalMinTRozpoczeciaHProcesu(czesc), 3) << "no predecessor process";
}

TEST_F(WstawianieProcesow, AForwardOrderPlacesEachProcessAfterThoseItNeeds)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Forward"), 100);
    o.z->SetReleaseDate(5);
    THarm_RS& wh = Harmonogram();
    THZlecenie& hz = HZlecenie(o.z);

    EXPECT_TRUE(WstawHZlecenieForward(wh, hz, true));

    EXPECT_TRUE(WszystkoUstawione(wh));
    EXPECT_TRUE(WKolejnosciProcesow(wh));
    EXPECT_GE(C(o, 0).tRozp(), 5) << "from the release date";
    // No gap is allowed here: the assembly starts the moment the part's last field ends.
    EXPECT_EQ(M(o).tRozp(), C(o, 1).tZak);
    EXPECT_EQ(wh.ListaHProcesowWgKolejnosciWstawiania,
              (std::vector<THProces*>{&HProces(o.z, o.czesc), &HProces(o.z, o.montaz)}));
    EXPECT_TRUE(HProces(o.z, o.czesc).HwPrzod);
    EXPECT_TRUE(wh.ZapisUkladaniaHarmonogramu.last().startsWith(QStringLiteral("   OK - HProces ")));
}

TEST_F(WstawianieProcesow, TheRestOfAFieldSplitAtADisturbanceIsPlacedAfterThePartThatRan)
{
    TZlecenieProd* z = Zlecenie({{{{ws_[0], 10}}}});
    THarm_RS& wh = Harmonogram();
    THPole* pole = &HPole(z, 0);
    pole->wOperacjiZ->wOperacjiTech->Resumability = true;
    zorv::test::Umiesc(HS(0), *pole, 20, 30);
    // Booked as placement books work: the part that ran keeps half of it.
    pole->ListaUzupelnien.front()->ZmienTermin(0, [](TTermin& termin) {
        termin.Typ = 1;
        // All 10 units of 20-30 are booked as worked, so a split at 25 leaves 5 units on each
        // side.
        termin.tjZuzyty = 10;
        termin.tjZuzytyR = 10.0;
    });
    THPole* reszta = PodzielHPoleWChwili(pole, 25, nullptr);
    ASSERT_NE(reszta, nullptr);
    // The time moves to the moment of the split, so the rest is expected at 25 and, with 5 units
    // left, ends at 30.
    UstawCzas(25);

    EXPECT_TRUE(WstawHZlecenieForward(wh, HZlecenie(z), true));

    EXPECT_TRUE(WszystkoUstawione(wh)) << "the placed part leaves the rest its turn";
    EXPECT_EQ(pole->tRozp(), 20);
    EXPECT_EQ(reszta->tRozp(), 25);
    EXPECT_EQ(reszta->tZak, 30) << "the work left after the moment";
}

TEST_F(WstawianieProcesow, ABackwardOrderEndsAtTheGivenEndWithItsPartBeforeTheAssembly)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Backward"), 100);
    THarm_RS& wh = Harmonogram();

    // The end of 50 is passed in and wins over the order's due date of 100.
    EXPECT_TRUE(WstawHZlecenieBackward(wh, HZlecenie(o.z), 50, true));

    EXPECT_TRUE(WszystkoUstawione(wh));
    EXPECT_TRUE(WKolejnosciProcesow(wh));
    EXPECT_EQ(M(o).tZak, 50);
    EXPECT_EQ(C(o, 1).tZak, M(o).tRozp()) << "as late as the assembly allows";
    for (const auto& hp : HZlecenie(o.z).ListaHProcesow) {
        EXPECT_FALSE(hp->HwPrzod);
        // The main process gets the end given by the caller; the part gets the start of the
        // assembly, which is known only once the assembly is placed.
        EXPECT_EQ(hp->NajpozniejszaDataZakonczenia, hp.get() == HZlecenie(o.z).wHProcesuGlownego ? 50 : M(o).tRozp());
    }
}

TEST_F(WstawianieProcesow, ABackwardOrderThatCannotBePlacedFails)
{
    // The third argument asks for an order whose assembly cannot be placed. Going backward, the
    // part has no end to aim at until the assembly stands, so it stays unplaced as well.
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Backward"), 100, true);

    EXPECT_FALSE(WstawHZlecenieBackward(Harmonogram(), HZlecenie(o.z), 50, true));
    EXPECT_FALSE(C(o, 1).Ustawione) << "the part waits for the assembly";
}

// A process that is its own predecessor through another one: the walk
// reports the cycle once and ends, placing what it can.
TEST_F(WstawianieProcesow, ACyclicLinkOfProcessesEndsAForwardWalkWithAProblem)
{
    SprawdzCykl(true);
}

TEST_F(WstawianieProcesow, ACyclicLinkOfProcessesEndsABackwardWalkWithAProblem)
{
    SprawdzCykl(false);
}

TEST_F(WstawianieProcesow, AProcessListedAsItsOwnPredecessorIsPassedOver)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Forward"), 100);
    THarm_RS& wh = Harmonogram();
    THProces& montaz = HProces(o.z, o.montaz);
    // Unlike the cycle through a second process, a direct link to itself is ignored and must not
    // be reported as CYKL_PROC.
    montaz.ListaPoprzednikowHProcesu.push_back(&montaz);

    ZakonczPrzed(20s, [&] { WstawHZlecenieForward(wh, HZlecenie(o.z), true); });

    EXPECT_TRUE(WszystkoUstawione(wh));
    EXPECT_EQ(LiczbaProblemow(QStringLiteral("CYKL_PROC")), 0);
}

} // namespace
