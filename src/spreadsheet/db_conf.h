// The database mapping: which table of the customer's database holds
// workstations, processes, their structure, operations, orders, order
// processes, workstation breaks, experts and criteria, and which column
// holds each attribute. Every field names a table or a column; an empty
// one is not mapped. One mapping is in force while the program runs.
#pragma once
#include <QString>

struct TDB_CONF {
    // Tables.
    QString TabStanowiska;
    QString TabZleceniaP;
    QString TabProcesyT;
    QString TabProcesyZ;
    QString TabStrukturyProcesow;
    QString TabOperacje;
    QString TabEksperci;
    QString TabKryteria;
    QString TabKalendarz;
    // Workstations.
    QString StanowiskoNazwa;
    QString StanowiskoKod;
    QString StanowiskoWcenter;
    QString StanowiskoId;
    // Orders.
    QString ZlecenieId;
    QString ZlecenieNazwa;
    QString ZleceniePrior;
    QString ZlecenieRelease;
    QString ZlecenieDueDate;
    QString ZlecenieReleaseDT;
    QString ZlecenieDueDateDT;
    QString ZlecenieKolor;
    QString ZlecenieStratHarm;
    QString ZlecenieBatch;
    QString ZlecenieKara;
    QString ZlecenieProcesGlowny;
    // Technological processes.
    QString ProcesNazwa;
    QString ProcesId;
    QString ProcesKolor;
    QString ProcesPoprzednik;
    QString ProcesNastepnik;
    // Operations.
    QString OperacjaNazwa;
    QString OperacjaId;
    QString OperacjaNr;
    QString OperacjaStanowisko;
    QString OperacjaProces;
    QString Operacja_t;
    QString Operacja_tpz;
    QString Operacja_koszt;
    QString Operacja_zaz;
    QString OperacjaKod;
    // Order processes.
    QString ProcesZRelease;
    QString ProcesZReleaseDT;
    QString ProcesZId;
    QString ProcesZIdProcesuT;
    QString ProcesZZlecenieP;
    // Workstation breaks.
    QString PrzerwaStanowisko;
    QString PrzerwaRozpoczecie;
    QString PrzerwaDuration;
    QString PrzerwaOkres;
    QString PrzerwaOpis;
    QString PrzerwaKolor;
    // Experts.
    QString EkspertId;
    QString EkspertNazwa;
    QString EkspertWaga;
    // Criteria.
    QString KryteriumId;
    QString KryteriumNazwa;
    QString KryteriumWaga;
    QString KryteriumIdEksperta;
    // Not used.
    QString nazwaPliku;
};

// The mapping in force (all empty until one is read or set).
TDB_CONF& DB_CONF();
