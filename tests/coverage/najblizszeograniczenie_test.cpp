#include "coverage/najblizszeograniczenie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/random.h"
#include "schedule/thistoriars.h"

#include "support/warsztatfixture.h"
#include "support/zajetoscfixture.h"

namespace zorv::test {
namespace {

QString Opis(const std::optional<TOgraniczenie>& o)
{
    if (!o)
        return QStringLiteral("none");
    return QStringLiteral("%1-%2 %3").arg(o->tRozp).arg(o->tZak).arg(o->ResumPossible ? "Res" : "nRes");
}

// Three workstations of capacity 1 that may each run the field (unit time
// t, set-up tpz, `sztuk` pieces, at least 2 of them at once), all chosen;
// one competence group of two workers whose requirement (own time
// tWlasny, at least one worker) is chosen too.
class NajblizszeOgraniczenieTest : public WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        O_S->UstawieniaINI.UseHRPlanning = true;
        O_S->UstawieniaINI.UseSetupTimes = true;
    }

    void Zbuduj(int32_t t, int32_t tpz = 0, int32_t sztuk = 1, int32_t tWlasny = -1)
    {
        st_ = Stanowiska({1, 1, 1});
        grupa_ = Grupa(2);
        pole_ = Zlecenie(sztuk, {{{{st_[0], t, tpz}, {st_[1], t, tpz}, {st_[2], t, tpz}}, {{grupa_, 1, 2, tWlasny}}}})
                    .front();
        TOperacjaTech& op = *pole_->wWariantu->wOpTech;
        op.LiczbaZasobowMin = 2;
        for (const auto& w : op.ListaWariantow)
            wh_.ListaWybranychWariantow.push_back(w.get());
        wh_.ListaWybranychKompetencji.push_back(op.ListaKompetencji.front().get());
    }

    // A random field on the three workstations, `rezerwacji` random
    // bookings on them up to `najdluzsza` long (their lists rebuilt), and
    // the competence group's list of random stretches up to `najdluzszyOdcinek`
    // long over [0, 3000).
    void ZbudujLosowo(int32_t rezerwacji, int32_t najdluzsza, int32_t najdluzszyOdcinek)
    {
        wh_.ListaWybranychWariantow.clear();
        wh_.ListaWybranychKompetencji.clear();
        Zbuduj(5 + Random(50), Random(6), 1 + Random(3), Random(3) == 0 ? 1 + Random(40) : -1);
        for (int32_t i = 0; i < rezerwacji; ++i) {
            THStanowisko* s = st_[static_cast<std::size_t>(Random(3))];
            const int32_t a = Random(3000);
            Umiesc(*Zlecenie(1, {{{{s, 1, 0}}}}).front(), *s, {{a, a + 1 + Random(najdluzsza)}});
        }
        for (THStanowisko* s : st_)
            BudujListeZajetosci(*s);
        QString grupa;
        for (int32_t t = 0; t < 3000;) {
            const int32_t koniec = t + 1 + Random(najdluzszyOdcinek);
            grupa += QStringLiteral("%1-%2:%3 ").arg(t).arg(koniec).arg(Random(3));
            t = koniec;
        }
        Kompetencji(qPrintable(grupa + QStringLiteral("3000-*")));
    }

    void Stanowisk(const char* zajetosc) { wh_.ListaZajetosciGrupyHStanowisk = Zajetosc(QString::fromLatin1(zajetosc)); }
    void Kompetencji(const char* zajetosc) { grupa_->ListaZajetosci = Zajetosc(QString::fromLatin1(zajetosc)); }
    TKompetencja& Wymaganie() const { return *wh_.ListaWybranychKompetencji.front(); }

    QString Naprzod(int32_t od) { return Opis(WyznaczNajblizszeOgraniczenieDlaHPolaForward(*pole_, *st_[0], od)); }
    QString Wstecz(int32_t przed) { return Opis(WyznaczNajblizszeOgraniczenieDlaHPolaBackward(*pole_, *st_[0], przed)); }

    std::vector<THStanowisko*> st_;
    THGrupaKompetencji* grupa_ = nullptr;
    THPole* pole_ = nullptr;
};

// The workstation group alone: the competence group is free throughout.
struct PrzypadekGrupyStanowisk {
    const char* nazwa;
    bool wPrzod;
    const char* zajetosc;
    int32_t chwila;
    const char* oczekiwane;
    int32_t t = 10;
    int32_t tpz = 0;
    bool czasyPrzezbrojen = true;
};

