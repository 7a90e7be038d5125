/*
 * Imports workstations, processes, operations and orders from a mapped database into lists of
 * records in memory. SprawdzMapowanieBazy compares the mapping with the tables and columns the
 * database has and throws when they differ; the DANE_DB readers repeat none of that check.
 * PobierzWszystko runs the readers in the order their links need: processes with their structure,
 * then operations hung on them, and orders before the processes assigned to them. Links between
 * processes are plain pointers into ListaProcesowT, so that list must not be resized once they are
 * set.
 */
#include "spreadsheet/dane_db.h"

#include <QSet>

#include "app/modelczasu.h"
#include "platform/bazadanych.h"
#include "platform/sesjabazy.h"
#include "platform/textparsing.h"

namespace {

// A mapped column's text; an unmapped one reads as "".
QString KolumnaDb(const TKursorBazy& k, const QString& kolumna)
{
    return kolumna.isEmpty() ? QString() : k.Wartosc(kolumna);
}

int32_t LiczbaDb(const TKursorBazy& k, const QString& kolumna)
{
    // Blank, unmapped and non-integer texts all become 0: " 15 " gives 15, "12.5" gives 0. A bad
    // number cannot be told from a real 0 afterwards.
    return StrToIntDef(KolumnaDb(k, kolumna).trimmed(), 0);
}

// A mapped date column: its date, or the fallback when the text is no date.
// An unmapped column leaves the date-time at 0.
template <class Zastepcza>
TDateTime DataDb(const TKursorBazy& k, const QString& kolumna, Zastepcza zastepcza)
{
    if (kolumna.isEmpty())
        return TDateTime();
    TDateTime wynik;
    // A blank or unreadable text ends in zastepcza. The fallback is a callable, so it is computed
    // only for the rows that need it.
    if (TryStrToDateTime(KolumnaDb(k, kolumna).trimmed(), wynik))
        return wynik;
    return zastepcza();
}

// One record per row of the table into lista (emptied first); an unmapped
// table reads nothing. Returns the number of records.
template <class Rekord, class Wypelnij>
int32_t CzytajRekordyDb(TSesjaBazy& baza, const QString& tabela, std::vector<Rekord>& lista, Wypelnij wypelnij)
{
    // Emptied before the mapping test, so an unmapped table leaves no records of an earlier import
    // behind.
    lista.clear();
    if (tabela.isEmpty())
        return 0;
    const auto k = baza.CzytajTabele(tabela);
    while (k->Nastepny()) {
        Rekord r;
        wypelnij(*k, r);
        lista.push_back(std::move(r));
    }
    return static_cast<int32_t>(lista.size());
}

struct KolumnyTabeliDb {
    QString tabela;
    QStringList wymagane; // read for every row, so they must be mapped
    QStringList mapowane; // read only when mapped
};

// These lists repeat the columns the DANE_DB readers ask for, so a column newly read there has to
// be added here or SprawdzMapowanieBazy will not check it. Columns read straight through Wartosc
// belong in wymagane, those read through KolumnaDb in mapowane.
std::vector<KolumnyTabeliDb> TabeleImportuDb(const TDB_CONF& c)
{
    return {
        {c.TabStanowiska, {}, {c.StanowiskoId, c.StanowiskoNazwa, c.StanowiskoKod, c.StanowiskoWcenter}},
        {c.TabProcesyT, {}, {c.ProcesId, c.ProcesNazwa, c.ProcesKolor}},
        {c.TabStrukturyProcesow, {c.ProcesPoprzednik, c.ProcesNastepnik}, {}},
        {c.TabOperacje, {c.OperacjaProces, c.OperacjaNr},
         {c.OperacjaId, c.OperacjaNazwa, c.OperacjaKod, c.OperacjaStanowisko, c.Operacja_t,
          c.Operacja_tpz, c.Operacja_koszt, c.Operacja_zaz}},
        {c.TabZleceniaP, {},
         {c.ZlecenieId, c.ZlecenieNazwa, c.ZleceniePrior, c.ZlecenieBatch, c.ZlecenieRelease,
          c.ZlecenieReleaseDT, c.ZlecenieDueDate, c.ZlecenieDueDateDT, c.ZlecenieKara,
          c.ZlecenieKolor, c.ZlecenieProcesGlowny, c.ZlecenieStratHarm}},
        {c.TabProcesyZ, {},
         {c.ProcesZId, c.ProcesZZlecenieP, c.ProcesZIdProcesuT, c.ProcesZRelease, c.ProcesZReleaseDT}},
    };
}

// What is missing of one mapped table, one line per fault.
QStringList BrakiTabeliDb(TSesjaBazy& baza, const QStringList& tabele, const KolumnyTabeliDb& t)
{
    if (!tabele.contains(t.tabela, Qt::CaseInsensitive))
        return {QStringLiteral("brak tabeli \"%1\" w bazie").arg(t.tabela)};
    QStringList braki;
    QStringList kolumny;
    for (const QString& nazwa : baza.Kolumny(t.tabela))
        kolumny << nazwa.toLower();
    for (const QString& k : t.wymagane)
        if (k.isEmpty())
            braki << QStringLiteral("tabela \"%1\": kolumna nie jest zmapowana").arg(t.tabela);
    // An empty required name was reported just above and is passed over here; an empty optional
    // one is allowed. Both sides are lowercased, so letter case does not count.
    for (const QStringList* lista : {&t.wymagane, &t.mapowane})
        for (const QString& k : *lista)
            if (!k.isEmpty() && !kolumny.contains(k.toLower()))
                braki << QStringLiteral("brak kolumny \"%1\" w tabeli \"%2\"").arg(k, t.tabela);
    return braki;
}

// True when cel is reachable from od along successor links.
bool OsiagalnyDb(const ProcesJQ* od, const ProcesJQ* cel)
{
    // Depth-first walk with its own stack, so a long chain of processes takes no call depth. A
    // process counts as reachable from itself.
    std::vector<const ProcesJQ*> doOdwiedzenia{od};
    QSet<const ProcesJQ*> odwiedzone;
    while (!doOdwiedzenia.empty()) {
        const ProcesJQ* p = doOdwiedzenia.back();
        doOdwiedzenia.pop_back();
        if (p == cel)
            return true;
        // A process shared by several branches is expanded once; without this the work could
        // multiply with each shared part.
        if (odwiedzone.contains(p))
            continue;
        odwiedzone.insert(p);
        doOdwiedzenia.insert(doOdwiedzenia.end(), p->ListaNastepnikow.begin(), p->ListaNastepnikow.end());
    }
    return false;
}

} // namespace

