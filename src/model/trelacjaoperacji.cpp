/*
 * Gives the relation between two operations its readable text, its field table and its class
 * description.
 */
#include "model/trelacjaoperacji.h"

QString TRelacjaOperacji::Opis() const
{
    return QStringLiteral("Relacja: OperacjaPod=") + QString::number(OperacjaPod) + QStringLiteral(", OperacjaNad=")
        + QString::number(OperacjaNad) + QStringLiteral(", Procent=") + CurrToStr(Procent)
        + QStringLiteral(", Opoznienie=") + QString::number(Opoznienie) + QStringLiteral(", Typ=")
        + QString::number(Typ);
}

const TFieldTable<TRelacjaOperacji>& TRelacjaOperacji::Pola()
{
    // The table holds the inherited fields alone. Poprzednia and Nastepna are pointers and appear
    // only in OpisKlasy, so code that works from this table does not see them.
    static const TFieldTable<TRelacjaOperacji> pola = PolaTRelacja<TRelacjaOperacji>();
    return pola;
}

TOpisKlasy TRelacjaOperacji::OpisKlasy()
{
    return TBudowaOpisuKlasy<TRelacjaOperacji, TRelacja>("TRelacjaOperacji", "TRelacja", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TRelacjaOperacji, Poprzednia))
        .Pole(ZORV_POLE_KLASY(TRelacjaOperacji, Nastepna))
        .NowyBezParametrow()
        .Opis();
}
