// The generic database import and the database save as a planner starts
// them: "3. Pobierz dane" on the tab "Tabele DB", the hidden main-window
// command "Dane: ADO (*.mdf)" with its question, and the open dispatcher's
// ".ado" files, all over the database open in the external-data window.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPushButton>

#include "app/stanform_db.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tprogramprodukcji.h"
#include "spreadsheet/dane_db.h"
#include "spreadsheet/pobierzdane_db.h"
#include "support/bazytestowe.h"
#include "support/fabrykabazy.h"
#include "support/oknodanychfixture.h"

namespace {

using namespace zorv::test;

class ImportBazyOkno : public OknoDanychTest {
protected:
    void PrzedOtwarciem() override
    {
        zachowana = DB_CONF();
        O_S->NazwaPlikuBazy.clear();
        fabryka = FolderPath(QStringLiteral("fabryka.sqlite"));
        UtworzBazeImportu(fabryka, PoleceniaFabryki() + TabeleZapisu());
    }
    void SetUp() override
    {
        OknoDanychTest::SetUp();
        if (HasFatalFailure())
            return;
        Pokaz("TabSheet_tabeleDB");
    }
    void TearDown() override
    {
        GlobalnyDANE_DB().reset();
        DB_CONF() = zachowana;
        O_S->NazwaPlikuBazy.clear();
        OknoDanychTest::TearDown();
    }
    // The database opened with "1. Otwórz plik bazy", then the mapping set.
    void OtworzBaze(const QString& plik, const TDB_CONF& mapowanie)
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        dialogi->Answer(odpowiedz);
        QTest::mouseClick(W<QPushButton>("Button2"), Qt::LeftButton);
        ASSERT_EQ(O_S->NazwaPlikuBazy, plik);
        DB_CONF() = mapowanie;
        dialogi->Clear();
    }
    size_t Stanowisk() const { return SystemProdukcyjny()->ListaStanowisk.size(); }
    void Importuj()
    {
        QTest::mouseClick(W<QPushButton>("Button1"), Qt::LeftButton);
        ASSERT_EQ(Stanowisk(), 2u);
        dialogi->Clear();
    }
    // "Dane: ADO (*.mdf)" with the answer to its question.
    void Zapisz(TModalResult odpowiedz)
    {
        dialogi->AnswerButton(odpowiedz);
        Akcja("DataADOmdf1")->trigger();
    }
    // The open dispatcher given plik, as the open command's dialog gives it.
    void OtworzPlik(const QString& plik)
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        dialogi->Answer(odpowiedz);
        Akcja("BazSWSPP1")->trigger();
    }

    QString fabryka;
    TDB_CONF zachowana;
};

TEST_F(ImportBazyOkno, GetDataImportsTheOpenDatabaseAndNamesTheModel)
{
    OtworzBaze(fabryka, MapowanieFabryki());
    EXPECT_TRUE(W<QPushButton>("Button1")->isEnabled());

    QTest::mouseClick(W<QPushButton>("Button1"), Qt::LeftButton);

    EXPECT_EQ(Stanowisk(), 2u);
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 2u);
    EXPECT_TRUE(okno->windowTitle().contains(QStringLiteral("fabryka.sqlite"))) << okno->windowTitle().toStdString();
    EXPECT_EQ(dialogi->Texts().size(), 1) << "the structure row naming PX";
    EXPECT_TRUE(db->isVisible()) << "the window that imported stays with its database";
    EXPECT_TRUE(Okno<TStanForm_db>()->TabeleDB.Baza->Otwarta());
}

TEST_F(ImportBazyOkno, GetDataWithoutADatabaseSaysSoAndKeepsTheModel)
{
    QTest::mouseClick(W<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(dialogi->Texts(), QStringList{QStringLiteral("Nie połączono z bazą danych!")});
}

TEST_F(ImportBazyOkno, TheSaveAsksAndSaysWhatBecameOfIt)
{
    OtworzBaze(fabryka, MapowanieZapisu());
    Importuj();
    const QString pytanie = QStringLiteral("Czy nadpisać dane w bazie: %1?").arg(fabryka);

    Zapisz(TModalResult::mrCancel);
    EXPECT_EQ(dialogi->Texts(), QStringList({pytanie, QStringLiteral("niezapisane")}));
    dialogi->Clear();

    Zapisz(TModalResult::mrOk);
    EXPECT_EQ(dialogi->Texts(), QStringList({pytanie, QStringLiteral("Dane zostały zapisane.")}));
    dialogi->Clear();

    DB_CONF().ProcesZReleaseDT.clear();
    Zapisz(TModalResult::mrOk);
    EXPECT_EQ(dialogi->Texts(),
              QStringList({pytanie, QStringLiteral("TSystemProdukcyjny: nie udało się poprawnie zapisać do bazy "),
                           QStringLiteral("ERR: ProgramProdukcji.ProcesyZDoADO")}));
}

TEST_F(ImportBazyOkno, TheSaveWithoutADatabaseOrToAnAccessFileIsRefused)
{
    Akcja("DataADOmdf1")->trigger();
    EXPECT_EQ(dialogi->Texts(), QStringList{QStringLiteral("Database is not connected")});

    const QString access = PlikAccess(QStringLiteral("testV1997.mdb"));
    OtworzBaze(access, MapowanieZapisu());
    Akcja("DataADOmdf1")->trigger();
    ASSERT_EQ(dialogi->Texts().size(), 1) << "refused before the question";
    EXPECT_TRUE(dialogi->Texts()[0].contains(QStringLiteral("tylko do odczytu")));
    EXPECT_TRUE(dialogi->Texts()[0].contains(access));
}

// The dialog's file name is the first text recorded; what the open says
// follows it.
TEST_F(ImportBazyOkno, AnAdoFileImportsTheOpenDatabaseAndIsRefusedWithoutOne)
{
    const QString ado = FolderPath(QStringLiteral("plant.ado"));
    OtworzBaze(fabryka, TDB_CONF());
    OtworzPlik(ado);
    EXPECT_EQ(Stanowisk(), 0u) << "nothing mapped: refused";
    ASSERT_EQ(dialogi->Texts().size(), 2) << dialogi->Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogi->Texts()[1].contains(QStringLiteral("nie jest zmapowana")));

    DB_CONF() = MapowanieFabryki();
    dialogi->Clear();
    OtworzPlik(ado);
    EXPECT_EQ(Stanowisk(), 2u);
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 2u);
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("plant.ado"));

    // The open closed the windows of the model it replaced, the
    // external-data window with its database among them.
    dialogi->Clear();
    OtworzPlik(ado);
    EXPECT_EQ(Stanowisk(), 2u) << "the model read just now stays";
    EXPECT_EQ(dialogi->Texts().last(), QStringLiteral("Nie połączono z bazą danych!"));

    dialogi->Clear();
    OtworzPlik(FolderPath(QStringLiteral("plant.dbConf")));
    EXPECT_EQ(Stanowisk(), 2u);
    EXPECT_EQ(dialogi->Texts().size(), 2) << "no reader for a mapping file";
}

} // namespace
