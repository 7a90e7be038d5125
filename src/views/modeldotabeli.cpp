/*
 * Lists the planning model in one grid, section after section. ModelToGrid makes one TListing and
 * hands it to the section writers in turn; each adds rows at the position the previous one left,
 * so the order of calls is the order of the sections. The column passed with a row is its indent.
 * The data come from O_S, BazaKalendarzy, SystemProdukcyjny, ProgramProdukcji and BazaKryteriow,
 * which have to be set up before the call. Zakoncz must follow the last row, because the grid is
 * usually larger than the listing until then.
 */
#include "views/modeldotabeli.h"

#include <QStringList>
#include <algorithm>
#include <exception>

#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "files/kodowaniemro.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/tstringgrid.h"

namespace {

QString Liczba(int64_t wartosc)
{
    return QString::number(wartosc);
}

// Writes rows one after another, growing the grid. A grid shown in a
// window is laid out anew at every change of its size, so it grows by
// doubling and is cut back to the rows written at the end: a calendar of
// many weeks lists hundreds of thousands of periods.
class TListing {
public:
    // Writing starts at row 0, over what the grid holds.
    explicit TListing(TStringGrid& sg) : sg_(sg), wierszeNaPoczatku_(sg.RowCount()) {}

    // Writes only the cells it is given: those to the left of kolumna and those after the last
    // text keep what they held.
    void Wiersz(int32_t kolumna, const QStringList& komorki)
    {
        // From 5 rows, the sixth row written makes 10 and the eleventh makes 20. The bound wiersz_
        // + 1 matters for a grid with no rows, where doubling would stay at 0.
        if (wiersz_ >= sg_.RowCount())
            sg_.SetRowCount(std::max(wiersz_ + 1, 2 * sg_.RowCount()));
        for (qsizetype i = 0; i < komorki.size(); ++i) {
            const int32_t k = kolumna + static_cast<int32_t>(i);
            // The grid is not widened, so cells past its last column are dropped: in a grid of 10
            // columns, a row that starts in column 2 keeps its first 8 cells.
            if (k < sg_.ColCount())
                sg_.SetCells(k, wiersz_, komorki[i]);
        }
        ++wiersz_;
    }
    // A title in its column with the column titles after it.
    void Tytul(int32_t kolumna, const QString& tytul, const QStringList& kolumny)
    {
        // The first column title lands in kolumna + 1, so the data rows beneath have to start
        // there to line up: a title in column 1 goes with rows from column 2.
        Wiersz(kolumna, QStringList{tytul} + kolumny);
    }

