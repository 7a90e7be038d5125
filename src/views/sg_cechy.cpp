/*
 * Turns a selection on the Gantt chart into label and value rows of the details grid.
 * OpisDoSG_Cechy chooses between the rows of a break and those of an operation field, Wypelnij
 * writes them, and for an operation the numbers of the editable rows go to the central object.
 * Rows are known by position alone, so the list in WierszeOperacji and the row constants have to
 * change together.
 */
#include "views/sg_cechy.h"

#include <vector>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "app/stringgridroutines.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/ttermin.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/resourcestrings.h"
#include "platform/tcolor.h"
#include "schedule/opisyhpol.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

namespace {

// The rows whose values the user may change.
constexpr uint16_t kWierszStanowiska = 1;
// Counted from 0 in the list of WierszeOperacji: 5 is "Zamiana stanowiska" and 21 is "termin
// rozp.". A row inserted above either of them shifts it, and its constant must follow.
constexpr uint16_t kWierszZamianyWariantu = 5;
constexpr uint16_t kWierszTRozp = 21;

struct TWiersz {
    QString etykieta;
    QString wartosc;
};

QString TakNie(bool b)
{
    return b ? QStringLiteral("Tak") : QStringLiteral("Nie");
}

QString Liczba(int64_t v)
{
    return QString::number(v);
}

// Works for every class with an Id field. An absent object gives an empty text, so the callers can
// pass on pointers that may be null.
template <class T>
QString Id(const T* obiekt)
{
    return obiekt ? obiekt->Id : QString();
}

template <class T>
QString Nazwa(const T* obiekt)
{
    return obiekt ? obiekt->Nazwa : QString();
}

// The rows of the selected slot; without one they name nothing.
std::vector<TWiersz> WierszeTerminu(const THPole& whpo, const TTermin* wt)
{
    // There are six rows with or without a slot, so the grid keeps its size. The duration is end
    // less start: a slot from 100 to 160 shows 60. Without a slot the Id is that of the field
    // itself and the times are empty.
    return {
        {ResStr("Id na wykresie"), Liczba(wt ? wt->IdNaGancie : whpo.IdNaGancie)},
        {ResStr("Typ"), wt ? wt->TypOpis() : QStringLiteral("Inny/przerwa")},
        {ResStr("Rozp.(int.)"), wt ? Liczba(wt->Trozp) : QString()},
        {ResStr("Zak. (int)"), wt ? Liczba(wt->Tzak) : QString()},
        {ResStr("Czas trwania"), wt ? Liczba(wt->Tzak - wt->Trozp) : QString()},
        {ResStr("Tj zuzyty"), wt ? Liczba(wt->tjZuzyty) : QString()},
    };
}

std::vector<TWiersz> WierszeOperacji(THPole& whpo, const TTermin* wt)
{
    // The caller has already checked wWariantu and its wOpTech, which are dereferenced here
    // without a test.
    const TWariantOperacji& ww = *whpo.wWariantu;
    const TOperacjaTech& ot = *ww.wOpTech;
    const TStanowisko* ws = ww.wStanowiska;
    // Each step from the field to its process, its order and the programme's order may be missing.
    // The null is carried along the chain and ends as empty cells, while the number of rows stays
    // the same.
    const THProces* hp = whpo.wHProcesu;
    const THZlecenie* hz = hp ? hp->wHZlecenia : nullptr;
    const TZlecenieProd* zp = hz ? hz->wZleceniaP : nullptr;
    const TProcesTech* pt = hp && hp->wProcesuZ ? hp->wProcesuZ->wProcesuT : nullptr;
    const QString stan = StanRealizacjiTekst(whpo.StanRealizacji(), QString(),
                                             QStringLiteral(" (") + ResStr("oczekuje") + QStringLiteral(")"),
                                             QString(), QString());
    std::vector<TWiersz> wiersze = {
        {ResStr("Stanowisko "), QString()},
        {QStringLiteral("Id"), Id(ws)},
        {ResStr("Nazwa"), Nazwa(ws)},
        {ResStr("Kod"), ws ? ws->Kod : QString()},
        {ResStr("Gniazdo"), ws ? ws->Workcenter : QString()},
        {ResStr("Zamiana stanowiska"),
         whpo.MozliwaZmianaWariantu ? QStringLiteral("Auto") : QStringLiteral("Manual")},
        {ResStr("Zlecenie "), QString()},
        {QStringLiteral("Id"), Id(zp)},
        {ResStr("Nazwa zlecenia"), Nazwa(zp)},
        {ResStr("Proces"), QString()},
        {QStringLiteral("Id"), Id(pt)},
        {ResStr("Symbol"), pt ? pt->Symbol : QString()},
        {ResStr("Nazwa proc."), Nazwa(pt)},
        {ResStr("Operacja "), QString()},
        {QStringLiteral("Id"), ot.Id},
        {ResStr("Nr op."), Liczba(ot.NrOperacji)},
        {ResStr("Kod"), ot.Kod},
        {ResStr("Nazwa"), ot.Nazwa},
        {ResStr("tpz"), Liczba(ww.tpz)},
        {ResStr("tj"), Liczba(ww.t)},
        {ResStr("liczba szt."), hz ? Liczba(hz->LiczbaSztuk) : QString()},
        {ResStr("termin rozp.") + QStringLiteral(" (") + OpisOgraniczeniaTRozp(whpo) + QStringLiteral(")"),
         Liczba(whpo.tRozp())},
        {ResStr("Czas trwania") + QStringLiteral(" norm."), Liczba(whpo.tTrwaniaNormatywny(false))},
        {ResStr("czas zakończenia"), Liczba(whpo.tZakonczenia())},
        {ResStr("Ukończona"), TakNie(whpo.Zakonczone) + stan},
        {ResStr("Zablokowana"), TakNie(whpo.Zablokowane)},
        {QStringLiteral("Poz."), Liczba(whpo.PozWstaw)},
        {QStringLiteral("Zaznaczony obszar"), QString()},
    };
    // The temporary vector lives until the loop ends, so its texts can be moved out. They land in
    // rows 28 to 33, after the 28 rows above.
    for (TWiersz& w : WierszeTerminu(whpo, wt))
        wiersze.push_back(std::move(w));
    return wiersze;
}

// Relies on the caller's JestPrzerwa test, as wPrzerwy is dereferenced at once. The start is taken
// from the field on the chart, the length and the cycle from the break's definition.
std::vector<TWiersz> WierszePrzerwy(const THPole& whpo)
{
    const TPrzerwa& p = *whpo.wPrzerwy;
    return {
        {ResStr("Id przerwy"), p.Id},
        {ResStr("Początek Int"), Liczba(whpo.tRozp())},
        {ResStr("Czas trwania"), Liczba(p.t)},
        {ResStr("Cykl"), Liczba(p.Okres)},
        {ResStr("Opis"), p.Opis},
        {ResStr("Kolor"), ColorToString(p.KolorNaGancie)},
    };
}

// Setting the row count first drops rows of the previous selection: going from an operation to a
// break shrinks the grid from 34 rows to 6.
void Wypelnij(TStringGrid& sg, const std::vector<TWiersz>& wiersze)
{
    sg.SetRowCount(static_cast<int32_t>(wiersze.size()));
    for (std::size_t r = 0; r < wiersze.size(); ++r) {
        sg.SetCells(0, static_cast<int32_t>(r), wiersze[r].etykieta);
        sg.SetCells(1, static_cast<int32_t>(r), wiersze[r].wartosc);
    }
}

// Called only after the operation rows have been written, since the numbers mean nothing for the
// rows of a break. Without a central object nothing is recorded.
void ZapiszWierszeEdytowalne()
{
    if (!O_S)
        return;
    O_S->i_ZmHStanowiska_SG_Cechy = kWierszStanowiska;
    O_S->i_MozliwosciZmianyWariantu_SG_Cechy = kWierszZamianyWariantu;
    O_S->i_TRozp_SG_Cechy = kWierszTRozp;
}

} // namespace

void OpisDoSG_Cechy(const TWhpoWuzTermin& whut)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    // A selection that names no field leaves the panel as it was.
    if (THPole* whpo = whut.whpo) {
        // The break is tested first, so its rows win over those of an operation. A field that is
        // neither a break nor tied to an operation keeps the old title and rows.
        if (whpo->JestPrzerwa()) {
            okno.Label_OperationDetails.SetText(QStringLiteral("Szczegóły przerwy:"));
            Wypelnij(okno.SG_Cechy, WierszePrzerwy(*whpo));
        } else if (whpo->wWariantu && whpo->wWariantu->wOpTech) {
            okno.Label_OperationDetails.SetText(QStringLiteral("Szczegóły zaznaczonego pola:"));
            Wypelnij(okno.SG_Cechy, WierszeOperacji(*whpo, whut.wt));
            ZapiszWierszeEdytowalne();
        }
    }
    // Reached for every selection, even an empty one: the details page comes up and the columns
    // are fitted. Changed comes last, when the title, the grid and the page are all in place.
    okno.PageControl_PN_ActivePageIndex = TStanOknaGlownego::kTabSheet_OperationDetails;
    AutoFitGridColumns(okno.SG_Cechy);
    okno.Changed();
}
