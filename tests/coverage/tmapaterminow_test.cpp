/*
 * The tests build small maps of groups, candidates and time slots, call the map's methods on them,
 * and compare the resulting lists as text. They cover links between duplicate candidates,
 * reservations and their rollback, trimming, saved copies, the removal of groups, and the reuse of
 * freed entries. Slots read "from-to:capacity/free/taken", and a bare "0-10" stands for
 * "0-10:1/1/0". A test usually gets its map from the fixture, changes it directly or through the
 * helpers here, and then reads candidates back by their place in the map. The last test drives two
 * equal maps through the same random steps, one saving copies at once and one lazily, and compares
 * them after each step.
 */
#include "coverage/tmapaterminow.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

#include "coverage/pokryciezbiorcze.h"
#include "coverage/usunwybranewgduplikatow.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/twariantoperacji.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpole.h"
#include "support/mapafixture.h"

namespace zorv::test {
namespace {

using E = TElementListyPokrycia;

// The map is const but the group comes back mutable, because constness does not pass through the
// owning pointer. at() throws on an index out of range, so a wrong index fails the test instead of
// reading stray memory. The index is a position: once a group is erased, the same number names the
// group after it.
TPTGrupy& Grupa(const TMapaTerminow& mapa, std::size_t i)
{
    return *mapa.ListaPTGrup.at(i);
}

// Both indices are positions, not ids, so removing an earlier candidate of the group shifts the
// later ones down. A reference taken before a removal still names its own object, while a new call
// with the same index may name another.
TPTZasobu& Kandydat(const TMapaTerminow& mapa, std::size_t grupa, std::size_t i)
{
    return *Grupa(mapa, grupa).ListaPTZasobow.at(i);
}

// "group:Id" of each duplicate, the group by its place in the map.
QString Duplikaty(const TMapaTerminow& mapa, const TPTZasobu& wptz)
{
    QStringList opis;
    // The outer loop follows the candidate's own list, so the text also fixes the order in which
    // duplicates were linked. A duplicate whose group is not in this map adds nothing to the text.
    for (const TPTZasobu* d : wptz.ListaDuplikatow)
        for (std::size_t g = 0; g < mapa.ListaPTGrup.size(); ++g)
            if (mapa.ListaPTGrup[g].get() == d->wPTGrupy)
                opis << QString::number(g) + u':' + d->IdZasobu;
    return opis.join(u' ');
}

// What the work computation does to reserve `jednostki` units of the
// candidate's slot at `indeks`: its own list and its duplicates give them
// up, and the group records the slot as it then stands.
void Rezerwuj(TPTGrupy& grupa, TPTZasobu& wptz, std::size_t indeks, int32_t jednostki)
{
    // The slot is copied because the next call updates the very list it sits in, and the
    // duplicates must then be given the same range and state as they were before that update.
    const TTermin u = wptz.ListaPokryciaTerminow.at(indeks);
    E::AktualizacjaListy(wptz.ListaPokryciaTerminow, u, jednostki, true);
    wptz.AktualizacjaTerminu_NaZasobachDublowanych(u, jednostki);
    // The slot is read again by its index, which works because the reservation covers the whole
    // slot and so leaves its place in the candidate's list unchanged. A duplicate may be split
    // instead: reserving 0-10 turns a duplicate's 0-30 into 0-10 and 10-30.
    grupa.DodajPTRezerwacje(&grupa, &wptz, wptz.ListaPokryciaTerminow.at(indeks));
}

// Pr1 stands in three groups, so each of its candidates links the other two, those of later groups
// first: from group 0 the text is "2:Pr1 1:Pr1". Pr2 occurs once and has no link. The removals
// that follow must unlink on both sides, or the remaining candidates would still point at a
// destroyed one.
TEST_F(MapaTest, ResourceInThreeGroupsHasTwoDuplicatesInEachUntilRemoved)
{
    TMapaTerminow& mapa = Mapa({
        {"GrPr1", {{"Pr1", "0-10"}, {"Pr2", "0-10"}}},
        {"GrPr2", {{"Pr1", "0-10"}}},
        {"GrPr3", {{"Pr3", "0-10"}, {"Pr1", "0-10"}}},
    });
    EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, 0, 0)), "2:Pr1 1:Pr1");
    EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, 1, 0)), "2:Pr1 0:Pr1");
    EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, 2, 1)), "1:Pr1 0:Pr1");
    EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, 0, 1)), "");

    // UsunPTzasob takes the pointer by reference and sets it to null, so it needs a named
    // variable. The emptied group stays in the map, which is why the group numbers in the
    // expectations below do not shift.
    TPTZasobu* usuwany = &Kandydat(mapa, 1, 0);
    Grupa(mapa, 1).UsunPTzasob(usuwany);
    EXPECT_EQ(usuwany, nullptr);
    EXPECT_TRUE(Grupa(mapa, 1).ListaPTZasobow.empty());
    EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, 0, 0)), "2:Pr1");
    EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, 2, 1)), "0:Pr1");

    // Here the argument survives and its duplicates leave their groups: group 2 held Pr3 and Pr1
    // and keeps only Pr3, which moves nowhere as it was first. The lookup by id must then find the
    // surviving Pr1 in group 0.
    Grupa(mapa, 0).UsunDuplikatyPTzasobu(&Kandydat(mapa, 0, 0));
    EXPECT_EQ(Grupa(mapa, 2).ListaPTZasobow.size(), 1u);
    EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, 0, 0)), "");
    EXPECT_EQ(mapa.wPTZasobu("Pr1"), &Kandydat(mapa, 0, 0));
    EXPECT_EQ(mapa.wPTZasobu("Pr3"), &Kandydat(mapa, 2, 0));
}

struct PrzypadekDuplikatow {
    const char* nazwa;
    // An initializer_list does not own its elements. They live as long as the array of cases
    // because that array is initialised in place with braces; a copy of a case that outlived the
    // array would refer to destroyed elements.
    std::initializer_list<GrupaMapy> grupy;
    // The duplicates of the first candidate of the first and of the last
    // group, as Duplikaty writes them.
    const char* pierwszego;
    const char* ostatniego;
};

