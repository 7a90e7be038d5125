// What the forward and backward assignments of a field to a workstation
// group share: the coverage map of the field in the schedule's
// MapaTerminow (the workstations of the chosen variants, then each chosen
// competence group, every candidate with its free slots in the window),
// its thinning, ordering and cutting to the resource counts, keeping only
// the slots reserved, the booking of those slots and the final check of
// the field. Each direction brings its own free-slot search, sort keys,
// common window, computation of set-up and work over the map, and the walk
// of the slots it books. A commit that starts from what the trial just
// before it started from takes that trial's map over (ostatniaproba.h).
#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "coverage/terminydostepnosci.h"
#include "placement/krokiwstawiania.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/thpole.h"

class THarm_RS;
class THPole;
class THZasob;
class TMapaTerminow;
class TOperacjaTech;
class TPTGrupy;
class TPTZasobu;
class TStanowisko;
class TTermin;
class TUzupelnienieHPola;
class TWariantOperacji;
class THPracownik;
class THStanowisko;
class TOstatniaProba;
struct ResultOf_whpo_tTrwania;
struct TStanProby;
struct TWejscieProby;

// Runs one assignment of whpo (przydziel fills wynik). On a long schedule
// the free slots that all groups of the field share may lie beyond the set
// number of slots a listing takes: when the assignment fails after a
// listing was cut short there, having booked nothing, it runs once more
// from the same field and result with the listings unlimited. Not for an
// assignment that narrows the chosen lists (koryguj): its failure has
// narrowed them already, so the insertion repeats its whole pass instead.
template <class Przydziel>
void PrzydzielBezUcietychList(THPole& whpo, bool koryguj, ResultOf_whpo_tTrwania& wynik, Przydziel&& przydziel)
{
    if (koryguj) {
        przydziel();
        return;
    }
    const ResultOf_whpo_tTrwania poczatkowy = wynik;
    TWariantOperacji* const wariant = whpo.wWariantu;
    const int32_t tRozp = whpo.tRozp();
    const int32_t tZak = whpo.tZak;
    const std::size_t uzupelnien = whpo.ListaUzupelnien.size();
    const uint64_t uciete = ListowaniaUcieteLimitem();
    przydziel();
    if (wynik.OK || ListowaniaUcieteLimitem() == uciete || whpo.ListaUzupelnien.size() != uzupelnien)
        return;
    const TBezLimituTerminow bezLimitu;
    wynik = poczatkowy;
    whpo.wWariantu = wariant;
    whpo.SettRozp(tRozp);
    whpo.tZak = tZak;
    przydziel();
}

// What an assignment call of whpo from od to ddo starts from, wynik the
// result record it is given.
TWejscieProby WejscieProby(const THarm_RS& wh, const THPole& whpo, int32_t od, int32_t ddo, bool wstecz,
                           const ResultOf_whpo_tTrwania& wynik);
// No competence group joins the workstation group in an assignment.
bool BezGrupDodatkowych(const THarm_RS& wh);
// An assignment's map may pass from a trial to its commit: no run log
// expects the map's build.
bool ProbaPrzejmowalna();

// The map of the call is freed on every way out.
class TStrazMapy {
public:
    explicit TStrazMapy(THarm_RS& wh) : wh_(wh) {}
    TStrazMapy(const TStrazMapy&) = delete;
    TStrazMapy& operator=(const TStrazMapy&) = delete;
    ~TStrazMapy();

private:
    THarm_RS& wh_;
};

// One group's share in the booking: the start of its set-up and of its
// work, its end, and the summed length of the slots it booked.
struct TRezerwacjaGrupy {
    int64_t ps = 0;
    int64_t pt = 0;
    int64_t e = 0;
    int64_t L = 0;
};

class TPrzydzialHPola {
public:
    virtual ~TPrzydzialHPola() = default;
    TPrzydzialHPola(const TPrzydzialHPola&) = delete;
    TPrzydzialHPola& operator=(const TPrzydzialHPola&) = delete;

    void Przydziel();

protected:
    // The window [od, ddo) of the search; wstecz: the field is placed from
    // ddo downward.
    TPrzydzialHPola(THarm_RS& wh, THPole& whpo, bool test, bool koryguj, int32_t od, int32_t ddo,
                    ResultOf_whpo_tTrwania& wynik, bool wstecz);

