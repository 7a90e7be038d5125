#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/najblizszeograniczenie.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/terminydostepnosci.h"
#include "coverage/tmapaterminow.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "placement/fwdpracajednegostanowiska.h"
#include "placement/lukazakrotka.h"
#include "placement/ostatniaproba.h"
#include "placement/wstawianiewprzod.h"
#include "platform/random.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/pamieczakonczenzlecen.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/tlistazajetosci.h"
#include "schedule/zapytaniaharmonogramu.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"
#include "support/sprawdzeniaharmonogramu.h"

namespace {

struct TSklep {
    uint32_t ziarno;
    bool dwaStanowiska;
};

// The generated model of the rescheduling package, shrunk: a few
// workstations, each operation on several of them, worker groups,
// operations that follow each other without overlap, and enough orders that
// a field meets many busy stretches before it finds room.
class LukiZaKrotkie : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        ZainstalujReHarmonogramowanie();
        SprawdzanieLuk() = {};
        SprawdzanieSzukania() = {};
        SprawdzanieZajetych() = {};
        SprawdzanieDrogiDoLuki() = {};
        SprawdzanieStanowiskWariantow() = {};
        SprawdzanieGrupyStanowisk() = {};
        SprawdzaniePojemnosciGrup() = {};
        SprawdzanieKopiiMapy() = {};
        SprawdzanieKopiiKoncowej() = {};
        SprawdzanieProb() = {};
        SprawdzaniePotwierdzonychProb() = {};
        SprawdzanieKorekty() = {};
        SprawdzanieZakonczenZlecen() = {};
        SprawdzanieLuzowania() = {};
        SprawdzanieListZastepczych() = {};
        SprawdzaniePracyJednegoStanowiska() = {};
        SprawdzanieNaprawyListowan() = {};
        SprawdzanieUporzadkowanychZPamieci() = {};
        SprawdzanieCiecOdMiejsca() = {};
        SprawdzanieHPolaNaZasobie() = {};
        THPole::SprawdzanieZywychUzupelnien() = {};
    }

    void TearDown() override
    {
        SprawdzanieLuk() = {};
        SprawdzanieSzukania() = {};
        SprawdzanieZajetych() = {};
        SprawdzanieDrogiDoLuki() = {};
        SprawdzanieStanowiskWariantow() = {};
        SprawdzanieGrupyStanowisk() = {};
        SprawdzaniePojemnosciGrup() = {};
        SprawdzanieKopiiMapy() = {};
        SprawdzanieKopiiKoncowej() = {};
        SprawdzanieProb() = {};
        SprawdzaniePotwierdzonychProb() = {};
        SprawdzanieKorekty() = {};
        SprawdzanieZakonczenZlecen() = {};
        SprawdzanieLuzowania() = {};
        SprawdzanieListZastepczych() = {};
        SprawdzaniePracyJednegoStanowiska() = {};
        SprawdzanieNaprawyListowan() = {};
        SprawdzanieUporzadkowanychZPamieci() = {};
        SprawdzanieCiecOdMiejsca() = {};
        SprawdzanieHPolaNaZasobie() = {};
        THPole::SprawdzanieZywychUzupelnien() = {};
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }

    // dwaStanowiska: every other operation may take two of its workstations
    // at once, so that a field keeps several candidates into its gaps, and
    // an operation's workstations take unlike times.
    static void Model(uint32_t ziarno, bool dwaStanowiska)
    {
        zorv::test::UstawLicznikiGeneratora({.zasoby = 8, .zlecenia = 25, .procesy = 6, .operacjeMin = 3,
                                             .operacjeMax = 6, .grupyPracownikow = 3, .pracownicy = 9});
        O_S->UstGenDanych.ProcentZasAlternatywnych = 40;
        O_S->RozmiarListyH = 100;
        RandSeed = ziarno;
        O_S->WyborPakietu(QStringLiteral("RPX"));
        if (dwaStanowiska)
            DwaStanowiska();
        zorv::test::TylkoRegulyPriorytetowe();
    }

    // A job shop of the classic shape, 8 orders on 5 workstations: each
    // order one process of one operation per workstation in a drawn order,
    // unit times 1 to 99, no calendars, set-ups or workers.
    // podzielne: every operation may be interrupted, so that a field is
    // also offered gaps shorter than its work.
    static void GniazdoKlasyczne(uint32_t ziarno, bool podzielne = false)
    {
        ProgramProdukcji()->Czyszczenie();
        SystemProdukcyjny()->Czyszczenie();
        O_S->UstawieniaINI.UseCalendars = false;
        O_S->UstawieniaINI.UseSetupTimes = false;
        O_S->UstawieniaINI.UseHRPlanning = false;
        O_S->RozmiarListyH = 100;
        RandSeed = ziarno;
        constexpr int32_t kStanowisk = 5;
        std::vector<TStanowisko*> stanowiska;
        for (int32_t m = 0; m < kStanowisk; ++m)
            stanowiska.push_back(SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr));
        for (int32_t j = 0; j < 8; ++j) {
            TProcesTech* proces = ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
            std::vector<TStanowisko*> kolejnosc = stanowiska;
            for (std::size_t i = kolejnosc.size(); i > 1; --i)
                std::swap(kolejnosc[i - 1], kolejnosc[static_cast<std::size_t>(Random(static_cast<int32_t>(i)))]);
            for (TStanowisko* ws : kolejnosc) {
                TOperacjaTech* op = proces->DodajOperacje(true);
                op->Preemption = podzielne;
                op->DodajUsunWariant(ws, true)->t = 1 + Random(99);
            }
            TZlecenieProd* z = ProgramProdukcji()->DodajZlecenieP(proces, nullptr, true);
            z->LiczbaSztuk_wZleceniu = 1;
            z->LiczbaSztuk_wPartii = 1;
        }
        ProgramProdukcji()->WyznMinimalnychWskaznikow();
        zorv::test::TylkoRegulyPriorytetowe();
    }

    static void DwaStanowiska()
    {
        int32_t n = 0;
        for (const auto& proces : ProgramProdukcji()->ListaProcesowT)
            for (const auto& op : proces->ListaOperacjiTechnol) {
                if (n++ % 2 == 0)
                    op->LiczbaZasobowMax = 2;
                int32_t dluzej = 0;
                for (const auto& wariant : op->ListaWariantow)
                    wariant->t += dluzej++ * (wariant->t / 2 + 1);
            }
    }

    // Every other operation may take up to three workers of each group it
    // requires.
    static void TrzechPracownikow()
    {
        int32_t n = 0;
        for (const auto& proces : ProgramProdukcji()->ListaProcesowT)
            for (const auto& op : proces->ListaOperacjiTechnol)
                if (n++ % 2 == 0)
                    for (const auto& wk : op->ListaKompetencji)
                        wk->LiczbaLubPriorytetMax = 3;
    }

    // The fingerprint of every rule's schedule on the model, in rule order.
    static QStringList Odciski()
    {
        QStringList odciski;
        zorv::test::ZKazdymAlgorytmem([&](const QString& regula, const TListaHarmonogramow& tl) {
            odciski << regula + QLatin1Char(' ')
                           + (tl.empty() ? QStringLiteral("-") : tl.front()->MD5str + QString::number(tl.front()->ObowiazujeDo));
        });
        return odciski;
    }

    // What the check counted over every rule's schedule; without the check
    // the schedules must come out the same.
    template <class TLiczniki>
    static TLiczniki ZeSprawdzaniem(TLiczniki& sprawdzanie)
    {
        sprawdzanie.sprawdzaj = true;
        const QStringList sprawdzone = Odciski();
        const TLiczniki wynik = sprawdzanie;
        sprawdzanie = {};
        EXPECT_EQ(Odciski(), sprawdzone);
        return wynik;
    }

    // The check over every rule's schedule of each shop, with and without
    // worker groups (or as `zPracownikami` says): it must have compared
    // something (`co` says what) and found nothing differing.
    static void BezRoznicNaSklepach(TSprawdzanie& sprawdzanie, std::initializer_list<TSklep> sklepy, const char* co,
                                    std::initializer_list<bool> zPracownikami = {true, false})
    {
        for (const TSklep sklep : sklepy) {
            for (const bool pracownicy : zPracownikami) {
                SCOPED_TRACE(testing::Message() << sklep.ziarno << (sklep.dwaStanowiska ? " two workstations" : "")
                                                << (pracownicy ? " with workers" : " without workers"));
                Model(sklep.ziarno, sklep.dwaStanowiska);
                O_S->UstawieniaINI.UseHRPlanning = pracownicy;
                const TSprawdzanie wynik = ZeSprawdzaniem(sprawdzanie);
                EXPECT_GT(wynik.porownane, 0u) << co;
                EXPECT_EQ(wynik.bledne, 0u);
            }
        }
    }

    // The check over every rule's schedule of the classic job shop of each
    // seed, as BezRoznicNaSklepach.
    static void BezRoznicWGniazdach(TSprawdzanie& sprawdzanie, std::initializer_list<uint32_t> ziarna, const char* co)
    {
        for (const uint32_t ziarno : ziarna) {
            SCOPED_TRACE(testing::Message() << ziarno);
            GniazdoKlasyczne(ziarno);
            const TSprawdzanie wynik = ZeSprawdzaniem(sprawdzanie);
            EXPECT_GT(wynik.porownane, 0u) << co;
            EXPECT_EQ(wynik.bledne, 0u);
        }
    }
};

