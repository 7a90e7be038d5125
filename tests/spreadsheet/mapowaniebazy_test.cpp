// The database mapping file ".dbConf": its 58 keys written and read back,
// its name beside the database, the two mapping grids both ways, and the
// files it must not take for a mapping.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "platform/tinifile.h"
#include "spreadsheet/mapowaniebazy.h"
#include "support/testenvironment.h"

namespace {

// The file's sections with their keys, in the file's order.
const char* const kSekcjeMapyTestu[] = {
    "Stanowiska: TabStanowiska StanowiskoId StanowiskoNazwa StanowiskoKod StanowiskoWcenter",
    "Procesy Technologiczne: TabProcesyT TabStrukturyProcesow ProcesId ProcesNazwa ProcesKolor ProcesPoprzednik "
    "ProcesNastepnik",
    "Operacje Technologiczne: TabOperacje OperacjaId OperacjaNr OperacjaNazwa OperacjaKod OperacjaStanowisko "
    "OperacjaProces Operacja_t Operacja_tpz Operacja_koszt Operacja_zaz",
    "Zlecenia Produkcyjne: TabZleceniaP ZlecenieId ZlecenieNazwa ZleceniePrior ZlecenieBatch ZlecenieRelease "
    "ZlecenieReleaseDT ZlecenieDueDate ZlecenieDueDateDT ZlecenieKara ZlecenieKolor ZlecenieProcesGlowny "
    "ZlecenieStratHarm",
    "ProcesyZ: TabProcesyZ ProcesZZlecenieP ProcesZId ProcesZRelease ProcesZReleaseDT ProcesZIdProcesuT",
    "Kalendarz: TabKalendarz PrzerwaStanowisko PrzerwaRozpoczecie PrzerwaDuration PrzerwaOkres PrzerwaOpis "
    "PrzerwaKolor",
    "Eksperci: TabEksperci EkspertId EkspertNazwa EkspertWaga",
    "Kryteria: TabKryteria KryteriumIdEksperta KryteriumId KryteriumNazwa KryteriumWaga",
};

// (section, key) of every key in order.
std::vector<std::pair<QString, QString>> KluczeMapyTestu()
{
    std::vector<std::pair<QString, QString>> klucze;
    for (const char* linia : kSekcjeMapyTestu) {
        // Splitting at the colon and blank keeps section names that hold a blank in one piece:
        // "Procesy Technologiczne" becomes czesci[0] and its seven keys czesci[1]. A line of the
        // table without that separator would leave czesci[1] out of range.
        const QStringList czesci = QString::fromLatin1(linia).split(QStringLiteral(": "));
        // Keys are parted by a single blank, which is why a table entry running over two literals
        // ends its first half with one; without it two keys would join into one.
        for (const QString& k : czesci[1].split(u' '))
            klucze.emplace_back(czesci[0], k);
    }
    return klucze;
}

// The value every key gets: its name with a Polish letter and a blank.
QString WartoscTestu(const QString& klucz)
{
    // The value differs from key to key, so two fields swapped by the reader or the writer show
    // up. The letter takes two bytes in UTF-8, which puts the encoding to the test as well.
    return klucz + QString::fromUtf8(" ż");
}

// A mapping file giving every key its test value.
QByteArray PlikWszystkichKluczy()
{
    QByteArray tekst;
    QString sekcja;
    for (const auto& [s, k] : KluczeMapyTestu()) {
        // A header goes out when the section changes, so the text is right as long as the pairs of
        // a section stand together. The empty start value makes the first pair write its header;
        // the result has 8 headers and 58 key lines.
        if (s != sekcja)
            tekst += "[" + s.toUtf8() + "]\r\n";
        sekcja = s;
        tekst += k.toUtf8() + "=" + WartoscTestu(k).toUtf8() + "\r\n";
    }
    return tekst;
}

// The mapping functions work on the shared DB_CONF, so the fixture keeps the earlier value, starts
// from blank fields and puts the value back at the end. Files go to a temporary folder that is
// removed with the fixture.
class MapowanieBazy : public testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to come before the blanking, or TearDown would restore empty fields.
        zachowana = DB_CONF();
        DB_CONF() = TDB_CONF();
    }
    void TearDown() override { DB_CONF() = zachowana; }
    QString Sciezka(const QString& nazwa) const { return folder.filePath(nazwa); }
    void Zapisz(const QString& plik, const QByteArray& tresc) const
    {
        // The QFile closes when it leaves this function, so the content is on disk before a reader
        // opens the same path.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tresc);
    }

    // DB_CONF with every key's test value, read from a file.
    void WszystkieKlucze()
    {
        const QString plik = Sciezka(QStringLiteral("wszystkie.dbConf"));
        Zapisz(plik, PlikWszystkichKluczy());
        // A failed ASSERT leaves this helper and not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_TRUE(CzytajKonfADO(plik, DB_CONF()));
    }
    // A field of DB_CONF by its key, as the writer writes it.
    QString Pole(const QString& klucz) const
    {
        // A field cannot be reached by a name held in a string, so the whole of DB_CONF is written
        // out and the one key read back. "(brak)" means the writer left the key out, "(nieznany)"
        // that the key is not in the list of the test.
        const QString plik = Sciezka(QStringLiteral("pole.dbConf"));
        EXPECT_TRUE(ZapiszDane_KonfADO(plik));
        for (const auto& [s, k] : KluczeMapyTestu())
            if (k == klucz)
                return TIniFile(plik).ReadString(s, k, QStringLiteral("(brak)"));
        return QStringLiteral("(nieznany)");
    }

    QTemporaryDir folder;
    TDB_CONF zachowana;
    TStringGrid sg1;
    TStringGrid sg2;
};

