// The client's load analysis over SQLite files with the client's tables:
// the filters and descriptions, the two ways of mapping a workstation of
// several units, the times of a report, the orders, Stop and the reports on
// workstations the model lacks.
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/interfejs.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "spreadsheet/dane_db_wendax.h"
#include "support/bazywendax.h"
#include "support/sprawdzeniaharmonogramu.h"

namespace {

using Raport = zorv::test::TRaportWendax;

// Each test runs in the same order: BazaAnalizy writes the SQLite file, the test changes the
// options in opcje, and Import reads that file into the global model. The checks then look at the
// model through Program, Operacja, SystemProdukcyjny and O_S. An option must be set before Import
// to have an effect, and whatever the checks read is the result of the latest import.
class DaneDbWendax : public zorv::test::WendaxTest {
protected:
    // The position of the choice in RadioGroup1, not the group number itself: position 1 stands
    // for "01", 4 for "11" and 9 for "22".
    static constexpr int32_t kGrupa11 = 4; // the item "11"
    static constexpr int32_t kTpzProp = 1;
    static constexpr int32_t kPelnyTpz = 2;
    static constexpr int32_t kLiczba = 1;

    // The columns of a workstation row are group, id, two parts of the name, workcenter and
    // capacity. A test that passes only reports gets S1 in group 11 and S2 in group 13, both of
    // capacity 1, so a report naming another workstation counts as unknown.
    void BazaAnalizy(const std::vector<Raport>& raporty,
                     const std::vector<QVariantList>& stanowiska = {{11, "S1", "Piła", "taśmowa", "Kowal", 1},
                                                                    {13, "S2", "Prasa", "krawędziowa", "Nowak", 1}})
    {
        Baza({zorv::test::Stanowiska2012(stanowiska),
              zorv::test::RaportyWendax(QStringLiteral("WENDAX_2012_ALL_grupy"), raporty)});
    }
    bool Import() { return PobierzDane_DB_Wendax(*baza, opcje, Plik()); }
    static TProgramProdukcji& Program() { return *ProgramProdukcji(); }
    // A report becomes a process with one operation, so the index here is the position of the
    // report among those taken. The at() calls throw on a missing process or operation, which
    // fails the test instead of reading past the end.
    static TOperacjaTech& Operacja(std::size_t proces)
    {
        return *Program().ListaProcesowT.at(proces)->ListaOperacjiTechnol.at(0);
    }
};

TEST_F(DaneDbWendax, GroupElevenKeepsOnlyItsWorkstationsAndReports)
{
    // The second report belongs to group 13 and S2, so both the workstation table and the reports
    // hold one row that the filter must drop.
    Raport r13;
    r13.Grupa = 13;
    r13.Stanowisko = QStringLiteral("S2");
    BazaAnalizy({Raport{}, r13});
    opcje.RadioGroup1 = kGrupa11;
    ASSERT_TRUE(Import());
    // Fatal on purpose, because the next checks index element 0, which would be undefined on an
    // empty list.
    ASSERT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 1u);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[0]->Id, QStringLiteral("S1"));
    // The name joins both text columns with a comma and a space: "Piła" and "taśmowa" give "Piła,
    // taśmowa".
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[0]->Nazwa, QStringLiteral("Piła, taśmowa"));
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[0]->Workcenter, QStringLiteral("Kowal"));
    ASSERT_EQ(Program().ListaProcesowT.size(), 1u);
    EXPECT_TRUE(O_S->Komentarz_krotki.startsWith(QStringLiteral("GrSt.11_Baza.ALL"))) << O_S->Komentarz_krotki.toStdString();
    EXPECT_NE(O_S->GUI, nullptr);
    EXPECT_EQ(O_S->NazwaBazyZeSciezka, Plik());
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2011, 11, 1, 1, 33, 4, 0));
    EXPECT_TRUE(O_S->UstawieniaINI.UseCalendars);
}

