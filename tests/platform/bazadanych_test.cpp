/*
 * Runs the SQL helpers against an in-memory SQLite database: quoting of names, statements with
 * bound values, and transactions. The fixture opens a connection under a fixed name, the tests and
 * the row counter look it up by that name, and the teardown closes and removes it.
 */
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <stdexcept>

#include "platform/bazadanych.h"

namespace {

class BazaDanych : public testing::Test {
protected:
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kPolaczenie);
        // The database lives as long as its connection, so each test starts without tables.
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
    }
    void TearDown() override
    {
        // Closed through a temporary, because Qt wants no QSqlDatabase object for the connection
        // left when it is removed.
        QSqlDatabase::database(kPolaczenie).close();
        QSqlDatabase::removeDatabase(kPolaczenie);
    }

    int Wiersze(const QString& tabela) const
    {
        QSqlQuery q(QSqlDatabase::database(kPolaczenie));
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + NazwaSql(tabela)));
        // -1 cannot be mistaken for a row count.
        return q.next() ? q.value(0).toInt() : -1;
    }

    static inline const QString kPolaczenie = QStringLiteral("bazadanych_test");
};

TEST_F(BazaDanych, NamesAreQuotedSoThatAnyTextIsOneIdentifier)
{
    EXPECT_EQ(NazwaSql(QStringLiteral("Eksperci")), "\"Eksperci\"");
    // The quote inside the name is doubled, so the text after it stays part of the identifier.
    EXPECT_EQ(NazwaSql(QStringLiteral("a\"; DROP TABLE x; --")), "\"a\"\"; DROP TABLE x; --\"");
    EXPECT_THROW(NazwaSql(QString()), EBazaDanych);

    QSqlDatabase db = QSqlDatabase::database(kPolaczenie);
    const QString tabela = QStringLiteral("t \"1\"");
    WykonajSql(db, QStringLiteral("CREATE TABLE ") + NazwaSql(tabela) + QStringLiteral(" (v TEXT)"));
    // The value is bound, not pasted into the statement, so its apostrophe needs no escaping.
    WykonajSql(db, QStringLiteral("INSERT INTO ") + NazwaSql(tabela) + QStringLiteral(" VALUES (?)"),
               {QStringLiteral("it's")});
    EXPECT_EQ(Wiersze(tabela), 1);
}

TEST_F(BazaDanych, ATransactionIsRolledBackWhenItsWorkThrowsAndCommittedOtherwise)
{
    QSqlDatabase db = QSqlDatabase::database(kPolaczenie);
    WykonajSql(db, QStringLiteral("CREATE TABLE t (v INTEGER)"));

    EXPECT_THROW(WJednejTransakcji(db,
                                   [&] {
                                       // This insert succeeds and the next fails for want of its
                                       // table; a count of 0 afterwards shows that the first was
                                       // undone.
                                       WykonajSql(db, QStringLiteral("INSERT INTO t VALUES (?)"), {1});
                                       WykonajSql(db, QStringLiteral("INSERT INTO brak VALUES (?)"), {2});
                                   }),
                 EBazaDanych);
    EXPECT_EQ(Wiersze(QStringLiteral("t")), 0);
    // An exception that is not a database error must still reach the caller.
    EXPECT_THROW(WJednejTransakcji(db, [] { throw std::runtime_error("inny błąd"); }), std::runtime_error);

    WJednejTransakcji(db, [&] { WykonajSql(db, QStringLiteral("INSERT INTO t VALUES (?)"), {3}); });
    EXPECT_EQ(Wiersze(QStringLiteral("t")), 1);
}

} // namespace
