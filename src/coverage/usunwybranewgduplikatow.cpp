#include "coverage/usunwybranewgduplikatow.h"

#include <algorithm>
#include <vector>

#include "coverage/tptgrupy.h"
#include "coverage/tptzasobu.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/wyszukiwanie.h"

namespace {

template <class T>
void UsunPierwszy(std::vector<T*>& lista, const T* element)
{
    if (!element)
        return;
    const auto it = std::find(lista.begin(), lista.end(), element);
    if (it != lista.end())
        lista.erase(it);
}

// The scheduled worker the candidate stands for: its own, or for a
// workstation entry the worker whose model worker has the workstation's Id.
THPracownik* HPracownikZasobu(const THarm_RS& wh, const TPTZasobu& wptz)
{
    if (wptz.whPracownika)
        return wptz.whPracownika;
    if (wptz.wHStanowiska && wptz.wHStanowiska->wStanowiska)
        return HPracownikByIDPracownika(wh, wptz.wHStanowiska->wStanowiska->Id);
    return nullptr;
}

// The variant of wOp the candidate stands for: on its workstation, or for a
// worker entry on the workstation with the worker's Id.
TWariantOperacji* WariantZasobu(const TOperacjaTech& wOp, const TPTZasobu& wptz)
{
    if (wptz.wHStanowiska)
        return wOp.WariantByWStanowiska(wptz.wHStanowiska->wStanowiska);
    if (wptz.whPracownika && wptz.whPracownika->wPracownika)
        return wOp.WariantByIdStanowiska(wptz.whPracownika->wPracownika->Id);
    return nullptr;
}

} // namespace

void UsunZListWybranychZasobowWgDuplikatowPTzasobu(THarm_RS& wh, const TPTZasobu& wptz, const TOperacjaTech* wOp)
{
    for (const TPTZasobu* duplikat : wptz.ListaDuplikatow) {
        const TPTGrupy* grupa = duplikat->wPTGrupy;
        if (!grupa)
            continue;
        if (grupa->wHGrupyK)
            UsunPierwszy(grupa->wHGrupyK->ListaWybranychHPracownikow, HPracownikZasobu(wh, wptz));
        else if (wOp)
            UsunPierwszy(wh.ListaWybranychWariantow, WariantZasobu(*wOp, wptz));
    }
}