TEST_F(MapowanieBazy, EveryKeyIsReadAndWrittenBackInItsOrder)
{
    WszystkieKlucze();
    // A marker in the one field that is no key: if it were written, the list of pairs below would
    // have one too many.
    DB_CONF().nazwaPliku = QStringLiteral("nie zapisywana");
    const QString plik = Sciezka(QStringLiteral("zaklad.dbConf"));
    ASSERT_TRUE(ZapiszDane_KonfADO(plik));
    TIniFile ini(plik);
    std::vector<std::pair<QString, QString>> zapisane;
    // The pairs are gathered in the order the file reports them and compared as a sequence, so a
    // missing, an extra and a misplaced key all fail.
    for (const QString& sekcja : ini.ReadSections())
        for (const QString& klucz : ini.ReadSection(sekcja)) {
            zapisane.emplace_back(sekcja, klucz);
            EXPECT_EQ(ini.ReadString(sekcja, klucz, {}), WartoscTestu(klucz)) << klucz.toStdString();
        }
    EXPECT_EQ(zapisane, KluczeMapyTestu());
    EXPECT_EQ(zapisane.size(), 58u);
    // Blank fields again, so that what is checked next can come from the file alone. KryteriumWaga
    // is the last key, which shows that the read gets to the end.
    DB_CONF() = TDB_CONF();
    EXPECT_EQ(PobierzDane_KonfADO(plik, sg1, sg2), 0);
    EXPECT_EQ(DB_CONF().TabKalendarz, WartoscTestu(QStringLiteral("TabKalendarz")));
    EXPECT_EQ(DB_CONF().KryteriumWaga, WartoscTestu(QStringLiteral("KryteriumWaga")));
    EXPECT_TRUE(DB_CONF().nazwaPliku.isEmpty());
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
}

