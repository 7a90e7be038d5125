/*
 * Creates an SQLite database from lists of SQL statements and supplies the field mappings that go
 * with it. PoleceniaFabryki is the base list and TabeleZapisu an addition that must run after it
 * on the same database. The mappings are layered the same way: MapowanieZapisu extends
 * MapowanieFabryki, which extends MapowanieStanowisk, and all of them go through MapowanieDb.
 * Table and column names appear both in the statements and in the mappings, so a rename has to be
 * made in both places.
 */
#include "support/fabrykabazy.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace zorv::test {

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failed assertion
// ends this function but not the calling test, so a caller that can't go on without the database
// has to check HasFatalFailure.
void UtworzBazeImportu(const QString& plik, const QStringList& polecenia)
{
    // A named connection, so the default connection of the process is left alone.
    const QString polaczenie = QStringLiteral("fabryka_bazy_tworzenie");
    {
        // The connection object and the query live in an inner block because Qt wants both
        // destroyed before removeDatabase; otherwise it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), polaczenie);
        db.setDatabaseName(plik);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // One statement for each entry, as Qt's SQLite driver refuses several in one exec. They
        // run in list order, so a CREATE TABLE has to precede the INSERT that fills it, and the
        // first failure is reported with its SQL text.
        for (const QString& sql : polecenia)
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << " " << q.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(polaczenie);
}

const QStringList& PoleceniaFabryki()
{
    // Built on the first call and then shared, so the returned reference stays valid. The columns
    // have no type, so SQLite keeps the quoted values as text: '5' stays a string, and 'x' or
    // 'abc' fits in a number column. There are no keys either, which is why O1 can have two rows
    // (W1 with t 5, W2 with t 7) and rows may name the absent PX and ZX. A doubled quote stands
    // for one: O''Brien is stored as O'Brien.
    static const QStringList p = {
        QString::fromUtf8("CREATE TABLE \"Stanowiska\" (\"Id\", \"Nazwa\", \"Kod\", \"Gniazdo\")"),
        QString::fromUtf8("INSERT INTO \"Stanowiska\" VALUES ('W1', 'Tokarka Ćma', 'T1', 'G1'), "
                          "('W2', 'Frez O''Brien', 'F2', 'G1')"),
        QString::fromUtf8("CREATE TABLE \"Procesy technologiczne\" (\"Id\", \"Nazwa\", \"Kolor\")"),
        QString::fromUtf8("INSERT INTO \"Procesy technologiczne\" VALUES ('P1', 'Wałek', 'clRed'), "
                          "('P2', 'Montaż', '$00FF00')"),
        QString::fromUtf8("CREATE TABLE \"Struktura\" (\"Poprzednik\", \"Następnik\")"),
        QString::fromUtf8("INSERT INTO \"Struktura\" VALUES ('P1', 'P2'), ('P1', 'PX')"),
        QString::fromUtf8("CREATE TABLE \"Operacje\" (\"Id\", \"Nazwa\", \"Kod\", \"Stanowisko\", \"Proces\", "
                          "\"Nr\", \"t\", \"tpz\", \"Koszt\", \"Zaz\")"),
        QString::fromUtf8("INSERT INTO \"Operacje\" VALUES "
                          "('O1', 'Toczenie', 'K1', 'W1', 'P1', '1', '5', '2', '3', '0'), "
                          "('O1', 'Toczenie', 'K1', 'W2', 'P1', '1', '7', 'x', '4', '10'), "
                          "('O2', 'Szlif', 'K2', 'W2', 'P1', '2', '4', '1', '1', '0'), "
                          "('O9', 'Obca', 'K9', 'W1', 'PX', '1', '1', '1', '1', '0')"),
        QString::fromUtf8("CREATE TABLE \"Zlecenia produkcyjne\" (\"Id\", \"Nazwa\", \"Prior\", \"Partia\", "
                          "\"Release\", \"ReleaseDT\", \"Due\", \"DueDT\", \"Kara\", \"Kolor\", \"Główny\", "
                          "\"Strategia\")"),
        QString::fromUtf8("INSERT INTO \"Zlecenia produkcyjne\" VALUES "
                          "('Z1', 'Zlecenie ''pilne''', '2', '10', '3', 'nie data', '20', 'też nie', '5', "
                          "'', 'PZ2', 'FIFO'), "
                          "('Z2', 'Drugie', 'abc', '', '', '', '', '', '', '', 'PZ3', '')"),
        QString::fromUtf8("CREATE TABLE \"Procesy zleceń\" (\"Id\", \"Zlecenie\", \"ProcesT\", \"Release\", "
                          "\"ReleaseDT\")"),
        QString::fromUtf8("INSERT INTO \"Procesy zleceń\" VALUES ('PZ1', 'Z1', 'P1', '1', ''), "
                          "('PZ2', 'Z1', 'P2', '2', ''), ('PZ3', 'Z2', 'P2', '0', ''), "
                          "('PZ4', 'ZX', 'P1', '0', '')"),
    };
    return p;
}

// Works on its own copy of c, so the mapping passed in doesn't change. Fields that pola leaves out
// keep their value from c, and if a field is listed twice the later name wins.
TDB_CONF MapowanieDb(TDB_CONF c, std::initializer_list<PoleMapowaniaDb> pola)
{
    // pole is a pointer to member, so the list decides at run time which field is written. The
    // names are read as UTF-8, which "Główny" or "Następnik" need.
    for (const auto& [pole, nazwa] : pola)
        c.*pole = QString::fromUtf8(nazwa);
    return c;
}

TDB_CONF MapowanieStanowisk()
{
    // Starts from a default TDB_CONF, so the fields not listed keep their defaults.
    return MapowanieDb({}, {{&TDB_CONF::TabStanowiska, "Stanowiska"},
                            {&TDB_CONF::StanowiskoId, "Id"},
                            {&TDB_CONF::StanowiskoNazwa, "Nazwa"},
                            {&TDB_CONF::StanowiskoKod, "Kod"},
                            {&TDB_CONF::StanowiskoWcenter, "Gniazdo"}});
}

TDB_CONF MapowanieFabryki()
{
    using C = TDB_CONF;
    // The same column name may serve several fields, as "Id" and "Nazwa" do, because a column
    // belongs to its table. The names must match the CREATE TABLE statements of PoleceniaFabryki,
    // for example ZlecenieBatch with "Partia".
    return MapowanieDb(MapowanieStanowisk(),
                       {{&C::TabProcesyT, "Procesy technologiczne"}, {&C::ProcesId, "Id"},
                        {&C::ProcesNazwa, "Nazwa"}, {&C::ProcesKolor, "Kolor"},
                        {&C::TabStrukturyProcesow, "Struktura"}, {&C::ProcesPoprzednik, "Poprzednik"},
                        {&C::ProcesNastepnik, "Następnik"},
                        {&C::TabOperacje, "Operacje"}, {&C::OperacjaId, "Id"}, {&C::OperacjaNazwa, "Nazwa"},
                        {&C::OperacjaKod, "Kod"}, {&C::OperacjaStanowisko, "Stanowisko"},
                        {&C::OperacjaProces, "Proces"}, {&C::OperacjaNr, "Nr"}, {&C::Operacja_t, "t"},
                        {&C::Operacja_tpz, "tpz"}, {&C::Operacja_koszt, "Koszt"}, {&C::Operacja_zaz, "Zaz"},
                        {&C::TabZleceniaP, "Zlecenia produkcyjne"}, {&C::ZlecenieId, "Id"},
                        {&C::ZlecenieNazwa, "Nazwa"}, {&C::ZleceniePrior, "Prior"},
                        {&C::ZlecenieBatch, "Partia"}, {&C::ZlecenieRelease, "Release"},
                        {&C::ZlecenieReleaseDT, "ReleaseDT"}, {&C::ZlecenieDueDate, "Due"},
                        {&C::ZlecenieDueDateDT, "DueDT"}, {&C::ZlecenieKara, "Kara"},
                        {&C::ZlecenieKolor, "Kolor"}, {&C::ZlecenieProcesGlowny, "Główny"},
                        {&C::ZlecenieStratHarm, "Strategia"},
                        {&C::TabProcesyZ, "Procesy zleceń"}, {&C::ProcesZId, "Id"},
                        {&C::ProcesZZlecenieP, "Zlecenie"}, {&C::ProcesZIdProcesuT, "ProcesT"},
                        {&C::ProcesZRelease, "Release"}, {&C::ProcesZReleaseDT, "ReleaseDT"}});
}

const QStringList& TabeleZapisu()
{
    // The first entry inserts into "Operacje", which PoleceniaFabryki creates; run alone, the list
    // fails right there. The three new tables start empty.
    static const QStringList p = {
        QString::fromUtf8("INSERT INTO \"Operacje\" VALUES ('O3', 'Montaż końcowy', 'K3', 'W1', 'P2', '1', '6', '1', "
                          "'2', '0')"),
        QString::fromUtf8("CREATE TABLE \"Kalendarz\" (\"Stanowisko\", \"Start\", \"Czas\", \"Okres\", \"Opis\", "
                          "\"Kolor\")"),
        QString::fromUtf8("CREATE TABLE \"Eksperci\" (\"Id\", \"Nazwa\", \"Waga\")"),
        QString::fromUtf8("CREATE TABLE \"Kryteria\" (\"Ekspert\", \"Symbol\", \"Nazwa\", \"Waga\")"),
    };
    return p;
}

TDB_CONF MapowanieZapisu()
{
    using C = TDB_CONF;
    // KryteriumId goes to the column "Symbol", since "Kryteria" has no "Id"; "Ekspert" holds the
    // expert's side of the link.
    return MapowanieDb(MapowanieFabryki(),
                       {{&C::TabKalendarz, "Kalendarz"}, {&C::PrzerwaStanowisko, "Stanowisko"},
                        {&C::PrzerwaRozpoczecie, "Start"}, {&C::PrzerwaDuration, "Czas"}, {&C::PrzerwaOkres, "Okres"},
                        {&C::PrzerwaOpis, "Opis"}, {&C::PrzerwaKolor, "Kolor"}, {&C::TabEksperci, "Eksperci"},
                        {&C::EkspertId, "Id"}, {&C::EkspertNazwa, "Nazwa"}, {&C::EkspertWaga, "Waga"},
                        {&C::TabKryteria, "Kryteria"}, {&C::KryteriumIdEksperta, "Ekspert"},
                        {&C::KryteriumId, "Symbol"}, {&C::KryteriumNazwa, "Nazwa"}, {&C::KryteriumWaga, "Waga"}});
}

} // namespace zorv::test
