// The last trial of a field's assignment, kept for the commit that follows
// it in the same window.
//
// An insertion tries a field where it may go and, once a trial places it,
// commits it there: the commit would build the coverage map again from the
// same field, window, chosen variants and occupancy lists, and come to the
// map the trial built. So a trial keeps its map as it stood before the
// booking, with what the call had worked out by then, and a commit whose
// inputs are those of the trial (or, forward, those with a later start not
// after where the trial's window began) takes that over instead of
// building it.
//
// With competence groups a trial orders the groups by their excess and
// stores each group's place, and a commit orders them by the stored places:
// a trial is kept only where every group stored a place of its own, so the
// commit's order is the trial's; it also records the chosen competences and
// each group's chosen workers, and lists the workers' occupancy lists as it
// reads them. A correction trial is kept too when the workstation group is
// its only group:
// it differs from a commit in its window (which the inputs compare), in the
// chosen variants it narrows after its map was built (the variants kept
// are those the map was built from, and a commit must find them all still
// chosen) and in cutting the candidates to the operation's maximum (a trial
// that cut anything is not kept); the rest of what it does as a correction
// touches only dependent groups, which a map of the workstation group alone
// has none of, and the map's merged list, which the trial builds again
// before it reads it. One trial is kept per thread,
// and only while an insertion pass (TPrzebiegZProbami) lives on it: every
// other call drops it, and so does the end of the pass.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "coverage/pulamapyterminow.h"
#include "platform/sprawdzanie.h"
#include "schedule/resultof_whpo_ttrwania.h"

class THarm_RS;
class THPole;
class THGrupaKompetencji;
class THPracownik;
class THStanowisko;
class TKompetencja;
class TListaZajetosci;
class TMapaTerminow;
class TWariantOperacji;

// What an assignment call starts from, beside the schedule's chosen
// variants and the occupancy lists it lists.
struct TWejscieProby {
    const THarm_RS* wh = nullptr;
    const THPole* whpo = nullptr;
    const TWariantOperacji* wariant = nullptr;
    const THStanowisko* stanowisko = nullptr;
    std::size_t uzupelnien = 0;
    int32_t tjRed = 0;
    double tjRedR = 0.0;
    int32_t od = 0;
    int32_t ddo = 0;
    bool wstecz = false;
    bool bezLimitu = false;
    ResultOf_whpo_tTrwania wynik;

    bool operator==(const TWejscieProby&) const = default;
};

// What the call had worked out when its map was ready for the booking:
// its window, its result, the field's variant and what the direction
// itself carries to the booking.
struct TStanProby {
    int32_t od = 0;
    int32_t ddo = 0;
    ResultOf_whpo_tTrwania wynik;
    TWariantOperacji* wariant = nullptr;
    int32_t kierunku = 0;

    bool operator==(const TStanProby&) const = default;
};

class TOstatniaProba {
public:
    // A trial being worked out lists the free slots of this list,
    void Czytana(const TListaZajetosci& lista);
    // and builds its map from these chosen variants,
    void Wybrane(const std::vector<TWariantOperacji*>& warianty);
    // these chosen competences
    void Kompetencje(const std::vector<TKompetencja*>& kompetencje);
    // and the workers chosen in this group.
    void Wybrani(const THGrupaKompetencji& grupa);
    // The trial just worked out is kept with wh's map, which leaves wh;
    // without a pass nothing is kept.
    void Zachowaj(THarm_RS& wh, const TWejscieProby& wejscie, const TStanProby& stan);
    // A call from wejscie would build the kept map: wh's chosen variants are
    // those the map was built from and every list the trial listed is still
    // as it was. A forward call that reads no workers may start later than
    // the trial, up to where the trial's window came to begin (StartPasuje).
    bool Pasuje(const THarm_RS& wh, const TWejscieProby& wejscie) const;
    // The kept map goes into wh.MapaTerminow, stan takes its state, and
    // nothing is kept any more.
    TMapaTerminow* Przejmij(THarm_RS& wh, TStanProby& stan);
    // Whether the kept map and state are those just built afresh.
    bool Zgodna(const TMapaTerminow& mapa, const TStanProby& stan) const;
    // Nothing is kept, nor recorded for the next trial. Mostly nothing is
    // held (a pass drops what is kept as it begins and ends, and a trial as
    // it starts), which the check answers in place.
    void Porzuc()
    {
        if (trzyma_)
            Zwolnij();
    }

    bool Przebieg() const { return przebieg_; }
    void UstawPrzebieg(bool przebieg) { przebieg_ = przebieg; }

private:
    // The inputs are the trial's, or those of a forward call that starts
    // later but not after the trial's window begins: a forward call reads
    // its start only through its candidates' free slots, each listed from
    // the start on, and its window then begins at the first of them. None
    // of the trial's began before its window, so a listing from any start
    // up to there lists the same slots, and the call goes on as the trial
    // did.
    bool StartPasuje(const TWejscieProby& wejscie) const;
    // Drops whatever is kept or recorded.
    void Zwolnij();

    // Each list with its content stamp when listed.
    using TListy = std::vector<std::pair<const TListaZajetosci*, uint64_t>>;
    // What a trial chose beside its variants: the competences, and each
    // group's workers.
    struct TWybor {
        std::vector<TKompetencja*> kompetencje;
        std::vector<std::pair<const THGrupaKompetencji*, std::vector<THPracownik*>>> pracownicy;

        bool Aktualny(const THarm_RS& wh) const;
        // Both asked on every trial, mostly of an empty choice.
        bool Pusty() const { return kompetencje.empty() && pracownicy.empty(); }
        void Wyczysc()
        {
            kompetencje.clear();
            pracownicy.clear();
        }
        // Exchanges the buffers list by list, with no whole choice moved
        // through a temporary on every kept trial.
        void Zamien(TWybor& inny)
        {
            kompetencje.swap(inny.kompetencje);
            pracownicy.swap(inny.pracownicy);
        }
    };

    bool przebieg_ = false;
    // Something may be kept or recorded: false only when nothing is.
    bool trzyma_ = false;
    TWpisMapy<TMapaTerminow> mapa_;
    TWejscieProby wejscie_;
    TStanProby stan_;
    std::vector<TWariantOperacji*> warianty_;
    TListy listy_;
    TWybor wybor_;
    // Listed by the trial being worked out, and what it chose.
    TListy czytane_;
    std::vector<TWariantOperacji*> wybrane_;
    TWybor wyborCzytany_;
};

// Two maps hold the same: their counters, lists, copies and final copies,
// group by group and candidate by candidate in order, each referring to its
// own map's groups at the same places.
bool RowneMapy(const TMapaTerminow& a, const TMapaTerminow& b);

// The kept trial of this thread.
TOstatniaProba& OstatniaProba();

// While one lives the thread's trials may be kept for their commits; it
// drops what is kept when it begins and when it ends.
class TPrzebiegZProbami {
public:
    TPrzebiegZProbami();
    ~TPrzebiegZProbami();
    TPrzebiegZProbami(const TPrzebiegZProbami&) = delete;
    TPrzebiegZProbami& operator=(const TPrzebiegZProbami&) = delete;

private:
    bool poprzedni_;
};

// For tests: while `sprawdzaj` is set, a commit that could take its
// trial's map builds its own all the same and goes on with that; the
// comparisons are counted, and those that differ.
TSprawdzanie& SprawdzanieProb();

// For tests: while `sprawdzaj` is set, a commit whose caller found just
// before it that it takes over the kept trial compares its inputs with the
// trial's all the same; the comparisons are counted, and those that do not
// fit.
TSprawdzanie& SprawdzaniePotwierdzonychProb();