// Few candidates: a lone one has no duplicate, two of one resource find
// each other in one group or across two.
TEST_F(MapaTest, FewCandidatesLinkExactlyTheirDuplicates)
{
    // In a map with a single group the first and the last group are the same, so both expected
    // texts describe one candidate. In the last case Pr1 stands twice in group 0, and the first
    // entry finds the second as "0:Pr1".
    const PrzypadekDuplikatow przypadki[] = {
        {"a lone candidate", {{"", {{"M1", "0-10"}}}}, "", ""},
        {"one resource in two groups", {{"", {{"M1", "0-10"}}}, {"GrPr1", {{"M1", "0-10"}}}}, "1:M1", "0:M1"},
        {"two resources in two groups", {{"", {{"M1", "0-10"}}}, {"GrPr1", {{"M2", "0-10"}}}}, "", ""},
        {"one resource twice in a group", {{"GrPr1", {{"Pr1", "0-10"}, {"Pr1", "5-10"}}}}, "0:Pr1", "0:Pr1"},
    };
    for (const PrzypadekDuplikatow& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TMapaTerminow& mapa = Mapa(p.grupy);
        EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, 0, 0)), QString::fromUtf8(p.pierwszego));
        EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, mapa.ListaPTGrup.size() - 1, 0)), QString::fromUtf8(p.ostatniego));
    }
}

// A single call for M1 in group 0 makes three reservations, one for M1 and one for each of its
// duplicates in groups 1 and 2. All three are kept in the list of group 0, although two of them
// name another group. Pr1 is no duplicate of M1, so looking it up gives null.
TEST_F(MapaTest, ReservationsAreOnePerGroupAndCandidateDuplicatesIncluded)
{
    TMapaTerminow& mapa = Mapa({
        {"", {{"M1", "0-10 20-30"}}},
        {"GrPr1", {{"M1", "0-30"}}},
        {"GrPr2", {{"M1", "0-30"}, {"Pr1", "0-30"}}},
    });
    TPTGrupy& g = Grupa(mapa, 0);
    TPTZasobu& m1 = Kandydat(mapa, 0, 0);
    TPTRezerwacjaTerminu* r = g.DodajPTRezerwacje(&g, &m1, m1.ListaPokryciaTerminow[0]);
    ASSERT_EQ(g.ListaRezerwacjiTerminow.size(), 3u);
    EXPECT_EQ(g.ListaRezerwacjiTerminow[0].get(), r);
    EXPECT_EQ(g.ZnajdzPTRezerwacje(&Grupa(mapa, 2), &Kandydat(mapa, 2, 0))->wPTZasobu, &Kandydat(mapa, 2, 0));
    EXPECT_EQ(g.ZnajdzPTRezerwacje(&Grupa(mapa, 1), &Kandydat(mapa, 1, 0))->wPTGrupy, &Grupa(mapa, 1));
    EXPECT_EQ(g.ZnajdzPTRezerwacje(&g, &Kandydat(mapa, 2, 1)), nullptr);

    // A second slot of the same candidate joins the reservations already there, so the same
    // pointer comes back and the count stays at three. The duplicates' reservations hold M1's
    // ranges, 0-10 and 20-30, and not the 0-30 of their own lists.
    EXPECT_EQ(g.DodajPTRezerwacje(&g, &m1, m1.ListaPokryciaTerminow[1]), r);
    ASSERT_EQ(g.ListaRezerwacjiTerminow.size(), 3u);
    for (const auto& rezerwacja : g.ListaRezerwacjiTerminow)
        EXPECT_EQ(OpisTerminow(rezerwacja->ListaZarezerwowanychTerminow), "0-10:1/1/0 20-30:1/1/0");
}

// The units must not exceed the capacity, since the test expects the free count after the
// reservation to be exactly their difference, for example 3 - 2 = 1.
struct PrzypadekCofniecia {
    const char* nazwa;
    int32_t pojemnosc;
    int32_t jednostki;
};

// A rollback gives back exactly the units reserved, on the resource and on
// its duplicate in another group, clears the kind and leaves the laid work:
// a slot of capacity 2 of which one unit was taken is free for 2 again (the
// correction "free += taken" of a copy taken after the reservation would
// make it 3).
TEST_F(MapaTest, RollbackGivesBackExactlyTheUnitsReserved)
{
    const PrzypadekCofniecia przypadki[] = {
        {"one unit of a unit slot", 1, 1},
        {"one unit of two", 2, 1},
        {"two units of three", 3, 2},
    };
    for (const PrzypadekCofniecia& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString c = QString::number(p.pojemnosc);
        TMapaTerminow& mapa = Mapa({{"", {{"M1", "0-10:" + c + " 20-30:" + c}}}, {"GrPr1", {{"M1", "0-30:" + c}}}});
        TPTZasobu& m1 = Kandydat(mapa, 0, 0);
        TPTZasobu& duplikat = Kandydat(mapa, 1, 0);
        // Both values are set before the reservation, so the recorded slot carries them as well.
        // The rollback must treat them differently: the kind goes back to 0 while the used time of
        // 7 stays.
        m1.ListaPokryciaTerminow[0].Typ = 1;
        m1.ListaPokryciaTerminow[0].tjZuzyty = 7;
        Rezerwuj(Grupa(mapa, 0), m1, 0, p.jednostki);
        ASSERT_EQ(m1.ListaPokryciaTerminow[0].Poj_Wolna, p.pojemnosc - p.jednostki);
        ASSERT_EQ(duplikat.ListaPokryciaTerminow[0].Poj_Wolna, p.pojemnosc - p.jednostki);

        mapa.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&Grupa(mapa, 0));
        const QString wolne = c + u'/' + c + QStringLiteral("/0");
        EXPECT_EQ(OpisTerminow(m1.ListaPokryciaTerminow), "0-10:" + wolne + " 20-30:" + wolne);
        EXPECT_EQ(m1.ListaPokryciaTerminow[0].Typ, 0);
        EXPECT_EQ(m1.ListaPokryciaTerminow[0].tjZuzyty, 7);
        // The rollback returns the units but does not join the pieces. Reserving 0-10 had split
        // the duplicate's 0-30 at 10, and it stays split, with both pieces completely free again.
        EXPECT_EQ(OpisTerminow(duplikat.ListaPokryciaTerminow), "0-10:" + wolne + " 10-30:" + wolne);
        EXPECT_TRUE(Grupa(mapa, 0).ListaRezerwacjiTerminow.empty());
    }
}