// Every gap the insertion answers without a trial is tried here all the
// same: none of those trials may place the field or leave it on another
// variant, and every rule's schedule must come out as when each gap is
// tried.
TEST_F(LukiZaKrotkie, AGapFoundTooShortWouldHaveFailedItsTrialOnRandomShops)
{
    for (const TSklep sklep :
         {TSklep{7u, false}, TSklep{1234u, false}, TSklep{20261214u, false}, TSklep{7u, true}, TSklep{4242u, true}}) {
        SCOPED_TRACE(testing::Message() << sklep.ziarno << (sklep.dwaStanowiska ? " two workstations" : ""));
        Model(sklep.ziarno, sklep.dwaStanowiska);
        const TSprawdzanieLuk wynik = ZeSprawdzaniem(SprawdzanieLuk());
        EXPECT_GT(wynik.pominiete, 0u) << "the shop has gaps too short for their fields";
        EXPECT_EQ(wynik.bledne, 0u);
        EXPECT_GT(SprawdzanieLuk().pominiete, 0u);
    }
}

// The walk past the constraints ahead keeps what its searches work out
// from the schedule; every search it makes is asked afresh here too, on
// shops with and without worker groups, and must give the same
// constraint, and the schedules must come out as without the check.
TEST_F(LukiZaKrotkie, TheWalkPastConstraintsFindsWhatAFreshSearchFindsOnRandomShops)
{
    BezRoznicNaSklepach(SprawdzanieSzukania(), {TSklep{7u, false}, TSklep{20261214u, false}, TSklep{4242u, true}},
                        "fields walk past constraints");
}

