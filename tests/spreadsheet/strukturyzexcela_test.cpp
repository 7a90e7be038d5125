// The models built from the grids of "Excel M + P" and the fresh model of
// the LEKIN step, headless, on grids filled as the sheet readers fill them.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "exchange/tdane_wejsciowe.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tbazaalgorytmow.h"
#include "generation/tgrupakryteriowoceny.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tokres.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/regionalsettings.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/strukturyzexcela.h"
#include "support/programfolder.h"
#include "support/sprawdzeniaharmonogramu.h"
#include "support/testenvironment.h"

namespace {

// Rows of a grid as a sheet reader leaves them: row r is sheet row r + 1,
// column 0 the row number.
void WypelnijSE(TStringGrid& sg, const std::vector<QStringList>& wiersze)
{
    // Starts at 1 for the row-number column and grows to the widest row; a row of nine cells makes
    // ten columns.
    int kolumn = 1;
    for (const QStringList& w : wiersze)
        kolumn = std::max(kolumn, static_cast<int>(w.size()) + 1);
    // One row more than the data, as the reader leaves a blank one at the end. The loop below runs
    // up to and including that row, which gets its number and empty cells.
    sg.SetRowCount(static_cast<int>(wiersze.size()) + 1);
    sg.SetColCount(kolumn);
    for (int r = 0; r <= static_cast<int>(wiersze.size()); ++r) {
        QStringList linia{QString::number(r)};
        if (r < static_cast<int>(wiersze.size()))
            linia << wiersze[static_cast<std::size_t>(r)];
        // Short rows are padded to the common width, so a row such as {"Proces"} leaves no cell of
        // the grid unset.
        while (linia.size() < kolumn)
            linia << QString();
        sg.SetRows(r, linia);
    }
}

// A processes row: id, hours, work centre, description in columns 1, 2, 4, 9.
QStringList ProcesSE(const QString& id, const QString& godziny, const QString& gniazdo, const QString& opis)
{
    // The gaps matter: the work centre must be the fourth cell and the description the ninth,
    // since the number column is added in front by WypelnijSE.
    return {id, godziny, QString(), gniazdo, QString(), QString(), QString(), QString(), opis};
}

// Fills the two grids with a small plant of two work centres and two processes. The tests build
// the model from them, some after replacing the processes grid, and read the result from the
// global objects.
class StrukturyZExcela : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        ZainstalujReHarmonogramowanie();
        // The first two rows are headings, so data starts at grid row 2. The last row has minutes
        // but no id and must give no work centre.
        WypelnijSE(stan.StringGrid_XLS_Maszyny, {{"Gniazdo", "Opis", "Minuty"},
                                                 {"", "", ""},
                                                 {"W1", "Tokarka", "480"},
                                                 {"W2", "Frezarka", "7,5"},
                                                 {"", "pusty", "100"}});
        // Process A has two rows, which become two operations in row order, and B has one.
        WypelnijSE(stan.StringGrid_XLS_Procesy, {{"Proces"},
                                                 {""},
                                                 ProcesSE("A", "2", "W1", "toczenie"),
                                                 ProcesSE("A", "1,5", "W2", "frezowanie"),
                                                 ProcesSE("B", "0,25", "W1", "")});
    }
    void TearDown() override
    {
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }
    TStanArkuszyKlienta stan;
};

