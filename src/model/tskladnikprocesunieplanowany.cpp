/*
 * Copies and describes an unscheduled component of a process. The copy, the field table and the
 * class description each spell out the same seven fields by hand, so a new field has to be added
 * in all three.
 */
#include "model/tskladnikprocesunieplanowany.h"

#include "model/polamodelu.h"

void TSkladnikProcesuNieplanowany::KopiujZ(const TSkladnikProcesuNieplanowany& wspn0)
{
    // The inherited TBazowa part is not assigned, so the target keeps its own identity and can be
    // filled from another component without becoming its duplicate.
    Projekt = wspn0.Projekt;
    Ilosc = wspn0.Ilosc;
    NumerS = wspn0.NumerS;
    NazwaCzesciGlownej = wspn0.NazwaCzesciGlownej;
    Opis = wspn0.Opis;
    DoWyciecia = wspn0.DoWyciecia;
    Uwagi = wspn0.Uwagi;
}

#define POLE(field) ZORV_POLE_MODELU(TSkladnikProcesuNieplanowany, TSkladnikProcesuNieplanowany, field)

// The table is built once, on the first call, and later calls share it. The inherited fields are
// left to TabelaPolModelu.
const TFieldTable<TSkladnikProcesuNieplanowany>& TSkladnikProcesuNieplanowany::Pola()
{
    static const TFieldTable<TSkladnikProcesuNieplanowany> pola = TabelaPolModelu<TSkladnikProcesuNieplanowany>({
        POLE(Ilosc),
        POLE(Projekt),
        POLE(NumerS),
        POLE(NazwaCzesciGlownej),
        POLE(Opis),
        POLE(DoWyciecia),
        POLE(Uwagi),
    });
    return pola;
}
#undef POLE

TOpisKlasy TSkladnikProcesuNieplanowany::OpisKlasy()
{
    return TBudowaOpisuKlasy<TSkladnikProcesuNieplanowany, TBazowa>("TSkladnikProcesuNieplanowany", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TSkladnikProcesuNieplanowany, Ilosc))
        .Pole(ZORV_POLE_KLASY(TSkladnikProcesuNieplanowany, Projekt))
        .Pole(ZORV_POLE_KLASY(TSkladnikProcesuNieplanowany, NumerS))
        .Pole(ZORV_POLE_KLASY(TSkladnikProcesuNieplanowany, NazwaCzesciGlownej))
        .Pole(ZORV_POLE_KLASY(TSkladnikProcesuNieplanowany, Opis))
        .Pole(ZORV_POLE_KLASY(TSkladnikProcesuNieplanowany, DoWyciecia))
        .Pole(ZORV_POLE_KLASY(TSkladnikProcesuNieplanowany, Uwagi))
        .NowyBezParametrow()
        .Opis();
}
