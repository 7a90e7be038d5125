/*
 * Tests the production system: its lists of workstations, workers and competence groups, the links
 * between them, and the texts and colours derived from them. Tests add objects through the system,
 * change or remove them by position, then compare identifiers in list order. Removal is observed
 * from two sides: a global deletion hook, counted by HakUsuwania, and the callbacks in sp.Program,
 * which tests replace with recorders. Competences are the most linked data, as a worker's list and
 * a group's list both refer to the same object. Failed searches are checked through the texts
 * collected by ScriptedDialogs().
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/tkalendarz.h"
#include "model/tsystemprodukcyjny.h"
#include "model/usuwanieobiektow.h"
#include "platform/random.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

// Keeps the list order, so one comparison checks both which objects exist and where they stand.
template <class Lista>
QStringList Identyfikatory(const Lista& lista)
{
    QStringList ids;
    for (const auto& obiekt : lista)
        ids << obiekt->Id;
    return ids;
}

// Counts deletion-hook calls and records what the hook saw when called.
class HakUsuwania {
public:
    // The hook slot is global and the stored lambda captures this. Keep one instance alive at a
    // time: a second would take over the slot, and its destructor would empty it for the first as
    // well.
    explicit HakUsuwania(std::function<void()> przyWywolaniu = {}) : przyWywolaniu_(std::move(przyWywolaniu))
    {
        HakPrzedUsunieciemObiektuModelu() = [this] {
            // Counts before the callback runs, so code called from there already sees its own call
            // included.
            ++liczba;
            if (przyWywolaniu_)
                przyWywolaniu_();
        };
    }
    // Empties the slot so that the lambda cannot run with a dead object after the test ends.
    ~HakUsuwania() { HakPrzedUsunieciemObiektuModelu() = nullptr; }
    // The lambda in the slot refers to the original object, and a destroyed copy would empty the
    // slot while the original still counts. Copying is therefore forbidden.
    HakUsuwania(const HakUsuwania&) = delete;
    HakUsuwania& operator=(const HakUsuwania&) = delete;

    int liczba = 0;

private:
    // May be empty, in which case the hook just counts.
    std::function<void()> przyWywolaniu_;
};

// Describes one kind of object by how it is added, removed and listed, so that a single test body
// can apply the same numbering rules to the three lists.
struct RodzajObiektu {
    const char* nazwa;
    std::function<void(TSystemProdukcyjny&)> dodaj;
    // Takes a zero-based list position, not the number in the identifier.
    std::function<void(TSystemProdukcyjny&, int32_t)> usun;
    std::function<QStringList(const TSystemProdukcyjny&)> ids;
    QString prefiks;
};

// The identifier number says nothing about position. From 1, 2, 3 the removal at index 1 leaves 1,
// 3; the next object fills the gap as 2 and the one after it becomes 4. Both go to the end, which
// gives 1, 3, 2, 4.
TEST(TSystemProdukcyjny, IdentifiersTakeTheSmallestFreeNumberAndNewObjectsGoToTheEnd)
{
    const RodzajObiektu rodzaje[] = {
        {"workstations", [](TSystemProdukcyjny& sp) { sp.DodajStanowisko(nullptr, nullptr); },
         [](TSystemProdukcyjny& sp, int32_t i) { sp.UsunZaznaczoneStanowisko(i); },
         [](const TSystemProdukcyjny& sp) { return Identyfikatory(sp.ListaStanowisk); }, QStringLiteral("M")},
        {"workers", [](TSystemProdukcyjny& sp) { sp.DodajPracownika(nullptr, nullptr, true); },
         [](TSystemProdukcyjny& sp, int32_t i) { sp.UsunZaznaczonegoPracownika(i); },
         [](const TSystemProdukcyjny& sp) { return Identyfikatory(sp.ListaPracownikow); }, QStringLiteral("Pr")},
        {"competence groups", [](TSystemProdukcyjny& sp) { sp.DodajGrupeKompetencji(nullptr); },
         [](TSystemProdukcyjny& sp, int32_t i) { sp.UsunGrupeKompetencji(i); },
         [](const TSystemProdukcyjny& sp) { return Identyfikatory(sp.ListaGrupKompetencji); },
         QStringLiteral("GrPr")},
    };
    for (const RodzajObiektu& r : rodzaje) {
        SCOPED_TRACE(r.nazwa);
        // A fresh system for each kind keeps the lists independent and lets numbering start at 1.
        TSystemProdukcyjny sp;
        const QString p = r.prefiks;
        for (int i = 0; i < 3; ++i)
            r.dodaj(sp);
        EXPECT_EQ(r.ids(sp), (QStringList{p + "1", p + "2", p + "3"}));
        r.usun(sp, 1);
        EXPECT_EQ(r.ids(sp), (QStringList{p + "1", p + "3"}));
        r.dodaj(sp);
        r.dodaj(sp);
        EXPECT_EQ(r.ids(sp), (QStringList{p + "1", p + "3", p + "2", p + "4"}));
    }
}

TEST(TSystemProdukcyjny, NewWorkstationAndWorkerTakeTheCalendarGiven)
{
    TSystemProdukcyjny sp;
    TKalendarz k;
    const TStanowisko* ws = sp.DodajStanowisko(nullptr, &k);
    EXPECT_EQ(ws->wKalendarza, &k);
    EXPECT_EQ(ws->Wydajnosc, 100);
    EXPECT_EQ(ws->Pojemnosc, 1);
    EXPECT_EQ(ws->PojemnoscWsaduMin, 1);
    // This is the largest int32_t, so a new workstation has in practice no upper limit here.
    EXPECT_EQ(ws->PojemnoscWsaduMax, 2147483647);
    EXPECT_EQ(ws->BuforWyjsciowy, 1);
    EXPECT_EQ(sp.DodajPracownika(nullptr, &k, false)->wKalendarza, &k);
    // A missing calendar stays null; no default is put in its place.
    EXPECT_EQ(sp.DodajPracownika(nullptr, nullptr, false)->wKalendarza, nullptr);
}

// Supplies two objects of each kind. The workstations share the code K so that a search by code
// has more than one hit, while the groups differ in name and symbol so that a result reveals which
// key was used.
class LookUps : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            sp.DodajStanowisko(nullptr, nullptr)->Kod = QStringLiteral("K");
            sp.DodajPracownika(nullptr, nullptr, true);
            sp.DodajGrupeKompetencji(nullptr);
        }
        sp.ListaGrupKompetencji[0]->Nazwa = QStringLiteral("Spawacze");
        sp.ListaGrupKompetencji[0]->Symbol = QStringLiteral("SP");
        sp.ListaGrupKompetencji[1]->Nazwa = QStringLiteral("Lakiernicy");
        sp.ListaGrupKompetencji[1]->Symbol = QStringLiteral("LK");
    }

    TSystemProdukcyjny sp;
};

// Each search runs twice with a key that fails. The result must be the same both times; the flag
// decides just whether the message appears.
TEST_F(LookUps, FailedLookUpsReturnNullAndShowTheirMessageOnlyWhenAsked)
{
    struct Przypadek {
        const char* nazwa;
        std::function<bool(bool)> szukaj; // true when nothing was found
        QString komunikat;
    };
    // The keys are chosen to come close: m1 differs from M1 by case alone, and the group search
    // fails on its name although GrPr1 and SP both exist. The group message lists the three keys,
    // not just the one that decided.
    const Przypadek przypadki[] = {
        {"StanowiskoById is case-sensitive", [this](bool info) { return !sp.StanowiskoById("m1", info); },
         QStringLiteral("TSystemProdukcyjny.StanowiskoById - Resource ID: m1 = nil")},
        {"PracownikById", [this](bool info) { return !sp.PracownikById("Pr9", info); },
         QStringLiteral("TSystemProdukcyjny.PracownikById -  ID: Pr9 does not exist")},
        {"StanowiskaByKod", [this](bool info) { return sp.StanowiskaByKod("X", info).empty(); },
         QStringLiteral("TSystemProdukcyjny.StanowiskoByKod - kod:'X' nie został odnaleziony")},
        {"GrupaKompetencjiByNameOrId",
         [this](bool info) { return !sp.GrupaKompetencjiByNameOrId("Nikt", "GrPr1", "SP", info); },
         QStringLiteral(" TSystemProdukcyjny.GrupaKompetencjiByName - nie znaleziono grupy: Id:GrPr1, "
                        "Nazwa:Nikt, Symbol:SP;")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Collected texts would otherwise carry over from the previous case, and the comparison
        // below expects exactly one message.
        zorv::test::ScriptedDialogs().Clear();
        // The silent search comes first, because the second one fills the list of texts that must
        // still be empty here.
        EXPECT_TRUE(p.szukaj(false));
        EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
        EXPECT_TRUE(p.szukaj(true));
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{p.komunikat});
    }
}

// Messages are enabled in these calls, so the empty text list at the end shows that a hit stays
// silent.
TEST_F(LookUps, SuccessfulLookUpsFindByExactKey)
{
    EXPECT_EQ(sp.StanowiskoById("M2", true), sp.ListaStanowisk[1].get());
    EXPECT_EQ(sp.PracownikById("Pr1", true), sp.ListaPracownikow[0].get());
    const std::vector<TStanowisko*> zKodem = sp.StanowiskaByKod("K", true);
    // Hits come back in list order.
    EXPECT_EQ(zKodem, (std::vector<TStanowisko*>{sp.ListaStanowisk[0].get(), sp.ListaStanowisk[1].get()}));
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

// Name is tried before Id and Id before symbol, and a key that is filled in but fails ends the
// search. For example, an empty name with GrPr1 and LK gives the first group, although LK belongs
// to the second.
TEST_F(LookUps, CompetenceGroupIsSearchedByTheFirstNonEmptyKeyOnly)
{
    TGrupaKompetencji* spawacze = sp.ListaGrupKompetencji[0].get();
    TGrupaKompetencji* lakiernicy = sp.ListaGrupKompetencji[1].get();
    struct Przypadek {
        const char *nazwa, *id, *symbol;
        TGrupaKompetencji* oczekiwana;
    };
    const Przypadek przypadki[] = {
        {"Lakiernicy", "GrPr1", "SP", lakiernicy}, // the name decides
        {"Nikt", "GrPr1", "SP", nullptr},           // a matching Id does not help
        {"", "GrPr1", "LK", spawacze},              // empty name: the Id decides
        {"", "GrPr9", "SP", nullptr},
        {"", "", "LK", lakiernicy},
        {"", "", "", nullptr},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(sp.GrupaKompetencjiByNameOrId(p.nazwa, p.id, p.symbol, false), p.oczekiwana)
            << p.nazwa << "/" << p.id << "/" << p.symbol;
    // A system without groups must give null even for a name that exists elsewhere.
    TSystemProdukcyjny pusty;
    EXPECT_EQ(pusty.GrupaKompetencjiByNameOrId("Spawacze", "", "", false), nullptr);
}

// Two objects match the same text through different fields, so the outcome depends on direction.
// Worker 0 has A as its code and worker 1 as its symbol; the search from the end returns worker 1.
TEST_F(LookUps, ZnajdzSearchesFromTheEndByCodeNameOrSymbol)
{
    sp.ListaPracownikow[0]->Kod = QStringLiteral("A");
    sp.ListaPracownikow[1]->Symbol = QStringLiteral("A");
    EXPECT_EQ(sp.ZnajdzPracownika("A"), sp.ListaPracownikow[1].get());
    EXPECT_EQ(sp.ZnajdzPracownika("B"), nullptr);
    // SP is now the code of group 1 and the symbol of group 0, and the later group wins. The full
    // name Spawacze still leads to group 0.
    sp.ListaGrupKompetencji[1]->Kod = QStringLiteral("SP");
    EXPECT_EQ(sp.ZnajdzGrupeKompetencji("SP"), sp.ListaGrupKompetencji[1].get());
    EXPECT_EQ(sp.ZnajdzGrupeKompetencji("Spawacze"), sp.ListaGrupKompetencji[0].get());
}

// Two groups; worker Pr1 in both, Pr2 in the second.
class Kompetencje : public testing::Test {
protected:
    // The values differ on purpose: Pr1 has 2 in the first group and 5 in the second, Pr2 has 1 in
    // the second. A wrong link therefore shows up as a wrong number.
    void SetUp() override
    {
        g1 = sp.DodajGrupeKompetencji(nullptr);
        g2 = sp.DodajGrupeKompetencji(nullptr);
        pr1 = sp.DodajPracownika(nullptr, nullptr, true);
        pr2 = sp.DodajPracownika(nullptr, nullptr, true);
        Przypisz(pr1, g1, 2);
        Przypisz(pr1, g2, 5);
        Przypisz(pr2, g2, 1);
    }

    // Makes the link in both directions. DodajKompetencje puts the competence in the worker's list
    // alone, so the group's list has to be filled here; without that step the group would not
    // count the worker as a member.
    static void Przypisz(TPracownik* wp, TGrupaKompetencji* g, int32_t wartosc)
    {
        g->ListaKompetencji.push_back(wp->DodajKompetencje(wp, g, wartosc));
    }

    TSystemProdukcyjny sp;
    TGrupaKompetencji* g1 = nullptr;
    TGrupaKompetencji* g2 = nullptr;
    TPracownik* pr1 = nullptr;
    TPracownik* pr2 = nullptr;
};

// Numbering runs per worker: Pr2 already has one competence, so the new one is Kp2, although Pr1
// has a Kp2 of its own. One given value fills the current, minimum and maximum fields.
TEST_F(Kompetencje, DodajKompetencjeNumbersInTheWorkersListAndDoesNotRegisterInTheGroup)
{
    TKompetencja* k = pr2->DodajKompetencje(pr2, g1, 7);
    EXPECT_EQ(k->Id, QStringLiteral("Kp2"));
    EXPECT_EQ(k->wPracownika, pr2);
    EXPECT_EQ(k->wGrupyKompetencji, g1);
    EXPECT_EQ(k->LiczbaLubPriorytet, 7);
    EXPECT_EQ(k->LiczbaLubPriorytetMin, 7);
    EXPECT_EQ(k->LiczbaLubPriorytetMax, 7);
    EXPECT_EQ(g1->ListaKompetencji.size(), 1u);
    // The competence points to g1, but membership is looked up in the group's own list, where Pr2
    // is still absent.
    EXPECT_EQ(g1->PozycjaZasobuNaLiscie(pr2), -1);
    EXPECT_EQ(g1->PozycjaZasobuNaLiscie(pr1), 0);
}

// A result of -1 can mean that no link exists, but negative values can also be returned as stored.
// With -4 and -6 the last one read, -6, comes back; once 3 and 8 follow, the first non-negative
// value, 3, wins.
TEST_F(Kompetencje, MaKompetencjeGivesTheFirstNonNegativeValueOrMinusOne)
{
    EXPECT_EQ(pr1->MaKompetencje(g2), 5);
    EXPECT_EQ(pr2->MaKompetencje(g1), -1);
    pr2->DodajKompetencje(pr2, g1, -4);
    pr2->DodajKompetencje(pr2, g1, -6);
    EXPECT_EQ(pr2->MaKompetencje(g1), -6);
    pr2->DodajKompetencje(pr2, g1, 3);
    pr2->DodajKompetencje(pr2, g1, 8);
    EXPECT_EQ(pr2->MaKompetencje(g1), 3);
    // This search ignores the value and returns the first link to the group. That is index 1, the
    // competence with -4, and not the one with 3 that decides MaKompetencje.
    EXPECT_EQ(pr2->KompetencjaByWGrupyKompetencji(g1), pr2->ListaKompetencji[1].get());
    EXPECT_EQ(pr1->KompetencjaByWGrupyKompetencji(nullptr), nullptr);
}

// Pr1 is a member of both groups, so its removal must take an entry out of each. The group lists
// hold plain pointers to competences kept by the worker, and entries left behind would outlive
// their objects.
TEST_F(Kompetencje, RemovingAWorkerLowersTheMemberCountOfEachOfItsGroups)
{
    HakUsuwania hak([this] { EXPECT_EQ(sp.ListaPracownikow.size(), 2u) << "hook runs before the removal"; });
    sp.UsunZaznaczonegoPracownika(0);
    // Requires at least one hook call and leaves the exact number open, unlike the group removal
    // below.
    EXPECT_GE(hak.liczba, 1);
    EXPECT_TRUE(g1->ListaKompetencji.empty());
    ASSERT_EQ(g2->ListaKompetencji.size(), 1u);
    EXPECT_EQ(g2->ListaKompetencji[0]->wPracownika, pr2);
    EXPECT_EQ(Identyfikatory(sp.ListaPracownikow), QStringList{"Pr2"});
}

// Valid positions here are 0 and 1, so -1 and 2 lie just outside on either side, and 0 is already
// invalid in an empty system. The hook must stay silent too, since nothing is about to be removed.
TEST_F(Kompetencje, RemovingAWorkerAtAnInvalidPositionChangesNothing)
{
    HakUsuwania hak;
    sp.UsunZaznaczonegoPracownika(-1);
    sp.UsunZaznaczonegoPracownika(2);
    TSystemProdukcyjny pusty;
    pusty.UsunZaznaczonegoPracownika(0);
    EXPECT_EQ(sp.ListaPracownikow.size(), 2u);
    EXPECT_EQ(hak.liczba, 0);
}

TEST_F(Kompetencje, RemovingAGroupRemovesItsLinksFromWorkersAndOperations)
{
    // The hook must see both groups, which proves that it runs before the list is changed.
    HakUsuwania hak([this] { EXPECT_EQ(sp.ListaGrupKompetencji.size(), 2u); });
    std::vector<const TGrupaKompetencji*> usunieteZOperacji;
    // Operations belong to the programme, so the system reports the group through this callback.
    // The recorder stores just the address, which is later compared with g2 and not followed.
    sp.Program.UsunKompetencjeGrupy = [&](const TGrupaKompetencji* g) { usunieteZOperacji.push_back(g); };
    sp.UsunGrupeKompetencji(1);
    EXPECT_EQ(hak.liczba, 1);
    EXPECT_EQ(usunieteZOperacji, std::vector<const TGrupaKompetencji*>{g2});
    EXPECT_EQ(Identyfikatory(sp.ListaGrupKompetencji), QStringList{"GrPr1"});
    // Pr1 keeps its link to the first group with value 2, while Pr2 belonged to the second group
    // alone and is left with none.
    ASSERT_EQ(pr1->ListaKompetencji.size(), 1u);
    EXPECT_EQ(pr1->ListaKompetencji[0]->wGrupyKompetencji, g1);
    EXPECT_TRUE(pr2->ListaKompetencji.empty());
    EXPECT_EQ(pr1->MaKompetencje(g1), 2);
}

// The copy takes over the competences with their settings, and is also entered in the groups'
// lists. The links must point to the copy and not to the template, otherwise both workers would
// share competences.
TEST_F(Kompetencje, WorkerCopiedFromATemplateJoinsTheSameGroups)
{
    pr1->Nazwa = QStringLiteral("Jan");
    pr1->Kod = QStringLiteral("J1");
    // Set to a text that the copy must not have; the check below expects an empty symbol.
    pr1->Symbol = QStringLiteral("nie kopiowany");
    pr1->BuforCzasowyPo = 4;
    pr1->ListaKompetencji[1]->tWlasny = 30;
    pr1->ListaKompetencji[1]->LiczbaLubPriorytetMax = 9;
    pr1->ListaKompetencji[1]->ZamianaZasobow = true;

    // With false the copy goes right behind its template, ahead of Pr2, and takes the free number
    // 3.
    const TPracownik* kopia = sp.DodajPracownika(pr1, nullptr, false);
    EXPECT_EQ(Identyfikatory(sp.ListaPracownikow), (QStringList{"Pr1", "Pr3", "Pr2"}));
    EXPECT_EQ(kopia->Nazwa, QStringLiteral("Jan"));
    EXPECT_EQ(kopia->Kod, QStringLiteral("J1"));
    EXPECT_TRUE(kopia->Symbol.isEmpty());
    EXPECT_EQ(kopia->BuforCzasowyPo, 4);
    ASSERT_EQ(kopia->ListaKompetencji.size(), 2u);
    const TKompetencja& k = *kopia->ListaKompetencji[1];
    EXPECT_EQ(k.Id, QStringLiteral("Kp2"));
    EXPECT_EQ(k.wPracownika, kopia);
    EXPECT_EQ(k.wGrupyKompetencji, g2);
    EXPECT_EQ(k.LiczbaLubPriorytet, 5);
    EXPECT_EQ(k.tWlasny, 30);
    EXPECT_EQ(k.LiczbaLubPriorytetMax, 9);
    EXPECT_TRUE(k.ZamianaZasobow);
    // Group lists grow at the end: g1 held Pr1, so the copy is at 1, and g2 held Pr1 and Pr2, so
    // it is at 2.
    EXPECT_EQ(g1->PozycjaZasobuNaLiscie(kopia), 1);
    EXPECT_EQ(g2->PozycjaZasobuNaLiscie(kopia), 2);

    // With true the copy goes to the end of the list even though a template is given.
    sp.DodajPracownika(pr1, nullptr, true);
    EXPECT_EQ(Identyfikatory(sp.ListaPracownikow), (QStringList{"Pr1", "Pr3", "Pr2", "Pr4"}));
}

// Since values are drawn at random, the test checks rules instead of exact results: values from 1
// to 10, descending order, and matching entries in the groups.
TEST_F(Kompetencje, RandomCompetencesReplaceTheOldOnesAndAreSortedByValue)
{
    // A fixed seed makes each run draw the same numbers.
    RandSeed = 12345;
    HakUsuwania hak;
    sp.DodajIWypiszKompetencje(pr2);
    EXPECT_EQ(hak.liczba, 1);
    // The worker at position 1 takes the group at position 1 first.
    ASSERT_FALSE(pr2->ListaKompetencji.empty());
    // A missing link would give -1, so a value of at least 1 proves that the worker joined g2.
    EXPECT_GE(pr2->MaKompetencje(g2), 1);
    for (std::size_t i = 1; i < pr2->ListaKompetencji.size(); ++i)
        EXPECT_GE(pr2->ListaKompetencji[i - 1]->LiczbaLubPriorytet, pr2->ListaKompetencji[i]->LiczbaLubPriorytet);
    for (const auto& k : pr2->ListaKompetencji) {
        EXPECT_GE(k->LiczbaLubPriorytet, 1);
        EXPECT_LE(k->LiczbaLubPriorytet, 10);
        EXPECT_GE(k->wGrupyKompetencji->PozycjaZasobuNaLiscie(pr2), 0);
    }
    // The loop above shows that each competence is known to its group. Counting from the groups'
    // side covers the reverse: a leftover entry from the replaced competences would make this
    // number larger than the worker's list.
    std::size_t czlonkowie = 0;
    for (const TGrupaKompetencji* g : {g1, g2})
        for (const TKompetencja* k : g->ListaKompetencji)
            czlonkowie += k->wPracownika == pr2 ? 1 : 0;
    EXPECT_EQ(czlonkowie, pr2->ListaKompetencji.size());

    // Without groups there is nothing to draw from, so the worker must end up with an empty list.
    TSystemProdukcyjny bezGrup;
    TPracownik* wp = bezGrup.DodajPracownika(nullptr, nullptr, true);
    bezGrup.DodajIWypiszKompetencje(wp);
    EXPECT_TRUE(wp->ListaKompetencji.empty());
}

// Names are numbered by position from 1. The call also hands out competences, hence the final
// checks that neither worker is left without one.
TEST_F(Kompetencje, TestDataNamesGroupsAndWorkers)
{
    sp.WypiszPracownikowIGrupy();
    EXPECT_EQ(g1->Nazwa, QStringLiteral("Grupa 1"));
    EXPECT_EQ(g2->Nazwa, QStringLiteral("Grupa 2"));
    EXPECT_EQ(pr2->Nazwa, QStringLiteral("Pracownik 2"));
    EXPECT_EQ(pr2->Kod, QStringLiteral("Pr2"));
    EXPECT_FALSE(pr1->ListaKompetencji.empty());
    EXPECT_FALSE(pr2->ListaKompetencji.empty());
}

// Sets the source fields to values other than the defaults, so that a copied field can be told
// from one that was left alone. Efficiency is the clearest case: the source has 80 and the copy
// 100.
TEST(TSystemProdukcyjny, CopyOfAWorkstationStandsRightAfterItWithItsDataButDefaultEfficiency)
{
    TSystemProdukcyjny sp;
    TKalendarz k;
    for (int i = 0; i < 3; ++i)
        sp.DodajStanowisko(nullptr, nullptr);
    // Points to the workstation itself and not to its place in the list, so it remains valid when
    // the copy is inserted behind it.
    TStanowisko* ws0 = sp.ListaStanowisk[0].get();
    ws0->Nazwa = QStringLiteral("Tokarka");
    ws0->Kod = QStringLiteral("T1");
    ws0->Workcenter = QStringLiteral("G1");
    ws0->Symbol = QStringLiteral("S");
    ws0->wKalendarza = &k;
    ws0->Pojemnosc = 3;
    ws0->PojemnoscWsaduMin = 2;
    ws0->PojemnoscWsaduMax = 8;
    ws0->BuforWyjsciowy = 5;
    ws0->BuforCzasowyPrzed = 6;
    ws0->Wydajnosc = 80;
    ws0->ReschedulingOffset = 9;
    TMacierzTpz* m = sp.DodajMacierzTpz("A", 1);
    ws0->wMacierzyTpz = m;
    ws0->wGrupyPoczatkowejTpz = m->ListaGrupTpz[0].get();
    // Records one call of the programme's callback: source, target, and whether routes to the
    // target are being added. Copying passes the new workstation and true, while removal passes
    // null and false.
    struct Wywolanie {
        TStanowisko *z, *na;
        bool dodaj;
    };
    std::vector<Wywolanie> wywolania;
    sp.Program.KopiujUsunStanowisko = [&](TStanowisko* z, TStanowisko* na, bool dodaj) {
        wywolania.push_back({z, na, dodaj});
    };

    sp.KopiujZaznaczoneStanowisko(0);

    // M4 is the smallest free number, yet the copy stands at index 1, directly behind its source.
    EXPECT_EQ(Identyfikatory(sp.ListaStanowisk), (QStringList{"M1", "M4", "M2", "M3"}));
    const TStanowisko* kopia = sp.ListaStanowisk[1].get();
    EXPECT_EQ(kopia->Nazwa, ws0->Nazwa);
    EXPECT_EQ(kopia->Kod, ws0->Kod);
    EXPECT_EQ(kopia->Workcenter, ws0->Workcenter);
    EXPECT_EQ(kopia->wKalendarza, &k);
    EXPECT_EQ(kopia->Pojemnosc, 3);
    EXPECT_EQ(kopia->PojemnoscWsaduMin, 2);
    EXPECT_EQ(kopia->PojemnoscWsaduMax, 8);
    EXPECT_EQ(kopia->BuforWyjsciowy, 5);
    EXPECT_EQ(kopia->BuforCzasowyPrzed, 6);
    EXPECT_EQ(kopia->Wydajnosc, 100);
    // From here on come the fields that are not taken over: offset, symbol and both changeover
    // references stay at their initial values although the source has them set.
    EXPECT_EQ(kopia->ReschedulingOffset, 0);
    EXPECT_TRUE(kopia->Symbol.isEmpty());
    EXPECT_EQ(kopia->wMacierzyTpz, nullptr);
    EXPECT_EQ(kopia->wGrupyPoczatkowejTpz, nullptr);
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0].z, ws0);
    EXPECT_EQ(wywolania[0].na, kopia);
    EXPECT_TRUE(wywolania[0].dodaj);
}

// The removed workstation is referenced from a group, a worker, another workstation and a
// competence. The test sets up these four references and expects them to be gone, since they would
// otherwise point to a removed object.
TEST(TSystemProdukcyjny, RemovingAWorkstationGoesThroughTheProgrammeAndDropsReferencesToIt)
{
    TSystemProdukcyjny sp;
    TStanowisko* m1 = sp.DodajStanowisko(nullptr, nullptr);
    HakUsuwania hak;
    sp.UsunZaznaczoneStanowisko(0);
    // The system refuses to remove its last workstation, and the refusal comes before the hook,
    // whose count stays 0.
    EXPECT_EQ(sp.ListaStanowisk.size(), 1u) << "the last workstation stays";
    EXPECT_EQ(hak.liczba, 0);

    TStanowisko* m2 = sp.DodajStanowisko(nullptr, nullptr);
    TGrupaKompetencji* g = sp.DodajGrupeKompetencji(nullptr);
    g->ZasobNadrzedny = m2;
    TPracownik* wp = sp.DodajPracownika(nullptr, nullptr, true);
    wp->wZasoboPowiazanego = m2;
    m1->wZasoboPowiazanego = m2;
    TKompetencja* k = wp->DodajKompetencje(wp, g, 1);
    // Holds one resource that stays and one that goes, to show that the list is filtered and not
    // emptied.
    k->ListaZasobowZaleznych = {m1, m2};
    std::vector<std::pair<TStanowisko*, TStanowisko*>> wywolania;
    sp.Program.KopiujUsunStanowisko = [&](TStanowisko* z, TStanowisko* na, bool dodaj) {
        EXPECT_FALSE(dodaj);
        // This check runs inside the removal, so it fixes the order: hook first, programme
        // callback second.
        EXPECT_EQ(hak.liczba, 1) << "schedules are emptied first";
        wywolania.emplace_back(z, na);
    };

    sp.UsunZaznaczoneStanowisko(1);

    EXPECT_EQ(Identyfikatory(sp.ListaStanowisk), QStringList{"M1"});
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0].first, m2);
    EXPECT_EQ(wywolania[0].second, nullptr);
    EXPECT_EQ(g->ZasobNadrzedny, nullptr);
    EXPECT_EQ(wp->wZasoboPowiazanego, nullptr);
    EXPECT_EQ(m1->wZasoboPowiazanego, nullptr);
    EXPECT_EQ(k->ListaZasobowZaleznych, std::vector<ZASOB*>{m1});
}

TEST(TSystemProdukcyjny, CzyszczenieEmptiesEverythingAfterTheHook)
{
    TSystemProdukcyjny sp;
    sp.DodajStanowisko(nullptr, nullptr);
    TGrupaKompetencji* g = sp.DodajGrupeKompetencji(nullptr);
    TPracownik* wp = sp.DodajPracownika(nullptr, nullptr, true);
    g->ListaKompetencji.push_back(wp->DodajKompetencje(wp, g, 1));
    sp.DodajMacierzTpz("A", 2);
    // The workstation list must still be filled when the hook runs, so that whatever depends on
    // the objects can be dropped while they exist.
    HakUsuwania hak([&sp] { EXPECT_FALSE(sp.ListaStanowisk.empty()); });
    sp.Czyszczenie();
    EXPECT_EQ(hak.liczba, 1);
    EXPECT_TRUE(sp.ListaStanowisk.empty());
    EXPECT_TRUE(sp.ListaPracownikow.empty());
    EXPECT_TRUE(sp.ListaGrupKompetencji.empty());
    EXPECT_TRUE(sp.ListaMacierzyTpz.empty());
    // Numbering follows the objects present, so after clearing it starts again from 1.
    EXPECT_EQ(sp.DodajStanowisko(nullptr, nullptr)->Id, QStringLiteral("M1"));
}

// The row passed by reference is one-based, with 0 for no selection, and it follows the moved
// object. Row 1 moved down becomes row 2 and the list reads M2, M1, M3. At either end both the row
// and the order stay as they are.
TEST(TSystemProdukcyjny, MovesStopAtTheEndsAndTheSelectedRowFollows)
{
    TSystemProdukcyjny sp;
    for (int i = 0; i < 3; ++i) {
        sp.DodajStanowisko(nullptr, nullptr);
        sp.DodajPracownika(nullptr, nullptr, true);
        sp.DodajGrupeKompetencji(nullptr);
    }
    int porzadkowania = 0;
    // Counts how often the programme is asked to reorder its variants. That should happen after a
    // real move, not after a blocked one.
    sp.Program.PorzadkowanieWariantowWgListyStanowisk = [&] { ++porzadkowania; };

    int32_t wiersz = 1;
    sp.PrzesunStanowiskoNaLiscie(true, wiersz);
    EXPECT_EQ(wiersz, 1);
    EXPECT_EQ(porzadkowania, 0) << "nothing moved";
    sp.PrzesunStanowiskoNaLiscie(false, wiersz);
    EXPECT_EQ(wiersz, 2);
    EXPECT_EQ(porzadkowania, 1);
    EXPECT_EQ(Identyfikatory(sp.ListaStanowisk), (QStringList{"M2", "M1", "M3"}));
    wiersz = 0; // no data row selected
    sp.PrzesunStanowiskoNaLiscie(false, wiersz);
    EXPECT_EQ(wiersz, 0);

    wiersz = 3;
    // Returns true although the last worker cannot go further down, so the result does not tell
    // whether something moved; the unchanged row does.
    EXPECT_TRUE(sp.PrzesunPracownikaNaLiscie(false, wiersz));
    EXPECT_EQ(wiersz, 3);
    EXPECT_TRUE(sp.PrzesunPracownikaNaLiscie(true, wiersz));
    EXPECT_EQ(wiersz, 2);
    EXPECT_EQ(Identyfikatory(sp.ListaPracownikow), (QStringList{"Pr1", "Pr3", "Pr2"}));

    wiersz = 2;
    EXPECT_TRUE(sp.PrzesunGrupeKompetencjiNaLiscie(true, wiersz));
    EXPECT_EQ(wiersz, 1);
    EXPECT_EQ(Identyfikatory(sp.ListaGrupKompetencji), (QStringList{"GrPr2", "GrPr1", "GrPr3"}));
    // Even with an empty list the call returns true and leaves the row alone.
    TSystemProdukcyjny pusty;
    wiersz = 1;
    EXPECT_TRUE(pusty.PrzesunGrupeKompetencjiNaLiscie(true, wiersz));
    EXPECT_EQ(wiersz, 1);
}

TEST(TSystemProdukcyjny, NewCompetenceGroupsAreNamedAndColoured)
{
    // Group colours are drawn at random. With a fixed seed the inequality below gives the same
    // outcome in each run.
    RandSeed = 7;
    TSystemProdukcyjny sp;
    const TGrupaKompetencji* a = sp.DodajGrupeKompetencji(nullptr);
    const TGrupaKompetencji* b = sp.DodajGrupeKompetencji(nullptr);
    EXPECT_EQ(a->Nazwa, QStringLiteral("Gr. Kompetencji"));
    EXPECT_EQ(b->Nazwa, QStringLiteral("Gr. Kompetencji"));
    EXPECT_NE(a->KolorNaGancie, b->KolorNaGancie);
    // The top byte must be zero, which leaves the colour in the lower three bytes.
    EXPECT_EQ(a->KolorNaGancie & 0xFF000000u, 0u);
    EXPECT_EQ(a->Id_zewnetrzny, 0);
    EXPECT_FALSE(a->Zalezna);
    EXPECT_EQ(a->ZasobNadrzedny, nullptr);
}

// The copy takes name, code, colour and external number but gets its own identifier, GrPr3, and an
// empty symbol. It is placed between the template and GrPr2.
TEST(TSystemProdukcyjny, GroupCopyStandsAfterItsTemplate)
{
    TSystemProdukcyjny sp;
    TGrupaKompetencji* g1 = sp.DodajGrupeKompetencji(nullptr);
    sp.DodajGrupeKompetencji(nullptr);
    g1->Nazwa = QStringLiteral("Spawacze");
    g1->Kod = QStringLiteral("SPW");
    g1->Symbol = QStringLiteral("S");
    g1->Id_zewnetrzny = 17;
    const TGrupaKompetencji* kopia = sp.DodajGrupeKompetencji(g1);
    EXPECT_EQ(Identyfikatory(sp.ListaGrupKompetencji), (QStringList{"GrPr1", "GrPr3", "GrPr2"}));
    EXPECT_EQ(kopia->Nazwa, g1->Nazwa);
    EXPECT_EQ(kopia->Kod, g1->Kod);
    EXPECT_EQ(kopia->KolorNaGancie, g1->KolorNaGancie);
    EXPECT_EQ(kopia->Id_zewnetrzny, 17);
    EXPECT_TRUE(kopia->Symbol.isEmpty());
}

TEST(TSystemProdukcyjny, GroupColoursFollowTheToneOrAreRandom)
{
    TSystemProdukcyjny sp;
    for (int i = 0; i < 4; ++i)
        sp.DodajGrupeKompetencji(nullptr);
    sp.GenerujNoweKoloryGrupSkalaSzarosci();
    // The second argument matches the four groups; the palette entry at index i belongs to the
    // group at index i.
    const std::vector<TColor> szarosci = GenerateTonePalette(6, 4, 0);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(sp.ListaGrupKompetencji[i]->KolorNaGancie, szarosci[i]);

    // The first argument is a zero-based group position, the second the selected row, where 0
    // means none. With four groups, position 4 is already one past the end and gives white.
    EXPECT_EQ(sp.KolorGrupyKompBypozycjaNaLiscie(2, 3), szarosci[2]);
    EXPECT_EQ(sp.KolorGrupyKompBypozycjaNaLiscie(2, 0), clWhite) << "no row selected";
    EXPECT_EQ(sp.KolorGrupyKompBypozycjaNaLiscie(4, 1), clWhite) << "no such group";
    EXPECT_EQ(sp.KolorCzcionkiStanowiskaByStatus(0), clBlack);

    RandSeed = 99;
    sp.GenerujNoweKoloryGrup(0, 0);
    // Resetting the seed replays the same random sequence. The comparison holds as long as the
    // generator draws one colour text per group in list order; an additional draw in between would
    // shift the expected values.
    RandSeed = 99;
    EXPECT_EQ(sp.ListaGrupKompetencji[0]->KolorNaGancie, ColorFromRgbText(RandomColourText()));
    EXPECT_EQ(sp.ListaGrupKompetencji[1]->KolorNaGancie, ColorFromRgbText(RandomColourText()));
}

// The period index is zero-based and the row one-based. So index 1 with row 2 means the second
// period of the second workstation, which is red. The flag chooses between workstations and
// workers.
TEST(TSystemProdukcyjny, ABreaksColourIsThatOfTheSelectedResourcesOwnPeriodOrWhite)
{
    TSystemProdukcyjny sp;
    sp.DodajStanowisko(nullptr, nullptr);
    TStanowisko* ws = sp.DodajStanowisko(nullptr, nullptr);
    TPracownik* wp = sp.DodajPracownika(nullptr, nullptr, true);
    // This first period keeps its initial colour, and the table expects white for it.
    ws->DodajOkres(nullptr, ws->ListaOkresowN);
    ws->DodajOkres(nullptr, ws->ListaOkresowN)->KolorNaGancie = clRed;
    wp->DodajOkres(nullptr, wp->ListaOkresowN)->KolorNaGancie = clBlue;
    struct Przypadek {
        int32_t indeks;
        bool stanowiska;
        int32_t wiersz;
        TColor kolor;
    };
    // The white cases cover no selection, a workstation without periods, an index past the last
    // period, and rows past the end of either list.
    const Przypadek przypadki[] = {
        {1, true, 2, clRed},    {0, true, 2, clWhite}, {0, false, 1, clBlue},
        {0, true, 0, clWhite},  {0, true, 1, clWhite}, {2, true, 2, clWhite},
        {0, false, 2, clWhite}, {0, true, 3, clWhite},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(sp.KolorPrzerwyByPozycjaNaLiscie(p.indeks, p.stanowiska, p.wiersz), p.kolor)
            << p.indeks << " " << p.stanowiska << " " << p.wiersz;
}

TEST(TSystemProdukcyjny, WorkstationNamesByChoice)
{
    TSystemProdukcyjny sp;
    TStanowisko* ws = sp.DodajStanowisko(nullptr, nullptr);
    ws->Nazwa = QStringLiteral("N");
    ws->Kod = QStringLiteral("K");
    ws->Workcenter = QStringLiteral("W");
    // Indexed by the choice number: 0 gives the identifier, 1 the name, 2 the code, 3 the
    // workcenter. The value 4 is outside these and falls back to the identifier.
    const QString oczekiwane[] = {"M1", "N", "K", "W", "M1"};
    for (int32_t i = 0; i <= 4; ++i)
        EXPECT_EQ(sp.WybranaNazwaStanowiska(i, 0), oczekiwane[i]) << i;
}

// The name setting is read from O_S, so these tests need the central object, unlike those that
// work with a plain TSystemProdukcyjny.
class NazwaPracownika : public zorv::test::CentralObjectTest {};

TEST_F(NazwaPracownika, FollowsTheWorkerNameSetting)
{
    TSystemProdukcyjny sp;
    TKalendarz k;
    k.Id = QStringLiteral("K1");
    TPracownik* zKalendarzem = sp.DodajPracownika(nullptr, &k, true);
    zKalendarzem->Nazwa = QStringLiteral("Jan");
    zKalendarzem->Kod = QStringLiteral("J");
    sp.DodajPracownika(nullptr, nullptr, true);
    struct Przypadek {
        int32_t ustawienie;
        int32_t pracownik;
        QString oczekiwana;
    };
    // Setting 4 shows the calendar's identifier, which is empty for the second worker because it
    // has no calendar. Setting 3 gives the worker's own identifier.
    const Przypadek przypadki[] = {
        {0, 0, "Pr1"}, {1, 0, "Jan"}, {2, 0, "J"}, {3, 0, "Pr1"}, {4, 0, "K1"}, {4, 1, ""}, {3, 1, "Pr2"},
    };
    for (const Przypadek& p : przypadki) {
        O_S->UstawieniaINI.iWybranejNazwyPracownika = p.ustawienie;
        EXPECT_EQ(sp.WybranaNazwaPracownika(p.pracownik), p.oczekiwana) << p.ustawienie << "/" << p.pracownik;
    }
}

TEST(TSystemProdukcyjny, TestDataFillsOnlyEmptyTexts)
{
    TSystemProdukcyjny sp;
    for (int i = 0; i < 2; ++i)
        sp.DodajStanowisko(nullptr, nullptr);
    // Filling works field by field: this code must survive, while the empty workcenter of the same
    // workstation still becomes WCR2.
    sp.ListaStanowisk[1]->Kod = QStringLiteral("WLASNY");
    sp.WypiszStanowiska();
    EXPECT_EQ(sp.ListaStanowisk[0]->Nazwa, QStringLiteral("Stanowisko 1"));
    EXPECT_EQ(sp.ListaStanowisk[0]->Kod, QStringLiteral("RM1"));
    EXPECT_EQ(sp.ListaStanowisk[1]->Workcenter, QStringLiteral("WCR2"));
    EXPECT_EQ(sp.ListaStanowisk[1]->Kod, QStringLiteral("WLASNY"));

    TPracownik* wp = sp.DodajPracownika(nullptr, nullptr, true);
    // The argument is a zero-based index, so 2 produces texts with the number 3, whatever the
    // worker's own position.
    wp->WypiszLosowo(2);
    EXPECT_EQ(wp->Nazwa, QStringLiteral("Pracownik 3"));
    EXPECT_EQ(wp->Kod, QStringLiteral("PR3"));

    // Adds one group and one worker per workstation, named after it: the groups go from none to
    // two, the workers from one to three. The result is false here even though objects were added.
    EXPECT_FALSE(sp.ZasobyDodatkoweZeStanowisk());
    EXPECT_EQ(sp.ListaGrupKompetencji.size(), 2u);
    EXPECT_EQ(sp.ListaPracownikow.size(), 3u);
    EXPECT_EQ(sp.ListaGrupKompetencji[1]->Nazwa, QStringLiteral("Stanowisko 2"));
    EXPECT_EQ(sp.ListaPracownikow[2]->Nazwa, QStringLiteral("Stanowisko 2"));
    // The added workers are not linked to the added groups.
    EXPECT_TRUE(sp.ListaPracownikow[2]->ListaKompetencji.empty());
}

// Compares whole texts, including labels of empty fields and trailing separators, so a change in
// wording or spacing shows up here.
TEST(TSystemProdukcyjny, Descriptions)
{
    TSystemProdukcyjny sp;
    TKalendarz k;
    k.Id = QStringLiteral("K1");
    k.Nazwa = QStringLiteral("Zmiana");
    TStanowisko* ws = sp.DodajStanowisko(nullptr, &k);
    ws->Nazwa = QStringLiteral("Tokarka");
    EXPECT_EQ(ws->Opis(), QStringLiteral("M1, Nazwa: Tokarka, Kod: , Gniazdo: , Kalendarz: K1, Pojemność: 1, "
                                         "Wydajność: 100"));
    TGrupaKompetencji* g = sp.DodajGrupeKompetencji(nullptr);
    TPracownik* wp = sp.DodajPracownika(nullptr, &k, true);
    // The description is empty at this point, before the worker has a name or a competence.
    EXPECT_TRUE(wp->Opis().isEmpty());
    wp->Nazwa = QStringLiteral("Jan");
    TKompetencja* kp = wp->DodajKompetencje(wp, g, 2);
    // The group's description goes through its own list, so without this entry Jan would be
    // missing from it.
    g->ListaKompetencji.push_back(kp);
    kp->ListaZasobowZaleznych.push_back(ws);
    // The worker's text shows the calendar by name, Zmiana, whereas the workstation's text above
    // uses its identifier, K1.
    EXPECT_EQ(wp->Opis(), QStringLiteral("Pr:1, Id: Pr1, Nazwa: Jan, Kod: , Symbol: , kompetencje: (...), "
                                         "Kalendarz: Zmiana"));
    // Kept in a variable because the group's description embeds the same text between brackets.
    // The number in brackets after the dependent resources is their count, here 1 for M1.
    const QString opisKp = QStringLiteral(" grupa: Gr. Kompetencji, Liczba/Prior = 2, min = 2, max = 2, tWlasny = -1, "
                                          "tpzWlasny = -1, Zamiana zasobów: Nie, czas proporcjonalny: Nie, "
                                          "Zasoby zależne (1):M1, ");
    EXPECT_EQ(kp->Opis(), opisKp);
    EXPECT_EQ(g->Opis(), QStringLiteral("GrPr1, Nazwa: Gr. Kompetencji, Kod: \r\n        Id: Pr1, Nazwa: Jan, "
                                        "Gr. Kompetencji(")
                             + opisKp + QStringLiteral("), "));
}

} // namespace
