/*
 * Checks how a programme's process list takes in, copies, renumbers, splits and removes processes.
 * Results are read as Id lists in list order, so one comparison covers both place and name,
 * together with the counter IndexOstatniegoProcesu. Additions advance that counter, refusals leave
 * it alone, and a removal sets it back to 0 only when the list is or becomes empty. The
 * table-driven tests reuse one programme for all their rows, so each row first clears the list and
 * the counter.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "support/modelbuilder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

class DodawanieProcesow : public ModelTest {};

// Each call shape on a programme of P1 and P2 (counter 2); the source,
// when there is one, is P1.
struct KsztaltWywolania {
    bool zWzorem;
    // Without it NrInstancji stays 0 and the Id is the bare one-based place in the list: 3 at the
    // end, 2 at index 1. The counter still advances.
    bool NadajCechy;
    bool NowaStruktura;
    bool NaKoniecListy;
    // Zero-based place, overruled by NaKoniecListy. With -1 a copy goes right after its source and
    // a process without a source goes last; 7, beyond the end of a two-item list, also means last.
    int32_t indeksPozycji;
    QStringList ids;
};

TEST_F(DodawanieProcesow, EveryCallShapePlacesAndNamesTheProcessAndAdvancesTheCounter)
{
    const std::vector<KsztaltWywolania> przypadki = {
        {false, true, false, true, -1, {"P1", "P2", "P3"}},
        {false, true, false, false, -1, {"P1", "P2", "P3"}},
        {false, true, false, false, 0, {"P3", "P1", "P2"}},
        {false, true, false, true, 0, {"P1", "P2", "P3"}},
        {false, true, false, false, 7, {"P1", "P2", "P3"}},
        {false, false, false, true, -1, {"P1", "P2", "3"}},
        {false, false, false, false, 1, {"P1", "2", "P2"}},
        {true, true, false, false, -1, {"P1", "P3", "P2"}},
        {true, true, false, true, -1, {"P1", "P2", "P3"}},
        {true, true, true, true, -1, {"P1", "P2", "P3"}},
        {true, true, true, false, -1, {"P1", "P3", "P2"}},
        {true, false, false, false, -1, {"P1", "2", "P2"}},
    };
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        const KsztaltWywolania& k = przypadki[i];
        SCOPED_TRACE(i);
        auto& pp = Program();
        pp.Czyszczenie();
        // The expected Ids need the next number to be 3 in each row, so the counter is put back
        // before P1 and P2 are added.
        pp.IndexOstatniegoProcesu = 0;
        TProcesTech* p1 = DodajProces(pp, {1, 2}, nullptr);
        DodajProces(pp, {}, nullptr);
        const TProcesTech* p =
            pp.DodajProcesT(k.zWzorem ? p1 : nullptr, k.NadajCechy, k.NowaStruktura, k.NaKoniecListy, k.indeksPozycji);
        EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), k.ids);
        EXPECT_EQ(pp.IndexOstatniegoProcesu, 3);
        EXPECT_EQ(p->NrInstancji, k.NadajCechy ? 3 : 0);
        EXPECT_EQ(p->wPT_Odniesienia, k.zWzorem ? p1 : nullptr);
        EXPECT_EQ(p->ListaOperacjiTechnol.size(), k.zWzorem ? 2u : 0u);
        if (k.NadajCechy && !k.zWzorem) {
            EXPECT_EQ(p->Symbol, QStringLiteral("Proc.3"));
            EXPECT_EQ(p->Nazwa, QStringLiteral("Proces T. 3"));
        }
    }
}

TEST_F(DodawanieProcesow, ParallelCopySharesTheStructureWhileACopiedStructureStartsUnlinked)
{
    auto& pp = Program();
    TProcesTech* a = DodajProces(pp, {}, nullptr);
    TProcesTech* b = DodajProces(pp, {}, nullptr);
    TProcesTech* s = DodajProces(pp, {1, 2}, nullptr);
    TProcesTech* n = DodajProces(pp, {}, nullptr);
    Polacz(a, s);
    Polacz(b, s);
    Polacz(s, n);
    s->Symbol = QStringLiteral("S");
    s->KolorNaGancie = 0x123456;

    TProcesTech* rownolegla = pp.DodajProcesT(s, true, false, true, -1);
    EXPECT_EQ(rownolegla->Id, QStringLiteral("P5"));
    EXPECT_EQ(rownolegla->Symbol, QStringLiteral("S"));
    EXPECT_EQ(rownolegla->KolorNaGancie, 0x123456u);
    // Both ends of a link must agree: the copy lists a and b as predecessors, and a, b and n list
    // the copy after s. A one-sided link would leave the neighbours unaware of the copy.
    EXPECT_EQ(rownolegla->ListaPoprzednikowProcesu, (std::vector<TProcesTech*>{a, b}));
    EXPECT_EQ(a->ListaNastepnikowProcesu, (std::vector<TProcesTech*>{s, rownolegla}));
    EXPECT_EQ(b->ListaNastepnikowProcesu, (std::vector<TProcesTech*>{s, rownolegla}));
    EXPECT_EQ(n->ListaPoprzednikowProcesu, (std::vector<TProcesTech*>{s, rownolegla}));

    TProcesTech* struktura = pp.DodajProcesT(s, true, true, true, -1);
    EXPECT_TRUE(struktura->ListaPoprzednikowProcesu.empty());
    EXPECT_TRUE(struktura->ListaNastepnikowProcesu.empty());
    ASSERT_EQ(struktura->ListaOperacjiTechnol.size(), 2u);
    // Copied operations belong to the copy; a pointer left at s would tie them to the wrong
    // process.
    EXPECT_EQ(struktura->ListaOperacjiTechnol[1]->wProcesuT, struktura);
    EXPECT_EQ(a->ListaNastepnikowProcesu.size(), 2u);
}

TEST_F(DodawanieProcesow, CopyOfTheProcessAtAnIndex)
{
    auto& pp = Program();
    // The list is empty here, so index 0 yields a fresh process without a source instead of a
    // refusal.
    const TProcesTech* pierwszy = pp.KopiujProcesT(0, false);
    ASSERT_NE(pierwszy, nullptr);
    EXPECT_EQ(pierwszy->Symbol, QStringLiteral("Proc.1"));
    EXPECT_EQ(pierwszy->wPT_Odniesienia, nullptr);
    DodajProces(pp, {}, nullptr);
    const TProcesTech* kopia = pp.KopiujProcesT(0, false);
    EXPECT_EQ(kopia->wPT_Odniesienia, pierwszy);
    EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), (QStringList{"P1", "P3", "P2"}));
    // Three processes make 0 to 2 the valid range; 3 and -1 return null and, as the counter check
    // shows, use up no number.
    EXPECT_EQ(pp.KopiujProcesT(3, true), nullptr);
    EXPECT_EQ(pp.KopiujProcesT(-1, true), nullptr);
    EXPECT_EQ(pp.IndexOstatniegoProcesu, 3);
    pp.Czyszczenie();
    EXPECT_EQ(pp.KopiujProcesTZProcesamiPodrzednymi(0), nullptr);
}

TEST_F(DodawanieProcesow, RenumberingFollowsTheListAndKeepsTheCounter)
{
    auto& pp = Program();
    DodajProces(pp, {}, nullptr);
    DodajProces(pp, {}, nullptr);
    pp.DodajProcesT(nullptr, true, false, false, 0);
    pp.NadajNoweNumeryProcesomT();
    EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), (QStringList{"P1", "P2", "P3"}));
    // Only the Id follows the place. The process now called P1 keeps instance number 3, so Id and
    // NrInstancji can differ afterwards.
    EXPECT_EQ(pp.ListaProcesowT[0]->NrInstancji, 3);
    EXPECT_EQ(pp.IndexOstatniegoProcesu, 3);
}

// O1, O2, O3 split at an operation: the Ids left and moved, or a refusal.
struct Podzial {
    int32_t operacja; // -1: an operation of another process
    // True moves the chosen operation too, false moves just those after it: at index 1 of three,
    // Op2 and Op3 go, or Op3 alone.
    bool OdOperacji;
    QStringList zostaja;
    // Empty stands for a refusal, which is expected when either part would hold no operation or
    // when the operation is not in the process.
    QStringList przechodza;
};

TEST_F(DodawanieProcesow, SplitMovesTheTailToANewProcessOrRefuses)
{
    const std::vector<Podzial> przypadki = {
        {1, true, {"Op1"}, {"Op2", "Op3"}},
        {1, false, {"Op1", "Op2"}, {"Op3"}},
        {0, false, {"Op1"}, {"Op2", "Op3"}},
        {2, true, {"Op1", "Op2"}, {"Op3"}},
        {0, true, {"Op1", "Op2", "Op3"}, {}},
        {2, false, {"Op1", "Op2", "Op3"}, {}},
        {-1, true, {"Op1", "Op2", "Op3"}, {}},
        {-1, false, {"Op1", "Op2", "Op3"}, {}},
    };
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        const Podzial& k = przypadki[i];
        SCOPED_TRACE(i);
        auto& pp = Program();
        pp.Czyszczenie();
        pp.IndexOstatniegoProcesu = 0;
        TStanowisko* ws = System().ListaStanowisk.empty() ? System().DodajStanowisko(nullptr, nullptr)
                                                          : System().ListaStanowisk[0].get();
        TProcesTech* p = DodajProces(pp, {1, 2, 3}, ws);
        // Its operation also has the Id Op1, so a match by Id would split P1 in the row -1, false
        // just as in the row 0, false.
        TProcesTech* obcy = DodajProces(pp, {9}, ws);
        TOperacjaTech* op = k.operacja < 0 ? obcy->ListaOperacjiTechnol[0].get()
                                           : p->ListaOperacjiTechnol[static_cast<std::size_t>(k.operacja)].get();
        const TProcesTech* nowy = pp.PodzielProcesT(p, op, k.OdOperacji);
        EXPECT_EQ(Identyfikatory(p->ListaOperacjiTechnol), k.zostaja);
        EXPECT_EQ(Identyfikatory(obcy->ListaOperacjiTechnol), QStringList{"Op1"});
        if (k.przechodza.isEmpty()) {
            EXPECT_EQ(nowy, nullptr);
            EXPECT_EQ(pp.ListaProcesowT.size(), 2u);
            EXPECT_EQ(pp.IndexOstatniegoProcesu, 2);
            continue;
        }
        ASSERT_NE(nowy, nullptr);
        EXPECT_EQ(nowy->Id, QStringLiteral("P3"));
        EXPECT_EQ(pp.ListaProcesowT.back().get(), nowy);
        EXPECT_EQ(Identyfikatory(nowy->ListaOperacjiTechnol), k.przechodza);
        for (const auto& o : nowy->ListaOperacjiTechnol) {
            EXPECT_EQ(o->wProcesuT, nowy);
            ASSERT_EQ(o->ListaWariantow.size(), 1u);
            // The times 1, 2, 3 equal the operation numbers, so this shows that each moved
            // operation kept its own variant.
            EXPECT_EQ(o->ListaWariantow[0]->t, o->NrInstancji);
        }
        EXPECT_TRUE(nowy->ListaPoprzednikowProcesu.empty());
        EXPECT_TRUE(p->ListaNastepnikowProcesu.empty());
    }
}

// Fixture with P1 to P3, where P1 precedes P2 and P3 stands alone. Z1 is the order for P2, while
// Z2 and Z3 are for P1, so removing P1 has to take more than one order.
class UsuwanieProcesu : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        auto& pp = Program();
        q = DodajProces(pp, {1}, nullptr);
        p = DodajProces(pp, {2}, nullptr);
        r = DodajProces(pp, {3}, nullptr);
        Polacz(q, p);
        zp = pp.DodajZlecenieP(p, nullptr, true);
        pp.DodajZlecenieP(q, nullptr, true);
        pp.DodajZlecenieP(q, nullptr, true);
    }

    TProcesTech *q = nullptr, *p = nullptr, *r = nullptr;
    TZlecenieProd* zp = nullptr;
};

TEST_F(UsuwanieProcesu, ConfirmedRemovalTakesItsOrdersAndLinksAndTheCounterRunsOn)
{
    auto& pp = Program();
    // No answer is scripted, and the dialog then counts as confirmed.
    pp.UsunZaznaczonyProcesT(0);
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{"Z procesem P1 zostaną usunięte zlecenia z nim związane i relacje z innymi procesami w "
                          "strukturach (jeśli są). "});
    EXPECT_EQ(ScriptedDialogs().Records()[0].Buttons, mbOKCancel);
    EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), (QStringList{"P2", "P3"}));
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), QStringList{"Z1"});
    EXPECT_TRUE(p->ListaPoprzednikowProcesu.empty());
    // The order of P2 keeps its instance of P1, so P1 stays alive.
    EXPECT_EQ(ProcesyInstancji(*zp), (QStringList{"P2", "P1"}));
    EXPECT_NE(LiveAs<TProcesTech>(q), nullptr);
    EXPECT_EQ(pp.DodajProcesT(nullptr, true, false, true, -1)->Id, QStringLiteral("P4"));
}

TEST_F(UsuwanieProcesu, CancelChangesNothingAndAnEmptyListRestartsTheCounter)
{
    auto& pp = Program();
    ScriptedDialogs().AnswerButton(TModalResult::mrCancel);
    pp.UsunZaznaczonyProcesT(1);
    EXPECT_EQ(pp.ListaProcesowT.size(), 3u);
    EXPECT_EQ(pp.ListaZlecenP.size(), 3u);
    EXPECT_EQ(pp.IndexOstatniegoProcesu, 3);
    // The cancel answer served one dialog, so these removals are confirmed. The list moves up
    // after each, and index 0 three times empties it.
    for (int i = 0; i < 3; ++i)
        pp.UsunZaznaczonyProcesT(0);
    EXPECT_TRUE(pp.ListaProcesowT.empty());
    EXPECT_EQ(pp.IndexOstatniegoProcesu, 0);
    // A leftover counter on an empty list: the call asks nothing but still sets it back to 0.
    pp.IndexOstatniegoProcesu = 5;
    ScriptedDialogs().Clear();
    pp.UsunZaznaczonyProcesT(0);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
    EXPECT_EQ(pp.IndexOstatniegoProcesu, 0);
    EXPECT_EQ(pp.DodajProcesT(nullptr, true, false, true, -1)->Id, QStringLiteral("P1"));
}

} // namespace
