// The builders of a model from the staging tables, on small tables filled
// in code over the skeleton the model build starts from.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "model/tkalendarz.h"
#include "model/tprogramprodukcji.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/tabelapamieci.h"
#include "spreadsheet/procesyfd.h"
#include "spreadsheet/systemfd.h"
#include "spreadsheet/unit2DM.h"
#include "spreadsheet/zleceniafd.h"
#include "support/programfolder.h"

namespace {

using TPolaFD = std::initializer_list<std::pair<const char*, const char*>>;

// A record of texts; an integer field takes the text's number.
void RekordFD(TTabelaPamieci& t, TPolaFD pola)
{
    // Fields not named in the list keep what a new record holds, and many tests lean on those
    // starting values.
    const int r = t.Dopisz();
    for (const auto& [pole, wartosc] : pola) {
        const QString nazwa = QString::fromLatin1(pole);
        // The index goes straight into the field list without a check, so the name must be a field
        // of this table.
        const TPoleTabeli& p = t.Pola()[static_cast<std::size_t>(t.IndeksPola(nazwa))];
        // A text that is no number, or one too large for an int, becomes 0 through toInt. Texts
        // are read as UTF-8 because some values carry Polish letters.
        if (p.Rodzaj == TRodzajPolaTabeli::Calkowita)
            t.UstawLiczbe(r, nazwa, QString::fromUtf8(wartosc).toInt());
        else
            t.UstawTekst(r, nazwa, QString::fromUtf8(wartosc));
    }
}

// An operation record on workstation A with time 5.
void OperacjaFD(TTabelaPamieci& t, const char* id)
{
    RekordFD(t, {{"Id", id}, {"Zasob_Id", "A"}, {"Tj", "5"}});
}

// The delay is passed as text because RekordFD does the conversion. The parameter do_ has its
// underscore since do is a keyword.
void RelacjaFD(TTabelaPamieci& t, const char* od, const char* do_, const char* opoznienie = "0")
{
    RekordFD(t, {{"ID_Poprzednia", od}, {"ID_Nastepna", do_}, {"Opoznienie", opoznienie}});
}

QStringList IdsFD(const TProcesTech& p)
{
    QStringList ids;
    for (const auto& o : p.ListaOperacjiTechnol)
        ids << o->Id;
    return ids;
}

// Tests write records to the staging tables in dm and run the builders, which change the global
// model and add lines to memo where they replace a value. The builders depend on each other's
// results: groups come before workers, workstations and groups before processes, and processes
// before orders.
class BudowaFD : public zorv::test::CentralObjectTest {
protected:
    // The skeleton the model build starts from: one calendar, the default
    // workstation "M00", no process and no order.
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        Szkielet();
    }
    // SetUp calls this once, and a test that runs several cases calls it again before each case.
    // The old model is released first, so pointers and references into it must not be kept across
    // a call.
    void Szkielet()
    {
        O_S->RPX_LikwidacjaStrukturObiektowych();
        O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 1, 0, 0, 0, 0, 0, 0);
        SystemProdukcyjny()->ListaStanowisk.front()->Id = QStringLiteral("M00");
        // The tables and the memo belong to the fixture, not to the model, so rebuilding the model
        // would leave the records of the previous case in place.
        dm.OproznijTabele();
        memo.clear();
    }
    // The model is looked up at each call and not stored, so this stays right after Szkielet has
    // replaced it.
    TSystemProdukcyjny& sp() const { return *SystemProdukcyjny(); }
    TProgramProdukcji& pp() const { return *ProgramProdukcji(); }
    // Workstations A and B and group G, then the processes.
    void Procesy()
    {
        // An operation's Zasob_Id is matched against these: "A" or "B" makes a variant, "G" a
        // requirement for workers. They must be in the model before ProcesyT_FD runs, or the ids
        // would count as unknown. The operations and relations are filled in by the test before it
        // calls this.
        RekordFD(dm.FDMemTable_Zasoby, {{"Id", "A"}});
        RekordFD(dm.FDMemTable_Zasoby, {{"Id", "B"}});
        RekordFD(dm.FDMemTable_GrupyP, {{"Id", "G"}});
        Zasoby_FD(sp(), dm.FDMemTable_Zasoby, memo);
        GrupyP_FD(sp(), dm.FDMemTable_GrupyP, memo);
        ProcesyT_FD(pp(), sp(), dm.FDMemTable_Operacje, dm.FDMemTable_Relacje, memo);
    }
    std::vector<QStringList> Struktura() const
    {
        std::vector<QStringList> s;
        for (const auto& p : pp().ListaProcesowT)
            s.push_back(IdsFD(*p));
        return s;
    }
    // The result is dereferenced at once, so the id has to belong to an operation that was built.
    const TOperacjaTech& Op(const char* id) const { return *pp().OpTechById(QString::fromLatin1(id), false); }

    TDataModule1 dm;
    QStringList memo;
};