TEST_F(MapaTest, RollbackDropsCorrectionsThatMeetNoSlotAndFollowsDependentGroups)
{
    // The dependence is declared before the map is built, because a group reads it when it is
    // created.
    Zalezna("GrPr1", "M1");
    TMapaTerminow& mapa = Mapa({{"", {{"M1", "0-10 20-30"}}}, {"GrPr1", {{"Pr1", "0-30"}}}});
    TPTZasobu& m1 = Kandydat(mapa, 0, 0);
    TPTZasobu& pr1 = Kandydat(mapa, 1, 0);
    // The rollback below is asked for group 0 alone. This link from M1 is what leads it on to
    // group 1, whose slot must be free again and whose reservations must be gone. A correction
    // that finds no matching slot is dropped: 0-10 is not put back into M1's list, and 20-30 is
    // left as it was.
    m1.wPTGrupyZaleznej = &Grupa(mapa, 1);
    Rezerwuj(Grupa(mapa, 0), m1, 0, 1);
    Rezerwuj(Grupa(mapa, 1), pr1, 0, 1);
    // The resource's list was cut meanwhile: nothing there to give back to.
    E::UsunTerminZlisty(m1.ListaPokryciaTerminow, Terminy("0-10")[0]);

    mapa.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&Grupa(mapa, 0));
    EXPECT_EQ(OpisTerminow(m1.ListaPokryciaTerminow), "20-30:1/1/0");
    EXPECT_EQ(OpisTerminow(pr1.ListaPokryciaTerminow), "0-30:1/1/0");
    EXPECT_TRUE(Grupa(mapa, 1).ListaRezerwacjiTerminow.empty());
}

// The one expected text holds for both candidates of the group, so an action that reached only the
// first would fail.
struct PrzypadekPrzyciecia {
    const char* nazwa;
    std::function<void(TPTGrupy&)> dzialanie;
    const char* oczekiwane;
};

// After the slot come its kind, the used time as an integer and the same time as a real number.
// The kind prints as "tj" for the value 1 that the test sets, and as "Nn" for a slot without work.
QString ZUzyciem(const TListaTerminow& lista)
{
    QStringList s;
    for (const TTermin& wt : lista)
        s << OpisTerminu(wt) + QStringLiteral(" %1 %2 %3").arg(wt.TypOpis()).arg(wt.tjZuzyty).arg(wt.tjZuzytyR);
    return s.join(QStringLiteral(" | "));
}

// Trimming the candidates' lists at a point keeps each slot's used time in
// proportion, the real twin with the integer.
TEST_F(MapaTest, TrimmingAndReleasingSlotsBeforeOrAfterAPoint)
{
    // The used time follows the length that is kept: cutting 0-10 with 10 used at 4 leaves 4-10
    // with 10 * 6 / 10 = 6. Slots that only touch the point are not split. Releasing, unlike
    // removing, keeps the earlier piece as a free slot, and it splits a slot that was already free
    // too, so 20-30 released before 25 becomes 20-25 and 25-30.
    const PrzypadekPrzyciecia przypadki[] = {
        {"after 30: a slot ending there stays, one starting there goes",
         [](TPTGrupy& g) { g.UsunTerminyPoDdo(30); }, "0-10:2/1/1 tj 10 10 | 20-30:1/1/0 Nn 0 0"},
        {"after 5: the slot ends there with half its work", [](TPTGrupy& g) { g.UsunTerminyPoDdo(5); },
         "0-5:2/1/1 tj 5 5"},
        {"before 4: the slot starts there with 6 of its 10", [](TPTGrupy& g) { g.UsunTerminyPrzedOd(4); },
         "4-10:2/1/1 tj 6 6 | 20-30:1/1/0 Nn 0 0 | 30-40:1/1/0 Nn 0 0"},
        {"before 20: the slots ending there go", [](TPTGrupy& g) { g.UsunTerminyPrzedOd(20); },
         "20-30:1/1/0 Nn 0 0 | 30-40:1/1/0 Nn 0 0"},
        {"released before 4: the later piece keeps 6, the earlier is free",
         [](TPTGrupy& g) { g.ZwolnijTerminyPrzedOd(4); },
         "0-4:2/2/0 Nn 0 0 | 4-10:2/1/1 tj 6 6 | 20-30:1/1/0 Nn 0 0 | 30-40:1/1/0 Nn 0 0"},
        {"released before 25", [](TPTGrupy& g) { g.ZwolnijTerminyPrzedOd(25); },
         "0-10:2/2/0 Nn 0 0 | 20-25:1/1/0 Nn 0 0 | 25-30:1/1/0 Nn 0 0 | 30-40:1/1/0 Nn 0 0"},
    };
    for (const PrzypadekPrzyciecia& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TMapaTerminow& mapa = Mapa({{"", {{"M1", "0-10:2/1/1 20-30 30-40"}, {"M2", "0-10:2/1/1 20-30 30-40"}}}});
        for (const auto& wptz : Grupa(mapa, 0).ListaPTZasobow) {
            // The slot text sets capacities only, so the work is added by hand. Its used time
            // equals the slot's length of 10, which makes each expected share equal to the length
            // of the piece that is kept.
            TTermin& praca = wptz->ListaPokryciaTerminow[0];
            praca.Typ = 1;
            praca.tjZuzyty = 10;
            praca.tjZuzytyR = 10;
        }
        p.dzialanie(Grupa(mapa, 0));
        EXPECT_EQ(ZUzyciem(Kandydat(mapa, 0, 0).ListaPokryciaTerminow), QString::fromUtf8(p.oczekiwane));
        EXPECT_EQ(ZUzyciem(Kandydat(mapa, 0, 1).ListaPokryciaTerminow), QString::fromUtf8(p.oczekiwane));
    }
}

