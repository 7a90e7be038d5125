#include "spreadsheet/tabeleekspertow.h"

#include <QSqlDatabase>
#include <QStringList>
#include <exception>

#include "generation/tbaza_kryteriow.h"
#include "platform/bazadanych.h"
#include "platform/dialogservice.h"
#include "spreadsheet/db_conf.h"

namespace {

QString DeleteFrom(const QString& tabela)
{
    return QStringLiteral("DELETE FROM ") + NazwaSql(tabela);
}

// "INSERT INTO t (c1, c2, ...) VALUES (?, ?, ...)".
QString InsertInto(const QString& tabela, const QStringList& kolumny)
{
    QStringList nazwy;
    QStringList miejsca;
    for (const QString& kolumna : kolumny) {
        nazwy << NazwaSql(kolumna);
        miejsca << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO ") + NazwaSql(tabela) + QStringLiteral(" (") + nazwy.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + miejsca.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void ZapiszTabele(const TBaza_Kryteriow& baza, QSqlDatabase& db, const TDB_CONF& m)
{
    WykonajSql(db, DeleteFrom(m.TabEksperci));
    WykonajSql(db, DeleteFrom(m.TabKryteria));
    const QString ekspert = InsertInto(m.TabEksperci, {m.EkspertId, m.EkspertNazwa, m.EkspertWaga});
    const QString kryterium =
        InsertInto(m.TabKryteria, {m.KryteriumIdEksperta, m.KryteriumId, m.KryteriumNazwa, m.KryteriumWaga});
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
        WJednejTransakcji(db, [&] { ZapiszTabele(baza, db, mapa); });
        return true;
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("SYSTEM_PRODUKCYJNY: nie udało się poprawnie zapisać do bazy "));
        return false;
    }
}
