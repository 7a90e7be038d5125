// What the forward and backward computations of set-up over the coverage
// map share. Set-up is elapsed time: every resource engaged carries the
// whole of it, at no efficiency, and a group counts the largest set-up one
// of its resources took in a sum slot. The direction (which slots are
// taken first, where a piece lies in a slot) is each computation's own.
#pragma once
#include <cstdint>

#include "placement/liczbyzasobowgrupy.h"
#include "placement/punktstaly.h"

// What the sum slot under way holds for the group being computed.
struct TStanGrupyTpz {
    TLiczbyZasobowGrupy l;
    // Set-up still to lay in the group.
    int32_t tpzDoPrzydzielenia = 0;
    int32_t PojMinZajetaWTerminie = 0;
    // The largest set-up one resource took in the sum slot.
    int32_t tpzZuzytyWPrzedziale = 0;
};

// What one candidate takes within one sum slot.
struct TStanZasobuTpz {
    int32_t tpzZuzyty = 0;
    int32_t PojMinZajetaNaZasobie = 0;
    int32_t pojZarezerwowana = 0;
};

class TPrzebiegiTpz : public TPrzebiegi {
protected:
    TPrzebiegiTpz(THarm_RS& wh, THPole& whpo, const TOperacjaTech* wo, GranicaGrupy granica, bool wstecz,
                  int32_t od, int32_t ddo);

    // A group without set-up to lay, or a dependent one, is settled.
    void PrzygotujGrupe(TPTGrupy& g) override;
    void PrzygotujKrokGrupy(TPTGrupy& G) final;
    bool CofnijPowtorzenie() final { return CofnijWszystkieGrupy(); }

    // The candidate's set-up and units count in the sum slot; true when no
    // further candidate is to be tried there.
    bool DoscZasobow(TStanGrupyTpz& s, const TStanZasobuTpz& z) const;
    // The set-up the group took in the sum slot leaves its remainder and
    // joins its current set-up.
    static void OdejmijWPrzedziale(TPTGrupy& G, TStanGrupyTpz& s);
    // Every group adds the set-up of this placement to what it used; the
    // merged lists are rebuilt over the whole time axis.
    void DodajBiezacyTpz() const;

    THPole& whpo_;
};
