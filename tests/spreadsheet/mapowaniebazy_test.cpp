// The database mapping file ".dbConf": its 58 keys written and read back,
// its name beside the database, the two mapping grids both ways, and the
// files it must not take for a mapping.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/tinifile.h"
#include "spreadsheet/mapowaniebazy.h"
#include "support/testenvironment.h"

namespace {

struct TKluczTestuMapy {
    const char* Sekcja;
    const char* Klucz;
    QString TDB_CONF::*Pole;
};

#define KLUCZ_MAPY_TESTU(s, p) {s, #p, &TDB_CONF::p}

// The keys in the file's order.
const TKluczTestuMapy kKluczeMapyTestu[] = {
    KLUCZ_MAPY_TESTU("Stanowiska", TabStanowiska), KLUCZ_MAPY_TESTU("Stanowiska", StanowiskoId),
    KLUCZ_MAPY_TESTU("Stanowiska", StanowiskoNazwa), KLUCZ_MAPY_TESTU("Stanowiska", StanowiskoKod),
    KLUCZ_MAPY_TESTU("Stanowiska", StanowiskoWcenter),
    KLUCZ_MAPY_TESTU("Procesy Technologiczne", TabProcesyT),
    KLUCZ_MAPY_TESTU("Procesy Technologiczne", TabStrukturyProcesow),
    KLUCZ_MAPY_TESTU("Procesy Technologiczne", ProcesId), KLUCZ_MAPY_TESTU("Procesy Technologiczne", ProcesNazwa),
    KLUCZ_MAPY_TESTU("Procesy Technologiczne", ProcesKolor),
    KLUCZ_MAPY_TESTU("Procesy Technologiczne", ProcesPoprzednik),
    KLUCZ_MAPY_TESTU("Procesy Technologiczne", ProcesNastepnik),
    KLUCZ_MAPY_TESTU("Operacje Technologiczne", TabOperacje),
    KLUCZ_MAPY_TESTU("Operacje Technologiczne", OperacjaId), KLUCZ_MAPY_TESTU("Operacje Technologiczne", OperacjaNr),
    KLUCZ_MAPY_TESTU("Operacje Technologiczne", OperacjaNazwa),
    KLUCZ_MAPY_TESTU("Operacje Technologiczne", OperacjaKod),
    KLUCZ_MAPY_TESTU("Operacje Technologiczne", OperacjaStanowisko),
    KLUCZ_MAPY_TESTU("Operacje Technologiczne", OperacjaProces),
    KLUCZ_MAPY_TESTU("Operacje Technologiczne", Operacja_t), KLUCZ_MAPY_TESTU("Operacje Technologiczne", Operacja_tpz),
    KLUCZ_MAPY_TESTU("Operacje Technologiczne", Operacja_koszt),
    KLUCZ_MAPY_TESTU("Operacje Technologiczne", Operacja_zaz),
    KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", TabZleceniaP), KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieId),
    KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieNazwa), KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZleceniePrior),
    KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieBatch), KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieRelease),
    KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieReleaseDT),
    KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieDueDate),
    KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieDueDateDT), KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieKara),
    KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieKolor),
    KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieProcesGlowny),
    KLUCZ_MAPY_TESTU("Zlecenia Produkcyjne", ZlecenieStratHarm), KLUCZ_MAPY_TESTU("ProcesyZ", TabProcesyZ),
    KLUCZ_MAPY_TESTU("ProcesyZ", ProcesZZlecenieP), KLUCZ_MAPY_TESTU("ProcesyZ", ProcesZId),
    KLUCZ_MAPY_TESTU("ProcesyZ", ProcesZRelease), KLUCZ_MAPY_TESTU("ProcesyZ", ProcesZReleaseDT),
    KLUCZ_MAPY_TESTU("ProcesyZ", ProcesZIdProcesuT), KLUCZ_MAPY_TESTU("Kalendarz", TabKalendarz),
    KLUCZ_MAPY_TESTU("Kalendarz", PrzerwaStanowisko), KLUCZ_MAPY_TESTU("Kalendarz", PrzerwaRozpoczecie),
    KLUCZ_MAPY_TESTU("Kalendarz", PrzerwaDuration), KLUCZ_MAPY_TESTU("Kalendarz", PrzerwaOkres),
    KLUCZ_MAPY_TESTU("Kalendarz", PrzerwaOpis), KLUCZ_MAPY_TESTU("Kalendarz", PrzerwaKolor),
    KLUCZ_MAPY_TESTU("Eksperci", TabEksperci), KLUCZ_MAPY_TESTU("Eksperci", EkspertId),
    KLUCZ_MAPY_TESTU("Eksperci", EkspertNazwa), KLUCZ_MAPY_TESTU("Eksperci", EkspertWaga),
    KLUCZ_MAPY_TESTU("Kryteria", TabKryteria), KLUCZ_MAPY_TESTU("Kryteria", KryteriumIdEksperta),
    KLUCZ_MAPY_TESTU("Kryteria", KryteriumId), KLUCZ_MAPY_TESTU("Kryteria", KryteriumNazwa),
    KLUCZ_MAPY_TESTU("Kryteria", KryteriumWaga),
};

