/*
 * Moves ledger blocks between a ZASOB and string grids. BC_WierszKsiegi builds the row text in
 * both directions: BC_DoSG writes it, and BC_ZeSG builds it again to tell whether the cells differ
 * before it touches the block. BC_AllDoSG numbers data rows from 0 and BC_DoSG adds the heading
 * row, while BC_ZeSG and BC_RatingSzczDoSG take the grid row itself. BC_Rating_DoSG computes its
 * rows afresh and then calls OnBC_RatingClick if one is set.
 */
#include "views/ksiegarezerwacjisg.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "model/ocenarezerwacji.h"
#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/wierszksiegi.h"
#include "model/zasob.h"
#include "platform/formatfloat.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"

std::function<void()> OnBC_RatingClick;

namespace {

constexpr int32_t kMinWierszy = 2;

void CzytajInt(const TStringGrid& sg, int32_t kol, int32_t nrW, auto&& ustaw)
{
    int32_t v = 0;
    if (TryStrToInt(sg.Cells(kol, nrW), v))
        ustaw(v);
}

QStringList WierszOceny(const ZASOB& zasob, const QString& id, const QString& nazwa, const QString& Kompetencja,
                        int32_t Tod, int32_t Tdo)
{
    int32_t lo = 0;
    const float theta = BC_Rating_Kompetencja(zasob, Kompetencja, Tod, Tdo, lo);
    return {id, nazwa, FormatFloat(QStringLiteral("0.####"), theta), QString::number(lo)};
}

} // namespace

bool BC_AllDoSG(const ZASOB& zasob, TStringGrid& sg, int32_t ktoreBC)
{
    ClearGridFrom(sg, 0, 0);
    // Noted before the resizing and put back at the end, clamped to the last row: row 7 in a grid
    // left with 4 rows becomes row 3.
    const int32_t wybrany = sg.Row();
    const auto bloki = static_cast<int32_t>(zasob.ListaBC_Historia.size());
    // Room is made for every block, since the number of matching ones is known only after the
    // loop. With 10 blocks of which 3 match, the 11 rows are cut to 4 below.
    sg.SetRowCount(std::max(bloki + 1, kMinWierszy));
    BC_SGOpisKolumn(sg);
    int32_t zapisane = bloki;
    if (ktoreBC == 0 || ktoreBC == 1) {
        const QString wlasciciel = O_S ? O_S->BC_Owner : QString();
        zapisane = 0;
        for (const auto& b : zasob.ListaBC_Historia)
            if (ktoreBC == 0 || b->Owner == wlasciciel)
                BC_DoSG(zasob, *b, sg, zapisane++);
    }
    sg.SetRowCount(std::max(zapisane + 1, kMinWierszy));
    sg.SetRow(std::min(wybrany, sg.RowCount() - 1));
    AutoFitGridColumns(sg);
    return true;
}

bool BC_DoSG(const ZASOB& zasob, const TBC_Block& wbc, TStringGrid& sg, int32_t nrW)
{
    sg.SetRows(nrW + 1, BC_WierszKsiegi(zasob, wbc, TCelWiersza::Siatka));
    return true;
}

bool BC_ZeSG(const ZASOB& zasob, TBC_Block& wbc, const TStringGrid& sg, int32_t nrW)
{
    // The comparison has to come before the first assignment, because the time stamp changes
    // below. Cutting the row to kkLiczbaKolumn keeps the extra columns of a wider grid from making
    // it look edited.
    if (sg.Rows(nrW).mid(0, kkLiczbaKolumn) == BC_WierszKsiegi(zasob, wbc, TCelWiersza::Siatka))
        return true;
    wbc.Id = sg.Cells(kkBlockId, nrW);
    wbc.TimeStamp = Now();
    wbc.Block_typeInt = StrToIntDef(sg.Cells(kkBlockTypeInt, nrW), 0);
    CzytajInt(sg, kkPoczatekInt, nrW, [&](int32_t v) { wbc.wOkresu->SetPoczatekInt(v); });
    CzytajInt(sg, kkKoniecInt, nrW, [&](int32_t v) { wbc.wOkresu->SetKoniecInt(v); });
    wbc.Competence = sg.Cells(kkKompetencja, nrW);
    double wartosc = 0;
    if (TryStrToFloat(sg.Cells(kkWartosc, nrW), wartosc))
        wbc.Value = static_cast<float>(wartosc);
    wbc.Owner = sg.Cells(kkOwner, nrW);
    wbc.Info = sg.Cells(kkInfo, nrW);
    wbc.Hash = sg.Cells(kkHash, nrW);
    return true;
}

bool BC_RatingSzczDoSG(const ZASOB& zasob, const TBC_Block& wbc, TStringGrid& sg, int32_t nrW)
{
    sg.SetRows(nrW, BC_WierszOcenySzczegolowej(zasob, wbc));
    return true;
}

bool BC_Rating_DoSG(const ZASOB& zasob, TStringGrid& sg, int32_t Tod, int32_t Tdo)
{
    ClearGridFrom(sg, 0, 0);
    sg.SetColCount(4);
    // Two rows are enough for the single row of a workstation and for a worker without
    // competences; a longer list enlarges the grid below.
    sg.SetRowCount(kMinWierszy);
    sg.SetRows(0, {QStringLiteral("Comp_id"), QStringLiteral("Competence name"), QStringLiteral("θ value"),
                   QStringLiteral("Number of periods")});
    if (const auto* pracownik = dynamic_cast<const TPracownik*>(&zasob)) {
        const auto& linki = pracownik->ListaKompetencji;
        sg.SetRowCount(std::max(static_cast<int32_t>(linki.size()) + 1, kMinWierszy));
        for (std::size_t i = 0; i < linki.size(); ++i) {
            // The group's Id is both the shown id and the competence that is rated. A link without
            // a group still takes its row, so link i stays in row i + 1.
            const TGrupaKompetencji* grupa = linki[i]->wGrupyKompetencji;
            const QString id = grupa ? grupa->Id : QString();
            sg.SetRows(static_cast<int32_t>(i) + 1,
                       WierszOceny(zasob, id, grupa ? grupa->Nazwa : QString(), id, Tod, Tdo));
        }
    } else {
        sg.SetRows(1, WierszOceny(zasob, QStringLiteral("-"), QStringLiteral("-"), QString(), Tod, Tdo));
    }
    if (OnBC_RatingClick)
        OnBC_RatingClick();
    AutoFitGridColumns(sg);
    return true;
}
