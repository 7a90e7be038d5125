/*
 * Saves the experts and their criteria from the global criteria base into a SQLite file and reads
 * the rows back with plain SQL. The fixture creates the two tables and describes them in a map of
 * table and column names; a test changes the model or one entry of that map, saves, and compares
 * the stored rows. Saving runs in a transaction, so a failed save must leave the earlier rows
 * untouched. The helpers fetch the connection by its name, which means it has to stay open from
 * SetUp to TearDown.
 */
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include "app/obslugaT.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/bazadanych.h"
#include "platform/regionalsettings.h"
#include "spreadsheet/db_conf.h"
#include "spreadsheet/tabeleekspertow.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

// A SQLite file with an experts table and a criteria table whose names
// need quoting, mapped as a customer would map them.
class TabeleEkspertow : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        {
            // The handle lives in this block only; the connection stays registered under its name,
            // and Wykonaj already uses it that way.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kPolaczenie);
            db.setDatabaseName(FolderPath(QStringLiteral("eksperci.sqlite")));
            ASSERT_TRUE(db.open());
            Wykonaj("CREATE TABLE \"Eksperci ZoRV\" (Id TEXT, Nazwa TEXT, Waga REAL)");
            Wykonaj("CREATE TABLE \"Kryteria\" (IdEksperta TEXT, Symbol TEXT, \"Nazwa kryterium\" TEXT, Waga REAL)");
        }
        // The map holds bare names. The quotes needed for the blanks in this one and in "Nazwa
        // kryterium" are left to the code that builds the statements.
        mapa_.TabEksperci = QStringLiteral("Eksperci ZoRV");
        mapa_.EkspertId = QStringLiteral("Id");
        mapa_.EkspertNazwa = QStringLiteral("Nazwa");
        mapa_.EkspertWaga = QStringLiteral("Waga");
        mapa_.TabKryteria = QStringLiteral("Kryteria");
        mapa_.KryteriumIdEksperta = QStringLiteral("IdEksperta");
        mapa_.KryteriumId = QStringLiteral("Symbol");
        mapa_.KryteriumNazwa = QStringLiteral("Nazwa kryterium");
        mapa_.KryteriumWaga = QStringLiteral("Waga");
    }

    void TearDown() override
    {
        // The temporary handle ends with this statement. Qt expects no handle to be in use when a
        // connection is removed, so the two steps stay separate and in this order.
        QSqlDatabase::database(kPolaczenie).close();
        QSqlDatabase::removeDatabase(kPolaczenie);
        CentralObjectTest::TearDown();
    }

    QSqlDatabase Db() const { return QSqlDatabase::database(kPolaczenie); }

    void Wykonaj(const char* sql) const
    {
        QSqlQuery q(Db());
        // A failed ASSERT leaves this helper only; the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
    }

    // Every row of a table, its fields joined by "|", in row order.
    QStringList Wiersze(const QString& sql) const
    {
        QSqlQuery q(Db());
        EXPECT_TRUE(q.exec(sql));
        QStringList wiersze;
        while (q.next()) {
            QStringList pola;
            for (int i = 0; i < q.record().count(); ++i)
                pola << q.value(i).toString();
            wiersze << pola.join(QLatin1Char('|'));
        }
        return wiersze;
    }

    bool Zapisz()
    {
        // Inside a transaction, as the database save runs it.
        QSqlDatabase db = Db();
        // The result of the step decides the outcome: when it is false, what it had already
        // deleted and written is undone.
        return WJednejTransakcjiKroki(db, [&] { return EksperciKryteriaDoADO(*BazaKryteriow(), db, mapa_); });
    }

    static inline const QString kPolaczenie = QStringLiteral("tabele_ekspertow_test");
    TDB_CONF mapa_;
};