// Where a constraint holds the moment the walk searched from, the walk goes
// at once past the busy stretch to the first moment no constraint holds;
// here it also walks there from constraint to constraint, on shops with
// worker groups, and must come to the same moment without moving the
// workstation group's window on the way, and the schedules come out as
// without the check.
TEST_F(LukiZaKrotkie, TheWalkGoesPastABusyStretchWhereConstraintByConstraintItWould)
{
    BezRoznicNaSklepach(SprawdzanieZajetych(),
                        {TSklep{7u, false}, TSklep{1234u, false}, TSklep{20261214u, false}, TSklep{4242u, true}},
                        "fields walk past busy stretches", {true});
}

// Where the gaps before the constraints ahead are too short for the field,
// the walk goes at once to the first gap it would try; here it also walks
// there gap by gap, searching at each, on shops with and without worker
// groups and on classic job shops, and must come to the same moment without
// moving the workstation group's window, and the schedules come out as
// without the check.
TEST_F(LukiZaKrotkie, TheWalkGoesToTheFirstGapItWouldTryWhereGapByGapItWould)
{
    BezRoznicNaSklepach(SprawdzanieDrogiDoLuki(),
                        {TSklep{7u, false}, TSklep{1234u, false}, TSklep{20261214u, false}, TSklep{4242u, true}},
                        "fields pass gaps too short");
    BezRoznicWGniazdach(SprawdzanieDrogiDoLuki(), {3u, 17u}, "fields pass gaps too short in a job shop");
}

