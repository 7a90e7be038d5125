// The two files of the native model pair as one stream each way: the text
// file of one value a line (Windows-1250, CR LF) and the file of 32-bit
// little-endian integers, written and read in lockstep.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/tcolor.h"
#include "platform/tdatetime.h"

// Collects both files in memory; the writer stores them once complete.
class TZapisMro {
public:
    // Names the object whose values follow, for the message of a text the
    // file cannot carry; objects nest (a period of a calendar).
    class TObiekt {
    public:
        TObiekt(TZapisMro& z, const QString& rodzaj, const QString& id);
        ~TObiekt();
        TObiekt(const TObiekt&) = delete;
        TObiekt& operator=(const TObiekt&) = delete;

    private:
        TZapisMro& z_;
    };

    void Int(int32_t value);
    // A count of a list, which a 32-bit record must hold.
    void Liczba(std::size_t count);
    // A text stored as it is. A reader takes CR and LF each as a line end,
    // so a text holding one cannot be read back: it throws EInOutError
    // naming the object and the field, and the caller writes nothing.
    void Tekst(const QString& text, const char* pole = nullptr);
    // A free text, its line breaks removed.
    void TekstWolny(const QString& text);
    void Bool(bool value);
    void Real(double value);
    void Data(TDateTime value);
    void Kolor(TColor value);

    const QByteArray& PlikT() const { return tekst_; }
    const QByteArray& PlikI() const { return liczby_; }

private:
    QByteArray tekst_;
    QByteArray liczby_;
    QByteArray linia_;
    QStringList obiekty_;
};

// Reads both files from memory. An end of either file before the value
// asked for throws EInOutError; a malformed value throws EConvertError.
class TOdczytMro {
public:
    TOdczytMro(QByteArray plikT, QByteArray plikI);

    int32_t Int();
    // An integer that counts stored items: a negative one reads as 0.
    int32_t Liczba();
    // A line of the text file; bytes the code page leaves undefined read as
    // the replacement character.
    QString Tekst();
    bool Bool();
    double Real();
    // The first character of a line (a blank for an empty line).
    QChar Znak();
    void PominTekst(int ile);
    void PominInt(int ile);
    // Throws EInOutError unless `liczba` items of at least `linii` lines and
    // `liczb` integers each can still follow: a count from the file must not
    // make the reader build what the file cannot fill.
    void Wymagaj(int64_t liczba, int64_t linii, int64_t liczb) const;

private:
    QByteArray tekst_;
    QByteArray liczby_;
    qsizetype pozT_ = 0;
    qsizetype pozI_ = 0;
};
