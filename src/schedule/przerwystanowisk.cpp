/*
 * Builds a text listing by appending to one list: the heading goes in first, then each workstation
 * adds its own block, so a workstation without breaks still shows its name line.
 */
#include "schedule/przerwystanowisk.h"

#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/resourcestrings.h"
#include "schedule/opisyhpol.h"
#include "schedule/thpole.h"

void OpisListyWhpoP(const TStanowisko& ws, QStringList& tsl)
{
    tsl << QStringLiteral("Stanowisko: ") + ws.Id;
    for (const THPole* pole : ws.ListaHPolP)
        tsl << QStringLiteral("whpoP:") + OpisVeryShort(*pole, u"0,1,3");
    for (const auto& przerwa : ws.ListaPrzerw)
        tsl << QStringLiteral("wprz:") + QString::number(przerwa->t);
}

QStringList PrzerwyStanowisk(const TSystemProdukcyjny& sp)
{
    QStringList tsl{ResStr("przerwy ze stanowisk")};
    for (const auto& ws : sp.ListaStanowisk)
        OpisListyWhpoP(*ws, tsl);
    return tsl;
}
