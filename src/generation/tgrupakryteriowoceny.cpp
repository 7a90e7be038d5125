/*
 * Holds the tables that let a criteria group's named fields be handled in bulk. One table of
 * member pointers maps positions to the sixteen switches, and both the setter and the getter go
 * through it, so they agree on the order. Two further tables describe the fields by name, Pola for
 * the model files and OpisKlasy for the class description. A field added to the class has to be
 * entered in each table that should know it, since nothing here derives one from another.
 */
#include "generation/tgrupakryteriowoceny.h"

#include <cstddef>

#include "model/polamodelu.h"

namespace {

using TPrzelacznik = bool TGrupaKryteriowOceny::*;

// A switch's position here is its index in TPrzelaczniki, so index 0 is bCmax, 4 is bLmax and 15
// is bYvLpc. Reordering the entries changes what callers' arrays mean. The size is fixed: an extra
// entry does not compile, while a missing one leaves a null member pointer that the loops below
// would dereference.
constexpr std::array<TPrzelacznik, 16> kPrzelaczniki = {
    &TGrupaKryteriowOceny::bCmax, &TGrupaKryteriowOceny::bCsr,   &TGrupaKryteriowOceny::bFmax,
    &TGrupaKryteriowOceny::bFsr,  &TGrupaKryteriowOceny::bLmax,  &TGrupaKryteriowOceny::bLsr,
    &TGrupaKryteriowOceny::bTmax, &TGrupaKryteriowOceny::bTsr,   &TGrupaKryteriowOceny::bEmax,
    &TGrupaKryteriowOceny::bEsr,  &TGrupaKryteriowOceny::bU,     &TGrupaKryteriowOceny::bKsum,
    &TGrupaKryteriowOceny::bKlat, &TGrupaKryteriowOceny::bKtar,  &TGrupaKryteriowOceny::bKear,
    &TGrupaKryteriowOceny::bYvLpc,
};

} // namespace

// Overwrites all sixteen switches, including those passed as false, so to change one a caller
// takes Przelaczniki(), alters that element and passes the array back. The numeric values of the
// same measures, such as Cmax beside bCmax, are not touched.
void TGrupaKryteriowOceny::UstawPrzelaczniki(const TPrzelaczniki& przelaczniki)
{
    for (std::size_t i = 0; i < kPrzelaczniki.size(); ++i)
        this->*kPrzelaczniki[i] = przelaczniki[i];
}

// The inverse of UstawPrzelaczniki: feeding its result back leaves the group unchanged. The array
// is a copy, so later changes to the group do not reach it.
TGrupaKryteriowOceny::TPrzelaczniki TGrupaKryteriowOceny::Przelaczniki() const
{
    TPrzelaczniki wynik{};
    for (std::size_t i = 0; i < kPrzelaczniki.size(); ++i)
        wynik[i] = this->*kPrzelaczniki[i];
    return wynik;
}

// Shortens the entries of the table below and is undefined right after it, so the name stays free
// for other code.
#define POLE(field) ZORV_POLE_MODELU(TGrupaKryteriowOceny, TGrupaKryteriowOceny, field)

const TFieldTable<TGrupaKryteriowOceny>& TGrupaKryteriowOceny::Pola()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program ends. ListaZlecen is left out because its pointers refer to orders of one
    // schedule and mean nothing once that schedule is gone.
    static const TFieldTable<TGrupaKryteriowOceny> pola = TabelaPolModelu<TGrupaKryteriowOceny>({
        POLE(Idi),   POLE(bCmax), POLE(bCsr),  POLE(bFmax), POLE(bFsr), POLE(bLmax), POLE(bLsr),
        POLE(bTmax), POLE(bTsr),  POLE(bEmax), POLE(bEsr),  POLE(bU),   POLE(bKsum), POLE(bKlat),
        POLE(bKtar), POLE(bKear), POLE(bYvLpc), POLE(Cmax), POLE(Csr),  POLE(Fmax),  POLE(Fsr),
        POLE(Lmax),  POLE(Lsr),   POLE(Tmax),  POLE(Tsr),   POLE(Emax), POLE(Esr),   POLE(U),
        POLE(Ksum),  POLE(Klat),  POLE(Ktar),  POLE(Kear),  POLE(YvLpc),
    });
    return pola;
}
#undef POLE

TOpisKlasy TGrupaKryteriowOceny::OpisKlasy()
{
    // Unlike Pola, this description includes ListaZlecen. The base class is given both as a
    // template argument and as a string, and the two have to name the same class.
    return TBudowaOpisuKlasy<TGrupaKryteriowOceny, TBazowa>("TGrupaKryteriowOceny", "TBazowa", "baza_wiedzy")
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Idi))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, ListaZlecen))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bCmax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bCsr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bFmax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bFsr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bLmax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bLsr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bTmax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bTsr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bEmax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bEsr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bU))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bKsum))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bKlat))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bKtar))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bKear))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, bYvLpc))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Cmax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Csr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Fmax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Fsr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Lmax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Lsr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Tmax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Tsr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Emax))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Esr))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, U))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Ksum))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Klat))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Ktar))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, Kear))
        .Pole(ZORV_POLE_KLASY(TGrupaKryteriowOceny, YvLpc))
        .NowyBezParametrow()
        .Opis();
}
