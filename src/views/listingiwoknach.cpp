/*
 * Puts schedule listings into windows. ZajetoscPracownikowDoR2 passes the text made by
 * ZajetoscPracownikow on to the report window. HarmonogramDoSGByOrders walks the orders, their
 * processes and their fields twice, first to count the rows and then to fill them, so both walks
 * must go through the same lists. WierszPola turns one field into twelve cells, in the order of
 * the headings set there.
 */
#include "views/listingiwoknach.h"

#include <QStringList>

#include "app/stringgridroutines.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/formatdatetime.h"
#include "schedule/listingiharmonogramu.h"
#include "schedule/tharm_rs.h"

namespace {

QString DataPola(TDateTime moment)
{
    // In this format nn stands for the minutes, because mm is the month.
    return FormatDateTime(QStringLiteral("dd.mm.yyyy hh.nn.ss "), moment);
}

QStringList WierszPola(const THPole& pole, int32_t nr)
{
    // A link on the way from the field may be null. It then blanks its own cells only, and the row
    // keeps all twelve, so the later columns do not shift.
    const THProces* whp = pole.wHProcesu;
    const TZlecenieProd* z = whp && whp->wHZlecenia ? whp->wHZlecenia->wZleceniaP : nullptr;
    const TProcesTech* pt = whp && whp->wProcesuZ ? whp->wProcesuZ->wProcesuT : nullptr;
    const TOperacjaTech* op = pole.wOperacjiZ ? pole.wOperacjiZ->wOperacjiTech : nullptr;
    const TStanowisko* ws = pole.wWariantu ? pole.wWariantu->wStanowiska : nullptr;
    return {QString::number(nr),
            z ? z->Nazwa : QString(),
            pt ? pt->Id : QString(),
            op ? op->Id : QString(),
            QString::number(pole.indeksGlobalny),
            op ? op->Nazwa : QString(),
            ws ? ws->Id : QString(),
            QString::number(pole.tRozp()),
            QString::number(pole.tZakonczenia()),
            QString::number(pole.tjZuzyty),
            DataPola(pole.TerminRozpoczecia()),
            DataPola(pole.TerminZakonczenia())};
}

} // namespace

void ZajetoscPracownikowDoR2(THarm_RS& wh, bool zPrzerwami)
{
    AppendToReportWindow(ZajetoscPracownikow(wh, zPrzerwami));
}

void HarmonogramDoSGByOrders(const THarm_RS& wh, TStringGrid& sg)
{
    sg.SetColCount(12);
    sg.SetRowCount(std::max<int32_t>(static_cast<int32_t>(wh.ListaHZlecen.size()) + 1, 2));
    sg.SetRows(0, {QStringLiteral("Lp."), QStringLiteral("Zlecenie "), QStringLiteral("Proces"),
                   QStringLiteral("Operacja id"), QStringLiteral("Id"), QStringLiteral("Operacja nazwa"),
                   QStringLiteral("Stanowisko "), QStringLiteral("bgn"), QStringLiteral("end"),
                   QStringLiteral("Tj zuzyty"), QStringLiteral("bgn DT"), QStringLiteral("end DT")});
    // Sized once: a grid shown in a window is laid out anew at every change
    // of its size.
    int32_t pol = 0;
    for (const auto& whz : wh.ListaHZlecen)
        for (const auto& whp : whz->ListaHProcesow)
            pol += static_cast<int32_t>(whp->ListaHPol.size());
    // Field rows run from 1 to pol, so the last one needs pol + 1 rows: 3 orders with 10 fields
    // start at 4 rows and grow to 11.
    if (pol >= sg.RowCount())
        sg.SetRowCount(pol + 1);
    int32_t nr = 0;
    for (const auto& whz : wh.ListaHZlecen)
        for (const auto& whp : whz->ListaHProcesow)
            for (const auto& pole : whp->ListaHPol) {
                ++nr;
                sg.SetRows(nr, WierszPola(*pole, nr));
            }
}