TEST_F(NajblizszeOgraniczenieTest, WorkstationGroupBlocksWhereFewerUnitsThanTheMinimumAreFree)
{
    const PrzypadekGrupyStanowisk przypadki[] = {
        {"one operation and one break unit of three: 1 free < 2, breaks alone would not block", true,
         "0-10 10-20:1/1 20-*", 5, "10-20 Res"},
        {"two operation units: the shortage stays without breaks", true, "0-10 10-20:2 20-*", 5, "10-20 nRes"},
        {"an interval ending at od is no obstacle", true, "0-10 10-20:2 20-*", 20, "none"},
        {"the window ends with the remaining work", true, "0-10 10-20:2 20-*", 0, "none"},
        {"one unit more of work reaches it", true, "0-10 10-20:2 20-*", 0, "10-20 nRes", 11},
        {"forward the set-up lengthens the window", true, "0-12 12-20:2 20-*", 0, "12-20 nRes", 10, 5},
        {"even without set-up times in use", true, "0-12 12-20:2 20-*", 0, "12-20 nRes", 10, 5, false},
        {"backward: three unit workstations, minimum 2", false, "0-10 10-20:1/1 20-*", 25, "10-20 Res"},
        {"backward: an interval starting at ddo is no obstacle", false, "0-10 10-20:2 20-*", 10, "none"},
        {"backward: the set-up lengthens the window", false, "0-12 12-18:2 18-*", 30, "12-18 nRes", 10, 5},
        {"backward: not without set-up times in use", false, "0-12 12-18:2 18-*", 30, "none", 10, 5, false},
        {"backward: gives up past the start of the window without set-up", false, "0-16:2 16-19 19-*", 30, "none",
         10, 5},
        {"backward: the latest obstacle wins", false, "0-10:2 10-12 12-14:2 14-*", 30, "12-14 nRes", 30},
    };
    for (const PrzypadekGrupyStanowisk& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Zbuduj(p.t, p.tpz);
        O_S->UstawieniaINI.UseSetupTimes = p.czasyPrzezbrojen;
        Stanowisk(p.zajetosc);
        Kompetencji("0-*");
        EXPECT_EQ(p.wPrzod ? Naprzod(p.chwila) : Wstecz(p.chwila), QString::fromLatin1(p.oczekiwane));
        EXPECT_EQ(wh_.PojemnoscZbiorczaGrupyHStanowisk, 3);
        wh_.ListaWybranychWariantow.clear();
        wh_.ListaWybranychKompetencji.clear();
    }
}

TEST_F(NajblizszeOgraniczenieTest, TheObstacleIsACopyOfTheBlockingInterval)
{
    Zbuduj(10);
    wh_.ListaZajetosciGrupyHStanowisk.push_back(std::make_unique<THPole_B>(0, 10, 1, 0, 0, true, false));
    wh_.ListaZajetosciGrupyHStanowisk.push_back(std::make_unique<THPole_B>(10, 20, 7, 1, 2, false, false));
    wh_.ListaZajetosciGrupyHStanowisk.push_back(std::make_unique<THPole_B>(20, 2147483647, 1, 0, 0, true, false));
    Kompetencji("0-*");
    const std::optional<TOgraniczenie> o = WyznaczNajblizszeOgraniczenieDlaHPolaForward(*pole_, *st_[0], 5);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->PojemnoscCalkowita, 7);
    EXPECT_EQ(o->LiczbaZajPrzezOp, 1);
    EXPECT_EQ(o->LiczbaZajPrzezKal, 2);
    EXPECT_FALSE(o->OdKalendarza);
    EXPECT_TRUE(o->ResumPossible);
}

TEST_F(NajblizszeOgraniczenieTest, NothingBlocksAnOperationBookedInFull)
{
    Zbuduj(10, 4);
    Stanowisk("0-*:3");
    Kompetencji("0-*:2");
    Umiesc(*pole_, *st_[1], {{0, 4, 2, 4}, {4, 14, 1, 10}});
    EXPECT_EQ(Naprzod(0), "0-2147483647 nRes") << "the competence's work is not booked yet";
    Wymaganie().tWlasny = 0;
    EXPECT_EQ(Naprzod(0), "none");
    EXPECT_EQ(Wstecz(100), "none");
}

