#include "model/odswiezaniewidokow.h"

THakOdswiezWidok& HakOdswiezWidok()
{
    static THakOdswiezWidok hak;
    return hak;
}

void OdswiezWidok(TWidokModelu widok, int32_t wiersz)
{
    if (HakOdswiezWidok())
        HakOdswiezWidok()(widok, wiersz);
}
