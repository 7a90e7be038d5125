/*
 * Builds the window's three grids; they are registered first because the loop that makes them
 * editable and sizes them walks Siatki().
 */
#include "app/stanform_zleceniadoharm.h"

TStanForm_ZleceniaDoHarm::TStanForm_ZleceniaDoHarm() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_ZleceniaDoHarmonogramowania, &SG_ProcesyDoHarm, &SG_OperacjeDoHarm});
    for (TStringGrid* sg : Siatki()) {
        sg->SetOptions(sg->Options() | goEditing);
        sg->SetColCount(4);
        sg->SetRowCount(8);
    }
}