TEST_F(BudowaFD, TheFirstRecordOfAWorkstationWinsAndTheDefaultWorkstationGoes)
{
    RekordFD(dm.FDMemTable_Zasoby, {{"Id", "A"}, {"Nazwa", "pierwsza"}, {"Kod", "K1"}, {"Workcenter", "W"}, {"Pojemnosc", "3"}});
    // The repeated id neither adds a workstation nor changes the first one, and it leaves no memo
    // line either.
    RekordFD(dm.FDMemTable_Zasoby, {{"Id", "A"}, {"Nazwa", "druga"}});
    RekordFD(dm.FDMemTable_Zasoby, {{"Id", "B"}});
    Zasoby_FD(sp(), dm.FDMemTable_Zasoby, memo);

    // Two are left out of three records and the skeleton's own workstation: A once, B, and no M00.
    // With M00 gone, A is at index 0 and becomes the first workstation, the one unknown resources
    // fall back to.
    ASSERT_EQ(sp().ListaStanowisk.size(), 2u);
    const TStanowisko& a = *sp().ListaStanowisk[0];
    EXPECT_EQ(a.Id, QStringLiteral("A"));
    EXPECT_EQ(a.Nazwa, QStringLiteral("pierwsza"));
    EXPECT_EQ(a.Kod, QStringLiteral("K1"));
    EXPECT_EQ(a.Workcenter, QStringLiteral("W"));
    EXPECT_EQ(a.Pojemnosc, 3);
    EXPECT_EQ(sp().ListaStanowisk[1]->Id, QStringLiteral("B"));
    EXPECT_TRUE(memo.isEmpty());
}

TEST_F(BudowaFD, WithoutWorkstationRecordsTheDefaultWorkstationStays)
{
    // The default workstation goes just when records replace it; with an empty table it stays, and
    // the model still has a workstation.
    Zasoby_FD(sp(), dm.FDMemTable_Zasoby, memo);
    ASSERT_EQ(sp().ListaStanowisk.size(), 1u);
    EXPECT_EQ(sp().ListaStanowisk.front()->Id, QStringLiteral("M00"));
}

