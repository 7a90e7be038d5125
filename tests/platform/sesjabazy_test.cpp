// The read-only database session on the public Access files and on SQLite
// files made here: tables, columns, every value as text, names with blanks,
// Polish letters and quotes, and the files it must refuse clearly.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "platform/sesjabazy.h"
#include "support/bazytestowe.h"

namespace {

using zorv::test::BladBazy;
using zorv::test::PlikAccess;

// All rows of a table, each as its texts.
std::vector<QStringList> WierszeSesji(TSesjaBazy& baza, const QString& tabela)
{
    // The list is local and nothing is caught here, so an error in the middle of a table leaves as
    // an exception and no half-read result gets out. The refused-files test counts on this.
    std::vector<QStringList> wiersze;
    const auto k = baza.CzytajTabele(tabela);
    // The reader starts ahead of the first row, so Nastepny() must succeed before any Wartosc
    // call. An empty table ends the loop at once and gives an empty list, not one blank row.
    while (k->Nastepny()) {
        QStringList w;
        // Columns are taken by zero-based index here; the tests below also use the overload that
        // takes a column name.
        for (int i = 0; i < k->Kolumny().size(); ++i)
            w << k->Wartosc(i);
        wiersze.push_back(w);
    }
    return wiersze;
}

// Each test gets a fresh fixture and so its own temporary folder, removed with its contents when
// the fixture goes. Sessions are locals of the test bodies, so they are destroyed before the
// folder is.
class SesjaBazy : public testing::Test {
protected:
    // Only joins the path and creates nothing. A name with a folder in it, such as "a;b/baza.mdb",
    // needs that folder made first.
    QString Sciezka(const QString& nazwa) const { return folder.filePath(nazwa); }
    QTemporaryDir folder;
};

// Tabele() is compared as a whole list, so one extra table, a missing one or another order fails
// the test.
TEST_F(SesjaBazy, AccessFilesListTheirOwnTablesWithoutTheSystemOnes)
{
    const struct {
        const char* plik;
        QStringList tabele;
    } przypadki[] = {
        {"testV1997.mdb", {"Table1", "Table2", "Table3", "Table4"}},
        {"testUnicodeCompV2003.mdb", {"Table"}},
        {"odbcLinkerTestV2007.accdb", {"Lokal"}},
    };
    for (const auto& p : przypadki) {
        // Puts the file name into any failure message of this pass; the checks themselves do not
        // mention it.
        SCOPED_TRACE(p.plik);
        const auto baza = OtworzSesjeBazy(PlikAccess(QString::fromLatin1(p.plik)));
        EXPECT_EQ(baza->Rodzaj(), TRodzajBazy::Access);
        EXPECT_EQ(baza->BazaSql(), nullptr) << "Access files are never written";
        EXPECT_EQ(baza->Tabele(), p.tabele);
    }
}

TEST_F(SesjaBazy, ColumnsComeInTheirOrder)
{
    const struct {
        const char* plik;
        const char* tabela;
        QStringList poczatek;
    } przypadki[] = {
        {"testV1997.mdb", "Table1", {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
        {"testUnicodeCompV2003.mdb", "Table", {"ID", "Unicode"}},
        {"odbcLinkerTestV2007.accdb", "Lokal",
         {"ID", "Version", QString::fromUtf8("Användare"), "Fysisk plats", "Mallar plats"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tabela);
        const auto baza = OtworzSesjeBazy(PlikAccess(QString::fromLatin1(p.plik)));
        const QStringList kolumny = baza->Kolumny(QString::fromLatin1(p.tabela));
        // Only the leading names are fixed: mid() cuts the real list to the length of the expected
        // one. "Lokal" is checked on its first five columns and may have more, while a shorter
        // list fails.
        EXPECT_EQ(kolumny.mid(0, p.poczatek.size()), p.poczatek);
        const auto k = baza->CzytajTabele(QString::fromLatin1(p.tabela));
        EXPECT_EQ(k->Kolumny(), kolumny) << "a read names the same columns";
    }
}

TEST_F(SesjaBazy, EveryKindOfAccessValueReadsAsText)
{
    const auto baza = OtworzSesjeBazy(PlikAccess(QStringLiteral("testV1997.mdb")));
    const std::vector<QStringList> oczekiwane = {
        {"a", "b", "0", "0", "0", "0", "1981-12-12 00:00:00", "0.0000", "0"},
        {"abcdefg", "hijklmnop", "2", "222", "333333333", "444.555", "1974-09-21 00:00:00", "3.5000", "1"},
    };
    EXPECT_EQ(WierszeSesji(*baza, QStringLiteral("Table1")), oczekiwane);
}

TEST_F(SesjaBazy, NonAsciiTextsComeBackIntact)
{
    const auto baza = OtworzSesjeBazy(PlikAccess(QStringLiteral("testUnicodeCompV2003.mdb")));
    // TABLE is a keyword in SQL, so this table's name has to go through Cytuj before it stands
    // after FROM.
    const auto k = baza->Zapytanie(QStringLiteral("SELECT [ID], [Unicode] FROM ") + baza->Cytuj(QStringLiteral("Table")));
    QStringList teksty;
    // The query selects "Unicode" and the loop asks for "unicode": looking a column up by name
    // ignores case.
    while (k->Nastepny())
        teksty << k->Wartosc(QStringLiteral("unicode"));
    // Ancient Greek with its own accent letters (oxia, U+1F79 and U+1F7B),
    // which must come back as stored, not as the modern ones.
    const QString kGrecki = QString::fromUtf8(
        QByteArray::fromHex("cfb0ceb1e1bdb620cf84e1bdb9cf842720e1bc90ceb3e1bdbc20ce9ae1bdbbcfb0cebbcf89cf80ceb1"));
    // Has to stop the test on failure, because teksty[7] below would reach past the end of a
    // shorter list.
    ASSERT_EQ(teksty.size(), 8) << teksty.join(u'|').toStdString();
    const QStringList piec = {QStringLiteral("only ascii chars"), QString::fromUtf8("ääkkösiä"), QString::fromUtf8("Мир"),
                              kGrecki, QString::fromUtf8("漢字仮名交じり文")};
    EXPECT_EQ(teksty.mid(0, 5), piec);
    // The last row holds every printable Latin-1 letter, up to "ÿ".
    EXPECT_TRUE(teksty[7].endsWith(QString::fromUtf8("þÿ")));
}

TEST_F(SesjaBazy, ColumnsWithBlanksAndNonAsciiLettersReadByName)
{
    const auto baza = OtworzSesjeBazy(PlikAccess(QStringLiteral("odbcLinkerTestV2007.accdb")));
    // One arg() call with three texts fills all the markers in a single pass, so a percent sign
    // inside a quoted name could not be taken for another marker.
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3")
                            .arg(baza->Cytuj(QString::fromUtf8("Användare")), baza->Cytuj(QStringLiteral("Fysisk plats")),
                                 baza->Cytuj(QStringLiteral("Lokal")));
    const auto k = baza->Zapytanie(sql);
    ASSERT_TRUE(k->Nastepny());
    // Values are looked up by the plain column name; the quoted form from Cytuj belongs in SQL
    // text only.
    EXPECT_EQ(k->Wartosc(QString::fromUtf8("Användare")), QStringLiteral("S.A"));
    EXPECT_EQ(k->Wartosc(QStringLiteral("Fysisk plats")), QStringLiteral("X:\\Databas\\Ordrar"));
    EXPECT_FALSE(k->Nastepny());
}

TEST_F(SesjaBazy, SQLiteReadsTheSameWithPolishNamesAndQuotes)
{
    // The file name carries a blank and Polish letters as well, so the path is tested along with
    // the names inside.
    const QString plik = Sciezka(QString::fromUtf8("baza źródłowa.db"));
    zorv::test::UtworzSQLiteTestowa(plik);
    const auto baza = OtworzSesjeBazy(plik);
    EXPECT_EQ(baza->Rodzaj(), TRodzajBazy::SQLite);
    EXPECT_NE(baza->BazaSql(), nullptr);
    EXPECT_EQ(baza->Tabele(), zorv::test::TabeleSQLiteTestowej());
    const QString zlecenia = QStringLiteral("Zlecenia \"pilne\"");
    // Names come back as stored, with their inner quotes and without the outer ones that SQL
    // needs.
    EXPECT_EQ(baza->Kolumny(zlecenia), (QStringList{"Numer", QString::fromUtf8("Ilość sztuk"), "Kod \"wyrobu\""}));
    const std::vector<QStringList> stanowiska = {{"M1", QString::fromUtf8("Tokarka Ćma"), "100"},
                                                 {"M2", QString::fromUtf8("Frezarka \"Żubr\""), "85.5"}};
    EXPECT_EQ(WierszeSesji(*baza, QString::fromUtf8("Stanowiska źródłowe")), stanowiska);
    // Inside a quoted SQLite name each quote has to be doubled, so wrapping this column name in
    // quotes by hand would end it too early.
    const auto k = baza->Zapytanie(QStringLiteral("SELECT %1 FROM %2").arg(baza->Cytuj(QStringLiteral("Kod \"wyrobu\"")),
                                                                          baza->Cytuj(zlecenia)));
    ASSERT_TRUE(k->Nastepny());
    EXPECT_EQ(k->Wartosc(QStringLiteral("Kod \"wyrobu\"")), QStringLiteral("A'1"));
    // A table without rows is no error: it reads as an empty list, and its reader still knows the
    // columns.
    EXPECT_TRUE(WierszeSesji(*baza, QStringLiteral("Pusta")).empty());
    EXPECT_EQ(baza->CzytajTabele(QStringLiteral("Pusta"))->Kolumny(), (QStringList{"id", "opis"}));
}

TEST_F(SesjaBazy, MissingTablesAndColumnsAreClearErrors)
{
    const QString sqlite = Sciezka(QStringLiteral("baza.db"));
    zorv::test::UtworzSQLiteTestowa(sqlite);
    for (const QString& plik : {PlikAccess(QStringLiteral("testV1997.mdb")), sqlite}) {
        SCOPED_TRACE(plik.toStdString());
        const auto baza = OtworzSesjeBazy(plik);
        const QString tabela = baza->Tabele().front();
        EXPECT_TRUE(BladBazy([&] { baza->Kolumny(QStringLiteral("Brak")); }).contains(QStringLiteral("\"Brak\"")));
        EXPECT_FALSE(BladBazy([&] { baza->CzytajTabele(QStringLiteral("Brak")); }).isEmpty());
        // The table exists and only the column is wrong, so the error has to come from the column
        // name.
        EXPECT_FALSE(BladBazy([&] {
                         baza->Zapytanie(QStringLiteral("SELECT %1 FROM %2")
                                             .arg(baza->Cytuj(QStringLiteral("Nie ma")), baza->Cytuj(tabela)));
                     }).isEmpty());
        // The reader is moved to a real row first, so that the unknown name is the only thing
        // Wartosc can object to.
        const auto k = baza->CzytajTabele(tabela);
        ASSERT_TRUE(k->Nastepny());
        EXPECT_TRUE(BladBazy([&] { k->Wartosc(QStringLiteral("Nie ma")); }).contains(QStringLiteral("\"Nie ma\"")));
        // The session still reads after the errors.
        EXPECT_FALSE(baza->Tabele().isEmpty());
    }
}

TEST_F(SesjaBazy, FilesThatAreNoDatabaseGiveAClearMessage)
{
    QFile::copy(PlikAccess(QStringLiteral("testV1997.mdb")), Sciezka(QStringLiteral("cala.mdb")));
    zorv::test::KopiujUcieta(PlikAccess(QStringLiteral("testV1997.mdb")), Sciezka(QStringLiteral("ucieta.mdb")), 3000);
    const QString sqlite = Sciezka(QStringLiteral("cala.db"));
    zorv::test::UtworzSQLiteTestowa(sqlite);
    zorv::test::KopiujUcieta(sqlite, Sciezka(QStringLiteral("ucieta.db")), 600);
    QFile losowy(Sciezka(QStringLiteral("losowy.mdb")));
    ASSERT_TRUE(losowy.open(QIODevice::WriteOnly));
    // A fixed formula gives the same bytes in every run: 0 for i = 0, 7919 % 251 = 138 for i = 1,
    // then 25.
    for (int i = 0; i < 4096; ++i)
        losowy.putChar(static_cast<char>((i * 7919) % 251));
    // Closing writes out what QFile still buffers; the session must find all the bytes on disk.
    losowy.close();
    QFile pusty(Sciezka(QStringLiteral("pusty.accdb")));
    ASSERT_TRUE(pusty.open(QIODevice::WriteOnly));
    pusty.close();
    QDir(folder.path()).mkdir(QStringLiteral("folder.mdb"));
    for (const char* nazwa : {"losowy.mdb", "pusty.accdb", "ucieta.mdb", "ucieta.db", "brak.mdb", "folder.mdb"}) {
        SCOPED_TRACE(nazwa);
        const QString plik = Sciezka(QString::fromLatin1(nazwa));
        // Damage may show only once data is read, so the lambda opens the file, lists its tables
        // and reads each one. Getting through all that throws "read", which the checks below tell
        // apart from a real refusal.
        const QString blad = BladBazy([&] {
            const auto baza = OtworzSesjeBazy(plik);
            for (const QString& t : baza->Tabele())
                WierszeSesji(*baza, t);
            throw EBazaDanych(QStringLiteral("read"));
        });
        EXPECT_NE(blad, QStringLiteral("read")) << "refused";
        EXPECT_FALSE(blad.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(Sciezka(QStringLiteral("brak.mdb")))) << "opening creates nothing";
}

TEST_F(SesjaBazy, APathWithABlankOpensAndOneWithASemicolonIsRefused)
{
    // QFile::copy does not create missing folders, so the path is made first.
    QDir(folder.path()).mkpath(QString::fromUtf8("bazy klienta/zakład"));
    const QString zOdstepem = Sciezka(QString::fromUtf8("bazy klienta/zakład/plik bazy.mdb"));
    ASSERT_TRUE(QFile::copy(PlikAccess(QStringLiteral("testV1997.mdb")), zOdstepem));
    EXPECT_EQ(OtworzSesjeBazy(zOdstepem)->Tabele().size(), 4);
    QDir(folder.path()).mkpath(QStringLiteral("a;b"));
    // The semicolon stands in the folder part, so checking the file name alone would not catch it.
    const QString zeSrednikiem = Sciezka(QStringLiteral("a;b/baza.mdb"));
    ASSERT_TRUE(QFile::copy(PlikAccess(QStringLiteral("testV1997.mdb")), zeSrednikiem));
    const QString blad = BladBazy([&] { OtworzSesjeBazy(zeSrednikiem); });
    EXPECT_TRUE(blad.contains(QStringLiteral("\";\""))) << blad.toStdString();
    EXPECT_TRUE(blad.contains(zeSrednikiem));
    // SQLite files take any path.
    const QString sqlite = Sciezka(QStringLiteral("a;b/baza.db"));
    zorv::test::UtworzSQLiteTestowa(sqlite);
    EXPECT_EQ(OtworzSesjeBazy(sqlite)->Tabele(), zorv::test::TabeleSQLiteTestowej());
}

TEST_F(SesjaBazy, ALockedSQLiteFileIsReportedWithoutHanging)
{
    const QString plik = Sciezka(QStringLiteral("zablokowana.db"));
    zorv::test::UtworzSQLiteTestowa(plik);
    // A named connection leaves Qt's default one alone and can be removed by this name at the end.
    const QString polaczenie = QStringLiteral("sesjabazy_blokada");
    {
        // The block ends the lives of db and q before removeDatabase, which Qt requires: no object
        // may still use the connection then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), polaczenie);
        db.setDatabaseName(plik);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"Pusta\" (\"opis\") VALUES ('y')")));
        // SQLite takes its lock on the first access, not on opening, so Tabele() is called to
        // force a read against the exclusive transaction.
        const QString blad = BladBazy([&] { OtworzSesjeBazy(plik)->Tabele(); });
        EXPECT_TRUE(blad.contains(QStringLiteral("locked"))) << blad.toStdString();
        q.exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(polaczenie);
}

TEST_F(SesjaBazy, AClosedSessionRefusesToRead)
{
    const QString sqlite = Sciezka(QStringLiteral("baza.db"));
    zorv::test::UtworzSQLiteTestowa(sqlite);
    for (const QString& plik : {PlikAccess(QStringLiteral("testV1997.mdb")), sqlite}) {
        const auto baza = OtworzSesjeBazy(plik);
        EXPECT_TRUE(baza->Otwarta());
        baza->Zamknij();
        EXPECT_FALSE(baza->Otwarta());
        // A closed session must throw; an empty list would look like a database without tables.
        EXPECT_FALSE(BladBazy([&] { baza->Tabele(); }).isEmpty());
        EXPECT_FALSE(BladBazy([&] { baza->CzytajTabele(QStringLiteral("Table1")); }).isEmpty());
        // Closing twice is allowed, and an exception here would fail the test.
        baza->Zamknij();
    }
}

} // namespace
