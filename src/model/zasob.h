// The resource base of workstations and workers: own breaks, the merged
// non-working periods with the break records made from them, capacity, time
// buffers and batch limits.
//
// Ownership of breaks: ListaPrzerw holds the break records, each shared
// with every break field made for it; ListaHPolP lists the model's break
// fields, which the production system owns (ListaHPolPZbiorcza). A rebuild
// frees these fields and drops the resource's hold on the records. Schedules
// do not list the model's fields: each keeps its own copies (owned by its
// scheduled resources), and those copies keep their records alive, so a
// schedule kept in the history over a rebuild neither dangles nor needs to
// be emptied first.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "model/polamodelu.h"
#include "model/tbc_block.h"
#include "model/tbazowa.h"
#include "model/tokres.h"
#include "model/tprzerwa.h"

class TKalendarz;
class THPole;
class TSystemProdukcyjny;

class ZASOB : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    TListaOkresow ListaOkresowN;
    TListaOkresow ListaOkresowNZbiorcza;
    TListaPrzerw ListaPrzerw;
    std::vector<THPole*> ListaHPolP;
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

    // Frees the break fields of this resource (out of sp's
    // ListaHPolPZbiorcza too), lets go of the break records and restarts
    // the programme's break numbering.
    void Przerwy_UsunWszystkie(TSystemProdukcyjny& sp);
    // The same without touching the numbering: for a resource that goes.
    void UsunPrzerwy(TSystemProdukcyjny& sp);
    // A new break record of resource ws from TRozp lasting TTrwania, in the
    // colour of the colour text Kolor, with its break field (numbered
    // "B." + the programme's next break number) in ListaHPolP and sp's
    // ListaHPolPZbiorcza.
    TPrzerwa* Przerwy_Dodaj(TSystemProdukcyjny& sp, ZASOB* ws, int32_t TRozp, int32_t TTrwania,
                            const QString& Opis, const QString& Kolor);

    // The scalar fields ZASOB adds, for the tables of its descendants.
    template <class Record>
    static TFieldTable<Record> PolaZASOB();
    static const TFieldTable<ZASOB>& Pola();

    ~ZASOB() override;

protected:
    ZASOB();

    // Rebuilds ListaOkresowNZbiorcza: the calendar's negative periods and
    // the own periods of positive length (working or not), merged. The
    // break records are made from it on the schedule side.
    void ZbudujOkresyNZbiorcze(const TKalendarz* kalendarz);
    // The whole rebuild of one resource: its break records go, the merged
    // periods are made again and each of positive length becomes a break
    // record in the calendar's colour (white without a calendar).
    void PrzebudujPrzerwy(TSystemProdukcyjny& sp, const TKalendarz* kalendarz);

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