TEST_F(NajblizszeOgraniczenieTest, BackwardTheSearchStartsAtTheWindowWhateverWasBookedBeyondTheNeed)
{
    // Work booked 2 units beyond its need, the set-up not yet: the window
    // is (27, 30) and the search would give up at an interval ending
    // before 32. Intervals from 30 on do not count.
    Zbuduj(10, 5);
    Stanowisk("0-10 10-30:2 30-31 31-*");
    Kompetencji("0-*");
    Wymaganie().tWlasny = 0;
    Umiesc(*pole_, *st_[1], {{40, 52, 1, 12}});
    EXPECT_EQ(Wstecz(30), "10-30 nRes");
}

TEST_F(NajblizszeOgraniczenieTest, WithoutChosenVariantsTheGroupHasNoCapacity)
{
    Zbuduj(10);
    wh_.ListaWybranychWariantow.clear();
    Stanowisk("0-10 10-*");
    Kompetencji("0-*");
    EXPECT_EQ(Naprzod(5), "0-10 nRes") << "the operation's variants still give the work";
    EXPECT_EQ(wh_.PojemnoscZbiorczaGrupyHStanowisk, 0);
}

TEST_F(NajblizszeOgraniczenieTest, ABigBatchDoesNotWrapTheWindowRound)
{
    // 100,000 pieces of 100,000 units: far more than 32 bits hold.
    Zbuduj(100000, 0, 100000);
    Stanowisk("0-2000000000 2000000000-*:3");
    Kompetencji("0-*");
    EXPECT_EQ(Naprzod(1000000000), "2000000000-2147483647 nRes");
    EXPECT_EQ(Wstecz(2000000000), "none");
    Stanowisk("0-10:3 10-*");
    EXPECT_EQ(Wstecz(2000000000), "0-10 nRes");
}

// Obstacles of the workstation group and of the competence group.
struct PrzypadekPolaczenia {
    const char* nazwa;
    bool wPrzod;
    const char* stanowisk;
    const char* kompetencji;
    int32_t chwila;
    const char* oczekiwane;
    int32_t tWlasny = 30;
};

TEST_F(NajblizszeOgraniczenieTest, ObstaclesOfTheGroupsCombine)
{
    const PrzypadekPolaczenia przypadki[] = {
        {"forward: overlapping obstacles become one", true, "0-10 10-20:2 20-*", "0-15 15-30:2 30-*", 5,
         "10-30 nRes"},
        {"forward: the earlier wins and both say whether to resume", true, "0-10 10-20:1/1 20-*",
         "0-25 25-30:2 30-*", 5, "10-20 nRes"},
        {"forward: touching obstacles join", true, "0-10 10-20:1/1 20-*", "0-20 20-30:0/2 30-*", 5, "10-30 Res"},
        {"forward: a competence obstacle alone", true, "0-*", "0-15 15-30:2 30-*", 5, "15-30 nRes"},
        {"backward: overlapping obstacles become one", false, "0-10 10-20:2 20-*", "0-15 15-30:2 30-*", 35,
         "10-30 nRes"},
        {"backward: the later-ending wins", false, "0-40 40-50:2 50-*", "0-10 10-20:2 20-*", 55, "40-50 nRes",
         50},
    };
    for (const PrzypadekPolaczenia& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Zbuduj(30, 0, 1, p.tWlasny);
        Stanowisk(p.stanowisk);
        Kompetencji(p.kompetencji);
        EXPECT_EQ(p.wPrzod ? Naprzod(p.chwila) : Wstecz(p.chwila), QString::fromLatin1(p.oczekiwane));
        wh_.ListaWybranychWariantow.clear();
        wh_.ListaWybranychKompetencji.clear();
    }
}

TEST_F(NajblizszeOgraniczenieTest, WithoutHumanResourcePlanningOnlyTheWorkstationsAreSearched)
{
    Zbuduj(30, 0, 1, 30);
    O_S->UstawieniaINI.UseHRPlanning = false;
    Stanowisk("0-10 10-20:2 20-*");
    Kompetencji("0-15 15-30:2 30-*");
    EXPECT_EQ(Naprzod(5), "10-20 nRes");
    EXPECT_EQ(Wstecz(35), "10-20 nRes");
}

