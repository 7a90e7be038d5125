#include "schedule/jednostkizamienne.h"

#include <algorithm>

#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/wyszukiwanie.h"

namespace {

int32_t NajdluzszyCzasJednostkowy(const TOperacjaTech& wo)
{
    int32_t najdluzszy = 0;
    for (const auto& wariant : wo.ListaWariantow)
        najdluzszy = std::max(najdluzszy, wariant->t);
    return najdluzszy;
}

} // namespace

bool ZamiennaWJednostkachOperacji(const TOperacjaTech* wo)
{
    if (!wo || !wo->ZamianaZasobow || wo->WydajnoscAuto || wo->LiczbaZasobowMax > 1 || wo->ListaWariantow.size() < 2)
        return false;
    const auto& warianty = wo->ListaWariantow;
    const bool dodatnie = std::all_of(warianty.begin(), warianty.end(), [](const auto& w) { return w->t > 0; });
    const bool rowne = std::all_of(warianty.begin(), warianty.end(),
                                   [&](const auto& w) { return w->t == warianty.front()->t; });
    return dodatnie && !rowne;
}

double WspZamiennej(const THPole& whpo, const TWariantOperacji* ww)
{
    const TOperacjaTech* wo = OperacjaTechHPola(whpo);
    if (!ww || ww->t <= 0 || !ZamiennaWJednostkachOperacji(wo))
        return 1.0;
    const int32_t najdluzszy = NajdluzszyCzasJednostkowy(*wo);
    if (najdluzszy <= 0 || najdluzszy == ww->t)
        return 1.0;
    return static_cast<double>(najdluzszy) / ww->t;
}

int32_t TjOdniesieniaZamiennej(const THPole& whpo)
{
    const TOperacjaTech* wo = OperacjaTechHPola(whpo);
    if (!ZamiennaWJednostkachOperacji(wo))
        return 0;
    const THZlecenie* hz = whpo.wHProcesu ? whpo.wHProcesu->wHZlecenia : nullptr;
    return ClampToInt32(int64_t{NajdluzszyCzasJednostkowy(*wo)} * (hz ? hz->LiczbaSztuk : 0));
}