TEST_F(BudowaFD, WorkersLinkToTheirGroupsWithTheirValuesAndFallBackToTheFirstCalendarAndGroup)
{
    RekordFD(dm.FDMemTable_GrupyP, {{"Id", "G1"}, {"Nazwa", "Grupa 1"}, {"Symbol", "S1"}});
    RekordFD(dm.FDMemTable_GrupyP, {{"Id", "G2"}});
    RekordFD(dm.FDMemTable_GrupyP, {{"Id", "G1"}, {"Nazwa", "powtórzona"}});
    // The calendar was made by the skeleton, so its id is read from the model and not written out
    // here.
    const QString kalendarz = BazaKalendarzy()->ListaKalendarzy.front()->Id;
    // This record meets two fallbacks: the unknown calendar "Kx" is replaced with a memo line that
    // names row 7, and the value 0 becomes 1 without one.
    RekordFD(dm.FDMemTable_Pracownicy, {{"Id", "P1"}, {"Nazwa", "Jan"}, {"Symbol", "J"}, {"Gniazdo", "W1"},
                                        {"Kalendarz_Id", "Kx"}, {"Grupa_Id", "G2"}, {"Wartosc", "0"}, {"Wiersz_Excel", "7"}});
    // The second record of P1 makes no new worker but adds a link to the one there is. It names no
    // calendar and an unknown group, and neither gives a memo line.
    RekordFD(dm.FDMemTable_Pracownicy, {{"Id", "P1"}, {"Grupa_Id", "nieznana"}, {"Wartosc", "4"}});
    // The bytes behind constData belong to a temporary that lives to the end of this statement,
    // which is long enough because RekordFD copies the text into a QString before it returns.
    RekordFD(dm.FDMemTable_Pracownicy, {{"Id", "P2"}, {"Kalendarz_Id", kalendarz.toUtf8().constData()}, {"Grupa_Id", "G1"}, {"Wartosc", "2"}});
    // Workers hold pointers to their groups, so the groups have to be built first.
    GrupyP_FD(sp(), dm.FDMemTable_GrupyP, memo);
    Pracownicy_FD(sp(), dm.FDMemTable_Pracownicy, memo);

    ASSERT_EQ(sp().ListaGrupKompetencji.size(), 2u);
    const TGrupaKompetencji& g1 = *sp().ListaGrupKompetencji[0];
    const TGrupaKompetencji& g2 = *sp().ListaGrupKompetencji[1];
    EXPECT_EQ(g1.Nazwa, QStringLiteral("Grupa 1"));
    EXPECT_EQ(g1.Kod, QStringLiteral("S1"));
    ASSERT_EQ(sp().ListaPracownikow.size(), 2u);
    const TPracownik& p1 = *sp().ListaPracownikow[0];
    EXPECT_EQ(p1.Nazwa, QStringLiteral("Jan"));
    EXPECT_EQ(p1.Symbol, QStringLiteral("J"));
    EXPECT_EQ(p1.Workcenter, QStringLiteral("W1"));
    // A link per record: a value 0 links with 1; an unknown group is the first.
    ASSERT_EQ(p1.ListaKompetencji.size(), 2u);
    EXPECT_EQ(p1.ListaKompetencji[0]->wGrupyKompetencji, &g2);
    EXPECT_EQ(p1.ListaKompetencji[0]->LiczbaLubPriorytet, 1);
    EXPECT_EQ(p1.ListaKompetencji[1]->wGrupyKompetencji, &g1);
    EXPECT_EQ(p1.ListaKompetencji[1]->LiczbaLubPriorytetMax, 4);
    // G1 has two links, one from P1 through the unknown group and one from P2; G2 has the one from
    // P1's first record.
    EXPECT_EQ(g1.ListaKompetencji.size(), 2u);
    EXPECT_EQ(g2.ListaKompetencji.size(), 1u);
    EXPECT_EQ(memo, QStringList{QString::fromUtf8("XLS zakładka Pracownicy, wiersz 7 - problem z odczytem komórki "
                                                  "Kalendarz_Id: 'Kx' - przyjęto Kalendarz_Id = ")
                                + kalendarz});
}

TEST_F(BudowaFD, WithoutGroupOrWorkerRecordsOneOfEachIsMade)
{
    // The order matters here too: the group made for the empty table is there by the time the
    // worker is made.
    GrupyP_FD(sp(), dm.FDMemTable_GrupyP, memo);
    Pracownicy_FD(sp(), dm.FDMemTable_Pracownicy, memo);
    EXPECT_EQ(sp().ListaGrupKompetencji.size(), 1u);
    EXPECT_EQ(sp().ListaPracownikow.size(), 1u);
}

