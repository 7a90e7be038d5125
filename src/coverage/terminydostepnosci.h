// The free time windows of one scheduled workstation or worker for one
// field inside a window [od, ddo): the busy intervals of the resource's
// occupancy list that leave room for the field, cut to the window, with
// touching ones joined. The assignment fills each candidate's working list
// with them.
//
// Forward, in a window without an end (ddo 2147483647), the listing stops
// once the slots found hold the remaining set-up and work, or, with
// human-resource planning, a set number of slots later
// (NiezgodnoscPokryciaTerminowWGrupachZasobow); in a window with an end it
// lists the whole window whenever there is set-up or work to allot.
// Backward it counts from the end of the window towards its start,
// whatever the window. The set number bounds the work of a listing on a
// long schedule, but the slots common to all groups of a field may lie
// further on, and without human-resource planning the gaps that add up to
// the work may each be too short for an indivisible operation: a listing
// cut short is counted, so that an assignment that then fails can list
// again without the limit (TBezLimituTerminow), with or without
// human-resource planning. Operations the ERP system planned and operations
// of zero length get one fixed slot without a look at the occupancy list.
//
// A slot made from an interval has the interval's free units as its
// capacity, free capacity and tag, and points back at the interval.
//
// A listing reads the resource and the field and changes nothing but the
// caller's list: its slots are appended behind what the list holds, in
// time order. It builds them in the list's own storage, so a list reused
// from call to call stops allocating; the walk starts at the window, found
// by binary search, since intervals outside it change nothing. When the
// walk fails, nothing of it is appended.
//
// A forward listing of an open window, without added time and with no next
// operation bound to the workstation, keeps its slots beside the list's
// content stamp, so that the next one of the same content from a later
// start (the next try of a field) takes them from there; where the kept
// walk stopped at the set number of slots, one that wants more walks on
// from there; one from an earlier start walks only up to the kept slots.
#pragma once
#include <cstdint>

#include "coverage/telementlistypokrycia.h"
#include "platform/sprawdzanie.h"

class THPole;
class THZasob;
class TListaZajetosci;

// Before a booking changes the list: the stamp of the content that a walk
// kept of the list was made of, when it is the list's present content and
// the walk is long enough to be worth following the change; 0 otherwise.
uint64_t WersjaZapamietanegoListowania(const TListaZajetosci& lista);
// After the booking, which changed the list from the content stamped przed
// (as the call above gave it) only in the intervals that hold a moment of
// [od, do_]: the walk kept of that content follows the change where it
// can, so that the next listing of the list need not walk it again.
void ListaZajetosciZmienionaW(const TListaZajetosci& lista, uint64_t przed, int32_t od, int32_t do_);
// For tests: while `sprawdzaj` is set, walks of any length follow the
// changes, and every walk brought up to date is compared with the walk a
// listing would keep of the list as it now is; the comparisons are
// counted, and those that differ.
TSprawdzanie& SprawdzanieNaprawyListowan();
// For tests: while `sprawdzaj` is set, a listing that ends among the slots
// of a kept walk and reduces or joins them as it reads them also appends
// them and reduces or joins them in place; the two are compared.
TSprawdzanie& SprawdzanieUporzadkowanychZPamieci();

// Listings that stopped at the set number of slots beyond the work, since
// the program started.
uint64_t& ListowaniaUcieteLimitem();

// Whether listings now take every slot of their window.
bool ListowaniaBezLimitu();

// While one lives, listings take every slot of their window.
class TBezLimituTerminow {
public:
    TBezLimituTerminow();
    ~TBezLimituTerminow();
    TBezLimituTerminow(const TBezLimituTerminow&) = delete;
    TBezLimituTerminow& operator=(const TBezLimituTerminow&) = delete;

private:
    bool poprzedni_;
};

// The units the listing measures free capacity against: the model
// workstation's or worker's capacity; 0 for any other resource, on which
// nothing qualifies.
int32_t PojemnoscZasobuDlaTerminow(const THZasob& zasob);

// CzasDoliczany (0 for none) is added to the work when the length of an
// interval, or of a run of a field whose next operation must follow on the
// same workstation, is judged; a negative one lets nothing qualify.
void WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Forward(const THZasob& zasob,
                                                                   TListaTerminow& ListaWynikowa, const THPole& whpo,
                                                                   int32_t od, int32_t ddo,
                                                                   int32_t tj_doPrzydzielenia,
                                                                   int32_t tpz_doPrzydzielenia,
                                                                   int32_t PojemnoscDoZajecia, int32_t CzasDoliczany);

void WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Backward(const THZasob& zasob,
                                                                    TListaTerminow& ListaWynikowa,
                                                                    const THPole& whpo, int32_t od, int32_t ddo,
                                                                    int32_t tj_doPrzydzielenia,
                                                                    int32_t tpz_doPrzydzielenia,
                                                                    int32_t PojemnoscDoZajecia);