    // The first run-log line of the call.
    virtual void LogPoczatku() const = 0;
    // The candidate's free slots for tj units of work and tpz of set-up; ws
    // is the model workstation of a workstation candidate.
    virtual void WolneTerminy(const THZasob& zasob, TPTZasobu& z, int32_t tj, int32_t tpz,
                              const TStanowisko* ws) const = 0;
    // The sort keys of the group's candidates.
    virtual void Wskazniki(TPTGrupy& g) const = 0;
    // The workstation group's merged list over the window, right after its
    // candidates were listed, as far as OknoGrupyStanowisk reads it: here
    // the whole list.
    virtual void ScalGrupeStanowisk(TPTGrupy& g);
    // The workstation group's merged list moves the window's bound; an
    // empty one fails the call.
    virtual void OknoGrupyStanowisk(const TPTGrupy& g) = 0;
    // The group has nothing left to do for the field.
    virtual bool Zakonczona(const TPTGrupy& g) const = 0;
    // The window closes on where every group can serve; the slots outside
    // it go.
    virtual void WspolneOkno() = 0;
    // Set-up and work over the map, reserving the slots they take.
    virtual void TpzIPraca() = 0;
    // Where a field with nothing left to lay starts and ends.
    virtual int32_t MiejscePustegoPola() const = 0;
    // The field's times before group g books its slots.
    virtual void PoleGrupy(const TPTGrupy& g) = 0;
    // Walks c's slots and books those that c took for g: each through
    // UjmijTermin (S the set-up of c), copied into sup in time order when
    // sup is given.
    virtual void TerminyKandydata(const TPTGrupy& g, const TPTZasobu& c, TRezerwacjaGrupy& r, int32_t& S,
                                  TUzupelnienieHPola* sup) = 0;
    // What group g's booking adds to the result; wzieta: some candidate of
    // g had slots.
    virtual void WynikGrupy(const TRezerwacjaGrupy& r, int32_t S, bool wzieta) = 0;
    // What the direction works out for the booking beside the map and the
    // result, for a commit that takes over its trial's map: nothing here.
    virtual int32_t StanKierunku() const { return 0; }
    virtual void PrzywrocStanKierunku(int32_t) {}
    // Completes the map just after the workstation group was listed, where
    // the direction lays such a map in one step; false (the map untouched)
    // where it does not.
    virtual bool PrzygotujWprost() { return false; }

    // Nothing reads the map but its booking, and the booking of a commit
    // that takes it over from this trial: no check compares it with
    // another.
    bool MapaTylkoDoRezerwacji() const;
    // "od: .., ddo: .., whpoB_ogr: , KorygujListeWybranychWariantow: tak|nie"
    // for the first run-log line.
    QString OpisOkna() const;
    // What a group's booking adds to the result: its start of work (the
    // start of its set-up plus S), start of set-up, end, and durations
    // without and with set-up.
    void DodajDoWyniku(const TRezerwacjaGrupy& r, int32_t S);
    // One taken slot t of a candidate: the group's set-up start, work start,
    // end and summed length, S (the candidate's set-up) and, in commit mode,
    // a copy in the complement with the field's span widened to it.
    void UjmijTermin(const TTermin& t, TRezerwacjaGrupy& r, int32_t& S, TUzupelnienieHPola* sup);

