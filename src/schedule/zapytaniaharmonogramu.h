// Small queries of scheduled resources (the model resource behind them,
// whether and how much they work, when their work begins and ends, how
// many fields they hold) and the global numbering of a process's fields.
//
// Only PracaOd and PracaDo change anything: they leave the resource's
// fields sorted by start.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/sprawdzanie.h"

class THarm_RS;
class THZasob;
class THStanowisko;
class THProces;
class THPole;
class TUzupelnienieHPola;
class ZASOB;

// The model workstation or worker behind a scheduled workstation or worker;
// nullptr for any other resource (a competence group is no model resource).
const ZASOB* ZasobModelu(const THZasob& whz);

// Id, Nazwa and Kod of the model resource behind it; empty for any other
// resource.
QString IdZasobu(const THZasob& whz);
QString NazwaZasobu(const THZasob& whz);
QString KodZasobu(const THZasob& whz);

// Whether a field of the resource is not a break.
bool JestObciazony(const THZasob& whz);
// Whether that very field is on the resource.
bool JestHPole(const THZasob& whz, const THPole* CzyJestWhpo);
// The same for a resource of wh. When whpo is unplaced and no field of the
// run was taken off its place since wh's last sweep of unplaced fields,
// whpo was on no list after that sweep: only the fields appended since are
// read.
bool JestHPoleWHarmonogramie(const THarm_RS& wh, const THZasob& whz, const THPole& whpo);
// Its check mode: the whole list is read too and the answers compared.
TSprawdzanie& SprawdzanieHPolaNaZasobie();
// The real durations of the resource's operation fields, summed.
int32_t SumaryczneObciazenie(const THZasob& whz, bool zTpz);
// The time the resource works (and sets up, with zTpz) inside pocz..koniec,
// by the slots of its complements, field by field in list order; the
// visit ends after a field whose last slot starts at koniec or later. A
// total beyond 32 bits gives 2147483647.
int32_t ObciazenieWPrzedziale(const THZasob& whz, bool zTpz, int64_t pocz, int64_t koniec);
// ObciazenieWPrzedziale(whz, true, 0, 2147483647), kept with the resource:
// counted again only after a change of the resource (see THZasob's change
// stamp) that DodajDoObciazenia did not follow.
int32_t ObciazenieCalkowite(const THZasob& whz);
// Whether the kept load is current and a complement of a field new to whz
// may be added to it: adding changes the sum exactly by its own slots when
// no slot of the resource starts at 2147483647 (where the walk stops).
bool ObciazenieDoPrzyrostu(const THZasob& whz);
// For a caller that found ObciazenieDoPrzyrostu before changing whz only by
// a new complement wuz of a field new to whz: adds wuz's slots to the kept
// load, which stays current.
void DodajDoObciazenia(const THZasob& whz, const TUzupelnienieHPola& wuz);
// The start of the first slot of the first operation field by start on the
// resource, or 2147483647 when there is none.
int32_t PracaOd(THZasob& whz);
// The end of the last slot of the last operation field by start on the
// resource, or -1 when there is none.
int32_t PracaDo(THZasob& whz);

// The fields on the workstation, breaks only with zPrzerwami.
int32_t LiczbaPol(const THStanowisko& whs, bool zPrzerwami);

// The process's fields get indeksGlobalny indeksOstatniegoHPola + 1, + 2,
// ... in list order; returns the last number given, so the numbering goes
// on with the next process.
int32_t NadajIndeksyGlobalneOperacjom(THProces& whp, int32_t indeksOstatniegoHPola);
