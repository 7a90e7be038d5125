// The test window ("Form_testowy"): the grids, labels and list box that the
// model's test views fill and read.
#pragma once
#include "app/stanykontrolek.h"
#include "app/stanyokien.h"
#include "platform/tchart.h"

class TStanForm_testowy : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm_testowy";

    TStanForm_testowy();

    TStringGrid SG_Stanowiska_Test{QStringLiteral("SG_Stanowiska_Test")};
    TStringGrid StringGrid_MacierzTpz{QStringLiteral("StringGrid_MacierzTpz")};
    TStringGrid SG_ZleceniaP_Produkcyjne{QStringLiteral("SG_ZleceniaP_Produkcyjne")};
    TStringGrid SG_ProcesyZ_ZlecenProdukcyjnych{QStringLiteral("SG_ProcesyZ_ZlecenProdukcyjnych")};
    TStringGrid SG_OperacjeZ_ProcesowZ{QStringLiteral("SG_OperacjeZ_ProcesowZ")};
    TStringGrid SG_WariantyOperacjiZ{QStringLiteral("SG_WariantyOperacjiZ")};
    TStringGrid StringGrid_OcenaSelektywna{QStringLiteral("StringGrid_OcenaSelektywna")};
    TStringGrid StringGrid_RelacjeOperacji{QStringLiteral("StringGrid_RelacjeOperacji")};
    TStringGrid StringGrid_StanowiskoMacierzTpz{QStringLiteral("StringGrid_StanowiskoMacierzTpz")};

    // The workstations' comments: a column of SG_Stanowiska_Test kept out
    // of view.
    TKomorkiPozaWidokiem SG_Stanowiska_Test_PozaWidokiem;

    TStanTekstu Label_Resources_test;
    TStanTekstu Label5;
    TStanTekstu LabeL_ZleceniaProd;
    TStanTekstu Label_RelacjeOperacji;
    TStanTekstu Label2;
    // The set-up matrices, each item with its matrix.
    TStanListy ListBox1;
    // The test Gantt chart (app/wykrestestowy.h).
    TChart Chart1;
};
