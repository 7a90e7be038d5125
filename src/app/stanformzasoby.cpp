#include "app/stanformzasoby.h"

TStanFormZasoby::TStanFormZasoby() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_Stanowiska, &SG_ResourceBreaks, &SG_Pracownicy, &SG_PracownikKompetencje,
                 &sg_PracownikPrzerwyNadgodziny, &SG_GrupyKompetencji, &SG_PracownicyWGrupie, &SG_BazaKalendarzy,
                 &SG_KalendarzTerminy, &SG_KalendarzTerminyCykliczne, &SG_KalendarzWydajnosci});
    for (TStringGrid* sg : Siatki())
        sg->SetOptions(sg->Options() | goEditing);
    // Shown only: the members of a group and the derived efficiency periods.
    SG_PracownicyWGrupie.SetOptions(SG_PracownicyWGrupie.Options() & ~goEditing);
    SG_KalendarzWydajnosci.SetOptions(SG_KalendarzWydajnosci.Options() & ~goEditing);
    // The calendar's Id is read back, so its column is not a fixed one.
    SG_BazaKalendarzy.SetFixedCols(0);
}
