/*
 * Builds the group's twin in a schedule and derives its capacity from the current number of
 * selectable workers, counted afresh on each call.
 */
#include "schedule/thgrupakompetencji.h"

#include <limits>

#include "model/polamodelu.h"
#include "model/tgrupakompetencji.h"

THGrupaKompetencji::THGrupaKompetencji(TGrupaKompetencji* wgk0)
    : wGrupyKompetencji(wgk0)
{
    Id = QStringLiteral("hg") + wgk0->Id;
    // ListaWybranychHPracownikow is still empty here, so PojemnoscCalkowita() gives 0 and the
    // single interval runs from 0 to the int32_t maximum with capacity 0.
    ListaZajetosci.push_back(std::make_unique<THPole_B>(0, std::numeric_limits<int32_t>::max(),
                                                        PojemnoscCalkowita(), 0, 0, true, false));
}

int32_t THGrupaKompetencji::PojemnoscCalkowita() const
{
    return static_cast<int32_t>(ListaWybranychHPracownikow.size());
}

#define POLE(field) ZORV_POLE_MODELU(THGrupaKompetencji, THGrupaKompetencji, field)

const TFieldTable<THGrupaKompetencji>& THGrupaKompetencji::Pola()
{
    static const TFieldTable<THGrupaKompetencji> pola = TabelaPolModelu<THGrupaKompetencji>(
        PolaTHZasob<THGrupaKompetencji>(), {POLE(koniecOp), POLE(indeksKolejnosciGrupy)});
    return pola;
}
#undef POLE
