// What a read of a model or settings file met: the counts, the foreign
// fields and classes, the errors and the remarks; the header check; the
// statistics line and the read report for the user.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>

#include "files/notatnikbledow.h"
#include "files/parserj.h"

class TRaportOdczytu {
public:
    static constexpr int kWersjaFormatu = 1;
    static constexpr int kWersjaMapy = 4;

    int FObiektow = 0;
    int FOdwolan = 0;
    int FNierozwiazanych = 0;
    int FPoza = 0;
    int FPominietych = 0;
    int FWPliku = -1;
    bool FNowszy = false;
    TNotatnikBledow FBledy;
    std::set<QString> FNieznanePola;
    std::set<QString> FNieznaneKlasy;
    QStringList FUwagi;

    void NotujBlad(const QString& klucz, const QString& opis) { FBledy.Notuj(klucz, opis); }
    // A reference whose id names no object: counted, the first five noted.
    void NotujNierozwiazane(int64_t id);

    // The root of a file of format `format`; EOdczytJSON when it is none.
    // A newer format or map version is noted and read on.
    void SprawdzNaglowek(const TWezel& korzen, const QString& format);
    // The "kontrola" section of a model file against the objects read.
    void SprawdzKontrole(const TWezel* kontrola);

    // "ODCZYT;kind;ok=...;...;czas_ms=..." with the first foreign fields and
    // the first error when there are any.
    QString Statystyka(const QString& rodzaj, bool ok, int idow, int klas, int64_t czasMs) const;
    // Remarks, foreign fields and classes, references without a target and
    // errors, as lines for the user; nothing without a list.
    void DoRaportu(QStringList* raport) const;
};
