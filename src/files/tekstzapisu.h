// The text output of the JSON model and settings files: text collects in a
// buffer that goes to the device as UTF-8 in chunks of about half a million
// characters. A value whose writing fails is cut out of the buffer and
// replaced by an error marker, so the file stays valid JSON; once part of it
// has reached the device that is impossible and the write is interrupted.
#pragma once
#include <QIODevice>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "files/notatnikbledow.h"

// The write cannot go on.
class EZapisPrzerwany : public std::runtime_error {
public:
    explicit EZapisPrzerwany(const QString& message);
    QString Message() const;
};

class TTekstZapisu {
public:
    static constexpr qsizetype kPojemnosc = 589824;
    // A buffer holding more than this is flushed by ZrzucGdyPelny.
    static constexpr qsizetype kProgZrzutu = 524287;

    // The device is not owned and must be open for writing.
    explicit TTekstZapisu(QIODevice& strumien);

    void Dopisz(QStringView tekst) { FSb.append(tekst); }
    void Dopisz(QLatin1StringView tekst) { FSb.append(tekst); }
    void Dopisz(QChar znak) { FSb.append(znak); }
    // A JSON string: quote, backslash and the control characters escaped,
    // everything else ("/" included) as it is.
    void DopiszNapis(QStringView tekst);

    void ZrzucGdyPelny();
    // Converts the buffer to UTF-8 and writes it; EZapisPrzerwany when the
    // device takes less than all of it.
    void Zrzuc();

    int64_t Bajtow() const { return FBajtow; }
    int Zrzutow() const { return FZrzutow; }
    qsizetype Dlugosc() const { return FSb.size(); }

    // A point to cut the buffer back to.
    struct TZnacznik {
        qsizetype Dlugosc;
        int Zrzutow;
    };
    TZnacznik Znacznik() const { return {FSb.size(), FZrzutow}; }
    // Drops the text written since the mark; false (and nothing dropped) when
    // a flush came in between.
    bool Cofnij(const TZnacznik& znacznik);

private:
    QString FSb;
    QIODevice& FStrumien;
    int64_t FBajtow = 0;
    int FZrzutow = 0;
};

// The failure rules of the writer. `pisz` writes the value; an
// EZapisPrzerwany raised inside passes through untouched, any other
// exception is noted in `bledy` as its class + ": " + message.

// Where a failure is noted, spelled only when one happens: spelling it for
// every object made a large model's save several times slower.
using TSciezkaBledu = std::function<QString()>;

// Writes `"nazwa":` and the value. A failure is noted under sciezka + "." +
// nazwa and the field becomes `"nazwa":{"$blad":...}`; after a flush it
// interrupts the write ("blad pola po zrzucie bufora: " + klucz).
void PiszPoleChronione(TTekstZapisu& sb, TNotatnikBledow& bledy, const TSciezkaBledu& sciezka,
                       const QString& nazwa, const QString& klucz, const std::function<void()>& pisz);
// One element of an owning list, flushing a full buffer first. A failure is
// noted under `sciezka` and the element becomes `{"$blad":...}`; after a flush
// it interrupts ("blad elementu po zrzucie bufora: " + sciezka).
void PiszElementChroniony(TTekstZapisu& sb, TNotatnikBledow& bledy, const TSciezkaBledu& sciezka,
                          const std::function<void()>& pisz);
// A root: a failure is noted under the root's name and interrupts
// ("korzen " + nazwa + ": " + message).
void PiszKorzenChroniony(TNotatnikBledow& bledy, const QString& nazwa, const std::function<void()>& pisz);