// A walk a listing kept of a workstation's or worker's list follows each
// booking into the list; every walk brought up to date is compared with
// what a walk of the booked list keeps, and the schedules come out as
// without the check.
TEST_F(LukiZaKrotkie, AKeptListingFollowsEachBookingAsAFreshWalkWouldKeepIt)
{
    BezRoznicNaSklepach(SprawdzanieNaprawyListowan(), {TSklep{7u, false}, TSklep{20261214u, false}, TSklep{4242u, true}},
                        "kept listings follow bookings");
}

// A listing that ends among the slots of a kept walk reduces or joins them
// as it reads them; each is also appended and reduced or joined in place,
// and must come out the same, and the schedules come out as without the
// check.
TEST_F(LukiZaKrotkie, KeptSlotsReducedAsTheyAreReadEqualThoseReducedInPlace)
{
    BezRoznicNaSklepach(SprawdzanieUporzadkowanychZPamieci(),
                        {TSklep{7u, false}, TSklep{20261214u, false}, TSklep{4242u, true}},
                        "kept slots reduced as read");
}

// A booking cuts a list at its end and walks the intervals it takes from
// where it cut at its start; each such place is found by search too and
// must be the same, and the schedules come out as without the check.
TEST_F(LukiZaKrotkie, ABookingCutsAndWalksFromWhereItsStartIsAsASearchWould)
{
    BezRoznicNaSklepach(SprawdzanieCiecOdMiejsca(), {TSklep{7u, false}, TSklep{4242u, true}},
                        "bookings cut from the place of their start");
}

// A workstation group whose sum is one workstation's own list is searched
// in that list; every such search is made in the written sum too and must
// find the same, and the schedules come out as without the check.
TEST_F(LukiZaKrotkie, AOneWorkstationGroupSearchedInItsOwnListFindsWhatTheSumGives)
{
    BezRoznicNaSklepach(SprawdzanieGrupyStanowisk(), {TSklep{7u, false}, TSklep{1234u, false}, TSklep{4242u, true}},
                        "groups read through one workstation's list");
}

// The first repetition of a placement's passes keeps the copies its
// preparation saved; each time they are compared with what a fresh save
// would hold, and the schedules come out as without the check.
TEST_F(LukiZaKrotkie, TheCopiesAPassKeepsFromItsPreparationAreThoseItWouldSave)
{
    BezRoznicNaSklepach(SprawdzanieKopiiMapy(), {TSklep{7u, false}, TSklep{1234u, false}, TSklep{4242u, true}},
                        "repetitions keep the prepared copies");
}

// Passes that leave the map as their last final copy saved it keep the map
// as it stands; each such map is compared with its final copies here, and
// the schedules come out as without the check.
TEST_F(LukiZaKrotkie, AMapLeftAsItsFinalCopiesSavedItHoldsWhatTheyHold)
{
    BezRoznicNaSklepach(SprawdzanieKopiiKoncowej(), {TSklep{7u, false}, TSklep{1234u, false}, TSklep{4242u, true}},
                        "passes end on the map their final copies saved");
}