TEST_F(NajblizszeOgraniczenieTest, AWorkerWhoIsAWorkstationCountsWithItsCapacity)
{
    Zbuduj(10, 0, 1, 10);
    THStanowisko* maszyna = Stanowisko(3);
    TPracownik* wp = grupa_->ListaHPracownikow.front()->wPracownika;
    Stanowisk("0-*");
    Kompetencji("0-10 10-20:3 20-*");
    Wymaganie().LiczbaLubPriorytetMin = 1;
    EXPECT_EQ(Naprzod(5), "10-20 nRes") << "two workers of capacity 1, three units taken";
    wp->Id = maszyna->wStanowiska->Id;
    EXPECT_EQ(Naprzod(5), "none") << "3 + 1 units, three taken";
    EXPECT_EQ(Wstecz(15), "none");
}

TEST_F(NajblizszeOgraniczenieTest, BackwardEveryOtherWorkerCountsAsOne)
{
    Zbuduj(10, 0, 1, 10);
    for (THPracownik* hp : grupa_->ListaHPracownikow)
        hp->wPracownika->Pojemnosc = 2;
    Stanowisk("0-*");
    Kompetencji("0-10:1 10-*");
    Wymaganie().LiczbaLubPriorytetMin = 2;
    EXPECT_EQ(Naprzod(5), "none") << "4 units, 1 taken";
    EXPECT_EQ(Wstecz(15), "0-10 nRes") << "2 units, 1 taken";
}

// A placement asks for a group's capacity at every search and remembers it
// while it runs; the next placement sees a capacity changed in between, and
// one that drops a worker of the group sees it at once.
TEST_F(NajblizszeOgraniczenieTest, AGroupsCapacityIsRememberedOnlyWhileAPlacementRuns)
{
    Zbuduj(10, 0, 1, 10);
    Stanowisk("0-*");
    Kompetencji("0-10 10-20:2 20-*");
    Wymaganie().LiczbaLubPriorytetMin = 1;
    std::vector<THPracownik*>& pracownicy = grupa_->ListaHPracownikow;
    {
        const TPamiecPojemnosciGrup placowanie;
        EXPECT_EQ(Naprzod(5), "10-20 nRes") << "two workers of capacity 1, two units taken";
    }
    pracownicy.front()->wPracownika->Pojemnosc = 2;
    {
        const TPamiecPojemnosciGrup placowanie;
        EXPECT_EQ(Naprzod(5), "none") << "3 units, two taken";
        const TPamiecPojemnosciGrup zagniezdzone;
        THPracownik* drugi = pracownicy.back();
        pracownicy.pop_back();
        EXPECT_EQ(Naprzod(5), "10-20 nRes") << "2 units of the one worker left, two taken";
        pracownicy.push_back(drugi);
    }
    EXPECT_EQ(Naprzod(5), "none");
}

// A capacity is remembered by the workers the group lists: one put in
// another's place is worked out again, though the list keeps its size and
// its storage, and the worker put back gets the first answer again.
TEST_F(NajblizszeOgraniczenieTest, AGroupsCapacityFollowsAWorkerPutInAnothersPlace)
{
    Zbuduj(10, 0, 1, 10);
    THGrupaKompetencji* inna = Grupa(1);
    inna->ListaHPracownikow.front()->wPracownika->Pojemnosc = 2;
    Stanowisk("0-*");
    Kompetencji("0-10 10-20:2 20-*");
    Wymaganie().LiczbaLubPriorytetMin = 1;
    std::vector<THPracownik*>& pracownicy = grupa_->ListaHPracownikow;
    THPracownik* const pierwszy = pracownicy.front();
    const TPamiecPojemnosciGrup generacja;
    EXPECT_EQ(Naprzod(5), "10-20 nRes") << "two workers of capacity 1, two units taken";
    pracownicy.front() = inna->ListaHPracownikow.front();
    EXPECT_EQ(Naprzod(5), "none") << "capacities 2 and 1, two units taken";
    pracownicy.front() = pierwszy;
    EXPECT_EQ(Naprzod(5), "10-20 nRes");
}

