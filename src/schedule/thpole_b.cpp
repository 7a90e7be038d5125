/*
 * Sets up one interval of a resource's occupancy and renders it as a short text. The constructor
 * stores its arguments unchecked, and the text is derived afresh from the members at each call.
 */
#include "schedule/thpole_b.h"

#include "model/polamodelu.h"

// The calendar flag comes before the resumption flag here, the reverse of the member order; both
// are bool, so a swap would compile unnoticed.
THPole_B::THPole_B(int32_t tRozpoczecia, int32_t tZakonczenia, int32_t CalkowitaPojemnosc, int32_t LiczbaOperacji,
                   int32_t LiczbaPrzerw, bool CzyPochodziOdKalendarza, bool CzyResumPossible)
    : tRozp(tRozpoczecia)
    , tZak(tZakonczenia)
    , PojemnoscCalkowita(CalkowitaPojemnosc)
    , LiczbaZajPrzezOp(LiczbaOperacji)
    , LiczbaZajPrzezKal(LiczbaPrzerw)
    , ResumPossible(CzyResumPossible)
    , OdKalendarza(CzyPochodziOdKalendarza)
{
}

QString THPole_B::Opis() const
{
    // A span from 0 to 60 with capacity 2, one operation, no breaks and both flags false reads
    // "*(0-60,60) q2 1op,0K,Op,nRes"; the star appears because 1 is below 2.
    QString s = QStringLiteral("(%1-%2,%3) q%4 %5op,%6K,")
                    .arg(tRozp)
                    .arg(tZak)
                    .arg(tTrwania())
                    .arg(PojemnoscCalkowita)
                    .arg(LiczbaZajPrzezOp)
                    .arg(LiczbaZajPrzezKal);
    s += OdKalendarza ? QStringLiteral("Kal") : QStringLiteral("Op");
    s += ResumPossible ? QStringLiteral(",Res") : QStringLiteral(",nRes");
    // The sum wraps like the rest of the integer arithmetic of the model.
    if (static_cast<int32_t>(static_cast<uint32_t>(LiczbaZajPrzezOp) + static_cast<uint32_t>(LiczbaZajPrzezKal))
        < PojemnoscCalkowita)
        s.prepend(u'*');
    return s;
}

#define POLE(field) ZORV_POLE_MODELU(THPole_B, THPole_B, field)

const TFieldTable<THPole_B>& THPole_B::Pola()
{
    static const TFieldTable<THPole_B> pola = TabelaPolModelu<THPole_B>({
        POLE(tRozp),
        POLE(tZak),
        POLE(PojemnoscCalkowita),
        POLE(LiczbaZajPrzezOp),
        POLE(LiczbaZajPrzezKal),
        POLE(IloscWsaduLacznie),
        POLE(ResumPossible),
        POLE(OdKalendarza),
    });
    return pola;
}
#undef POLE