TEST_F(MapaTest, FinalCopyRestoreReturnsEveryCounterAndList)
{
    TMapaTerminow& mapa = Mapa({{"", {{"M1", "0-10"}}}, {"GrPr1", {{"Pr1", "0-20"}}}});
    mapa.ListaPokryciaTerminow = Terminy("0-10");
    // The ten fields of a group get ten different values, 10 to 17 with two halves for v = 10, so
    // a field restored from its neighbour shows up. The halves would also reveal a real counter
    // that passed through an integer. The later call with 50 shares no value with these.
    const auto ustaw = [&](int32_t v) {
        for (const auto& g : mapa.ListaPTGrup) {
            g->tj_Zuzyty = v;
            g->tj_ZuzytyR = v + 0.5;
            g->tpz_Zuzyty = v + 1;
            g->tj_BiezacyZuzyty = v + 2;
            g->tj_BiezacyZuzytyR = v + 2.5;
            g->tpz_BiezacyZuzyty = v + 3;
            g->KoniecOp = v + 4;
            g->KoniecTpz = v + 5;
            g->PoczatekOp = v + 6;
            g->PoczatekTpz = v + 7;
        }
    };
    // The state is taken as text, so later changes to the map cannot alter the saved one. The
    // lists are appended after the chain of arg calls, which keeps their text out of the
    // placeholder replacement. Reservations are not part of the state.
    const auto stan = [&] {
        QString s = OpisTerminow(mapa.ListaPokryciaTerminow);
        for (const auto& g : mapa.ListaPTGrup) {
            s += QStringLiteral(" | %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 ")
                     .arg(g->tj_Zuzyty)
                     .arg(g->tj_ZuzytyR)
                     .arg(g->tpz_Zuzyty)
                     .arg(g->tj_BiezacyZuzyty)
                     .arg(g->tj_BiezacyZuzytyR)
                     .arg(g->tpz_BiezacyZuzyty)
                     .arg(g->KoniecOp)
                     .arg(g->KoniecTpz)
                     .arg(g->PoczatekOp)
                     .arg(g->PoczatekTpz)
                + OpisTerminow(g->ListaPokryciaTerminow);
            for (const auto& z : g->ListaPTZasobow)
                s += u' ' + OpisTerminow(z->ListaPokryciaTerminow);
        }
        return s;
    };
    ustaw(10);
    // The group's own list is made different from its candidate's 0-20 with capacity 1, so
    // restoring one from the other's copy would be noticed.
    Grupa(mapa, 1).ListaPokryciaTerminow = Terminy("0-20:3");
    mapa.TworzenieKopiiKoncowejListPokryciaTerminow();
    const QString zapisany = stan();

    ustaw(50);
    mapa.ListaPokryciaTerminow = Terminy("5-6");
    Grupa(mapa, 1).ListaPokryciaTerminow.clear();
    Rezerwuj(Grupa(mapa, 0), Kandydat(mapa, 0, 0), 0, 1);
    E::UsunTerminZlisty(Kandydat(mapa, 1, 0).ListaPokryciaTerminow, Terminy("5-8")[0]);
    // Without this check the final comparison would also pass if the changes above had done
    // nothing, and would then say nothing about the restore.
    ASSERT_NE(stan(), zapisany);

    mapa.Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze();
    EXPECT_EQ(stan(), zapisany);
}

// Saving with true passes over groups marked OK, so group 2 keeps an empty copy and a saved
// counter of 0 instead of 4. Restoring group 0 then follows M1's link into group 1 and brings back
// 4 and 0-10 in both. Group 2 is not linked and keeps the changed 9 and 3-4.
TEST_F(MapaTest, CopiesOfGroupsNotOkAndAGroupRestoredWithItsDependentGroup)
{
    Zalezna("GrPr1", "M1");
    TMapaTerminow& mapa = Mapa({{"", {{"M1", "0-10"}}}, {"GrPr1", {{"Pr1", "0-10"}}}, {"GrPr2", {{"Pr2", "0-10"}}}});
    Kandydat(mapa, 0, 0).wPTGrupyZaleznej = &Grupa(mapa, 1);
    Grupa(mapa, 2).OK = true;
    for (const auto& g : mapa.ListaPTGrup)
        g->tj_Zuzyty = 4;
    mapa.TworzenieKopiiListPokryciaTerminow(true);
    EXPECT_EQ(OpisTerminow(Kandydat(mapa, 1, 0).ListaPokryciaTerminow_Kopia), "0-10:1/1/0");
    EXPECT_TRUE(Kandydat(mapa, 2, 0).ListaPokryciaTerminow_Kopia.empty());
    EXPECT_EQ(Grupa(mapa, 2).tj_ZuzytyKopia, 0);

    for (const auto& g : mapa.ListaPTGrup) {
        g->tj_Zuzyty = 9;
        g->ListaPTZasobow[0]->ListaPokryciaTerminow = Terminy("3-4");
    }
    Grupa(mapa, 0).Przywroc_ListePokryciaTerminow_ZKopii_WCalejStrukturze();
    EXPECT_EQ(Grupa(mapa, 0).tj_Zuzyty, 4);
    EXPECT_EQ(OpisTerminow(Kandydat(mapa, 0, 0).ListaPokryciaTerminow), "0-10:1/1/0");
    EXPECT_EQ(Grupa(mapa, 1).tj_Zuzyty, 4);
    EXPECT_EQ(OpisTerminow(Kandydat(mapa, 1, 0).ListaPokryciaTerminow), "0-10:1/1/0");
    EXPECT_EQ(Grupa(mapa, 2).tj_Zuzyty, 9);
    EXPECT_EQ(OpisTerminow(Kandydat(mapa, 2, 0).ListaPokryciaTerminow), "3-4:1/1/0");
}

// Requirements of the competence groups, as the schedule's chosen list holds
// them.
std::vector<TKompetencja*> Wymagania(std::vector<std::unique_ptr<TKompetencja>>& wlasne,
                                     std::initializer_list<THGrupaKompetencji*> grupy)
{
    // The requirements belong to wlasne and the returned list only points at them, so wlasne must
    // outlive it. Each object is allocated separately, so the pointers stay valid when wlasne
    // grows and moves its elements.
    std::vector<TKompetencja*> lwk;
    for (THGrupaKompetencji* g : grupy) {
        wlasne.push_back(std::make_unique<TKompetencja>());
        wlasne.back()->wGrupyKompetencji = g->wGrupyKompetencji;
        lwk.push_back(wlasne.back().get());
    }
    return lwk;
}

