/*
 * Imports production orders from an xlsx workbook straight into the model, in two layouts. The
 * bill-of-materials import copies a process template for each line and links the copy to the
 * planning process of its order; the operations import replaces the model and builds processes,
 * workstations and orders from the rows. Both read the workbook before they touch the model, then
 * run OtwarcieZP, the row loop of WierszeZP and ZamkniecieZP in that order. TPrzebiegZP carries
 * the sheet, the order index and the earliest release through the rows. A cell that cannot be
 * taken is thrown as EKomorkaZP, which stops the loop but not the closing steps.
 */
#include "spreadsheet/zleceniazpliku.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tskladnikprocesunieplanowany.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/czytnikxlsx.h"
#include "platform/dialogservice.h"
#include "platform/komorkaarkusza.h"
#include "platform/pump.h"
#include "platform/rounding.h"
#include "platform/tdatetime.h"
#include "platform/textparsing.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/strukturyzexcela.h"

namespace {

// A cell that cannot be taken ends the rows; the frame names it.
struct EKomorkaZP {
    int Wiersz;
    int Kolumna;
};

// What the row loop of an import works on: the sheet, the row count, the
// earliest release met so far, and the orders by id (the first of an id),
// so that a long sheet does not search the order list for every line.
struct TPrzebiegZP {
    // A reference into the workbook, which must outlive this object.
    const TArkuszPamieci& Arkusz;
    int Wierszy;
    // Starts far in the future so that the first real release replaces it in std::min. It keeps
    // this value when no row supplies a date.
    TDateTime NajwczesniejszeZwolnienie = EncodeDate(2100, 1, 1);
    // Filled when the object is created, with plain pointers to the orders. Create it only after
    // old orders or the old model have been removed, or it would point to deleted ones. Orders
    // added by the rows must be inserted by hand.
    QHash<QString, TZlecenieProd*> ZleceniaWgId = ZleceniaWgIdZP();

