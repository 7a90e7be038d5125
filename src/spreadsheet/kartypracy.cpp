/*
 * Fills a workbook with one sheet of work fields per scheduled workstation and one sheet of order
 * times. BudujKartyPracy drives the work: for each workstation it adds a sheet, has the header and
 * rows written, and moves the progress display on. ExportJobCardsToExcel hands that builder to the
 * export frame as a callback, and is itself handed on by KartyPracyWyswietlanego for the displayed
 * schedule. Rows and columns count from 1, with the header in row 1 and data from row 2.
 */
#include "spreadsheet/kartypracy.h"

#include "app/obslugaT.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tskladnikprocesunieplanowany.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "platform/arkuszpamieci.h"
#include "platform/formatdatetime.h"
#include "platform/pump.h"
#include "platform/rounding.h"
#include "platform/skoroszyt.h"
#include "schedule/nawigacja.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "spreadsheet/eksportskoroszytu.h"

namespace {

const QString& FormatTerminuKarty()
{
    static const QString format = QStringLiteral("dd.mm.yyyy hh.nn.ss ");
    return format;
}

// Texts go to consecutive columns from 1. An empty text still takes up its column, so the callers'
// lists must keep a place for each blank cell.
void WierszTekstow(TArkusz& arkusz, int wiersz, const QStringList& teksty)
{
    int kolumna = 1;
    for (const QString& t : teksty)
        arkusz.UstawKomorke(wiersz, kolumna++, t);
}

// The field must have a wHProcesu, which WriteJobCardSheet checks before it writes a row. A
// process without a link to its technological process gives null, and the cells taken from it stay
// empty.
const TProcesTech* ProcesTechPola(const THPole& pole)
{
    const TProcesZlec* pz = pole.wHProcesu->wProcesuZ;
    return pz ? pz->wProcesuT : nullptr;
}

// The first unplanned component of the field's process, or none.
const TSkladnikProcesuNieplanowany* SkladnikPola(const TProcesTech* pt)
{
    if (!pt || pt->ListaSkladnikowNieplanowanych.empty())
        return nullptr;
    return pt->ListaSkladnikowNieplanowanych.front().get();
}

// Empty when the field has no scheduled workstation, or when that one has no workstation behind
// it.
QString IdStanowiskaPola(const THPole& pole)
{
    const THStanowisko* hs = pole.wHStanowiska;
    return hs && hs->wStanowiska ? hs->wStanowiska->Id : QString();
}

void WierszKarty(const THPole& pole, TArkusz& arkusz, int r)
{
    const TProcesTech* pt = ProcesTechPola(pole);
    const TSkladnikProcesuNieplanowany* c = SkladnikPola(pt);
    // The field that follows this one in the same process. With none, the piece goes nowhere
    // further and both target columns keep their "-".
    const THPole* g = HPoleNastepne(*pole.wHProcesu, &pole);
    QString doS = QStringLiteral("-");
    QString doInnego = QStringLiteral("-");
    if (g) {
        const QString id = IdStanowiskaPola(*g);
        // An Id with a capital S at the front goes to column 8, any other to column 9, and the
        // other column is left blank. "S12" gives "S12" and an empty cell; "G3" gives an empty
        // cell and "G3".
        const bool s = id.startsWith(u'S');
        doS = s ? id : QString();
        doInnego = s ? QString() : id;
    }
    // Thirteen texts for columns 1 to 13. The two empty ones keep columns 10 and 13, "Podpis" and
    // "Materiał użyty", blank. A change in this order must be matched in NaglowekKarty.
    WierszTekstow(arkusz, r,
                  {c ? c->Projekt : QString(), c ? c->NumerS : QString(), c ? QString::number(c->Ilosc) : QString(),
                   pt ? pt->Nazwa : QString(), c ? c->Opis : QString(), c ? c->DoWyciecia : QString(),
                   c ? c->Uwagi : QString(), doS, doInnego, QString(),
                   FormatDateTime(FormatTerminuKarty(), pole.TerminRozpoczecia()),
                   FormatDateTime(FormatTerminuKarty(), pole.TerminZakonczenia()), QString()});
    // The plain numeric times go to columns 15 and 16; column 14 is skipped because its header
    // cell holds the workstation's name.
    arkusz.UstawLiczbe(r, 15, pole.tRozp());
    arkusz.UstawLiczbe(r, 16, pole.tZak);
}

void NaglowekKarty(const THStanowisko& whs, TArkuszPamieci& arkusz)
{
    WierszTekstow(arkusz, 1,
                  {QStringLiteral("Projekt"), QStringLiteral("Numer"), QStringLiteral("Ilość"),
                   QStringLiteral("Nazwa części Głównej"), QStringLiteral("Opis"), QStringLiteral("Do wycięcia"),
                   QStringLiteral("Uwagi"), QStringLiteral("Stanowisko"), QStringLiteral("Gniazdo"),
                   QStringLiteral("Podpis"), QStringLiteral("Data start"), QStringLiteral("Data STOP"),
                   QStringLiteral("Materiał użyty"), whs.wStanowiska ? whs.wStanowiska->Nazwa : QString()});
    StylujNaglowek(arkusz, {1, 1, 1, 13});
    // The workstation's name in column 14 gets its own larger style, which is why the header style
    // above stops at column 13.
    TStylKomorki wyroznienie;
    wyroznienie.Wypelnienie = kWypelnienieWyroznienia;
    wyroznienie.RozmiarCzcionki = 18;
    wyroznienie.GruboscKrawedzi = TGruboscKrawedzi::Gruba;
    arkusz.UstawStyl({1, 14, 1, 14}, wyroznienie);
}

// The order behind hz must exist, as it is dereferenced at once; WriteOrderTimesSheet leaves out
// entries without one.
void WierszZlecenia(const THZlecenie& hz, TArkusz& arkusz, int r)
{
    const TZlecenieProd& z = *hz.wZleceniaP;
    const TDateTime zero = O_S->CzasZero();
    const TDateTime rel = z.ReleaseDateDT();
    arkusz.UstawKomorke(r, 1, z.Id);
    arkusz.UstawKomorke(r, 2, QString::number(z.ReleaseDate()));
    arkusz.UstawKomorke(r, 3, DateToStr(rel) + u' ' + TimeToStr(rel));
    const int32_t bgn = hz.TerminRozpoczeciaReczywisty();
    const int32_t end = hz.Cj();
    const int32_t due = z.DueDate();
    // Each pair holds the column of the number and its value; the same moment as a date goes one
    // column to the right. The start thus fills columns 4 and 5, the end 6 and 7, the due date 8
    // and 9.
    const std::pair<int, int32_t> czasy[] = {{4, bgn}, {6, end}, {8, due}};
    for (const auto& [kolumna, czas] : czasy) {
        arkusz.UstawLiczbe(r, kolumna, czas);
        // The values are offsets from the schedule's zero time, so a date is that zero moved on by
        // the offset.
        arkusz.UstawDateCzas(r, kolumna + 1, O_S->IncJednostkeCzasu(zero, czas));
    }
    const int32_t tj = hz.Tj();
    const int32_t ej = hz.Ej();
    arkusz.UstawLiczbe(r, 10, tj);
    arkusz.UstawKomorke(r, 11, O_S->MinutyToCzas(tj));
    arkusz.UstawLiczbe(r, 12, ej);
    arkusz.UstawKomorke(r, 13, O_S->MinutyToCzas(ej));
}

// After k of n workstation sheets.
void PostepKart(int k, int n)
{
    // The total counts the "Zlecenia" sheet too. After sheet 2 of 4 the text reads "2 / 5" and the
    // gauge shows 2 * 100 / 4 + 1 = 51. The division needs n above zero, which holds because the
    // only call is inside the loop over the sheets.
    PokazStatusEksportu(QStringLiteral("zakładka xlsx %1 / %2").arg(k).arg(n + 1));
    PokazWskaznikEksportu(static_cast<int>(RoundHalfEven(k * 100.0 / n + 1)));
    // Lets the window handle its waiting events, so the status and gauge are repainted while the
    // export is still running.
    ProcessMessages();
}

} // namespace

