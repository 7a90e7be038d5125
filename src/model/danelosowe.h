// Random programme data for test models: processes with random operation
// counts and orders assigned to them in turn, random workstation variants
// with times, set-up times, costs and overlaps drawn from the
// data-generation settings of the central object, random competence
// requirements, and the missing data of orders. Draws come from the
// program-wide generator in the order given here, so a seeded run repeats.
// Without the central object nothing is generated.
#pragma once
#include <cstdint>

class TProgramProdukcji;
class TSystemProdukcyjny;
class TOperacjaTech;
class TZlecenieProd;

// LiczbaProcesow new processes (at least one when asked for any; stops at
// O_S->Stop), each with LiczbaOperacjiMax operations or a random count from
// LiczbaOperacjiMin to LiczbaOperacjiMax; then LiczbaZlecen orders given to
// the programme's processes in turn. No order is made without a process.
void InicjowanieProcesowIZlecen(TProgramProdukcji& pp, int32_t LiczbaZlecen, int32_t LiczbaProcesow,
                                int32_t LiczbaOperacjiMin, int32_t LiczbaOperacjiMax);

// New variants of every operation on the production system's workstations:
// in a flow shop operation j of each process on workstation j (modulo their
// number), in a job shop on one or (with alternative machines) several
// random workstations. Puts the time ranges of the settings in order first.
// Without workstations the variants stay as they are.
void UtworzIWypiszWariantyOperacji(TProgramProdukcji& pp);

// DodajIWypiszKompetencje for every operation of every process.
void PrzydzielLosowoPracownikowDoOperacji(TProgramProdukcji& pp);

// Replaces the operation's requirements with one or two of random
// competence groups (none without groups), each of a random number of
// workers from 1 to the group's size.
void DodajIWypiszKompetencje(TOperacjaTech& op);

// Fills the name, priority, quantity, due date and penalty of every order
// where they are empty or 0, rebuilds the instances of every order, and sets
// every order's direction from the scheduling-strategy switch.
void WypiszZleceniaP(TProgramProdukcji& pp);

// A test model's random data, in this order: the system's competence
// groups and workers, its workstations, the variants of every operation,
// the operations' competence requirements and the missing order data.
void GenerateRandomModelData(TSystemProdukcyjny& sp, TProgramProdukcji& pp);

// Draws the chosen data of every variant of every operation of every
// process of the programme anew.
void WypiszLosowoDaneOperacji(TProgramProdukcji& pp, bool T, bool Tpz, bool koszt, bool zazebianie);

// The due date from the order's minimal work content m:
// (m + 1) * DueDatePercent div 100 + (m + 1), set and returned (held within
// the 32-bit range).
int32_t GenerateDueDate(TZlecenieProd& z);