TEST_F(DaneDbWendax, DescriptionsFollowTheChoices)
{
    struct Przypadek {
        int32_t grupa, zbior, tpz, pojemnosc;
        const char* klient;
        const char* prod;
        const char* tabela;
        const char* dlugi;
        const char* krotki;
    };
    // An order filter counts only when it holds a usable number. In the second case "123" is named
    // but "x" reads as all production orders; in the third "0" reads as all client orders while
    // "77" is named. The table, the long text and the short text must agree on each choice, as
    // position 6 of the second column gives the MAG table and "Baza.MAG".
    const Przypadek przypadki[] = {
        {0, 0, 0, 0, "", "", "WENDAX_2012_ALL_grupy",
         "Grupa Stanowisk: Wszystkie stanowiska, baza:WENDAX_2012_ALL_grupy, wszystkie zl. klienta, wszystkie zl. "
         "produkcyjne, bez tpz, wg pojemnosci",
         "GrSt.00_Baza.ALL_Zk.all_Zp.all_BezTpz_PojSt"},
        {4, 1, 1, 1, "123", "x", "WENDAX_2012_BECZ_grupy",
         "Grupa Stanowisk: 11, baza:WENDAX_2012_BECZ_grupy, Zl.klienta: 123, wszystkie zl. produkcyjne, tpz "
         "proporcjonalnie, stanowiska wielokrotne",
         "GrSt.11_Baza.BECZ_Zk.123_Zp.all_TpzProp_WieleSt"},
        {9, 6, 2, 0, "0", "77", "WENDAX_2012_MAG_grupy",
         "Grupa Stanowisk: 22, baza:WENDAX_2012_MAG_grupy, wszystkie zl. klienta, Zl.prod: 77, pełny tpz na raport, "
         "wg pojemnosci",
         "GrSt.22_Baza.MAG_Zk.all_Zp.77_TpzNaRap_PojSt"},
        {1, 3, 0, 0, "", "", "WENDAX_2012_DOD_USL_RiB_grupy",
         "Grupa Stanowisk: 01, baza:WENDAX_2012_DOD_USL_RiB_grupy, wszystkie zl. klienta, wszystkie zl. produkcyjne, "
         "bez tpz, wg pojemnosci",
         "GrSt.01_Baza.DOD_USL_RiB_Zk.all_Zp.all_BezTpz_PojSt"},
    };
    for (const Przypadek& p : przypadki) {
        // Fresh options for each case, so that no choice carries over from the one before.
        TOpcjeWendax o;
        o.RadioGroup1 = p.grupa;
        o.RadioGroup3 = p.zbior;
        o.RadioGroup2 = p.tpz;
        o.RadioGroup4 = p.pojemnosc;
        o.LabeledEdit1 = QString::fromUtf8(p.klient);
        o.LabeledEdit2 = QString::fromUtf8(p.prod);
        const TOpisWendax opis = OpisWendax(o);
        EXPECT_EQ(opis.Tabela, QString::fromUtf8(p.tabela));
        EXPECT_EQ(opis.Dlugi, QString::fromUtf8(p.dlugi));
        EXPECT_EQ(opis.Krotki, QString::fromUtf8(p.krotki));
    }
}

// In this mode a capacity of 3 becomes three workstations of capacity 1. The first keeps the plain
// id X, the others get _2 and _3, and Kod stays X on all three, which still ties the units to
// their table row. The operation gets one variant for each unit.
TEST_F(DaneDbWendax, CapacityAsCountMakesUnitsAndAVariantOnEach)
{
    Raport r;
    r.Stanowisko = QStringLiteral("X");
    BazaAnalizy({r}, {{11, "X", "Piec", "hartowniczy", "M", 3}});
    opcje.RadioGroup4 = kLiczba;
    ASSERT_TRUE(Import());
    const auto& ws = SystemProdukcyjny()->ListaStanowisk;
    ASSERT_EQ(ws.size(), 3u);
    const QString ids[] = {"X", "X_2", "X_3"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ws[i]->Id, ids[i]);
        EXPECT_EQ(ws[i]->Kod, QStringLiteral("X"));
        EXPECT_EQ(ws[i]->Pojemnosc, 1);
    }
    const TOperacjaTech& op = Operacja(0);
    ASSERT_EQ(op.ListaWariantow.size(), 3u);
    // The units are alternatives, so each variant carries the whole time and not a third of it.
    for (const auto& w : op.ListaWariantow)
        EXPECT_EQ(w->t, op.ListaWariantow[0]->t);
}

// With RadioGroup4 left at its default the same capacity stays on a single workstation, and the
// operation has one variant instead of three.
TEST_F(DaneDbWendax, CapacityAsSuchKeepsOneWorkstation)
{
    BazaAnalizy({Raport{}}, {{11, "S1", "Piec", "", "M", 3}});
    ASSERT_TRUE(Import());
    ASSERT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 1u);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[0]->Pojemnosc, 3);
    EXPECT_EQ(Operacja(0).ListaWariantow.size(), 1u);
}

