// Writes the seed corpora of the fuzz targets: a generated model saved the
// ways the program saves it (package, its entries, the native pair, the
// JSON model and settings files, the own XML) and the test data's pairs,
// lists, ERP input, PDM document and workbooks.
// Usage: korpus_fuzz <output folder> <test data folder>; one folder per
// target inside the output folder.
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>
#include <functional>
#include <utility>

#include "platform/archiwumzip.h"
#include "files/pakietzorv.h"
#include "files/pisarz.h"
#include "exchange/dane_xml.h"
#include "files/zapisdanych2.h"
#include "platform/cp1250codec.h"
#include "platform/random.h"
#include "programfuzz.h"
#include "wpisypakietu.h"

namespace {

QString wyjscie;

void Zapisz(const QString& cel, const QString& nazwa, const QByteArray& dane)
{
    QDir().mkpath(wyjscie + u'/' + cel);
    QFile plik(wyjscie + u'/' + cel + u'/' + nazwa);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size())
        std::printf("cannot write %s/%s\n", qPrintable(cel), qPrintable(nazwa));
}

QByteArray Bajty(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

QByteArray Json(const std::function<bool(QIODevice&, QString&)>& pisz)
{
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    pisz(bufor, statystyka);
    return dane;
}

// A pair as the native reader's target takes it: the integer file's length
// in two bytes, the integer file, the text file.
void ZapiszPare(const QString& nazwa, const QByteArray& t, const QByteArray& i)
{
    if (i.size() > 0xFFFF)
        return;
    QByteArray dane;
    dane.append(static_cast<char>(i.size() & 0xFF));
    dane.append(static_cast<char>(i.size() >> 8));
    Zapisz(QStringLiteral("fuzz_pobierzdane2"), nazwa, dane + i + t);
}

void ZapiszModel()
{
    O_S->NumberOfResources = 4;
    O_S->NumberOfOrders = 6;
    O_S->NumberOfProcesses = 3;
    O_S->NumberOfOperationsMin = 2;
    O_S->NumberOfOperationsMax = 3;
    O_S->NumberOfGrupPracownikow = 2;
    O_S->NumberOfPracownikow = 3;
    RandSeed = 4242;
    O_S->WyborPakietu(QStringLiteral("RPX"));

    const QString zorv = FolderFuzz()->filePath(QStringLiteral("model.zorv"));
    QString wynik;
    SaveModelPackage(zorv, wynik);
    Zapisz(QStringLiteral("fuzz_pakiet"), QStringLiteral("model.zorv"), Bajty(zorv));
    const TZipOdczyt zip(zorv);
    QByteArray wpisy;
    for (const QString& nazwa : NazwyWpisowFuzz()) {
        if (!wpisy.isEmpty())
            wpisy += kSeparatorWpisow;
        wpisy += zip.Czytaj(nazwa);
    }
    Zapisz(QStringLiteral("fuzz_wpisypakietu"), QStringLiteral("model"), wpisy);

    const QByteArray model = Json([](QIODevice& d, QString& s) { return WriteModelJson(d, s); });
    const QByteArray ustawienia = Json([](QIODevice& d, QString& s) { return WriteSettingsJson(d, s); });
    Zapisz(QStringLiteral("fuzz_czytnik"), QStringLiteral("model"), '\0' + model);
    Zapisz(QStringLiteral("fuzz_czytnik"), QStringLiteral("ustawienia"), '\1' + ustawienia);
    Zapisz(QStringLiteral("fuzz_czytnik"), QStringLiteral("ustawienia-rekordy"), '\2' + ustawienia);
    Zapisz(QStringLiteral("fuzz_parserj"), QStringLiteral("model.json"), model);
    Zapisz(QStringLiteral("fuzz_xmlzorv"), QStringLiteral("model.xml"), '\0' + EncodeCp1250(TekstXmlZorv()));
    Zapisz(QStringLiteral("fuzz_parserj"), QStringLiteral("ustawienia.json"), ustawienia);

    const QString mro = FolderFuzz()->filePath(QStringLiteral("model.mro"));
    ZapiszDane2(mro);
    ZapiszPare(QStringLiteral("model"), Bajty(mro), Bajty(mro + u'!'));
}

// A folder of a workbook's parts zipped into a workbook, as a spreadsheet
// program would save it.
QByteArray Spakuj(const QString& folder)
{
    TZipZapis zip;
    const QDir korzen(folder);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        zip.Dodaj(korzen.relativeFilePath(sciezka), Bajty(sciezka));
    }
    return zip.ZamknijDoPamieci();
}