#undef KLUCZ_MAPY_TESTU

// Every field a value of its own: its key with a Polish letter and a blank.
TDB_CONF MapaWszystkichPol()
{
    TDB_CONF m;
    for (const TKluczTestuMapy& k : kKluczeMapyTestu)
        m.*k.Pole = QString::fromUtf8("%1 ż").arg(QLatin1String(k.Klucz));
    m.nazwaPliku = QStringLiteral("nie zapisywana");
    return m;
}

class MapowanieBazy : public testing::Test {
protected:
    void SetUp() override
    {
        zachowana = DB_CONF();
        DB_CONF() = TDB_CONF();
    }
    void TearDown() override { DB_CONF() = zachowana; }
    QString Sciezka(const QString& nazwa) const { return folder.filePath(nazwa); }
    void Zapisz(const QString& plik, const QByteArray& tresc) const
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tresc);
    }

    QTemporaryDir folder;
    TDB_CONF zachowana;
    TStringGrid sg1;
    TStringGrid sg2;
};

TEST_F(MapowanieBazy, EveryKeyIsWrittenInItsOrderAndReadBack)
{
    const QString plik = Sciezka(QStringLiteral("zaklad.dbConf"));
    DB_CONF() = MapaWszystkichPol();
    ASSERT_TRUE(ZapiszDane_KonfADO(plik));
    TIniFile ini(plik);
    QStringList sekcje;
    for (const TKluczTestuMapy& k : kKluczeMapyTestu)
        if (!sekcje.contains(QLatin1String(k.Sekcja)))
            sekcje << QLatin1String(k.Sekcja);
    EXPECT_EQ(ini.ReadSections(), sekcje);
    QStringList klucze;
    for (const QString& s : sekcje)
        klucze += ini.ReadSection(s);
    ASSERT_EQ(klucze.size(), 58);
    for (int i = 0; i < 58; ++i)
        EXPECT_EQ(klucze[i], QLatin1String(kKluczeMapyTestu[i].Klucz));
    DB_CONF() = TDB_CONF();
    EXPECT_EQ(PobierzDane_KonfADO(plik, sg1, sg2), 0);
    const TDB_CONF wzor = MapaWszystkichPol();
    for (const TKluczTestuMapy& k : kKluczeMapyTestu)
        EXPECT_EQ(DB_CONF().*k.Pole, wzor.*k.Pole) << k.Klucz;
    EXPECT_TRUE(DB_CONF().nazwaPliku.isEmpty());
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
}

TEST_F(MapowanieBazy, TheFileLiesBesideTheDatabaseNamedUpToTheFirstDot)
{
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
    DB_CONF().TabOperacje = QStringLiteral("stara");
    const QString plik = Sciezka(QStringLiteral("czesc.dbConf"));
    Zapisz(plik, "[Stanowiska]\r\nTabStanowiska=\r\nStanowiskoId=  Nr  \r\n");
    PobierzDane_KonfADO(plik, sg1, sg2);
    EXPECT_EQ(DB_CONF().TabStanowiska, QString());
    EXPECT_EQ(DB_CONF().StanowiskoId, QStringLiteral("Nr"));
    EXPECT_EQ(DB_CONF().TabOperacje, QString()) << "a missing key";
    DB_CONF().TabOperacje = QStringLiteral("stara");
    PobierzDane_KonfADO(Sciezka(QStringLiteral("brak.dbConf")), sg1, sg2);
    EXPECT_EQ(DB_CONF().TabOperacje, QString()) << "a missing file";
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
}