TEST_F(DaneDbWendax, UnitTimeIsQuantityTimesMinutesMadeWholeAtLeastOne)
{
    std::vector<Raport> raporty(3);
    // The times are in hours and the quantity is 2. In minutes the products are 0.48, 1.5 and just
    // under 2.5, which must give 1, 2 and 2. The first would round to 0 and is raised to 1; the
    // second shows that the value is rounded, since cutting the fraction off would give 1.
    const double tj[] = {0.004, 0.0125, 0.0208333};
    for (std::size_t i = 0; i < 3; ++i) {
        raporty[i].Ilosc = 2;
        raporty[i].Tj = tj[i];
    }
    BazaAnalizy(raporty);
    ASSERT_TRUE(Import());
    const int32_t oczekiwane[] = {1, 2, 2};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Operacja(i).ListaWariantow[0]->t, oczekiwane[i]) << tj[i];
}

TEST_F(DaneDbWendax, SetUpModesGiveNoneProportionalOrFull)
{
    Raport r;
    r.Ilosc = 2;
    r.Tpz = 0.5;
    r.Seria = 4;
    // The set-up of 0.5 hours is 30 minutes. Mode 0 ignores it, mode 1 takes the share of the
    // quantity in the batch, 30 * 2 / 4 = 15, and mode 2 takes all 30.
    const int32_t oczekiwane[] = {0, 15, 30};
    for (int32_t tryb = 0; tryb < 3; ++tryb) {
        // The database is written and imported anew for each mode. Operacja(0) reads the first
        // process, so the check holds only if an import replaces the model of the previous round.
        BazaAnalizy({r});
        opcje.RadioGroup2 = tryb;
        ASSERT_TRUE(Import());
        EXPECT_EQ(Operacja(0).ListaWariantow[0]->tpz, oczekiwane[tryb]) << tryb;
    }
}

TEST_F(DaneDbWendax, ProportionalSetUpOverAZeroBatchFailsTheReportStage)
{
    Raport r;
    // The batch size is the divisor of the proportional set-up, so a zero has no valid result and
    // must end the stage with a message.
    r.Seria = 0;
    BazaAnalizy({r});
    opcje.RadioGroup2 = kTpzProp;
    EXPECT_FALSE(Import());
    // Must hold before last() is called, which is not allowed on an empty list.
    ASSERT_FALSE(Komunikaty().isEmpty());
    EXPECT_TRUE(Komunikaty().last().startsWith(QStringLiteral("Błąd przy pobieraniu operacji")));
    EXPECT_EQ(O_S->GUI, nullptr) << "no interface after a failed stage";
    EXPECT_TRUE(Program().ListaZlecenP.empty()) << "the import ends at the failed stage";
}

TEST_F(DaneDbWendax, AFilterMatchingNothingSaysSoAndBuildsNoInterface)
{
    BazaAnalizy({Raport{}});
    opcje.LabeledEdit1 = QStringLiteral("999");
    EXPECT_FALSE(Import());
    // Comparing the whole list also proves that no second message follows, so an empty result is
    // told apart from a failed stage.
    EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("Brak wpisów dla wybranych kryteriów")});
    EXPECT_EQ(O_S->GUI, nullptr);
}

// With both filters set, a report needs to match only one: a is taken by its client order, b by
// its production order. The text in c that is no number must simply not match, without failing the
// import.
TEST_F(DaneDbWendax, EitherOrderFilterSelectsAReport)
{
    Raport a, b, c;
    a.Klient = QStringLiteral("5");
    b.Produkcyjne = QStringLiteral("7");
    c.Klient = QStringLiteral("nie liczba");
    BazaAnalizy({a, b, c});
    opcje.LabeledEdit1 = QStringLiteral("5");
    opcje.LabeledEdit2 = QStringLiteral("7");
    ASSERT_TRUE(Import());
    EXPECT_EQ(Program().ListaProcesowT.size(), 2u);
}

