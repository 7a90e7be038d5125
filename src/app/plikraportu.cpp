/*
 * Turns lists of text lines into Windows-1250 files and builds the names and folders for them. A
 * report runs through FolderRaportow and NazwaPlikuRaportu to ZarezerwujNazwe, which claims a free
 * name with an empty file that the real content then replaces. ZapiszLinie writes to a path the
 * caller chose and claims nothing. Failures to write or to make a folder reach the caller as
 * EInOutError, except in FolderRaportow, which falls back to the current folder.
 */
#include "app/plikraportu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>

#include "platform/cp1250codec.h"
#include "platform/einouterror.h"
#include "platform/formatfloat.h"
#include "platform/programpaths.h"
#include "platform/safefilename.h"
#include "platform/safewrite.h"

namespace {

QByteArray TrescRaportu(const QStringList& linie)
{
    QByteArray tresc;
    // The last line gets its CR LF too, and an empty list gives an empty file.
    for (const QString& linia : linie)
        tresc += EncodeCp1250(linia) + QByteArrayLiteral("\r\n");
    return tresc;
}

QString SciezkaWolna(const QDir& folder, const QString& nazwa, int numer)
{
    if (numer == 1)
        return folder.filePath(nazwa);
    // Only the last suffix is split off, so "a.b.txt" with numer 2 becomes "a.b_2.txt".
    const QFileInfo plik(nazwa);
    return folder.filePath(plik.completeBaseName() + QLatin1Char('_') + QString::number(numer)
                           + QLatin1Char('.') + plik.suffix());
}

// Creates an empty file under the first free variant of the name, so that
// no other save, in this process or another, can take it meanwhile.
QString ZarezerwujNazwe(const QDir& folder, const QString& nazwa)
{
    for (int numer = 1;; ++numer) {
        const QString sciezka = SciezkaWolna(folder, nazwa, numer);
        QFile plik(sciezka);
        // NewOnly makes the test and the creation one step; a separate exists() check first would
        // let two saves pick the same name.
        if (plik.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return sciezka;
        // An existing path means the name is taken and the next number is tried. Any other
        // failure, such as a folder without write access, would repeat for every number, so it
        // ends the loop.
        if (!plik.exists())
            throw EInOutError(QStringLiteral("Cannot write \"%1\": %2").arg(sciezka, plik.errorString()));
    }
}

} // namespace

QString ZnacznikCzasuRaportu(TDateTime moment)
{
    // Without leading zeros different moments can share a stamp: 11 January and 1 November 2024
    // both begin "2024111". Distinct files therefore depend on ZarezerwujNazwe.
    uint16_t r, m, d, g, n, s, ms;
    DecodeDateTime(moment, r, m, d, g, n, s, ms);
    QString tekst;
    for (uint16_t v : {r, m, d})
        tekst += QString::number(v);
    tekst += QLatin1Char('_');
    for (uint16_t v : {g, n, s})
        tekst += QString::number(v);
    return tekst;
}

QString NazwaPlikuRaportu(const QString& komentarz, TDateTime moment)
{
    return SafeFileNamePart(komentarz) + QLatin1Char('_') + ZnacznikCzasuRaportu(moment) + QStringLiteral(".txt");
}

QString FolderRaportow()
{
    const QString dokumenty = DocumentsFolder();
    const QString folder = dokumenty + QStringLiteral("/ZoRV/Raporty");
    // The empty check comes first, as mkpath would otherwise be given "/ZoRV/Raporty" at the root.
    if (dokumenty.isEmpty() || !QDir().mkpath(folder))
        return QDir::currentPath();
    return folder;
}

QString ZapiszRaport(const QStringList& linie, const QString& komentarz, TDateTime moment)
{
    const QString sciezka = ZarezerwujNazwe(QDir(FolderRaportow()), NazwaPlikuRaportu(komentarz, moment));
    QString blad;
    if (!WriteFileSafely(sciezka, TrescRaportu(linie), &blad)) {
        // The name was claimed with an empty file, which must not stay behind as a report.
        QFile::remove(sciezka);
        throw EInOutError(blad);
    }
    return QFileInfo(sciezka).absoluteFilePath();
}

void ZapiszLinie(const QString& sciezka, const QStringList& linie)
{
    QString blad;
    if (!WriteFileSafely(sciezka, TrescRaportu(linie), &blad))
        throw EInOutError(blad);
}

void UtworzKatalogJesliNieMa(const QString& Sciezka, const QString& katalog)
{
    const QString folder = Sciezka + QLatin1Char('/') + katalog;
    // mkdir also fails for a folder that already exists, so that case has to leave first. A plain
    // file of that name goes on to mkdir and ends in the exception.
    if (QFileInfo(folder).isDir())
        return;
    if (!QDir(Sciezka).mkdir(katalog))
        throw EInOutError(QStringLiteral("Cannot create the folder \"%1\"").arg(folder));
}

QString BiezacyDataCzasToString()
{
    // Ticks of 100 ns: few enough digits for the shortest real text to
    // stay a plain integer.
    const auto tyki = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(100);
    return ZnacznikCzasuRaportu(Now()) + QLatin1Char('_') + FloatToStr(static_cast<long double>(tyki));
}