    static QHash<QString, TZlecenieProd*> ZleceniaWgIdZP()
    {
        QHash<QString, TZlecenieProd*> zlecenia;
        for (const auto& z : ProgramProdukcji()->ListaZlecenP)
            if (!zlecenia.contains(z->Id))
                zlecenia.insert(z->Id, z.get());
        return zlecenia;
    }
};

QString TekstZP(const TArkuszPamieci& a, int w, int c)
{
    return TekstKomorki(a.Wartosc(w, c));
}

// A date cell: a date-time value, or a text in the user's format; empty is
// today. Only the date part counts.
TDateTime DataZP(const TArkuszPamieci& a, int w, int c)
{
    const TKomorkaArkusza k = a.Wartosc(w, c);
    TDateTime d;
    // A date-time and a plain number are both taken as a day count, so 45000.75 becomes day 45000.
    switch (k.Rodzaj) {
    case TRodzajKomorki::Pusta:
        return Date();
    case TRodzajKomorki::DataCzas:
    case TRodzajKomorki::Liczba:
        return DateOf(TDateTime(k.Liczba));
    case TRodzajKomorki::Tekst:
        if (k.Tekst.trimmed().isEmpty())
            return Date();
        // Text that does not parse leaves the switch and reaches the throw below, as do the other
        // kinds of cell.
        if (TryStrToDateTime(k.Tekst.trimmed(), d))
            return DateOf(d);
        break;
    default:
        break;
    }
    throw EKomorkaZP{w, c};
}

// The quantity of a line: an integer, 1 when the cell holds none; below 1
// it would turn the copied times to nothing or negative.
int32_t IloscZP(const TArkuszPamieci& a, int w, int c)
{
    int32_t ilosc = 1;
    // Empty or "abc" gives 1, while "0" or "-3" stops the import at this cell.
    if (!TryStrToInt(TekstZP(a, w, c).trimmed(), ilosc))
        return 1;
    if (ilosc < 1)
        throw EKomorkaZP{w, c};
    return ilosc;
}

// One bill-of-materials line, read whole before anything is built, so a
// bad cell leaves no half-built order.
struct TLiniaBomZP {
    QString Zlecenie;
    QString NumerS;
    // The cell as text, kept beside the parsed Ilosc for the message about a template that was not
    // found.
    QString IloscTekst;
    int32_t Ilosc = 1;
    QString NazwaCzesci;
    QString NazwaProcesu;
    QString Opis;
    QString DoWyciecia;
    QString Klucz1;
    QString Klucz2;
    TDateTime Data;
};

// The cells in column order, so the first bad one is named.
TLiniaBomZP LiniaBomZP(const TArkuszPamieci& a, int w)
{
    const auto t = [&](int c) { return TekstZP(a, w, c); };
    // The values fill the fields of TLiniaBomZP by position, and braces guarantee evaluation from
    // left to right, which an ordinary function call would not. Of these columns only 3 and 15 can
    // throw.
    return {t(1), t(2), t(3), IloscZP(a, w, 3), t(4), t(5), t(6), t(9), t(10), t(11), DataZP(a, w, 15)};
}

TProcesTech& KopiaWzorcaZP(TProcesTech& wzorzec, const TLiniaBomZP& l)
{
    TProcesTech& kopia = *ProgramProdukcji()->DodajProcesT(&wzorzec, false, true, true, -1);
    kopia.Nazwa = ReplaceLineBreaks(l.NazwaProcesu);
    kopia.Symbol = kopia.Nazwa;
    TSkladnikProcesuNieplanowany& s = *kopia.KopiujSkladnikNieplanowany(nullptr);
    s.Projekt = ReplaceLineBreaks(l.Zlecenie);
    s.NumerS = ReplaceLineBreaks(l.NumerS);
    s.Ilosc = l.Ilosc;
    s.NazwaCzesciGlownej = ReplaceLineBreaks(l.NazwaCzesci);
    s.Opis = ReplaceLineBreaks(l.Opis);
    s.DoWyciecia = ReplaceLineBreaks(l.DoWyciecia);
    s.Uwagi.clear();
    // Only t is multiplied, in every variant; tpz stays as it was. With t = 5 and a quantity of 3
    // the copy gets 15. The change is made on the copy, so the template can serve further lines.
    for (const auto& op : kopia.ListaOperacjiTechnol)
        for (const auto& w : op->ListaWariantow)
            w->t *= l.Ilosc;
    return kopia;
}

// The order of a line's order id, with its planning process of one
// operation on "!sP", added when it is not there yet.
TZlecenieProd& ZlecenieLiniiZP(TPrzebiegZP& przebieg, const TLiniaBomZP& l, TStanowisko& wsPlan)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    // Line breaks are replaced before the lookup, because the order is stored under the replaced
    // text; a search by the raw cell text could miss it and add a second order.
    const QString id = ReplaceLineBreaks(l.Zlecenie);
    if (TZlecenieProd* z = przebieg.ZleceniaWgId.value(id))
        return *z;
    // The planning process becomes the main process of the new order. Its single operation has
    // zero times and zero cost.
    TProcesTech& plan = *pp.DodajProcesT(nullptr, false, false, true, -1);
    TWariantOperacji& w = *plan.DodajOperacje(false)->DodajUsunWariant(&wsPlan, true);
    w.t = 0;
    w.tpz = 0;
    w.Koszt = 0;
    TZlecenieProd& z = *pp.DodajZlecenieP(&plan, nullptr, true);
    // The date of the first line met; WierszBomZP moves it back when a later line is earlier.
    z.SetReleaseDateDT(l.Data);
    z.Id = id;
    z.Nazwa = id;
    przebieg.ZleceniaWgId.insert(id, &z);
    return z;
}

