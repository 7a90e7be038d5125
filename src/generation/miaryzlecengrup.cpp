/*
 * Works out the costs of one scheduled order that its criteria group can switch off. Each cost
 * asks PrzelacznikGrupy first, which looks the group up anew through GrupaKryteriowZlecenia, so a
 * missing base, production order or group ends as 0 instead of an error.
 */
#include "generation/miaryzlecengrup.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tgrupakryteriowoceny.h"
#include "model/tzlecenieprod.h"
#include "platform/rounding.h"
#include "schedule/thzlecenie.h"

namespace {

// The switch and the measure come as member pointers, so the three penalty costs share one body.
// With the switch on, a measure of 3 and a Kara of 5 give 15.
int32_t KosztKary(const THZlecenie& whz, bool TGrupaKryteriowOceny::*przelacznik, int32_t (THZlecenie::*miara)() const)
{
    if (!PrzelacznikGrupy(whz, przelacznik) || !whz.wZleceniaP)
        return 0;
    return SaturatingMulInt32((whz.*miara)(), whz.wZleceniaP->Kara);
}

} // namespace

const TGrupaKryteriowOceny* GrupaKryteriowZlecenia(const THZlecenie& whz)
{
    const TBaza_Kryteriow* baza = BazaKryteriow();
    if (!baza || !whz.wZleceniaP)
        return nullptr;
    return baza->GrupaKryteriowOceny(whz.wZleceniaP->IdGrupyKryteriowOceny);
}

bool PrzelacznikGrupy(const THZlecenie& whz, bool TGrupaKryteriowOceny::*przelacznik)
{
    const TGrupaKryteriowOceny* grupa = GrupaKryteriowZlecenia(whz);
    return grupa && grupa->*przelacznik;
}

int32_t Kj(const THZlecenie& whz)
{
    if (!PrzelacznikGrupy(whz, &TGrupaKryteriowOceny::bKsum))
        return 0;
    // Starting at 0 keeps the result from going negative; costs 4, 9 and 2 give 9.
    int32_t kj = 0;
    for (const auto& proces : whz.ListaHProcesow)
        kj = std::max(kj, proces->Kj());
    return kj;
}

int32_t KLj(const THZlecenie& whz)
{
    return KosztKary(whz, &TGrupaKryteriowOceny::bKlat, &THZlecenie::Lj);
}

int32_t KTj(const THZlecenie& whz)
{
    return KosztKary(whz, &TGrupaKryteriowOceny::bKtar, &THZlecenie::Tj);
}

int32_t KEj(const THZlecenie& whz)
{
    return KosztKary(whz, &TGrupaKryteriowOceny::bKear, &THZlecenie::Ej);
}