void WriteJobCardSheet(const THarm_RS& wh, const THStanowisko& whs, TArkuszPamieci& arkusz)
{
    (void)wh;
    NaglowekKarty(whs, arkusz);
    int r = 2;
    for (const THPole* pole : whs.ListaHPol) {
        if (!pole->wHProcesu)
            continue;
        // The row number grows only when a row is written, so a skipped field leaves no gap on the
        // card.
        WierszKarty(*pole, arkusz, r++);
    }
    DopasujIWysrodkuj(arkusz, 1, 14);
}

void WriteOrderTimesSheet(const THarm_RS& wh, TArkuszPamieci& arkusz)
{
    WierszTekstow(arkusz, 1,
                  {QStringLiteral("Projekt"), QStringLiteral("Rel_int"), QStringLiteral("Rel_DT"),
                   QStringLiteral("Bgn_int"), QStringLiteral("Bgn_DT"), QStringLiteral("End_int"),
                   QStringLiteral("End_DT"), QStringLiteral("Due_int"), QStringLiteral("Due_DT"),
                   QStringLiteral("Opóźnienie_int "), QStringLiteral("Opóźnienie_DT"),
                   QStringLiteral("Wyprzedzenie_int"), QStringLiteral("Wyprzedzenie_DT")});
    StylujNaglowek(arkusz, {1, 1, 1, 13});
    const QStringList legenda = {QStringLiteral("Opis pól:"),
                                 QStringLiteral("Rel - najwcześniejszy możliwy czas rozpoczęcia"),
                                 QStringLiteral("Bgn - rzeczywisty czas rozpoczęcia"),
                                 QStringLiteral("End - rzeczywisty czas zakończenia"),
                                 QStringLiteral("Due - narzucony termin zakończenia"),
                                 QStringLiteral("_int - czas w minutach od początku harmonogramu"),
                                 QStringLiteral("_DT - data/czas")};
    // The legend takes rows 1 to 7 of column 15, clear of the order data, which ends at column 13.
    for (int i = 0; i < legenda.size(); ++i)
        arkusz.UstawKomorke(i + 1, 15, legenda[i]);
    int r = 2;
    for (const auto& hz : wh.ListaHZlecen)
        if (hz->wZleceniaP)
            WierszZlecenia(*hz, arkusz, r++);
    DopasujIWysrodkuj(arkusz, 1, 14);
}