// A dependent group is dropped for either of two reasons: its superior is not in the map, as with
// GrPr1, which needs the absent M2, or it has no candidates, as with GrPr3, whose superior M1 is
// present. What pointed at the dropped groups must be cleared too: the link from M1 to GrPr3, and
// the duplicate link from Pr1 in GrPr2 to Pr1 in GrPr1.
TEST_F(MapaTest, DependentGroupWithoutItsSuperiorIsDroppedWithItsRequirement)
{
    Zalezna("GrPr1", "M2");
    Zalezna("GrPr3", "M1");
    TMapaTerminow& mapa = Mapa({
        {"", {{"M1", "0-10"}}},
        {"GrPr1", {{"Pr1", "0-10"}}},
        {"GrPr2", {{"Pr1", "0-10"}}},
        {"GrPr3", {}},
    });
    std::vector<std::unique_ptr<TKompetencja>> wlasne;
    std::vector<TKompetencja*> lwk = Wymagania(wlasne, {HGrupa("GrPr1"), HGrupa("GrPr2"), HGrupa("GrPr3")});
    TPTGrupy* bezKandydatow = &Grupa(mapa, 3);
    Kandydat(mapa, 0, 0).wPTGrupyZaleznej = bezKandydatow;

    // The call works on a copy, so lwk is still complete for the second half even if the call were
    // to change the list. With false the requirements must stay as they are, although two groups
    // go.
    std::vector<TKompetencja*> bezZmian = lwk;
    mapa.UsunPTGrupyZalezneOdUsunietychPTZasobow(bezZmian, false);
    EXPECT_EQ(bezZmian, lwk);
    ASSERT_EQ(mapa.ListaPTGrup.size(), 2u);
    EXPECT_EQ(Grupa(mapa, 1).wHGrupyK, HGrupa("GrPr2"));
    EXPECT_EQ(Duplikaty(mapa, Kandydat(mapa, 1, 0)), "");
    EXPECT_EQ(Kandydat(mapa, 0, 0).wPTGrupyZaleznej, nullptr);

    // In this map GrPr3 has both its superior and a candidate, so only GrPr1 goes, and with true
    // its requirement goes with it. The requirement for GrPr2 remains although this map has no
    // such group: having no group is not a reason for removal.
    TMapaTerminow& druga = Mapa({{"", {{"M1", "0-10"}}}, {"GrPr1", {{"Pr1", "0-10"}}}, {"GrPr3", {{"Pr3", "0-10"}}}});
    druga.UsunPTGrupyZalezneOdUsunietychPTZasobow(lwk, true);
    ASSERT_EQ(druga.ListaPTGrup.size(), 2u);
    EXPECT_EQ(Grupa(druga, 1).wHGrupyK, HGrupa("GrPr3"));
    ASSERT_EQ(lwk.size(), 2u);
    EXPECT_EQ(lwk[0]->wGrupyKompetencji, HGrupa("GrPr2")->wGrupyKompetencji);
}

TEST_F(MapaTest, ClearingReservationsOfGroupsNotOkReachesTheirDependentGroups)
{
    TMapaTerminow& mapa = Mapa({
        {"", {{"M1", "0-10"}}},
        {"GrPr1", {{"Pr1", "0-10"}}},
        {"GrPr2", {{"Pr2", "0-10"}}},
        {"GrPr3", {{"Pr3", "0-10"}}},
    });
    for (std::size_t g = 0; g < 4; ++g)
        Rezerwuj(Grupa(mapa, g), Kandydat(mapa, g, 0), 0, 1);
    Grupa(mapa, 0).OK = true;
    Grupa(mapa, 2).OK = true;
    Grupa(mapa, 3).OK = true;
    // Only group 1 is not OK, and its candidate leads group 2. Clearing with true therefore
    // empties group 1 and, through this link, group 2 in spite of its OK mark, while groups 0 and
    // 3 keep their single reservation. With false the mark is ignored and all four are emptied.
    Kandydat(mapa, 1, 0).wPTGrupyZaleznej = &Grupa(mapa, 2);

    mapa.UsunPTRezerwacjeTerminow(true);
    EXPECT_EQ(Grupa(mapa, 0).ListaRezerwacjiTerminow.size(), 1u);
    EXPECT_TRUE(Grupa(mapa, 1).ListaRezerwacjiTerminow.empty());
    EXPECT_TRUE(Grupa(mapa, 2).ListaRezerwacjiTerminow.empty());
    EXPECT_EQ(Grupa(mapa, 3).ListaRezerwacjiTerminow.size(), 1u);

    mapa.UsunPTRezerwacjeTerminow(false);
    for (const auto& g : mapa.ListaPTGrup)
        EXPECT_TRUE(g->ListaRezerwacjiTerminow.empty());
}

TEST_F(MapaTest, SlotCutOutOfTheSuperiorWorkstationAndItsDependentGroup)
{
    Zalezna("GrPr1", "M1");
    TMapaTerminow& mapa = Mapa({{"", {{"M1", "0-20"}, {"M2", "0-20"}}}, {"GrPr1", {{"Pr1", "0-20"}}}});
    // The copies are taken first so that the cut has something to act on there. If a slot were cut
    // from the working lists alone, a later restore would bring it back.
    mapa.TworzenieKopiiListPokryciaTerminow(false);
    mapa.CofnijTerminWGrupieZaleznejIZasobieNadrzednym(Terminy("5-8")[0], &Grupa(mapa, 1));
    for (const TPTZasobu* ciety : {&Kandydat(mapa, 0, 0), &Kandydat(mapa, 1, 0)}) {
        EXPECT_EQ(OpisTerminow(ciety->ListaPokryciaTerminow), "0-5:1/1/0 8-20:1/1/0");
        EXPECT_EQ(OpisTerminow(ciety->ListaPokryciaTerminow_Kopia), "0-5:1/1/0 8-20:1/1/0");
    }
    EXPECT_EQ(OpisTerminow(Kandydat(mapa, 0, 1).ListaPokryciaTerminow), "0-20:1/1/0");

    // Once the dependent group is OK its own candidate is left alone and only the superior
    // workstation is cut: 10-12 leaves M1 but not Pr1. M2 is not the superior of the group and is
    // not touched by the first cut either.
    Grupa(mapa, 1).OK = true;
    mapa.CofnijTerminWGrupieZaleznejIZasobieNadrzednym(Terminy("10-12")[0], &Grupa(mapa, 1));
    EXPECT_EQ(OpisTerminow(Kandydat(mapa, 0, 0).ListaPokryciaTerminow), "0-5:1/1/0 8-10:1/1/0 12-20:1/1/0");
    EXPECT_EQ(OpisTerminow(Kandydat(mapa, 1, 0).ListaPokryciaTerminow), "0-5:1/1/0 8-20:1/1/0");
}

