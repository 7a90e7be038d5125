/*
 * Tests a technological process as an ordered list of operations and as a node in a graph of
 * predecessors and successors. Links are kept on both sides, so a connection, a removal or a copy
 * has to update each end. The first half covers numbering, removal, moving and look-up of
 * operations, along with the lists of predecessors. The second half compares the ways of copying:
 * beside the original, with its whole structure, or as a separate process with its predecessors
 * copied again for each path.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "support/modelbuilder.h"

using namespace zorv::test;

namespace {

// Offers one workstation for the operations' variants and a small cycle for testing that graph
// walks end.
class ProcesTech : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ws = System().DodajStanowisko(nullptr, nullptr);
    }

    // Two processes in a cycle: a needs itself and b, b needs a.
    std::pair<TProcesTech*, TProcesTech*> Cykl()
    {
        TProcesTech* a = DodajProces(Program(), {}, nullptr);
        TProcesTech* b = DodajProces(Program(), {}, nullptr);
        Polacz(a, a);
        // The first argument is the predecessor of the second, so here a comes to need b.
        Polacz(b, a);
        Polacz(a, b);
        return {a, b};
    }

    TStanowisko* ws = nullptr;
};

QStringList Kody(const TProcesTech& p)
{
    QStringList s;
    // The four parts are identifier, number, code and name. They follow different numbering rules,
    // so they are shown side by side.
    for (const auto& op : p.ListaOperacjiTechnol)
        s << op->Id + u'/' + QString::number(op->NrOperacji) + u'/' + op->Kod + u'/' + op->Nazwa;
    return s;
}

TEST_F(ProcesTech, OperationsAreNumberedByFreeNumberAndCodedByPosition)
{
    TProcesTech* p = DodajProces(Program(), {}, nullptr);
    p->DodajUsunOperacje(2);
    EXPECT_EQ(Kody(*p), (QStringList{"Op1/1/Op1/Operacja 1", "Op2/2/Op2/Operacja 2"}));
    // Operation 1 is removed, and the identifier Op1 becomes free again.
    p->DodajUsunOperacje(-1);
    p->DodajOperacje(true);
    // The new operation takes the free identifier Op1, but its number, code and name come from its
    // position, 2. The code Op2 therefore occurs twice, and only the identifier tells the
    // operations apart.
    EXPECT_EQ(Kody(*p), (QStringList{"Op2/2/Op2/Operacja 2", "Op1/2/Op2/Operacja 2"}));
    EXPECT_EQ(p->ListaOperacjiTechnol.back()->wProcesuT, p);
    p->DodajOperacje(false);
    EXPECT_EQ(p->ListaOperacjiTechnol.back()->Id, QStringLiteral("Op3"));
}

TEST_F(ProcesTech, NegativeCountRemovesTheOperationAtItsComplement)
{
    TProcesTech* p = DodajProces(Program(), {1, 2, 3, 4}, ws);
    // The number counts from one, so -3 removes the third operation and -1 the first.
    p->DodajUsunOperacje(-3);
    EXPECT_EQ(Identyfikatory(p->ListaOperacjiTechnol), (QStringList{"Op1", "Op2", "Op4"}));
    p->DodajUsunOperacje(-1);
    EXPECT_EQ(Identyfikatory(p->ListaOperacjiTechnol), (QStringList{"Op2", "Op4"}));
    p->DodajUsunOperacje(0);
    // Zero and a position past the end change nothing.
    p->DodajUsunOperacje(-9);
    EXPECT_EQ(p->ListaOperacjiTechnol.size(), 2u);
}

TEST_F(ProcesTech, RemovedOperationLeavesTheOrdersAndTheRelations)
{
    TProcesTech* p = DodajProces(Program(), {1, 2}, ws);
    TZlecenieProd* z = Program().DodajZlecenieP(p, nullptr, true);
    TOperacjaTech* op1 = p->ListaOperacjiTechnol[0].get();
    // The critical operation is set to the one about to disappear, so the pointer would dangle if
    // the removal did not clear it.
    z->wOperacjiZ_Krytycznej = z->wProcesuZ->ListaOperacjiZ[0].get();
    TRelacjaOperacji* r = Program().DodajRelacjeOperacji(TRelacja(), op1, p->ListaOperacjiTechnol[1].get());
    LicznikUsuwania usuwanie;
    // Removing the operation reaches beyond the process: the order loses its matching operation
    // and the schedules are emptied. The relation itself survives with only one end set.
    p->DodajUsunOperacje(-1);
    ASSERT_EQ(z->wProcesuZ->ListaOperacjiZ.size(), 1u);
    EXPECT_EQ(z->wProcesuZ->ListaOperacjiZ[0]->wOperacjiTech, p->ListaOperacjiTechnol[0].get());
    EXPECT_EQ(z->wOperacjiZ_Krytycznej, nullptr);
    EXPECT_EQ(r->Poprzednia, nullptr);
    // The former second operation now stands at index 0.
    EXPECT_EQ(r->Nastepna, p->ListaOperacjiTechnol[0].get());
    EXPECT_GE(usuwanie.liczba, 1);
}

TEST_F(ProcesTech, PredecessorsComeDeepestFirstAndSharedOnesOnce)
{
    // P3 needs P1 and P2, P1 needs P4.
    auto& pp = Program();
    TProcesTech* p1 = DodajProces(pp, {}, nullptr);
    TProcesTech* p2 = DodajProces(pp, {}, nullptr);
    TProcesTech* p3 = DodajProces(pp, {}, nullptr);
    TProcesTech* p4 = DodajProces(pp, {}, nullptr);
    Polacz(p1, p3);
    Polacz(p2, p3);
    Polacz(p4, p1);
    std::vector<TProcesTech*> lista;
    p3->DodajPoprzednikiDoListy(lista);
    // A process is listed only after its own predecessors, so P4 comes before P1, and the starting
    // process P3 is not listed.
    EXPECT_EQ(Identyfikatory(lista), (QStringList{"P4", "P1", "P2"}));

    // P2 needs P4 as well: still listed once, at its first complete visit.
    Polacz(p4, p2);
    // The list is used again, so it has to be emptied; its content would otherwise mix with the
    // new result.
    lista.clear();
    p3->DodajPoprzednikiDoListy(lista);
    EXPECT_EQ(Identyfikatory(lista), (QStringList{"P4", "P1", "P2"}));
    // This list puts a process before its own predecessors, so P1 comes before P4. P4 is reached
    // again through P2 but not added a second time.
    EXPECT_EQ(Identyfikatory(p3->UtworzListeWszystkichPoprzednikow()), (QStringList{"P1", "P4", "P2"}));
    // A direct predecessor that is also an indirect one, seen after it.
    TProcesTech* p5 = DodajProces(pp, {}, nullptr);
    Polacz(p2, p5);
    Polacz(p4, p5);
    // P4 is added once below P2 and once more as a direct predecessor. A caller that needs
    // distinct processes has to use DodajPoprzednikiDoListy, which gives P4, P2 for the same
    // graph.
    EXPECT_EQ(Identyfikatory(p5->UtworzListeWszystkichPoprzednikow()), (QStringList{"P2", "P4", "P4"}));
    lista.clear();
    p5->DodajPoprzednikiDoListy(lista);
    EXPECT_EQ(Identyfikatory(lista), (QStringList{"P4", "P2"}));
    EXPECT_TRUE(TProcesTech::JestNaLiscieProcesT(lista, p4));
    EXPECT_FALSE(TProcesTech::JestNaLiscieProcesT(lista, p3));
    EXPECT_FALSE(TProcesTech::JestNaLiscieProcesT(lista, nullptr));
}

TEST_F(ProcesTech, TraversalSkipsSelfLinksAndEndsOnCycles)
{
    TProcesTech* a = Cykl().first;
    std::vector<TProcesTech*> lista;
    a->DodajPoprzednikiDoListy(lista);
    // The link from a to itself is skipped, and the way back from b does not add the start, so
    // only b remains.
    EXPECT_EQ(Identyfikatory(lista), QStringList{"P2"});
}

TEST_F(ProcesTech, DeepChainIsTraversedWithoutRecursion)
{
    // With one call level for each process, a chain of this length could exhaust the stack.
    const std::vector<TProcesTech*> lancuch = Lancuch(Program(), 5000, nullptr);
    std::vector<TProcesTech*> lista;
    lancuch.back()->DodajPoprzednikiDoListy(lista);
    ASSERT_EQ(lista.size(), 4999u);
    EXPECT_EQ(lista.front(), lancuch.front());
    // The last entry is the direct predecessor, as the walk lists the far end of the chain first.
    EXPECT_EQ(lista.back(), lancuch[4998]);
}

TEST_F(ProcesTech, ListOfIdsEndsEveryIdWithAComma)
{
    auto& pp = Program();
    TProcesTech* p1 = DodajProces(pp, {}, nullptr);
    DodajProces(pp, {}, nullptr);
    TProcesTech* p3 = DodajProces(pp, {}, nullptr);
    EXPECT_EQ(TProcesTech::ListaIdProcesowToString({p1, p3}), QStringLiteral("P1,P3,"));
    EXPECT_EQ(TProcesTech::ListaIdProcesowToString({}), QString());
}

TEST_F(ProcesTech, MinimalSumOfTimesStopsAtTheLargestInteger)
{
    TProcesTech* p = DodajProces(Program(), {5, 7}, ws);
    TOperacjaTech* bezWariantu = p->DodajOperacje(true);
    TOperacjaTech* ostatnia = p->DodajOperacje(true);
    ostatnia->DodajUsunWariant(ws, true)->t = 3;
    // The second operation now has variants of 7 and 2, and the shorter one counts.
    p->ListaOperacjiTechnol[1]->DodajUsunWariant(System().DodajStanowisko(nullptr, nullptr), true)->t = 2;
    const TOperacjaTech* druga = p->ListaOperacjiTechnol[1].get();
    // The flag tells whether the given operation itself is included: 5 + 2 = 7 with it and 5
    // without it.
    EXPECT_EQ(p->MinSumaCzasowOperacji(druga, true), 7);
    EXPECT_EQ(p->MinSumaCzasowOperacji(druga, false), 5);
    EXPECT_EQ(p->MinSumaCzasowOperacji(p->ListaOperacjiTechnol[0].get(), false), 0);
    EXPECT_EQ(p->MinSumaCzasowOperacji(bezWariantu, false), 7);
    // An operation without variants contributes the largest integer. Adding to it would overflow,
    // so the sum stays at that value, also after the 3 of the next operation.
    EXPECT_EQ(p->MinSumaCzasowOperacji(bezWariantu, true), 2147483647);
    EXPECT_EQ(p->MinSumaCzasowOperacji(ostatnia, true), 2147483647);
    TOperacjaTech obca;
    // An operation that does not belong to the process gives 0, the same result as the first one
    // when it is excluded.
    EXPECT_EQ(p->MinSumaCzasowOperacji(&obca, true), 0);
}

TEST_F(ProcesTech, LookUpsByNumberAndId)
{
    TProcesTech* p = DodajProces(Program(), {1, 1, 1}, ws);
    // Two operations get the same number on purpose; the look-up returns the first of them.
    p->ListaOperacjiTechnol[1]->NrOperacji = 7;
    p->ListaOperacjiTechnol[2]->NrOperacji = 7;
    EXPECT_EQ(p->WskaznikOpTech(7), p->ListaOperacjiTechnol[1].get());
    EXPECT_EQ(p->WskaznikOpTech(2), nullptr);
    EXPECT_EQ(p->OpTechWgId(QStringLiteral("Op3")), p->ListaOperacjiTechnol[2].get());
    // Identifiers are compared with regard to case.
    EXPECT_EQ(p->OpTechWgId(QStringLiteral("op3")), nullptr);
}

TEST_F(ProcesTech, ChosenOperationNameFollowsTheSetting)
{
    TProcesTech* p = DodajProces(Program(), {1}, ws);
    p->ListaOperacjiTechnol[0]->Nazwa = QStringLiteral("Toczenie");
    p->ListaOperacjiTechnol[0]->Kod = QStringLiteral("T1");
    const QString oczekiwane[] = {"Op1", "Toczenie", "T1", "Op1"};
    // The setting 3 matches none of the three choices and falls back to the identifier.
    for (int ustawienie = 0; ustawienie < 4; ++ustawienie) {
        O_S->UstawieniaINI.iWybranejNazwyOperacji = ustawienie;
        EXPECT_EQ(p->WybranaNazwaOperacji(0), oczekiwane[ustawienie]) << ustawienie;
    }
}

TEST_F(ProcesTech, MovingAnOperationNeverPassesAnEnd)
{
    TProcesTech* p = DodajProces(Program(), {1, 1, 1}, ws);
    int32_t wiersz = 1;
    // Rows count from one. Moving the first row up still reports true, but neither the row nor the
    // order changes.
    EXPECT_TRUE(p->PrzesunOperacjeNaLiscie(true, wiersz));
    EXPECT_EQ(wiersz, 1);
    p->PrzesunOperacjeNaLiscie(false, wiersz);
    // The row is passed by reference and follows the moved operation, so a caller can keep it
    // selected.
    EXPECT_EQ(wiersz, 2);
    EXPECT_EQ(Identyfikatory(p->ListaOperacjiTechnol), (QStringList{"Op2", "Op1", "Op3"}));
    wiersz = 3;
    p->PrzesunOperacjeNaLiscie(false, wiersz);
    EXPECT_EQ(wiersz, 3);
}

TEST_F(ProcesTech, BulkChangeSetsOnlyTheSelectedFields)
{
    TProcesTech* p = DodajProces(Program(), {1, 1}, ws);
    EXPECT_TRUE(p->ZmienParametryWszystkichOperacji(false, true, false, true, false, true, false, true, 4));
    for (const auto& op : p->ListaOperacjiTechnol) {
        EXPECT_FALSE(op->Preemption);
        EXPECT_TRUE(op->Resumability);
        EXPECT_EQ(op->LiczbaZasobowMin, 1);
        // The upper number goes from the usual 1 to 4, while the lower number stays at 1.
        EXPECT_EQ(op->LiczbaZasobowMax, 4);
        EXPECT_FALSE(op->ZamianaZasobow);
        EXPECT_TRUE(op->WydajnoscAuto);
        EXPECT_EQ(op->Relacja_z_Nastepna, 0);
    }
}

TEST_F(ProcesTech, ParallelCopySharesTheStructureWithBackLinks)
{
    auto& pp = Program();
    TProcesTech* a = DodajProces(pp, {}, nullptr);
    TProcesTech* b = DodajProces(pp, {}, nullptr);
    TProcesTech* p = DodajProces(pp, {4, 5}, ws);
    TProcesTech* n = DodajProces(pp, {}, nullptr);
    Polacz(a, p);
    Polacz(b, p);
    Polacz(p, n);
    p->Nazwa = QStringLiteral("Korpus");
    TProcesTech* kopia = pp.DodajProcesT(p, true, false, true, -1);
    EXPECT_EQ(kopia->Id, QStringLiteral("P5"));
    EXPECT_EQ(kopia->Nazwa, QStringLiteral("Korpus"));
    // The copy keeps the neighbours of the original instead of copying them.
    EXPECT_EQ(kopia->ListaPoprzednikowProcesu, (std::vector<TProcesTech*>{a, b}));
    // Each neighbour must list the copy as well, after the original; otherwise a walk from the
    // other side would miss it.
    EXPECT_EQ(a->ListaNastepnikowProcesu, (std::vector<TProcesTech*>{p, kopia}));
    EXPECT_EQ(b->ListaNastepnikowProcesu, (std::vector<TProcesTech*>{p, kopia}));
    EXPECT_EQ(n->ListaPoprzednikowProcesu, (std::vector<TProcesTech*>{p, kopia}));
    ASSERT_EQ(kopia->ListaOperacjiTechnol.size(), 2u);
    EXPECT_EQ(kopia->ListaOperacjiTechnol[1]->ListaWariantow[0]->t, 5);
    // Operations are copied, not shared, and must point to the new process, not to p.
    EXPECT_EQ(kopia->ListaOperacjiTechnol[1]->wProcesuT, kopia);
}

TEST_F(ProcesTech, StructureCopyCopiesASharedPredecessorOnce)
{
    // D needs B and C, both need A: the copy has the same diamond.
    auto& pp = Program();
    const Diament d = ZbudujDiament(pp, 2, ws);
    TProcesTech* obcy = DodajProces(pp, {}, nullptr);
    // Another predecessor above the top shows that the copy goes on to the end of the structure.
    Polacz(obcy, d.gora);
    const auto przed = pp.ListaProcesowT.size();
    // The index counts from zero, so 3 is the bottom of the diamond, created fourth.
    TProcesTech* kopia = pp.KopiujProcesTZProcesamiPodrzednymi(3);
    // Five new processes: the four of the diamond and the one above it. A second copy of the
    // shared top would make six.
    ASSERT_EQ(pp.ListaProcesowT.size(), przed + 5);
    EXPECT_EQ(kopia->wPT_Odniesienia, d.dol);
    ASSERT_EQ(kopia->ListaPoprzednikowProcesu.size(), 2u);
    TProcesTech* b = kopia->ListaPoprzednikowProcesu[0];
    TProcesTech* c = kopia->ListaPoprzednikowProcesu[1];
    EXPECT_EQ(b->wPT_Odniesienia, d.srodek[0]);
    EXPECT_EQ(c->wPT_Odniesienia, d.srodek[1]);
    ASSERT_EQ(b->ListaPoprzednikowProcesu.size(), 1u);
    TProcesTech* a = b->ListaPoprzednikowProcesu[0];
    // Both middle copies lead to the same new top, so the diamond keeps its shape.
    EXPECT_EQ(c->ListaPoprzednikowProcesu, std::vector<TProcesTech*>{a});
    EXPECT_EQ(a->wPT_Odniesienia, d.gora);
    EXPECT_EQ(a->ListaNastepnikowProcesu, (std::vector<TProcesTech*>{b, c}));
    // The link leads to a copy of the outside process, not to the process itself.
    EXPECT_EQ(a->ListaPoprzednikowProcesu[0]->wPT_Odniesienia, obcy);
    EXPECT_EQ(kopia->ListaOperacjiTechnol.size(), 1u);
    EXPECT_EQ(d.gora->ListaNastepnikowProcesu, d.srodek);
    EXPECT_EQ(Program().KopiujProcesTZProcesamiPodrzednymi(99), nullptr);
}

TEST_F(ProcesTech, DeepCopyCopiesThePredecessorTreeAndEveryPathAgain)
{
    // D needs B and C, both need A: A is copied once under each.
    auto& pp = Program();
    const Diament d = ZbudujDiament(pp, 2, ws);
    d.dol->DodajOperacje(true)->Kod = QStringLiteral("K2");
    d.dol->KopiujSkladnikNieplanowany(nullptr)->Projekt = QStringLiteral("Pr");
    d.dol->Symbol = QStringLiteral("SD");
    d.dol->IloscWsadu = 6;
    d.dol->KolorNaGancie = 0x123456;
    const auto przed = pp.ListaProcesowT.size();

    // Copies of the predecessors are placed in the given list, while the copied process itself is
    // only returned and belongs to the caller.
    std::unique_ptr<TProcesTech> kopia = TProcesTech::CreateK(*d.dol, pp.ListaProcesowT);
    EXPECT_EQ(Identyfikatory(pp.ListaProcesowT).mid(static_cast<int>(przed)),
              (QStringList{"P5", "P6", "P7", "P8"}))
        << "each predecessor after its own predecessors";
    EXPECT_EQ(kopia->Id, QStringLiteral("P9"));
    EXPECT_EQ(kopia->NrInstancji, 9);
    EXPECT_EQ(std::make_tuple(kopia->Symbol, kopia->Nazwa, kopia->KolorNaGancie, kopia->IloscWsadu),
              std::make_tuple(QStringLiteral("SD"), d.dol->Nazwa, TColor{0x123456}, 6));
    EXPECT_EQ(Kody(*kopia), Kody(*d.dol));
    EXPECT_EQ(kopia->ListaOperacjiTechnol[0]->ListaWariantow[0]->wStanowiska, ws);
    EXPECT_EQ(kopia->ListaOperacjiTechnol[1]->wProcesuT, kopia.get());
    ASSERT_EQ(kopia->ListaSkladnikowNieplanowanych.size(), 1u);
    EXPECT_EQ(kopia->ListaSkladnikowNieplanowanych[0]->Projekt, QStringLiteral("Pr"));
    // No reference to the original is kept here, unlike in the structure copy.
    EXPECT_EQ(kopia->wPT_Odniesienia, nullptr);

    ASSERT_EQ(kopia->ListaPoprzednikowProcesu.size(), 2u);
    const TProcesTech* b = kopia->ListaPoprzednikowProcesu[0];
    const TProcesTech* c = kopia->ListaPoprzednikowProcesu[1];
    EXPECT_EQ(std::make_pair(b->Id.Tekst(), c->Id.Tekst()), std::make_pair(QStringLiteral("P6"), QStringLiteral("P8")));
    EXPECT_EQ(b->Nazwa, d.srodek[0]->Nazwa);
    // The predecessor points to the returned copy although that copy is not in the list of
    // processes.
    EXPECT_EQ(b->ListaNastepnikowProcesu, std::vector<TProcesTech*>{kopia.get()});
    ASSERT_EQ(b->ListaPoprzednikowProcesu.size(), 1u);
    ASSERT_EQ(c->ListaPoprzednikowProcesu.size(), 1u);
    // Unlike in the structure copy, each path has its own copy of the top.
    EXPECT_NE(b->ListaPoprzednikowProcesu[0], c->ListaPoprzednikowProcesu[0]);
    EXPECT_EQ(b->ListaPoprzednikowProcesu[0]->Nazwa, d.gora->Nazwa);
    EXPECT_EQ(d.gora->ListaNastepnikowProcesu, d.srodek) << "the original is untouched";
    EXPECT_TRUE(kopia->ListaNastepnikowProcesu.empty());
}

TEST_F(ProcesTech, DeepCopyEndsOnCyclesAndDeepChains)
{
    auto& pp = Program();
    TProcesTech* a = Cykl().first;
    std::unique_ptr<TProcesTech> kopia = TProcesTech::CreateK(*a, pp.ListaProcesowT);
    // The list holds a, b and the copy of b. The link of a to itself is skipped, and a is not
    // copied again below b, which would never end.
    ASSERT_EQ(pp.ListaProcesowT.size(), 3u) << "only b is copied";
    EXPECT_EQ(kopia->ListaPoprzednikowProcesu, std::vector<TProcesTech*>{pp.ListaProcesowT[2].get()});
    EXPECT_TRUE(pp.ListaProcesowT[2]->ListaPoprzednikowProcesu.empty());

    const std::vector<TProcesTech*> lancuch = Lancuch(pp, 3000, nullptr);
    const auto przed = pp.ListaProcesowT.size();
    // The assignment destroys the previous copy. The chain has 3000 processes, and the 2999 before
    // the last go into the list.
    kopia = TProcesTech::CreateK(*lancuch.back(), pp.ListaProcesowT);
    EXPECT_EQ(pp.ListaProcesowT.size(), przed + 2999);
    EXPECT_EQ(kopia->ListaPoprzednikowProcesu.size(), 1u);
}

TEST_F(ProcesTech, UnplannedComponentIsCopiedWithoutIdentity)
{
    TProcesTech* p = DodajProces(Program(), {}, nullptr);
    TSkladnikProcesuNieplanowany wzor;
    wzor.Id = QStringLiteral("S9");
    wzor.Ilosc = 3;
    wzor.Projekt = QStringLiteral("Pr");
    wzor.Uwagi = QStringLiteral("u");
    const TSkladnikProcesuNieplanowany* s = p->KopiujSkladnikNieplanowany(&wzor);
    EXPECT_EQ(s->Ilosc, 3);
    EXPECT_EQ(s->Projekt, QStringLiteral("Pr"));
    EXPECT_EQ(s->Uwagi, QStringLiteral("u"));
    // The component's data is copied, but its identifier stays empty, so two components never
    // share one through copying.
    EXPECT_TRUE(s->Id.isEmpty());
    // A null source adds an empty component, so this call also lengthens the list, to two.
    EXPECT_EQ(p->KopiujSkladnikNieplanowany(nullptr)->Ilosc, 0);
    EXPECT_EQ(p->ListaSkladnikowNieplanowanych.size(), 2u);
}

} // namespace