void WierszBomZP(TPrzebiegZP& przebieg, int r, TStanowisko& wsPlan, QStringList& bledy)
{
    // The line is read before its key is tested, so a bad quantity or date ends the import even on
    // a line without a key.
    const TLiniaBomZP l = LiniaBomZP(przebieg.Arkusz, r);
    if (l.Klucz1.isEmpty())
        return;
    // Templates are found by both keys joined with an underscore: "A" and "B" look for the process
    // "A_B".
    TProcesTech* wzorzec = ProgramProdukcji()->ProcesById(l.Klucz1 + QStringLiteral("_") + l.Klucz2, false);
    if (!wzorzec) {
        // A missing template only skips this line and is reported at the end. The five cell texts
        // go into one arg call, so a "%" followed by a digit inside a cell is not taken for a
        // placeholder.
        bledy << QStringLiteral("Wiersz %1. %2 | %3 | %4, kol. 10 i 11. Nie znaleziono wzorca procesu %5, %6: ")
                     .arg(r)
                     .arg(l.Zlecenie, l.NumerS, l.IloscTekst, l.Klucz1, l.Klucz2);
        return;
    }
    TProcesTech& kopia = KopiaWzorcaZP(*wzorzec, l);
    TZlecenieProd& z = ZlecenieLiniiZP(przebieg, l, wsPlan);
    // The order keeps the earliest date of its lines: 10 March followed by 5 March gives 5 March,
    // and a later 12 March changes nothing.
    if (z.ReleaseDateDT() > l.Data)
        z.SetReleaseDateDT(l.Data);
    przebieg.NajwczesniejszeZwolnienie = std::min(przebieg.NajwczesniejszeZwolnienie, z.ReleaseDateDT());
    // An order that existed before the import may have no main process; its copy is then left
    // unlinked.
    TProcesTech* plan = z.wProcesuZ ? z.wProcesuZ->wProcesuT : nullptr;
    if (plan) {
        // The link is stored on both sides, and both must be kept in step. Every copied part
        // process of the order so becomes a predecessor of its planning process.
        kopia.ListaNastepnikowProcesu.push_back(plan);
        plan->ListaPoprzednikowProcesu.push_back(&kopia);
    }
    // Computed again for each line because the release may just have moved: a release on 5 March
    // gives 19 March.
    z.SetDueDateDT(IncDay(z.ReleaseDateDT(), 14));
    for (const auto& pz : z.ListaProcesowZ)
        pz->SetReleaseDate(z.ReleaseDate());
}

// The row loop with its progress; a cell that cannot be taken ends it with
// the row and column named.
template <typename Wiersz>
void WierszeZP(TStanArkuszyKlienta& stan, TPrzebiegZP& przebieg, Wiersz&& wiersz)
{
    O_S->LogAddTime(QStringLiteral("/Etap 1"));
    const TDateTime start = Now();
    try {
        // Row 1 holds the headers.
        for (int r = 2; r <= przebieg.Wierszy; ++r) {
            wiersz(r);
            // Dividing by the row count plus one keeps the bar below the end while rows are read:
            // with 99 rows, row 50 shows 50 and row 99 shows 99.
            stan.UstawPostep(QStringLiteral("Wczytano wiersz danych nr %1 / %2").arg(r).arg(przebieg.Wierszy),
                             static_cast<int32_t>(RoundHalfEven(r * 100.0 / (przebieg.Wierszy + 1))));
            // Handles waiting window events after each row, so the progress can be drawn during a
            // long import.
            ProcessMessages();
        }
    } catch (const EKomorkaZP& e) {
        // Rows before the bad cell stay in the model, and the caller goes on with the closing
        // steps for them.
        ShowMessage(QStringLiteral("wiersz:%1kolumna:%2").arg(e.Wiersz).arg(e.Kolumna));
    }
    O_S->LogAddRoznica(start, QStringLiteral("/Etap 2 koniec"));
    O_S->LogAddTime(QStringLiteral("/Etap 3"));
}

// Time zero back to the earliest release, the time units again from the
// date-times, the orders' instances refreshed and the orders grid filled.
void ZamkniecieZP(TStanArkuszyKlienta& stan, const TPrzebiegZP& przebieg, const QString& plik)
{
    TO_S& os = *O_S;
    // Time zero is only moved back here. It has to be set before PrzeliczDatyInt_bezZmianyDT,
    // since the dates in time units are counted from it.
    if (os.CzasZero() > przebieg.NajwczesniejszeZwolnienie)
        os.SetCzasZero(przebieg.NajwczesniejszeZwolnienie);
    TProgramProdukcji& pp = *ProgramProdukcji();
    pp.PrzeliczDatyInt_bezZmianyDT();
    OdswiezenieZlecenZArkusza(stan, QString::fromUtf8("Zakończono wprowadzanie zleceń z: ") + plik);
    stan.UstawPostep(stan.Label10, 0);
}

