// Planned dates written into an MES table of a real SQLite file: order A's
// three fields carry MES ids 1-3, order B's fields none.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "app/obslugaT.h"
#include "app/stanformreport.h"
#include "app/zapisdomes.h"
#include "model/twariantoperacji.h"
#include "platform/formatdatetime.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/testenvironment.h"

namespace {

// Sets up a database file with one table in a temporary directory and gives the fields of order A
// their ids. The tests compare the table's rows before and after a save; x marks a date that has
// not been written.
class ZapisDoMes : public zorv::test::HarmonogramRecznyTest {
protected:
    void SetUp() override
    {
        HarmonogramRecznyTest::SetUp();
        // All ids are cleared first, so that only the three set below count as known to the MES.
        for (const auto& hz : wh_.ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& pole : hp->ListaHPol)
                    pole->wWariantu->ID_zewnetrzny = 0;
        for (std::size_t i = 0; i < 3; ++i)
            PoleA(i).wWariantu->ID_zewnetrzny = static_cast<int32_t>(i + 1);
        ASSERT_TRUE(dir_.isValid());
        {
            // The block ends the life of the database and query handles. The connection stays
            // registered under its name and is fetched again by Baza().
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kNazwa);
            db.setDatabaseName(dir_.filePath(QStringLiteral("mes.db")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE OPS (OPERATION_ID INTEGER, SCHEDULED_START_DATE TEXT, "
                                              "SCHEDULED_END_DATE TEXT)")));
            // No field has id 4, so this row must keep its x marks whatever is saved.
            for (int id = 1; id <= 4; ++id)
                ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO OPS VALUES (%1, 'x', 'x')").arg(id)));
        }
    }
    void TearDown() override
    {
        // The connection goes before the temporary directory, a member destroyed after the
        // teardown, so the file is no longer open when it is deleted.
        QSqlDatabase::removeDatabase(kNazwa);
        ZamknijOkno<TStanFormReport>();
        HarmonogramRecznyTest::TearDown();
    }

    static QSqlDatabase Baza() { return QSqlDatabase::database(kNazwa); }
    static QStringList Wiersze()
    {
        QStringList w;
        QSqlQuery q(Baza());
        // Sorted by the id, so the rows can be compared by position.
        q.exec(QStringLiteral("SELECT OPERATION_ID, SCHEDULED_START_DATE, SCHEDULED_END_DATE FROM OPS ORDER BY 1"));
        while (q.next())
            w << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QLatin1Char(' ') +
                     q.value(2).toString();
        return w;
    }
    // The text expected in the table for time t, counted in time units from the zero time. In this
    // format nn stands for minutes, as mm is the month.
    static QString Data(int32_t t)
    {
        return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), O_S->IncJednostkeCzasu(O_S->CzasZero(), t));
    }
    static QStringList Raport() { return Okno<TStanFormReport>()->Memo1.Lines(); }

    static inline const QString kNazwa = QStringLiteral("mes_test");
    QTemporaryDir dir_;
};

TEST_F(ZapisDoMes, FieldsWithAnMesIdGetTheirStartWithSetUpAndTheirEnd)
{
    // Gives the second field a set-up time, so that its start with set-up can differ from the
    // start of the work itself.
    PoleA(1).wWariantu->tpz = 2;
    QSqlDatabase db = Baza();
    ASSERT_TRUE(SaveScheduleToMes(wh_, db, QStringLiteral("OPS")));
    const QStringList oczekiwane{
        QStringLiteral("1 ") + Data(PoleA(0).tRozpoczeciaTpz()) + QLatin1Char(' ') + Data(PoleA(0).tZakonczenia()),
        QStringLiteral("2 ") + Data(PoleA(1).tRozpoczeciaTpz()) + QLatin1Char(' ') + Data(PoleA(1).tZakonczenia()),
        QStringLiteral("3 ") + Data(PoleA(2).tRozpoczeciaTpz()) + QLatin1Char(' ') + Data(PoleA(2).tZakonczenia()),
        QStringLiteral("4 x x")};
    EXPECT_EQ(Wiersze(), oczekiwane);
    // B's four fields are skipped, each with its line.
    EXPECT_EQ(Raport().filter(QStringLiteral("id = 0 dla ")).size(), 4);
    EXPECT_EQ(Raport().filter(QStringLiteral("     OK")).size(), 3);
    // Lines name order, process and field by indexes from zero: whpo:2 is the third field.
    EXPECT_TRUE(Raport().join(QLatin1Char('\n')).contains(QStringLiteral("hZ0, hP0, whpo:2")));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), QStringLiteral("zakończony zapis"));
}

