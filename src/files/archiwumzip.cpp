/*
 * Wraps libzip handles in two classes, one that writes a new archive and one that reads an
 * existing one, and turns libzip failures into EArchiwumZip with a readable text. For writing,
 * Dodaj is called per entry and Zamknij then saves the lot; the destructor discards whatever was
 * not closed. For reading, the constructor opens and checks the file, and Jest and Czytaj both
 * find their entry through Indeks.
 */
#include "files/archiwumzip.h"

#include <zip.h>

#include <QFileInfo>

namespace {

QString Tekst(const char* c)
{
    return QString::fromUtf8(c ? c : "");
}

QString BladOtwarcia(int kod)
{
    // A failed zip_open leaves no archive to ask for a message, only a code, so a temporary error
    // object is built from it. The text belongs to that object and is copied before zip_error_fini
    // releases it.
    zip_error_t blad;
    zip_error_init_with_code(&blad, kod);
    const QString tekst = Tekst(zip_error_strerror(&blad));
    zip_error_fini(&blad);
    return tekst;
}

} // namespace

EArchiwumZip::EArchiwumZip(const QString& message)
    : std::runtime_error(message.toStdString()), EWyjatekProgramu("EArchiwumZip")
{
}

QString EArchiwumZip::Message() const
{
    return QString::fromStdString(what());
}

TZipZapis::TZipZapis(const QString& sciezka) : FSciezka(sciezka)
{
    int kod = 0;
    FZip = zip_open(QFile::encodeName(sciezka).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!FZip)
        throw EArchiwumZip(QStringLiteral("nie mozna utworzyc archiwum ") + sciezka + QStringLiteral(": ")
                           + BladOtwarcia(kod));
}

TZipZapis::~TZipZapis()
{
    if (FZip)
        zip_discard(FZip);
}

void TZipZapis::Dodaj(const QString& nazwa, const QByteArray& dane)
{
    if (!FZip)
        throw EArchiwumZip(QStringLiteral("archiwum zamkniete: ") + FSciezka);
    // The archive keeps only a pointer to the bytes, so they are held here until it is closed.
    // When FDane grows, the QByteArray handles move but their heap data stays where it is, so
    // earlier pointers remain valid.
    FDane.push_back(dane);
    const QByteArray& trzymane = FDane.back();
    zip_source_t* zrodlo = zip_source_buffer(FZip, trzymane.constData(), static_cast<zip_uint64_t>(trzymane.size()), 0);
    if (!zrodlo)
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
    // Without an overwrite flag a name already present makes this call fail, so a duplicate ends
    // in an exception.
    const zip_int64_t indeks = zip_file_add(FZip, nazwa.toUtf8().constData(), zrodlo, ZIP_FL_ENC_UTF_8);
    if (indeks < 0) {
        // libzip takes over the source only when the add succeeds; after a failure it is still
        // ours to free.
        zip_source_free(zrodlo);
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
    }
    if (zip_set_file_compression(FZip, static_cast<zip_uint64_t>(indeks), ZIP_CM_DEFLATE, 0) != 0)
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
}

void TZipZapis::Zamknij()
{
    if (!FZip)
        return;
    // A failed zip_close does not free the archive. The message is copied first, because
    // zip_discard destroys it, and FZip is cleared so that the destructor does not discard it
    // again.
    if (zip_close(FZip) != 0) {
        const QString blad = Tekst(zip_strerror(FZip));
        zip_discard(FZip);
        FZip = nullptr;
        throw EArchiwumZip(QStringLiteral("nie mozna zapisac archiwum ") + FSciezka + QStringLiteral(": ") + blad);
    }
    FZip = nullptr;
    FDane.clear();
}

TZipOdczyt::TZipOdczyt(const QString& sciezka) : FSciezka(sciezka)
{
    if (!QFileInfo(sciezka).isFile())
        throw EArchiwumZip(QStringLiteral("nie ma pliku ") + sciezka);
    int kod = 0;
    FZip = zip_open(QFile::encodeName(sciezka).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod);
    if (!FZip)
        throw EArchiwumZip(QStringLiteral("to nie jest archiwum ZIP: ") + BladOtwarcia(kod));
}

TZipOdczyt::~TZipOdczyt()
{
    if (FZip)
        zip_discard(FZip);
}

std::vector<TWpisZip> TZipOdczyt::Wpisy() const
{
    std::vector<TWpisZip> wpisy;
    const zip_int64_t ile = zip_get_num_entries(FZip, 0);
    for (zip_int64_t i = 0; i < ile; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(FZip, static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            continue;
        TWpisZip wpis;
        wpis.Nazwa = Tekst(stat.name);
        // An unknown method becomes -1, since 0 already means stored.
        wpis.Metoda = (stat.valid & ZIP_STAT_COMP_METHOD) ? stat.comp_method : -1;
        wpis.Rozmiar = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        wpisy.push_back(wpis);
    }
    return wpisy;
}

int64_t TZipOdczyt::Indeks(const QString& nazwa) const
{
    // Compares the UTF-8 bytes of the name with the raw stored bytes, case included; a missing
    // entry gives a negative index.
    return zip_name_locate(FZip, nazwa.toUtf8().constData(), ZIP_FL_ENC_RAW);
}

bool TZipOdczyt::Jest(const QString& nazwa) const
{
    return Indeks(nazwa) >= 0;
}

QByteArray TZipOdczyt::Czytaj(const QString& nazwa, uint64_t limit) const
{
    const int64_t indeks = Indeks(nazwa);
    if (indeks < 0)
        throw EArchiwumZip(QStringLiteral("brak ") + nazwa + QStringLiteral(" w archiwum"));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(FZip, static_cast<zip_uint64_t>(indeks), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
    // The limit itself is still allowed; the refusal comes before any data is unpacked.
    if (stat.size > limit)
        throw EArchiwumZip(nazwa + QStringLiteral(": za duzy (") + QString::number(stat.size)
                           + QStringLiteral(" bajtow)"));
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> plik(
        zip_fopen_index(FZip, static_cast<zip_uint64_t>(indeks), 0), zip_fclose);
    if (!plik)
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
    // Grown as the data comes, never sized by what the entry claims.
    QByteArray dane;
    char kawalek[64 * 1024];
    // Reads on until zip_fread returns 0, because libzip compares the checksum at the end of the
    // data. With full reads, an entry of 100000 bytes comes as 65536, 34464 and then 0.
    for (;;) {
        const zip_int64_t ile = zip_fread(plik.get(), kawalek, sizeof kawalek);
        if (ile < 0)
            throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_file_strerror(plik.get())));
        if (ile == 0)
            break;
        if (static_cast<uint64_t>(dane.size()) + static_cast<uint64_t>(ile) > stat.size)
            throw EArchiwumZip(nazwa + QStringLiteral(": dane dluzsze niz zapisany rozmiar"));
        dane.append(kawalek, static_cast<qsizetype>(ile));
    }
    if (static_cast<uint64_t>(dane.size()) != stat.size)
        throw EArchiwumZip(nazwa + QStringLiteral(": dane krotsze niz zapisany rozmiar"));
    return dane;
}

bool JestArchiwumZip(const QString& sciezka)
{
    try {
        TZipOdczyt archiwum(sciezka);
        return true;
    } catch (const EArchiwumZip&) {
        return false;
    }
}
