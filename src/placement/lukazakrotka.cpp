#include "placement/lukazakrotka.h"

#include <algorithm>
#include <limits>

#include "app/obslugaT.h"
#include "coverage/czaswykorzystany.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/wyszukiwanie.h"

namespace {

// The listing's rules that the answer rests on hold for the operation: it
// runs in one piece, waits for no next operation on its workstation, and
// the run log, which would show the trial, is off.
bool RegulyListowania(const THPole& whpo, const TOperacjaTech* op)
{
    if (!op || op->Preemption || op->Resumability || op->Relacja_z_Nastepna == 2 || whpo.JestPrzerwa())
        return false;
    return !O_S || !O_S->Log_Rejestracja;
}

} // namespace

TMiaraLuk MiaraLuk(const THarm_RS& wh, const THPole& whpo)
{
    TMiaraLuk miara;
    miara.wariantPola = whpo.wWariantu;
    const TOperacjaTech* op = OperacjaTechHPola(whpo);
    if (!RegulyListowania(whpo, op))
        return miara;
    const int64_t sztuk = LiczbaSztukHPola(whpo);
    const TCzasyNaHZasobach zuzyte = CzasyLacznieWykorzystaneNaHZasobach_2(wh, nullptr, whpo);
    const int64_t tjZuzyty = zuzyte.tj;
    const int64_t tpzZuzyty = zuzyte.tpz;
    // With no candidate listed no gap holds the field.
    int64_t najkrotsza = std::numeric_limits<int64_t>::max();
    for (TWariantOperacji* v : wh.ListaWybranychWariantow) {
        if (!v || !v->wStanowiska)
            continue;
        miara.wariant = v;
        if (!HStanowiskoWariantu(wh, v))
            continue;
        // A pre-planned or timeless variant gets a fixed slot; an
        // interchangeable unit counts its work otherwise; a set-up to lay
        // keeps short slots.
        const int64_t tpz = ClampToInt32(int64_t{v->EwentualnyTpz()} - tpzZuzyty);
        if ((v->wOpTech && v->wOpTech->WirtaLonZaplanowana) || v->t <= 0 || WspZamiennej(whpo, v) != 1.0 || tpz > 0)
            return {0, nullptr, whpo.wWariantu};
        najkrotsza = std::min<int64_t>(najkrotsza, ClampToInt32(int64_t{v->t} * sztuk - tjZuzyty));
    }
    miara.najkrotszaPraca = najkrotsza;
    return miara;
}

TSprawdzanieLuk& SprawdzanieLuk()
{
    static TSprawdzanieLuk sprawdzanie;
    return sprawdzanie;
}
