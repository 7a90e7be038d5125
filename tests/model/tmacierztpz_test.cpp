/*
 * Builds set-up time matrices inside a fresh production system and checks how their groups and
 * relations react to adding, removing and editing. A relation is stored at the group it leads
 * into, so a time is found by asking the target group about the source group. The helpers flatten
 * a matrix into a table of times and a list of identifiers, which lets a test compare the whole
 * state after one change. Tests that remove a group also check that the remaining relations still
 * form a full square.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "model/tsystemprodukcyjny.h"

namespace {

// Time from group i into group j, read from group j's relations.
std::vector<std::vector<int32_t>> Czasy(const TMacierzTpz& m)
{
    const std::size_t n = m.ListaGrupTpz.size();
    std::vector<std::vector<int32_t>> czasy(n, std::vector<int32_t>(n, -1));
    // Row i is the source and column j the target, so the question goes to group j. A row {3, 1,
    // 1} for the second group means 3 into the first group and 1 into itself and the third.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            czasy[i][j] = m.ListaGrupTpz[j]->Tpz(m.ListaGrupTpz[i].get());
    return czasy;
}

QStringList IdGrup(const TMacierzTpz& m)
{
    QStringList ids;
    // Joining the identifier with the stored index, as in GTpz2@1, exposes an index left behind by
    // a removal even when the identifier is right.
    for (const auto& g : m.ListaGrupTpz)
        ids << g->Id + "@" + QString::number(g->indeksGrupy);
    return ids;
}

// Every group holds exactly one relation into itself from each group.
void SprawdzNiezmiennik(const TMacierzTpz& m)
{
    for (const auto& g : m.ListaGrupTpz) {
        // A failed ASSERT leaves only this helper, and the calling test goes on with its own
        // checks.
        ASSERT_EQ(g->ListaRelacjiTpz.size(), m.ListaGrupTpz.size()) << g->Id.toStdString();
        for (const auto& z : m.ListaGrupTpz) {
            // The list is as long as the number of groups and each source must be counted once, so
            // no place is left for a relation from a group that is gone.
            int ile = 0;
            for (const auto& r : g->ListaRelacjiTpz) {
                EXPECT_EQ(r->wGrupyDo, g.get());
                ile += r->wGrupyZ == z.get() ? 1 : 0;
            }
            EXPECT_EQ(ile, 1);
        }
    }
}

TEST(TMacierzTpz, MatrixBuiltInOneGoHasOneIntoLaterGroupsAndThreeIntoEarlierOnes)
{
    TSystemProdukcyjny sp;
    const TMacierzTpz* m = sp.DodajMacierzTpz("A", 3);
    ASSERT_EQ(sp.ListaMacierzyTpz.size(), 1u);
    EXPECT_EQ(m->Id, QStringLiteral("A"));
    EXPECT_EQ(m->Nazwa, QStringLiteral("A"));
    EXPECT_EQ(IdGrup(*m), (QStringList{"GTpz1@0", "GTpz2@1", "GTpz3@2"}));
    SprawdzNiezmiennik(*m);
    // Going to the same or a later group costs 1, going back to an earlier one costs 3. From the
    // third group into the second, row 2 and column 1, the time is therefore 3.
    const std::vector<std::vector<int32_t>> oczekiwane = {{1, 1, 1}, {3, 1, 1}, {3, 3, 1}};
    EXPECT_EQ(Czasy(*m), oczekiwane);
}

TEST(TMacierzTpz, RelationIdentifiersNameTheEarlierGroupOfThePair)
{
    TSystemProdukcyjny sp;
    const TMacierzTpz* m = sp.DodajMacierzTpz("A", 3);
    QStringList ids;
    for (const auto& r : m->ListaGrupTpz[1]->ListaRelacjiTpz)
        ids << r->wGrupyZ->Id + ":" + r->Id;
    // The number is the smaller position of the pair plus one. Into the second group this gives 1
    // from the first, 2 from itself and 2 again from the third, so a relation identifier is not
    // unique within one group's list.
    EXPECT_EQ(ids, (QStringList{"GTpz1:RTpz1", "GTpz2:RTpz2", "GTpz3:RTpz2"}));
}

TEST(TMacierzTpz, SetUpTimeFromAGroupOutsideTheMatrixIsZero)
{
    TSystemProdukcyjny sp;
    const TMacierzTpz* a = sp.DodajMacierzTpz("A", 2);
    const TMacierzTpz* b = sp.DodajMacierzTpz("B", 1);
    // Both groups stand at position 0 of their matrices. A match by position would return 1, the
    // time of a's first group into itself; the zero shows that the group itself is compared.
    EXPECT_EQ(a->ListaGrupTpz[0]->Tpz(b->ListaGrupTpz[0].get()), 0);
    EXPECT_EQ(a->ListaGrupTpz[0]->Tpz(nullptr), 0);
    // Relations lie in the order of their source groups, so index 1 is the one from the second
    // group. The value 17 occurs nowhere else, which ties the next read to this relation.
    a->ListaGrupTpz[0]->ListaRelacjiTpz[1]->Tpz = 17;
    EXPECT_EQ(a->ListaGrupTpz[0]->Tpz(a->ListaGrupTpz[1].get()), 17);
}

TEST(TMacierzTpz, RemovingAGroupNumbersTheRestByPositionSoIdentifiersStayUnique)
{
    TSystemProdukcyjny sp;
    TMacierzTpz* m = sp.DodajMacierzTpz("A", 3);
    m->ListaGrupTpz[2]->ListaRelacjiTpz[0]->Tpz = 7; // from the first group into the third
    // Removing the middle group must also drop the relations from it that the two other groups
    // hold. The third group moves to position 1 and brings its edited 7 along, hence the row {1,
    // 7}.
    m->UsunGrupe(1);
    SprawdzNiezmiennik(*m);
    EXPECT_EQ(IdGrup(*m), (QStringList{"GTpz1@0", "GTpz2@1"}));
    EXPECT_EQ(Czasy(*m), (std::vector<std::vector<int32_t>>{{1, 7}, {3, 1}}));
    for (const auto& g : m->ListaGrupTpz)
        for (const auto& r : g->ListaRelacjiTpz)
            EXPECT_EQ(r->Id, r->wGrupyZ == m->ListaGrupTpz[0].get() || r->wGrupyDo == m->ListaGrupTpz[0].get()
                                 ? QStringLiteral("RTpz1")
                                 : QStringLiteral("RTpz2"));

    // Had the surviving group kept the name GTpz3, the group added here would repeat it.
    m->DodajGrupeTpz();
    SprawdzNiezmiennik(*m);
    EXPECT_EQ(IdGrup(*m), (QStringList{"GTpz1@0", "GTpz2@1", "GTpz3@2"}));
}

TEST(TMacierzTpz, EmptyMatrixTakesAFirstGroupWithARelationFromItself)
{
    TSystemProdukcyjny sp;
    TMacierzTpz* m = sp.DodajMacierzTpz("A", 0);
    EXPECT_TRUE(m->ListaGrupTpz.empty());
    // A negative count creates nothing and is no error.
    m->UtworzGrupy(-2);
    EXPECT_TRUE(m->ListaGrupTpz.empty());
    const TGrupaTpz* g = m->DodajGrupeTpz();
    ASSERT_EQ(g->ListaRelacjiTpz.size(), 1u);
    EXPECT_EQ(g->ListaRelacjiTpz[0]->wGrupyZ, g);
    EXPECT_EQ(g->ListaRelacjiTpz[0]->Tpz, 1);
    EXPECT_EQ(g->ListaRelacjiTpz[0]->Id, QStringLiteral("RTpz1"));
    m->UsunGrupe(0);
    EXPECT_TRUE(m->ListaGrupTpz.empty());
    // Index 0 is already out of range in an empty matrix, and the call leaves it empty.
    m->UsunGrupe(0);
    EXPECT_TRUE(m->ListaGrupTpz.empty());
}

TEST(TMacierzTpz, RemovedGroupIsNoWorkstationsInitialGroupAnyMore)
{
    TSystemProdukcyjny sp;
    TMacierzTpz* m = sp.DodajMacierzTpz("A", 3);
    TStanowisko* ws[3] = {sp.DodajStanowisko(nullptr, nullptr), sp.DodajStanowisko(nullptr, nullptr),
                          sp.DodajStanowisko(nullptr, nullptr)};
    for (int i = 0; i < 3; ++i) {
        ws[i]->wMacierzyTpz = m;
        // The first two workstations start from the middle group and the third from the first
        // group, so one removal must clear two pointers and spare one.
        ws[i]->wGrupyPoczatkowejTpz = m->ListaGrupTpz[i == 2 ? 0 : 1].get();
    }
    const TGrupaTpz* pierwsza = m->ListaGrupTpz[0].get();
    // The group object goes away here, so a workstation still pointing to it would hold a dangling
    // pointer.
    m->UsunGrupe(1);
    EXPECT_EQ(ws[0]->wGrupyPoczatkowejTpz, nullptr);
    EXPECT_EQ(ws[1]->wGrupyPoczatkowejTpz, nullptr);
    EXPECT_EQ(ws[2]->wGrupyPoczatkowejTpz, pierwsza);
    EXPECT_EQ(ws[0]->wMacierzyTpz, m) << "the matrix stays";
    m->UsunGrupe(0);
    EXPECT_EQ(ws[2]->wGrupyPoczatkowejTpz, nullptr);
}

TEST(TMacierzTpz, UsunMacierzTpzChangesNothing)
{
    TSystemProdukcyjny sp;
    sp.DodajMacierzTpz("A", 1);
    // Index 0 is valid, yet the call reports false and the matrix remains.
    EXPECT_FALSE(sp.UsunMacierzTpz(0));
    EXPECT_EQ(sp.ListaMacierzyTpz.size(), 1u);
}

} // namespace