// Operations and relations by their ids, and the processes they give.
struct PrzypadekProcesowFD {
    const char* nazwa;
    std::vector<const char*> operacje;
    std::vector<std::pair<const char*, const char*>> relacje;
    std::vector<QStringList> procesy;
};

TEST_F(BudowaFD, ChainsAreCutAlongRelationsAndSplitAtAssemblyAndDismantling)
{
    // A process is a run of operations joined one to one. It is cut before an operation with two
    // predecessors and after one with two successors: in X-A, A-B, A-C the pair X, A stays
    // together, while B and C stand alone. Relations decide the order inside a run, so the records
    // C, B, A still give A, B, C. A relation to a missing Q joins nothing, and a loop is broken so
    // that each operation appears once. The expected lists are in model order.
    const PrzypadekProcesowFD przypadki[] = {
        {"a chain and an unrelated operation", {"A", "B", "C", "D"}, {{"A", "B"}, {"B", "C"}}, {{"A", "B", "C"}, {"D"}}},
        {"a chain found backwards", {"C", "B", "A"}, {{"A", "B"}, {"B", "C"}}, {{"A", "B", "C"}}},
        {"equal ids apart make two operations", {"A", "B", "A"}, {}, {{"A"}, {"B"}, {"A"}}},
        {"assembly", {"A", "B", "C"}, {{"A", "C"}, {"B", "C"}}, {{"A"}, {"B"}, {"C"}}},
        // The operations after a dismantling one go to a new process at the end.
        {"dismantling", {"A", "B", "C"}, {{"A", "B"}, {"A", "C"}}, {{"A"}, {"C"}, {"B"}}},
        {"a dismantling operation ends its process", {"X", "A", "B", "C"}, {{"X", "A"}, {"A", "B"}, {"A", "C"}},
         {{"X", "A"}, {"C"}, {"B"}}},
        {"relations naming nothing", {"A", "B"}, {{"A", "Q"}, {"Q", "B"}}, {{"A"}, {"B"}}},
        {"a loop", {"A", "B"}, {{"A", "B"}, {"B", "A"}}, {{"A", "B"}}},
        {"a self-relation", {"A"}, {{"A", "A"}}, {{"A"}}},
    };
    for (const PrzypadekProcesowFD& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // SetUp runs once for the whole test, so each case needs its own clean model, tables and
        // memo.
        Szkielet();
        for (const char* id : p.operacje)
            OperacjaFD(dm.FDMemTable_Operacje, id);
        for (const auto& [od, do_] : p.relacje)
            RelacjaFD(dm.FDMemTable_Relacje, od, do_);
        Procesy();
        EXPECT_EQ(Struktura(), p.procesy);
        for (const auto& proces : pp().ListaProcesowT) {
            // A process is named after its last operation: A, B, C gives "Proces C" and "PrC". The
            // call to back() needs at least one operation in every process.
            EXPECT_EQ(proces->Nazwa, QStringLiteral("Proces ") + proces->ListaOperacjiTechnol.back()->Id);
            EXPECT_EQ(proces->Symbol, QStringLiteral("Pr") + proces->ListaOperacjiTechnol.back()->Id);
            // Splitting moves operations to other processes, and each must then point to the
            // process that holds it now.
            for (const auto& o : proces->ListaOperacjiTechnol)
                EXPECT_EQ(o->wProcesuT, proces.get());
            // A loop or a self-relation must not make a process its own successor, which would
            // leave a cycle for code that follows the successors.
            EXPECT_TRUE(std::find(proces->ListaNastepnikowProcesu.begin(), proces->ListaNastepnikowProcesu.end(),
                                  proces.get())
                        == proces->ListaNastepnikowProcesu.end());
        }
    }
}

