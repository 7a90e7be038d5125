/*
 * Copies, rates and describes operation variants. Rating and set-up time depend on the global
 * settings object O_S and fall back to 0 while it does not exist.
 */
#include "model/twariantoperacji.h"

#include "app/obslugaT.h"
#include "model/tstanowisko.h"

TWariantOperacji::TWariantOperacji(TStanowisko* ws) : wStanowiska(ws) {}

void TWariantOperacji::KopiujZ(const TWariantOperacji& ww0)
{
    wStanowiska = ww0.wStanowiska;
    // Copies the pointers, so both variants name the same resources and neither owns them.
    ListaZasobowZaleznych = ww0.ListaZasobowZaleznych;
    t = ww0.t;
    tpz = ww0.tpz;
    Koszt = ww0.Koszt;
    NastepnaPoProcentach = ww0.NastepnaPoProcentach;
    ID_zewnetrzny = ww0.ID_zewnetrzny;
}

int32_t TWariantOperacji::Ocena() const
{
    if (!O_S)
        return 0;
    const Ustawienia_INI& u = O_S->UstawieniaINI;
    // With weights 2, 1 and 3, t 10, tpz 5 and Koszt 4 the result is 20 + 5 + 12 = 37.
    return u.WyborWariantu_t * t + u.WyborWariantu_tpz * tpz + u.WyborWariantu_koszt * Koszt;
}

int32_t TWariantOperacji::EwentualnyTpz() const
{
    return O_S && O_S->UstawieniaINI.UseSetupTimes ? tpz : 0;
}

QString TWariantOperacji::Opis() const
{
    // A variant without a workstation prints an empty Id.
    QString s = (wStanowiska ? wStanowiska->Id : QString()) + QStringLiteral(", t: ") + QString::number(t)
        + QStringLiteral(", tpz: ") + QString::number(tpz) + QStringLiteral(", koszt: ") + QString::number(Koszt)
        + QStringLiteral(", %: ") + QString::number(NastepnaPoProcentach) + QStringLiteral(", ID_zewn.: ")
        + QString::number(ID_zewnetrzny);
    if (!ListaZasobowZaleznych.empty()) {
        s += QStringLiteral(", Zasoby zależne (") + QString::number(ListaZasobowZaleznych.size())
            + QStringLiteral("):");
        // A null entry prints as empty text but still counts in the number in brackets.
        for (const ZASOB* z : ListaZasobowZaleznych)
            s += (z ? z->Id : QString()) + QStringLiteral(", ");
    }
    return s;
}

#define POLE(field) Field<TWariantOperacji>(#field, "TWariantOperacji", &TWariantOperacji::field)

// Holds just the numeric fields; the operation, workstation and dependent resources appear in
// OpisKlasy alone.
const TFieldTable<TWariantOperacji>& TWariantOperacji::Pola()
{
    static const TFieldTable<TWariantOperacji> pola = {
        POLE(NastepnaPoProcentach), POLE(NastepnaOpoznienie), POLE(t), POLE(tpz), POLE(Koszt), POLE(ID_zewnetrzny),
    };
    return pola;
}
#undef POLE

// The prototype is made with a null workstation, so the constructor must keep accepting nullptr.
TOpisKlasy TWariantOperacji::OpisKlasy()
{
    return TBudowaOpisuKlasy<TWariantOperacji>("TWariantOperacji", "", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TWariantOperacji, wOpTech))
        .Pole(ZORV_POLE_KLASY(TWariantOperacji, wStanowiska))
        .Pole(ZORV_POLE_KLASY(TWariantOperacji, ListaZasobowZaleznych))
        .Pole(ZORV_POLE_KLASY(TWariantOperacji, NastepnaPoProcentach))
        .Pole(ZORV_POLE_KLASY(TWariantOperacji, NastepnaOpoznienie))
        .Pole(ZORV_POLE_KLASY(TWariantOperacji, t))
        .Pole(ZORV_POLE_KLASY(TWariantOperacji, tpz))
        .Pole(ZORV_POLE_KLASY(TWariantOperacji, Koszt))
        .Pole(ZORV_POLE_KLASY(TWariantOperacji, ID_zewnetrzny))
        .Create(1)
        .Wzor([] { return static_cast<void*>(new TWariantOperacji(nullptr)); })
        .Opis();
}
