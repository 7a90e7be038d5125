// Rebuilding the occupancy lists of a schedule from the complements of
// the fields placed on its resources.
//
// A rebuild comes out exactly as booking every complement into a list of
// full availability, one after another, would leave it: booking only adds
// up amounts over cut intervals, so the result does not depend on the
// order of the bookings. The rebuild therefore gathers the stretches of
// every complement, sorts their ends once and writes the list in one
// sweep, instead of cutting into the list once per slot. It costs the
// fields and slots of the resource; its working storage is kept from call
// to call. A rebuild either completes or, when memory runs out, leaves
// the list as it was: a list is never left half rebuilt.
#pragma once
#include <cstdint>

class THarm_RS;
class THGrupaKompetencji;
class THPole;
class THZasob;
class TListaZajetosci;
class TUzupelnienieHPola;

// A rebuild whose source has not changed since the list was last built
// from it (the resource's change stamp, see stempelzmian.h; for a group,
// its workers' stamps and its membership) leaves the list as it is: it
// would come out the same.
//
// A workstation or worker: each field of its field list (a field listed
// twice counts twice) books its complements on the resource, one unit per
// slot for an operation, the resource's capacity for a break. Given a
// competence group, rebuilds it as the group.
void BudujListeZajetosci(THZasob& whz);
// A competence group: every complement of each of its workers on the
// worker's fields, one unit per worker and slot, breaks as break units; a
// complement without slots counts the field's span. A worker in several
// groups is busy in each of them.
void BudujListeZajetosci(THGrupaKompetencji& whgk);
// Whether whz's own list (a workstation's or worker's) is what a rebuild
// would give now.
bool ListaZajetosciAktualna(const THZasob& whz);
// Records that whz's own list is what a rebuild would give now: for a
// caller that has booked into a current list exactly the change it made
// to the resource since.
void PotwierdzListeZajetosci(THZasob& whz);
// The same for a competence group's list (which also follows the spans of
// the fields it counts by their span); a caller that books a complement
// without slots into it records the field's span with DodajRozpietosc
// before confirming.
bool ListaZajetosciAktualna(const THGrupaKompetencji& whgk);
void PotwierdzListeZajetosci(THGrupaKompetencji& whgk);
void DodajRozpietosc(THGrupaKompetencji& whgk, const THPole& pole);
// The schedule's workstation-group list, from the workstations of the
// chosen variants (a workstation named twice counts twice), one unit per
// slot for an operation, the workstation's capacity for a break; no
// variant leaves full availability. whpo0 plays no part.
void BudujListeZajetosci_GrupyStanowisk(THarm_RS& wh, const THPole* whpo0);
// The same list added up from the chosen workstations' own occupancy
// lists, for a caller that has just rebuilt them (as the insertion of a
// field does): each own list then holds exactly the bookings the group's
// rebuild makes for its workstation, so the group list is their sum,
// interval by interval, and costs their intervals without gathering and
// sorting every slot again. The sum is left to the searches, which read
// only a window of it: each asks ZapewnijListeZajetosci_GrupyStanowisk for
// the moments it reads. The workstations chosen now are kept (a trial may
// narrow the choice after); their lists must change until the next call
// only through bookings that call ZachowajSkladowaGrupyStanowisk first: the
// sum stays that of the lists as this call found them. A list that is not
// a whole rebuilt list (empty or not covering the time axis) falls back to
// the rebuild.
void SumujListeZajetosci_GrupyStanowiskNaZadanie(THarm_RS& wh);
// Makes the group's list hold every interval of the whole sum that holds a
// moment of [od, do_) (at least the one holding od), with the whole sum's
// bounds; a list not summed on demand is left as it is.
void ZapewnijListeZajetosci_GrupyStanowisk(THarm_RS& wh, int64_t od, int64_t do_);
// The list a search reads for the moments [od, do_): the window is made to
// hold them as ZapewnijListeZajetosci_GrupyStanowisk does, but while the
// sum equals one chosen workstation's own list as it was found (every
// other chosen list free over the whole axis, none booked since), that
// list is read in place of a copy, and the window's sum is written only
// when it is asked for or its sources are about to change. Its intervals
// are the sum's, but for the capacity, which the sum sets to 1.
const TListaZajetosci& ListaZajetosci_GrupyStanowiskDoSzukania(THarm_RS& wh, int64_t od, int64_t do_);
// The group's list as a report shows it: the window summed last, written
// or not.
const TListaZajetosci& ListaZajetosci_GrupyStanowiskDoOpisu(const THarm_RS& wh);
// Before whpo's complement (or, without one, its span) is booked into
// lista: while the group's list is summed on demand and lista is a chosen
// workstation's, saves the intervals of lista that the booking will cut or
// count in, as they are now. Costs the intervals saved.
void ZachowajSkladowaGrupyStanowisk(THarm_RS& wh, const TListaZajetosci& lista, const THPole& whpo,
                                    const TUzupelnienieHPola* wUzupHPola);
// Every workstation, then every worker, then every competence group.
void BudujListyZajetosciZasobow_i_Grup(THarm_RS& wh);
// A schedule kept in a search's ranked list holds, besides its fields,
// complements and slots, the occupancy lists of its resources: several
// intervals per field on every resource a field takes, which only placing
// fields in the schedule needs. A kept schedule lets go of them; a report
// that reads the lists of a schedule has them built again first, and
// placing builds whatever it reads anyway. A list is freed only while it
// is what a rebuild from the complements gives, so it comes back exactly
// as it was.
//
// Frees the occupancy lists of the resources and competence groups of wh
// that a rebuild would give as they are; a window of the workstation group
// summed from a list is written first, as before any change of the list.
// The indexes of the resources' complement lists go until a look-up asks,
// a long build record is packed until it is read, and lists keep no room
// beyond what they hold. The rest stays as it is.
void OdchudzHarmonogram(THarm_RS& wh);
// The occupancy lists that OdchudzHarmonogram freed are built again, as
// they were; nothing changes for a schedule that has all of them. The lists
// follow the complements, so this changes no schedule data: readers that
// hold a schedule as constant may ask for it.
void OdtworzListyZajetosci(const THarm_RS& wh);
