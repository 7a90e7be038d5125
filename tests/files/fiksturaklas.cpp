/*
 * Describes a chain of three small classes by hand: the type descriptions feed the class
 * descriptions, these form the type list, and the map refers to classes and fields by name. The
 * names are plain text, so renaming a field means changing the map too.
 */
#include "fiksturaklas.h"

#include "platform/opisklas.h"

namespace zorv::test {

const TOpisTypu& OpisTypuTFxRodzaj()
{
    // The names follow the enumerators from 0, so Awaria stands for 2; another order would
    // mislabel values.
    static const TOpisTypu typ = OpisWyliczenia<TFxRodzaj>(
        "TFxRodzaj", {QStringLiteral("Zmiana"), QStringLiteral("Przerwa"), QStringLiteral("Awaria")});
    return typ;
}

const TOpisTypu& OpisTypuDni()
{
    static const TOpisTypu typ = OpisZbioru<uint32_t>("TFxDni", OpisTypuTFxRodzaj());
    return typ;
}

const TOpisTypu& OpisTypuTFxRekord()
{
    static const TOpisTypu typ = OpisRekordu<TFxRekord>(
        "TFxRekord", {PoleRekordu("Od", "TFxRekord", &TFxRekord::Od), PoleRekordu("Waga", "TFxRekord", &TFxRekord::Waga)});
    return typ;
}

TOpisKlasy TFxA::OpisKlasy()
{
    return TBudowaOpisuKlasy<TFxA, TBazowa>("TFxA", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TFxA, Liczba))
        .Pole(ZORV_POLE_KLASY(TFxA, Rekord), OpisTypuTFxRekord())
        .Pole(ZORV_POLE_KLASY(TFxA, Dni), OpisTypuDni())
        .Pole(ZORV_POLE_KLASY(TFxA, Rodzaj), OpisTypuTFxRodzaj())
        .Pole(ZORV_POLE_KLASY(TFxA, Lista))
        .Pole(ZORV_POLE_KLASY(TFxA, wInny))
        .Create(0)
        .Opis();
}

TOpisKlasy TFxB::OpisKlasy()
{
    // Liczba is a string here and an integer in TFxA, so one object holds two fields of that name.
    return TBudowaOpisuKlasy<TFxB, TFxA>("TFxB", "TFxA", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TFxB, Liczba))
        .Pole(ZORV_POLE_KLASY(TFxB, Odwolania))
        .NowyBezParametrow()
        .Opis();
}

TOpisKlasy TFxC::OpisKlasy()
{
    return TBudowaOpisuKlasy<TFxC, TFxB>("TFxC", "TFxB", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TFxC, Poczatek))
        .Create(1)
        .Wzor([] { return static_cast<void*>(new TFxC(0)); })
        .Opis();
}

const TTypyModelu& TypyFikstury()
{
    static const TTypyModelu typy(
        {TBazowa::OpisKlasy(), TFxA::OpisKlasy(), TFxB::OpisKlasy(), TFxC::OpisKlasy()});
    return typy;
}

TMapaModelu MapaFikstury()
{
    // Built anew on each call, so a caller may change its copy freely.
    TMapaModelu m;
    m.Jednostki = {QStringLiteral("dziedzina")};
    m.Korzenie = {{QStringLiteral("Korzen"), QStringLiteral("TFxA")}};
    m.Wpisy = {{QStringLiteral("TFxA.Lista"), lWlasna, QStringLiteral("TFxA"), true, QString()},
               {QStringLiteral("TFxB.Odwolania"), lOdwolania, QStringLiteral("TFxA"), true, QString()}};
    return m;
}

} // namespace zorv::test
