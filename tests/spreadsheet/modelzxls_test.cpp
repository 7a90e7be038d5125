// The model build of the template import, end to end and headless: the
// generated template is read into the staging tables, the model is built
// from them and then scheduled.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/zapisxlsx.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "spreadsheet/UGeneratorWzorca.h"
#include "spreadsheet/UObslugaXLS.h"
#include "spreadsheet/stanodczytuxls.h"
#include "spreadsheet/uModelProdukcyjnyFD.h"
#include "spreadsheet/unit2DM.h"
#include "support/programfolder.h"
#include "support/sprawdzeniaharmonogramu.h"
#include "support/testenvironment.h"

namespace {

// Works for any list of pointers to objects with an Id. The order of the list is kept, so
// comparing the result checks the order too.
QStringList IdentyfikatoryXLS(const auto& lista)
{
    QStringList ids;
    for (const auto& o : lista)
        ids << o->Id;
    return ids;
}

class ModelZXLS : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the rescheduling is installed
        // and removed while the central object exists.
        CentralObjectTest::SetUp();
        ZainstalujReHarmonogramowanie();
    }
    void TearDown() override
    {
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }
    // The generated template, read through the dialog.
    void WczytajWzorzec()
    {
        const QString plik = FolderPath(QStringLiteral("wzorzec.xlsx"));
        // The template is written to disk first, because the import takes a file path.
        ASSERT_TRUE(ZapiszXlsx(*BudujWzorzec(), plik));
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        // The answer is queued before the import opens its file dialog, which then gets this path
        // without a user.
        zorv::test::ScriptedDialogs().Answer(odpowiedz);
        WczytajXLS(stan, dm);
        ASSERT_TRUE(O_S->bXLSWczytanyOK);
        // Drops the lines logged by the read, so that the tests can compare the memo with the
        // lines of the build alone.
        stan.Memo_OdczytXLS.clear();
    }

    // The staging tables and the state of the read; the import fills them and UtworzModelXLS
    // builds from the same pair.
    TDataModule1 dm;
    TStanOdczytuXLS stan;
};

