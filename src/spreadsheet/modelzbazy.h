// The model of the generic database import, built from the importer's
// staging records on the skeleton that has as many workstations, processes
// and orders as the importer read records, in the same order. Each filler
// takes the record of its own position; a record beyond the skeleton (or a
// skeleton object beyond the records) is left alone. Progress goes to
// O_S._count, _poz, _poz2 and CoJestTerazWykonywane.
#pragma once
#include <QStringList>
#include <cstdint>

class DANE_DB;
class TOperacjaTech;
class TProcesTech;
class TProgramProdukcji;
class TStanowisko;
class TSystemProdukcyjny;
class TZlecenieProd;

// Id, Nazwa, Kod and Workcenter of workstation record iStanowiska.
void DaneZ_ADO(TStanowisko& ws, const DANE_DB& db, int32_t iStanowiska);
// Every workstation by position; the model's source becomes "ADO".
void DaneZ_ADO(TSystemProdukcyjny& sp, const DANE_DB& db);

// Every process by position (DaneZ_ADO), then the structure links of the
// records. An order's instances go first, since they stand on the
// skeleton's operations that the processes replace; ZleceniaZ_ADO makes
// them again.
void ProcesyZ_ADO(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, const DANE_DB& db);
// Name, id and colour of process record iProcesu (a colour text that is no
// colour name nor number gives a random colour); the skeleton's operations
// and links are dropped and one operation is made per operation record.
void DaneZ_ADO(TProcesTech& p, const TSystemProdukcyjny& sp, const DANE_DB& db, int32_t iProcesu);
// One variant per variant record, in order, on the workstation the record
// names; a workstation that is not in the model is reported by the look-up
// and its record skipped.
void DaneZ_ADO(TOperacjaTech& o, const TSystemProdukcyjny& sp, const DANE_DB& db, int32_t iProcesu,
               int32_t iOperacji);

// Every order by position (DaneZ_ADO).
void ZleceniaZ_ADO(TProgramProdukcji& pp, const DANE_DB& db);
// The fields of order record NrZlecenia (a quantity below 1 is 1), a random
// colour, and instances rebuilt from the main process: the process of the
// order-process record named by ProcesGlowny (by its id, else by its
// process's id), else of the record's first order process, else the
// skeleton's. Each instance takes the id and release (in time units) of the
// order-process record of its process.
void DaneZ_ADO(TZlecenieProd& z, TProgramProdukcji& pp, const DANE_DB& db, int32_t NrZlecenia);

// Steps 4 to 7 of the import into the emptied singletons: Stop cleared,
// the skeleton built, then the three fillers. False when the skeleton was
// not built.
bool BudujModelZADO(const DANE_DB& db);