TEST_F(BudowaFD, TheDelayOfARelationGoesOnItsPrecedingOperationAndProcessesAreNumberedAfterTheBasicOne)
{
    for (const char* id : {"A", "B", "C", "D"})
        OperacjaFD(dm.FDMemTable_Operacje, id);
    // Each relation puts its delay on the operation it starts from: A gets 7 and B gets 9. C ends
    // the chain and D has no relation, so both keep 0.
    RelacjaFD(dm.FDMemTable_Relacje, "A", "B", "7");
    RelacjaFD(dm.FDMemTable_Relacje, "B", "C", "9");
    Procesy();

    ASSERT_EQ(pp().ListaProcesowT.size(), 2u);
    // Numbering starts at 2, so the chain A, B, C is P2 and the lone D is P3.
    EXPECT_EQ(pp().ListaProcesowT[0]->Id, QStringLiteral("P2"));
    EXPECT_EQ(pp().ListaProcesowT[1]->Id, QStringLiteral("P3"));
    const std::pair<const char*, int32_t> opoznienia[] = {{"A", 7}, {"B", 9}, {"C", 0}, {"D", 0}};
    for (const auto& [id, opoznienie] : opoznienia) {
        SCOPED_TRACE(id);
        ASSERT_EQ(Op(id).ListaWariantow.size(), 1u);
        // The share passed on is 100 for the last operations C and D too, although nothing follows
        // them.
        EXPECT_EQ(Op(id).ListaWariantow[0]->NastepnaPoProcentach, 100);
        EXPECT_EQ(Op(id).ListaWariantow[0]->NastepnaOpoznienie, opoznienie);
        EXPECT_FALSE(Op(id).Preemption);
        EXPECT_FALSE(Op(id).Resumability);
    }
}

TEST_F(BudowaFD, AssembledProcessesBothLeadToTheAssemblyAndOnlyTheChainedOneCarriesItsDelay)
{
    for (const char* id : {"A", "B", "C"})
        OperacjaFD(dm.FDMemTable_Operacje, id);
    RelacjaFD(dm.FDMemTable_Relacje, "A", "C", "4");
    RelacjaFD(dm.FDMemTable_Relacje, "B", "C", "6");
    Procesy();

    // This stops the test on a wrong structure, because the lines below index three processes.
    ASSERT_EQ(Struktura(), (std::vector<QStringList>{{"A"}, {"B"}, {"C"}}));
    const auto& l = pp().ListaProcesowT;
    // The links are compared by address: they have to point to the very processes in the model's
    // list.
    EXPECT_EQ(l[0]->ListaNastepnikowProcesu, std::vector<TProcesTech*>{l[2].get()});
    EXPECT_EQ(l[1]->ListaNastepnikowProcesu, std::vector<TProcesTech*>{l[2].get()});
    EXPECT_EQ(l[2]->ListaPoprzednikowProcesu, (std::vector<TProcesTech*>{l[0].get(), l[1].get()}));
    // Both relations end at C, but just the first, from A, leaves its delay of 4. The 6 of the
    // relation from B is dropped, though B's process still leads to C's.
    EXPECT_EQ(Op("A").ListaWariantow[0]->NastepnaOpoznienie, 4);
    EXPECT_EQ(Op("B").ListaWariantow[0]->NastepnaOpoznienie, 0);
}

