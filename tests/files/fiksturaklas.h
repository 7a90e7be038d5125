// A small hierarchy of model-like classes with their descriptions: TFxA
// (a record, a set, an enumeration, an owning list, a "w" reference),
// TFxB derived from it (repeats a field name, no constructor of its own)
// and TFxC derived from TFxB (only a constructor with a parameter).
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "files/mapamodelu.h"
#include "files/typymodelu.h"
#include "model/tbazowa.h"

namespace zorv::test {

enum class TFxRodzaj : int32_t { Zmiana, Przerwa, Awaria };

struct TFxRekord {
    int32_t Od = 0;
    double Waga = 0;
};

class TFxB;

class TFxA : public TBazowa {
public:
    int32_t Liczba = 0;
    TFxRekord Rekord;
    uint32_t Dni = 0;
    TFxRodzaj Rodzaj = TFxRodzaj::Zmiana;
    std::vector<std::unique_ptr<TFxA>> Lista;
    TFxA* wInny = nullptr;

    static TOpisKlasy OpisKlasy();
};

class TFxB : public TFxA {
public:
    QString Liczba;
    std::vector<TFxA*> Odwolania;

    static TOpisKlasy OpisKlasy();
};

class TFxC : public TFxB {
public:
    explicit TFxC(int32_t poczatek) : Poczatek(poczatek) {}
    int32_t Poczatek = 0;

    static TOpisKlasy OpisKlasy();
};

const TOpisTypu& OpisTypuTFxRodzaj();
const TOpisTypu& OpisTypuDni();
const TOpisTypu& OpisTypuTFxRekord();

// TBazowa's description and the three classes, in the unit "dziedzina".
const TTypyModelu& TypyFikstury();
// A map over them: TFxA.Lista owns TFxA elements, TFxB.Odwolania refers to
// TFxA, root "Korzen" of class TFxA.
TMapaModelu MapaFikstury();

} // namespace zorv::test