// The opening steps both imports share, before their own preparation.
void OtwarcieZP(const QString& wpisLogu)
{
    TO_S& os = *O_S;
    os.LogAddTime(wpisLogu);
    os.TrybJSON = false;
    os.Stop = false;
    os.SetForceBackward(false);
    // A model that already has orders keeps its time zero; only an empty order list starts from
    // the present moment.
    if (ProgramProdukcji()->ListaZlecenP.empty())
        os.SetCzasZero(Now());
    os.SetJednostkaCzasu(J_C{TO_S::kMinuta, 1});
    os.LogAddTime(QStringLiteral("/ustawienia"));
}

using TWyborArkuszaZP = std::function<TArkuszPamieci*(const TSkoroszyt&)>;

// The workbook of plik when it reads and holds the sheet; nullptr, with the
// file and the reason shown, otherwise.
std::unique_ptr<TSkoroszyt> SkoroszytZP(const QString& plik, const TWyborArkuszaZP& arkusz, const QString& opisArkusza)
{
    QString blad;
    std::unique_ptr<TSkoroszyt> s = CzytajXlsx(plik, blad);
    // The sheet is looked for only when the workbook was read, so a reading error keeps its own
    // message.
    if (s && !arkusz(*s))
        blad = QStringLiteral("skoroszyt %1 nie ma arkusza %2").arg(plik, opisArkusza);
    // Either a message or a missing workbook is enough to refuse. Both imports call this before
    // changing the model, so a refused file leaves it as it was.
    if (!blad.isEmpty() || !s) {
        ShowMessage(QString::fromUtf8("Nie wczytano zleceń: ") + blad);
        return nullptr;
    }
    return s;
}

void RaportBledowZP(const QString& plik, const QStringList& bledy)
{
    // Without errors not even the heading is written.
    if (bledy.isEmpty())
        return;
    ToReportWindow(QStringLiteral("Podczas wczytywania pliku ") + plik +
                   QString::fromUtf8(" znaleziono następujące błędy:"));
    for (const QString& linia : bledy)
        ToReportWindow(linia);
}

// A time of the operations workbook: a number cell, or a decimal text in
// the user's format, rounded up; empty is 0.
int32_t CzasOperacjiZP(const TArkuszPamieci& a, int w, int c)
{
    const TKomorkaArkusza k = a.Wartosc(w, c);
    double x = 0;
    const bool liczba = k.Rodzaj == TRodzajKomorki::Liczba;
    if (liczba)
        x = k.Liczba;
    else if (k.Pusta() || (k.Rodzaj == TRodzajKomorki::Tekst && k.Tekst.trimmed().isEmpty()))
        return 0;
    // Text must parse as a number in the user's format; a date or another kind of cell is refused.
    if (!liczba && (k.Rodzaj != TRodzajKomorki::Tekst || !TryStrToFloat(k.Tekst.trimmed(), x)))
        throw EKomorkaZP{w, c};
    // The range test protects the conversion below: NaN and infinity are refused, and 1e9 still
    // fits in an int32_t, whose maximum is 2147483647.
    if (!std::isfinite(x) || x < 0 || x > 1e9)
        throw EKomorkaZP{w, c};
    // Any fraction counts as a whole unit: 2.1 gives 3, and 2 stays 2.
    return static_cast<int32_t>(std::ceil(x));
}

// One operation row, read whole before a process or workstation is made from it, so a bad cell
// leaves nothing half-built.
struct TLiniaOperacjiZP {
    QString Proces;
    QString Operacja;
    QString Stanowisko;
    QString NazwaOperacji;
    QString NazwaStanowiska;
    int32_t tpz = 0;
    int32_t t = 0;
};

TLiniaOperacjiZP LiniaOperacjiZP(const TArkuszPamieci& a, int w)
{
    const auto t = [&](int c) { return TekstZP(a, w, c); };
    // An operation needs its workstation: a row without one (a cell merged
    // over the key columns) would make a workstation without an id.
    if (t(3).trimmed().isEmpty())
        throw EKomorkaZP{w, 3};
    // Filled by field position, so column 15, the workstation's name, stands before the two times.
    // The first time, from column 13, goes to tpz and the one from column 14 to t.
    return {t(1), t(2), t(3), t(4), t(15), CzasOperacjiZP(a, w, 13), CzasOperacjiZP(a, w, 14)};
}