TEST_F(BudowaFD, ResourceLinesMakeVariantsRequirementsOrADefaultVariantWithAMemoLine)
{
    RekordFD(dm.FDMemTable_Operacje, {{"Id", "1"}, {"Kod_Operacji", "K"}, {"Nazwa_Operacji", "Toczenie"},
                                      {"Zasob_Id", "A"}, {"Tj", "0"}});
    // A record without an Id continues the operation above it. So operation 1 takes four lines: A
    // and B are workstations and give two variants, with times 0 and 8, and G is a group and gives
    // a requirement for 3 workers with a time of its own, 12.
    RekordFD(dm.FDMemTable_Operacje, {{"Zasob_Id", "B"}, {"Tj", "8"}});
    RekordFD(dm.FDMemTable_Operacje, {{"Zasob_Id", "G"}, {"Tj", "12"}, {"LPrac", "3"}});
    // A line asking for 0 workers adds no second requirement.
    RekordFD(dm.FDMemTable_Operacje, {{"Zasob_Id", "G"}, {"LPrac", "0"}});
    // The unknown resource would leave the operation without a variant, so it gets one on the
    // first workstation, A, and the time -1 becomes 0. The memo tells of the resource but not of
    // the time.
    RekordFD(dm.FDMemTable_Operacje, {{"Id", "2"}, {"Zasob_Id", "nieznany"}, {"Tj", "-1"}, {"Wiersz_Excel", "9"}});
    Procesy();

    const TOperacjaTech& o1 = Op("1");
    EXPECT_EQ(o1.Kod, QStringLiteral("K"));
    EXPECT_EQ(o1.Nazwa, QStringLiteral("Toczenie"));
    ASSERT_EQ(o1.ListaWariantow.size(), 2u);
    EXPECT_EQ(o1.ListaWariantow[0]->t, 0);
    EXPECT_EQ(o1.ListaWariantow[1]->t, 8);
    ASSERT_EQ(o1.ListaKompetencji.size(), 1u);
    EXPECT_EQ(o1.ListaKompetencji[0]->LiczbaLubPriorytetMin, 3);
    EXPECT_EQ(o1.ListaKompetencji[0]->LiczbaLubPriorytetMax, 3);
    EXPECT_EQ(o1.ListaKompetencji[0]->tWlasny, 12);
    // The requirement is for the group as a whole, so it names no worker.
    EXPECT_EQ(o1.ListaKompetencji[0]->wPracownika, nullptr);
    const TOperacjaTech& o2 = Op("2");
    ASSERT_EQ(o2.ListaWariantow.size(), 1u);
    EXPECT_EQ(o2.ListaWariantow[0]->t, 0);
    EXPECT_EQ(o2.ListaWariantow[0]->wStanowiska->Id, QStringLiteral("A"));
    EXPECT_EQ(memo, QStringList{QString::fromUtf8(
                        "XLS zakładka Operacje, wiersz 9 - nie znaleziono zasobu Zasob_Id: 'nieznany' - przyjęto Zasob_Id = A")});
}

TEST_F(BudowaFD, WithoutOperationRecordsNoProcessIsMadeAndOrdersAreSkipped)
{
    // The order asks for 2, so the empty order list below comes from the lack of processes and not
    // from the count.
    RekordFD(dm.FDMemTable_Zlecenia, {{"Id", "Z1"}, {"Liczba_Zlecen", "2"}});
    Procesy();
    Zlecenia_FD(pp(), dm.FDMemTable_Zlecenia, memo);
    EXPECT_TRUE(pp().ListaProcesowT.empty());
    EXPECT_TRUE(pp().ListaZlecenP.empty());
    // The missing operations are reported once; skipping the orders adds no line of its own.
    EXPECT_EQ(memo, QStringList{QString::fromUtf8(
                        "XLS zakładka Operacje: brak operacji do wczytania - nie utworzono procesów")});
}

