/*
 * Computes indicator values for a list of schedules and writes them as rows of text. A single
 * table ties each indicator's heading to its settings switch, its computing function and its
 * report heading. The grid picks table entries by switch, the report by a non-empty report
 * heading, and both pass the picked pointers to Wiersz. Wiersz bundles the schedule, its orders,
 * the reference schedule and the number mask into a TPomiar and calls the picked functions in
 * table order, so headings and values line up as long as both walk the same picked list.
 */
#include "views/sg_wskaznikiharm.h"

#include <QStringList>
#include <algorithm>
#include <functional>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stringgridroutines.h"
#include "generation/miaryharmonogramu.h"
#include "platform/formatfloat.h"
#include "schedule/miaryreaktywne.h"
#include "schedule/opisyharmonogramu.h"
#include "views/zachowanewskazniki.h"

namespace {

using TPrzelacznik = bool Ustawienia_PlikZDanymi::*;

// What one schedule's row is computed from.
struct TPomiar {
    // A reference, so a TPomiar must not outlive the schedule it was built for; Wiersz keeps it
    // for one row.
    THarm_RS& wh;
    TWidokHZlecen l;
    // Null when there is no schedule history; it is handed on as it is to the TSTD and MovOp
    // functions.
    const THarm_RS* odniesienie;
    QString maska;

    QString Liczba(long double v) const { return FormatFloat(maska, v); }
};

// One indicator. Two entries may share a switch: "Fsum" and "Fs-e" both hang on wybFsum, so that
// switch adds two grid columns.
struct TKolumnaWskaznika {
    QString Naglowek;
    // The switch that shows it in the grid.
    TPrzelacznik Przelacznik;
    std::function<QString(const TPomiar&)> Wartosc;
    // The report's header; empty: not in the report.
    QString NaglowekRaportu;
    // Shown in the grid only as an empty column.
    bool PustaWSiatce = false;
};

// Bypasses the decimal mask, so a makespan of 480 stays "480" however many decimals are set.
QString Calkowita(int64_t v)
{
    return QString::number(v);
}

using P = Ustawienia_PlikZDanymi;
using M = TPomiar;

// In the grid's order; the report takes those with a report header, in
// the same order.
const std::vector<TKolumnaWskaznika>& KolumnyWskaznikow()
{
    // Built once, on the first call, and const afterwards, so pointers to its elements stay valid
    // for the callers that collect them. Each entry gives heading, switch, function, report
    // heading and, for mIddle, the empty-in-grid flag. An empty {} as report heading keeps four of
    // the 26 entries out of the report, leaving 22 after id and caption.
    static const std::vector<TKolumnaWskaznika> kolumny = {
        {"Cmax", &P::wybCmax, [](const M& m) { return Calkowita(Cmax(m.wh, m.l)); }, "Cmax"},
        {"mC", &P::wybCsr, [](const M& m) { return m.Liczba(CSr(m.wh, m.l)); }, "mC"},
        {"Fmax", &P::wybFmax, [](const M& m) { return m.Liczba(Fmax(m.wh, m.l)); }, "Fmax"},
        {"mF", &P::wybFsr, [](const M& m) { return m.Liczba(FSr(m.wh, m.l)); }, "mF"},
        {"Fsum", &P::wybFsum, [](const M& m) { return m.Liczba(Fsum(m.l)); }, "Fsum"},
        {"Fs-e", &P::wybFsum, [](const M& m) { return Calkowita(Fs_eSum(m.l)); }, {}},
        {"Lmax", &P::wybLmax, [](const M& m) { return m.Liczba(Lmax(m.l)); }, "Lmax"},
        {"mL", &P::wybLsr, [](const M& m) { return m.Liczba(LSr(m.l)); }, "mL"},
        {"Tmax", &P::wybTmax, [](const M& m) { return m.Liczba(Tmax(m.l)); }, "Tmax"},
        {"mT", &P::wybTsr, [](const M& m) { return m.Liczba(TSr(m.l)); }, "mT"},
        {"Tsum", &P::wybTsum, [](const M& m) { return m.Liczba(TSum(m.l)); }, "Tsum"},
        {"Emax", &P::wybEmax, [](const M& m) { return m.Liczba(Emax(m.l)); }, "Emax"},
        {"mE", &P::wybEsr, [](const M& m) { return m.Liczba(ESr(m.l)); }, "mE"},
        {"U", &P::wybU, [](const M& m) { return m.Liczba(U(m.l)); }, "U"},
        {"TSTD", &P::wybTSTD,
         [](const M& m) { return m.Liczba(TotalStartingTimeDeviation(m.wh, m.odniesienie)); }, "TSTD"},
        {"MovOp", &P::wybMovOp,
         [](const M& m) { return m.Liczba(TheNumberOfMovedOperations(m.wh, m.odniesienie)); }, "MovOp"},
        {"CrOper", &P::wybCrOp, [](const M& m) { return m.Liczba(TheNumberOfCriticalOperations(m.wh)); }, "CrOper"},
        {"mIddle", &P::wybmIddle, [](const M& m) { return m.Liczba(MeanIddleTime(m.wh)); }, "mIddle", true},
        {"KSum", &P::wybKsum, [](const M& m) { return m.Liczba(Ksum(m.l)); }, "KSum"},
        {"KLat", &P::wybKLat, [](const M& m) { return m.Liczba(KLat(m.l)); }, "KLat"},
        {"KTar", &P::wybKTar, [](const M& m) { return m.Liczba(KTar(m.l)); }, "KTar"},
        {"KEar", &P::wybKEar, [](const M& m) { return m.Liczba(KEar(m.l)); }, "KEar"},
        {"YV_LPC!", &P::wybYVLPC, [](const M& m) { return m.Liczba(YV_LPC(m.l)); }, "YV_LPC"},
        {"YV_SumPC!", &P::wybYVSumPC, [](const M& m) { return m.Liczba(YV_SCP(m.l)); }, {}},
        {"YV_SrPC!", &P::wybYVSrPC,
         [](const M& m) {
             // The count is the divisor, so zero is answered with a plain "0" before dividing. The
             // cast makes the division a floating one: a sum of 7 over 2 gives 3.5, not 3.
             const int32_t liczba = YV_LPC(m.l);
             return liczba == 0 ? QStringLiteral("0")
                                : m.Liczba(static_cast<long double>(YV_SCP(m.l)) / liczba);
         },
         {}},
        {"YV_Ocena", &P::wybYVOC, [](const M& m) { return m.Liczba(YV_Ocena(m.wh)); }, {}},
    };
    return kolumny;
}

// The schedule window's decimal places (2 while it is not open).
QString Maska()
{
    // The clamp bounds what the user entered before it becomes a mask: 12 gives 10 places, -1
    // gives 0.
    const TStanForm_k3* okno = Okno<TStanForm_k3>();
    return DecimalsMask(okno ? std::clamp(okno->SpinEdit_MiejscPoPrzec, 0, 10) : 2);
}

std::vector<const TKolumnaWskaznika*> KolumnySiatki()
{
    // Without a settings object the defaults of Ustawienia_PlikZDanymi decide which columns
    // appear.
    const Ustawienia_PlikZDanymi ustawienia = O_S ? O_S->UstawieniaPlikZDanymi : Ustawienia_PlikZDanymi{};
    std::vector<const TKolumnaWskaznika*> wybrane;
    for (const TKolumnaWskaznika& kolumna : KolumnyWskaznikow())
        if (ustawienia.*kolumna.Przelacznik)
            wybrane.push_back(&kolumna);
    return wybrane;
}

// The schedule's row: its position from 1, its short caption, then the
// columns' values (empty where the grid leaves a column empty).
QStringList Wiersz(std::size_t i, THarm_RS& wh, const std::vector<const TKolumnaWskaznika*>& kolumny, bool siatka)
{
    // Declared first, so it exists before the first indicator is computed on wh and is destroyed
    // only after the last one.
    TZachowaneWskazniki zachowane(wh);
    const THistoriaRS* historia = HistoriaRS();
    const TPomiar pomiar{wh, wh.ListaHZlecen, historia ? historia->HarmonogramOdniesienia() : nullptr, Maska()};
    QStringList wiersz{QString::number(i + 1), OpisShort(wh, 30)};
    // An empty-in-grid column still adds an empty text, which keeps the later values under their
    // headings; its function is not called then.
    for (const TKolumnaWskaznika* kolumna : kolumny)
        wiersz << (siatka && kolumna->PustaWSiatce ? QString() : kolumna->Wartosc(pomiar));
    return wiersz;
}

} // namespace

