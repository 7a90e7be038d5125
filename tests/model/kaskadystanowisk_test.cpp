/*
 * Checks what a change to the system's workstations, groups or workers does to the programme built
 * on them. Removing a workstation deletes its variants, then the operations and processes that
 * this leaves empty, then the orders of those processes; copying one gives its variants a twin,
 * and moving one reorders them. The tests run such a call on the fixture's small programme and
 * compare text lists from Identyfikatory and Warianty. A LicznikUsuwania has to exist before the
 * call whose removals it counts.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "support/modelbuilder.h"

using namespace zorv::test;

namespace {

// M1, M2, M3 and a programme:
//   A: a1 on M1; a2 on M1 (t 4) and M2 (t 5)
//   B: b1 on M1
//   C: c1 on M2 (M1 a dependent resource); c2 without variants
//   D: d1 on M3, needs B
// Orders ZA (main A), ZB (main B), ZD (main D, with an instance of B).
class KaskadyStanowisk : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        for (int i = 0; i < 3; ++i)
            m[i] = System().DodajStanowisko(nullptr, nullptr);
        auto& pp = Program();
        // A to D get the Ids P1 to P4. The numbers in braces become the variant times: a1 takes 1
        // and a2 takes 4, both on M1.
        a = DodajProces(pp, {1, 4}, m[0]);
        a->ListaOperacjiTechnol[1]->DodajUsunWariant(m[1], true)->t = 5;
        b = DodajProces(pp, {2}, m[0]);
        c = DodajProces(pp, {3}, m[1]);
        // Only a mention of M1, not a variant: removing M1 must clear it from this list and leave
        // c1 on M2.
        c->ListaOperacjiTechnol[0]->ListaWariantow[0]->ListaZasobowZaleznych.push_back(m[0]);
        c->DodajOperacje(true);
        d = DodajProces(pp, {6}, m[2]);
        Polacz(b, d);
        // The orders become Z1 to Z3 in this sequence. They are made after the variants and links,
        // so zd holds an instance of B.
        za = pp.DodajZlecenieP(a, nullptr, true);
        zb = pp.DodajZlecenieP(b, nullptr, true);
        zd = pp.DodajZlecenieP(d, nullptr, true);
        za->wZasobuKrytycznego = m[0];
    }

    // Each operation as Id:workstations of its variants.
    QStringList Warianty(const TProcesTech* p) const
    {
        QStringList s;
        for (const auto& op : p->ListaOperacjiTechnol) {
            // For a2 this gives Op2:M1=4 M2=5. Trimming drops the last blank, and an operation
            // without variants stays as a bare Op2: with nothing after the colon.
            QString w = op->Id + u':';
            for (const auto& v : op->ListaWariantow)
                w += v->wStanowiska->Id + u'=' + QString::number(v->t) + u' ';
            s << w.trimmed();
        }
        return s;
    }

    TStanowisko* m[3] = {};
    TProcesTech *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    TZlecenieProd *za = nullptr, *zb = nullptr, *zd = nullptr;
};

TEST_F(KaskadyStanowisk, RemovedWorkstationTakesItsVariantsAndWhatTheyLeaveEmpty)
{
    LicznikUsuwania usuwanie;
    System().UsunZaznaczoneStanowisko(0);
    EXPECT_GE(usuwanie.liczba, 1);
    auto& pp = Program();
    EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), (QStringList{"P1", "P3", "P4"}));
    // a1 had M1 alone and goes; a2 lives on through M2 and keeps its Id Op2 although it is now the
    // first operation.
    EXPECT_EQ(Warianty(a), QStringList{"Op2:M2=5"});
    EXPECT_EQ(Warianty(c), (QStringList{"Op1:M2=3", "Op2:"}));
    EXPECT_EQ(Warianty(d), QStringList{"Op1:M3=6"});
    EXPECT_TRUE(d->ListaPoprzednikowProcesu.empty());
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), (QStringList{"Z1", "Z3"}));

    // The orders keep their instances but lose those of what went.
    ASSERT_EQ(za->wProcesuZ->ListaOperacjiZ.size(), 1u);
    const TOperacjaZlec& oz = *za->wProcesuZ->ListaOperacjiZ[0];
    EXPECT_EQ(oz.wOperacjiTech, a->ListaOperacjiTechnol[0].get());
    ASSERT_EQ(oz.ListaWariantowOZ.size(), 1u);
    EXPECT_EQ(oz.ListaWariantowOZ[0]->wWariantuOperacji->wStanowiska, m[1]);
    EXPECT_EQ(za->wZasobuKrytycznego, nullptr);
    // zd still lists P2 from its own instance, which keeps the process object alive after it has
    // left the programme.
    EXPECT_EQ(ProcesyInstancji(*zd), (QStringList{"P4", "P2"}));
    EXPECT_NE(LiveAs<TProcesTech>(b), nullptr);
    EXPECT_TRUE(c->ListaOperacjiTechnol[0]->ListaWariantow[0]->ListaZasobowZaleznych.empty());
}

TEST_F(KaskadyStanowisk, OperationsThatNeverHadAVariantStay)
{
    // M3 takes D (and ZD) with it; M2 takes c1 but not c2.
    System().UsunZaznaczoneStanowisko(2);
    // Going from the back keeps index 1 pointing at M2 after M3 has left.
    System().UsunZaznaczoneStanowisko(1);
    EXPECT_EQ(Identyfikatory(Program().ListaProcesowT), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(Warianty(a), (QStringList{"Op1:M1=1", "Op2:M1=4"}));
    EXPECT_EQ(Warianty(c), QStringList{"Op2:"});
    EXPECT_EQ(Identyfikatory(Program().ListaZlecenP), (QStringList{"Z1", "Z2"}));
    // M1 is the only workstation left, and the call leaves it in place: the count stays 1.
    System().UsunZaznaczoneStanowisko(0);
    EXPECT_EQ(System().ListaStanowisk.size(), 1u);
}

TEST_F(KaskadyStanowisk, CopiedWorkstationGetsATwinOfEveryVariant)
{
    m[1]->Nazwa = QStringLiteral("Frezarka");
    System().KopiujZaznaczoneStanowisko(1);
    EXPECT_EQ(Identyfikatory(System().ListaStanowisk), (QStringList{"M1", "M2", "M4", "M3"}));
    // The twin takes the time of the source's variant, 5, and joins the same operation; a1, which
    // has no variant on M2, gains nothing.
    EXPECT_EQ(Warianty(a), (QStringList{"Op1:M1=1", "Op2:M1=4 M2=5 M4=5"}));
    EXPECT_EQ(Warianty(c), (QStringList{"Op1:M2=3 M4=3", "Op2:"}));
    // Dependent resources are carried over to the twin as well.
    EXPECT_EQ(c->ListaOperacjiTechnol[0]->ListaWariantow[1]->ListaZasobowZaleznych, std::vector<ZASOB*>{m[0]});
    EXPECT_EQ(Warianty(b), QStringList{"Op1:M1=2"});
    EXPECT_EQ(Warianty(d), QStringList{"Op1:M3=6"});
}

TEST_F(KaskadyStanowisk, AddedWorkstationTakesAwayEveryProcessWithoutOperations)
{
    // As the readers call it (no source), and as a copy in the window does.
    const std::vector<std::pair<const char*, std::function<void()>>> dodania = {
        {"reader", [&] { Program().KopiujUsunStanowisko(nullptr, System().DodajStanowisko(nullptr, nullptr), true); }},
        {"copy", [&] { System().KopiujZaznaczoneStanowisko(2); }},
    };
    // Both ways run on the same fixture, so the second starts with the workstation added by the
    // first.
    for (const auto& [nazwa, dodaj] : dodania) {
        SCOPED_TRACE(nazwa);
        auto& pp = Program();
        TProcesTech* pusty = DodajProces(pp, {}, nullptr);
        pp.DodajZlecenieP(pusty, nullptr, true);
        Polacz(pusty, a);
        // Taken while the empty process and its order are last in their lists, so mid() without
        // the last item is the expected outcome.
        const QStringList procesy = Identyfikatory(pp.ListaProcesowT);
        const QStringList zlecenia = Identyfikatory(pp.ListaZlecenP);

        LicznikUsuwania usuwanie;
        dodaj();
        EXPECT_GE(usuwanie.liczba, 1) << "the schedules go before the order";
        EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), procesy.mid(0, procesy.size() - 1));
        EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), zlecenia.mid(0, zlecenia.size() - 1));
        EXPECT_TRUE(a->ListaPoprzednikowProcesu.empty());
        EXPECT_EQ(Warianty(c), (QStringList{"Op1:M2=3", "Op2:"})) << "an operation without variants stays";
    }
}

TEST_F(KaskadyStanowisk, AddedWorkstationWithoutEmptyProcessesChangesNothing)
{
    LicznikUsuwania usuwanie;
    Program().KopiujUsunStanowisko(nullptr, System().DodajStanowisko(nullptr, nullptr), true);
    EXPECT_EQ(usuwanie.liczba, 0);
    EXPECT_EQ(Identyfikatory(Program().ListaProcesowT), (QStringList{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(Identyfikatory(Program().ListaZlecenP), (QStringList{"Z1", "Z2", "Z3"}));
    EXPECT_EQ(Warianty(a), (QStringList{"Op1:M1=1", "Op2:M1=4 M2=5"}));
}

TEST_F(KaskadyStanowisk, RemovalTakesOnlyTheProcessesItEmptied)
{
    auto& pp = Program();
    // P5 with order Z4, linked ahead of A; adding a workstation would take it away, removing one
    // must not.
    TProcesTech* pusty = DodajProces(pp, {}, nullptr);
    pp.DodajZlecenieP(pusty, nullptr, true);
    Polacz(pusty, a);

    // The removal of an unused workstation leaves a process that was empty
    // before alone.
    pp.KopiujUsunStanowisko(System().DodajStanowisko(nullptr, nullptr), nullptr, false);
    EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), (QStringList{"P1", "P2", "P3", "P4", "P5"}));
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), (QStringList{"Z1", "Z2", "Z3", "Z4"}));
    EXPECT_EQ(a->ListaPoprzednikowProcesu, std::vector<TProcesTech*>{pusty});

    // M3 empties D, which goes with its order; the empty process stays.
    System().UsunZaznaczoneStanowisko(2);
    // D had its one variant on M3, so P4 and Z3 go, while P5 and Z4 outlast this cascade too.
    EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), (QStringList{"P1", "P2", "P3", "P5"}));
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), (QStringList{"Z1", "Z2", "Z4"}));
    EXPECT_EQ(a->ListaPoprzednikowProcesu, std::vector<TProcesTech*>{pusty});
}

TEST_F(KaskadyStanowisk, MovedWorkstationReordersEveryOperationsVariants)
{
    // Row 2 means M2, not index 2: the result has M2 ahead of M1 in a2, so this argument counts
    // from 1, unlike the indexes above.
    int32_t wiersz = 2;
    System().PrzesunStanowiskoNaLiscie(true, wiersz);
    EXPECT_EQ(Warianty(a)[1], QStringLiteral("Op2:M2=5 M1=4"));
}

TEST_F(KaskadyStanowisk, RemovedGroupLeavesWorkersAndOperations)
{
    TGrupaKompetencji* g1 = System().DodajGrupeKompetencji(nullptr);
    TGrupaKompetencji* g2 = System().DodajGrupeKompetencji(nullptr);
    TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
    g1->ListaKompetencji.push_back(wp->DodajKompetencje(wp, g1, 1));
    // Every operation of both processes gets both groups, c2 without variants included, so the
    // checks show that just the g1 entry goes.
    for (TProcesTech* p : {a, c})
        for (const auto& op : p->ListaOperacjiTechnol) {
            op->DodajKompetencje(nullptr, g1, 1, 1, -1, -1, 0);
            op->DodajKompetencje(nullptr, g2, 1, 1, -1, -1, 0);
        }
    System().UsunGrupeKompetencji(0);
    for (TProcesTech* p : {a, c})
        for (const auto& op : p->ListaOperacjiTechnol) {
            ASSERT_EQ(op->ListaKompetencji.size(), 1u);
            EXPECT_EQ(op->ListaKompetencji[0]->wGrupyKompetencji, g2);
        }
    EXPECT_TRUE(wp->ListaKompetencji.empty());
}

TEST_F(KaskadyStanowisk, RemovedWorkerLeavesTheDependentResourceLists)
{
    TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
    TGrupaKompetencji* g = System().DodajGrupeKompetencji(nullptr);
    TOperacjaTech* op = a->ListaOperacjiTechnol[0].get();
    op->ListaWariantow[0]->ListaZasobowZaleznych.push_back(wp);
    // The worker is named in two places, a variant and a competence, and both lists must be
    // cleared; otherwise they would keep pointing at a removed worker.
    op->DodajKompetencje(nullptr, g, 1, 1, -1, -1, 0)->ListaZasobowZaleznych.push_back(wp);
    System().UsunZaznaczonegoPracownika(0);
    EXPECT_TRUE(op->ListaWariantow[0]->ListaZasobowZaleznych.empty());
    EXPECT_TRUE(op->ListaKompetencji[0]->ListaZasobowZaleznych.empty());
}

} // namespace
