#include "schedule/nieustawianiehpol.h"

#include "app/obslugaT.h"
#include "model/toperacjazlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

namespace {

// An order locked by its own flag and by the status of its production order.
bool ZlecenieZablokowaneB(const THPole& whpo)
{
    const THZlecenie* hz = whpo.wHProcesu ? whpo.wHProcesu->wHZlecenia : nullptr;
    return hz && hz->Zablokowane() && hz->wZleceniaP && hz->wZleceniaP->Status == u'b';
}

// Whether the phase of the run keeps the field's state as it is.
bool FazaZachowuje(const THPole& whpo)
{
    if (O_S && O_S->PlanowanieOperacjiPrzypietych)
        return false;
    if (O_S && O_S->PlanowanieOperacjiZablokowanych)
        return HPolePrzypiete(whpo);
    return HPolePrzypiete(whpo) || ZlecenieZablokowaneB(whpo);
}

} // namespace

bool HPolePrzypiete(const THPole& whpo)
{
    return whpo.wOperacjiZ && whpo.wOperacjiZ->DataStartMin() == whpo.wOperacjiZ->DataStartMax;
}

bool UstawioneFalseJesliMozliwe(THPole& whpo, int32_t OdChwili)
{
    if (!FazaZachowuje(whpo) && !whpo.Zakonczone && !whpo.Zablokowane && whpo.tRozp() >= OdChwili)
        whpo.Ustawione = false;
    return !whpo.Ustawione;
}
