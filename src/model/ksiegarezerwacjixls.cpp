/*
 * Writes a resource's ledger, ratings and rating details into sheet rows, with texts starting at
 * column 1. The single-row functions write exactly at nrW, and the BC_All functions call them once
 * for each row. Those for the ledger and the ratings take the last used row and return the last
 * one written, while the details function takes the first free row and returns the next free one.
 */
#include "model/ksiegarezerwacjixls.h"

#include <QStringList>

#include "app/obslugaT.h"
#include "model/ocenarezerwacji.h"
#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/wierszksiegi.h"
#include "model/zasob.h"
#include "platform/arkusz.h"
#include "platform/formatfloat.h"

namespace {

void ZapiszOd(TArkusz& xmlSheet, int32_t nrW, int kolumna, const QStringList& teksty)
{
    for (const QString& t : teksty)
        xmlSheet.UstawKomorke(nrW, kolumna++, t);
}

// The competences whose rating blocks a resource's detail rows list: the
// groups of a worker's links in order; one (any) for other resources.
QStringList KompetencjeSzczegolow(const ZASOB& zasob)
{
    const auto* pracownik = dynamic_cast<const TPracownik*>(&zasob);
    if (!pracownik)
        return {QString()};
    // A worker without links gives an empty list and so no detail rows, unlike other resources,
    // which get one pass.
    QStringList k;
    for (const auto& link : pracownik->ListaKompetencji)
        k << (link->wGrupyKompetencji ? link->wGrupyKompetencji->Id : QString());
    return k;
}

} // namespace

bool BC_DoXLS(const ZASOB& zasob, const TBC_Block& wbc, TArkusz& xmlSheet, int32_t nrW)
{
    ZapiszOd(xmlSheet, nrW, 1, BC_WierszKsiegi(zasob, wbc, TCelWiersza::Arkusz));
    return true;
}

int32_t BC_AllDoXLS(const ZASOB& zasob, TArkusz& xmlSheet, int32_t nrW)
{
    // The row is advanced before writing: from nrW = 1, three blocks fill rows 2 to 4 and 4 is
    // returned.
    for (const auto& b : zasob.ListaBC_Historia)
        BC_DoXLS(zasob, *b, xmlSheet, ++nrW);
    return nrW;
}

bool BC_RatingDoXLS(const ZASOB& zasob, const TKompetencja* wk, TArkusz& xmlSheet, int32_t nrW)
{
    const int32_t T1 = O_S ? O_S->BC_RangeT1 : 0;
    const int32_t T2 = O_S ? O_S->BC_RangeT2 : 0;
    // A link counts only for a worker; for other resources wk is ignored and the competence
    // columns show a dash. A worker's link without a group leaves them empty instead.
    const bool link = wk && dynamic_cast<const TPracownik*>(&zasob);
    const TGrupaKompetencji* grupa = link ? wk->wGrupyKompetencji : nullptr;
    const QString K = grupa ? grupa->Id : QString();
    int32_t lo = 0;
    const float theta = BC_Rating_Kompetencja(zasob, K, T1, T2, lo);
    const float S = BC_Rating_SumaWagKompetencji(zasob, K, T1, T2, lo);
    ZapiszOd(xmlSheet, nrW, 1,
             {zasob.Id, zasob.Nazwa, link ? K : QStringLiteral("-"),
              link ? (grupa ? grupa->Nazwa : QString()) : QStringLiteral("-"),
              FormatFloat(link ? QStringLiteral("#0.####") : QStringLiteral("##,##0.####"), theta),
              QString::number(lo), QString::number(T1), QString::number(T2),
              FormatFloat(QStringLiteral("#0.####"), S)});
    return true;
}

int32_t BC_AllRatingDoXLS(const ZASOB& zasob, TArkusz& xmlSheet, int32_t nrW)
{
    const auto* pracownik = dynamic_cast<const TPracownik*>(&zasob);
    if (!pracownik) {
        BC_RatingDoXLS(zasob, nullptr, xmlSheet, ++nrW);
        return nrW;
    }
    for (const auto& link : pracownik->ListaKompetencji)
        BC_RatingDoXLS(zasob, link.get(), xmlSheet, ++nrW);
    return nrW;
}

bool BC_RatingSzczDoXLS(const ZASOB& zasob, const TBC_Block& wbc, TArkusz& xmlSheet, int32_t nrW)
{
    // The rating's own cells follow these three, from column 4 on.
    ZapiszOd(xmlSheet, nrW, 1,
             QStringList{zasob.Id, zasob.Nazwa, wbc.Competence} + BC_WierszOcenySzczegolowej(zasob, wbc));
    return true;
}

int32_t BC_AllRatingsDetailsDoXLS(const ZASOB& zasob, TArkusz& xmlSheet, int32_t nrW)
{
    // Rows are grouped by competence and keep the ledger order within each. The row is advanced
    // after writing: from nrW = 2, three rows fill 2 to 4 and 5 is returned.
    for (const QString& K : KompetencjeSzczegolow(zasob))
        for (const auto& b : zasob.ListaBC_Historia)
            if (BC_BlokOcenyKompetencji(zasob, *b, K))
                BC_RatingSzczDoXLS(zasob, *b, xmlSheet, nrW++);
    return nrW;
}
