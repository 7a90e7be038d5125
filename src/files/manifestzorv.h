// The manifest of a model package ("manifest.json"): what the package holds,
// who wrote it and when, composed as fixed text and read back leniently; the
// contents list it shares with the writer's result text.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/tdatetime.h"

// The format version this program writes and reads.
constexpr int32_t kWersjaFormatuZorv = 1;

// One part of a package as it was attempted.
struct TCzescRaportu {
    QString Plik;
    bool Ok = false;
    QString Opis; // without line breaks
};

// The description with every CR and LF as a blank.
TCzescRaportu CzescRaportu(const QString& plik, bool ok, const QString& opis);

// One line per part, "plik; ok; opis" or "plik; BLAD; opis", each ended by
// CR LF.
QString TekstWyniku(const QList<TCzescRaportu>& zawartosc);

// A JSON string: TAB, LF, CR, quote and backslash escaped by letter, any other
// character below 32 as \u and four upper-case hexadecimal digits, the rest
// unchanged.
QString JsonEscapedString(const QString& text);

// {"plik":...,"wersja":...,"md5":...,"rozmiar":...,"dataPliku":...} of the
// program file; the digest is computed once per program file and kept.
QString ProgramInfoJson();
// {"separatorDziesietny":...,"formatDaty":...,"windows":...,"lcid":...}:
// "windows" holds the operating system's name and kernel version, "lcid"
// the locale identifier of the system locale (LocaleIdentifier).
QString ComputerInfoJson();
// The locale identifier of a locale name ("pl_PL" 1045, "en_US" 1033, ...);
// 4096, the identifier of a locale that has none of its own, for the rest.
int32_t LocaleIdentifier(const QString& nazwaLocale);

struct TDaneManifestu {
    QString Rodzaj; // "model", "raport" or "raport-awarii"
    bool Anonimowy = false;
    TDateTime DataZapisu;
    QString PlikModelu;
    // A report with an exception: its class and message.
    std::optional<std::pair<QString, QString>> Wyjatek;
    int32_t Pseudonimy = 0; // anonymised only
    QList<TCzescRaportu> Zawartosc;
};

// The manifest's text, members in their fixed order.
QString ManifestJson(const TDaneManifestu& dane);

// A manifest as read back.
struct TOpisPaczki {
    QString Rodzaj;
    QString Tryb;
    QString Program_;
    QString DataZapisu;
    QString Wyjatek;
    int32_t WersjaFormatu = 0;
    bool JestManifest = false; // the bytes were a JSON object
};

// Never raises: bytes that are no JSON object give JestManifest false and
// the rest empty.
void ReadManifest(const QByteArray& bajty, TOpisPaczki& opis);