// Rows with the same process id gather in one process: the first of them creates it and the later
// ones find it.
TProcesTech& ProcesOperacjiZP(const QString& id)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    if (TProcesTech* p = pp.ProcesById(id, false))
        return *p;
    TProcesTech& p = *pp.DodajProcesT(nullptr, false, false, true, -1);
    p.Id = ReplaceLineBreaks(id);
    p.Nazwa = p.Id;
    p.Symbol = QString::number(p.NrInstancji);
    return p;
}

TStanowisko& StanowiskoOperacjiZP(const TLiniaOperacjiZP& l)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    // A known workstation is returned unchanged, so the name in the row counts only when the
    // workstation is first created.
    if (TStanowisko* ws = sp.StanowiskoById(l.Stanowisko, false))
        return *ws;
    // A new workstation takes the first calendar, or none when the calendar list is empty.
    const auto& kalendarze = BazaKalendarzy()->ListaKalendarzy;
    TStanowisko& ws = *sp.DodajStanowisko(nullptr, kalendarze.empty() ? nullptr : kalendarze.front().get());
    ws.Id = ReplaceLineBreaks(l.Stanowisko);
    ws.Nazwa = ReplaceLineBreaks(l.NazwaStanowiska);
    ws.Kod = ws.Id;
    ws.Workcenter = ws.Id;
    ws.Pojemnosc = 1;
    return ws;
}

void WierszOperacjiZP(TStanArkuszyKlienta& stan, TPrzebiegZP& przebieg, int r)
{
    const TArkuszPamieci& a = przebieg.Arkusz;
    // A row with an empty first cell is passed over before any other cell is checked, so it cannot
    // stop the import.
    if (TekstZP(a, r, 1).isEmpty())
        return;
    const TLiniaOperacjiZP l = LiniaOperacjiZP(a, r);
    // Read before anything is created, for the same reason as the rest of the row. With the box
    // clear column 7 is not looked at and this empty value is not used.
    const TDateTime data = stan.CheckBox_PerDun_wczytajDaty ? DataZP(a, r, 7) : TDateTime();
    TProcesTech& p = ProcesOperacjiZP(l.Proces);
    TStanowisko& ws = StanowiskoOperacjiZP(l);
    // Each row adds an operation of its own with one variant. Three rows of process P1 give one
    // process with three operations and a single order P1.
    TOperacjaTech& op = *p.DodajOperacje(false);
    op.Id = ReplaceLineBreaks(l.Operacja);
    // Keeps the sheet row with the operation: row 7 gives ".xls poz. 7".
    op.Kod = QStringLiteral(".xls poz. ") + QString::number(r);
    op.Nazwa = ReplaceLineBreaks(l.NazwaOperacji);
    TWariantOperacji& w = *op.DodajUsunWariant(&ws, true);
    w.t = l.t;
    w.tpz = l.tpz;
    TProgramProdukcji& pp = *ProgramProdukcji();
    // The order carries the id of its process, and the index must get every new one, or the next
    // row of the process would add a second order.
    TZlecenieProd* z = przebieg.ZleceniaWgId.value(p.Id);
    if (!z) {
        z = pp.DodajZlecenieP(&p, nullptr, true);
        z->Id = p.Id;
        przebieg.ZleceniaWgId.insert(z->Id, z);
    }
    // Without dates from the sheet the order keeps those it got when it was added, and the
    // earliest release is left alone.
    if (!stan.CheckBox_PerDun_wczytajDaty)
        return;
    z->SetReleaseDateDT(data);
    // The minimum runs over all rows and not per order, because time zero is common to the whole
    // model.
    przebieg.NajwczesniejszeZwolnienie = std::min(przebieg.NajwczesniejszeZwolnienie, data);
    z->SetDueDateDT(IncDay(data, 14));
}

} // namespace