void SprawdzMapowanieBazy(TSesjaBazy& baza, const TDB_CONF& conf)
{
    const QStringList tabele = baza.Tabele();
    // Faults of all mapped tables are gathered before throwing, so one message lists them
    // together.
    QStringList braki;
    bool cosZmapowane = false;
    for (const KolumnyTabeliDb& t : TabeleImportuDb(conf)) {
        if (t.tabela.isEmpty())
            continue;
        cosZmapowane = true;
        braki << BrakiTabeliDb(baza, tabele, t);
    }
    if (!cosZmapowane)
        throw EBazaDanych(QStringLiteral("Żadna tabela bazy %1 nie jest zmapowana; import przerwany").arg(baza.Plik()));
    if (!braki.isEmpty())
        throw EBazaDanych(QStringLiteral("Mapowanie nie pasuje do bazy %1; import przerwany:\n%2")
                              .arg(baza.Plik(), braki.join(QLatin1Char('\n'))));
}

DANE_DB::DANE_DB(TSesjaBazy& baza, const TDB_CONF& conf, const TModelCzasu& czas)
    : baza_(baza), conf_(conf), czas_(czas)
{
}

std::unique_ptr<TKursorBazy> DANE_DB::Czytaj(const QString& tabela)
{
    return tabela.isEmpty() ? nullptr : baza_.CzytajTabele(tabela);
}

int32_t DANE_DB::PobierzStanowiska()
{
    return CzytajRekordyDb(baza_, conf_.TabStanowiska, ListaRes, [this](const TKursorBazy& k, ResourceJQ& r) {
        r.ID = KolumnaDb(k, conf_.StanowiskoId);
        r.Name = KolumnaDb(k, conf_.StanowiskoNazwa);
        r.Code = KolumnaDb(k, conf_.StanowiskoKod);
        r.Workcenter = KolumnaDb(k, conf_.StanowiskoWcenter);
    });
}

