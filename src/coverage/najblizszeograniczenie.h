// The nearest obstacle of a field whose insertion failed from a moment:
// forward, the earliest stretch at or after `od` in which the workstation
// group of the chosen variants, or one of the competence groups the field
// needs, has fewer free units than the field needs for its remaining work;
// backward, the latest such stretch before `przed`. The insertion moves its
// time bound past it and tries again.
//
// The answer is the occupancy interval that blocks, by value (nothing to
// free), with ResumPossible telling whether breaks alone make the
// shortage. Obstacles of several groups that overlap or touch become one
// stretch covering both.
//
// Before asking, the caller fills the chosen variants and competences of
// the schedule and rebuilds the workstation group's list and the lists of
// the competence groups concerned. A search starts at its window, found by
// binary search, and stops where no later (earlier) interval can block;
// remaining work is counted in 64 bits, so a big batch cannot wrap the
// window round.
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/sprawdzanie.h"
#include "schedule/tlistazajetosci.h"

class THarm_RS;
class THistoriaRS;
class THPole;
class THStanowisko;
class THGrupaKompetencji;
class TKompetencja;

struct TOgraniczenie {
    int32_t tRozp = 0;
    int32_t tZak = 0;
    int32_t PojemnoscCalkowita = 0;
    int32_t LiczbaZajPrzezOp = 0;
    int32_t LiczbaZajPrzezKal = 0;
    // The shortage would go if the breaks went.
    bool ResumPossible = false;
    bool OdKalendarza = false;

    bool operator==(const TOgraniczenie&) const = default;
};

// The sum of the capacities of the chosen variants' workstations (0 for
// none), saturating; also kept in wh.PojemnoscZbiorczaGrupyHStanowisk.
int32_t WyznaczZbiorczaPojemnoscGrupyHStanowisk(THarm_RS& wh);

// In the workstation group: the work still to place is the longest unit
// time of the candidate variants (the chosen ones, else all of the
// operation's) times the batch, less what the chosen workstations booked;
// the set-up likewise (backward only with set-up times in use). The group
// blocks where it has fewer free units than the operation's minimum.
std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieForward_wGrupieStanowisk(THarm_RS& wh, const THPole& whpo,
                                                                                   int32_t od);
std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieBackward_wGrupieStanowisk(THarm_RS& wh, const THPole& whpo,
                                                                                    int32_t ddo);

// In one competence group for one requirement: the work still to place is
// the requirement's own time (else the variant's forward, the field's
// length backward) times the batch, less what is booked through the group;
// it blocks below the requirement's minimum of workers. A worker who is
// also a workstation of the production system counts with that
// workstation's capacity, any other with his own forward and with 1
// backward.
std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieForward(THGrupaKompetencji& whgk, const THPole& whpo,
                                                                  const TKompetencja& wk, int32_t od);
std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieBackward(THGrupaKompetencji& whgk, const THPole& whpo,
                                                                   const TKompetencja& wk, int32_t przed);

// While one lives on the thread, a competence group's capacity is worked
// out once and then remembered: placing a field asks for it at every
// obstacle search, and nothing a placement or a whole generation does
// changes the workers, the workstations or their capacities (commands that
// change the model stay out while work runs). The capacity is that of the
// model workers the group lists, so it is remembered by them: any group,
// of any schedule, that lists the same workers in the same order gets it,
// and a group whose list changes is worked out again. Scopes nest; the
// outermost forgets what was remembered.
class TPamiecPojemnosciGrup {
public:
    TPamiecPojemnosciGrup();
    ~TPamiecPojemnosciGrup();
    TPamiecPojemnosciGrup(const TPamiecPojemnosciGrup&) = delete;
    TPamiecPojemnosciGrup& operator=(const TPamiecPojemnosciGrup&) = delete;
};

// The workstation group's obstacle combined, with human-resource
// planning, with those of the chosen competences' groups: forward the
// earliest wins, backward the latest-ending; whs names the schedule.
std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieDlaHPolaForward(const THPole& whpo,
                                                                          const THStanowisko& whs, int32_t od);
std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieDlaHPolaBackward(const THPole& whpo,
                                                                           const THStanowisko& whs, int32_t przed);

// Forward searches for one field at several moments while nothing is
// booked and the chosen variants and competences stay as they are (a walk
// past the constraints ahead, whose trials book nothing). What every
// search would work out from the schedule again - the work still to place
// in each group, the groups' capacities, the groups themselves - is worked
// out once, when the searcher is made. Those figures follow the field's
// variant and workstation: a caller whose field changed makes a new
// searcher. Each group's search also goes on from the interval it found
// last, while its list is the same. Each answer is the one
// WyznaczNajblizszeOgraniczenieDlaHPolaForward would give at the same
// moment.
class TSzukanieNaprzod {
public:
    // whs names the schedule.
    TSzukanieNaprzod(const THPole& whpo, const THStanowisko& whs);
    ~TSzukanieNaprzod();
    TSzukanieNaprzod(const TSzukanieNaprzod&) = delete;
    TSzukanieNaprzod& operator=(const TSzukanieNaprzod&) = delete;

    std::optional<TOgraniczenie> Najblizsze(int32_t od);