bool PobierzDane_Zlecenia_zPliku_xls_Kelu_BOM_v2_bezposrednia(TStanArkuszyKlienta& stan, const QString& plik)
{
    const TBusyGuard zajety;
    // Looked up first, since every new order needs this workstation for its planning operation.
    // Without it the import ends before the file is opened.
    TStanowisko* wsPlan = SystemProdukcyjny()->StanowiskoById(QStringLiteral("!sP"), false);
    if (!wsPlan) {
        ShowMessage(QString::fromUtf8("Brak stanowiska planistycznego \"!sP\": najpierw utwórz wzorce procesów."));
        return false;
    }
    const TWyborArkuszaZP pierwszy = [](const TSkoroszyt& s) { return s.Arkusz(1); };
    const std::unique_ptr<TSkoroszyt> skoroszyt = SkoroszytZP(plik, pierwszy, QStringLiteral("nr 1"));
    if (!skoroszyt)
        return false;
    OtwarcieZP(QStringLiteral("PobierzDaneDoExcelazPliku_Kelu_BOM_v2_bezposrednia"));
    // With the box clear the existing orders stay, and lines that carry their ids are added to
    // them.
    if (stan.CheckBox_UsuwajWczesniejszeZlecenia_Kelu)
        ProgramProdukcji()->UsunWszystkieZleceniaP();
    O_S->LogAddTime(QStringLiteral("/UsunWszystkieZleceniaP"));
    const TArkuszPamieci& arkusz = *skoroszyt->Arkusz(1);
    TPrzebiegZP przebieg{arkusz, arkusz.OstatniWiersz()};
    QStringList bledy;
    // Missing templates gather in bledy during the loop and are shown only after the model has
    // been closed.
    WierszeZP(stan, przebieg, [&](int r) { WierszBomZP(przebieg, r, *wsPlan, bledy); });
    ZamkniecieZP(stan, przebieg, plik);
    ZamkniecieModeluZArkusza(QStringLiteral("Kelu_test"), false);
    RaportBledowZP(plik, bledy);
    return false;
}

bool PobierzDane_Zlecenia_zPliku_xls_Perdun(TStanArkuszyKlienta& stan, const QString& plik)
{
    const TBusyGuard zajety;
    const QString nazwa = QStringLiteral("DANE_OPERACJE");
    const TWyborArkuszaZP operacje = [&](const TSkoroszyt& s) { return s.Arkusz(nazwa); };
    const std::unique_ptr<TSkoroszyt> skoroszyt = SkoroszytZP(plik, operacje, QStringLiteral("\"") + nazwa + "\"");
    if (!skoroszyt)
        return false;
    OtwarcieZP(QStringLiteral("PobierzDane_Zlecenia_zPliku_xls_Perdun"));
    // The old model is dropped only now, when the workbook is known to be readable and to hold the
    // sheet. The row state below is made after the new structure, because it reads the orders of
    // the current program.
    O_S->RPX_LikwidacjaStrukturObiektowych();
    O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 1, 1);
    O_S->LogAddTime(QStringLiteral("/UsunWszystkieZleceniaP"));
    // The same selector as in SkoroszytZP, which has already checked that it finds the sheet, so
    // the pointer is not null here.
    const TArkuszPamieci& arkusz = *operacje(*skoroszyt);
    TPrzebiegZP przebieg{arkusz, arkusz.OstatniWiersz()};
    WierszeZP(stan, przebieg, [&](int r) { WierszOperacjiZP(stan, przebieg, r); });
    ZamkniecieZP(stan, przebieg, plik);
    ZamkniecieModeluZArkusza(QStringLiteral("Kelu_test"), false);
    return false;
}

bool WczytajZleceniaZPliku(TStanArkuszyKlienta& stan, TFileDialogRequest& OpenDialog1, TImportZlecenZP import)
{
    OpenDialog1.FilterIndex = 4;
    const TFileDialogResult wybor = Dialogs().OpenFile(OpenDialog1);
    // Done before the answer is tested, so these two log settings change even when the dialog is
    // cancelled.
    O_S->Log_Rejestracja = false;
    O_S->LogSetDTNow();
    if (!wybor.Accepted)
        return false;
    // The choice is written back into the caller's request, which keeps the file name and filter
    // after this call.
    OpenDialog1.FileName = wybor.FileName();
    OpenDialog1.FilterIndex = wybor.FilterIndex;
    import(stan, QFileInfo(wybor.FileName()).absoluteFilePath());
    // True tells that a file was chosen and the import was called; the import's own result is not
    // passed on.
    return true;
}
