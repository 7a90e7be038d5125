// The production-system window ("System produkcyjny"): the grids, labels and
// edit box that the production system's and the calendars' grid views fill
// and read.
#pragma once
#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

class TStanFormZasoby : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TFormZasoby";

    TStanFormZasoby();

    TStringGrid SG_Stanowiska{QStringLiteral("SG_Stanowiska")};
    TStringGrid SG_ResourceBreaks{QStringLiteral("SG_ResourceBreaks")};
    TStringGrid SG_Pracownicy{QStringLiteral("SG_Pracownicy")};
    TStringGrid SG_PracownikKompetencje{QStringLiteral("SG_PracownikKompetencje")};
    TStringGrid sg_PracownikPrzerwyNadgodziny{QStringLiteral("sg_PracownikPrzerwyNadgodziny")};
    TStringGrid SG_GrupyKompetencji{QStringLiteral("SG_GrupyKompetencji")};
    TStringGrid SG_PracownicyWGrupie{QStringLiteral("SG_PracownicyWGrupie")};
    TStringGrid SG_BazaKalendarzy{QStringLiteral("SG_BazaKalendarzy")};
    TStringGrid SG_KalendarzTerminy{QStringLiteral("SG_KalendarzTerminy")};
    TStringGrid SG_KalendarzTerminyCykliczne{QStringLiteral("SG_KalendarzTerminyCykliczne")};
    TStringGrid SG_KalendarzWydajnosci{QStringLiteral("SG_KalendarzWydajnosci")};

    // The workers' comments: a column of SG_Pracownicy kept out of view.
    TKomorkiPozaWidokiem SG_Pracownicy_PozaWidokiem;

    TStanTekstu Label_Resources;
    TStanTekstu Label_Pracownicy;
    TStanTekstu Label_GrupyPracownikow;
    TStanTekstu Label_PracownikKompetencje;
    TStanTekstu Label_PracownicyWGrupie;
    TStanTekstu Label_Calendars;
    TStanTekstu Label18;
    TStanTekstu Label4;
    TStanTekstu Edit_LiczbaTygodni;
};