TEST_F(DaneDbWendax, OrdersAreBackwardAndDueWhenTheReportWasMade)
{
    Raport r;
    // The production order becomes the id of the order and the client order its name, while the
    // operation number is kept as text in Kod. The second, default report shows that each report
    // gets an order of its own.
    r.Produkcyjne = QStringLiteral("Z-77");
    r.Klient = QStringLiteral("K-1");
    r.NrOperacji = QStringLiteral("30");
    r.Nazwa = QStringLiteral("Gięcie");
    r.Czas = QStringLiteral("2011-12-05 14:30:00");
    BazaAnalizy({r, Raport{}});
    ASSERT_TRUE(Import());
    ASSERT_EQ(Program().ListaZlecenP.size(), 2u);
    const TZlecenieProd& z = *Program().ListaZlecenP[0];
    EXPECT_EQ(z.StrategiaHarm, QStringLiteral("Backward"));
    EXPECT_EQ(z.Id, QStringLiteral("Z-77"));
    EXPECT_EQ(z.Nazwa, QStringLiteral("K-1"));
    EXPECT_DOUBLE_EQ(z.DueDateDT().Value(), EncodeDateTime(2011, 12, 5, 14, 30, 0, 0).Value());
    const TOperacjaTech& op = Operacja(0);
    EXPECT_EQ(op.Kod, QStringLiteral("30"));
    EXPECT_EQ(op.Nazwa, QStringLiteral("Gięcie"));
}

TEST_F(DaneDbWendax, StopEndsTheReportLoopEarly)
{
    BazaAnalizy(std::vector<Raport>(5));
    // The position counter is shared by the stages, so the hook also checks the caption; otherwise
    // it could stop an earlier stage. Stop set at position 3 leaves the first two reports
    // imported, and the import still goes on to make their orders and returns true.
    const TPumpHook poprzedni = SetPumpHook([] {
        if (O_S->CoJestTerazWykonywane.startsWith(QStringLiteral("Pobieranie operacji")) && O_S->_poz == 3)
            O_S->Stop = true;
    });
    const bool zbudowany = Import();
    // The hook is global, so it is put back before the checks and cannot stop the import of
    // another test.
    SetPumpHook(poprzedni);
    EXPECT_TRUE(zbudowany);
    EXPECT_EQ(Program().ListaProcesowT.size(), 2u);
    EXPECT_EQ(Program().ListaZlecenP.size(), 2u);
}

TEST_F(DaneDbWendax, AStopLeftFromAnEarlierRunDoesNotEmptyTheSkeleton)
{
    BazaAnalizy({Raport{}});
    // Simulates a flag left set by an earlier run. The import has to clear it before its own
    // loops, or the model could lack its calendar and the workstation would have nothing to point
    // to.
    O_S->Stop = true;
    ASSERT_TRUE(Import());
    EXPECT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 1u);
    // The comparison is by address: the workstation must refer to the very calendar held in the
    // calendar base, not to an equal one.
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[0]->wKalendarza, BazaKalendarzy()->ListaKalendarzy[0].get());
}

TEST_F(DaneDbWendax, ReportsOnUnknownWorkstationsAreListedOnceAndAddNothing)
{
    Raport obcy;
    obcy.Stanowisko = QStringLiteral("SX");
    // The unknown workstation comes both before and after a good report, so skipping it must not
    // end the loop. Both misses are counted into one message, "SX: 2".
    BazaAnalizy({obcy, Raport{}, obcy});
    ASSERT_TRUE(Import());
    EXPECT_EQ(Program().ListaProcesowT.size(), 1u);
    ASSERT_EQ(Komunikaty().size(), 1);
    EXPECT_TRUE(Komunikaty()[0].contains(QStringLiteral("SX: 2"))) << Komunikaty()[0].toStdString();
}

TEST_F(DaneDbWendax, EveryRuleSchedulesTheImportedModelValidly)
{
    // The reports alternate between S2 and S1, three on each, so the operations compete for the
    // workstations. Group and workstation are set together to match the table rows. Days run from
    // 10 to 15, which keeps the date text at two digits without padding.
    std::vector<Raport> raporty(6);
    for (std::size_t i = 0; i < raporty.size(); ++i) {
        raporty[i].Produkcyjne = QString::number(200 + i);
        raporty[i].Stanowisko = i % 2 ? QStringLiteral("S1") : QStringLiteral("S2");
        raporty[i].Grupa = i % 2 ? 11 : 13;
        raporty[i].Czas = QStringLiteral("2011-11-%1 08:00:00").arg(10 + i);
    }
    BazaAnalizy(raporty);
    opcje.RadioGroup2 = kPelnyTpz;
    ASSERT_TRUE(Import());
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow();
}

} // namespace
