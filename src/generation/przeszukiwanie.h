// The common course of the searches (random over orders and over
// operations, ant colony, buffer lanes): each builds many schedules on
// copies of the base schedule it is given, finishes and rates every one
// that came out complete, and keeps the best in the history's ranked list
// (ListaHarmonogramowTymczasowaRandom); at its end the ranked list becomes
// its result.
//
// Stop: every solution ends with the time-limit check and the search tests
// O_S.Stop after each one. At its end a search clears a stop set by hand,
// so the algorithms after it still run; a stop by the time limit
// (StopPrzedCzasem) or by closing the program (Zamykamy) stays and ends
// the run.
#pragma once
#include <cstdint>
#include <memory>

#include "generation/talgorytm.h"

class TPrzeszukiwanie : public TAlgorytm {
public:
    using TAlgorytm::TAlgorytm;

protected:
    // The ranked list (the history's); a search fails without a history.
    static TListaHarmonogramow& ListaRankingowa();

    // The search's tick count (SearchTickCount) set to 0, its solutions,
    // then its end: unless the run was stopped
    // by the time limit or by closing, O_S.Stop is cleared; the ranked
    // list's schedules move to tl in rank order; wh is freed. When a
    // solution throws, the schedules ranked so far still move to tl, and
    // the exception goes on.
    template <class Rozwiazania>
    void Przeszukiwanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl, Rozwiazania rozwiazania)
    {
        Poczatek();
        try {
            rozwiazania(*wh);
        } catch (...) {
            PrzeniesListe(tl);
            throw;
        }
        KoniecPrzeszukiwania(wh, tl);
    }

    // Solutions i = 1, 2, ... until O_S.Stop is set, i reaches
    // LiczbaIteracji or i reaches Najwiecej (either no bound when 0 or
    // less); a base without orders has one solution. True when
    // LiczbaIteracji was reached or there was nothing to place.
    bool Iteracje(const THarm_RS& wh, int32_t LiczbaIteracji, int32_t Najwiecej = 0);

    // One solution: O_S.li + 1 and messages; a copy of wh built by this
    // search (Algorytm), put in sequence (Kolejnosc), unplaced from the
    // event time on and placed again (Ulozenie). A complete copy (the run
    // not stopped, CzesciowoUlozony clear) is finished with the common final
    // procedure, becomes the point (x, rating) of the convergence buffer and
    // is ranked; any other is dropped. Then the shared references, messages
    // and the time-limit check.
    void Rozwiazanie(const THarm_RS& wh, int32_t x);

    // The sequence of a copy's orders; the base leaves it as it is.
    virtual void Kolejnosc(THarm_RS& kopia);
    // Places the copy's fields.
    virtual void Ulozenie(THarm_RS& kopia) = 0;
    // Whether a twin of a kept schedule is dropped.
    virtual bool UsunIdentyczne() const;

private:
    static void Poczatek();
    void PrzeniesListe(TListaHarmonogramow& tl);
    void KoniecPrzeszukiwania(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl);
};

// The random searches' iteration count (RandomLiczbaIteracji); 0 without a
// central object.
int32_t LiczbaIteracjiLosowych();
