// The model built from the ERP input tree: calendars per resource,
// workstations, workers and competence groups, the operations to plan and
// the operations already planned. An import calls them on an emptied model
// with one calendar, in this order: calendars, production system, processes
// (procesyerp.h), closing joint processes and orders (zleceniaerp.h).
//
// A step that fails keeps what it built, dumps the input tree beside the
// program's current folder, notes the failure in the run log and says so in
// its result.
#pragma once
#include <QString>
#include <cstdint>

class TDaneWejsciowe;
class TGrupa;
class TIndeksyERP;
class TOperacja;
class TOperacjaTech;
class TStanowisko;

// One calendar per resource calendar, the resource's workstation made when
// missing. Its available windows become positive periods, the time between
// them breaks; TBazaKalendarzy::koniec grows to the end of the last window.
// False when it failed.
bool DaneZ_JSON_Wirtalon(const TDaneWejsciowe& dane);

// The basic process with every operation to plan, their variants and
// additional resources, then a process "z" per booking of each operation
// already planned. The number of workstations, or -1 when it failed.
int32_t DaneZ_JSON_WirtaLon(const TDaneWejsciowe& dane);

// Workers and one competence group for an additional (or, zalezna, a
// dependent) resource group of an operation. A dependent group belongs to
// wlasciciel; an additional group to the workstation made for its first
// missing worker.
void AddErpResourceGroup(TIndeksyERP& indeksy, const TOperacja& op, TOperacjaTech& ot, bool zalezna,
                         const TGrupa& grupa, TStanowisko* wlasciciel);

// The file names of the dumps a failed step writes, in the current folder.
inline constexpr const char* kZrzutKalendarzy = "wDaneWejscioweTXT_Kal.txt";
inline constexpr const char* kZrzutSystemu = "wDaneWejscioweTXT_SystemProd.txt";

// The dump and the run-log line of a failed step.
void ZglosBladBudowy(const TDaneWejsciowe& dane, const char* zrzut, const QString& wpisLogu);
