// The coverage map of one field being placed: one group entry per resource
// group the field needs (the workstations of its variants first, then each
// required competence group), each with the candidate resources and their
// free slots. Its own working list holds the common coverage of the groups.
// Reservations record what the groups took, so that a failed step can be
// rolled back; every entry's copy and final copy let a step or a pass be
// undone.
//
// A map lives for one assignment of a field, in the schedule's
// MapaTerminow: UtworzMapeTerminow makes it there, ZwolnijMapeTerminow
// frees it and clears the reference. The map owns its groups.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "coverage/pulamapyterminow.h"
#include "coverage/telementlistypokrycia.h"
#include "coverage/tptgrupy.h"

class THarm_RS;
class THGrupaKompetencji;
class THPole;
class TKompetencja;

// The counters and flags of a map, apart from its lists.
struct TStanMapyTerminow {
    int32_t maxTj = 0;
    int32_t maxTpz = 0;
    double maxTjR = 0.0;
    bool OK = true;

    bool operator==(const TStanMapyTerminow&) const = default;
};

class TMapaTerminow : public TElementListyPokrycia, public TStanMapyTerminow {
public:
    // The group entries, in processing order.
    std::vector<TWpisMapy<TPTGrupy>> ListaPTGrup;

    // A new group at the end: a competence group (whgk, its requirement wk)
    // takes its dependence and external id from the model group; the
    // workstation group (whgk nullptr) the external id of the field's
    // variant.
    TPTGrupy* DodajPTGrupy(THGrupaKompetencji* whgk, TKompetencja* wk, const THPole* whpo);
    // Links the entries of one resource in different groups to each other.
    // Once, after every group and candidate of a fresh map exists.
    void UzupelnijListyDuplikatownaPTZasobach();
    // The first candidate of the model resource with this Id over the groups.
    TPTZasobu* wPTZasobu(const QString& id) const;

    // Drops each dependent group whose superior workstation is no longer a
    // candidate, or which has no candidates left; with
    // korygujListewybranychZasobow its requirement leaves lwk.
    void UsunPTGrupyZalezneOdUsunietychPTZasobow(std::vector<TKompetencja*>& lwk, bool korygujListewybranychZasobow);
    // Frees the reservations of every group, or only of the groups not OK
    // and the dependent groups of their candidates.
    void UsunPTRezerwacjeTerminow(bool TylkoWGrupachNOK);
    void UsunTerminyPrzedOd(int32_t od);
    void UsunTerminyPoDdo(int32_t ddo);

    // Saves the working lists of every group (only the groups not OK with
    // TylkoGrupNOK) and its candidates into their copies. The map's own
    // list is not saved: no step restores it from there.
    // With leniwie the copies are taken lazily (see TElementZKopiaOdlozona):
    // the caller makes a group's copy, or its candidates' copies
    // (UtrwalKopieZasobow), real before their working lists change, and
    // UtrwalOdlozoneKopie at the end.
    bool TworzenieKopiiListPokryciaTerminow(bool TylkoGrupNOK, bool leniwie = false);
    // Every lazy copy is taken for real.
    void UtrwalOdlozoneKopie();
    // For tests, while SprawdzanieKopiiMapy is on: counts whether the copies
    // that TworzenieKopiiListPokryciaTerminow(TylkoGrupNOK) would save hold
    // the same already.
    void SprawdzKopieListPokryciaTerminow(bool TylkoGrupNOK) const;
    // Saves the whole map into the final copies.
    bool TworzenieKopiiKoncowejListPokryciaTerminow();
    // Returns the whole map to the final copies (once per save).
    void Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze();
    // The final copies hold what TworzenieKopiiKoncowejListPokryciaTerminow
    // would save now.
    bool KopiaKoncowaZgodna() const;

    // Gives back what wptg reserved, on its candidates and on their
    // duplicates in the other groups, then the same for the dependent groups
    // of its candidates.
    void CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(TPTGrupy* wptg);
    // Cuts wTerminu out of the superior workstation of wptgZal and out of
    // wptgZal's candidates, in the groups not OK: the superior may not work
    // where its dependent group cannot.
    void CofnijTerminWGrupieZaleznejIZasobieNadrzednym(const TTermin& wTerminu, const TPTGrupy* wptgZal);

    // For the pool: back to the state at creation, the groups kept reset
    // for the map's next use; the lists keep their storage.
    void Wyczysc() noexcept;

private:
    TZapasWpisow<TPTGrupy> zapasGrup_;
};

// A new map in wh.MapaTerminow (one left there is freed first).
TMapaTerminow* UtworzMapeTerminow(THarm_RS& wh);
// Frees wh.MapaTerminow and leaves it nullptr.
void ZwolnijMapeTerminow(THarm_RS& wh);

