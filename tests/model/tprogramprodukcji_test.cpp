/*
 * Exercises the production programme through GoogleTest. One test reaches the system and programme
 * by the free functions SystemProdukcyjny() and ProgramProdukcji(), and checks that the pair
 * survives repeated construction and clearing. The rest take a model from the ModelTest fixture,
 * add processes, operations, relations and orders to it, then read the programme's lists back.
 * Dialog texts are read from ScriptedDialogs(), so a message counts as a result just as a return
 * value does.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "app/obslugaT.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "support/modelbuilder.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

class CentralObject : public CentralObjectTest {};

TEST_F(CentralObject, HoldsTheProductionSystemAndProgrammeLinkedToEachOther)
{
    TSystemProdukcyjny* sp = SystemProdukcyjny();
    TProgramProdukcji* pp = ProgramProdukcji();
    ASSERT_NE(sp, nullptr);
    ASSERT_NE(pp, nullptr);
    // A set callback shows that the programme has connected itself to the system. The system uses
    // these callbacks to reach the programme's data.
    EXPECT_TRUE(sp->Program.KopiujUsunStanowisko);
    EXPECT_TRUE(sp->Program.OdlaczZasob);
    // A repeated construction call must keep the existing pair, because sp and pp are used to the
    // end of the test.
    O_S->KonstruktoryRPX();
    EXPECT_EQ(SystemProdukcyjny(), sp);
    EXPECT_EQ(ProgramProdukcji(), pp);

    sp->DodajStanowisko(nullptr, nullptr);
    TProcesTech* p = DodajProces(*pp, {1}, sp->ListaStanowisk[0].get());
    pp->DodajZlecenieP(p, nullptr, true);
    pp->DodajRelacjeOperacji(TRelacja(), nullptr, nullptr);
    pp->LiczbaInstancjiPrzerw = 3;
    // Clearing empties both objects but does not replace them, so sp and pp may still be read
    // afterwards. The counters do not share one start value: the break counter returns to 0, the
    // order counter and the process index to 1.
    EXPECT_TRUE(O_S->RPX_LikwidacjaStrukturObiektowych());
    EXPECT_TRUE(pp->ListaProcesowT.empty());
    EXPECT_TRUE(pp->ListaZlecenP.empty());
    EXPECT_TRUE(pp->ListaRelacjiMiedzyOperacjami.empty());
    EXPECT_TRUE(sp->ListaStanowisk.empty());
    EXPECT_EQ(pp->LiczbaInstancjiPrzerw, 0);
    EXPECT_EQ(pp->LiczbaInstancjiZlecen, 1);
    EXPECT_EQ(pp->IndexOstatniegoProcesu, 1);
    EXPECT_EQ(ProgramProdukcji(), pp);
}

class ProgramProdukcjiTest : public ModelTest {};

TEST_F(ProgramProdukcjiTest, ProcessesAreNumberedByTheCounter)
{
    auto& pp = Program();
    for (int i = 0; i < 3; ++i)
        pp.DodajProcesT(nullptr, true, false, true, -1);
    EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(pp.ListaProcesowT[2]->Symbol, QStringLiteral("Proc.3"));
    EXPECT_EQ(pp.ListaProcesowT[2]->Nazwa, QStringLiteral("Proces T. 3"));
    // With false as second argument the process gets the bare number 4 and no name. It still uses
    // up a number, so the next one is P5.
    const TProcesTech* bezCech = pp.DodajProcesT(nullptr, false, false, true, -1);
    EXPECT_EQ(bezCech->Id, QStringLiteral("4"));
    EXPECT_TRUE(bezCech->Nazwa.isEmpty());
    EXPECT_EQ(bezCech->NrInstancji, 0);
    // With the fourth argument false, the last argument is the position: 0 puts P5 at the front.
    EXPECT_EQ(pp.DodajProcesT(nullptr, true, false, false, 0)->Id, QStringLiteral("P5"));
    EXPECT_EQ(pp.ListaProcesowT.front()->Id, QStringLiteral("P5"));
    TProcesTech* wzor = pp.ListaProcesowT[1].get();
    // With a template and position -1 the new process lands directly behind the template, here at
    // index 2 after index 1.
    const TProcesTech* zaWzorem = pp.DodajProcesT(wzor, true, true, false, -1);
    EXPECT_EQ(pp.ListaProcesowT[2].get(), zaWzorem);
    EXPECT_EQ(zaWzorem->wPT_Odniesienia, wzor);
    EXPECT_EQ(zaWzorem->Nazwa, wzor->Nazwa);
    EXPECT_EQ(pp.IndexOstatniegoProcesu, 6);
}

TEST_F(ProgramProdukcjiTest, LookUpOfProcessesReportsOnlyWhenThereAreSome)
{
    auto& pp = Program();
    // Messages are enabled here, yet a search in an empty programme stays silent.
    EXPECT_EQ(pp.ProcesById(QStringLiteral("P1"), true), nullptr);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
    TProcesTech* p = DodajProces(pp, {}, nullptr);
    EXPECT_EQ(pp.ProcesById(QStringLiteral("P1"), true), p);
    EXPECT_EQ(pp.ProcesById(QStringLiteral("P2"), false), nullptr);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
    EXPECT_EQ(pp.ProcesById(QStringLiteral("P2"), true), nullptr);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"ProgramProdukcji.ProcesById(P2) = nil"});
    // This order was not added to the programme, yet it resolves process identifiers against it.
    TZlecenieProd z;
    EXPECT_EQ(z.ProcesTByID(QStringLiteral("P1")), p);
    EXPECT_EQ(z.ProcesTByID(QStringLiteral("P7")), nullptr);
    EXPECT_EQ(ScriptedDialogs().Texts().last(), QStringLiteral("function TZlecenieProd.ProcesTByID = nil"));
}

TEST_F(ProgramProdukcjiTest, RelationCopiesTheExchangeRelation)
{
    TProcesTech* p = DodajProces(Program(), {}, nullptr);
    TOperacjaTech* a = p->DodajOperacje(true);
    TOperacjaTech* b = p->DodajOperacje(true);
    TRelacja wr;
    wr.OperacjaNad = 1;
    wr.OperacjaPod = 2;
    wr.Procent = Currency::FromDouble(37.5);
    wr.Opoznienie = 4;
    wr.Typ = 1;
    const TRelacjaOperacji* r = Program().DodajRelacjeOperacji(wr, a, b);
    EXPECT_EQ(r->OperacjaNad, 1);
    EXPECT_EQ(r->OperacjaPod, 2);
    EXPECT_EQ(r->Procent, Currency::FromDouble(37.5));
    EXPECT_EQ(r->Opoznienie, 4);
    EXPECT_EQ(r->Typ, 1);
    EXPECT_EQ(r->Poprzednia, a);
    EXPECT_EQ(r->Nastepna, b);
    // The call records the relation in the programme's list and leaves the successor list of the
    // operation untouched.
    EXPECT_TRUE(a->ListaRelacji_Nastepniki.empty());
    EXPECT_EQ(Program().ListaRelacjiMiedzyOperacjami.size(), 1u);
}

TEST_F(ProgramProdukcjiTest, NewOperationReachesTheInstancesAtItsIndex)
{
    auto& pp = Program();
    TStanowisko* ws = System().DodajStanowisko(nullptr, nullptr);
    TProcesTech* q = DodajProces(pp, {1, 2}, ws);
    TProcesTech* p = DodajProces(pp, {3}, ws);
    // The link makes an order for p carry an instance of q too, so the loop below finds q in both
    // orders.
    Polacz(q, p);
    TZlecenieProd* zp = pp.DodajZlecenieP(p, nullptr, true);
    TZlecenieProd* zq = pp.DodajZlecenieP(q, nullptr, true);
    TOperacjaTech* nowa = q->DodajOperacje(true);
    // Moves the new operation from the end to index 1, giving old, new, old. This has to happen
    // before the next call, which places the instances by that index.
    std::rotate(q->ListaOperacjiTechnol.begin() + 1, q->ListaOperacjiTechnol.end() - 1, q->ListaOperacjiTechnol.end());
    pp.DodajOperacjeZOdOperacjiTech(nowa);
    for (const TZlecenieProd* z : {zp, zq}) {
        const TProcesZlec& pz = *TZlecenieProd::ProcesZByProcesT(z->ListaProcesowZ, q);
        ASSERT_EQ(pz.ListaOperacjiZ.size(), 3u);
        EXPECT_EQ(pz.ListaOperacjiZ[1]->wOperacjiTech, nowa);
        EXPECT_EQ(pz.ListaOperacjiZ[1]->wProcesZlec, &pz);
    }
    // The instance of p keeps its single operation, since nowa belongs to q.
    EXPECT_EQ(zp->wProcesuZ->ListaOperacjiZ.size(), 1u);
    pp.UsunOperacjeZOdOperacjiTech(nowa);
    EXPECT_EQ(zq->wProcesuZ->ListaOperacjiZ.size(), 2u);
}

} // namespace
