/*
 * Assembles ZIP archives in memory and gathers their parts from a folder on disk. ZipReczny fills
 * two buffers in one pass, the entries and the central directory, then joins them and adds the end
 * record. Naglowek writes the fields both headers share, so a false size or checksum asked for in
 * an entry appears the same in both places.
 */
#include "zipreczny.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <array>

namespace {

uint32_t Crc32(const QByteArray& dane)
{
    // Built on the first call and shared by later ones: entry i is the checksum step for the byte
    // value i.
    static const std::array<uint32_t, 256> tablica = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (const char b : dane)
        c = tablica[(c ^ static_cast<uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Raw deflate: qCompress gives a 4-byte length, a 2-byte zlib header, the
// deflate stream and a 4-byte checksum.
QByteArray Deflate(const QByteArray& dane)
{
    const QByteArray z = qCompress(dane, 9);
    // Drops 4 + 2 bytes in front and 4 behind, 10 in all: a result of 30 bytes leaves 20.
    return z.mid(6, z.size() - 10);
}

// ZIP numbers are little-endian, so the low byte goes first.
void Dopisz16(QByteArray& b, uint32_t v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

void Dopisz32(QByteArray& b, uint32_t v)
{
    Dopisz16(b, v & 0xFFFF);
    Dopisz16(b, v >> 16);
}

// The fields common to the local and the central header, from "version needed".
void Naglowek(QByteArray& b, const TWpisReczny& w, const QByteArray& nazwa, uint32_t crc, uint32_t skompresowany)
{
    Dopisz16(b, 20);
    Dopisz16(b, 0x0800); // UTF-8 names
    Dopisz16(b, w.Deflate ? 8 : 0);
    Dopisz16(b, 0);
    Dopisz16(b, 0x21); // 1980-01-01
    // The declared checksum and plain size may be replaced, but the compressed size written
    // between them is the real one.
    Dopisz32(b, w.Suma.value_or(crc));
    Dopisz32(b, skompresowany);
    Dopisz32(b, w.Rozmiar.value_or(static_cast<uint32_t>(w.Dane.size())));
    Dopisz16(b, static_cast<uint32_t>(nazwa.size()));
    Dopisz16(b, 0);
}

} // namespace

QByteArray ZipReczny(const std::vector<TWpisReczny>& wpisy)
{
    QByteArray plik;
    QByteArray katalog;
    // Entries sharing their data are compressed once.
    const char* poprzednie = nullptr;
    QByteArray dane;
    uint32_t crc = 0;
    for (const TWpisReczny& w : wpisy) {
        const QByteArray nazwa = w.Nazwa.toUtf8();
        // Compares addresses, not contents. Empty arrays may share one address without having a
        // common source, so they are handled anew.
        if (w.Dane.constData() != poprzednie || w.Dane.isEmpty()) {
            dane = w.Deflate ? Deflate(w.Dane) : w.Dane;
            crc = Crc32(w.Dane);
            poprzednie = w.Dane.constData();
        }
        // Taken before the local header is appended, since the directory has to point at that
        // header's start.
        const auto przesuniecie = static_cast<uint32_t>(plik.size());
        Dopisz32(plik, 0x04034b50);
        Naglowek(plik, w, nazwa, crc, static_cast<uint32_t>(dane.size()));
        plik += nazwa;
        plik += dane;
        Dopisz32(katalog, 0x02014b50);
        Dopisz16(katalog, 20);
        Naglowek(katalog, w, nazwa, crc, static_cast<uint32_t>(dane.size()));
        Dopisz16(katalog, 0);
        Dopisz16(katalog, 0);
        Dopisz16(katalog, 0);
        Dopisz32(katalog, 0);
        Dopisz32(katalog, przesuniecie);
        katalog += nazwa;
    }
    const auto poczatek = static_cast<uint32_t>(plik.size());
    plik += katalog;
    Dopisz32(plik, 0x06054b50);
    // One 32-bit zero covers two 16-bit disk numbers.
    Dopisz32(plik, 0);
    // The count appears twice: entries on this disk and entries in total.
    Dopisz16(plik, static_cast<uint32_t>(wpisy.size()));
    Dopisz16(plik, static_cast<uint32_t>(wpisy.size()));
    Dopisz32(plik, static_cast<uint32_t>(katalog.size()));
    Dopisz32(plik, poczatek);
    Dopisz16(plik, 0);
    return plik;
}

std::vector<TWpisReczny> CzesciZFolderu(const QString& folder, const std::map<QString, QByteArray>& zmiany)
{
    std::map<QString, QByteArray> czesci;
    const QDir korzen(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        czesci[korzen.relativeFilePath(sciezka)] = CzytajBajty(sciezka);
    }
    for (const auto& [nazwa, dane] : zmiany) {
        // Only a null array drops a part; one that is empty but not null replaces it with empty
        // content.
        if (dane.isNull())
            czesci.erase(nazwa);
        else
            czesci[nazwa] = dane;
    }
    std::vector<TWpisReczny> wpisy;
    for (const auto& [nazwa, dane] : czesci)
        wpisy.push_back({nazwa, dane});
    return wpisy;
}

QString FolderXlsx(const QString& nazwa)
{
    return QStringLiteral(ZORV_TEST_DATA "/xlsx/") + nazwa;
}

bool ZapiszBajty(const QString& plik, const QByteArray& dane)
{
    QFile f(plik);
    // A short write counts as a failure too.
    return f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size();
}

QByteArray CzytajBajty(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