TEST_F(MapowanieBazy, TheFileLiesBesideTheDatabaseNamedUpToTheFirstDot)
{
    // The cut is made at the first dot of the file name, not of the path: "data.old.accdb" becomes
    // "data.dbConf", while the dots of the folder "v1.2.3" stay. A name without a dot just gets
    // the extension added.
    const struct {
        const char* baza;
        const char* plik;
    } przypadki[] = {
        {"/db/plant.accdb", "/db/plant.dbConf"},
        {"/db/plant", "/db/plant.dbConf"},
        {"/db/data.old.accdb", "/db/data.dbConf"},
        {"/dane/v1.2.3/plant.mdb", "/dane/v1.2.3/plant.dbConf"},
        {"/dane/v1.2/bez_kropki", "/dane/v1.2/bez_kropki.dbConf"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PlikKonfADO(QString::fromLatin1(p.baza)), QString::fromLatin1(p.plik)) << p.baza;
}

TEST_F(MapowanieBazy, AMissingKeyAnEmptyValueAndAMissingFileGiveEmptyFields)
{
    // An old value that the read has to wipe out; a reader that skipped absent keys would leave it
    // standing and mix two mappings.
    DB_CONF().TabOperacje = QStringLiteral("stara");
    const QString plik = Sciezka(QStringLiteral("czesc.dbConf"));
    // Three cases in one file: a key with no value, a value with blanks around it that comes back
    // as "Nr", and the other keys absent.
    Zapisz(plik, "[Stanowiska]\r\nTabStanowiska=\r\nStanowiskoId=  Nr  \r\n");
    PobierzDane_KonfADO(plik, sg1, sg2);
    EXPECT_EQ(DB_CONF().TabStanowiska, QString());
    EXPECT_EQ(DB_CONF().StanowiskoId, QStringLiteral("Nr"));
    EXPECT_EQ(DB_CONF().TabOperacje, QString()) << "a missing key";
    // Set anew because the first read has emptied it. A missing file counts as an empty mapping:
    // the fields are cleared and no dialog appears, unlike the unreadable files tested further
    // down.
    DB_CONF().TabOperacje = QStringLiteral("stara");
    PobierzDane_KonfADO(Sciezka(QStringLiteral("brak.dbConf")), sg1, sg2);
    EXPECT_EQ(DB_CONF().TabOperacje, QString()) << "a missing file";
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
}

TEST_F(MapowanieBazy, TheColumnGridShowsExactlyTheSelectedTablesColumns)
{
    WszystkieKlucze();
    // Tables are numbered from 1 in the order of the labels below, so 3 is the structures table.
    // It shares the file section of table 2 but has two columns of its own, hence three rows with
    // the header.
    DaneConfDoSG(3, sg1, sg2);
    EXPECT_EQ(sg1.RowCount(), 10);
    EXPECT_EQ(sg1.ColCount(), 2);
    EXPECT_EQ(sg1.Cells(1, 0), QStringLiteral("Table name                "));
    const char* const etykiety[] = {"Tab.Stanowiska",   "Tab.ProcesyT",     "Tab.StrukturyProcesow",
                                    "Tab.Operacje",     "Tab.ZleceniaP",    "Tab.ProcesyZ",
                                    "Tab.TabKalendarz", "Tab.TabEksperci",  "Tab.TabKryteria"};
    // Cells takes the column first and then the row. Row 0 is the header, so label r - 1 belongs
    // to row r.
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(sg1.Cells(0, r), QLatin1String(etykiety[r - 1]));
    EXPECT_EQ(sg1.Cells(1, 3), DB_CONF().TabStrukturyProcesow);
    EXPECT_EQ(sg1.Cells(1, 7), DB_CONF().TabKalendarz);
    EXPECT_EQ(sg2.RowCount(), 3);
    EXPECT_EQ(sg2.ColCount(), 2);
    EXPECT_EQ(sg2.Cells(1, 0), QStringLiteral("Column name                "));
    EXPECT_EQ(sg2.Cols(0).mid(1), (QStringList{"ProcesPoprzednik", "ProcesNastepnik"}));
    EXPECT_EQ(sg2.Cols(1).mid(1), (QStringList{DB_CONF().ProcesPoprzednik, DB_CONF().ProcesNastepnik}));
    // The numbers just outside 1 to 9 and a negative one. Table 5 is shown before each of them, so
    // rows left over from it would be noticed; just the header row may remain.
    for (const int nieznany : {0, 10, -1}) {
        DaneConfDoSG(5, sg1, sg2);
        DaneConfDoSG(nieznany, sg1, sg2);
        EXPECT_EQ(sg2.RowCount(), 1) << nieznany;
        EXPECT_EQ(sg2.Cells(1, 0), QStringLiteral("Column name                "));
        EXPECT_EQ(sg2.Cells(0, 0), QString());
    }
}

TEST_F(MapowanieBazy, EachCellOfTheGridsGoesIntoItsField)
{
    int kolumn = 0;
    for (int nr = 1; nr <= 9; ++nr) {
        SCOPED_TRACE(nr);
        // Loaded afresh for each table, as the pass before has left its "K" values in the fields.
        WszystkieKlucze();
        DaneConfDoSG(nr, sg1, sg2);
        // The table names are written back in full whichever table is selected, so all nine rows
        // get a new value; the first and the last are checked at the end of the pass.
        for (int r = 1; r <= 9; ++r)
            sg1.SetCells(1, r, QStringLiteral("T%1").arg(r));
        for (int r = 1; r < sg2.RowCount(); ++r)
            sg2.SetCells(1, r, QStringLiteral("K%1").arg(r));
        DaneConfZeSG(nr, sg1, sg2);
        int zmienione = 0;
        for (const auto& [sekcja, klucz] : KluczeMapyTestu()) {
            // Table names belong to the first grid and would not be found among the columns.
            if (klucz.startsWith(QLatin1String("Tab")))
                continue;
            // The row where the key is shown, or -1. With table 3, ProcesPoprzednik is in row 1
            // and must now hold "K1", while ProcesId is not shown and must keep its test value.
            const int wiersz = sg2.Cols(0).indexOf(klucz);
            zmienione += wiersz > 0;
            EXPECT_EQ(Pole(klucz), wiersz > 0 ? QStringLiteral("K%1").arg(wiersz) : WartoscTestu(klucz))
                << klucz.toStdString();
        }
        // Each row below the header has to match a known key; a label spelt otherwise would make
        // the count fall short.
        EXPECT_EQ(zmienione, sg2.RowCount() - 1);
        kolumn += zmienione;
        EXPECT_EQ(DB_CONF().TabStanowiska, QStringLiteral("T1"));
        EXPECT_EQ(DB_CONF().TabKryteria, QStringLiteral("T9"));
    }
    // Of the 58 keys 9 are table names, which leaves 49 columns to be found over the nine passes.
    EXPECT_EQ(kolumn, 58 - 9) << "every column field has one row";
}

TEST_F(MapowanieBazy, AChosenFileIsReadAndAFileThatIsNoMappingChangesNothing)
{
    WszystkieKlucze();
    ASSERT_TRUE(ZapiszDane_KonfADO(Sciezka(QStringLiteral("wybrany.dbConf"))));
    DB_CONF() = TDB_CONF();
    DB_CONF().TabOperacje = QStringLiteral("przed");
    // The byte values 0 to 255 sixteen times over, so the file has zero bytes and sequences that
    // are not valid UTF-8.
    QByteArray binarny;
    for (int i = 0; i < 4096; ++i)
        binarny += static_cast<char>(i % 256);
    Zapisz(Sciezka(QStringLiteral("binarny.dbConf")), binarny);
    // A folder under the name of a mapping file: the path exists but cannot be read as a file.
    QDir(folder.path()).mkdir(QStringLiteral("folder.dbConf"));
    for (const char* nazwa : {"binarny.dbConf", "folder.dbConf"}) {
        SCOPED_TRACE(nazwa);
        zorv::test::ScriptedDialogs().Clear();
        PobierzDane_KonfADO(Sciezka(QString::fromLatin1(nazwa)), sg1, sg2);
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
                  QStringList{QStringLiteral("ADO configuration form %1 are not loaded").arg(QLatin1String(nazwa))});
        // The old value stays and no other field is filled: a refused file leaves the mapping as
        // it was, where a missing one clears it.
        EXPECT_EQ(DB_CONF().TabOperacje, QStringLiteral("przed"));
        EXPECT_EQ(DB_CONF().TabStanowiska, QString());
    }
    // A good file still loads after two refused ones, and the read itself fills the grids.
    PobierzDane_KonfADO(Sciezka(QStringLiteral("wybrany.dbConf")), sg1, sg2);
    EXPECT_EQ(DB_CONF().TabOperacje, WartoscTestu(QStringLiteral("TabOperacje")));
    EXPECT_EQ(sg2.Cells(0, 1), QStringLiteral("StanowiskoId")) << "table 1 shown";
}