// A group made without a competence group takes its external id from the variant behind the field,
// here 77. With a competence group that group's own id, 41, wins although the same field is
// passed. With neither, the id is -1. Both source ids are set before the groups are created, since
// they are read at that moment.
TEST_F(MapaTest, GroupsTakeTheirExternalIdAndDependenceAtCreation)
{
    Zalezna("GrPr1", "M1");
    HGrupa("GrPr1")->wGrupyKompetencji->Id_zewnetrzny = 41;
    TProcesTech* proces = DodajProces(Program(), {5}, HStanowisko("M1")->wStanowiska);
    TWariantOperacji* ww = proces->ListaOperacjiTechnol.front()->ListaWariantow.front().get();
    ww->ID_zewnetrzny = 77;
    THPole pole(ww, nullptr);
    TMapaTerminow* mapa = UtworzMapeTerminow(wh_);
    const TPTGrupy* stanowiska = mapa->DodajPTGrupy(nullptr, nullptr, &pole);
    const TPTGrupy* pracownicy = mapa->DodajPTGrupy(HGrupa("GrPr1"), nullptr, &pole);
    EXPECT_EQ(stanowiska->Id_Zewnetrzny, 77);
    EXPECT_FALSE(stanowiska->Zalezna);
    EXPECT_EQ(pracownicy->Id_Zewnetrzny, 41);
    EXPECT_TRUE(pracownicy->Zalezna);
    EXPECT_EQ(pracownicy->wHGrupyK, HGrupa("GrPr1"));
    EXPECT_EQ(mapa->DodajPTGrupy(nullptr, nullptr, nullptr)->Id_Zewnetrzny, -1);
}

TEST_F(MapaTest, DuplicatesLeaveTheChoicesOfTheirGroups)
{
    TMapaTerminow& mapa = Mapa({
        {"", {{"M1", "0-10"}, {"M2", "0-10"}}},
        {"GrPr1", {{"Pr1", "0-10"}, {"M1", "0-10"}}},
        {"GrPr2", {{"Pr1", "0-10"}, {"Pr2", "0-10"}}},
    });
    THGrupaKompetencji* grPr2 = HGrupa("GrPr2");
    grPr2->ListaWybranychHPracownikow = {HPracownik("Pr2"), HPracownik("Pr1")};
    TProcesTech* proces = DodajProces(Program(), {5}, HStanowisko("M1")->wStanowiska);
    TOperacjaTech* op = proces->ListaOperacjiTechnol.front().get();
    op->DodajUsunWariant(HStanowisko("M2")->wStanowiska, true);
    wh_.ListaWybranychWariantow = {op->ListaWariantow[0].get(), op->ListaWariantow[1].get()};

    // Pr1 of GrPr1 has its duplicate in GrPr2, so it leaves the chosen workers of GrPr2 and the
    // chosen variants stay at two. M1 of GrPr1 has its duplicate among the workstations, so the
    // second call takes the variant of M1 out of the chosen variants and leaves that of M2.
    UsunZListWybranychZasobowWgDuplikatowPTzasobu(wh_, Kandydat(mapa, 1, 0), op);
    EXPECT_EQ(grPr2->ListaWybranychHPracownikow, std::vector<THPracownik*>{HPracownik("Pr2")});
    EXPECT_EQ(wh_.ListaWybranychWariantow.size(), 2u);

    UsunZListWybranychZasobowWgDuplikatowPTzasobu(wh_, Kandydat(mapa, 1, 1), op);
    EXPECT_EQ(wh_.ListaWybranychWariantow, std::vector<TWariantOperacji*>{op->ListaWariantow[1].get()});
}

// Entries removed, pruned and freed in every order leave nothing behind (the
// sanitizers watch), and an entry that comes back from the freed storage
// starts as a new one.
TEST_F(MapaTest, MapsPrunedInAnyOrderFreeCleanlyAndComeBackNew)
{
    Zalezna("GrPr2", "M1");
    // Values 0 to 6 each prune the map in a different way, and 7 falls to the default, where the
    // full map is freed with nothing removed beforehand.
    for (int kolejnosc = 0; kolejnosc < 8; ++kolejnosc) {
        SCOPED_TRACE(kolejnosc);
        TMapaTerminow& mapa = Mapa({
            {"", {{"M1", "0-10 20-30"}, {"M2", "0-30:2"}}},
            {"GrPr1", {{"Pr1", "0-30"}, {"Pr2", "0-30"}, {"M2", "0-30"}}},
            {"GrPr2", {{"Pr2", "0-30"}, {"Pr1", "0-30"}}},
            {"GrPr3", {{"Pr1", "0-30"}}},
        });
        Kandydat(mapa, 0, 0).wPTGrupyZaleznej = &Grupa(mapa, 2);
        // Counters, reservations and both kinds of copies are filled before the pruning, so that
        // entries go back to the storage with leftovers in them. Without that, the checks on the
        // new map at the end could pass even if nothing were reset.
        for (std::size_t g = 0; g < mapa.ListaPTGrup.size(); ++g) {
            Grupa(mapa, g).tj_Zuzyty = 5;
            Rezerwuj(Grupa(mapa, g), Kandydat(mapa, g, 0), 0, 1);
        }
        mapa.TworzenieKopiiListPokryciaTerminow(false);
        mapa.TworzenieKopiiKoncowejListPokryciaTerminow();
        std::vector<TKompetencja*> lwk;
        switch (kolejnosc) {
        case 0: {
            TPTZasobu* m1 = &Kandydat(mapa, 0, 0);
            Grupa(mapa, 0).UsunPTzasob(m1);
            mapa.UsunPTGrupyZalezneOdUsunietychPTZasobow(lwk, true);
            break;
        }
        case 1:
            Grupa(mapa, 1).UsunDuplikatyPTzasobu(&Kandydat(mapa, 1, 0));
            break;
        case 2:
            // The index is unsigned, so it is compared before it is decreased; a test for g >= 0
            // would never end. The front candidate is fetched anew on each turn because
            // UsunPTzasob destroys it.
            for (std::size_t g = mapa.ListaPTGrup.size(); g-- > 0;)
                while (!Grupa(mapa, g).ListaPTZasobow.empty()) {
                    TPTZasobu* z = Grupa(mapa, g).ListaPTZasobow.front().get();
                    Grupa(mapa, g).UsunPTzasob(z);
                }
            break;
        case 3:
            mapa.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&Grupa(mapa, 0));
            mapa.UsunPTRezerwacjeTerminow(false);
            break;
        case 4:
            // The group is erased straight from the list, while candidates of other groups still
            // count its candidates among their duplicates and reservations elsewhere name them.
            mapa.ListaPTGrup.erase(mapa.ListaPTGrup.begin() + 1);
            break;
        case 5:
            mapa.ListaPTGrup.pop_back();
            mapa.ListaPTGrup.erase(mapa.ListaPTGrup.begin());
            break;
        case 6: {
            TPTZasobu* pr1 = &Kandydat(mapa, 3, 0);
            Grupa(mapa, 3).UsunPTzasob(pr1);
            // The final copies were taken while group 3 still had its candidate, so the restore
            // has to cope with a group that is now empty.
            mapa.Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze();
            break;
        }
        default:
            break;
        }
        ZwolnijMapeTerminow(wh_);
        EXPECT_EQ(wh_.MapaTerminow, nullptr);
    }

    // The groups come in another order and with other sizes than before, so entries taken from the
    // freed storage serve in new places. The expectations are the starting values of a new entry,
    // including those that are not zero: 1 for the index and -1 for the source position.
    TMapaTerminow& nowa = Mapa({{"GrPr1", {{"Pr1", "0-10"}, {"Pr2", "0-10"}}}, {"", {{"M1", "0-10"}}}});
    EXPECT_TRUE(nowa.ListaPokryciaTerminow_Kopia.empty());
    EXPECT_TRUE(nowa.ListaPokryciaTerminow_KopiaKoncowa.empty());
    for (const auto& g : nowa.ListaPTGrup) {
        EXPECT_EQ(g->tj_Zuzyty, 0);
        EXPECT_EQ(g->IndeksPozycjiDoUzycia, 1);
        EXPECT_FALSE(g->OK);
        EXPECT_TRUE(g->ListaRezerwacjiTerminow.empty());
        EXPECT_TRUE(g->ListaPokryciaTerminow_KopiaKoncowa.empty());
        for (const auto& z : g->ListaPTZasobow) {
            EXPECT_TRUE(z->Aktywny);
            EXPECT_EQ(z->PozycjaNaliscieZrodlowej, -1);
            EXPECT_EQ(z->wPTGrupyZaleznej, nullptr);
            EXPECT_TRUE(z->ListaDuplikatow.empty());
            EXPECT_TRUE(z->ListaPokryciaTerminow_Kopia.empty());
            EXPECT_EQ(z->ListaPokryciaTerminow.size(), 1u);
        }
    }
}