TEST_F(MapowanieBazy, TheColumnGridShowsExactlyTheSelectedTablesColumns)
{
    DB_CONF() = MapaWszystkichPol();
    DaneConfDoSG(3, sg1, sg2);
    EXPECT_EQ(sg1.RowCount(), 10);
    EXPECT_EQ(sg1.ColCount(), 2);
    EXPECT_EQ(sg1.Cells(1, 0), QStringLiteral("Table name                "));
    const char* const etykiety[] = {"Tab.Stanowiska",   "Tab.ProcesyT",     "Tab.StrukturyProcesow",
                                    "Tab.Operacje",     "Tab.ZleceniaP",    "Tab.ProcesyZ",
                                    "Tab.TabKalendarz", "Tab.TabEksperci",  "Tab.TabKryteria"};
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(sg1.Cells(0, r), QLatin1String(etykiety[r - 1]));
    EXPECT_EQ(sg1.Cells(1, 3), DB_CONF().TabStrukturyProcesow);
    EXPECT_EQ(sg1.Cells(1, 7), DB_CONF().TabKalendarz);
    EXPECT_EQ(sg2.RowCount(), 3);
    EXPECT_EQ(sg2.ColCount(), 2);
    EXPECT_EQ(sg2.Cells(1, 0), QStringLiteral("Column name                "));
    EXPECT_EQ(sg2.Cols(0).mid(1), (QStringList{"ProcesPoprzednik", "ProcesNastepnik"}));
    EXPECT_EQ(sg2.Cols(1).mid(1), (QStringList{DB_CONF().ProcesPoprzednik, DB_CONF().ProcesNastepnik}));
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
    const TDB_CONF wzor = MapaWszystkichPol();
    DB_CONF() = wzor;
    int kolumn = 0;
    for (int nr = 1; nr <= 9; ++nr) {
        SCOPED_TRACE(nr);
        DB_CONF() = wzor;
        DaneConfDoSG(nr, sg1, sg2);
        for (int r = 1; r <= 9; ++r)
            sg1.SetCells(1, r, QStringLiteral("T%1").arg(r));
        for (int r = 1; r < sg2.RowCount(); ++r)
            sg2.SetCells(1, r, QStringLiteral("K%1").arg(r));
        DaneConfZeSG(nr, sg1, sg2);
        int zmienione = 0;
        for (const TKluczTestuMapy& k : kKluczeMapyTestu) {
            const QString klucz = QLatin1String(k.Klucz);
            if (klucz.startsWith(QLatin1String("Tab")))
                continue;
            const int wiersz = sg2.Cols(0).indexOf(klucz);
            if (wiersz > 0) {
                EXPECT_EQ(DB_CONF().*k.Pole, QStringLiteral("K%1").arg(wiersz)) << k.Klucz;
                ++zmienione;
            } else {
                EXPECT_EQ(DB_CONF().*k.Pole, wzor.*k.Pole) << k.Klucz;
            }
        }
        EXPECT_EQ(zmienione, sg2.RowCount() - 1);
        kolumn += zmienione;
        EXPECT_EQ(DB_CONF().TabStanowiska, QStringLiteral("T1"));
        EXPECT_EQ(DB_CONF().TabKryteria, QStringLiteral("T9"));
    }
    EXPECT_EQ(kolumn, 58 - 9) << "every column field has one row";
}

TEST_F(MapowanieBazy, AChosenFileIsReadAndAFileThatIsNoMappingChangesNothing)
{
    DB_CONF() = MapaWszystkichPol();
    ASSERT_TRUE(ZapiszDane_KonfADO(Sciezka(QStringLiteral("wybrany.dbConf"))));
    DB_CONF() = TDB_CONF();
    DB_CONF().TabOperacje = QStringLiteral("przed");
    QByteArray binarny;
    for (int i = 0; i < 4096; ++i)
        binarny += static_cast<char>(i % 256);
    Zapisz(Sciezka(QStringLiteral("binarny.dbConf")), binarny);
    QDir(folder.path()).mkdir(QStringLiteral("folder.dbConf"));
    for (const char* nazwa : {"binarny.dbConf", "folder.dbConf"}) {
        SCOPED_TRACE(nazwa);
        zorv::test::ScriptedDialogs().Clear();
        PobierzDane_KonfADO(Sciezka(QString::fromLatin1(nazwa)), sg1, sg2);
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
                  QStringList{QStringLiteral("ADO configuration form %1 are not loaded").arg(QLatin1String(nazwa))});
        EXPECT_EQ(DB_CONF().TabOperacje, QStringLiteral("przed"));
        EXPECT_EQ(DB_CONF().TabStanowiska, QString());
    }
    PobierzDane_KonfADO(Sciezka(QStringLiteral("wybrany.dbConf")), sg1, sg2);
    EXPECT_EQ(DB_CONF().TabOperacje, MapaWszystkichPol().TabOperacje);
    EXPECT_EQ(sg2.Cells(0, 1), QStringLiteral("StanowiskoId")) << "table 1 shown";
}

TEST_F(MapowanieBazy, LargeAndStrangeFilesReadWithoutTrouble)
{
    QByteArray sekcje;
    for (int i = 0; i < 10000; ++i)
        sekcje += "[Sekcja " + QByteArray::number(i) + "]\r\nKlucz=wartosc\r\n";
    sekcje += "[Operacje Technologiczne]\r\nTabOperacje=Operacje\r\n";
    const QByteArray duza(1 << 20, 'x');
    const struct {
        const char* nazwa;
        QByteArray tresc;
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
    QDir(folder.path()).mkdir(QStringLiteral("folder.dbConf"));
    DB_CONF() = MapaWszystkichPol();
    EXPECT_FALSE(ZapiszDane_KonfADO(plik));
    EXPECT_TRUE(QFileInfo(plik).isDir());
    EXPECT_FALSE(ZapiszDane_KonfADO(Sciezka(QStringLiteral("nie ma folderu/baza.dbConf"))));
}

} // namespace
