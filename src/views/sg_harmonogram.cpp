/*
 * Shows a schedule's orders in two window grids, reads the typed marks back, and fills the
 * filtered lists and the field panel. Each grid has one static column table that holds the
 * heading, the display and the reader of a column together. The whole-grid functions walk the
 * order list and pass each order to a row function, which looks the window up again and does
 * nothing when it is closed. Order i of the list sits in row i + 1 in both directions, so the list
 * must keep its order between filling a grid and reading it. The list functions share one walk
 * over a workstation's fields and differ in the filter they pass to it.
 */
#include "views/sg_harmonogram.h"

#include "app/obslugaT.h"
#include "app/stanform9.h"
#include "app/stanform_testowy.h"
#include "app/stanformscheduledetails.h"
#include "app/stringgridroutines.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/resourcestrings.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/opisyhpol.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"
#include "views/kolumnysg.h"

namespace {

using Z = THZlecenie;

// A mark typed by hand: "Tak", "yes", "x" in any case.
bool Zaznaczone(const QString& tekst)
{
    // left(1) of an empty cell is empty and matches nothing, so a cleared cell turns the mark off
    // just as "Nie" does.
    const QString pierwszy = tekst.left(1).toLower();
    return pierwszy == QLatin1String("t") || pierwszy == QLatin1String("y") || pierwszy == QLatin1String("x");
}

// An unset flag becomes an empty cell, which Zaznaczone reads back as false, so showing and
// reading a row without edits keeps the flag.
QString TakLubNic(bool b)
{
    return b ? QStringLiteral("Tak") : QString();
}

// Follows the order to its process and on to the technological process; a missing link gives null,
// which callers must test.
const TProcesTech* ProcesGlowny(const Z& whz)
{
    const TZlecenieProd* z = whz.wZleceniaP;
    return z && z->wProcesuZ ? z->wProcesuZ->wProcesuT : nullptr;
}

// The member pointer lets one helper serve Id, Nazwa and Symbol. An order without a main process
// gives an empty cell.
QString ZProcesuGlownego(const Z& whz, TNapis TBazowa::*pole)
{
    const TProcesTech* p = ProcesGlowny(whz);
    return p ? p->*pole : QString();
}

QString ZZlecenia(const Z& whz, TNapis TBazowa::*pole)
{
    return whz.wZleceniaP ? whz.wZleceniaP->*pole : QString();
}

// Builds a column with an empty reader, for values that are shown but not taken back.
TKolumnaSG<Z> Pokaz(const QString& naglowek, std::function<QString(const Z&)> pokaz)
{
    return {naglowek, std::move(pokaz), {}};
}

const TKolumnySG<Z>& KolumnySzczegolow()
{
    // Built at the first call and then kept, with the headings that ResStr returned at that
    // moment. The table's order is the grid's column order.
    static const TKolumnySG<Z> kolumny({
        Pokaz(QStringLiteral("Id"), [](const Z& z) { return ZZlecenia(z, &TBazowa::Id); }),
        Pokaz(ResStr("Nazwa"), [](const Z& z) { return ZZlecenia(z, &TBazowa::Nazwa); }),
        Pokaz(ResStr("Proces Gł."), [](const Z& z) { return ZProcesuGlownego(z, &TBazowa::Id); }),
        Pokaz(ResStr("Nazwa proc."), [](const Z& z) { return ZProcesuGlownego(z, &TBazowa::Nazwa); }),
        Pokaz(ResStr("Symbol proc."), [](const Z& z) { return ZProcesuGlownego(z, &TBazowa::Symbol); }),
        Pokaz(QStringLiteral("Kolor"),
              [](const Z& z) {
                  // The colour is written as a signed 32-bit decimal number, not as a colour name.
                  return z.wZleceniaP ? QString::number(static_cast<int32_t>(z.wZleceniaP->KolorNaGancie))
                                      : QString();
              }),
        {QStringLiteral("Widok"),
         [](const Z& z) { return z.PokazNaGancie ? QStringLiteral("Tak") : QStringLiteral("Nie"); },
         [](Z& z, const QString& t) { z.PokazNaGancie = Zaznaczone(t); }},
    });
    return kolumny;
}

// The number column shows the row, which only the caller knows.
struct TWierszTestu {
    // Not owned, and not const because the lock column's reader writes through it.
    Z* whz;
    int32_t nr;
};

// The lock is written under "Kolor" (column 2), where the test window's
// users have always found and typed it; "Blok" stays empty.
const TKolumnySG<TWierszTestu>& KolumnyTestu()
{
    using W = TWierszTestu;
    static const TKolumnySG<W> kolumny({
        {QStringLiteral("Lp."), [](const W& w) { return QString::number(w.nr); }, {}},
        {ResStr("Opis"), [](const W& w) { return Opis(*w.whz); }, {}},
        {ResStr("Kolor"), [](const W& w) { return TakLubNic(w.whz->Zablokowane()); },
         [](W& w, const QString& t) { w.whz->SetZablokowane(Zaznaczone(t)); }},
        {QStringLiteral("Blok"), [](const W&) { return QString(); }, {}},
        {QString(), [](const W&) { return QString(); }, {}},
    });
    return kolumny;
}

// The history shows a schedule: only then are orders written.
bool JestWyswietlany()
{
    // The question is put to the history, not to the schedule a caller passes in: with nothing
    // displayed, even a schedule full of orders gives headings only.
    const THistoriaRS* h = HistoriaRS();
    return h && h->WyswietlanyHarmonogram;
}

int32_t LiczbaZlecen(const THarm_RS& wh)
{
    return static_cast<int32_t>(wh.ListaHZlecen.size());
}

// Reads orders 1 .. n from their rows, as far as the grid has rows.
template <class Czytaj>
void ZWierszy(THarm_RS& wh, const TStringGrid& sg, Czytaj czytaj)
{
    // RowCount includes the heading row, hence the - 1. With 5 orders and 4 grid rows n is 3, and
    // the last two orders keep their values.
    const int32_t n = std::min(LiczbaZlecen(wh), sg.RowCount() - 1);
    for (int32_t i = 0; i < n; ++i)
        czytaj(*wh.ListaHZlecen[static_cast<std::size_t>(i)], i + 1);
}

template <class Dodaj>
void ZaladujListe(const THarm_RS& wh, const QString& IdStanowiska, TStanListy& ComboBox, Dodaj dodaj)
{
    // Cleared before the lookup, so an unknown workstation leaves an empty list and not the
    // entries of the previous one.
    ComboBox.Clear();
    const THStanowisko* whs = HStanowiskoByIDStanowiska(wh, IdStanowiska);
    if (!whs)
        return;
    // dodaj runs once for each field that is not a break and decides what to add. Duplicates are
    // not filtered here: an order with three fields on the workstation is offered three times.
    for (const THPole* pole : whs->ListaHPol)
        if (!pole->JestPrzerwa())
            dodaj(*pole);
}

const TZlecenieProd* ZleceniePola(const THPole& pole)
{
    return pole.wHProcesu && pole.wHProcesu->wHZlecenia ? pole.wHProcesu->wHZlecenia->wZleceniaP : nullptr;
}

const TProcesTech* ProcesPola(const THPole& pole)
{
    return pole.wHProcesu && pole.wHProcesu->wProcesuZ ? pole.wHProcesu->wProcesuZ->wProcesuT : nullptr;
}

// The operation of the order comes first; the variant is the fallback for a field without that
// link. Null when neither leads to an operation.
const TOperacjaTech* OperacjaPola(const THPole& pole)
{
    if (pole.wOperacjiZ && pole.wOperacjiZ->wOperacjiTech)
        return pole.wOperacjiZ->wOperacjiTech;
    return pole.wWariantu ? pole.wWariantu->wOpTech : nullptr;
}

// The workstation the field is on, else the one of its variant.
const TStanowisko* StanowiskoPola(const THPole& pole)
{
    if (pole.wHStanowiska && pole.wHStanowiska->wStanowiska)
        return pole.wHStanowiska->wStanowiska;
    return pole.wWariantu ? pole.wWariantu->wStanowiska : nullptr;
}

// Turns a missing object into an empty Id, so the callers can compare Ids without testing each
// link for null.
template <class T>
QString IdLubNic(const T* obiekt)
{
    return obiekt ? obiekt->Id : QString();
}

} // namespace

