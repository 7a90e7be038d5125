/*
 * Checks the critical path of a production order: earliest and latest times, slack and critical
 * flag of the operations, and the order's CrPath. A test builds a graph with DodajProces and
 * Polacz, makes an order from the main process and compares the results with values worked out by
 * hand. ObliczSciezkeKrytyczna_i_LuzyPrzebiegami serves as the yardstick: run on the same order
 * after the one-pass method, it must arrive at identical values.
 */
#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <vector>

#include "model/sciezkakrytyczna.h"
#include "model/tprogramprodukcji.h"
#include "platform/random.h"
#include "support/modelbuilder.h"

using namespace zorv::test;

namespace {

class SciezkaKrytyczna : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ws = System().DodajStanowisko(nullptr, nullptr);
    }

    // Adds the order and computes it at once. Tests that must first change the order, such as its
    // batch size, call DodajZlecenieP themselves.
    TZlecenieProd* Zlecenie(TProcesTech* glowny)
    {
        TZlecenieProd* z = Program().DodajZlecenieP(glowny, nullptr, true);
        z->ObliczSciezkeKrytyczna_i_Luzy();
        return z;
    }

    TStanowisko* ws = nullptr;
};

struct Wartosci {
    int32_t ES, EF, LS, LF, Luz;
    bool krytyczna;
    bool operator==(const Wartosci&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Wartosci. A failure then shows, for example, "0/4 3/7 luz 3".
void PrintTo(const Wartosci& w, std::ostream* os)
{
    *os << w.ES << '/' << w.EF << ' ' << w.LS << '/' << w.LF << " luz " << w.Luz << (w.krytyczna ? " K" : "");
}

Wartosci Operacja(const TZlecenieProd& z, std::size_t proces, std::size_t operacja)
{
    const TOperacjaZlec& o = *z.ListaProcesowZ[proces]->ListaOperacjiZ[operacja];
    return {o.ES, o.EF, o.LS, o.LF, o.Luz, o.CzyKrytyczna};
}

// Every value the computation writes, in one list.
std::vector<int32_t> WszystkieWartosci(const TZlecenieProd& z)
{
    // CrPath comes first, then for each instance its slack and six numbers per operation. Two
    // results can be compared only while the order keeps its instances in the same sequence.
    std::vector<int32_t> w{z.CrPath};
    for (const auto& pz : z.ListaProcesowZ) {
        w.push_back(pz->LuzCPM);
        for (const auto& o : pz->ListaOperacjiZ)
            w.insert(w.end(), {o->ES, o->EF, o->LS, o->LF, o->Luz, o->CzyKrytyczna ? 1 : 0});
    }
    return w;
}

// Q (4) and R (7) feed P (10). P starts at the later finish, 7, and ends at 17. Going back, P must
// start by 7, so Q may run from 3 to 7 with slack 3, while R has no slack and is critical like P.
TEST_F(SciezkaKrytyczna, WorkedExample)
{
    auto& pp = Program();
    TProcesTech* p = DodajProces(pp, {10}, ws);
    TProcesTech* q = DodajProces(pp, {4}, ws);
    TProcesTech* r = DodajProces(pp, {7}, ws);
    Polacz(q, p);
    Polacz(r, p);
    TZlecenieProd* z = Zlecenie(p);
    ASSERT_EQ(ProcesyInstancji(*z), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(Operacja(*z, 0, 0), (Wartosci{7, 17, 7, 17, 0, true}));
    EXPECT_EQ(Operacja(*z, 1, 0), (Wartosci{0, 4, 3, 7, 3, false}));
    EXPECT_EQ(Operacja(*z, 2, 0), (Wartosci{0, 7, 0, 7, 0, true}));
    EXPECT_EQ(z->ListaProcesowZ[0]->LuzCPM, 0);
    EXPECT_EQ(z->ListaProcesowZ[1]->LuzCPM, 3);
    EXPECT_EQ(z->ListaProcesowZ[2]->LuzCPM, 0);
    EXPECT_EQ(z->CrPath, 17);
    // The copy has to be taken before the second method runs, since that writes into the same
    // fields.
    const std::vector<int32_t> jedenPrzebieg = WszystkieWartosci(*z);
    ObliczSciezkeKrytyczna_i_LuzyPrzebiegami(*z);
    EXPECT_EQ(WszystkieWartosci(*z), jedenPrzebieg);
}

// Without a main process there are no instances, and both methods leave CrPath at -1 rather than
// set it to 0.
TEST_F(SciezkaKrytyczna, OrderWithoutInstancesIsLeftAlone)
{
    TZlecenieProd* z = Program().DodajZlecenieP(nullptr, nullptr, true);
    z->ObliczSciezkeKrytyczna_i_Luzy();
    EXPECT_EQ(z->CrPath, -1);
    ObliczSciezkeKrytyczna_i_LuzyPrzebiegami(*z);
    EXPECT_EQ(z->CrPath, -1);
}

TEST_F(SciezkaKrytyczna, ChainWithinOneProcessUsesTheBatchNotTheQuantity)
{
    TProcesTech* p = DodajProces(Program(), {5, 2}, ws);
    // This second variant would give 1 times 4, that is 4. The expected 20 is 5 times 4, so the
    // time comes from the first variant.
    p->ListaOperacjiTechnol[0]->DodajUsunWariant(System().DodajStanowisko(nullptr, nullptr), true)->t = 1;
    TZlecenieProd* z = Program().DodajZlecenieP(p, nullptr, true);
    z->LiczbaSztuk_wPartii = 4;
    z->LiczbaSztuk_wZleceniu = 4;
    z->ObliczSciezkeKrytyczna_i_Luzy();
    EXPECT_EQ(Operacja(*z, 0, 0), (Wartosci{0, 20, 0, 20, 0, true}));
    EXPECT_EQ(Operacja(*z, 0, 1), (Wartosci{20, 28, 20, 28, 0, true}));
    EXPECT_EQ(z->CrPath, 28);
    // Doubling the quantity while the batch stays at 4 must not change the length, 4 times 5 plus
    // 4 times 2.
    z->LiczbaSztuk_wZleceniu = 8;
    z->ObliczSciezkeKrytyczna_i_Luzy();
    EXPECT_EQ(z->CrPath, 28);
}

TEST_F(SciezkaKrytyczna, OperationWithoutVariantsTakesNoTime)
{
    TProcesTech* p = DodajProces(Program(), {3}, ws);
    p->DodajOperacje(true);
    TZlecenieProd* z = Zlecenie(p);
    EXPECT_EQ(Operacja(*z, 0, 1), (Wartosci{3, 3, 3, 3, 0, true}));
    EXPECT_EQ(z->CrPath, 3);
}

// P starts at 4, when Q ends. R ends at 3 and may end at 4, and this single unit already takes it
// off the critical path.
TEST_F(SciezkaKrytyczna, SlackOfOneIsNotCritical)
{
    auto& pp = Program();
    TProcesTech* p = DodajProces(pp, {5}, ws);
    TProcesTech* q = DodajProces(pp, {4}, ws);
    TProcesTech* r = DodajProces(pp, {3}, ws);
    Polacz(q, p);
    Polacz(r, p);
    TZlecenieProd* z = Zlecenie(p);
    EXPECT_EQ(Operacja(*z, 1, 0).Luz, 0);
    EXPECT_TRUE(Operacja(*z, 1, 0).krytyczna);
    EXPECT_EQ(Operacja(*z, 2, 0).Luz, 1);
    EXPECT_FALSE(Operacja(*z, 2, 0).krytyczna);
}

TEST_F(SciezkaKrytyczna, InstanceWithoutOperationsPassesTheFinishOn)
{
    // R (6) -> E (no operation) -> P (2), and S (1) -> P.
    auto& pp = Program();
    TProcesTech* r = DodajProces(pp, {6}, ws);
    TProcesTech* e = DodajProces(pp, {}, ws);
    TProcesTech* p = DodajProces(pp, {2}, ws);
    TProcesTech* s = DodajProces(pp, {1}, ws);
    Polacz(r, e);
    Polacz(e, p);
    Polacz(s, p);
    TZlecenieProd* z = Program().DodajZlecenieP(p, nullptr, true);
    ASSERT_EQ(ProcesyInstancji(*z), (QStringList{"P3", "P1", "P2", "P4"}));
    // The 42 marks the instance without operations; finding it again afterwards shows that the
    // computation does not write its slack.
    z->ListaProcesowZ[2]->LuzCPM = 42;
    z->ObliczSciezkeKrytyczna_i_Luzy();
    // E takes no time but must hand R's finish at 6 on to P. If that were lost, P would start at
    // 1, right after S.
    EXPECT_EQ(Operacja(*z, 0, 0), (Wartosci{6, 8, 6, 8, 0, true}));
    EXPECT_EQ(Operacja(*z, 1, 0), (Wartosci{0, 6, 0, 6, 0, true}));
    EXPECT_EQ(Operacja(*z, 3, 0), (Wartosci{0, 1, 5, 6, 5, false}));
    EXPECT_EQ(z->ListaProcesowZ[2]->LuzCPM, 42);
    EXPECT_EQ(z->CrPath, 8);
}

TEST_F(SciezkaKrytyczna, MainInstanceWithoutOperationsTakesTheLatestEnd)
{
    auto& pp = Program();
    TProcesTech* p = DodajProces(pp, {}, ws);
    TProcesTech* q = DodajProces(pp, {4}, ws);
    TProcesTech* r = DodajProces(pp, {9}, ws);
    Polacz(q, p);
    Polacz(r, p);
    TZlecenieProd* z = Zlecenie(p);
    EXPECT_EQ(z->CrPath, 9);
    EXPECT_EQ(Operacja(*z, 1, 0), (Wartosci{0, 4, 5, 9, 5, false}));

    // A lone instance without operations gives length 0, unlike an order without instances, which
    // keeps -1.
    TZlecenieProd* pusty = Zlecenie(DodajProces(pp, {}, ws));
    EXPECT_EQ(pusty->CrPath, 0);
}

TEST_F(SciezkaKrytyczna, SelfLinksAndCyclesEndWithinTheBound)
{
    auto& pp = Program();
    TProcesTech* p = DodajProces(pp, {2}, ws);
    TProcesTech* q = DodajProces(pp, {3}, ws);
    Polacz(p, p);
    Polacz(q, p);
    TZlecenieProd* z = Zlecenie(p);
    EXPECT_EQ(Operacja(*z, 0, 0), (Wartosci{3, 5, 3, 5, 0, true}));

    // Links made by hand into a cycle between the two instances.
    TProcesZlec* glowna = z->ListaProcesowZ[0].get();
    TProcesZlec* poprzednia = z->ListaProcesowZ[1].get();
    // The link is entered in both lists, as predecessor on one side and successor on the other. No
    // values are fixed for the cycle: both methods have to end and agree.
    poprzednia->ListaPoprzednikowProcesuZ.push_back(glowna);
    glowna->ListaNastepnikowProcesuZ.push_back(poprzednia);
    z->ObliczSciezkeKrytyczna_i_Luzy();
    const std::vector<int32_t> wynik = WszystkieWartosci(*z);
    ObliczSciezkeKrytyczna_i_LuzyPrzebiegami(*z);
    EXPECT_EQ(WszystkieWartosci(*z), wynik);
}

TEST_F(SciezkaKrytyczna, OnePassAgreesWithRepeatedPassesOnRandomStructures)
{
    // The fixed seed gives the same 40 structures in each run. Adding, removing or moving a Random
    // call changes them.
    RandSeed = 20240611;
    for (int proba = 0; proba < 40; ++proba) {
        SCOPED_TRACE(proba);
        Program().Czyszczenie();
        std::vector<TProcesTech*> procesy;
        const int32_t n = 2 + Random(25);
        for (int32_t i = 0; i < n; ++i) {
            TProcesTech* p = DodajProces(Program(), {}, nullptr);
            for (int32_t k = Random(4); k > 0; --k)
                p->DodajOperacje(true)->DodajUsunWariant(ws, true)->t = Random(20);
            // Links run from an earlier process to a later one, so the graph cannot contain a
            // cycle.
            for (TProcesTech* wczesniejszy : procesy)
                if (Random(4) == 0)
                    Polacz(wczesniejszy, p);
            procesy.push_back(p);
        }
        // Processes that lead nowhere are tied to the last one, which becomes the main process, so
        // that the whole graph leads to it.
        for (std::size_t i = 0; i + 1 < procesy.size(); ++i)
            if (procesy[i]->ListaNastepnikowProcesu.empty())
                Polacz(procesy[i], procesy.back());
        TZlecenieProd* z = Program().DodajZlecenieP(procesy.back(), nullptr, true);
        z->LiczbaSztuk_wPartii = 1 + Random(3);
        // After the shuffle the one-pass method cannot lean on the instances standing in a
        // convenient order.
        TBazowa::SortujLosowoListe(z->ListaProcesowZ);
        z->ObliczSciezkeKrytyczna_i_Luzy();
        const std::vector<int32_t> jedenPrzebieg = WszystkieWartosci(*z);
        ObliczSciezkeKrytyczna_i_LuzyPrzebiegami(*z);
        ASSERT_EQ(WszystkieWartosci(*z), jedenPrzebieg);
    }
}

TEST_F(SciezkaKrytyczna, LongChainAndWideDiamond)
{
    TZlecenieProd* lancuch = Zlecenie(Lancuch(Program(), 2000, ws).back());
    EXPECT_EQ(lancuch->CrPath, 2000);
    for (const auto& pz : lancuch->ListaProcesowZ)
        ASSERT_TRUE(pz->ListaOperacjiZ[0]->CzyKrytyczna);
    const Diament d = ZbudujDiament(Program(), 1000, ws);
    d.srodek[500]->ListaOperacjiTechnol[0]->ListaWariantow[0]->t = 5;
    TZlecenieProd* diament = Zlecenie(d.dol);
    // The longest way is 1 + 5 + 1 through the slowed middle process, found at position 502. A
    // middle process of length 1 has 5 - 1 = 4 units to spare.
    EXPECT_EQ(diament->CrPath, 7);
    EXPECT_EQ(diament->ListaProcesowZ[2]->LuzCPM, 4);
    EXPECT_EQ(diament->ListaProcesowZ[502]->LuzCPM, 0);
}

} // namespace
