/*
 * Copies an operation variant's times and cost into the instance when it is built, and describes
 * the instance as text and as field tables. Later changes to the variant do not reach T, Tpz or
 * koszt. Opis still reads the workstation through the kept variant pointer, so its text joins
 * current and copied data.
 */
#include "model/twariantoperacjizlec.h"

#include "model/polamodelu.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"

// ww is read at once and must not be null; woz is only stored and may be null.
TWariantOperacjiZlec::TWariantOperacjiZlec(TWariantOperacji* ww, TOperacjaZlec* woz)
    : wOperacjiZlec(woz), wWariantuOperacji(ww), T(ww->t), Tpz(ww->tpz), koszt(ww->Koszt)
{
}

QString TWariantOperacjiZlec::Opis() const
{
    // Either link may be null: its Id then comes out empty but the separators stay, as in ", , t:
    // 5, tpz: 10".
    const TStanowisko* ws = wWariantuOperacji ? wWariantuOperacji->wStanowiska : nullptr;
    return (ws ? ws->Id : QString()) + QStringLiteral(", ") + (wOperacjiZlec ? wOperacjiZlec->Id : QString())
        + QStringLiteral(", t: ") + QString::number(T) + QStringLiteral(", tpz: ") + QString::number(Tpz);
}

#define POLE(field) ZORV_POLE_MODELU(TWariantOperacjiZlec, TWariantOperacjiZlec, field)

const TFieldTable<TWariantOperacjiZlec>& TWariantOperacjiZlec::Pola()
{
    static const TFieldTable<TWariantOperacjiZlec> pola = TabelaPolModelu<TWariantOperacjiZlec>({
        POLE(T),
        POLE(Tpz),
        POLE(koszt),
    });
    return pola;
}
#undef POLE

TOpisKlasy TWariantOperacjiZlec::OpisKlasy()
{
    return TBudowaOpisuKlasy<TWariantOperacjiZlec, TBazowa>("TWariantOperacjiZlec", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TWariantOperacjiZlec, wOperacjiZlec))
        .Pole(ZORV_POLE_KLASY(TWariantOperacjiZlec, wWariantuOperacji))
        .Pole(ZORV_POLE_KLASY(TWariantOperacjiZlec, T))
        .Pole(ZORV_POLE_KLASY(TWariantOperacjiZlec, Tpz))
        .Pole(ZORV_POLE_KLASY(TWariantOperacjiZlec, koszt))
        .Create(2)
        .Wzor([] { TWariantOperacji wariant(nullptr); return static_cast<void*>(new TWariantOperacjiZlec(&wariant, nullptr)); })
        .Opis();
}