TEST_F(ZapisDoMes, ATableNameThatIsNoPlainIdentifierIsRefused)
{
    // The table name becomes part of the statement text, as SQL cannot bind it as a parameter. The
    // cases are a second statement, both kinds of quote, an empty name and a leading digit.
    for (const char* nazwa : {"OPS; DROP TABLE OPS", "O\"PS", "OPS'", "", "1OPS"}) {
        QSqlDatabase db = Baza();
        EXPECT_FALSE(SaveScheduleToMes(wh_, db, QString::fromLatin1(nazwa))) << nazwa;
    }
    // The four rows are still there, so the DROP in the first name was not run.
    EXPECT_EQ(Wiersze().size(), 4);
    EXPECT_TRUE(Wiersze().first().endsWith(QStringLiteral("x x")));
    for (const char* nazwa : {"OPS", "_ops_2", "Tabela1"})
        EXPECT_TRUE(ZwyklyIdentyfikator(QString::fromLatin1(nazwa))) << nazwa;
}

TEST_F(ZapisDoMes, AFailureAtTheThirdUpdateLeavesTheTableAsItWas)
{
    QSqlQuery q(Baza());
    // The trigger lets ids 1 and 2 through and stops the third update. The two rows already
    // changed must be rolled back with it, so none may hold a date afterwards.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER nie3 BEFORE UPDATE ON OPS WHEN NEW.OPERATION_ID = 3 "
                                      "BEGIN SELECT RAISE(ABORT, 'locked'); END")));
    QSqlDatabase db = Baza();
    EXPECT_FALSE(SaveScheduleToMes(wh_, db, QStringLiteral("OPS")));
    for (const QString& w : Wiersze())
        EXPECT_TRUE(w.endsWith(QStringLiteral("x x"))) << w.toStdString();
    const QString komunikat = zorv::test::ScriptedDialogs().Texts().last();
    // The message names the field that failed and the statement, so the user can find the row in
    // question.
    EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Dane nie zostały zapisane w bazie! s:hZ0, hP0, whpo:2, s1 = UPDATE ")))
        << komunikat.toStdString();
    EXPECT_TRUE(komunikat.contains(QStringLiteral("WHERE OPERATION_ID=3"))) << komunikat.toStdString();
}

TEST_F(ZapisDoMes, TheCommandOpensTheConnectionOfTheSettingsOnFirstUse)
{
    // Driver, database file and table name, in this order; the file is the one the fixture has
    // filled.
    UstawieniaMES() = {QStringLiteral("QSQLITE"), dir_.filePath(QStringLiteral("mes.db")), QStringLiteral("OPS")};
    EXPECT_TRUE(PolaczenieMESUstawione());
    // The command takes no arguments and works on the displayed schedule. It is reset afterwards,
    // because the history would otherwise keep a pointer to the fixture's member.
    HistoriaRS()->WyswietlanyHarmonogram = &wh_;
    SaveScheduleToMes();
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    // Closed before the settings are cleared, and before the directory with the file goes away.
    ZamknijPolaczenieMES();
    UstawieniaMES() = {};
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), QStringLiteral("zakończony zapis"));
    EXPECT_EQ(Wiersze().filter(QStringLiteral(" x x")).size(), 1) << "ids 1-3 written, 4 left";
}

TEST_F(ZapisDoMes, WithoutASettingTheCommandDoesNothing)
{
    // With empty settings the command has to return without a dialog, not even an error.
    UstawieniaMES() = {};
    EXPECT_FALSE(PolaczenieMESUstawione());
    SaveScheduleToMes();
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
}

} // namespace