void HZleceniaDoSG(const THarm_RS& wh)
{
    TStanFormScheduleDetails* okno = Okno<TStanFormScheduleDetails>();
    if (!okno)
        return;
    TStringGrid& sg = okno->SG_HZlecenia;
    ClearGridFrom(sg, 0, 0);
    // Two rows are the headings and one blank row, which is what stays when there is nothing to
    // show.
    sg.SetRowCount(2);
    KolumnySzczegolow().NaglowkiDoSG(sg);
    const int32_t n = LiczbaZlecen(wh);
    if (JestWyswietlany() && n > 0) {
        sg.SetRowCount(Wiersze(n));
        for (int32_t i = 0; i < n; ++i)
            DaneDoSG(*wh.ListaHZlecen[static_cast<std::size_t>(i)], i + 1);
    }
    AutoFitGridColumns(sg);
}

void DaneDoSG(const THZlecenie& whz, int32_t NrWiersza)
{
    if (TStanFormScheduleDetails* okno = Okno<TStanFormScheduleDetails>())
        KolumnySzczegolow().DoSG(whz, okno->SG_HZlecenia, NrWiersza);
}

void HZleceniaZeSG(THarm_RS& wh)
{
    if (const TStanFormScheduleDetails* okno = Okno<TStanFormScheduleDetails>())
        ZWierszy(wh, okno->SG_HZlecenia, [](THZlecenie& whz, int32_t nr) { DaneZeSG(whz, nr); });
}

