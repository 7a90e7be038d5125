/*
 * Builds the field table of a plain relation from the template its descendants also instantiate,
 * and a class description that lists the same five fields for the class registry.
 */
#include "model/trelacja.h"

const TFieldTable<TRelacja>& TRelacja::Pola()
{
    static const TFieldTable<TRelacja> pola = PolaTRelacja<TRelacja>();
    return pola;
}

TOpisKlasy TRelacja::OpisKlasy()
{
    return TBudowaOpisuKlasy<TRelacja>("TRelacja", "", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TRelacja, OperacjaNad))
        .Pole(ZORV_POLE_KLASY(TRelacja, OperacjaPod))
        .Pole(ZORV_POLE_KLASY(TRelacja, Procent))
        .Pole(ZORV_POLE_KLASY(TRelacja, Opoznienie))
        .Pole(ZORV_POLE_KLASY(TRelacja, Typ))
        .Create(0)
        .Opis();
}
