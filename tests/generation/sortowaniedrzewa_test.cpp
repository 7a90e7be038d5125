/*
 * Checks how the priority rules sort the predecessor lists of processes, and the comparers they
 * can sort by. The first fixture makes eight processes, each the main process of its own order,
 * and links them by hand into trees or loops. The tests then sort from one root, or through a
 * rule's sort of the whole schedule, and read the lists back. The second fixture builds one order
 * of two linked processes, on which each comparer is called directly.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "generation/porownaniaprocesow.h"
#include "generation/regulypriorytetowe.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tzlecenieprod.h"
#include "support/harmonogramfixture.h"

namespace {

using Procesy = std::vector<THProces*>;

class DrzewoProcesow : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 3);
        // Creation order matters: p_[i] is made before p_[i + 1], so comparing by technical index
        // amounts to comparing the subscripts used in the expectations.
        for (int i = 0; i < 8; ++i)
            p_.push_back(Proces());
    }

    // The main process of a new order of one operation; each new process
    // comes later in the programme's process list.
    THProces* Proces()
    {
        return zorv::test::DodajHZlecenie(wh_, ZlecenieP({1}, ws_[0]), 1)->wHProcesuGlownego;
    }

    // The tree sort gets the method as an argument too, and the tests keep both the same. The
    // sorts of a whole schedule take no such argument, so for them this setting selects the
    // method.
    void Metoda(const QString& metoda) { O_S->UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow = metoda; }

    // Each process here has a single operation, so setting the slack on its first field covers the
    // whole process.
    static void Luz(THProces* p, int32_t luz) { p->ListaHPol.front()->wOperacjiZ->Luz = luz; }

    // p0 needs p3, p1, p2; p1 needs p4, p5; p4 needs p7, p6.
    void Drzewo()
    {
        // The lists start out of order at the first and third levels, so a sort that stops early
        // or does nothing leaves a visible trace.
        p_[0]->ListaPoprzednikowHProcesu = {p_[3], p_[1], p_[2]};
        p_[1]->ListaPoprzednikowHProcesu = {p_[4], p_[5]};
        p_[4]->ListaPoprzednikowHProcesu = {p_[7], p_[6]};
    }

    // The schedule holds the processes; p_ only points into it.
    THarm_RS wh_;
    std::vector<TStanowisko*> ws_;
    Procesy p_;
};

TEST_F(DrzewoProcesow, ListaProcSortsThePredecessorsAtEveryDepthByTheComparer)
{
    Drzewo();
    Metoda(QStringLiteral("ListaProc"));
    EXPECT_TRUE(A_1().SortowanieDrzewaHProcesow(CompareProcessesByTechIndexAsc, *p_[0], QStringLiteral("ListaProc")));
    EXPECT_EQ(p_[0]->ListaPoprzednikowHProcesu, (Procesy{p_[1], p_[2], p_[3]}));
    EXPECT_EQ(p_[1]->ListaPoprzednikowHProcesu, (Procesy{p_[4], p_[5]}));
    EXPECT_EQ(p_[4]->ListaPoprzednikowHProcesu, (Procesy{p_[6], p_[7]}));

    // The same tree is sorted again from its ascending state, so the reversed lists show that the
    // second comparer took effect at depth as well.
    A_2().SortowanieDrzewaHProcesow(CompareProcessesByTechIndexDesc, *p_[0], QStringLiteral("ListaProc"));
    EXPECT_EQ(p_[0]->ListaPoprzednikowHProcesu, (Procesy{p_[3], p_[2], p_[1]}));
    EXPECT_EQ(p_[4]->ListaPoprzednikowHProcesu, (Procesy{p_[7], p_[6]}));
}

TEST_F(DrzewoProcesow, OtherMethodsSortTwoLevelsByTheMethodAndIgnoreTheComparer)
{
    Drzewo();
    Metoda(QStringLiteral("LuzCPM"));
    // Indexed like p_. Slacks 3, 2, 1 for p1, p2, p3 give the order p3, p2, p1, the opposite of
    // what the ascending comparer would give. At the third level p6 has 6 and p7 has 7, so the
    // list p7, p6 would be swapped if the sort reached it.
    const int32_t luzy[] = {0, 3, 2, 1, 5, 4, 6, 7};
    for (std::size_t i = 0; i < p_.size(); ++i)
        Luz(p_[i], luzy[i]);
    A_1().SortowanieDrzewaHProcesow(CompareProcessesByTechIndexAsc, *p_[0], QStringLiteral("LuzCPM"));
    EXPECT_EQ(p_[0]->ListaPoprzednikowHProcesu, (Procesy{p_[3], p_[2], p_[1]}));
    EXPECT_EQ(p_[1]->ListaPoprzednikowHProcesu, (Procesy{p_[5], p_[4]}));
    EXPECT_EQ(p_[4]->ListaPoprzednikowHProcesu, (Procesy{p_[7], p_[6]})) << "the third level stays";
}

TEST_F(DrzewoProcesow, LoopsInTheLinksEndTheWalk)
{
    // Two kinds of loop: p0 and p1 need each other, and p2 needs itself. The walk must end, and
    // the lists on the loop must still come out sorted.
    p_[0]->ListaPoprzednikowHProcesu = {p_[2], p_[1]};
    p_[1]->ListaPoprzednikowHProcesu = {p_[3], p_[0]};
    p_[2]->ListaPoprzednikowHProcesu = {p_[2]};
    Metoda(QStringLiteral("ListaProc"));
    A_1().SortowanieDrzewaHProcesow(CompareProcessesByTechIndexAsc, *p_[0], QStringLiteral("ListaProc"));
    EXPECT_EQ(p_[0]->ListaPoprzednikowHProcesu, (Procesy{p_[1], p_[2]}));
    EXPECT_EQ(p_[1]->ListaPoprzednikowHProcesu, (Procesy{p_[0], p_[3]}));
    EXPECT_EQ(p_[2]->ListaPoprzednikowHProcesu, (Procesy{p_[2]}));
}

TEST_F(DrzewoProcesow, EveryRuleSortsTheTreeOfEachOrdersMainProcess)
{
    Drzewo();
    // A ninth order whose main process needs p2 and p0, which puts the whole tree one level deeper
    // below a new root.
    THProces* glowny = Proces();
    glowny->ListaPoprzednikowHProcesu = {p_[2], p_[0]};
    Metoda(QStringLiteral("ListaProc"));
    // Each process is the only one of its order, so all compare equal by order index and the
    // unsorted p2, p0 must survive. The next two sorts then give ascending and descending
    // technical index.
    A_3().SortowanieHZlecenMinPriorytet(wh_);
    EXPECT_EQ(glowny->ListaPoprzednikowHProcesu, (Procesy{p_[2], p_[0]})) << "equal order indexes stay";
    A_1().SortowanieHZlecen(wh_);
    EXPECT_EQ(glowny->ListaPoprzednikowHProcesu, (Procesy{p_[0], p_[2]}));
    EXPECT_EQ(p_[4]->ListaPoprzednikowHProcesu, (Procesy{p_[6], p_[7]}));
    A_2().SortowanieHZlecenOdwrotnie(wh_);
    EXPECT_EQ(glowny->ListaPoprzednikowHProcesu, (Procesy{p_[2], p_[0]}));
    EXPECT_EQ(p_[0]->ListaPoprzednikowHProcesu, (Procesy{p_[3], p_[2], p_[1]}));
}

// Two processes of one order: a (one operation of 5 on the third
// workstation) is needed by b (operations of 1 and 2 on the first).
class PorownaniaProcesow : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        const auto ws = zorv::test::DodajStanowiska(System(), 3);
        TProcesTech* pa = zorv::test::DodajProces(Program(), {5}, ws[2]);
        TProcesTech* pb = zorv::test::DodajProces(Program(), {1, 2}, ws[0]);
        zorv::test::Polacz(pa, pb);
        THZlecenie* hz = zorv::test::DodajHZlecenie(wh_, Program().DodajZlecenieP(pb, nullptr, true), 1);
        // Found by their technical process, so a and b do not depend on the order in which the
        // schedule lists them. The names pierwszy and drugi stand for list positions instead, and
        // either may be a or b.
        for (const auto& p : hz->ListaHProcesow)
            (p->wProcesuZ->wProcesuT == pa ? a : b) = p.get();
        pierwszy = hz->ListaHProcesow[0].get();
        drugi = hz->ListaHProcesow[1].get();
    }

    THarm_RS wh_;
    THProces* a = nullptr;
    THProces* b = nullptr;
    THProces* pierwszy = nullptr;
    THProces* drugi = nullptr;
};

TEST_F(PorownaniaProcesow, EachComparerOrdersByItsKey)
{
    // The release dates run against the list positions, so a comparer that used the position by
    // mistake would fail the release cases.
    pierwszy->wProcesuZ->SetReleaseDate(7);
    drugi->wProcesuZ->SetReleaseDate(3);
    // Each row names the process that must compare as smaller first. For the processing time b has
    // 1 + 2 = 3 against 5 for a, so b comes first when ascending.
    const struct {
        const char* nazwa;
        TPorownanieHProcesow porownaj;
        THProces* mniejszy;
        THProces* wiekszy;
    } przypadki[] = {
        {"TechIndexAsc", CompareProcessesByTechIndexAsc, a, b},
        {"TechIndexDesc", CompareProcessesByTechIndexDesc, b, a},
        {"OrderIndexAsc", CompareProcessesByOrderIndexAsc, pierwszy, drugi},
        {"OrderIndexDesc", CompareProcessesByOrderIndexDesc, drugi, pierwszy},
        {"ReleaseAsc", CompareProcessesByReleaseAsc, drugi, pierwszy},
        {"ReleaseDesc", CompareProcessesByReleaseDesc, pierwszy, drugi},
        // Processing times 5 and 3.
        {"ProcessingTimeAsc", CompareProcessesByProcessingTimeAsc, b, a},
        {"ProcessingTimeDesc", CompareProcessesByProcessingTimeDesc, a, b},
        // Gupta 0 and -1/3; Palmer 2 x 5 and -2 x 2.
        {"GuptaIndex", CompareProcessesByGuptaIndex, b, a},
        {"PalmerIndex", CompareProcessesByPalmerIndex, b, a},
    };
    // Only the sign of the result counts. Checking both directions and a process against itself
    // makes sure the comparer is antisymmetric and gives zero for equals.
    for (const auto& p : przypadki) {
        EXPECT_LT(p.porownaj(p.mniejszy, p.wiekszy), 0) << p.nazwa;
        EXPECT_GT(p.porownaj(p.wiekszy, p.mniejszy), 0) << p.nazwa;
        EXPECT_EQ(p.porownaj(p.mniejszy, p.mniejszy), 0) << p.nazwa;
    }
}

} // namespace