void BudujKartyPracy(const THarm_RS& wh, TSkoroszyt& skoroszyt, QStringList& uwagi)
{
    // Added first so that it leads the workbook, but filled last. The reference is held while the
    // other sheets are added, so the workbook must not move its existing sheets when it grows.
    TArkuszPamieci& zlecenia = skoroszyt.DodajArkusz(QStringLiteral("Zlecenia"));
    const int n = static_cast<int>(wh.ListaHStanowisk.size());
    for (int i = 0; i < n; ++i) {
        const THStanowisko& whs = *wh.ListaHStanowisk[i];
        const QString id = whs.wStanowiska ? whs.wStanowiska->Id : QString();
        WriteJobCardSheet(wh, whs, DodajArkuszOId(skoroszyt, id, uwagi));
        PostepKart(i + 1, n);
    }
    WriteOrderTimesSheet(wh, zlecenia);
}

void ExportJobCardsToExcel(const THarm_RS& wh)
{
    TUstawieniaEksportu ustawienia;
    ustawienia.OtworzOknoDanych = true;
    ustawienia.ZerujWskaznik = true;
    ustawienia.KomunikatKoncowy = QStringLiteral("Zakończono tworzenie kart pracy: ");
    // The builder refers to the schedule by reference, so wh must stay alive until the export
    // frame has run it.
    EksportujSkoroszyt(ustawienia, [&wh](TSkoroszyt& s, QStringList& uwagi) { BudujKartyPracy(wh, s, uwagi); });
}

void KartyPracyWyswietlanego()
{
    EksportujWyswietlany(ExportJobCardsToExcel, QStringLiteral("Nie wybrano harmonogramu do zapisu kart pracy"));
}
