/*
 * Registers the grids of the test window and makes them editable.
 */
#include "app/stanform_testowy.h"

TStanForm_testowy::TStanForm_testowy() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_Stanowiska_Test, &StringGrid_MacierzTpz, &SG_ZleceniaP_Produkcyjne,
                 &SG_ProcesyZ_ZlecenProdukcyjnych, &SG_OperacjeZ_ProcesowZ, &SG_WariantyOperacjiZ,
                 &StringGrid_OcenaSelektywna, &StringGrid_RelacjeOperacji,
                 &StringGrid_StanowiskoMacierzTpz});
    // Runs after DodajSiatki, as it reaches registered grids only; their other options are kept.
    for (TStringGrid* sg : Siatki())
        sg->SetOptions(sg->Options() | goEditing);
}
