// ZIP archives put together byte by byte for the readers' tests: entries
// stored or deflated, with a declared size or checksum that may lie, and
// packages zipped from parts written by hand (a folder of tests/data/xlsx).
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct TWpisReczny {
    TWpisReczny(const QString& nazwa, const QByteArray& dane, bool deflate = true,
                std::optional<uint32_t> rozmiar = std::nullopt, std::optional<uint32_t> suma = std::nullopt)
        : Nazwa(nazwa), Dane(dane), Deflate(deflate), Rozmiar(rozmiar), Suma(suma)
    {
    }
    QString Nazwa;
    QByteArray Dane;
    bool Deflate = true;
    // What the headers say instead of the truth.
    std::optional<uint32_t> Rozmiar;
    std::optional<uint32_t> Suma;
};

QByteArray ZipReczny(const std::vector<TWpisReczny>& wpisy);

// The parts of a folder (names relative to it, "/" separated), read in name
// order; zmiany replace parts by name, and an empty QByteArray() drops one.
std::vector<TWpisReczny> CzesciZFolderu(const QString& folder,
                                        const std::map<QString, QByteArray>& zmiany = {});

// The folder of the hand-written parts in tests/data/xlsx.
QString FolderXlsx(const QString& nazwa);

// Writes bytes as a file; false when that fails.
bool ZapiszBajty(const QString& plik, const QByteArray& dane);
QByteArray CzytajBajty(const QString& plik);
