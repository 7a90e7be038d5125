// The resource base of workstations and workers: own breaks, the merged
// non-working periods, capacity, time buffers and batch limits.
//
// The break records and break fields made from the merged periods
// (ListaPrzerw, ListaHPolP) belong to the schedule side; they join this
// class between ListaOkresowNZbiorcza and ListaBC_Historia when that side
// is built.
#pragma once
#include <cstdint>

#include "model/polamodelu.h"
#include "model/tbc_block.h"
#include "model/tbazowa.h"
#include "model/tokres.h"

class TKalendarz;

class ZASOB : public TBazowa {
public:
    TListaOkresow ListaOkresowN;
    TListaOkresow ListaOkresowNZbiorcza;
    // The reservation ledger, in the order the blocks were added.
    TListaBC_Blokow ListaBC_Historia;
    // Bound resource (assembly lines); not owned.
    ZASOB* wZasoboPowiazanego = nullptr;
    int32_t Pojemnosc = 0;
    int32_t BuforCzasowyPrzed = 0;
    int32_t BuforCzasowyPo = 0;
    int32_t PojemnoscWsaduMin = 0;
    int32_t PojemnoscWsaduMax = 0;

    // A new period "Prz" + number appended to DoListy: a copy of wt0 (with
    // its name) or, without wt0, a non-working period 0-0 named by the
    // break-name setting + number.
    TOkres* DodajOkres(const TOkres* wt0, TListaOkresow& DoListy);
    // Removes and destroys the period at the position; nothing for an empty
    // list or a position outside it.
    void UsunOkres(TListaOkresow& Lista, int32_t iTerminu);
    // The calendar merge of periods, names joined with "/".
    void SumowanieOkresow(TListaOkresow& ListaOkr);

    // The scalar fields ZASOB adds, for the tables of its descendants.
    template <class Record>
    static TFieldTable<Record> PolaZASOB();
    static const TFieldTable<ZASOB>& Pola();

protected:
    ZASOB();

    // Rebuilds ListaOkresowNZbiorcza: the calendar's negative periods and
    // the own periods of positive length (working or not), merged. The
    // break records are made from it on the schedule side.
    void ZbudujOkresyNZbiorcze(const TKalendarz* kalendarz);

private:
    TOkres* DodajOkres(const TOkres* wt0, TListaOkresow& DoListy, int32_t nr);
};

template <class Record>
TFieldTable<Record> ZASOB::PolaZASOB()
{
    return {
        ZORV_POLE_MODELU(Record, ZASOB, Pojemnosc),
        ZORV_POLE_MODELU(Record, ZASOB, BuforCzasowyPrzed),
        ZORV_POLE_MODELU(Record, ZASOB, BuforCzasowyPo),
        ZORV_POLE_MODELU(Record, ZASOB, PojemnoscWsaduMin),
        ZORV_POLE_MODELU(Record, ZASOB, PojemnoscWsaduMax),
    };
}
