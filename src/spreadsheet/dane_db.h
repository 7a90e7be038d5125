// The generic database import's reading half: the mapped tables of an open
// database session read into the staging records of the JQ family, before
// anything of the open model is touched. Every column is read as text; an
// integer that is no number reads as 0, a date that is no date falls back
// as each field says below.
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "exchange/dane_jq.h"
#include "spreadsheet/db_conf.h"

class TSesjaBazy;
class TKursorBazy;
class TModelCzasu;

class DANE_DB {
public:
    // czas gives time zero and the time unit for the release and due
    // date-times that are no dates.
    DANE_DB(TSesjaBazy& baza, const TDB_CONF& conf, const TModelCzasu& czas);
    DANE_DB(const DANE_DB&) = delete;
    DANE_DB& operator=(const DANE_DB&) = delete;

    std::vector<ResourceJQ> ListaRes;
    std::vector<ZlecenieJQ> ListaZlecenP;
    std::vector<OperacjaJQ> ListaOperacjiT; // stays empty: operations live in their processes
    std::vector<ProcesJQ> ListaProcesowT;
    std::vector<ProcesZJQ> ListaProcesowZ;
    // Structure rows naming a process that has no record, or closing a
    // cycle, one line each, for a single message after the reading.
    QStringList ZleWierszeStruktury;

    // Each reader returns the number of rows read; an unmapped table reads
    // nothing. A failed read throws EBazaDanych.
    int32_t PobierzStanowiska();
    int32_t PobierzProcesy();
    int32_t PobierzOperacje();
    int32_t PobierzZlecenia();
    int32_t PobierzProcesyZ();
    // The five readers in order, then the order processes attached to
    // their orders.
    void PobierzWszystko();
    // Each order process record goes to the order whose ID is its
    // ZleceniePId; one naming no order is left out.
    void PrzypiszProcesyZ();

    // The first process record with this ID, or nullptr.
    ProcesJQ* ProcesT(const QString& id);
    // The first operation of the process with this number, or nullptr.
    static OperacjaJQ* Operacja(ProcesJQ& proces, int32_t numer);

private:
    std::unique_ptr<TKursorBazy> Czytaj(const QString& tabela);
    void PobierzStrukture();

    TSesjaBazy& baza_;
    const TDB_CONF conf_; // a copy: the mapping in force may change under a long read
    const TModelCzasu& czas_;
    QHash<QString, int32_t> indeksProcesow_; // first record of each ID
};

// Refuses an import that could only empty the model: throws EBazaDanych
// naming what is missing when no table is mapped, a mapped table is not in
// the database, or a column the import reads is unmapped or not in its
// table.
void SprawdzMapowanieBazy(TSesjaBazy& baza, const TDB_CONF& conf);