TEST_F(BudowaFD, OrderRecordsMakeTheirCountOfOrdersAndFinalProcessesWithoutOrdersGetInactiveOnes)
{
    for (const char* id : {"A", "B", "C"})
        OperacjaFD(dm.FDMemTable_Operacje, id);
    // Without relations the three operations make three processes, PrA, PrB and PrC, and the
    // orders below pick one of them by its last operation.
    Procesy();
    // A count above 1 numbers the ids, so Z1 with 3 gives Z1.1 to Z1.3, all for the process that
    // ends with B.
    RekordFD(dm.FDMemTable_Zlecenia,
             {{"Id", "Z1"}, {"Last_Oper", "B"}, {"Liczba_Zlecen", "3"}, {"Nazwa", "N"}, {"Symbol", "S"},
              {"Strategia", "BACKWARD"}, {"Przeplyw", "niezależny"}, {"Liczba_Szt", "10"}, {"Szt_w_partii", "5"},
              {"Rozp_int", "20"}, {"Termin_int", "300"}, {"Priorytet", "4"}, {"Kara", "2"}});
    // A count of 1 leaves the id without a number. The unknown last operation falls back to the
    // last process, PrC, and "Niezależny" with a capital letter is not recognised, so the flow is
    // 1.
    RekordFD(dm.FDMemTable_Zlecenia, {{"Id", "Z2"}, {"Last_Oper", "nieznana"}, {"Liczba_Zlecen", "1"},
                                      {"Strategia", "Backward"}, {"Przeplyw", "Niezależny"}});
    // A count of 0 makes no order even though A is known, which is why PrA is left for an inactive
    // one.
    RekordFD(dm.FDMemTable_Zlecenia, {{"Id", "Z3"}, {"Last_Oper", "A"}, {"Liczba_Zlecen", "0"}});
    Zlecenia_FD(pp(), dm.FDMemTable_Zlecenia, memo);

    const auto& z = pp().ListaZlecenP;
    QStringList ids;
    for (const auto& o : z)
        ids << o->Id;
    // Process PrA has no order and no successor: an inactive order.
    EXPECT_EQ(ids, (QStringList{"Z1.1", "Z1.2", "Z1.3", "Z2", "ZPrA"}));
    const TZlecenieProd& z1 = *z[0];
    EXPECT_EQ(z1.wProcesuZ->wProcesuT, pp().ListaProcesowT[1].get());
    EXPECT_EQ(z1.Nazwa, QStringLiteral("N"));
    EXPECT_EQ(z1.Symbol, QStringLiteral("S"));
    EXPECT_EQ(z1.StrategiaHarm, QStringLiteral("Backward"));
    EXPECT_EQ(z1.RodzajPrzeplywu, 2);
    EXPECT_EQ(z1.LiczbaSztuk_wZleceniu, 10);
    EXPECT_EQ(z1.LiczbaSztuk_wPartii, 5);
    EXPECT_EQ(z1.ReleaseDate(), 20);
    EXPECT_EQ(z1.DueDate(), 300);
    EXPECT_EQ(z1.Status, QLatin1Char('p'));
    EXPECT_EQ(z1.Priorytet, 4);
    EXPECT_EQ(z1.Kara, 2);
    const TZlecenieProd& z2 = *z[3];
    EXPECT_EQ(z2.wProcesuZ->wProcesuT, pp().ListaProcesowT.back().get());
    EXPECT_EQ(z2.Nazwa, QStringLiteral("Zlecenie Z2"));
    EXPECT_EQ(z2.StrategiaHarm, QStringLiteral("Backward"));
    EXPECT_EQ(z2.RodzajPrzeplywu, 1);
    // An order made for a process without one gets set values: status 'n', the span from 0 to 1000
    // and the Forward strategy. Its priority is 1 although four orders stand before it, so the
    // priorities of inactive orders are counted apart from the list position.
    const TZlecenieProd& n = *z[4];
    EXPECT_EQ(n.Nazwa, QStringLiteral("Zlecenie_ZPrA"));
    EXPECT_EQ(n.Status, QLatin1Char('n'));
    EXPECT_EQ(n.ReleaseDate(), 0);
    EXPECT_EQ(n.DueDate(), 1000);
    EXPECT_EQ(n.Priorytet, 1);
    EXPECT_EQ(n.StrategiaHarm, QStringLiteral("Forward"));
}

TEST_F(BudowaFD, InactiveOrdersArePrioritisedInProcessOrder)
{
    for (const char* id : {"A", "B"})
        OperacjaFD(dm.FDMemTable_Operacje, id);
    Procesy();
    // The order table is empty, so both processes get inactive orders, with priorities 1 and 2 in
    // the order of the process list.
    Zlecenia_FD(pp(), dm.FDMemTable_Zlecenia, memo);
    ASSERT_EQ(pp().ListaZlecenP.size(), 2u);
    EXPECT_EQ(pp().ListaZlecenP[0]->Id, QStringLiteral("ZPrA"));
    EXPECT_EQ(pp().ListaZlecenP[0]->Priorytet, 1);
    EXPECT_EQ(pp().ListaZlecenP[1]->Id, QStringLiteral("ZPrB"));
    EXPECT_EQ(pp().ListaZlecenP[1]->Priorytet, 2);
}

