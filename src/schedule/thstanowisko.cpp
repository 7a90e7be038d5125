/*
 * Makes a schedule's twin of a model workstation, from the workstation itself or from another
 * twin, and lists the record's fields in a table. Both ways run the private default constructor,
 * so a copy counts in the history too.
 */
#include "schedule/thstanowisko.h"

#include "model/polamodelu.h"
#include "model/tstanowisko.h"
#include "schedule/licznikihistoriirs.h"

THStanowisko::THStanowisko()
{
    ++LicznikiHistoriiRS().LiczbaHStanowisk;
}

THStanowisko::THStanowisko(TStanowisko* ws)
    : THStanowisko()
{
    wStanowiska = ws;
    // ws must not be null: its Id is read here.
    Id = QStringLiteral("hs") + ws->Id;
}

std::unique_ptr<THStanowisko> THStanowisko::Kopia(const THStanowisko& whs)
{
    // std::make_unique could not reach the private constructor.
    std::unique_ptr<THStanowisko> kopia(new THStanowisko());
    kopia->wStanowiska = whs.wStanowiska;
    kopia->Id = whs.Id;
    kopia->Wstrzymane = whs.Wstrzymane;
    kopia->WstrzymaneDo = whs.WstrzymaneDo;
    kopia->cecha1 = whs.cecha1;
    kopia->cecha2 = whs.cecha2;
    kopia->cecha3 = whs.cecha3;
    return kopia;
}

int32_t THStanowisko::PojemnoscCalkowita() const
{
    return wStanowiska ? wStanowiska->Pojemnosc : 0;
}

#define POLE(field) ZORV_POLE_MODELU(THStanowisko, THStanowisko, field)

const TFieldTable<THStanowisko>& THStanowisko::Pola()
{
    static const TFieldTable<THStanowisko> pola = TabelaPolModelu<THStanowisko>(
        PolaTHZasob<THStanowisko>(), {POLE(Wstrzymane), POLE(WstrzymaneDo), POLE(cecha1), POLE(cecha2), POLE(cecha3)});
    return pola;
}
#undef POLE
