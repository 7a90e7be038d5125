/*
 * Replaces the contents of the mapped database tables with the current model, one writer function
 * for each group of tables. A writer runs its whole body through ZapisADO, which turns an
 * exception into a message and false. Inside, it empties its tables, builds each INSERT text once,
 * then runs it per object with the values bound by position. ZarejestrujKrokiZapisuDoADO puts
 * these writers into the shared step table, so it has to run before a save is to use them.
 * ZapiszModelDoBazy is the entry: it checks the kind of file, then the connection, and hands the
 * connection to TO_S::ZapisDoADO.
 */
#include "spreadsheet/zapisdobazy.h"

#include <QSqlDatabase>
#include <QStringList>
#include <exception>
#include <functional>

#include "app/obslugaT.h"
#include "generation/tbaza_kryteriow.h"
#include "model/procedury.h"
#include "model/tprogramprodukcji.h"
#include "model/tprzerwa.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/bazadanych.h"
#include "platform/dialogservice.h"
#include "platform/formatdatetime.h"
#include "platform/sesjabazy.h"
#include "platform/tcolor.h"
#include "schedule/thpole.h"
#include "spreadsheet/db_conf.h"
#include "spreadsheet/tabeleekspertow.h"

namespace {

// Runs one writer's statements; a failure shows the writers' message.
bool ZapisADO(const std::function<void()>& zapis)
{
    // Exceptions derived from std::exception become a false result here. Rows deleted or inserted
    // before the failure are not restored at this level; that is left to the transaction around
    // the writers.
    try {
        zapis();
        return true;
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("TSystemProdukcyjny: nie udało się poprawnie zapisać do bazy "));
        return false;
    }
}

void OproznijADO(QSqlDatabase& db, const QStringList& tabele)
{
    // Tables are emptied in the order of the list, so the caller decides which one goes first.
    for (const QString& t : tabele)
        WykonajSql(db, SqlDeleteFrom(t));
}

void StanowiskoDoADO(const TStanowisko& ws, QSqlDatabase& db, const QString& stanowisko, const QString& przerwa)
{
    WykonajSql(db, stanowisko, {ws.Id.Tekst(), ws.Nazwa.Tekst(), ws.Kod, ws.Workcenter});
    // The start of a break is read through wHPola, so the null test has to come before the insert.
    for (const auto& p : ws.ListaPrzerw) {
        if (!p->wHPola)
            continue; // not placed
        // Values are bound by position: their order must match the column list of `przerwa` in
        // DaneDoADO. Change both together.
        WykonajSql(db, przerwa,
                   {ws.Id.Tekst(), p->wHPola->tRozp(), p->t, p->Okres, p->Opis, ColorToString(p->KolorNaGancie)});
    }
}

void ProcesDoADO(const TProcesTech& p, QSqlDatabase& db, const QStringList& sql)
{
    // The three statements are known only by index: 0 for the process, 1 for a predecessor link, 2
    // for an operation variant. ProcesyDoADO builds the list in that order.
    WykonajSql(db, sql[0], {p.Nazwa.Tekst(), p.Id.Tekst(), ColorToString(p.KolorNaGancie)});
    // A link is written from the successor's side only. A process C with predecessors A and B
    // gives the rows (A, C) and (B, C); the successor lists are not read.
    for (const TProcesTech* poprzednik : p.ListaPoprzednikowProcesu)
        WykonajSql(db, sql[1], {poprzednik->Id.Tekst(), p.Id.Tekst()});
    // An operation with three variants gives three rows with the same operation id, name, code and
    // number, which differ in workstation, times, cost and percentage. A variant without a
    // workstation binds a null string in place of the id.
    for (const auto& o : p.ListaOperacjiTechnol)
        for (const auto& w : o->ListaWariantow)
            WykonajSql(db, sql[2],
                       {o->Id.Tekst(), o->Nazwa.Tekst(), o->Kod, w->wStanowiska ? w->wStanowiska->Id : QString(),
                        p.Id.Tekst(), o->NrOperacji, w->t, w->tpz, w->Koszt, w->NastepnaPoProcentach});
}

QString IdProcesuGlownego(const TZlecenieProd& z)
{
    // The process is reached through the order's main process instance, and either link may be
    // null. The order is then still written, with a null string as its process.
    return z.wProcesuZ && z.wProcesuZ->wProcesuT ? z.wProcesuZ->wProcesuT->Id : QString();
}

} // namespace

bool DaneDoADO(const TSystemProdukcyjny& sp, QSqlDatabase& db, const TDB_CONF& m)
{
    return ZapisADO([&] {
        OproznijADO(db, {m.TabStanowiska, m.TabKalendarz});
        // The INSERT texts are built inside the guarded body, so that an exception raised while
        // building them also ends in the message and false.
        const QString stanowisko =
            SqlInsertInto(m.TabStanowiska, {m.StanowiskoId, m.StanowiskoNazwa, m.StanowiskoKod, m.StanowiskoWcenter});
        const QString przerwa = SqlInsertInto(m.TabKalendarz, {m.PrzerwaStanowisko, m.PrzerwaRozpoczecie,
                                                                m.PrzerwaDuration, m.PrzerwaOkres, m.PrzerwaOpis,
                                                                m.PrzerwaKolor});
        for (const auto& ws : sp.ListaStanowisk)
            StanowiskoDoADO(*ws, db, stanowisko, przerwa);
    });
}