// A map of 2 to 4 groups, each with 1 to 3 candidates drawn from a few
// resources (so that some have duplicates), the lists drawn from `los`; the
// first candidate leads the second group.
TMapaTerminow& LosowaMapaDoKopii(std::mt19937& los,
                                 const std::function<THGrupaKompetencji*(const QString&)>& grupa,
                                 const std::function<TPTZasobu*(TPTGrupy&, const QString&)>& kandydat,
                                 THarm_RS& wh)
{
    // Both bounds are inclusive. The same seed gives the same map only if the draws come in the
    // same order, so a new draw changes everything after it. The standard leaves the
    // distribution's mapping to the library, so a failing seed need not fail under another
    // standard library.
    const auto losowa = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(los); };
    static const char* const grupy[] = {"", "GrPr1", "GrPr2"};
    static const char* const zasoby[] = {"M1", "M2", "Pr1", "Pr2", "Pr3"};
    TMapaTerminow* mapa = UtworzMapeTerminow(wh);
    for (int32_t g = losowa(2, 4); g > 0; --g) {
        const QString id = QString::fromLatin1(grupy[losowa(0, 2)]);
        TPTGrupy* wptg = mapa->DodajPTGrupy(id.isEmpty() ? nullptr : grupa(id), nullptr, nullptr);
        for (int32_t k = losowa(1, 3); k > 0; --k) {
            QStringList terminy;
            // Each slot is 2 long and the next starts at least 3 later, so slots neither touch nor
            // overlap: starts 4 and 7 give 4-6 and 7-9. The first start is at most 5, so the list
            // is not empty.
            for (int32_t od = losowa(0, 5); od < 60; od += losowa(3, 12))
                terminy << QStringLiteral("%1-%2:%3").arg(od).arg(od + 2).arg(losowa(1, 3));
            kandydat(*wptg, QString::fromLatin1(zasoby[losowa(0, 4)]))->ListaPokryciaTerminow =
                Terminy(terminy.join(u' '));
        }
    }
    mapa->UzupelnijListyDuplikatownaPTZasobach();
    // Only a workstation may lead a dependent group, so a map whose first candidate is a worker
    // has no such link. The second group exists because at least two are drawn.
    if (mapa->ListaPTGrup[0]->ListaPTZasobow[0]->wHStanowiska)
        mapa->ListaPTGrup[0]->ListaPTZasobow[0]->wPTGrupyZaleznej = mapa->ListaPTGrup[1].get();
    return *mapa;
}

// The working list and the copy of an element; a lazy copy is its working
// list.
QString ListyElementu(const TElementZKopiaOdlozona& e)
{
    const TListaTerminow& kopia = e.KopiaOdlozona() ? e.ListaPokryciaTerminow : e.ListaPokryciaTerminow_Kopia;
    return OpisTerminow(e.ListaPokryciaTerminow) + u'|' + OpisTerminow(kopia);
}

// The lists of every element.
std::vector<QString> ListyMapy(const TMapaTerminow& mapa)
{
    std::vector<QString> listy;
    for (const auto& g : mapa.ListaPTGrup) {
        listy.push_back(ListyElementu(*g));
        for (const auto& z : g->ListaPTZasobow)
            listy.push_back(ListyElementu(*z));
    }
    return listy;
}

// One slot of every candidate of the group taken by a unit and recorded as
// the group's reservation, as the placement reserves.
void Zarezerwuj(TPTGrupy& g, int32_t ktory)
{
    // The lists are changed in place, past the methods that know about lazy copies, so the caller
    // must make those copies real first. A candidate with an empty list, or whose chosen slot is
    // full, is skipped without trying another slot.
    for (const auto& z : g.ListaPTZasobow) {
        TListaTerminow& lista = z->ListaPokryciaTerminow;
        if (lista.empty())
            continue;
        TTermin& wt = lista[static_cast<std::size_t>(ktory) % lista.size()];
        if (wt.Poj_Wolna < 1)
            continue;
        --wt.Poj_Wolna;
        ++wt.Poj_Zajeta;
        // The reservation records what this step took, not everything taken so far. If a slot of
        // capacity 3 already has one unit taken, the slot goes to 2 taken but the record says 1;
        // recording 2 would make the rollback give back a unit it does not own.
        TTermin wzieta = wt;
        wzieta.Poj_Zajeta = 1;
        g.DodajPTRezerwacje(&g, z.get(), wzieta);
    }
}