int32_t DANE_DB::PobierzProcesy()
{
    // The index holds positions in ListaProcesowT and is dropped before that list is reloaded, so
    // a read that throws leaves no stale position behind.
    indeksProcesow_.clear();
    ZleWierszeStruktury.clear();
    CzytajRekordyDb(baza_, conf_.TabProcesyT, ListaProcesowT, [this](const TKursorBazy& k, ProcesJQ& p) {
        p.ID = KolumnaDb(k, conf_.ProcesId);
        p.Comment = KolumnaDb(k, conf_.ProcesNazwa);
        p.RGB = KolumnaDb(k, conf_.ProcesKolor);
    });
    // The first record of each ID wins, as a walk from the front would find.
    for (int32_t i = static_cast<int32_t>(ListaProcesowT.size()) - 1; i >= 0; --i)
        indeksProcesow_.insert(ListaProcesowT[static_cast<size_t>(i)].ID, i);
    // Needs the index built above, because structure rows name processes by ID.
    PobierzStrukture();
    return static_cast<int32_t>(ListaProcesowT.size());
}

void DANE_DB::PobierzStrukture()
{
    const auto k = Czytaj(conf_.TabStrukturyProcesow);
    if (!k)
        return;
    int32_t wiersz = 0;
    while (k->Nastepny()) {
        ++wiersz;
        const QString idPoprz = k->Wartosc(conf_.ProcesPoprzednik);
        const QString idNast = k->Wartosc(conf_.ProcesNastepnik);
        ProcesJQ* poprz = ProcesT(idPoprz);
        ProcesJQ* nast = ProcesT(idNast);
        if (!poprz || !nast) {
            ZleWierszeStruktury << QStringLiteral("wiersz %1: \"%2\" -> \"%3\"").arg(wiersz).arg(idPoprz, idNast);
            continue;
        }
        // A product cannot need itself: a link closing a cycle is refused.
        if (OsiagalnyDb(nast, poprz)) {
            // With A -> B and B -> C stored, a row C -> A lands here, because C can be reached
            // from A; a row A -> A does so at once. Row order decides which link of a cycle is
            // refused: the one read last.
            ZleWierszeStruktury << QStringLiteral("wiersz %1: \"%2\" -> \"%3\" zamyka cykl").arg(wiersz).arg(idPoprz, idNast);
            continue;
        }
        poprz->ListaNastepnikow.push_back(nast);
        nast->ListaPoprzednikow.push_back(poprz);
    }
}

int32_t DANE_DB::PobierzOperacje()
{
    // Rows sharing process and number are variants of one operation: (P, 10), (P, 10), (P, 20)
    // give two operations, the first with two variants. The result is 3, since rows are counted,
    // dropped ones too. Operations are appended to the processes, so PobierzProcesy has to run
    // before each call, or the variants would be added twice.
    ListaOperacjiT.clear();
    const auto k = Czytaj(conf_.TabOperacje);
    if (!k)
        return 0;
    int32_t wierszy = 0;
    while (k->Nastepny()) {
        ++wierszy;
        WariantJQ w;
        w.IdStanowiska = KolumnaDb(*k, conf_.OperacjaStanowisko);
        w.t = LiczbaDb(*k, conf_.Operacja_t);
        w.tpz = LiczbaDb(*k, conf_.Operacja_tpz);
        w.cost = LiczbaDb(*k, conf_.Operacja_koszt);
        w.zaz = LiczbaDb(*k, conf_.Operacja_zaz);
        ProcesJQ* p = ProcesT(k->Wartosc(conf_.OperacjaProces));
        if (!p)
            continue; // an operation of no known process is dropped
        // A number that is no integer becomes 0, so such rows of one process gather in its
        // operation 0.
        const int32_t numer = StrToIntDef(k->Wartosc(conf_.OperacjaNr).trimmed(), 0);
        OperacjaJQ* o = Operacja(*p, numer);
        if (!o) {
            OperacjaJQ nowa;
            nowa.Numer = numer;
            nowa.ID = KolumnaDb(*k, conf_.OperacjaId);
            nowa.Nazwa = KolumnaDb(*k, conf_.OperacjaNazwa);
            nowa.Kod = KolumnaDb(*k, conf_.OperacjaKod);
            p->ListaOperacji.push_back(std::move(nowa));
            o = &p->ListaOperacji.back();
        }
        o->ListaWariantow.push_back(std::move(w));
    }
    return wierszy;
}

