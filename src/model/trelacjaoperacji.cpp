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
    static const TFieldTable<TRelacjaOperacji> pola = PolaTRelacja<TRelacjaOperacji>();
    return pola;
}