// The same random steps over a map whose copies are saved at once and over
// one that saves them lazily, making them real before it changes a group's
// candidates or the group's own list, as the passes of a placement do:
// saves of every group or of those not OK, changes, reservations given back
// (which reach duplicates in other groups), slots cut from a dependent group
// and its superior, a group's list built anew from its candidates, cut to a
// pattern or loosened, restores (a workstation's dependent group with it,
// twice over without a save between), the final copies saved and restored.
// After every step both maps hold the same lists and the same copies, and
// so do the copy lists once the lazy copies are made real.
TEST_F(MapaTest, LazyCopiesGiveEveryRestoreWhatCopiesTakenAtOnceGive)
{
    Zalezna("GrPr1", "M1");
    const auto grupa = [&](const QString& id) { return HGrupa(id); };
    const auto kandydat = [&](TPTGrupy& g, const QString& id) {
        return id.startsWith(u'M') ? g.DodajPTZasobu(HStanowisko(id), nullptr) : g.DodajPTZasobu(nullptr, HPracownik(id));
    };
    for (uint32_t ziarno = 0; ziarno < 300; ++ziarno) {
        SCOPED_TRACE(ziarno);
        // Two generators with one seed produce two equal maps. The steps use a third generator,
        // and each value is drawn once and given to both maps, so they cannot drift apart through
        // the random numbers.
        std::mt19937 losA(ziarno), losB(ziarno);
        TWpisMapy<TMapaTerminow> odRazu(&LosowaMapaDoKopii(losA, grupa, kandydat, wh_));
        // The first map now belongs to its own handle. Clearing the pointer keeps the creation of
        // the second map from finding the first one there.
        wh_.MapaTerminow = nullptr;
        TMapaTerminow& leniwa = LosowaMapaDoKopii(losB, grupa, kandydat, wh_);
        ASSERT_EQ(ListyMapy(*odRazu), ListyMapy(leniwa));
        std::mt19937 los(ziarno * 7919u + 1u);
        const auto losowa = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(los); };
        for (int32_t krok = 0; krok < 60; ++krok) {
            const std::size_t g = static_cast<std::size_t>(losowa(0, static_cast<int32_t>(leniwa.ListaPTGrup.size()) - 1));
            TPTGrupy& A = Grupa(*odRazu, g);
            TPTGrupy& B = Grupa(leniwa, g);
            switch (losowa(0, 11)) {
            case 0: {
                const bool tylkoNOK = losowa(0, 1) == 1;
                odRazu->TworzenieKopiiListPokryciaTerminow(tylkoNOK);
                leniwa.TworzenieKopiiListPokryciaTerminow(tylkoNOK, true);
                break;
            }
            case 1:
                A.Przywroc_ListePokryciaTerminow_ZKopii_WCalejStrukturze();
                B.Przywroc_ListePokryciaTerminow_ZKopii_WCalejStrukturze();
                break;
            case 2: {
                const int32_t ktory = losowa(0, 9);
                // A lazy copy is the working list itself until it is made real, so this must come
                // before the change; afterwards the saved state would be lost. Only the
                // candidates' lists are changed here, so only their copies need it. The map with
                // copies taken at once needs no such call.
                B.UtrwalKopieZasobow();
                Zarezerwuj(A, ktory);
                Zarezerwuj(B, ktory);
                break;
            }
            case 3:
                odRazu->CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&A);
                leniwa.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&B);
                break;
            case 4:
                if (!A.ListaPTZasobow[0]->ListaPokryciaTerminow.empty()) {
                    // The slot is copied because the calls cut it out of the list it is read from.
                    // Reading it from the first map serves both, as the lists were equal after the
                    // previous step.
                    const TTermin wt = A.ListaPTZasobow[0]->ListaPokryciaTerminow.front();
                    odRazu->CofnijTerminWGrupieZaleznejIZasobieNadrzednym(wt, &A);
                    leniwa.CofnijTerminWGrupieZaleznejIZasobieNadrzednym(wt, &B);
                }
                break;
            case 5: {
                const int32_t od = losowa(0, 30);
                // No call makes the copies of the lazy map real here, unlike before the
                // reservation, the rebuild and the loosening. The comparison after the step thus
                // also checks that the trimming method looks after them itself.
                A.UsunTerminyPrzedOd(od);
                B.UsunTerminyPrzedOd(od);
                break;
            }
            case 6: {
                const int32_t od = losowa(0, 30);
                WyznaczZbiorczaListePokryciaTerminow(A, od, 60);
                B.UtrwalKopiePrzedPrzebudowa();
                WyznaczZbiorczaListePokryciaTerminow(B, od, 60);
                break;
            }
            case 7: {
                const TListaTerminow wzor = Terminy(QStringLiteral("%1-%2").arg(losowa(0, 20)).arg(losowa(30, 60)));
                A.WyznaczListePokryciaTerminow(wzor);
                B.WyznaczListePokryciaTerminow(wzor);
                break;
            }
            case 8: {
                const int32_t od = losowa(0, 60);
                LuzujListePokryciaTerminowWPrzedziale(A, od, od + 10);
                B.UtrwalKopie();
                LuzujListePokryciaTerminowWPrzedziale(B, od, od + 10);
                break;
            }
            case 9:
                odRazu->TworzenieKopiiKoncowejListPokryciaTerminow();
                leniwa.TworzenieKopiiKoncowejListPokryciaTerminow();
                break;
            case 10:
                odRazu->Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze();
                leniwa.Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze();
                break;
            default:
                // The assignment runs from right to left, so both groups get the opposite of the
                // first one's mark and stay equal. The mark decides which groups a later save
                // skips and whether a cut reaches the dependent group itself.
                A.OK = B.OK = !A.OK;
                break;
            }
            // A failed ASSERT leaves the test at once, so the report shows the first step where
            // the maps differ, with the seed from the trace. Later differences would only follow
            // from that one.
            ASSERT_EQ(ListyMapy(*odRazu), ListyMapy(leniwa)) << "step " << krok;
        }
        // Up to here ListyElementu showed the working list in place of a lazy copy. With no copy
        // left lazy, the last comparison reads the stored copy lists themselves.
        leniwa.UtrwalOdlozoneKopie();
        for (const auto& wg : leniwa.ListaPTGrup) {
            ASSERT_FALSE(wg->KopiaOdlozona());
            for (const auto& z : wg->ListaPTZasobow)
                ASSERT_FALSE(z->KopiaOdlozona());
        }
        ASSERT_EQ(ListyMapy(*odRazu), ListyMapy(leniwa));
    }
}

} // namespace
} // namespace zorv::test
