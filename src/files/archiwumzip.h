// ZIP archives over libzip, as the model packages use them: written entry by
// entry (deflated, in the order added), read by exact entry name into
// memory. Entry names are outside input: nothing here ever extracts by a
// stored path, and an entry is read only up to a size limit and only when its
// bytes match its declared size and checksum.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/wyjatekprogramu.h"

// A failure of the archive: it cannot be opened, written or read.
class EArchiwumZip : public std::runtime_error, public EWyjatekProgramu {
public:
    ZORV_KOD_WYJATKU explicit EArchiwumZip(const QString& message);
    QString Message() const;
};

struct zip;

// A new archive at a path (an existing file there is replaced when the
// archive is closed). Entries are kept in memory until Zamknij writes them;
// an archive destroyed without Zamknij writes nothing.
class TZipZapis {
public:
    // EArchiwumZip when the file cannot be created.
    explicit TZipZapis(const QString& sciezka);
    ~TZipZapis();
    TZipZapis(const TZipZapis&) = delete;
    TZipZapis& operator=(const TZipZapis&) = delete;

    // Adds an entry compressed with deflate; EArchiwumZip on failure.
    void Dodaj(const QString& nazwa, const QByteArray& dane);
    // Writes the archive; EArchiwumZip when that fails (the file is then not
    // written).
    void Zamknij();

private:
    zip* FZip = nullptr;
    QString FSciezka;
    std::vector<QByteArray> FDane; // libzip reads them only when closing
};

// One entry as the central directory describes it.
struct TWpisZip {
    QString Nazwa;
    int32_t Metoda = 0; // 0 stored, 8 deflated
    uint64_t Rozmiar = 0;
};

class TZipOdczyt {
public:
    // Entries larger than this are refused rather than read.
    static constexpr uint64_t kMaksRozmiarWpisu = 256ull * 1024 * 1024;

    // EArchiwumZip when the file is missing or no consistent ZIP archive.
    explicit TZipOdczyt(const QString& sciezka);
    ~TZipOdczyt();
    TZipOdczyt(const TZipOdczyt&) = delete;
    TZipOdczyt& operator=(const TZipOdczyt&) = delete;

    std::vector<TWpisZip> Wpisy() const;
    // Whether an entry of exactly that name exists.
    bool Jest(const QString& nazwa) const;
    // The bytes of the entry of exactly that name; EArchiwumZip when there is
    // none, when it declares more than the limit, or when its data is damaged
    // (checksum, length).
    QByteArray Czytaj(const QString& nazwa, uint64_t limit = kMaksRozmiarWpisu) const;

private:
    int64_t Indeks(const QString& nazwa) const;

    zip* FZip = nullptr;
    QString FSciezka;
};

// Whether the file opens as a consistent ZIP archive.
bool JestArchiwumZip(const QString& sciezka);