TEST_F(ModelZXLS, TheGeneratedTemplateBuildsItsModelAndReportsIt)
{
    WczytajWzorzec();
    ASSERT_TRUE(UtworzModelXLS(stan, dm));

    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    EXPECT_EQ(IdentyfikatoryXLS(sp.ListaStanowisk), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(IdentyfikatoryXLS(sp.ListaGrupKompetencji), (QStringList{"GrPA", "GrPB", "GrPC"}));
    EXPECT_EQ(IdentyfikatoryXLS(sp.ListaPracownikow), (QStringList{"PrA1", "PrA2"}));
    for (const auto& p : sp.ListaPracownikow) {
        ASSERT_EQ(p->ListaKompetencji.size(), 1u);
        // Pointers are compared, not names: the worker has to refer to the very group object held
        // by the system's list. Both workers belong to the first group, "GrPA".
        EXPECT_EQ(p->ListaKompetencji[0]->wGrupyKompetencji, sp.ListaGrupKompetencji[0].get());
    }
    const TProgramProdukcji& pp = *ProgramProdukcji();
    const TOperacjaTech* op = pp.OpTechById(QStringLiteral("1"), false);
    ASSERT_NE(op, nullptr);
    ASSERT_EQ(op->ListaWariantow.size(), 1u);
    EXPECT_EQ(op->ListaWariantow[0]->wStanowiska, sp.ListaStanowisk[0].get());
    ASSERT_EQ(op->ListaKompetencji.size(), 1u);
    EXPECT_EQ(op->ListaKompetencji[0]->wGrupyKompetencji, sp.ListaGrupKompetencji[0].get());
    // The operation asks for 3 workers although the group has 2. The build takes this over as it
    // stands; it matters once the model is scheduled.
    EXPECT_EQ(op->ListaKompetencji[0]->LiczbaLubPriorytetMin, 3);
    EXPECT_EQ(IdentyfikatoryXLS(pp.ListaZlecenP), (QStringList{"Z1.1", "Z1.2", "Z1.3", "Z1.4", "Z1.5"}));
    // The five orders share one technological process, the last in the list.
    for (const auto& z : pp.ListaZlecenP)
        EXPECT_EQ(z->wProcesuZ->wProcesuT, pp.ListaProcesowT.back().get());

    // The memo is compared whole: a heading, the count, one line for each order such as its Id, a
    // comma and its name, the closing line and a rule of 74 underscores.
    QStringList memo{"Tworzenie modelu", "Utworzono zlecenia (5):"};
    for (const auto& z : pp.ListaZlecenP)
        memo << z->Id + QStringLiteral(", ") + z->Nazwa;
    memo << QString::fromUtf8("Zakończono tworzenie modelu") << QString(74, u'_');
    EXPECT_EQ(stan.Memo_OdczytXLS, memo);
    EXPECT_EQ(StanOknaGlownego().Caption, QStringLiteral("XLS_FD_Import - ZoRV"));
    EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
    EXPECT_TRUE(O_S->UstawieniaINI.UseHRPlanning);
    EXPECT_EQ(O_S->UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow, QStringLiteral("LuzCPM"));
}

// The INI file holds the last word on the settings it names; the model
// built is one the rules schedule.
TEST_F(ModelZXLS, TheIniFileOverridesTheTemplateSettingsAndEveryRuleSchedulesTheModelValidly)
{
    // Written before the template is read and the model built, so the setting is already in the
    // file when they run.
    WriteIni("[Scheduling Options]\r\nUseSetupTimes=0\r\n");
    WczytajWzorzec();
    ASSERT_TRUE(UtworzModelXLS(stan, dm));
    EXPECT_FALSE(O_S->UstawieniaINI.UseSetupTimes);

    // The template's operation asks 3 workers of a group of 2, more than
    // any placement finds, so the workers are left out of the plan.
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow();
}

TEST_F(ModelZXLS, BuildingTwiceGivesTheSameModelEvenAfterAStoppedRun)
{
    WczytajWzorzec();
    ASSERT_TRUE(UtworzModelXLS(stan, dm));
    // Kept as text, so the comparison does not depend on objects of the first model, which the
    // second build replaces.
    const QStringList zlecenia = IdentyfikatoryXLS(ProgramProdukcji()->ListaZlecenP);
    const QStringList procesy = IdentyfikatoryXLS(ProgramProdukcji()->ListaProcesowT);
    // The flag as a stopped run leaves it; the build must neither break off nor come out shorter
    // because of it.
    O_S->Stop = true;
    ASSERT_TRUE(UtworzModelXLS(stan, dm));
    EXPECT_EQ(IdentyfikatoryXLS(ProgramProdukcji()->ListaZlecenP), zlecenia);
    EXPECT_EQ(IdentyfikatoryXLS(ProgramProdukcji()->ListaProcesowT), procesy);
    EXPECT_EQ(IdentyfikatoryXLS(SystemProdukcyjny()->ListaStanowisk), (QStringList{"A", "B", "C"}));
}

TEST_F(ModelZXLS, AnEmptyOperationsTableBuildsTheResourcesAndNoProcess)
{
    WczytajWzorzec();
    // Emptied after a good read, so the build still starts and meets a table without rows.
    dm.FDMemTable_Operacje.Oproznij();
    ASSERT_TRUE(UtworzModelXLS(stan, dm));
    // The resources come from other staging tables, so the three workstations are built even
    // though there is no process or order.
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3u);
    EXPECT_TRUE(ProgramProdukcji()->ListaProcesowT.empty());
    EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
    EXPECT_TRUE(stan.Memo_OdczytXLS.contains(
        QString::fromUtf8("XLS zakładka Operacje: brak operacji do wczytania - nie utworzono procesów")));
}

TEST_F(ModelZXLS, WithoutAGoodReadTheBuildSaysSoAndChangesNothing)
{
    // Values noted before the refused build, to show afterwards that neither the name nor the
    // workstations were touched.
    O_S->SetNazwaBazy(QStringLiteral("przed"));
    const std::size_t stanowisk = SystemProdukcyjny()->ListaStanowisk.size();
    EXPECT_FALSE(UtworzModelXLS(stan, dm));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{"Plik XLS nie został poprawnie wczytany"});
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("przed"));
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), stanowisk);
    // The refusal comes before the first log line, so not even the heading of the build is in the
    // memo.
    EXPECT_TRUE(stan.Memo_OdczytXLS.isEmpty());
}

} // namespace