    THarm_RS& wh_;
    THPole& whpo_;
    const bool test_;
    const bool koryguj_;
    int32_t od_;
    int32_t ddo_;
    ResultOf_whpo_tTrwania& wynik_;
    const bool wstecz_;
    // Whether the run log is kept, read once: the log is neither begun nor
    // ended while a field is placed.
    const bool log_;
    const int32_t LS_;
    TMapaTerminow* mapa_ = nullptr;
    TOperacjaTech* wo_ = nullptr;
    // The thread's kept trial, reached once per call.
    TOstatniaProba& proba_;
    // A commit the caller found to take over the kept trial just before it,
    // with nothing booked since: its inputs are the trial's, so they are
    // compared again only with the check on.
    bool potwierdzona_ = false;

private:
    // The text of this direction to the run log. The texts are literals
    // (nullptr: none), made into a string only for a log that is kept: a
    // search passes every one of them for every field it tries, so the
    // check is made in place.
    void Log(const char16_t* fwd, const char16_t* bwd) const
    {
        if (log_)
            DopiszDoLoguWstawiania(wstecz_ ? bwd : fwd);
    }
    // The map and the result as the booking finds them: worked out, or
    // taken over from the trial before when this commit starts from what
    // the trial started from.
    TStanProby PrzygotujLubPrzejmij(const TWejscieProby& wejscie);
    void Przygotuj();
    // Prepares the map from the call's start; true when it was laid in one
    // step.
    bool PrzygotujOdStartu();
    // With the check on, a map laid in one step is compared with the one
    // the long way gives; kept out of the common way.
    void PrzygotujISprawdz();
    // What follows the workstation group in the preparation.
    void PrzygotujDalej();
    // A map laid in one step, with the check on: the map is prepared anew
    // from the call's start (poczatek) the long way, which goes on, and the
    // two must agree.
    void PorownajZPelnym(const TStanProby& poczatek);
    // Gives the state taken over, which the call's state now is.
    TStanProby Przejmij(TOstatniaProba& proba);
    // A commit that could take its trial's map, with the check on: the map
    // it built must be the trial's.
    void Porownaj(const TOstatniaProba& proba, const TStanProby& stan) const;
    TWejscieProby Wejscie() const;
    // Whether the kept trial fits this commit's inputs.
    bool PasujeProba(const TWejscieProby& wejscie) const;
    TStanProby Stan() const;
    bool BezGrupDodatkowych() const;
    // The candidates ordered by their keys, then the resources that served
    // related fields first; not while pinned operations are placed.
    void PriorytetyGrupy(TPTGrupy& g, bool ZamianaWZleceniu);
    // The group's merged list over the window.
    void Przebuduj(TPTGrupy& g);
    void Start();
    TOperacjaTech* OperacjaPola() const;
    void GrupaStanowisk();
    // The work and set-up of the field the group's resources booked already;
    // stanowiska as CzasyLacznieWykorzystaneNaHZasobach_2 fills it.
    void ZuzyteWGrupie(TPTGrupy& g, std::vector<THStanowisko*>* stanowiska = nullptr) const;
    // whs: the workstation of v.
    void KandydatStanowisko(TPTGrupy& g, TWariantOperacji* v, int32_t i, THStanowisko* whs);
    void GrupyDodatkowe();
    void GrupaDodatkowa(TPTGrupy& G);
    void KandydatPracownik(TPTGrupy& G, THPracownik* wybrany, int32_t j);
    void GrupyZaleznaIZakonczone();
    void ZalezneWedlugNadrzednych();
    void SortujKandydatow();
    void Konsolidacja();
    void GrupaWiodacaNaPoczatek();
    void PracaGrupWgPierwszejBezKompetencji();
    void ObcieciePoLmax();
    void TylkoZarezerwowane();
    void Rezerwacja();
    bool RezerwacjaGrupy(TPTGrupy& g, TRezerwacjaGrupy& r, int32_t& S);
    void ZapiszNaZasobie(TPTGrupy& g, TPTZasobu& c, THZasob& zasob, bool naZasobie, TUzupelnienieHPola*& sup);
    void ZapiszNaImienniku(const TPTZasobu& c, const TUzupelnienieHPola& sup);
    void Zajmij(THZasob& zasob, const TUzupelnienieHPola& sup);
    void SprawdzenieIPole();
    int32_t CzescCalosci(int32_t calosc) const;

    void Porzuc(TPTGrupy& g, TPTZasobu* z);
    void UsunGrupe(std::size_t i);
    // Drops the group's candidates without slots; true when one went.
    bool PorzucBezTerminowBezPrzebudowy(TPTGrupy& g);
    void ZaleznePoUsunieciach();

    // A trial whose map may be kept: it records the lists and the chosen
    // variants it reads.
    bool zachowywana_ = false;
    // A correction cut candidates or their duplicates from the map.
    bool obcieta_ = false;
    // A commit's order of the groups would not be this trial's: two groups
    // keep their place where only one of them can.
    bool innaKolejnosc_ = false;
};