int32_t DANE_DB::PobierzZlecenia()
{
    return CzytajRekordyDb(baza_, conf_.TabZleceniaP, ListaZlecenP, [this](const TKursorBazy& k, ZlecenieJQ& z) {
        z.ID = KolumnaDb(k, conf_.ZlecenieId);
        z.Nazwa = KolumnaDb(k, conf_.ZlecenieNazwa);
        z.Priorytet = LiczbaDb(k, conf_.ZleceniePrior);
        z.BatchSize = LiczbaDb(k, conf_.ZlecenieBatch);
        // Release and Due are read before the dates, because the fallbacks count from them: with
        // Release 120 and an unreadable date, ReleaseDT is CzasZero moved by 120 time units.
        z.Release = LiczbaDb(k, conf_.ZlecenieRelease);
        z.Due = LiczbaDb(k, conf_.ZlecenieDueDate);
        z.Penalty = LiczbaDb(k, conf_.ZlecenieKara);
        z.ReleaseDT = DataDb(k, conf_.ZlecenieReleaseDT,
                             [&] { return czas_.IncJednostkeCzasu(czas_.CzasZero(), z.Release); });
        z.DueDT = DataDb(k, conf_.ZlecenieDueDateDT, [&] { return czas_.IncJednostkeCzasu(czas_.CzasZero(), z.Due); });
        z.Color = KolumnaDb(k, conf_.ZlecenieKolor);
        z.ProcesGlowny = KolumnaDb(k, conf_.ZlecenieProcesGlowny);
        z.Strategia = KolumnaDb(k, conf_.ZlecenieStratHarm);
    });
}

int32_t DANE_DB::PobierzProcesyZ()
{
    return CzytajRekordyDb(baza_, conf_.TabProcesyZ, ListaProcesowZ, [this](const TKursorBazy& k, ProcesZJQ& p) {
        p.ID = KolumnaDb(k, conf_.ProcesZId);
        p.ZleceniePId = KolumnaDb(k, conf_.ProcesZZlecenieP);
        p.ProcesTId = KolumnaDb(k, conf_.ProcesZIdProcesuT);
        p.Release = LiczbaDb(k, conf_.ProcesZRelease);
        // An unreadable date becomes the current moment here, not a value derived from Release as
        // for orders.
        p.ReleaseDT = DataDb(k, conf_.ProcesZReleaseDT, [] { return Now(); });
    });
}

void DANE_DB::PrzypiszProcesyZ()
{
    QHash<QString, ZlecenieJQ*> zlecenia;
    for (auto it = ListaZlecenP.rbegin(); it != ListaZlecenP.rend(); ++it)
        zlecenia.insert(it->ID, &*it); // the first order of an ID wins
    // Cleared first, so calling this again does not double the assignments.
    for (ZlecenieJQ& z : ListaZlecenP)
        z.ListaProcesowZ.clear();
    // The orders receive copies. A process whose order ID matches none is left out of the orders
    // but stays in ListaProcesowZ.
    for (const ProcesZJQ& p : ListaProcesowZ)
        if (ZlecenieJQ* z = zlecenia.value(p.ZleceniePId))
            z->ListaProcesowZ.push_back(p);
}

void DANE_DB::PobierzWszystko()
{
    PobierzStanowiska();
    PobierzProcesy();
    // Has to follow PobierzProcesy, which replaces the process records and with them the
    // operations they hold.
    PobierzOperacje();
    PobierzZlecenia();
    PobierzProcesyZ();
    // Joins the two lists read just above, so both must be filled by now.
    PrzypiszProcesyZ();
}

ProcesJQ* DANE_DB::ProcesT(const QString& id)
{
    // The match is exact, letter case and spaces included. The pointer holds until ListaProcesowT
    // is read again.
    const auto it = indeksProcesow_.constFind(id);
    return it == indeksProcesow_.constEnd() ? nullptr : &ListaProcesowT[static_cast<size_t>(*it)];
}

OperacjaJQ* DANE_DB::Operacja(ProcesJQ& proces, int32_t numer)
{
    // PobierzOperacje adds an operation only when this search finds none, which keeps numbers
    // unique within a process.
    for (OperacjaJQ& o : proces.ListaOperacji)
        if (o.Numer == numer)
            return &o;
    return nullptr;
}
