// Look-ups in a schedule by model identifiers and model objects: scheduled
// orders, processes, fields and resources, the field running at a moment,
// the field a disturbance interrupts and the item behind a Gantt bar.
//
// Identifiers are compared exactly: an order's and a process's Id, an
// operation's Kod, a workstation's or worker's Id. Resource look-ups and
// the order look-up by Id answer nil silently; the other look-ups show
// their message first. Every result is a reference into the schedule.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class THarm_RS;
class THZlecenie;
class THProces;
class THPole;
class THStanowisko;
class THPracownik;
class THGrupaKompetencji;
class TGrupaKompetencji;
class TZlecenieProd;
class TProcesTech;
class TProcesZlec;
class TOperacjaTech;
class TStanowisko;
class TWariantOperacji;
class TWhpoWuzTermin;

// --- Of a field ---

// The technological operation of the field's order operation, or nullptr.
TOperacjaTech* OperacjaTechHPola(const THPole& whpo);
// The workstation of the field's variant, or nullptr.
TStanowisko* StanowiskoHPola(const THPole& whpo);
// The scheduled order of the field's process, or nullptr.
THZlecenie* HZlecenieHPola(const THPole& whpo);
// The production order of that scheduled order, or nullptr.
TZlecenieProd* ZleceniePHPola(const THPole& whpo);
// The batch quantity of that scheduled order; 0 without one.
int32_t LiczbaSztukHPola(const THPole& whpo);

// --- Of a schedule ---

THZlecenie* HZlecenieByIdZlecenia(const THarm_RS& wh, const QString& IdZlecenia);
bool ZleceniePCzyJestNaLiscieHZlecen(const THarm_RS& wh, const TZlecenieProd* wz);
// The message names the look-up when the order or its process is missing.
THProces* HProcesByIdProcesuIZlecenia(const THarm_RS& wh, const QString& IdZlecenia, const QString& IdProcesu);
THStanowisko* HStanowiskoByIDStanowiska(const THarm_RS& wh, const QString& IdStanowiska);
THPracownik* HPracownikByIDPracownika(const THarm_RS& wh, const QString& IdPracownika);
// The scheduled workstation of the variant's workstation; nil without a
// variant, its workstation or that workstation's twin.
THStanowisko* HStanowiskoWariantu(const THarm_RS& wh, const TWariantOperacji* ww);
THGrupaKompetencji* HGrupaKompetencji(const THarm_RS& wh, const TGrupaKompetencji* wGrKomp);

// The field of the process that runs on the workstation at Czas, both ends
// included; the walk stops at a held field and answers it. Nil for an
// empty text or no match.
THPole* HPole(const THarm_RS& wh, const QString& IdStanowiska, const QString& IdZleceniaP, const QString& IdProcesuT,
              const QString& IdOperacji, int32_t Czas);

// The field a disturbance of the given kind interrupts at CzasWystapienia,
// the end excluded: an operation disturbance looks in the order's process,
// a machine breakdown on the workstation (break fields skipped).
THPole* PrzerwaneHPole(const THarm_RS& wh, const QString& TypZaklocenia, int32_t CzasWystapienia,
                       const QString& IdHStanowiska, const QString& IdHZlecenia, const QString& IdHProcesu);
// The same for an event record (the current event, or nullptr).
template <class Zdarzenie>
THPole* PrzerwaneHPole(const THarm_RS& wh, const Zdarzenie* E)
{
    if (!E)
        return nullptr;
    return PrzerwaneHPole(wh, E->TypZaklocenia, E->CzasWystapienia, E->IdHStanowiska, E->IdHZlecenia,
                          E->IdHProcesu);
}

// A new mark naming the workstation or worker, field, complement and slot
// of the Gantt bar Id_NaGancie of the clicked series; the chart passes the
// series' handle and its name, which selects the slot kind on
// workstations ("Series2" processing, "Series4" set-up, "Series5" any).
// When nothing matches, the message is shown and the mark names nothing.
std::unique_ptr<TWhpoWuzTermin> UzupelnienieByIdNaGancie(const THarm_RS& wh, int32_t Id_NaGancie, void* Series,
                                                         const QString& NazwaSerii);

// --- Of a scheduled order; each shows its message and answers nil ---

THProces* HProcesByIdProcesuT(const THZlecenie& whz, const QString& IdProcesuT);
THProces* HProcesByWProcesuT(const THZlecenie& whz, const TProcesTech* wskaznikProcesuT);
THProces* HProcesByWProcesuZ(const THZlecenie& whz, const TProcesZlec* wskaznikProcesuZ);
THPole* HPoleById(const THZlecenie& whz, const QString& i_d);
THPole* HPoleByHStanowisko(const THZlecenie& whz, const THStanowisko* whs);
THPole* HPole_Krytyczna(const THZlecenie& whz);

// The description of a scheduled order that HProcesByWProcesuZ puts into
// its message (THZlecenie.Opis, which the central object puts here); empty
// while unset.
std::function<QString(const THZlecenie&)>& OpisHZleceniaWKomunikatach();
