/*
 * Sets up the generated model that the package tests work on and provides their helpers for
 * reading, rewriting and comparing packages. SetUp redirects temporary files, starts the work
 * trace and has O_S generate a model from fixed sizes and a fixed seed; TearDown puts the
 * environment and the shared writers back. Packages are rewritten through a full list of their
 * entries in memory, and models are compared by the JSON they serialise to. NazwyWpisow and Wpis
 * turn an archive error into an empty result, while WpisyPaczki lets it through to the caller.
 */
#include "pakietfixture.h"

#include <zip.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "files/pakietzorv.h"
#include "files/pisarz.h"
#include "files/sladpracy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/archiwumzip.h"
#include "platform/random.h"

namespace zorv::test {

void PakietTest::SetUp()
{
    CentralObjectTest::SetUp();
    // Temporary folders land in the test's own folder, where a test can see
    // every one left behind.
    staryTmp_ = qgetenv("TMPDIR");
    // The folder is made before TMPDIR points to it, so that whatever asks for a temporary place
    // finds it there.
    ASSERT_TRUE(QDir().mkpath(Plik(QStringLiteral("tmp"))));
    qputenv("TMPDIR", QFile::encodeName(Plik(QStringLiteral("tmp"))));
    UtworzSladPracy();
    PisarzePakietu() = TPisarzePakietu::Program();
    // The texts the tests expect are the Polish ones, whatever a settings
    // read finds.
    CurrentInterfaceLanguage = QStringLiteral("POL");
    // The sizes and the seed must be in place before WyborPakietu, which generates the model from
    // them.
    O_S->NumberOfResources = 5;
    O_S->NumberOfOrders = 8;
    O_S->NumberOfProcesses = 4;
    O_S->NumberOfOperationsMin = 2;
    O_S->NumberOfOperationsMax = 4;
    O_S->NumberOfGrupPracownikow = 2;
    O_S->NumberOfPracownikow = 4;
    RandSeed = 4242;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    ASSERT_FALSE(ModelPusty());
    O_S->SetNazwaBazy(QStringLiteral("fabryka.mro"));
    O_S->NazwaBazyZeSciezka = Plik(QStringLiteral("fabryka.mro"));
}

void PakietTest::TearDown()
{
    // A test may have installed a writer whose lambda refers to its own local variables, which no
    // longer exist here. The reset drops it before anything can call it.
    PisarzePakietu() = TPisarzePakietu::Program();
    ZwolnijSladPracy();
    // A null value means that TMPDIR was not set at all, which differs from an empty one, so it is
    // removed rather than set to an empty text.
    if (staryTmp_.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", staryTmp_);
    CentralObjectTest::TearDown();
}

QStringList NazwyWpisow(const QString& plik)
{
    QStringList nazwy;
    try {
        const TZipOdczyt zip(plik);
        for (const TWpisZip& w : zip.Wpisy())
            nazwy << w.Nazwa;
    } catch (const EArchiwumZip&) {
    }
    return nazwy;
}

QByteArray Wpis(const QString& plik, const QString& nazwa)
{
    // Empty bytes also come back for an entry that is itself empty; NazwyWpisow tells the two
    // apart.
    try {
        return TZipOdczyt(plik).Czytaj(nazwa);
    } catch (const EArchiwumZip&) {
        return {};
    }
}

void ZapiszZip(const QString& plik, const QList<std::pair<QString, QByteArray>>& wpisy)
{
    TZipZapis zip(plik);
    for (const auto& [nazwa, dane] : wpisy)
        zip.Dodaj(nazwa, dane);
    zip.Zamknij();
}

QByteArray Bajty(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList PakietTest::Tymczasowe() const
{
    return QDir(Plik(QStringLiteral("tmp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace zorv::test

namespace zorv::test {

QList<std::pair<QString, QByteArray>> WpisyPaczki(const QString& plik)
{
    QList<std::pair<QString, QByteArray>> wpisy;
    const TZipOdczyt zip(plik);
    for (const TWpisZip& w : zip.Wpisy())
        wpisy.append({w.Nazwa, zip.Czytaj(w.Nazwa)});
    return wpisy;
}

void PrzepiszPaczke(const QString& zrodlo, const QString& cel,
                    const std::function<void(QList<std::pair<QString, QByteArray>>&)>& zmien)
{
    // All entries are in memory and the reader is gone before `cel` is written.
    QList<std::pair<QString, QByteArray>> wpisy = WpisyPaczki(zrodlo);
    zmien(wpisy);
    ZapiszZip(cel, wpisy);
}

void ZapiszPlik(const QString& plik, const QByteArray& bajty)
{
    QFile f(plik);
    // A failed assertion leaves only this function; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajty);
}

bool ModelPusty()
{
    return SystemProdukcyjny()->ListaStanowisk.empty() && ProgramProdukcji()->ListaZlecenP.empty();
}

namespace {
QByteArray Zapisane(bool zUstawieniami)
{
    QByteArray odcisk;
    QBuffer bufor(&odcisk);
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    EXPECT_TRUE(WriteModelJson(bufor, statystyka)) << statystyka.toStdString();
    // The settings go into the same open buffer, directly after the model, so one comparison
    // covers both.
    if (zUstawieniami) {
        EXPECT_TRUE(WriteSettingsJson(bufor, statystyka)) << statystyka.toStdString();
    }
    return odcisk;
}
} // namespace

QByteArray JsonModelu()
{
    return Zapisane(false);
}

QByteArray OdciskModelu()
{
    return Zapisane(true);
}

} // namespace zorv::test

namespace zorv::test {

QByteArray PaczkaBezKompresji(const QString& zrodlo, const QString& cel)
{
    const QList<std::pair<QString, QByteArray>> wpisy = WpisyPaczki(zrodlo);
    int blad = 0;
    zip_t* zip = zip_open(QFile::encodeName(cel).constData(), ZIP_CREATE | ZIP_TRUNCATE, &blad);
    EXPECT_NE(zip, nullptr);
    if (!zip)
        return {};
    for (const auto& [nazwa, dane] : wpisy) {
        // The last argument 0 leaves the bytes with wpisy. libzip reads them only in zip_close, so
        // wpisy has to live until then.
        zip_source_t* zrodloWpisu = zip_source_buffer(zip, dane.constData(), static_cast<zip_uint64_t>(dane.size()), 0);
        const zip_int64_t i = zip_file_add(zip, nazwa.toUtf8().constData(), zrodloWpisu, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    }
    // The archive reaches the disk in this call, so the file can be read back only afterwards.
    EXPECT_EQ(zip_close(zip), 0);
    return Bajty(cel);
}

} // namespace zorv::test
