// One resource group of the coverage map: the workstation group of the
// field's variants, or one competence group the operation requires. Its
// working list holds the group's merged coverage; its candidates are the
// resources that may serve, in the current order of preference.
//
// Owned by the map. It owns its candidates and its reservations; the
// scheduled group and the requirement are references.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "coverage/kopiaodlozona.h"
#include "coverage/pulamapyterminow.h"
#include "coverage/tptrezerwacjaterminu.h"
#include "coverage/tptzasobu.h"

class THGrupaKompetencji;
class THPracownik;
class THStanowisko;
class TKompetencja;

// The counters, flags and references of a group: everything but its lists,
// so that a pooled group returns to its state at creation in one
// assignment.
struct TStanPTGrupy {
    // Work and set-up assigned so far and in the current pass, each with its
    // saved copy and final copy.
    int32_t tj_Zuzyty = 0;
    int32_t tj_ZuzytyKopia = 0;
    int32_t tj_ZuzytyKopiaKoncowa = 0;
    int32_t tj_BiezacyZuzyty = 0;
    int32_t tj_BiezacyZuzytyKopia = 0;
    int32_t tj_BiezacyZuzytyKopiaKoncowa = 0;
    int32_t tpz_Zuzyty = 0;
    int32_t tpz_ZuzytyKopia = 0;
    int32_t tpz_ZuzytyKopiaKoncowa = 0;
    int32_t tpz_BiezacyZuzyty = 0;
    int32_t tpz_BiezacyZuzytyKopia = 0;
    int32_t tpz_BiezacyZuzytyKopiaKoncowa = 0;
    int32_t KoniecOp = 0;
    int32_t KoniecTpz = 0;
    int32_t KoniecOpKopiaKoncowa = 0;
    int32_t KoniecTpzKopiaKoncowa = 0;
    int32_t PoczatekOp = 0;
    int32_t PoczatekTpz = 0;
    int32_t PoczatekOpKopiaKoncowa = 0;
    int32_t PoczatekTpzKopiaKoncowa = 0;
    int32_t indeksKolejnosciGrupy = 0;
    int32_t maxT = 0;
    int32_t maxTpz = 0;
    int32_t maxKoszt = 0;
    int32_t IndeksPozycjiDoUzycia = 1;
    double maxTR = 0.0;
    double tj_ZuzytyR = 0.0;
    double tj_ZuzytyKopiaR = 0.0;
    double tj_ZuzytyKopiaKoncowaR = 0.0;
    double tj_BiezacyZuzytyR = 0.0;
    double tj_BiezacyZuzytyKopiaR = 0.0;
    double tj_BiezacyZuzytyKopiaKoncowaR = 0.0;
    double tj_ZuzytyRPrzedKawalkiem = 0.0;
    long double Nadwyzka = 0.0L;
    // The excess of the merged list a stand-in list stands for.
    long double NadwyzkaZastepcza = 0.0L;
    // The requirement is met in the current computation.
    bool OK = false;
    // A dependent competence group: needed only where its superior
    // workstation works.
    bool Zalezna = false;
    // The working list stands in for the merged list until it is rebuilt
    // (see ZbudujListeZastepcza).
    bool ListaZastepcza = false;
    // The scheduled competence group and the operation's requirement of it;
    // both nullptr for the workstation group.
    THGrupaKompetencji* wHGrupyK = nullptr;
    TKompetencja* wk = nullptr;

    bool operator==(const TStanPTGrupy&) const = default;
};

class TPTGrupy : public TElementZKopiaOdlozona, public TStanPTGrupy {
public:
    std::vector<TWpisMapy<TPTRezerwacjaTerminu>> ListaRezerwacjiTerminow;
    std::vector<TWpisMapy<TPTZasobu>> ListaPTZasobow;

    // A new candidate at the end, for the scheduled workstation whs or,
    // without one, the scheduled worker whp.
    TPTZasobu* DodajPTZasobu(THStanowisko* whs, THPracownik* whp);
    // The first candidate of the model resource with this Id, or nullptr.
    TPTZasobu* wPTZasobu(const QString& id) const;
    TPTRezerwacjaTerminu* ZnajdzPTRezerwacje(const TPTGrupy* wptg, const TPTZasobu* wptz) const;

    // Takes the candidate out of its duplicates' lists and frees it; wptz
    // becomes nullptr. A candidate of another group is left alone.
    void UsunPTzasob(TPTZasobu*& wptz);
    // Removes every duplicate of wptz from the duplicate's own group.
    void UsunDuplikatyPTzasobu(TPTZasobu* wptz);
    void UsunPTRezerwacjeTerminow();

    // In every candidate's working list: drops the slots that end at or
    // before od; a slot holding od starts there, keeping its used time in
    // proportion.
    void UsunTerminyPrzedOd(int32_t od);
    // Drops the slots that start at or after ddo; a slot reaching ddo or
    // beyond ends there, keeping its used time in proportion.
    void UsunTerminyPoDdo(int32_t ddo);
    // Gives back the candidates' slots before od: free again, nothing used;
    // a slot holding od is split there and its later piece keeps its share.
    void ZwolnijTerminyPrzedOd(int32_t od);
    void AktywujWszystkiePTZasoby();
    void ZnacznikiTestoweNa_0_WszystkiePTZasoby();

    // Records wt0 as taken by this group on wptz (callers pass this group as
    // wptg), and on every duplicate of wptz under the duplicate's group.
    // Returns the reservation for (wptg, wptz).
    TPTRezerwacjaTerminu* DodajPTRezerwacje(TPTGrupy* wptg, TPTZasobu* wptz, const TTermin& wt0);

    // The group's working list := its intersection with ltWzorcowa; returns
    // its total length.
    int32_t WyznaczListePokryciaTerminow(const TListaTerminow& ltWzorcowa);

    // Saves the working lists of the group and its candidates, with the
    // group's counters, into the copies; the lists lazily with leniwie (see
    // TElementZKopiaOdlozona).
    void UtworzKopieWGrupie(bool leniwie = false);
    // The lazy copies of the candidates, and of their duplicates in the
    // other groups, are taken for real: before their working lists change.
    void UtrwalKopieZasobow();
    // The same, and the group's own.
    void UtrwalKopieWGrupie();
    // The copies hold what UtworzKopieWGrupie would save now.
    bool KopiaZgodna() const;
    // Exchanges the working lists with the copies and takes the counters
    // back; through a workstation also the dependent group that follows it.
    void Przywroc_ListePokryciaTerminow_ZKopii_WCalejStrukturze();
    // The same with the final copies, ends and starts included.
    void UtworzKopieKoncowaWGrupie();
    void PrzywrocKopieKoncowaWGrupie();
    // The final copies hold what UtworzKopieKoncowaWGrupie would save now.
    bool KopiaKoncowaZgodna() const;

    // For the pool: back to the state at creation, the candidates and
    // reservations kept reset for the group's next use; the lists keep
    // their storage.
    void Wyczysc() noexcept;

private:
    TZapasWpisow<TPTZasobu> zapasZasobow_;
    TZapasWpisow<TPTRezerwacjaTerminu> zapasRezerwacji_;

    void PrzywrocZKopii(bool zGrupamiZaleznymi);
};
