#include "generation/tgrupakryteriowoceny.h"

#include <cstddef>

#include "model/polamodelu.h"

namespace {

using TPrzelacznik = bool TGrupaKryteriowOceny::*;

constexpr std::array<TPrzelacznik, 16> kPrzelaczniki = {
    &TGrupaKryteriowOceny::bCmax, &TGrupaKryteriowOceny::bCsr,   &TGrupaKryteriowOceny::bFmax,
    &TGrupaKryteriowOceny::bFsr,  &TGrupaKryteriowOceny::bLmax,  &TGrupaKryteriowOceny::bLsr,
    &TGrupaKryteriowOceny::bTmax, &TGrupaKryteriowOceny::bTsr,   &TGrupaKryteriowOceny::bEmax,
    &TGrupaKryteriowOceny::bEsr,  &TGrupaKryteriowOceny::bU,     &TGrupaKryteriowOceny::bKsum,
    &TGrupaKryteriowOceny::bKlat, &TGrupaKryteriowOceny::bKtar,  &TGrupaKryteriowOceny::bKear,
    &TGrupaKryteriowOceny::bYvLpc,
};

} // namespace

void TGrupaKryteriowOceny::UstawPrzelaczniki(const TPrzelaczniki& przelaczniki)
{
    for (std::size_t i = 0; i < kPrzelaczniki.size(); ++i)
        this->*kPrzelaczniki[i] = przelaczniki[i];
}

TGrupaKryteriowOceny::TPrzelaczniki TGrupaKryteriowOceny::Przelaczniki() const
{
    TPrzelaczniki wynik{};
    for (std::size_t i = 0; i < kPrzelaczniki.size(); ++i)
        wynik[i] = this->*kPrzelaczniki[i];
    return wynik;
}

#define POLE(field) ZORV_POLE_MODELU(TGrupaKryteriowOceny, TGrupaKryteriowOceny, field)

const TFieldTable<TGrupaKryteriowOceny>& TGrupaKryteriowOceny::Pola()
{
    static const TFieldTable<TGrupaKryteriowOceny> pola = TabelaPolModelu<TGrupaKryteriowOceny>({
        POLE(Idi),   POLE(bCmax), POLE(bCsr),  POLE(bFmax), POLE(bFsr), POLE(bLmax), POLE(bLsr),
        POLE(bTmax), POLE(bTsr),  POLE(bEmax), POLE(bEsr),  POLE(bU),   POLE(bKsum), POLE(bKlat),
        POLE(bKtar), POLE(bKear), POLE(bYvLpc), POLE(Cmax), POLE(Csr),  POLE(Fmax),  POLE(Fsr),
        POLE(Lmax),  POLE(Lsr),   POLE(Tmax),  POLE(Tsr),   POLE(Emax), POLE(Esr),   POLE(U),
        POLE(Ksum),  POLE(Klat),  POLE(Ktar),  POLE(Kear),  POLE(YvLpc),
    });
    return pola;
}
