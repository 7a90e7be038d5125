// Walks over the work of each operation instance of a scheduled process:
// the process's fields of that operation that have complements, and the
// resource groups that did the work (the workstations as group 0, then the
// scheduled group of each competence requirement of the operation when
// workers are planned). The rounding correction of consumed times and the
// check of consumed times against norms both sum complements this way.
//
// Nothing here allocates: fields are visited where they stand. When the
// fields follow the order process's operations (each operation's fields
// together, in operation order, as schedules are built), each operation's
// fields are found in one pass over the process.
#pragma once
#include <cstddef>

#include "model/tprocesszlec.h"
#include "schedule/thproces.h"
#include "schedule/tuzupelnieniehpola.h"

class TOperacjaZlec;
class TOperacjaTech;
class TKompetencja;
class THGrupaKompetencji;
class THarm_RS;

// The fields of one operation instance O that have complements, in process
// order.
class TPolaOperacji {
public:
    TPolaOperacji(const THProces& proces, const TOperacjaZlec* O, std::size_t od, std::size_t doPola)
        : proces_(proces), O_(O), od_(od), do_(doPola)
    {
    }

    template <class F>
    void DlaKazdego(F&& f) const
    {
        for (std::size_t i = od_; i < do_; ++i) {
            THPole& pole = *proces_.ListaHPol[i];
            if (pole.wOperacjiZ == O_ && !pole.ListaUzupelnien.empty())
                f(pole);
        }
    }

    // The first field, or nullptr when there is none.
    THPole* Pierwsze() const;

private:
    const THProces& proces_;
    const TOperacjaZlec* O_;
    std::size_t od_;
    std::size_t do_;
};

// Whether each operation's fields stand together, in the order of the
// order process's operations.
bool PolaWKolejnosciOperacji(const THProces& whp);

// f(O, F) for each operation instance O (a TOperacjaZlec&) of the order process, in order,
// that has fields with complements.
template <class F>
void DlaOperacjiProcesu(const THProces& whp, F&& f)
{
    if (!whp.wProcesuZ)
        return;
    const bool wKolejnosci = PolaWKolejnosciOperacji(whp);
    std::size_t i = 0;
    for (const auto& O : whp.wProcesuZ->ListaOperacjiZ) {
        std::size_t od = 0;
        std::size_t doPola = whp.ListaHPol.size();
        if (wKolejnosci) {
            od = i;
            while (i < whp.ListaHPol.size() && whp.ListaHPol[i]->wOperacjiZ == O.get())
                ++i;
            doPola = i;
        }
        const TPolaOperacji pola(whp, O.get(), od, doPola);
        if (pola.Pierwsze())
            f(*O, pola);
    }
}

// One group of resources that did an operation's work: H nullptr and k
// nullptr for the workstations (group 0), else the scheduled group H of
// the requirement k.
struct TGrupaPracy {
    THGrupaKompetencji* H = nullptr;
    const TKompetencja* k = nullptr;
};

// The scheduled group of requirement k, or nullptr when it has none or its
// model group is dependent (its work is counted with the group it depends
// on).
THGrupaKompetencji* GrupaPracyWymagania(const THarm_RS* wh, const TKompetencja& k);
// The number of T's competence requirements when workers are planned
// (UseHRPlanning), else 0; and the requirement at a position.
std::size_t LiczbaWymaganPracy(const TOperacjaTech* T);
const TKompetencja& WymaganiePracy(const TOperacjaTech& T, std::size_t i);

// f(grupa) for group 0 and for each counted requirement of T whose group
// does work of its own.
template <class F>
void DlaGrupPracy(const THarm_RS* wh, const TOperacjaTech* T, F&& f)
{
    f(TGrupaPracy{});
    const std::size_t G = LiczbaWymaganPracy(T);
    for (std::size_t i = 0; i < G; ++i) {
        const TKompetencja& k = WymaganiePracy(*T, i);
        if (THGrupaKompetencji* H = GrupaPracyWymagania(wh, k))
            f(TGrupaPracy{H, &k});
    }
}

// Whether a complement is of the group's work: a workstation's for group
// 0, else one taken through H.
inline bool NalezyDoGrupy(const TUzupelnienieHPola& uz, const TGrupaPracy& g)
{
    return uz.whGrupyKompetencji == g.H;
}
