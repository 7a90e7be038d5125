/*
 * Rewrites the expert and criteria tables from the criteria base: both are emptied, then each
 * expert's row goes in, followed by the rows of its own criteria. A failing statement arrives as
 * an exception, which the public function turns into a message and false. No transaction is opened
 * or rolled back here, so undoing a partly written state is the caller's job.
 */
#include "spreadsheet/tabeleekspertow.h"

#include <QSqlDatabase>
#include <QStringList>
#include <exception>

#include "generation/tbaza_kryteriow.h"
#include "platform/bazadanych.h"
#include "platform/dialogservice.h"
#include "spreadsheet/db_conf.h"

namespace {

void ZapiszTabele(const TBaza_Kryteriow& baza, QSqlDatabase& db, const TDB_CONF& m)
{
    WykonajSql(db, SqlDeleteFrom(m.TabEksperci));
    WykonajSql(db, SqlDeleteFrom(m.TabKryteria));
    // Both insert texts are built once for all rows; the value lists in the loops must keep the
    // column order given here.
    const QString ekspert = SqlInsertInto(m.TabEksperci, {m.EkspertId, m.EkspertNazwa, m.EkspertWaga});
    const QString kryterium =
        SqlInsertInto(m.TabKryteria, {m.KryteriumIdEksperta, m.KryteriumId, m.KryteriumNazwa, m.KryteriumWaga});
    for (const auto& e : baza.ListaEkspertow) {
        WykonajSql(db, ekspert, {e->Nazwa, e->Nazwa, static_cast<double>(e->Waga)});
        for (const auto& k : e->ListaWszystkichKryteriow)
            WykonajSql(db, kryterium, {e->Nazwa, k->Symbol, k->Nazwa, k->Waga});
    }
}

} // namespace

bool EksperciKryteriaDoADO(const TBaza_Kryteriow& baza, QSqlDatabase& db, const TDB_CONF& mapa)
{
    try {
        ZapiszTabele(baza, db, mapa);
        return true;
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("SYSTEM_PRODUKCYJNY: nie udało się poprawnie zapisać do bazy "));
        return false;
    }
}
