// A competence group: the workers who share a competence. Its member list
// holds the workers' links to it; the links belong to the workers.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "model/tbazowa.h"
#include "model/tkompetencja.h"
#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"

class TStanowisko;

class TGrupaKompetencji : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    QString IdentyfikatorKompetencji;
    QString Kod;
    int32_t Id_zewnetrzny = 0;
    bool Zalezna = false;
    TStanowisko* ZasobNadrzedny = nullptr;
    // Member links; not owned.
    std::vector<TKompetencja*> ListaKompetencji;
    TColor KolorNaGancie = clBlack;

    // Named "Gr. Kompetencji", a random colour, "GrPr" numbered against the
    // system's groups; not added to the list.
    explicit TGrupaKompetencji(const TListaGrupKompetencji& ListaGrupKompetencji);

    void KopiujZ(const TGrupaKompetencji& wgp);
    // Position of the first member link of the worker; -1 when none.
    int32_t PozycjaZasobuNaLiscie(const TPracownik* wp) const;
    // Takes the link out of the member list (every occurrence).
    void WyrejestrujKompetencje(const TKompetencja* wk);
    QString Opis() const;

    // Scalar and text fields; the superior workstation and the member list
    // are not described here.
    static const TFieldTable<TGrupaKompetencji>& Pola();
};