void WskaznikiHarmDoSG(const TListaHarmonogramow& lista)
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!okno)
        return;
    TStringGrid& sg = okno->SG_WskaznikiOcenyH;
    // Chosen once for the headings and the rows, so both have the same columns in the same order.
    // With five switched on, the grid gets 2 + 5 = 7 columns.
    const std::vector<const TKolumnaWskaznika*> kolumny = KolumnySiatki();
    sg.SetColCount(2 + static_cast<int32_t>(kolumny.size()));
    sg.SetRowCount(static_cast<int32_t>(lista.size()) + 1);
    QStringList naglowki{QStringLiteral("id"), QStringLiteral("Harmonogram")};
    for (const TKolumnaWskaznika* kolumna : kolumny)
        naglowki << kolumna->Naglowek;
    sg.SetRows(0, naglowki);
    // A null entry hands over an empty list for its row, so a later schedule still lands in row
    // position + 1.
    for (std::size_t i = 0; i < lista.size(); ++i)
        sg.SetRows(static_cast<int32_t>(i) + 1, lista[i] ? Wiersz(i, *lista[i], kolumny, true) : QStringList());
    AutoFitGridColumns(sg);
}

void WskaznikiHarmDoMemo(const TListaHarmonogramow& lista)
{
    std::vector<const TKolumnaWskaznika*> kolumny;
    QString naglowek = QStringLiteral("id;harmonogram;");
    // The heading line is put together in the same pass that picks the columns, so the fields
    // below it follow the same order.
    for (const TKolumnaWskaznika& kolumna : KolumnyWskaznikow())
        if (!kolumna.NaglowekRaportu.isEmpty()) {
            kolumny.push_back(&kolumna);
            naglowek += kolumna.NaglowekRaportu + QLatin1Char(';');
        }
    QStringList linie{naglowek};
    // Null entries are skipped here, yet the number stays the list position: with the second of
    // three missing, the lines are numbered 1 and 3. The final semicolon matches the one that ends
    // the heading line.
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i])
            linie << Wiersz(i, *lista[i], kolumny, false).join(QLatin1Char(';')) + QLatin1Char(';');
    AppendToReportWindow(linie);
}
