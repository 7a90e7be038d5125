/*
 * Turns a field's place in the schedule into an earliest start on a fixed cycle grid. The
 * positions of its order and of its operation are found by linear search, added and multiplied by
 * the cycle length; a start rounded up to the grid is then held to at least that product.
 */
#include "schedule/cyklrozpoczecia.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "platform/rounding.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"

namespace {

template <class Lista, class T>
int64_t Pozycja(const Lista& lista, const T* element)
{
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].get() == element)
            return static_cast<int64_t>(i);
    return -1;
}

int64_t PozycjaZlecenia(const THPole& whpo)
{
    const THZlecenie* hz = HZlecenieHPola(whpo);
    const THarm_RS* wh = hz ? hz->wh : whpo.wh;
    return wh ? Pozycja(wh->ListaHZlecen, hz) : -1;
}

int64_t PozycjaOperacji(const THPole& whpo)
{
    const TOperacjaTech* ot = OperacjaTechHPola(whpo);
    return ot && ot->wProcesuT ? Pozycja(ot->wProcesuT->ListaOperacjiTechnol, ot) : -1;
}

} // namespace

int32_t PlanoweRozpoczecieWgCyklu(const THPole& whpo, int32_t dlgCyklu)
{
    if (dlgCyklu < 1)
        return 0;
    return ClampToInt32(int64_t{dlgCyklu} * (PozycjaZlecenia(whpo) + PozycjaOperacji(whpo)));
}

int32_t DosunDoCyklu(const THPole& whpo, int32_t w)
{
    if (!O_S || !O_S->UstawieniaINI_YV.UstalonyCyklRozpOperacji)
        return w;
    const int32_t dlugosc = O_S->UstawieniaINI_YV.YVCykl;
    if (dlugosc < 1)
        return w;
    int64_t wynik = w;
    // With a cycle of 10, a start of 23 leaves remainder 3 and moves to 30; a negative start has
    // no positive remainder and is not rounded.
    if (w % dlugosc > 0)
        wynik += dlugosc - w % dlugosc;
    return std::max(ClampToInt32(wynik), PlanoweRozpoczecieWgCyklu(whpo, dlugosc));
}