TEST_F(StrukturyZExcela, AWorkCentreRowGivesItsCalendarOfFiveWeekdaysAndItsWorkstation)
{
    ASSERT_TRUE(TworzenieStrukturZExcela(stan));
    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    // Five rows give two workstations: the two heading rows and the row without an id are passed
    // over.
    ASSERT_EQ(sp.ListaStanowisk.size(), 2u);
    const TStanowisko& w1 = *sp.ListaStanowisk[0];
    EXPECT_EQ(w1.Id, QStringLiteral("W1"));
    EXPECT_EQ(w1.Nazwa, QStringLiteral("Gniazdo W1"));
    EXPECT_EQ(w1.Kod, QStringLiteral("GW1"));
    EXPECT_EQ(w1.Workcenter, QStringLiteral("W1"));
    EXPECT_EQ(w1.Pojemnosc, 1);
    ASSERT_NE(w1.wKalendarza, nullptr);
    EXPECT_EQ(w1.wKalendarza->Id, QStringLiteral("W1"));
    EXPECT_EQ(w1.wKalendarza->Nazwa, QStringLiteral("Kalendarz zasobu W1"));
    // The skeleton's calendar and one a work centre.
    EXPECT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 3u);
    // Returns the start and end of each cyclic period and checks on the way that it is a positive
    // one at a capacity of 100.
    const auto okresy = [](const TKalendarz& k) {
        std::vector<std::pair<int, int>> o;
        for (const auto& t : k.ListaOkresowCyklicznych) {
            EXPECT_TRUE(t->Pozytywny && t->Cykliczny);
            EXPECT_EQ(t->Wydajnosc, Currency(100));
            EXPECT_TRUE(t->Id.startsWith(QStringLiteral("OPN")));
            o.emplace_back(t->PoczatekInt(), t->KoniecInt());
        }
        return o;
    };
    // Minutes from the start of the week, a day being 1440. The 480 minutes of W1 open each day at
    // its beginning, so the fifth period runs from 4 * 1440 = 5760 to 6240, and no period follows
    // for the weekend.
    EXPECT_EQ(okresy(*w1.wKalendarza),
              (std::vector<std::pair<int, int>>{{0, 480}, {1440, 1920}, {2880, 3360}, {4320, 4800}, {5760, 6240}}));
    // 7,5 is no integer: an hour a day.
    EXPECT_EQ(okresy(*sp.ListaStanowisk[1]->wKalendarza).front(), (std::pair<int, int>{0, 60}));
}

TEST_F(StrukturyZExcela, RowsOfOneProcessAddItsOperationsAndItGetsOneOrder)
{
    ASSERT_TRUE(TworzenieStrukturZExcela(stan));
    const TProgramProdukcji& pp = *ProgramProdukcji();
    // The second row of A finds the process made by the first and adds to it, so three rows give
    // two processes.
    ASSERT_EQ(pp.ListaProcesowT.size(), 2u);
    const TProcesTech& a = *pp.ListaProcesowT[0];
    EXPECT_EQ(a.Id, QStringLiteral("A"));
    EXPECT_EQ(a.Symbol, QStringLiteral("P_A"));
    EXPECT_EQ(a.Nazwa, QStringLiteral("Proces A"));
    ASSERT_EQ(a.ListaOperacjiTechnol.size(), 2u);
    const TOperacjaTech& op1 = *a.ListaOperacjiTechnol[0];
    const TOperacjaTech& op2 = *a.ListaOperacjiTechnol[1];
    EXPECT_EQ(op1.Id, QStringLiteral("Op1"));
    EXPECT_EQ(op1.Kod, QStringLiteral("Op1"));
    // The id counts operations within the process, while the number in the name is the grid row, 2
    // for the first data row. The two therefore differ already for the first operation.
    EXPECT_EQ(op1.Nazwa, QStringLiteral("Operacja_2 toczenie"));
    EXPECT_EQ(op2.Id, QStringLiteral("Op2"));
    EXPECT_EQ(op2.Nazwa, QStringLiteral("Operacja_3 frezowanie"));
    EXPECT_TRUE(op1.Resumability);
    EXPECT_FALSE(op1.Preemption);
    ASSERT_EQ(op1.ListaWariantow.size(), 1u);
    // Hours become whole minutes: 2 * 60 = 120.
    EXPECT_EQ(op1.ListaWariantow[0]->t, 120);
    // 1,5 hours under the decimal comma.
    ASSERT_EQ(op2.ListaWariantow.size(), 1u);
    EXPECT_EQ(op2.ListaWariantow[0]->t, 90);
    // The variant points at the workstation owned by the production system, found by the work
    // centre's id, and not at a copy.
    EXPECT_EQ(op2.ListaWariantow[0]->wStanowiska, SystemProdukcyjny()->ListaStanowisk[1].get());
    // Orders go by process and not by row: the three rows end in two orders.
    ASSERT_EQ(pp.ListaZlecenP.size(), 2u);
    const TZlecenieProd& z = *pp.ListaZlecenP[0];
    EXPECT_EQ(z.Nazwa, QStringLiteral("Zlecenie A"));
    EXPECT_EQ(z.StrategiaHarm, QStringLiteral("Forward"));
    EXPECT_EQ(z.IdGrupyKryteriowOceny, 1);
    EXPECT_EQ(z.RodzajPrzeplywu, 1);
    // The 6 takes in the blank row that follows the five rows of data in the grid.
    EXPECT_EQ(stan.Label10, QString::fromUtf8("Odczytano dane z wiersza: 6 / Liczba wierszy z danymi w arkuszu: 5, "
                                              "liczba utworzonych zleceń: 2"));
    EXPECT_EQ(stan.Gauge1, 100);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{QString::fromUtf8("zakończono wprowadzanie zleceń")});
}