// The reader's workbooks: the files as they are and the folders of parts
// zipped.
void ZapiszSkoroszyty(const QDir& xlsx)
{
    for (const QString& nazwa : xlsx.entryList({QStringLiteral("*.xlsx")}, QDir::Files))
        Zapisz(QStringLiteral("fuzz_arkusz"), nazwa, Bajty(xlsx.filePath(nazwa)));
    for (const QString& nazwa : xlsx.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        Zapisz(QStringLiteral("fuzz_arkusz"), nazwa + QStringLiteral(".xlsx"), Spakuj(xlsx.filePath(nazwa)));
}

void ZapiszDaneTestow(const QString& dane)
{
    const QDir katalog(dane);
    ZapiszSkoroszyty(QDir(katalog.filePath(QStringLiteral("xlsx"))));
    for (const QString& nazwa : katalog.entryList({QStringLiteral("*.xml")}, QDir::Files))
        if (nazwa.startsWith(QStringLiteral("kalvetra")))
            Zapisz(QStringLiteral("fuzz_xmlzorv"), nazwa, '\1' + Bajty(katalog.filePath(nazwa)));
        else
            Zapisz(QStringLiteral("fuzz_wirtaxml"), nazwa, Bajty(katalog.filePath(nazwa)));
    for (const QString& nazwa : katalog.entryList({QStringLiteral("*.mro")}, QDir::Files))
        ZapiszPare(nazwa, Bajty(katalog.filePath(nazwa)), Bajty(katalog.filePath(nazwa + u'!')));
    for (const QString& nazwa : katalog.entryList({QStringLiteral("zrzuty_*.txt")}, QDir::Files))
        Zapisz(QStringLiteral("fuzz_listazrzutow"), nazwa, Bajty(katalog.filePath(nazwa)));
    // The ERP's JSON texts after the byte that chooses their reader: each
    // as a bare tree of its class, the input data also into the model.
    const std::pair<const char*, QByteArray> erp[] = {
        {"erp_dane_we.json", QByteArray("\0", 1)}, {"erp_parametry.json", QByteArray("\1")},
        {"erp_kryteria.json", QByteArray("\2")}, {"erp_dane_we.json", QByteArray("\4")}};
    for (const auto& [nazwa, czytnik] : erp)
        Zapisz(QStringLiteral("fuzz_jsonaps"), QString::number(czytnik.at(0)) + u'_' + QString::fromLatin1(nazwa),
               czytnik + Bajty(katalog.filePath(QString::fromLatin1(nazwa))));
    // The LEKIN files after the byte that chooses their reader.
    const std::pair<const char*, char> lekin[] = {{"*.mch", '\0'}, {"*.job", '\1'}, {"*.seq", '\2'}};
    for (const auto& [wzor, czytnik] : lekin)
        for (const QString& nazwa : katalog.entryList({QString::fromLatin1(wzor)}, QDir::Files))
            Zapisz(QStringLiteral("fuzz_lekin"), nazwa, czytnik + Bajty(katalog.filePath(nazwa)));
}

// A JQ pair: the resource file's length in two bytes, it, the process file.
void ZapiszJQ()
{
    const QByteArray zasoby = "Resource: R1\r\n  Name: Tokarka\r\n  Release: 0\r\nResource: R2\r\n  Name: Frezarka\r\n";
    const QByteArray procesy = "Process: P1\r\n  Comment: walek\r\n  RGB: 1;2;3\r\n  Release: 0\r\n  Due: 40\r\n"
                               "  Weight: 1\r\n  Oper: R1;5\r\n  Oper: R2;3\r\n\r\nProcess: P2\r\n  Oper: R2;4\r\n";
    const auto n = static_cast<uint16_t>(zasoby.size());
    QByteArray dane;
    dane.append(static_cast<char>(n & 0xFF)).append(static_cast<char>(n >> 8));
    Zapisz(QStringLiteral("fuzz_jq"), QStringLiteral("para"), dane + zasoby + procesy);
}

// A mapping file of every section, with Polish names and blanks.
void ZapiszKonfADO()
{
    Zapisz(QStringLiteral("fuzz_dbconf"), QStringLiteral("baza.dbConf"),
           QByteArray("[Stanowiska]\r\nTabStanowiska=Stanowiska \xc5\xba" "r\xc3\xb3" "d\xc5\x82" "owe\r\nStanowiskoId=Id\r\n"
                      "[Procesy Technologiczne]\r\nTabProcesyT=Procesy\r\nProcesPoprzednik=Poprz\r\n"
                      "[Operacje Technologiczne]\r\nTabOperacje=Operacje\r\nOperacja_t=Czas\r\n"
                      "[Zlecenia Produkcyjne]\r\nTabZleceniaP=Zlecenia\r\n[ProcesyZ]\r\nProcesZId=\r\n"
                      "[Kalendarz]\r\nPrzerwaOpis=Opis\r\n[Eksperci]\r\nEkspertWaga=Waga\r\n"
                      "[Kryteria]\r\nKryteriumId=Nr kryterium\r\n"));
}

// A small factory as rows of the database import's tables: a line's first
// character picks the table ('0' workstations .. '5' order processes), tabs
// part its texts.
void ZapiszDaneDb()
{
    Zapisz(QStringLiteral("fuzz_danedb"), QStringLiteral("fabryka"),
           QByteArray("0W1\tTokarka\tT1\tG1\n0W2\tFrez O'Brien\tF2\tG1\n"
                      "1P1\tWa\xc5\x82" "ek\tclRed\n1P2\tMonta\xc5\xbc\t$00FF00\n2P1\tP2\n"
                      "3O1\tToczenie\tK1\tW1\tP1\t1\t5\t2\t3\t0\n3O1\tToczenie\tK1\tW2\tP1\t1\t7\t1\t4\t10\n"
                      "3O2\tSzlif\tK2\tW2\tP2\t1\t4\t1\t1\t0\n"
                      "4Z1\tZlecenie\t2\t10\t3\tnie data\t20\t\t5\t\tPZ2\tFIFO\n"
                      "5PZ1\tZ1\tP1\t1\t\n5PZ2\tZ1\tP2\t2\t\n"));
}

// Rows of the client's tables for its three imports (wendaxfuzz.h): a
// workstation and a report, a routing under a bill of materials, an
// assembly row with a crane move.
void ZapiszDaneWendax()
{
    Zapisz(QStringLiteral("fuzz_danedb"), QStringLiteral("klient"),
           QByteArray("011\tS1\tPi\xc5\x82" "a\t\tM\t2\n"
                      "11\t11\t100\t200\t10\t2011-11-15 08:00:00\tCi\xc4\x99" "cie\tS1\t0.5\t1\t10\n"
                      "2M1\tTokarka\t\t\tsuw\tSuwnica\t2\n2M2\t\t\t\tST1\tSt\xc3\xb3\xc5\x82\t1\n"
                      "3R\tRama\tZ1\t10\tSpawanie\tM1\t0.5\n3A\tO\xc5\x9b\tZ1\t10\tToczenie\tM2\t0.25\n"
                      "4R\t.0\n4A\t.1\n"
                      "5110\t0.2\t1\t10\tSpawanie\t0.25\t0.5\t2\t1\tST1\t2\t1\t0\t1\n"
                      "5przyg110 v1\t0\t1\t10\tCi\xc4\x99" "cie\t0\t0\t1\t0\tST1\t1\t0\t0\t0\n"));
}

// Orders files as the exchange pass writes and reads them.
void ZapiszZamowieniaCSV()
{
    Zapisz(QStringLiteral("fuzz_csvwymiany"), QStringLiteral("naglowek.csv"), "OrderID;Quantity;DueDate\r\n");
    Zapisz(QStringLiteral("fuzz_csvwymiany"), QStringLiteral("zamowienia.csv"),
           "DueDate;\"OrderID\";Quantity\n2026-03-31;7;120\n\"2026-04-01\";8;\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::printf("usage: korpus_fuzz <output folder> <test data folder>\n");
        return 2;
    }
    UstawProgramFuzz(&argc, &argv);
    wyjscie = QString::fromLocal8Bit(argv[1]);
    qputenv("TMPDIR", QFile::encodeName(FolderFuzz()->path()));
    ZapiszModel();
    ZapiszDaneTestow(QString::fromLocal8Bit(argv[2]));
    ZapiszJQ();
    ZapiszKonfADO();
    ZapiszDaneDb();
    ZapiszDaneWendax();
    ZapiszZamowieniaCSV();
    return 0;
}