    // The first moment from od on that no blocking interval of the groups
    // searched holds: where a walk that goes on from the end of each
    // constraint found holding its moment comes to (every constraint holds
    // only moments that blocking intervals hold, so the walk cannot pass
    // that moment, nor stop short of it). Asked right after Najblizsze(od),
    // nothing booked since. od itself when the workstation group's window
    // would have to grow on the way, which only the searches do. A search
    // from the moment returned then starts in each group's list, while it
    // is as the walk read it, where the walk stopped.
    int32_t ZaZajetymi(int32_t od);
    // Competence groups are searched too.
    bool WieleGrup() const { return !kompetencje_.empty(); }
    // Asked right after Najblizsze(od) found a constraint starting after
    // od, nothing booked since: where a walk comes to that passes every gap
    // shorter than `najkrotsza`, going on from the end of the constraint
    // after it: the first moment it meets whose gap is not that short, or
    // that has no constraint ahead. The walk passes a gap to the first
    // moment from its constraint's start on that no blocking interval of
    // the groups searched holds (see ZaZajetymi); `pominiete` counts the
    // gaps passed. It stops earlier, at a moment the walk comes to, where a
    // search on the way would widen the workstation group's window; od when
    // it cannot tell. A search from the moment returned then starts where
    // the walk stopped.
    int32_t DoLuki(int32_t od, int64_t najkrotsza, uint64_t& pominiete);

    class TKompetencji;

    // Where a forward search of a list found its first blocking interval,
    // from which moment, and in which content of the list; with what that
    // interval holds, so that a search answered by it reads nothing of
    // the list.
    struct TOstatniBlokujacy {
        uint64_t wersja = 0;
        int32_t od = 0;
        std::optional<TListaZajetosci::Kursor> kursor;
        TListaZajetosci::TMiara miara;
    };

    // Where a walk of ZaZajetymi or DoLuki stands in a group's list (none:
    // the group is not walked), with the start of the interval there: a
    // group whose interval the moment has not reached cannot move it, and
    // is passed by without reading its list.
    struct TPrzejscie {
        std::optional<TListaZajetosci::Kursor> kursor;
        int64_t poczatek = std::numeric_limits<int64_t>::max();
    };

    // The workstation group's search with what it works out from the
    // schedule taken once: the work still to place, the group's capacity
    // and the fewest free units the operation needs. Held in place: a
    // searcher is made for every plain search, and a search allocates
    // nothing of its own.
    class TStanowiska {
    public:
        TStanowiska(THarm_RS& wh, const THPole& whpo);
        std::optional<TOgraniczenie> Najblizsze(THarm_RS& wh, int32_t od);
        // For ZaZajetymi: its walk starts from the interval the last
        // search found, and granica comes down to the furthest moment a
        // search may start from and leave the group's window as it is;
        // false when the last search cannot tell where the walk goes.
        bool Zacznij(const THarm_RS& wh, int64_t& granica);
        // y moves on past this group's blocking intervals holding it, but
        // not past granica (zaGranica is then set); true when it moved. The
        // walk stands at the first blocking interval ending after y.
        bool Przejdz(int32_t& y, int64_t granica, bool& zaGranica);
        // The walk came to y: the search from y is answered from where it
        // stands.
        void Przeszedl(int32_t y);
        // For DoLuki, the walk standing at the first blocking interval
        // ending after y: najwczesniej comes down to its start when a
        // search from y would find it.
        void NajblizszyPoczatek(int32_t y, int64_t& najwczesniej) const;

    private:
        TOstatniBlokujacy ostatni_;
        // The list the last search read, and the walk of ZaZajetymi.
        const TListaZajetosci* lista_ = nullptr;
        TPrzejscie przejscie_;
        // Set up and work still to place; none: nothing is.
        std::optional<int64_t> reszta_;
        int32_t pojemnosc_ = 0;
        int32_t minimum_ = 0;
    };

private:
    // The walks of ZaZajetymi and DoLuki from od, just searched from: each
    // group's starts where its search stopped; granica is the furthest
    // moment a search may start from and leave the workstation group's
    // window as it is; jednaGrupa: no competence group is searched. False
    // when the last search cannot tell where a walk goes.
    bool ZacznijWszystkie(int32_t od, int64_t& granica, bool& jednaGrupa);
    // y moves on past the blocking intervals of every group holding it, but
    // not past granica (zaGranica is then set).
    void PrzejdzZajete(int32_t& y, int64_t granica, bool& zaGranica);
    // The walk came to y.
    void Przeszedl(int32_t y);

    THarm_RS* wh_;
    std::optional<TStanowiska> stanowiska_;
    std::vector<TKompetencji> kompetencje_;
    // The moment of the last search, if any.
    std::optional<int32_t> ostatnieOd_;
    // The end of the workstation group's window that a walk of ZaZajetymi
    // found held up to its bound.
    std::optional<int32_t> poza_;
};

// For tests: while `sprawdzaj` is set, a remembered capacity of a
// competence group is also worked out; the answers compared and those
// that differ are counted.
TSprawdzanie& SprawdzaniePojemnosciGrup();

// For tests: while `sprawdzaj` is set, a caller that searches through a
// TSzukanieNaprzod also asks WyznaczNajblizszeOgraniczenieDlaHPolaForward
// and counts the answers compared and those that differ.
TSprawdzanie& SprawdzanieSzukania();

// For tests: while `sprawdzaj` is set, a caller that goes past the
// blocking intervals at once through ZaZajetymi also walks there from
// constraint to constraint, and counts the walks compared and those that
// came elsewhere or moved the workstation group's window.
TSprawdzanie& SprawdzanieZajetych();

// For tests: while `sprawdzaj` is set, a workstation-group search that
// read a chosen workstation's own list in place of the group's sum also
// searches the sum, written over its window, and counts the answers
// compared and those that differ.
TSprawdzanie& SprawdzanieGrupyStanowisk();

// The generation asks for an occupancy map of the field before placing
// it; nothing reads such a map and the searches above do not need it, so
// the map is only emptied of what an earlier call may have left.
void BudujMapeZajetosciDlaHPola(THistoriaRS& historia, const THPole& whpo, const THStanowisko& whs);
