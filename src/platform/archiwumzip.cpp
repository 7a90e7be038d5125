/*
 * Writes ZIP archives through TZipZapis and reads them through TZipOdczyt and its streams, with
 * EArchiwumZip carrying libzip's error texts. On the writing side Dodaj queues entries, and the
 * deflating and writing happen when Zamknij, or ZamknijDoPamieci for an archive in memory, closes
 * the archive. On the reading side Czytaj is a loop over the stream that Otworz gives, so both
 * ways of reading pass the same checks in readData. The streams of one archive share its byte
 * counter and hold a reference to it, so the archive must outlive them.
 */
#include "platform/archiwumzip.h"

#include <zip.h>

#include <QFileInfo>

namespace {

QString Tekst(const char* c)
{
    return QString::fromUtf8(c ? c : "");
}

QString BladOtwarcia(int kod)
{
    // A failed zip_open leaves no archive to ask for a message, just this code. The text belongs
    // to the error object, so it is copied before zip_error_fini releases it.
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

TZipZapis::TZipZapis()
{
    zip_error_t blad;
    zip_error_init(&blad);
    FPamiec = zip_source_buffer_create(nullptr, 0, 0, &blad);
    if (FPamiec) {
        // On success the archive takes over the source and on failure it does not. The extra
        // reference from zip_source_keep is therefore ours to release, and without it closing
        // would free the bytes before ZamknijDoPamieci reads them.
        FZip = zip_open_from_source(FPamiec, ZIP_TRUNCATE, &blad);
        // The archive frees its source when closed; the bytes are taken after that.
        if (FZip)
            zip_source_keep(FPamiec);
    }
    const QString tekst = Tekst(zip_error_strerror(&blad));
    zip_error_fini(&blad);
    if (!FZip) {
        // The destructor does not run when a constructor throws, so the source has to be released
        // here.
        if (FPamiec)
            zip_source_free(FPamiec);
        FPamiec = nullptr;
        throw EArchiwumZip(QStringLiteral("nie mozna utworzyc archiwum w pamieci: ") + tekst);
    }
}

TZipZapis::~TZipZapis()
{
    // Still open means Zamknij was not reached or did not get to its end: zip_discard drops the
    // queued entries and the archive's own reference to the memory source, then ours is released
    // below.
    if (FZip)
        zip_discard(FZip);
    if (FPamiec)
        zip_source_free(FPamiec);
}

void TZipZapis::Dodaj(const QString& nazwa, const QByteArray& dane)
{
    if (!FZip)
        throw EArchiwumZip(QStringLiteral("archiwum zamkniete: ") + FSciezka);
    // The source made below points into these bytes without copying them. The kept QByteArray
    // shares the caller's buffer, which stays at its address when FDane grows or when the caller
    // changes its own array.
    FDane.push_back(dane);
    const QByteArray& trzymane = FDane.back();
    zip_source_t* zrodlo = zip_source_buffer(FZip, trzymane.constData(), static_cast<zip_uint64_t>(trzymane.size()), 0);
    if (!zrodlo)
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
    // The archive owns the source once this succeeds; until then it must be freed by hand. Without
    // ZIP_FL_OVERWRITE a name that is already in the archive is an error.
    const zip_int64_t indeks = zip_file_add(FZip, nazwa.toUtf8().constData(), zrodlo, ZIP_FL_ENC_UTF_8);
    if (indeks < 0) {
        zip_source_free(zrodlo);
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
    }
    // No zip_source_free on this failure: the source already belongs to the archive, and a second
    // release would corrupt it.
    if (zip_set_file_compression(FZip, static_cast<zip_uint64_t>(indeks), ZIP_CM_DEFLATE, 0) != 0)
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
}

void TZipZapis::Zamknij()
{
    if (!FZip)
        return;
    // A failed zip_close leaves the archive open, so it must be discarded, after its error text
    // has been copied. FZip is then null, which keeps the destructor from discarding it again.
    if (zip_close(FZip) != 0) {
        const QString blad = Tekst(zip_strerror(FZip));
        zip_discard(FZip);
        FZip = nullptr;
        throw EArchiwumZip(QStringLiteral("nie mozna zapisac archiwum ") + FSciezka + QStringLiteral(": ") + blad);
    }
    FZip = nullptr;
    FDane.clear();
}

QByteArray TZipZapis::ZamknijDoPamieci()
{
    if (!FPamiec)
        throw EArchiwumZip(QStringLiteral("archiwum nie jest budowane w pamieci"));
    // Closing comes first because FPamiec holds the finished archive only afterwards. If it
    // throws, FPamiec is still set and the destructor releases it.
    Zamknij();
    QByteArray dane;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool dobrze = zip_source_stat(FPamiec, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
                        && zip_source_open(FPamiec) == 0;
    if (dobrze) {
        dane.resize(static_cast<qsizetype>(stat.size));
        const zip_int64_t ile = zip_source_read(FPamiec, dane.data(), stat.size);
        zip_source_close(FPamiec);
        // A failed read (-1) or a short one empties the result, so the check after the release
        // turns it into an exception.
        if (ile != static_cast<zip_int64_t>(stat.size))
            dane.clear();
    }
    // Released on success and failure alike; a second call then finds FPamiec null and throws.
    zip_source_free(FPamiec);
    FPamiec = nullptr;
    if (!dobrze || dane.isEmpty())
        throw EArchiwumZip(QStringLiteral("nie mozna odczytac archiwum z pamieci"));
    return dane;
}

TZipOdczyt::TZipOdczyt(const QString& sciezka) : FSciezka(sciezka)
{
    // Tested first so that a missing file or a directory gets its own message instead of being
    // reported as a bad ZIP.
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
        // An entry that cannot be described is left out, so the list can be shorter than the
        // archive's entry count.
        if (zip_stat_index(FZip, static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            continue;
        TWpisZip wpis;
        wpis.Nazwa = Tekst(stat.name);
        // -1 marks an unknown method, as 0 already means stored; an unknown size is listed as 0.
        wpis.Metoda = (stat.valid & ZIP_STAT_COMP_METHOD) ? stat.comp_method : -1;
        wpis.Rozmiar = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        wpisy.push_back(wpis);
    }
    return wpisy;
}

int64_t TZipOdczyt::Indeks(const QString& nazwa) const
{
    // ZIP_FL_ENC_RAW compares the UTF-8 bytes of the name with the stored bytes unconverted, and
    // case counts. A missing name gives -1.
    return zip_name_locate(FZip, nazwa.toUtf8().constData(), ZIP_FL_ENC_RAW);
}

bool TZipOdczyt::Jest(const QString& nazwa) const
{
    return Indeks(nazwa) >= 0;
}

uint64_t TZipOdczyt::SumaRozmiarow() const
{
    uint64_t suma = 0;
    // Declared sizes can be any 64-bit number, so the sum stops at UINT64_MAX instead of wrapping
    // to a small one: with 10 left to the top, a size of 20 gives UINT64_MAX.
    for (const TWpisZip& wpis : Wpisy())
        suma = wpis.Rozmiar > UINT64_MAX - suma ? UINT64_MAX : suma + wpis.Rozmiar;
    return suma;
}

std::pair<int64_t, uint64_t> TZipOdczyt::WpisDoOdczytu(const QString& nazwa, uint64_t limit) const
{
    const int64_t indeks = Indeks(nazwa);
    if (indeks < 0)
        throw EArchiwumZip(QStringLiteral("brak ") + nazwa + QStringLiteral(" w archiwum"));
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry without a known size is refused, since readData measures the data against it. A
    // size equal to the limit still passes.
    if (zip_stat_index(FZip, static_cast<zip_uint64_t>(indeks), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
    if (stat.size > limit)
        throw EArchiwumZip(nazwa + QStringLiteral(": za duzy (") + QString::number(stat.size)
                           + QStringLiteral(" bajtow)"));
    return {indeks, stat.size};
}

bool TZipOdczyt::Dolicz(uint64_t ile) const
{
    // Counted before the comparison and not taken back: with a limit of 100 and 90 read, a chunk
    // of 20 makes 110 and fails, and so do later reads under that limit.
    FPrzeczytane += ile;
    return FPrzeczytane <= FLimitSumy;
}

QString TZipOdczyt::BladSumy() const
{
    return QStringLiteral("wpisy archiwum razem przekraczaja ") + QString::number(FLimitSumy)
           + QStringLiteral(" bajtow");
}

QByteArray TZipOdczyt::Czytaj(const QString& nazwa, uint64_t limit) const
{
    const std::unique_ptr<TStrumienWpisuZip> strumien = Otworz(nazwa, limit);
    // Grown as the data comes, never sized by what the entry claims.
    QByteArray dane;
    char kawalek[64 * 1024];
    for (;;) {
        const qint64 ile = strumien->read(kawalek, sizeof kawalek);
        if (ile < 0)
            throw EArchiwumZip(strumien->Blad());
        if (ile == 0)
            break;
        dane.append(kawalek, static_cast<qsizetype>(ile));
    }
    // QIODevice can hand out the bytes it already has when a later readData fails, so the end of
    // the loop alone does not prove the entry complete.
    if (!strumien->Blad().isEmpty())
        throw EArchiwumZip(strumien->Blad());
    return dane;
}

std::unique_ptr<TStrumienWpisuZip> TZipOdczyt::Otworz(const QString& nazwa, uint64_t limit) const
{
    const auto [indeks, rozmiar] = WpisDoOdczytu(nazwa, limit);
    zip_file_t* plik = zip_fopen_index(FZip, static_cast<zip_uint64_t>(indeks), 0);
    if (!plik)
        throw EArchiwumZip(nazwa + QStringLiteral(": ") + Tekst(zip_strerror(FZip)));
    // The stream owns plik from here and closes it in its destructor. Its constructor is private,
    // which rules out std::make_unique.
    std::unique_ptr<TStrumienWpisuZip> strumien(new TStrumienWpisuZip(*this, plik, nazwa, rozmiar));
    strumien->open(QIODevice::ReadOnly);
    return strumien;
}

TStrumienWpisuZip::TStrumienWpisuZip(const TZipOdczyt& archiwum, zip_file* plik, const QString& nazwa,
                                     uint64_t rozmiar)
    : FArchiwum(archiwum), FPlik(plik), FNazwa(nazwa), FRozmiar(rozmiar)
{
}

TStrumienWpisuZip::~TStrumienWpisuZip()
{
    zip_fclose(FPlik);
}

qint64 TStrumienWpisuZip::readData(char* data, qint64 maxSize)
{
    // The first error stays: each later read fails too, and Blad keeps the original reason.
    if (!FBlad.isEmpty())
        return -1;
    // Must come before zip_fread, because a count of 0 below is taken as the end of the data.
    if (maxSize <= 0)
        return 0;
    // The order of the checks matters: a chunk that breaks the declared length is not added to the
    // archive's sum. With 100 declared and 64 read, a chunk of 40 makes 104 and fails, while an
    // end at 64 fails as too short.
    const zip_int64_t ile = zip_fread(FPlik, data, static_cast<zip_uint64_t>(maxSize));
    if (ile < 0)
        FBlad = FNazwa + QStringLiteral(": ") + Tekst(zip_file_strerror(FPlik));
    else if (FPrzeczytane + static_cast<uint64_t>(ile) > FRozmiar)
        FBlad = FNazwa + QStringLiteral(": dane dluzsze niz zapisany rozmiar");
    else if (ile == 0 && FPrzeczytane != FRozmiar)
        FBlad = FNazwa + QStringLiteral(": dane krotsze niz zapisany rozmiar");
    else if (!FArchiwum.Dolicz(static_cast<uint64_t>(ile)))
        FBlad = FNazwa + QStringLiteral(": ") + FArchiwum.BladSumy();
    if (!FBlad.isEmpty())
        return -1;
    FPrzeczytane += static_cast<uint64_t>(ile);
    return ile;
}

bool JestArchiwumZip(const QString& sciezka)
{
    try {
        // The constructor is the whole test and no entry is read; exceptions other than
        // EArchiwumZip go on to the caller.
        TZipOdczyt archiwum(sciezka);
        return true;
    } catch (const EArchiwumZip&) {
        return false;
    }
}
