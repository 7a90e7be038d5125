// What the forward and backward computations of work over the coverage map
// share: the repetition of a pass with its sweep over the groups, how a
// candidate is asked for work and how the work it takes in a sum slot adds
// up, the writing of a piece of work into a slot, and the work the result
// reports. The direction (which slots are taken first, where a piece lies
// in a slot) is each computation's own.
#pragma once
#include <cstdint>

#include "placement/liczbyzasobowgrupy.h"
#include "placement/punktstaly.h"

class TKalendarz;
class THPole;
struct ResultOf_whpo_tTrwania;

// Work of one amount, integer and real.
struct TPraca {
    int32_t tj = 0;
    double tjR = 0.0;
};

// What the sum slot under way holds for the group being computed.
struct TStanGrupyPracy {
    TLiczbyZasobowGrupy l;
    // Work still to assign in the group.
    TPraca doPrzydzielenia;
    // Units engaged in the current sum slot.
    int32_t PojMinZajetaWTerminie = 0;
};

// What one candidate takes within one sum slot.
struct TStanZasobuPracy {
    TPraca doPrzydzielenia;
    TPraca zuzytyNaHZasobie;
    int32_t PojMinZajetaNaZasobie = 0;
    int32_t pojZarezerwowana = 0;
    // The bound of the last piece of work laid on this candidate here: its
    // end forward, its start backward.
    bool jestGranica = false;
    int32_t granica = 0;
};

class TPrzebiegiPracy : public TPrzebiegi {
protected:
    TPrzebiegiPracy(THarm_RS& wh, THPole& whpo, ResultOf_whpo_tTrwania& wynik, const TOperacjaTech* wo,
                    GranicaGrupy granica, bool wstecz, int32_t odGrup, int32_t od, int32_t ddo);

    // Where the sum list of G is built in this repetition.
    virtual TZakresSumy ZakresSumy(const TPTGrupy& G) const = 0;

    // Settles the dependent groups when the last repetition dropped a slot,
    // then sweeps the groups (while the result is still OK) and settles
    // them.
    void Powtorzenie() final;
    // Until every group is settled and no slot was dropped, at most 100
    // repetitions, while the sweep holds.
    bool Powtarzaj(int32_t powtorzenia) final;
    void PrzygotujKrokGrupy(TPTGrupy& G) final;
    // A dropped slot or a repeat: the unsettled groups give back what they
    // reserved and the groups are rebuilt without the dropped slots; the
    // map is rebuilt when no repetition follows.
    bool CofnijPowtorzenie() final;

    // The work R is asked for in the sum slot T: with WydajnoscAuto its
    // share of what the group still lacks, at least 1 (the units engaged
    // share the work); else the whole of it in R's substitute units (wsp),
    // with doResztyZasobu no more than R itself still has to do.
    TPraca PracaDlaZasobu(const TPTZasobu& R, const TTermin& T, const TStanGrupyPracy& s, double wsp,
                          bool doResztyZasobu) const;
    // With WydajnoscAuto, what a resource is asked for in a slot is no more
    // than the group still lacks in the sum slot.
    static void OgraniczDoReszty(TStanZasobuPracy& z, const TStanGrupyPracy& s, const TPraca& wPrzedziale);
    // What the group took in the sum slot grows by what the candidate took:
    // shared work adds up, parallel work (each unit carrying the whole) is
    // the largest.
    static void DodajPraceZasobu(TPraca& wPrzedziale, const TStanZasobuPracy& z, bool WydajnoscAuto, double wsp);
    // Counts the candidate's units; true when no further candidate is to be
    // tried in the sum slot.
    bool DoscZasobow(TStanGrupyPracy& s, const TStanZasobuPracy& z, const TPraca& wPrzedziale) const;
    // What the candidate still lacks, laid by the duration service on its
    // calendar (the leading one's efficiencies when a group leads) within
    // [CzasRozp, CzasZak), forward or backward.
    void CzasNaZasobie(const TPTGrupy& G, const TPTZasobu& R, const TStanZasobuPracy& z, bool wPrzod,
                       int32_t CzasRozp, int32_t CzasZak, ResultOf_whpo_tTrwania& wt) const;
    // Slot U of R carries w units of work, counted in whole units from the
    // group's running sum before it.
    void ZapiszPrace(const TPTGrupy& G, TPTZasobu& R, TTermin& U, double w, TStanZasobuPracy& z) const;
    // The work the group took in the sum slot leaves its remainder and joins
    // its current work.
    void OdejmijWPrzedziale(TPTGrupy& G, TStanGrupyPracy& s, const TPraca& wPrzedziale) const;
    // The group engaged fewer units than its minimum in T: the slot leaves
    // the candidates and the repetition is repeated.
    void ZaMaloJednostek(const TPTGrupy& G, const TTermin& T);
    // Whether the sum slots that follow one of G's that engaged no unit may
    // leave with it: each would end a repetition of its own that starts
    // from the state this one started from. So it is in pass 0 for an
    // independent group computed first in its sweep, no other group leading
    // and no dependent group open (the next repetition would settle it),
    // while a repetition is left before the cap.
    bool MozePominacPowtorzenie(const TPTGrupy& G) const;
    // Every group adds the work of this placement to the work it used.
    void DodajBiezacaPrace() const;
    // The result's work without a leading group: what this placement took
    // off the largest shortfall of the groups.
    void PracaWynikuBezWiodacej() const;

    THPole& whpo_;
    ResultOf_whpo_tTrwania& wynik_;
    const bool zamienna_;

    const TKalendarz* kalWiod_ = nullptr;
    bool powtorz_i2_ = false;
};