// "Widok" is the one column of this table with a reader, so PokazNaGancie is the only value
// written to the order.
void DaneZeSG(THZlecenie& whz, int32_t NrWiersza)
{
    if (const TStanFormScheduleDetails* okno = Okno<TStanFormScheduleDetails>())
        KolumnySzczegolow().ZeSG(whz, okno->SG_HZlecenia, NrWiersza);
}

void HZleceniaDoSG2(const THarm_RS& wh)
{
    TStanForm_testowy* okno = Okno<TStanForm_testowy>();
    if (!okno)
        return;
    TStringGrid& sg = okno->SG_ZleceniaP_Produkcyjne;
    const int32_t n = LiczbaZlecen(wh);
    // Unlike HZleceniaDoSG, this sizes the grid by the order count before asking whether a
    // schedule is displayed.
    sg.SetRowCount(Wiersze(n));
    KolumnyTestu().NaglowkiDoSG(sg);
    if (!JestWyswietlany())
        return;
    for (int32_t i = 0; i < n; ++i)
        DaneDoSG2(*wh.ListaHZlecen[static_cast<std::size_t>(i)], i + 1);
    AutoFitGridColumns(sg);
}

// The order is not const although it is only shown here, because TWierszTestu serves both
// directions and needs a writable pointer.
void DaneDoSG2(THZlecenie& whz, int32_t NrWiersza)
{
    if (TStanForm_testowy* okno = Okno<TStanForm_testowy>())
        KolumnyTestu().DoSG({&whz, NrWiersza}, okno->SG_ZleceniaP_Produkcyjne, NrWiersza);
}

void HZleceniaZeSG2(THarm_RS& wh)
{
    if (const TStanForm_testowy* okno = Okno<TStanForm_testowy>())
        ZWierszy(wh, okno->SG_ZleceniaP_Produkcyjne, [](THZlecenie& whz, int32_t nr) { DaneZeSG2(whz, nr); });
}