TEST_F(StrukturyZExcela, AMissingWorkCentreLeavesTheOperationWithoutVariantAfterTheLookUpsMessage)
{
    // Replaces the processes alone; W9 is not among the machines, which stay as SetUp left them.
    WypelnijSE(stan.StringGrid_XLS_Procesy, {{"Proces"}, {""}, ProcesSE("C", "1", "W9", "")});
    ASSERT_TRUE(TworzenieStrukturZExcela(stan));
    const TOperacjaTech& op = *ProgramProdukcji()->ListaProcesowT[0]->ListaOperacjiTechnol[0];
    EXPECT_TRUE(op.ListaWariantow.empty());
    const QStringList teksty = zorv::test::ScriptedDialogs().Texts();
    // The message about W9 comes first and one more follows. The build goes on and returns true,
    // with the operation kept but without a place to run.
    ASSERT_EQ(teksty.size(), 2);
    EXPECT_TRUE(teksty[0].contains(QStringLiteral("W9"))) << teksty[0].toStdString();
}

TEST_F(StrukturyZExcela, HoursThatAreNoNumberStopTheBuildNamingTheRowAndTheCell)
{
    // The bad text is in the second of three rows, so the test can tell what was built before it
    // from what comes after.
    WypelnijSE(stan.StringGrid_XLS_Procesy,
               {{"Proces"}, {""}, ProcesSE("A", "2", "W1", ""), ProcesSE("B", "dwie", "W1", ""), ProcesSE("C", "1", "W1", "")});
    EXPECT_FALSE(TworzenieStrukturZExcela(stan));
    // The message uses sheet positions: grid row 3 is sheet row 4, and the hours are in column B.
    // As it is the only one, the closing message must not appear after a stop.
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
              QStringList{QString::fromUtf8("Wiersz 4, komórka B4: 'dwie' nie jest poprawną liczbą godzin")});
    // What was built so far stays.
    const TProgramProdukcji& pp = *ProgramProdukcji();
    // A and B but not C: process B already exists when its hours turn out to be unreadable, and
    // nothing is rolled back.
    ASSERT_EQ(pp.ListaProcesowT.size(), 2u);
    EXPECT_EQ(pp.ListaProcesowT[0]->ListaOperacjiTechnol[0]->ListaWariantow[0]->t, 120);
}

