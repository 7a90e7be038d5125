// ZIP archives over libzip, as the model packages and workbooks use them:
// written entry by entry (deflated, in the order added) to a file or into
// memory, read by exact entry name into memory or as a stream. Entry names
// are outside input: nothing here ever extracts by a stored path, and an
// entry is read only up to a size limit, only while all entries read stay
// under a limit on their sum, and only when its bytes match its declared size
// and checksum.
#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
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
// archive is closed) or in memory. Entries are kept in memory until Zamknij
// writes them; an archive destroyed without Zamknij writes nothing.
class TZipZapis {
public:
    // EArchiwumZip when the file cannot be created.
    explicit TZipZapis(const QString& sciezka);
    // An archive built in memory and handed over by ZamknijDoPamieci, so the
    // caller decides how the bytes reach a file.
    TZipZapis();
    ~TZipZapis();
    TZipZapis(const TZipZapis&) = delete;
    TZipZapis& operator=(const TZipZapis&) = delete;

    // Adds an entry compressed with deflate; EArchiwumZip on failure.
    void Dodaj(const QString& nazwa, const QByteArray& dane);
    // Writes the archive; EArchiwumZip when that fails (the file is then not
    // written).
    void Zamknij();
    // The bytes of an archive built in memory; EArchiwumZip on failure.
    QByteArray ZamknijDoPamieci();

private:
    zip* FZip = nullptr;
    struct zip_source* FPamiec = nullptr; // the memory the archive is built in
    QString FSciezka;
    std::vector<QByteArray> FDane; // libzip reads them only when closing
};

// One entry as the central directory describes it.
struct TWpisZip {
    QString Nazwa;
    int32_t Metoda = 0; // 0 stored, 8 deflated
    uint64_t Rozmiar = 0;
};

class TZipOdczyt;

// One entry read as it inflates, for a parser that takes a device: its text
// is never held whole. A read that finds the data longer than declared, a
// checksum that does not match or the archive's sum limit passed fails, and
// Blad() then says why (a parser sees only the end of its input).
class TStrumienWpisuZip : public QIODevice {
public:
    ~TStrumienWpisuZip() override;
    bool isSequential() const override { return true; }
    // Empty while the data read so far is sound.
    QString Blad() const { return FBlad; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    friend class TZipOdczyt;
    TStrumienWpisuZip(const TZipOdczyt& archiwum, struct zip_file* plik, const QString& nazwa, uint64_t rozmiar);

    const TZipOdczyt& FArchiwum;
    struct zip_file* FPlik;
    QString FNazwa;
    uint64_t FRozmiar;
    uint64_t FPrzeczytane = 0;
    QString FBlad;
};

class TZipOdczyt {
public:
    // Entries larger than this are refused rather than read.
    static constexpr uint64_t kMaksRozmiarWpisu = 256ull * 1024 * 1024;
    // All entries read from one archive together, unless the reader sets
    // another limit.
    static constexpr uint64_t kMaksSumaWpisow = 1024ull * 1024 * 1024;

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
    // The entry of exactly that name as a stream, open for reading; the same
    // refusals as Czytaj for a missing or oversized entry, the rest while it
    // is read.
    std::unique_ptr<TStrumienWpisuZip> Otworz(const QString& nazwa, uint64_t limit = kMaksRozmiarWpisu) const;

    // The limit on the sum of the bytes of all entries read (by Czytaj and
    // the streams): passing it fails the read that passes it.
    void UstawLimitSumy(uint64_t limit) { FLimitSumy = limit; }
    uint64_t Przeczytane() const { return FPrzeczytane; }
    // The sum of the sizes all entries declare.
    uint64_t SumaRozmiarow() const;

private:
    friend class TStrumienWpisuZip;
    int64_t Indeks(const QString& nazwa) const;
    // The index and declared size of an entry allowed to be read.
    std::pair<int64_t, uint64_t> WpisDoOdczytu(const QString& nazwa, uint64_t limit) const;
    // Counts bytes read; false when the sum passes the limit.
    bool Dolicz(uint64_t ile) const;
    QString BladSumy() const;

    zip* FZip = nullptr;
    QString FSciezka;
    uint64_t FLimitSumy = kMaksSumaWpisow;
    mutable uint64_t FPrzeczytane = 0;
};

// Whether the file opens as a consistent ZIP archive.
bool JestArchiwumZip(const QString& sciezka);
