/*
 * Appends to the run record and renders resource groups as text, nesting group header, resources
 * and slots. A null group, resource or slot pointer becomes a "nil" text instead of being
 * followed.
 */
#include "schedule/tekstyharmonogramu.h"

#include "model/tgrupakompetencji.h"
#include "model/ttermin.h"
#include "model/zasob.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/zapytaniaharmonogramu.h"

namespace {

const QString kNowaLinia = QStringLiteral("\r\n");

// The Id of the model workstation or worker behind a scheduled resource.
QString IdModelu(const THZasob* zasob)
{
    const ZASOB* model = zasob ? ZasobModelu(*zasob) : nullptr;
    return model ? model->Id : QStringLiteral("nil");
}

// The position alone decides the wording: at 0 the competence group is not looked at, even when
// one is set.
QString NaglowekGrupy(const TGrupaZasobow& grupa, std::size_t i)
{
    QString s = QStringLiteral("Grupa Zasobów ") + QString::number(i);
    if (i == 0)
        return s + QStringLiteral(" Stanowiska ");
    const TGrupaKompetencji* model = grupa.grupa ? grupa.grupa->wGrupyKompetencji : nullptr;
    if (!model)
        return s + QStringLiteral(",wgk=nil");
    return s + QStringLiteral(",") + model->Id + QStringLiteral("/") + model->Nazwa;
}

// The line break comes first, so it also ends the group header's line. The separator follows the
// last slot too: two slots a and b give "Id: a, b, ".
QString OpisZasobu(const TZasobGrupy& z)
{
    QString s = kNowaLinia + IdModelu(z.zasob) + QStringLiteral(": ");
    for (const TTermin* t : z.terminy)
        s += (t ? t->OpisFull() : QStringLiteral("nil")) + QStringLiteral(", ");
    return s;
}

} // namespace

bool ZapisywanieWynikowHarmonogramowania(THarm_RS& wh, const QString& s)
{
    wh.ZapisUkladaniaHarmonogramu.append(s);
    return true;
}

QString ListaZbiorczaGrupDoString(const TListaZbiorczaGrup& lzbgr)
{
    if (lzbgr.empty())
        return QStringLiteral(" ListaZbiorczaGrup jest pusta");
    QString s;
    for (std::size_t i = 0; i < lzbgr.size(); ++i) {
        const TGrupaZasobow& grupa = lzbgr[i];
        s += NaglowekGrupy(grupa, i);
        if (grupa.zasoby.empty())
            s += QStringLiteral(" - lista pusta ");
        for (const TZasobGrupy& z : grupa.zasoby)
            s += OpisZasobu(z);
        // Ends the last resource's line, or the header's own line when the group is empty.
        s += kNowaLinia;
    }
    return s;
}