bool ProcesyDoADO(const TProgramProdukcji& pp, QSqlDatabase& db, const TDB_CONF& m)
{
    return ZapisADO([&] {
        OproznijADO(db, {m.TabProcesyT, m.TabOperacje, m.TabStrukturyProcesow});
        // ProcesDoADO picks these by position; a statement added or moved here needs the same
        // change there.
        const QStringList sql = {
            SqlInsertInto(m.TabProcesyT, {m.ProcesNazwa, m.ProcesId, m.ProcesKolor}),
            SqlInsertInto(m.TabStrukturyProcesow, {m.ProcesPoprzednik, m.ProcesNastepnik}),
            SqlInsertInto(m.TabOperacje, {m.OperacjaId, m.OperacjaNazwa, m.OperacjaKod, m.OperacjaStanowisko,
                                          m.OperacjaProces, m.OperacjaNr, m.Operacja_t, m.Operacja_tpz,
                                          m.Operacja_koszt, m.Operacja_zaz}),
        };
        for (size_t i = 0; i < pp.ListaProcesowT.size(); ++i) {
            ProcesDoADO(*pp.ListaProcesowT[i], db, sql);
            // Reported after the rows of the process are written, so after a failure the last
            // index in the report window shows how far the writer got.
            ToReportWindow(QStringLiteral("TProgramProdukcji.ProcesyDoADO; ListaProcesowT index:") +
                           QString::number(i));
        }
    });
}

bool ZleceniaDoADO(const TProgramProdukcji& pp, QSqlDatabase& db, const TDB_CONF& m)
{
    return ZapisADO([&] {
        OproznijADO(db, {m.TabZleceniaP});
        // Twelve columns for twelve values below. Release and due date each take two of them, the
        // number in time units first and the date-time text next.
        const QString sql = SqlInsertInto(
            m.TabZleceniaP, {m.ZlecenieId, m.ZlecenieNazwa, m.ZleceniePrior, m.ZlecenieBatch, m.ZlecenieRelease,
                             m.ZlecenieReleaseDT, m.ZlecenieDueDate, m.ZlecenieDueDateDT, m.ZlecenieKara,
                             m.ZlecenieProcesGlowny, m.ZlecenieStratHarm, m.ZlecenieKolor});
        for (const auto& z : pp.ListaZlecenP)
            WykonajSql(db, sql,
                       {z->Id.Tekst(), z->Nazwa.Tekst(), z->Priorytet, z->LiczbaSztuk_wZleceniu, z->ReleaseDate(),
                        DateTimeToStr(z->ReleaseDateDT()), z->DueDate(), DateTimeToStr(z->DueDateDT()), z->Kara,
                        IdProcesuGlownego(*z), z->StrategiaHarm, ColorToString(z->KolorNaGancie)});
    });
}

bool ProcesyZDoADO(const TProgramProdukcji& pp, QSqlDatabase& db, const TDB_CONF& m)
{
    return ZapisADO([&] {
        OproznijADO(db, {m.TabProcesyZ});
        const QString sql = SqlInsertInto(
            m.TabProcesyZ, {m.ProcesZZlecenieP, m.ProcesZId, m.ProcesZRelease, m.ProcesZReleaseDT, m.ProcesZIdProcesuT});
        // One row per instance, so an order with three instances gives three rows with the same
        // order id. An instance without a process gets a null string in the last column.
        for (const auto& z : pp.ListaZlecenP)
            for (const auto& pz : z->ListaProcesowZ)
                WykonajSql(db, sql,
                           {z->Id.Tekst(), pz->Id.Tekst(), pz->ReleaseDate(), DateTimeToStr(pz->ReleaseDateDT()),
                            pz->wProcesuT ? pz->wProcesuT->Id.Tekst() : QString()});
    });
}

void ZarejestrujKrokiZapisuDoADO()
{
    // The lambdas capture nothing and fetch the model and the mapping when a step runs. A model or
    // mapping replaced after registration is therefore the one that gets saved.
    TKrokiZapisuDoADO& k = KrokiZapisuDoADO();
    k.SystemProdukcyjnyDaneDoADO = [](QSqlDatabase& db) { return DaneDoADO(*SystemProdukcyjny(), db, DB_CONF()); };
    k.ProgramProdukcjiProcesyDoADO = [](QSqlDatabase& db) { return ProcesyDoADO(*ProgramProdukcji(), db, DB_CONF()); };
    k.ProgramProdukcjiZleceniaDoADO = [](QSqlDatabase& db) {
        return ZleceniaDoADO(*ProgramProdukcji(), db, DB_CONF());
    };
    k.ProgramProdukcjiProcesyZDoADO = [](QSqlDatabase& db) {
        return ProcesyZDoADO(*ProgramProdukcji(), db, DB_CONF());
    };
    k.BazaKryteriowEksperciKryteriaDoADO = [](QSqlDatabase& db) {
        return EksperciKryteriaDoADO(*BazaKryteriow(), db, DB_CONF());
    };
}

bool BazaDoZapisu(const TSesjaBazy& baza)
{
    // Access is the only kind refused; every other kind goes on to the connection check.
    if (baza.Rodzaj() != TRodzajBazy::Access)
        return true;
    MessageDlg(QStringLiteral("Plik bazy danych %1 jest tylko do odczytu: model można zapisać tylko do pliku SQLite.")
                   .arg(baza.Plik()),
               TMsgDlgType::mtError, mbOK);
    return false;
}

bool ZapiszModelDoBazy(TSesjaBazy& baza)
{
    // Tested before the connection, so that an Access file is answered with the read-only message
    // and not with the one about a missing connection.
    if (!BazaDoZapisu(baza))
        return false;
    QSqlDatabase* db = baza.BazaSql();
    if (!db) {
        ShowMessage(QStringLiteral("Database is not connected"));
        return false;
    }
    return TO_S::ZapisDoADO(*db);
}