TEST_F(StrukturyZExcela, TheCriteriaGroupsSettingsAndNameAreThoseOfTheProfileTheIniFileHavingTheLastWordOnItsKeys)
{
    // Has to be written before the build. It sets two keys only, so the other settings checked
    // below show the profile's values.
    WriteIni("[Scheduling Options]\r\nUseSetupTimes=0\r\nMetodaSortowaniaProcesowPoprzednikow=MaxTOstOp\r\n");
    // Raised beforehand to prove that the build itself lowers it.
    O_S->Stop = true;
    ASSERT_TRUE(TworzenieStrukturZExcela(stan));
    EXPECT_FALSE(O_S->Stop);
    EXPECT_TRUE(O_S->TrybJSON);
    EXPECT_EQ(StanOknaGlownego().Caption, QStringLiteral("TPX_test - ZoRV"));
    EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
    EXPECT_TRUE(O_S->ZmianaLiczbyMaszyn);
    EXPECT_EQ(O_S->RozmiarListyH, 100);
    EXPECT_EQ(BazaKalendarzy()->LiczbaTygodni, 55);
    EXPECT_EQ(O_S->UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow, QStringLiteral("MaxTOstOp"));
    // Not among the keys of the ini text, so it stays on, while UseSetupTimes is turned off by its
    // 0.
    EXPECT_TRUE(O_S->UstawieniaINI.UseCalendars);
    EXPECT_FALSE(O_S->UstawieniaINI.UseSetupTimes);
    const auto& grupy = BazaKryteriow()->ListaGrupKryteriowOceny;
    // The added groups follow four others, at indexes 4 to 6 with Idi 5 to 7. The orders built
    // here use group 1 and none of these.
    ASSERT_EQ(grupy.size(), 7u);
    const QStringList nazwy{"Grupa MTS ", "Grupa MTO ", "Grupa ETO "};
    for (int i = 0; i < 3; ++i) {
        const TGrupaKryteriowOceny& g = *grupy[static_cast<std::size_t>(4 + i)];
        EXPECT_EQ(g.Nazwa, nazwy[i]);
        EXPECT_EQ(g.Idi, 5 + i);
        TGrupaKryteriowOceny::TPrzelaczniki oczekiwane{};
        oczekiwane.fill(true);
        oczekiwane.back() = false;
        EXPECT_EQ(g.Przelaczniki(), oczekiwane);
        EXPECT_FALSE(g.bYvLpc);
    }
}

TEST_F(StrukturyZExcela, EveryRuleSchedulesTheBuiltModelValidly)
{
    ASSERT_TRUE(TworzenieStrukturZExcela(stan));
    // Checks the finished model as a whole: calendars, variants and orders have to fit together
    // well enough for the rules to plan them.
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow();
}

TEST_F(StrukturyZExcela, TheLekinStepGivesAFreshModelOfOneCalendarOrSaysWhyNot)
{
    // The reading object is gone at the end of this statement, so the LEKIN step cannot depend on
    // it being alive.
    ASSERT_TRUE(TDane_Wejsciowe().PobierzDaneM_FormatLekina(QStringLiteral(ZORV_TEST_DATA "/lekin_maszyny.mch")));
    // Fills the model first. Without this the empty lists below would prove nothing, and the
    // single calendar stands against the three of the built model.
    ASSERT_TRUE(TworzenieStrukturZExcela(stan));
    EXPECT_TRUE(WczytajDaneZeStrukturyLekina());
    EXPECT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 1u);
    EXPECT_TRUE(SystemProdukcyjny()->ListaStanowisk.empty());
    EXPECT_TRUE(ProgramProdukcji()->ListaProcesowT.empty());
    EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());

    zorv::test::ScriptedDialogs().Clear();
    // With Stop raised the second call must return false and explain itself in exactly one
    // message.
    O_S->Stop = true;
    EXPECT_FALSE(WczytajDaneZeStrukturyLekina());
    const QStringList teksty = zorv::test::ScriptedDialogs().Texts();
    ASSERT_EQ(teksty.size(), 1);
    EXPECT_TRUE(teksty[0].startsWith(QStringLiteral("Nie utworzono modelu dla danych LEKIN"))) << teksty[0].toStdString();
}

} // namespace