TEST_F(BudowaFD, AHugeOrderCountIsCutWithAMemoLine)
{
    OperacjaFD(dm.FDMemTable_Operacje, "A");
    Procesy();
    // The count still fits a 32-bit int, whose largest value is 2147483647. A larger one would
    // fail in toInt and reach the builder as 0, and the cap would go untested.
    RekordFD(dm.FDMemTable_Zlecenia, {{"Id", "Z"}, {"Liczba_Zlecen", "2000000000"}, {"Wiersz_Excel", "4"}});
    Zlecenia_FD(pp(), dm.FDMemTable_Zlecenia, memo);
    EXPECT_EQ(pp().ListaZlecenP.size(), static_cast<std::size_t>(kMaksZlecenZRekorduFD));
    EXPECT_EQ(memo, QStringList{QString::fromUtf8(
                        "XLS zakładka Zlecenia, wiersz 4 - Liczba_Zlecen = 2000000000 - przyjęto 1000")});
}

TEST_F(BudowaFD, AnImportMakesNoMoreThanItsCapOfOrders)
{
    OperacjaFD(dm.FDMemTable_Operacje, "A");
    Procesy();
    // This many records of 1000 orders fill the whole import exactly, provided that the import's
    // cap is a multiple of the record's cap.
    const int rekordow = kMaksZlecenFD / kMaksZlecenZRekorduFD;
    // The comparison is <= on purpose: the one record beyond the cap is the one cut to 0, and it
    // alone writes a memo line.
    for (int i = 0; i <= rekordow; ++i)
        RekordFD(dm.FDMemTable_Zlecenia, {{"Id", QByteArray::number(i).constData()}, {"Liczba_Zlecen", "1000"},
                                          {"Wiersz_Excel", "5"}});
    Zlecenia_FD(pp(), dm.FDMemTable_Zlecenia, memo);
    EXPECT_EQ(pp().ListaZlecenP.size(), static_cast<std::size_t>(kMaksZlecenFD));
    EXPECT_EQ(memo, QStringList{QString::fromUtf8("XLS zakładka Zlecenia, wiersz 5 - Liczba_Zlecen = 1000 - przyjęto 0")});
}

// Both functions work on a text alone, so this test needs neither the fixture nor a model.
TEST(StrategiaIPrzeplywFD, CellsGiveTheirStrategyAndFlowKind)
{
    // Case does not matter for the strategy, but spaces do: " backward" is not trimmed and falls
    // to Forward, as any unknown text does.
    const std::pair<const char*, const char*> strategie[] = {
        {"Backward", "Backward"}, {"BACKWARD", "Backward"}, {"backward", "Backward"},
        {"forward", "Forward"},   {"", "Forward"},          {" backward", "Forward"}};
    for (const auto& [komorka, strategia] : strategie)
        EXPECT_EQ(StrategiaFD(QString::fromUtf8(komorka)), QString::fromUtf8(strategia)) << komorka;
    // The flow kind is matched with its exact case, unlike the strategy, and a text that does not
    // match gives 1, the same as "szeregowy".
    const std::pair<const char*, uint16_t> przeplywy[] = {
        {"szeregowy", 1}, {"niezależny", 2}, {"Niezależny", 1}, {"szer.-niezal.", 3}, {"Szer.-Niezal.", 1}, {"", 1}};
    for (const auto& [komorka, rodzaj] : przeplywy)
        EXPECT_EQ(PrzeplywFD(QString::fromUtf8(komorka)), rodzaj) << komorka;
}

} // namespace
