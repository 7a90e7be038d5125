/*
 * Holds the non-template steps behind the header's walks: finding an operation's first field,
 * testing whether one pass over the fields suffices, and choosing which competence requirements
 * count as separate work.
 */
#include "schedule/operacjeprocesu.h"

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/wyszukiwanie.h"

THPole* TPolaOperacji::Pierwsze() const
{
    THPole* pierwsze = nullptr;
    for (std::size_t i = od_; i < do_ && !pierwsze; ++i) {
        THPole& pole = *proces_.ListaHPol[i];
        if (pole.wOperacjiZ == O_ && !pole.ListaUzupelnien.empty())
            pierwsze = &pole;
    }
    return pierwsze;
}

bool PolaWKolejnosciOperacji(const THProces& whp)
{
    if (!whp.wProcesuZ)
        return false;
    const auto& operacje = whp.wProcesuZ->ListaOperacjiZ;
    std::size_t j = 0;
    for (const auto& pole : whp.ListaHPol) {
        // j only moves forward, so a field whose operation was already passed runs it to the end.
        // For operations A, B, C, the fields A, A, C pass and A, C, B fail.
        while (j < operacje.size() && operacje[j].get() != pole->wOperacjiZ)
            ++j;
        if (j == operacje.size())
            return false;
    }
    return true;
}

THGrupaKompetencji* GrupaPracyWymagania(const THarm_RS* wh, const TKompetencja& k)
{
    if (!wh || !k.wGrupyKompetencji || k.wGrupyKompetencji->Zalezna)
        return nullptr;
    return HGrupaKompetencji(*wh, k.wGrupyKompetencji);
}

std::size_t LiczbaWymaganPracy(const TOperacjaTech* T)
{
    // Returning 0 for a null T keeps DlaGrupPracy from dereferencing it.
    if (!T || !O_S || !O_S->UstawieniaINI.UseHRPlanning)
        return 0;
    return T->ListaKompetencji.size();
}

const TKompetencja& WymaganiePracy(const TOperacjaTech& T, std::size_t i)
{
    return *T.ListaKompetencji[i];
}
