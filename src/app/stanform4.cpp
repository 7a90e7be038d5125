/*
 * Prepares the state of the evaluation window: its grids are registered, two scales of importance
 * degrees are offered with the finer one chosen, and the controls of the matrix page are switched
 * together.
 */
#include "app/stanform4.h"

#include "app/obslugaT.h"
#include "generation/tbaza_kryteriow.h"

TStanForm4::TStanForm4() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_Eksperci, &SG_KryteriaOceny, &SG_StopnieWaznosci, &SG_OcenioneWariantyH, &SG_GrupyKryteriow});
    CheckBox_ZWagami.SetChecked(true);
    ComboBox_StopnieWaznosci.Add(QStringLiteral("{0/0.5/1}"));
    ComboBox_StopnieWaznosci.Add(QStringLiteral("{0/0.25/0.5/0.75/1}"));
    ComboBox_StopnieWaznosci.SetItemIndex(1);
    const TBaza_Kryteriow* baza = BazaKryteriow();
    // Without a criteria base the matrix page starts switched off.
    UstawPorownanieKryteriow(baza && baza->WeightByCompareCriteria());
}

void TStanForm4::UstawPorownanieKryteriow(bool wlaczone)
{
    CheckBox2.SetChecked(wlaczone);
    SG_StopnieWaznosci.SetEnabled(wlaczone);
    ComboBox_StopnieWaznosciEnabled = wlaczone;
    Button_DStopnieWaznosciEnabled = wlaczone;
    Button_SetStopnieWaznosciEnabled = wlaczone;
}