TEST_F(NajblizszeOgraniczenieTest, TheFieldsOccupancyMapIsOnlyEmptied)
{
    Zbuduj(10);
    THistoriaRS& historia = *HistoriaRS();
    historia.MapaZajetosciDlaHPola.push_back(std::make_unique<TListaZajetosci>());
    BudujMapeZajetosciDlaHPola(historia, *pole_, *st_[0]);
    EXPECT_TRUE(historia.MapaZajetosciDlaHPola.empty());
}

} // namespace
// A searcher kept over a walk answers every moment as a fresh search
// does, on random workstations and worker groups: moments one after
// another, each often the end of the obstacle found last, now and then a
// step back, and the workstation group's list summed on demand window by
// window as the walk goes, against its whole rebuild.
TEST_F(NajblizszeOgraniczenieTest, AKeptSearcherAnswersAsAFreshSearchAlongAWalk)
{
    RandSeed = 11;
    for (int32_t proba = 0; proba < 40; ++proba) {
        SCOPED_TRACE(proba);
        ZbudujLosowo(60, 90, 120);
        std::vector<int32_t> chwile;
        std::vector<std::optional<TOgraniczenie>> oczekiwane;
        BudujListeZajetosci_GrupyStanowisk(wh_, nullptr);
        for (int32_t od = Random(200); od < 3200 && chwile.size() < 80;) {
            chwile.push_back(od);
            oczekiwane.push_back(WyznaczNajblizszeOgraniczenieDlaHPolaForward(*pole_, *st_[0], od));
            const std::optional<TOgraniczenie>& o = oczekiwane.back();
            if (Random(8) == 0)
                od -= Random(60);
            else
                od = o && o->tZak > od && Random(4) != 0 ? o->tZak : od + Random(Random(5) == 0 ? 400 : 30);
        }
        SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
        TSzukanieNaprzod szukanie(*pole_, *st_[0]);
        for (std::size_t i = 0; i < chwile.size(); ++i)
            ASSERT_EQ(szukanie.Najblizsze(chwile[i]), oczekiwane[i]) << chwile[i] << " " << qPrintable(Opis(oczekiwane[i]));
    }
}

// Where a walk that tries no gap shorter than the field's least work comes
// to, asked of a searcher at once, on random workstations and worker
// groups: the walk from a moment with a gap ahead searches afresh at every
// step, going on from the end of each constraint found, until the gap
// before the constraint is long enough or no constraint is ahead. With the
// workstation group's list rebuilt whole the searcher comes to the walk's
// end, counting the gaps it passed; with the list summed on demand it may
// stop at a moment the walk comes to before, where the window would grow.
TEST_F(NajblizszeOgraniczenieTest, AWalkPastGapsTooShortComesWhereSearchBySearchItWould)
{
    RandSeed = 29;
    for (int32_t proba = 0; proba < 40; ++proba) {
        SCOPED_TRACE(proba);
        ZbudujLosowo(80, 60, 80);
        const int64_t najkrotsza = Random(4) == 0 ? 1 + Random(5) : 10 + Random(60);
        for (const bool naZadanie : {false, true}) {
            SCOPED_TRACE(naZadanie ? "summed on demand" : "rebuilt whole");
            for (int32_t od = 0; od < 3000; od += 1 + Random(400)) {
                BudujListeZajetosci_GrupyStanowisk(wh_, nullptr);
                std::optional<TOgraniczenie> o = WyznaczNajblizszeOgraniczenieDlaHPolaForward(*pole_, *st_[0], od);
                if (!o || o->tRozp <= od)
                    continue;
                std::vector<int32_t> droga{od};
                std::vector<uint64_t> luk{0};
                for (int32_t x = od; o && !(x < o->tRozp && o->tRozp - x >= najkrotsza);) {
                    const bool luka = x < o->tRozp;
                    x = o->tZak;
                    o = WyznaczNajblizszeOgraniczenieDlaHPolaForward(*pole_, *st_[0], x);
                    droga.push_back(x);
                    luk.push_back(luk.back() + (luka ? 1 : 0));
                }
                if (naZadanie)
                    SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
                TSzukanieNaprzod szukanie(*pole_, *st_[0]);
                ASSERT_TRUE(szukanie.Najblizsze(od).has_value());
                uint64_t pominiete = 0;
                const int32_t za = szukanie.DoLuki(od, najkrotsza, pominiete);
                const auto i = static_cast<std::size_t>(std::find(droga.begin(), droga.end(), za) - droga.begin());
                ASSERT_LT(i, droga.size()) << od << " came to " << za;
                if (!naZadanie)
                    EXPECT_EQ(za, droga.back()) << od;
                EXPECT_EQ(pominiete, luk[i]) << od;
                EXPECT_EQ(szukanie.Najblizsze(za), WyznaczNajblizszeOgraniczenieDlaHPolaForward(*pole_, *st_[0], za));
            }
        }
    }
}

} // namespace zorv::test
