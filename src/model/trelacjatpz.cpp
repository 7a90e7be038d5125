#include "model/trelacjatpz.h"

#include "model/polamodelu.h"

const TFieldTable<TRelacjaTpz>& TRelacjaTpz::Pola()
{
    static const TFieldTable<TRelacjaTpz> pola = TabelaPolModelu<TRelacjaTpz>({
        ZORV_POLE_MODELU(TRelacjaTpz, TRelacjaTpz, Tpz),
    });
    return pola;
}