    // The grid keeps its own rows past the listing, and no more.
    void Zakoncz() { sg_.SetRowCount(std::max(wiersz_, wierszeNaPoczatku_)); }

private:
    TStringGrid& sg_;
    // The lower bound for the final size: a grid that came with 50 rows keeps 50 after a listing
    // of 30 and has 80 after a listing of 80.
    int32_t wierszeNaPoczatku_;
    int32_t wiersz_ = 0;
};

// The eight cells shared by calendar and workstation periods. Their order has to match the first
// eight titles in both OkresyKalendarza and Stanowiska, which append columns of their own.
QStringList OpisOkresu(const TOkres& o)
{
    return {o.Id,
            o.Nazwa,
            TekstBoolMro(o.Pozytywny),
            TekstBoolMro(o.Cykliczny),
            Liczba(o.PoczatekInt()),
            TekstDatyMro(o.PoczatekDT()),
            Liczba(o.KoniecInt()),
            TekstDatyMro(o.KoniecDT())};
}

void OkresyKalendarza(TListing& l, const QString& tytul, const TListaOkresow& lista)
{
    // An empty list leaves no trace, not even its title.
    if (lista.empty())
        return;
    l.Tytul(1, tytul,
            {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Pozytywny"), QStringLiteral("Cykliczny"),
             QStringLiteral("PoczatekInt"), QStringLiteral("PoczatekDT"), QStringLiteral("KoniecInt"),
             QStringLiteral("KoniecDT"), QStringLiteral("DzienTygodniaPocz"), QStringLiteral("DzienTygodniaKon"),
             QStringLiteral("Wydajnosc")});
    for (const auto& o : lista)
        l.Wiersz(2, OpisOkresu(*o) + QStringList{Liczba(o->DzienTygodniaPocz), Liczba(o->DzienTygodniaKon),
                                                 TekstRealuMro(o->Wydajnosc.ToDouble())});
}

void Kalendarze(TListing& l)
{
    l.Tytul(0, QStringLiteral("#Parametry czasowe"),
            {QStringLiteral("Jednostka czasu"), QStringLiteral("Krotnosc"), QStringLiteral("Czas Zero")});
    l.Wiersz(1, {Liczba(O_S->JednostkaCzasu().Podstawowa), Liczba(O_S->JednostkaCzasu().Krotnosc),
                 TekstDatyMro(O_S->CzasZero())});
    const TBazaKalendarzy& bk = *BazaKalendarzy();
    l.Tytul(0, QStringLiteral("#Kalendarze"), {QStringLiteral("LiczbaTygodni")});
    l.Wiersz(1, {Liczba(bk.LiczbaTygodni)});
    for (const auto& k : bk.ListaKalendarzy) {
        // The titles are repeated for each calendar, because the periods of the previous one, with
        // titles of their own, may stand in between.
        l.Wiersz(1, {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Kod")});
        l.Wiersz(1, {k->Id, k->Nazwa, k->Kod});
        OkresyKalendarza(l, QStringLiteral("#OkresyCykliczne"), k->ListaOkresowCyklicznych);
        OkresyKalendarza(l, QStringLiteral("#OkresyNiecykliczne"), k->ListaOkresowNiecykl);
        OkresyKalendarza(l, QStringLiteral("#OkresyNiecykliczne"), k->ListaOkresowPozytywnych_Wydajnosci);
    }
}

// Without a calendar the cell is empty but still there, so the columns after it stay in place.
QString IdKalendarza(const TKalendarz* k)
{
    return k ? k->Id : QString();
}

void Stanowiska(TListing& l)
{
    l.Tytul(0, QStringLiteral("#Stanowiska"),
            {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Kod"), QStringLiteral("Workcenter"),
             QStringLiteral("Id Kalendarza"), QStringLiteral("Workcenter"), QStringLiteral("Pojemnosc")});
    for (const auto& ws : SystemProdukcyjny()->ListaStanowisk) {
        l.Wiersz(1, {ws->Id, ws->Nazwa, ws->Kod, ws->Workcenter, IdKalendarza(ws->wKalendarza), ws->Workcenter,
                     Liczba(ws->Pojemnosc)});
        // The block of periods is written only for workstations that have some; the next
        // workstation otherwise follows directly.
        if (ws->ListaOkresowN.empty())
            continue;
        // This title takes a row of its own in column 2, and the column titles follow in the next
        // row from column 3, where the data start as well.
        l.Wiersz(2, {QStringLiteral("#OkresyNiecykliczne")});
        l.Wiersz(3, {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Pozytywny"),
                     QStringLiteral("Cykliczny"), QStringLiteral("PoczatekInt"), QStringLiteral("PoczatekDT"),
                     QStringLiteral("KoniecInt"), QStringLiteral("KoniecDT"), QStringLiteral("KolorNaGancie")});
        for (const auto& o : ws->ListaOkresowN)
            l.Wiersz(3, OpisOkresu(*o) + QStringList{ColorToString(o->KolorNaGancie)});
    }
}

// Used for the competences of workers and of operations alike; one without a group gives an empty
// cell.
QString NazwaGrupy(const TKompetencja& k)
{
    return k.wGrupyKompetencji ? k.wGrupyKompetencji->Nazwa : QString();
}

void Ludzie(TListing& l)
{
    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    l.Tytul(0, QStringLiteral("#GrupyKompetencji"),
            {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Kod")});
    for (const auto& g : sp.ListaGrupKompetencji)
        l.Wiersz(1, {g->Id, g->Nazwa, g->Kod});
    l.Tytul(0, QStringLiteral("#Pracownicy"),
            {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Kod"), QStringLiteral("Id Kalandarza")});
    for (const auto& p : sp.ListaPracownikow) {
        l.Wiersz(1, {p->Id, p->Nazwa, p->Kod, IdKalendarza(p->wKalendarza)});
        // Written for each worker, even one without competences, whereas Operacja leaves the title
        // out when its list is empty.
        l.Tytul(1, QStringLiteral("#Kompetencje"),
                {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Grupa Komp."),
                 QStringLiteral("LiczbaLubPriorytet"), QStringLiteral("LiczbaLubPriorytetMin"),
                 QStringLiteral("LiczbaLubPriorytetMax")});
        for (const auto& k : p->ListaKompetencji)
            l.Wiersz(2, {k->Id, k->Nazwa, NazwaGrupy(*k), Liczba(k->LiczbaLubPriorytet),
                         Liczba(k->LiczbaLubPriorytetMin), Liczba(k->LiczbaLubPriorytetMax)});
    }
}

void Operacja(TListing& l, const TOperacjaTech& op)
{
    // These eleven cells follow the titles that Procesy writes once under #Operacje before the
    // first operation; they are not repeated between operations, so the two lists have to be
    // changed together.
    l.Wiersz(2, {op.Id, op.Nazwa, op.Kod, Liczba(op.NrOperacji), TekstBoolMro(op.Preemption),
                 Liczba(op.LiczbaZasobowMin), Liczba(op.LiczbaZasobowMax), TekstBoolMro(op.ZamianaZasobow),
                 Liczba(op.Relacja_z_Nastepna), TekstBoolMro(op.Resumability), TekstBoolMro(op.WydajnoscAuto)});
    l.Tytul(2, QStringLiteral("#Warianty"),
            {QStringLiteral("Id"), QStringLiteral("tj"), QStringLiteral("tpz"), QStringLiteral("Koszt"),
             QStringLiteral("NastepnaPoProcentach"), QStringLiteral("NastepnaOpoznienie")});
    // The Id column shows the workstation of the variant, not an id of the variant itself, and
    // stays empty when no workstation is linked.
    for (const auto& w : op.ListaWariantow)
        l.Wiersz(3, {w->wStanowiska ? w->wStanowiska->Id : QString(), Liczba(w->t), Liczba(w->tpz),
                     Liczba(w->Koszt), Liczba(w->NastepnaPoProcentach), Liczba(w->NastepnaOpoznienie)});
    // The competences are the last block of an operation, which is why an empty list may end the
    // function here.
    if (op.ListaKompetencji.empty())
        return;
    l.Tytul(2, QStringLiteral("#Kompetencje"),
            {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Grupa Kompetencji"),
             QStringLiteral("LiczbaLubPriorytetMin"), QStringLiteral("LiczbaLubPriorytetMin"),
             QStringLiteral("tWlasny"), QStringLiteral("korektaRozpoczecia"), QStringLiteral("ZamianaZasobow"),
             QStringLiteral("WydajnoscAuto")});
    for (const auto& k : op.ListaKompetencji)
        l.Wiersz(3, {k->Id, k->Nazwa, NazwaGrupy(*k), Liczba(k->LiczbaLubPriorytetMin),
                     Liczba(k->LiczbaLubPriorytetMin), Liczba(k->tWlasny), Liczba(k->korektaRozpoczecia),
                     TekstBoolMro(k->ZamianaZasobow), TekstBoolMro(k->WydajnoscAuto)});
}

void Procesy(TListing& l)
{
    const auto& procesy = ProgramProdukcji()->ListaProcesowT;
    // Without processes the section title still appears, but with no column titles after it.
    QStringList kolumny;
    if (!procesy.empty())
        kolumny = {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Symbol"),
                   QStringLiteral("KolorNaGancie")};
    l.Tytul(0, QStringLiteral("#Procesy"), kolumny);
    for (const auto& p : procesy) {
        l.Wiersz(1, {p->Id, p->Nazwa, p->Symbol, ColorToString(p->KolorNaGancie)});
        l.Tytul(1, QStringLiteral("#Operacje"),
                {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Kod"), QStringLiteral("NrOperacji"),
                 QStringLiteral("Preemption"), QStringLiteral("LiczbaZasobowMin"), QStringLiteral("LiczbaZasobowMax"),
                 QStringLiteral("ZamianaZasobow"), QStringLiteral("Nastepna_TypRelacji"),
                 QStringLiteral("Resumability"), QStringLiteral("WydajnoscAuto")});
        for (const auto& op : p->ListaOperacjiTechnol)
            Operacja(l, *op);
        if (p->ListaPoprzednikowProcesu.empty())
            continue;
        l.Tytul(2, QStringLiteral("#Poprzedniki Proc."), {QStringLiteral("Id")});
        // Only the Ids of the predecessors are written. The listing does not descend into them, so
        // processes that refer to one another cannot make it run in circles.
        for (const TProcesTech* poprzednik : p->ListaPoprzednikowProcesu)
            l.Wiersz(3, {poprzednik->Id});
    }
}

void Zlecenia(TListing& l)
{
    l.Tytul(0, QStringLiteral("#Zlecenia"),
            {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Proces T"), QStringLiteral("Priorytet;"),
             QStringLiteral("LiczbaSztuk_wZleceniu"), QStringLiteral("LiczbaSztuk_wPartii"),
             QStringLiteral("ReleaseDate"), QStringLiteral("DueDate"), QStringLiteral("ReleaseDateDT"),
             QStringLiteral("DueDateDT"), QStringLiteral("Kara"), QStringLiteral("KolorNaGancie"),
             QStringLiteral("StrategiaHarm"), QStringLiteral("Status"), QStringLiteral("RodzajPrzepływu")});
    for (const auto& z : ProgramProdukcji()->ListaZlecenP) {
        // Both links have to be set for an id to show; an order without a process instance, or
        // whose instance has no definition, gets an empty cell.
        const QString proces = z->wProcesuZ && z->wProcesuZ->wProcesuT ? z->wProcesuZ->wProcesuT->Id : QString();
        // The fifteen cells follow the titles of #Zlecenia: both dates as counts come first, then
        // both as text. RodzajPrzeplywu is written as its number, not its name.
        l.Wiersz(1, {z->Id, z->Nazwa, proces, Liczba(z->Priorytet), Liczba(z->LiczbaSztuk_wZleceniu),
                     Liczba(z->LiczbaSztuk_wPartii), Liczba(z->ReleaseDate()), Liczba(z->DueDate()),
                     TekstDatyMro(z->ReleaseDateDT()), TekstDatyMro(z->DueDateDT()), Liczba(z->Kara),
                     ColorToString(z->KolorNaGancie), z->StrategiaHarm, QString(z->Status),
                     Liczba(z->RodzajPrzeplywu)});
        // Process instances and operations are written from column 1 like the orders themselves,
        // so the title rows, not the indent, tell the levels apart.
        l.Wiersz(1, {QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("id ProcesuT"),
                     QStringLiteral("ReleaseDate"), QStringLiteral("ReleaseDateDT")});
        for (const auto& pz : z->ListaProcesowZ) {
            l.Wiersz(1, {pz->Id, pz->Nazwa, pz->wProcesuT ? pz->wProcesuT->Id : QString(), Liczba(pz->ReleaseDate()),
                         TekstDatyMro(pz->ReleaseDateDT())});
            l.Wiersz(1, {QStringLiteral("DataStartMin"), QStringLiteral("DataStartMax")});
            // An operation row holds only its two start values, so an operation is recognised by
            // its place in ListaOperacjiZ.
            for (const auto& oz : pz->ListaOperacjiZ)
                l.Wiersz(1, {Liczba(oz->DataStartMin()), Liczba(oz->DataStartMax)});
        }
    }
}

void Eksperci(TListing& l)
{
    l.Wiersz(0, {QStringLiteral("#Eksperci")});
    l.Wiersz(1, {QStringLiteral("Nazwa"), QStringLiteral("Waga")});
    for (const auto& e : BazaKryteriow()->ListaEkspertow) {
        l.Wiersz(1, {e->Nazwa, TekstRealuMro(e->Waga)});
        // The same two titles come again for the criteria, which share column 1 with the experts.
        // They are not written again before the next expert, whose row follows the last criterion
        // directly.
        l.Wiersz(1, {QStringLiteral("Nazwa"), QStringLiteral("Waga")});
        for (const auto& k : e->ListaWszystkichKryteriow)
            l.Wiersz(1, {k->Nazwa, TekstRealuMro(k->Waga)});
    }
}

} // namespace

void ModelToGrid(TStringGrid& sg)
{
    TListing l(sg);
    // An exception ends the listing in the section where it arose and the later sections are left
    // out. The rows written so far stay, and the code after the handler still runs.
    try {
        l.Wiersz(0, {QStringLiteral("zorv - dane")});
        Kalendarze(l);
        Stanowiska(l);
        Ludzie(l);
        Procesy(l);
        Zlecenia(l);
        Eksperci(l);
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("błąd w zapisie danych do tabeli"));
    }
    // Placed after the handler so that a broken-off listing is cut back too, and before the column
    // fitting, which would otherwise be given the spare rows left by the doubling.
    l.Zakoncz();
    AutoFitGridColumns(sg);
}