// Every workstation a placement resolves from what it remembered is looked
// up plainly too: none may differ, and the schedules come out as without
// the check.
TEST_F(LukiZaKrotkie, TheWorkstationsAPlacementRemembersAreThoseItWouldLookUp)
{
    BezRoznicNaSklepach(SprawdzanieStanowiskWariantow(), {TSklep{7u, false}, TSklep{4242u, true}},
                        "placements resolve their variants' workstations");
}

// Every capacity of a worker group that a generation remembers is worked
// out afresh too: none may differ, and the schedules come out as without
// the check.
TEST_F(LukiZaKrotkie, TheGroupCapacitiesAGenerationRemembersAreThoseItWouldWorkOut)
{
    BezRoznicNaSklepach(SprawdzaniePojemnosciGrup(), {TSklep{7u, false}, TSklep{4242u, true}},
                        "searches ask for the capacities of worker groups", {true});
}

// Every completion a rating reads again is worked out afresh too: none may
// differ from what the rating remembered, and the schedules come out as
// without the check.
TEST_F(LukiZaKrotkie, TheCompletionsARatingRemembersAreThoseItWouldWorkOut)
{
    BezRoznicNaSklepach(SprawdzanieZakonczenZlecen(), {TSklep{7u, false}, TSklep{4242u, true}},
                        "ratings read completions again");
}

// Every field that reads its own complements without asking the registry
// of live objects has the registry asked here too: each must be alive, and
// the schedules come out as without the check.
TEST_F(LukiZaKrotkie, TheComplementsAFieldReadsUncheckedAreAllAlive)
{
    BezRoznicNaSklepach(THPole::SprawdzanieZywychUzupelnien(), {TSklep{7u, false}, TSklep{4242u, true}},
                        "fields read their ends");
}

// A commit that starts from what the trial just before it started from
// takes over the trial's map, where the workstation group is the field's
// only group; here it builds its own all the same, which must be the
// trial's, and every rule's schedule must come out as when the map is taken
// over.
TEST_F(LukiZaKrotkie, ACommitTakingItsTrialsMapWouldHaveBuiltTheSameMap)
{
    BezRoznicNaSklepach(SprawdzanieProb(),
                        {TSklep{7u, false}, TSklep{1234u, false}, TSklep{20261214u, false}, TSklep{4242u, true}},
                        "commits take their trial's map", {false});
}

// Past every constraint a field is tried from the last constraint's end;
// where the pass's correction trial stands for that trial (a job shop of
// one workstation per operation, whose fields mostly go past every busy
// stretch of their workstation), the trial runs here all the same and must
// come to the correction trial's result, and every rule's schedule must
// come out as when the result stands.
TEST_F(LukiZaKrotkie, ATrialPastEveryConstraintComesToTheCorrectionTrialsResult)
{
    BezRoznicWGniazdach(SprawdzanieKorekty(), {7u, 1234u}, "fields go past every constraint");
}

// Booking a field on a resource asks whether the field is listed there
// already, reading only the fields listed since the last sweep of unplaced
// fields where no field was taken off its place since; the whole list is
// read here too, with and without worker groups, and must give the same
// answer.
TEST_F(LukiZaKrotkie, AFieldIsOnlyEverListedAgainAmongTheFieldsListedSinceTheLastSweep)
{
    BezRoznicNaSklepach(SprawdzanieHPolaNaZasobie(), {TSklep{7u, false}, TSklep{1234u, true}},
                        "fields booked on resources");
}

// There the commit takes over the correction trial's map from a later
// start than the trial's: built afresh from that start, the map must be
// the trial's.
TEST_F(LukiZaKrotkie, ACommitFromALaterStartTakingTheCorrectionTrialsMapWouldHaveBuiltTheSameMap)
{
    GniazdoKlasyczne(7u);
    const TSprawdzanie wynik = ZeSprawdzaniem(SprawdzanieProb());
    EXPECT_GT(wynik.porownane, 0u);
    EXPECT_EQ(wynik.bledne, 0u);
}

