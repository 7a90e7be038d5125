// One candidate resource of a group of the coverage map: a workstation or a
// worker that may serve the field, with its free slots in the placement
// window (the working list), and its counters and sort keys.
//
// Owned by its group (TPTGrupy.ListaPTZasobow). The scheduled resource, the
// groups and the duplicates are references.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "coverage/kopiaodlozona.h"

class TKalendarz;
class THStanowisko;
class THPracownik;
class TPTGrupy;

// The counters, flags and references of a candidate: everything but its
// Id and its lists, so that a pooled candidate returns to its state at
// creation in one assignment.
struct TStanPTZasobu {
    // The model resource's capacity.
    int32_t pojemnosc = 0;
    int32_t t_doZrobienia = 0;
    int32_t tj_ZuzytyTemp = 0;
    int32_t tpz_doZrobienia = 0;
    int32_t tpz_ZuzytyTemp = 0;
    int32_t koszt = 0;
    int32_t WDSort1 = 0;
    int32_t WDSort2 = 0;
    int32_t PozycjaNaliscieZrodlowej = -1;
    // Set by the work computation once the resource took capacity in the
    // slot under consideration.
    int32_t ZnacznikTestowy = 0;
    double t_doZrobieniaR = 0.0;
    double tj_ZuzytyTempR = 0.0;
    double WDSort3 = 0.0;
    double Kr1 = 0.0;
    double Kr2 = 0.0;
    double Kr3 = 0.0;
    // Cleared for a candidate the work computation drops as surplus.
    bool Aktywny = true;
    // Exactly one of the two is set.
    THStanowisko* wHStanowiska = nullptr;
    THPracownik* whPracownika = nullptr;
    TPTGrupy* wPTGrupy = nullptr;
    // The dependent competence group that follows this workstation.
    TPTGrupy* wPTGrupyZaleznej = nullptr;

    bool operator==(const TStanPTZasobu&) const = default;
};

class TPTZasobu : public TElementZKopiaOdlozona, public TStanPTZasobu {
public:
    // Id of the model workstation or worker.
    QString IdZasobu;
    // The entries of the same resource in the other groups (not owned).
    std::vector<TPTZasobu*> ListaDuplikatow;

    // The calendar of the model workstation, else of the model worker.
    TKalendarz* wKalendarzaZasobu() const;
    // A unit taken here is no longer free where the same resource stands in
    // the other groups: their free capacity over wt0 falls, their taken
    // capacity stays.
    void AktualizacjaTerminu_NaZasobachDublowanych(const TTermin& wt0, int32_t PojemnoscDoZajecia) const;
    // ListaXPokryciaTerminow := its intersection with ltWzorcowaMnoznik;
    // returns its total length.
    static int32_t WyznaczCzescWspolna(TListaTerminow& ListaXPokryciaTerminow,
                                       const TListaTerminow& ltWzorcowaMnoznik);

    // For the pool: back to the state at creation; the lists keep their
    // storage.
    void Wyczysc() noexcept;
};
