/*
 * Copies, compares and prints time slots; the two printed forms differ in detail, and neither
 * changes the slot.
 */
#include "model/ttermin.h"

#include <bit>
#include <cstdint>

#include "platform/formatfloat.h"
#include "platform/formattext.h"

void TTermin::KopiujZ(const TTermin& wt)
{
    *this = wt;
}

bool RowneTerminy(const TTermin& a, const TTermin& b)
{
    // Comparing bits makes a NaN equal to itself and tells 0.0 from -0.0, which == would not.
    return a.Trozp == b.Trozp && a.Tzak == b.Tzak && a.tjZuzyty == b.tjZuzyty && a.IdNaGancie == b.IdNaGancie
           && a.Pojemnosc == b.Pojemnosc && a.Poj_Wolna == b.Poj_Wolna && a.Poj_Zajeta == b.Poj_Zajeta
           && std::bit_cast<uint64_t>(a.tjZuzytyR) == std::bit_cast<uint64_t>(b.tjZuzytyR) && a.Typ == b.Typ
           && a.HPoleB_ZListyZaj == b.HPoleB_ZListyZaj && a.Flaga == b.Flaga;
}

QString TTermin::TypOpis() const
{
    switch (Typ) {
    case 1: return QStringLiteral("tj");
    case 2: return QStringLiteral("tpz");
    default: return QStringLiteral("Nn");
    }
}

QString TTermin::OpisFull() const
{
    // For 10 to 25 with tjZuzyty 12 and tjZuzytyR 0 this gives "15/12/R0"; longer text is cut at
    // 20 characters.
    const QString czasy = (QString::number(Tzak - Trozp) + u'/' + QString::number(tjZuzyty) + QStringLiteral("/R")
                           + FormatFloat(QStringLiteral("0.##"), tjZuzytyR))
                              .left(20);
    // Passing both texts in one call fills %3 and %4 together, so neither is searched for markers.
    return QStringLiteral("[%1-%2,%3,%4,Id%5q%6w%7z%8]")
        .arg(Trozp)
        .arg(Tzak)
        .arg(czasy, TypOpis())
        .arg(IdNaGancie)
        .arg(Pojemnosc)
        .arg(Poj_Wolna)
        .arg(Poj_Zajeta);
}

QString TTermin::Opis() const
{
    return Format(QStringLiteral("[%d-%d,%d/R%f]"), {Trozp, Tzak, tjZuzyty, tjZuzytyR});
}
