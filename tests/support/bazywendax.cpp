/*
 * Turns table descriptions held in memory into a SQLite file and gives tests a session on it. The
 * builder functions pair a fixed table name and column list with the test's rows;
 * UtworzBazeKlienta writes such tables, and WendaxTest::Baza then opens the result. Rows are
 * inserted by position, so the order of values in a row must follow the order of the column list.
 */
#include "support/bazywendax.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "generation/przebiegreharmonogramowania.h"
#include "support/testenvironment.h"

namespace zorv::test {

namespace {

// Quotes a name for SQL and doubles the quotes inside it, so a"b becomes "a""b". Blanks, dashes
// and Polish letters then need no other care.
QString CytatKlienta(const QString& nazwa)
{
    return u'"' + QString(nazwa).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void TabelaKlienta(QSqlDatabase& db, const TTabelaKlienta& t)
{
    QStringList kolumny;
    for (const QString& k : t.Kolumny)
        kolumny << CytatKlienta(k);
    QSqlQuery q(db);
    // The columns get no type, so SQLite applies no conversion and keeps what was bound: 0.5 stays
    // a number and "200" stays a text.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(CytatKlienta(t.Nazwa), kolumny.join(u','))))
        << q.lastError().text().toStdString();
    // One placeholder per column: three columns give VALUES (?,?,?). A row therefore needs exactly
    // as many values as the table has columns.
    const QString wstaw = QStringLiteral("INSERT INTO %1 VALUES (%2)")
                              .arg(CytatKlienta(t.Nazwa), QStringList(t.Kolumny.size(), QStringLiteral("?")).join(u','));
    for (const QVariantList& w : t.Wiersze) {
        // Preparing again for each row starts with an empty list of bound values, which
        // addBindValue then fills from the left.
        ASSERT_TRUE(q.prepare(wstaw));
        for (const QVariant& v : w)
            q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << t.Nazwa.toStdString() << ": " << q.lastError().text().toStdString();
    }
}

} // namespace

void UtworzBazeKlienta(const QString& plik, const std::vector<TTabelaKlienta>& tabele)
{
    QFile::remove(plik);
    const QString polaczenie = QStringLiteral("bazywendax_tworzenie");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), polaczenie);
        db.setDatabaseName(plik);
        ASSERT_TRUE(db.open());
        // One transaction round all the tables spares SQLite a separate commit for every inserted
        // row.
        db.transaction();
        for (const TTabelaKlienta& t : tabele)
            TabelaKlienta(db, t);
        db.commit();
        db.close();
    }
    // Done after the block, when db is gone and no handle holds the connection name; the next call
    // can then register the same name again.
    QSqlDatabase::removeDatabase(polaczenie);
}

TTabelaKlienta Stanowiska2012(const std::vector<QVariantList>& wiersze)
{
    return {QStringLiteral("Stanowiska_2012"),
            {"grupa", "STANOWISKO_ROB", "Rodzaj_stan", "Opis_stan", "Mistrz", "pojemnosc"},
            wiersze};
}

TTabelaKlienta RaportyWendax(const QString& tabela, const std::vector<TRaportWendax>& raporty)
{
    TTabelaKlienta t{tabela,
                     {"ILOSC_WYKONANA_RAPORT", "grupa", "NR_ZLECENIA_KLIENTA", "NR_ZLEC_PROD", "NR_OPERACJI",
                      "CZAS_RAPORTU", "NAZWA_OPERACJI", "STANOWISKO_ROB", "Tj_MASZYNOWY", "TPZ_MASZYNOWY", "WLK_SERII"},
                     {}};
    // The values follow the column list above one for one; a new column needs its field at the
    // same place here.
    for (const TRaportWendax& r : raporty)
        t.Wiersze.push_back({r.Ilosc, r.Grupa, r.Klient, r.Produkcyjne, r.NrOperacji, r.Czas, r.Nazwa, r.Stanowisko,
                             r.Tj, r.Tpz, r.Seria});
    return t;
}

TTabelaKlienta StanowiskaPrezentacji(const std::vector<QVariantList>& wiersze)
{
    return {QStringLiteral("Stanowiska"), {"Stanowisko", "Rodzaj_stan", "Opis_stan", "Mistrz"}, wiersze};
}

TTabelaKlienta Marszruty(const std::vector<QVariantList>& wiersze)
{
    return {QStringLiteral("marszruty"),
            {QString::fromUtf8("Materiał"), QString::fromUtf8("Krótki tekst materiału"), "Nr zlec", "Op",
             "Nazwa operacji", "St rob", "Cz Zad Masz"},
            wiersze};
}

TTabelaKlienta Bom(const std::vector<QVariantList>& wiersze)
{
    return {QStringLiteral("bom"), {QString::fromUtf8("Numer składnika"), "Nr poziomu"}, wiersze};
}

// Uses the same table name as StanowiskaPrezentacji with other columns, so the two cannot go into
// one file: the second CREATE TABLE would fail.
TTabelaKlienta StanowiskaProjektu(const std::vector<QVariantList>& wiersze)
{
    return {QStringLiteral("Stanowiska"), {"Oznacz", "Opis", QString::fromUtf8("Pojemność")}, wiersze};
}

TTabelaKlienta Montaz(const std::vector<TMontazWendax>& wiersze)
{
    TTabelaKlienta t{QString::fromUtf8("Montaż"),
                     {"proces", QString::fromUtf8("suwnica -czas zajęcia"), "LP", "Opera-cja",
                      QString::fromUtf8("TREŚĆ OPERACJI"), QString::fromUtf8("transp - czas monterów"),
                      "Pracownik-hakowy", QString::fromUtf8("L ślus"), "L hak", "Stanow",
                      QString::fromUtf8("Czas zajęcia stanowiska"), "L spaw MAG", "L spaw SAW", "L DJ"},
                     {}};
    // Same order as the fourteen columns above, since nothing but position ties a value to its
    // column.
    for (const TMontazWendax& m : wiersze)
        t.Wiersze.push_back({m.Proces, m.Suwnica, m.Lp, m.Operacja, m.Tresc, m.Transp, m.Hakowy, m.LSlus, m.LHak,
                             m.Stanow, m.CzasStanowiska, m.LSpawMag, m.LSpawSaw, m.LDj});
    return t;
}

void WendaxTest::SetUp()
{
    CentralObjectTest::SetUp();
    ZainstalujReHarmonogramowanie();
}

void WendaxTest::TearDown()
{
    // Undoes SetUp in reverse: the step is removed and the session destroyed before the base class
    // tears down its environment.
    UsunReHarmonogramowanie();
    baza.reset();
    CentralObjectTest::TearDown();
}

void WendaxTest::Baza(const std::vector<TTabelaKlienta>& tabele)
{
    // The old session goes first, because its file is about to be deleted and written anew. A test
    // may thus call Baza again with other tables.
    baza.reset();
    UtworzBazeKlienta(Plik(), tabele);
    baza = OtworzSesjeBazy(Plik());
}

QStringList WendaxTest::Komunikaty()
{
    return ScriptedDialogs().Texts();
}

} // namespace zorv::test