TEST_F(TabeleEkspertow, ExpertsAndTheirCriteriaRoundTripWithQuotesAndFractionsUnderADecimalComma)
{
    // The comma is what makes this test worth having: a weight put into the SQL text as 0,25 would
    // read as two values.
    ASSERT_EQ(FormatSettings().DecimalSeparator, QChar(u','));
    TEkspert* e = BazaKryteriow()->DodajEksperta();
    e->Nazwa = QStringLiteral("O'Brien; DROP TABLE Kryteria");
    // Both 0.25 and 0.375 are exact in binary, so they come back from the REAL column as the same
    // text.
    e->Waga = 0.25F;
    e->ListaWszystkichKryteriow[1]->Waga = 0.375;
    BazaKryteriow()->DodajEksperta();

    ASSERT_TRUE(Zapisz());

    // The Id column receives the expert's name as well. The apostrophe and semicolon must be
    // stored as data and must not end the statement.
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Id, Nazwa, Waga FROM \"Eksperci ZoRV\"")),
              (QStringList{"O'Brien; DROP TABLE Kryteria|O'Brien; DROP TABLE Kryteria|0.25", "Ekspert 2|Ekspert 2|1"}));
    const QStringList kryteria =
        Wiersze(QStringLiteral("SELECT IdEksperta, Symbol, \"Nazwa kryterium\", Waga FROM Kryteria"));
    // Two experts with 16 criteria each, so row 16 is the first criterion of the second expert.
    ASSERT_EQ(kryteria.size(), 32);
    EXPECT_EQ(kryteria[0], "O'Brien; DROP TABLE Kryteria|KCmax|czas zakończenia (Cmax)|1");
    EXPECT_EQ(kryteria[1], "O'Brien; DROP TABLE Kryteria|KCsr|średni cykl produkcyjny (CSr)|0.375");
    EXPECT_EQ(kryteria[16].section(QLatin1Char('|'), 0, 1), "Ekspert 2|KCmax");
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
}

TEST_F(TabeleEkspertow, ASecondSaveReplacesTheRowsOfTheFirst)
{
    BazaKryteriow()->DodajEksperta();
    BazaKryteriow()->DodajEksperta();
    ASSERT_TRUE(Zapisz());
    // Going from two experts to one means that any row left over from the first save would show up
    // in the lists below.
    BazaKryteriow()->UsunListeEkspertow();
    BazaKryteriow()->DodajEksperta()->Nazwa = QStringLiteral("Jedyny");

    ASSERT_TRUE(Zapisz());

    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Nazwa FROM \"Eksperci ZoRV\"")), QStringList{"Jedyny"});
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT DISTINCT IdEksperta FROM Kryteria")), QStringList{"Jedyny"});
}

// The criteria inserts fail after both tables were emptied and the first
// expert written: the stored rows must come back as they were.
TEST_F(TabeleEkspertow, AFailureHalfWayLeavesTheStoredRowsAsTheyWere)
{
    Wykonaj("INSERT INTO \"Eksperci ZoRV\" VALUES ('Stary', 'Stary', 2.5)");
    Wykonaj("INSERT INTO Kryteria VALUES ('Stary', 'KCmax', 'Cmax', 1)");
    BazaKryteriow()->DodajEksperta();
    // The table exists but the column does not, so the experts are handled before the first
    // criteria insert fails.
    mapa_.KryteriumWaga = QStringLiteral("Brak takiej kolumny");

    EXPECT_FALSE(Zapisz());

    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
              QStringList{"SYSTEM_PRODUKCYJNY: nie udało się poprawnie zapisać do bazy "});
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT * FROM \"Eksperci ZoRV\"")), QStringList{"Stary|Stary|2.5"});
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT * FROM Kryteria")), QStringList{"Stary|KCmax|Cmax|1"});
}

TEST_F(TabeleEkspertow, AnUnmappedTableFailsWithTheMessageAndWritesNothing)
{
    Wykonaj("INSERT INTO \"Eksperci ZoRV\" VALUES ('Stary', 'Stary', 2.5)");
    BazaKryteriow()->DodajEksperta();
    // An empty table name is the mark of a table left unmapped. Although the experts table is
    // mapped, its old row must remain.
    mapa_.TabKryteria.clear();

    EXPECT_FALSE(Zapisz());

    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().size(), 1);
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Nazwa FROM \"Eksperci ZoRV\"")), QStringList{"Stary"});
}

} // namespace