void DaneZeSG2(THZlecenie& whz, int32_t NrWiersza)
{
    if (const TStanForm_testowy* okno = Okno<TStanForm_testowy>()) {
        // The readers take the row by non-const reference, so it needs a name here; for display a
        // temporary is enough.
        TWierszTestu wiersz{&whz, NrWiersza};
        KolumnyTestu().ZeSG(wiersz, okno->SG_ZleceniaP_Produkcyjne, NrWiersza);
    }
}

void ZaladujListeZlecen(const THarm_RS& wh, const QString& IdStanowiska, TStanListy& ComboBox)
{
    ZaladujListe(wh, IdStanowiska, ComboBox,
                 [&](const THPole& pole) { ComboBox.Add(IdLubNic(ZleceniePola(pole))); });
}

void ZaladujListeProcesow(const THarm_RS& wh, const QString& IdStanowiska, const QString& IdZleceniaP,
                          TStanListy& ComboBox)
{
    ComboBox.Clear();
    // An empty Id must stop here: IdLubNic gives an empty text for a field without an order, and
    // the two would match.
    if (IdZleceniaP.isEmpty())
        return;
    ZaladujListe(wh, IdStanowiska, ComboBox, [&](const THPole& pole) {
        if (IdLubNic(ZleceniePola(pole)) == IdZleceniaP)
            ComboBox.Add(IdLubNic(ProcesPola(pole)));
    });
}

void ZaladujListeOperacji(const THarm_RS& wh, const QString& IdStanowiska, const QString& IdZleceniaP,
                          const QString& IdProcesuT, TStanListy& ComboBox)
{
    ComboBox.Clear();
    if (IdZleceniaP.isEmpty() || IdProcesuT.isEmpty())
        return;
    ZaladujListe(wh, IdStanowiska, ComboBox, [&](const THPole& pole) {
        const TOperacjaTech* op = OperacjaPola(pole);
        // Order and process must both match, since the same technological process can occur in
        // several orders. A matching field without an operation still adds an empty entry.
        if (IdLubNic(ZleceniePola(pole)) == IdZleceniaP && IdLubNic(ProcesPola(pole)) == IdProcesuT)
            ComboBox.Add(op ? op->Kod : QString());
    });
}

// The earliest start of the schedule's chosen field used to be computed here
// without being shown; all it left was a control-point note added to the
// schedule's remarks at every display, so it is not computed.
bool PokazParametryW(const THPole& whpo, TStringGrid& sg)
{
    TStanForm9* okno = Okno<TStanForm9>();
    if (!okno)
        return false;
    okno->Label4.SetText(OpisFull(whpo));
    // The column count comes first so that column 1, the value column, exists when it is selected.
    sg.SetColCount(2);
    sg.SetCol(1);
    okno->CheckBox1.SetChecked(whpo.Zablokowane);
    sg.SetEnabled(!whpo.Zablokowane);

    sg.SetCells(0, 0, QStringLiteral("  ") + ResStr("Zasób"));
    okno->ComboBox1.Clear();
    const TOperacjaTech* op = OperacjaPola(whpo);
    const TStanowisko* ws = StanowiskoPola(whpo);
    // With variants the combo offers the workstation of each; otherwise its single entry is the
    // field's own workstation, or an empty text.
    if (op && !op->ListaWariantow.empty()) {
        // A variant without a workstation adds an empty entry instead of being skipped, which
        // keeps the entries in step with ListaWariantow.
        for (const auto& wariant : op->ListaWariantow)
            okno->ComboBox1.Add(wariant->wStanowiska ? wariant->wStanowiska->Nazwa : QString());
    } else {
        okno->ComboBox1.Add(ws ? ws->Nazwa : QString());
    }

    sg.SetCells(0, 1, ws ? ws->Nazwa : QString());
    sg.SetCells(1, 0, QStringLiteral("  min. tRozp"));
    sg.SetCells(1, 1, QString::number(whpo.tRozp()));
    AutoFitGridColumns(sg);
    return true;
}