// There the commit follows the correction trial's result with nothing
// booked since, and takes the trial's map over without comparing its
// inputs again: compared here all the same, they must fit the trial's.
TEST_F(LukiZaKrotkie, ACommitRightAfterTheCorrectionTrialsResultStoodFitsTheKeptTrial)
{
    BezRoznicWGniazdach(SprawdzaniePotwierdzonychProb(), {7u, 1234u}, "commits follow the correction trial's result");
}

// A group settled at the common bound stops limiting the others past it,
// its list joined in place with one slot of unlimited capacity; each such
// join is made by the general list operation too and must give the same
// list, on random shops and on a classic job shop (of divisible operations,
// whose fields meet gaps shorter than their work), and the schedules come
// out as without the check.
TEST_F(LukiZaKrotkie, AGroupLoosenedInPlaceHoldsWhatTheGeneralJoinGives)
{
    BezRoznicNaSklepach(SprawdzanieLuzowania(), {TSklep{7u, false}, TSklep{4242u, true}},
                        "settled groups are loosened past their bound");
    GniazdoKlasyczne(1234u, true);
    const TSprawdzanie wynik = ZeSprawdzaniem(SprawdzanieLuzowania());
    EXPECT_GT(wynik.porownane, 0u);
    EXPECT_EQ(wynik.bledne, 0u);
}

// A group of a correcting trial that the cut to its maximum count will
// rebuild from its first candidates gets only a stand-in for its merged
// list before the cut; each is compared here with the join it stands for
// (the stretches covered and the excess), none may reach the map's list,
// and the schedules come out as without the check.
// Where operations may take three workers of a group, groups of three
// keep their candidates and get none.
TEST_F(LukiZaKrotkie, AStandInForAGroupCutLaterMeetsAndWeighsAsItsJoinAndNeverReachesTheMap)
{
    for (const auto& [sklep, trzech] : {std::pair{TSklep{7u, false}, false}, std::pair{TSklep{1234u, false}, false},
                                        std::pair{TSklep{4242u, true}, false}, std::pair{TSklep{7u, false}, true},
                                        std::pair{TSklep{1234u, false}, true}}) {
        SCOPED_TRACE(testing::Message() << sklep.ziarno << (sklep.dwaStanowiska ? " two workstations" : "")
                                        << (trzech ? " three workers" : ""));
        Model(sklep.ziarno, sklep.dwaStanowiska);
        O_S->UstawieniaINI.UseHRPlanning = true;
        if (trzech)
            TrzechPracownikow();
        const TSprawdzanie wynik = ZeSprawdzaniem(SprawdzanieListZastepczych());
        EXPECT_GT(wynik.porownane, 0u) << "groups are cut after their consolidation";
        EXPECT_EQ(wynik.bledne, 0u);
    }
}

// A field that one workstation serves alone, without set-up, whose first
// free slot takes its work whole, has its map laid straight from the slot;
// each such map is prepared the long way too and must be the same, with
// what the call worked out, on classic job shops and on random shops
// without workers, and the schedules come out as without the check.
// Without the check such a map holds only what the bookings read, so the
// same schedules also show that nothing reads the rest of it.
TEST_F(LukiZaKrotkie, AMapLaidStraightFromTheFirstSlotIsTheOneThePreparationBuilds)
{
    for (const auto& [ziarno, podzielne] : {std::pair{7u, false}, std::pair{1234u, false}, std::pair{7u, true}}) {
        SCOPED_TRACE(testing::Message() << "classic " << ziarno << (podzielne ? " divisible" : ""));
        GniazdoKlasyczne(ziarno, podzielne);
        const TSprawdzanie wynik = ZeSprawdzaniem(SprawdzaniePracyJednegoStanowiska());
        EXPECT_GT(wynik.porownane, 0u);
        EXPECT_EQ(wynik.bledne, 0u);
    }
    BezRoznicNaSklepach(SprawdzaniePracyJednegoStanowiska(),
                        {TSklep{7u, false}, TSklep{1234u, false}, TSklep{4242u, true}},
                        "fields go whole into their workstation's first slot", {false});
}

} // namespace
