// ERP input trees built in code for the tests of the ERP builders, the
// input dump and the benchmarks.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "exchange/jsonserializer.h"
#include "exchange/ustrukturaaps.h"
#include "platform/cp1250codec.h"

namespace zorv::test {

// A resource calendar with its windows (from, to; efficiency 100).
TZasobKal& DodajKalendarzERP(TDaneWejsciowe& d, int32_t id, std::initializer_list<std::pair<int32_t, int32_t>> okna,
                             int32_t pojemnosc = 1);
TZlecenie& DodajZlecenieERP(TDaneWejsciowe& d, int32_t id, const QString& strategia = QStringLiteral("Forward"),
                            int32_t dataStopMax = 1000);
// An operation whose first group (Id grupa) holds the resources given (Id,
// run time).
TOperacja& DodajOperacjeERP(TZlecenie& z, int32_t id, std::initializer_list<std::pair<int32_t, int32_t>> zasoby,
                            int32_t grupa = 1);
TGrupa& DodajGrupeERP(TObjectListPtr<TGrupa>& grupy, int32_t id, std::initializer_list<int32_t> zasoby);
TRelacja& DodajRelacjeERP(TDaneWejsciowe& d, int32_t pod, int32_t nad, double procent = 100);
TOperacjaZaplanowana& DodajZaplanowanaERP(TDaneWejsciowe& d, int32_t id,
                                          std::initializer_list<std::pair<int32_t, int32_t>> terminy, int32_t zasob = 4);

// The JSON text of an exchange tree as the ERP hands it over: Windows-1250.
template <class T>
QByteArray TekstJSONERP(const T& drzewo)
{
    return EncodeCp1250(ObjectToJsonText(&drzewo));
}

// Every step of the build, in the import's order; false at the first that fails.
bool ZbudujModelERP(const TDaneWejsciowe& d);

// Output with a schedule "EDD" (remarks uwagi, measures Cmax 50, Csr 12.25,
// U 1; operation 1011 booked on resource 3 of group 1 from 10 to 50) and a
// schedule "nie wygenerowany".
std::unique_ptr<TDaneWyjsciowe> WyjscieERP(const QString& uwagi);

} // namespace zorv::test