TEST_F(MapowanieBazy, LargeAndStrangeFilesReadWithoutTrouble)
{
    // The wanted section comes after 10000 others that share one key name, so it has to be found
    // by its section and at a bearable cost.
    QByteArray sekcje;
    for (int i = 0; i < 10000; ++i)
        sekcje += "[Sekcja " + QByteArray::number(i) + "]\r\nKlucz=wartosc\r\n";
    sekcje += "[Operacje Technologiczne]\r\nTabOperacje=Operacje\r\n";
    // One value of 1048576 characters, which must come back uncut.
    const QByteArray duza(1 << 20, 'x');
    const struct {
        const char* nazwa;
        QByteArray tresc;
        // A pointer to member lets each case name the field it checks.
        QString TDB_CONF::*pole;
        QString wartosc;
    } przypadki[] = {
        {"sekcje.dbConf", sekcje, &TDB_CONF::TabOperacje, QStringLiteral("Operacje")},
        {"duza.dbConf", "[Stanowiska]\nStanowiskoNazwa=" + duza + "\n", &TDB_CONF::StanowiskoNazwa,
         QString::fromLatin1(duza)},
        {"bez_sekcji.dbConf", "TabStanowiska=x\n=\n[\n[Stanowiska\n", &TDB_CONF::TabStanowiska, QString()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        zorv::test::ScriptedDialogs().Clear();
        const QString plik = Sciezka(QString::fromLatin1(p.nazwa));
        Zapisz(plik, p.tresc);
        PobierzDane_KonfADO(plik, sg1, sg2);
        EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
        EXPECT_EQ(DB_CONF().*p.pole, p.wartosc);
    }
}

TEST_F(MapowanieBazy, AWriteThatCannotBeDoneSaysSo)
{
    const QString plik = Sciezka(QStringLiteral("folder.dbConf"));
    // The folder takes the name of the file, so opening it for writing fails; it must still be
    // there afterwards.
    QDir(folder.path()).mkdir(QStringLiteral("folder.dbConf"));
    EXPECT_FALSE(ZapiszDane_KonfADO(plik));
    EXPECT_TRUE(QFileInfo(plik).isDir());
    // The writer does not create a missing parent folder but returns false.
    EXPECT_FALSE(ZapiszDane_KonfADO(Sciezka(QStringLiteral("nie ma folderu/baza.dbConf"))));
}

} // namespace
