/*
 * Ties a schedule's worker to its model worker, whose capacity is read at each call.
 */
#include "schedule/thpracownik.h"

#include <limits>

#include "model/polamodelu.h"
#include "model/tpracownik.h"

// wpr must not be null, as its Id and capacity are read here.
THPracownik::THPracownik(TPracownik* wpr)
    : wPracownika(wpr)
{
    Id = QStringLiteral("hp") + wpr->Id;
    // Operations and calendar take nothing yet, so the full capacity is free.
    ListaZajetosci.push_back(
        std::make_unique<THPole_B>(0, std::numeric_limits<int32_t>::max(), wpr->Pojemnosc, 0, 0, false, false));
}

int32_t THPracownik::PojemnoscCalkowita() const
{
    return wPracownika ? wPracownika->Pojemnosc : 0;
}

const TFieldTable<THPracownik>& THPracownik::Pola()
{
    static const TFieldTable<THPracownik> pola = TabelaPolModelu<THPracownik>(PolaTHZasob<THPracownik>(), {});
    return pola;
}
