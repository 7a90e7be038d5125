// The errors of one model or settings file write or read: all are counted,
// the first 20 are described as key + ": " + text.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <utility>

class TNotatnikBledow {
public:
    static constexpr int kOpisow = 20;

    void Notuj(const QString& klucz, const QString& opis);
    int Liczba() const { return FBledow; }
    const QStringList& Opisy() const { return FOpisyBledow; }
    // ";pierwszy_blad=" and the first description fit for a statistics line,
    // or "" without errors.
    QString PierwszyBlad() const;

private:
    int FBledow = 0;
    QStringList FOpisyBledow;
};

// przedrostek + ";" + rodzaj + ";ok=0|1" and ";name=value" for each field.
QString LiniaStatystyki(const QString& przedrostek, const QString& rodzaj, bool ok,
                        std::initializer_list<std::pair<const char*, int64_t>> pola);
// A text fit for one field of a statistics line: ";" becomes "," and each
// line break (CR LF, LF or CR) a blank.
QString DoStatystyki(QString tekst);
// The statistics line of a write or read that an exception ended before it
// could count: przedrostek + ";" + rodzaj + ";ok=0;pierwszy_blad=" + class
// + ": " + message ("ZAPIS;model;ok=0;pierwszy_blad=...").
QString StatystykaWyjatku(const QString& przedrostek, const QString& rodzaj, const std::exception& e);
