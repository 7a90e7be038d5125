// A calendar: the dated and the weekly (cyclic) periods a user edits, and the
// lists derived from them before each generation run.
#pragma once
#include <QString>

#include "model/tbazowa.h"
#include "model/tokres.h"
#include "platform/tcolor.h"

class TKalendarz : public TBazowa {
public:
    QString Kod;
    TListaOkresow ListaOkresowNiecykl;
    TListaOkresow ListaOkresowCyklicznych;
    TListaOkresow ListaOkresowNegatywnych;
    TListaOkresow ListaOkresowPozytywnych_Wydajnosci;
    TListaOkresow TydzienRoboczy;
    TColor KolorNaGancie = clWhite;
};
