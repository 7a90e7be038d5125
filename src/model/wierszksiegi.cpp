/*
 * Turns ledger blocks into rows of text for grids, worksheets and rating details. Headings, row
 * texts and KolumnaKsiegi share one column order, so a column added or moved in one must be
 * changed in all three. Nothing is stored here: each row is built anew from the block, its period
 * and the settings.
 */
#include "model/wierszksiegi.h"

#include "app/obslugaT.h"
#include "model/ocenarezerwacji.h"
#include "model/tbc_block.h"
#include "model/zasob.h"
#include "platform/formatdatetime.h"
#include "platform/formatfloat.h"
#include "platform/tstringgrid.h"

const QStringList& BC_NaglowkiKsiegi()
{
    static const QStringList naglowki = {
        QStringLiteral("Block ID"),        QStringLiteral("Timestamp"),      QStringLiteral("Resoruce"),
        QStringLiteral("Type"),            QStringLiteral("BInt"),           QStringLiteral("BDate"),
        QStringLiteral("BTime"),           QStringLiteral("EInt"),           QStringLiteral("EDate"),
        QStringLiteral("ETime"),           QStringLiteral("Competence"),     QStringLiteral("Value"),
        QStringLiteral("Owner"),           QStringLiteral("Info"),           QStringLiteral("Hash"),
        QStringLiteral("TimestampDouble"), QStringLiteral("ReferenceBlock"), QStringLiteral("BlockTypeInt"),
    };
    return naglowki;
}

void BC_SGOpisKolumn(TStringGrid& sg)
{
    // Cells are emptied over the grid's old width, before the column count changes.
    for (int32_t r = 0; r < sg.RowCount(); ++r)
        for (int32_t c = 0; c < sg.ColCount(); ++c)
            sg.SetCells(c, r, QString());
    sg.SetColCount(kkLiczbaKolumn);
    sg.SetRows(0, BC_NaglowkiKsiegi());
}

QString BC_TekstWartosci(float Value, const QString& wzorzec)
{
    // Only values below zero count as no rating: -1 gives an empty text, while 0 is still written
    // as a number.
    return Value < 0 ? QString() : FormatFloat(wzorzec, Value);
}

QStringList BC_WierszKsiegi(const ZASOB& zasob, const TBC_Block& wbc, TCelWiersza cel)
{
    const bool siatka = cel == TCelWiersza::Siatka;
    // The block must have a period, since it is read without a check; the same holds for the
    // rating row.
    const TOkres& okres = *wbc.wOkresu;
    QStringList w;
    w.reserve(kkLiczbaKolumn);
    // The 18 texts are joined in the order of KolumnaKsiegi. The value 2 reads "2" in a grid and
    // "2.0" in a worksheet, because "0.0#" keeps one decimal place.
    w << QString::number(wbc.Block_Id) << DateTimeToStr(wbc.TimeStamp) << zasob.Id << wbc.TypBloku()
      << QString::number(okres.PoczatekInt()) << DateToStr(okres.PoczatekDT()) << TimeToStr(okres.PoczatekDT())
      << QString::number(okres.KoniecInt()) << DateToStr(okres.KoniecDT()) << TimeToStr(okres.KoniecDT())
      << wbc.Competence << BC_TekstWartosci(wbc.Value, siatka ? QStringLiteral("0.##") : QStringLiteral("0.0#"))
      << wbc.Owner << wbc.Info << wbc.Hash
      << (siatka ? FloatToStr(wbc.TimeStamp.Value()) : FormatFloat(QStringLiteral("0.0"), wbc.TimeStamp.Value()))
      << QString::number(wbc.ReferenceBlock_Id) << QString::number(wbc.Block_typeInt);
    return w;
}

QStringList BC_WierszOcenySzczegolowej(const ZASOB& zasob, const TBC_Block& wbc)
{
    const int32_t s = wbc.wOkresu->PoczatekInt();
    const int32_t e = wbc.wOkresu->KoniecInt();
    // Without the settings object the rating range falls back to 0-0.
    const int32_t T1 = O_S ? O_S->BC_RangeT1 : 0;
    const int32_t T2 = O_S ? O_S->BC_RangeT2 : 0;
    const float theta = BC_Rating_WartoscOkresuKompetencji(zasob, wbc, wbc.Competence, T1, T2, BC_Alfa, BC_Beta);
    // The length is worked out in 64 bits, so far-apart ends cannot overflow: from -2000000000 to
    // 2000000000 it gives 4000000000. The last two texts rate the period's end alone and the
    // block's competence over the range.
    return {QString::number(wbc.Block_Id),
            DateTimeToStr(wbc.TimeStamp),
            wbc.Owner,
            QString::number(s),
            QString::number(e),
            QString::number(int64_t(e) - int64_t(s)),
            BC_TekstWartosci(wbc.Value, QStringLiteral("0.##")),
            FormatFloat(QStringLiteral("0.####"), BC_WagaKonca(e)),
            FormatFloat(QStringLiteral("0.####"), theta)};
}
