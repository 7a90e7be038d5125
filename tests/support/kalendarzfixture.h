// Calendar tests: a central object with time zero on Monday 2024-01-01
// 00:00, the unit one minute, the break name "Przerwa", calendars switched
// on, and short descriptions of period lists for comparisons.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "model/tokres.h"
#include "support/programfolder.h"

namespace zorv::test {

class KalendarzTest : public CentralObjectTest {
protected:
    void SetUp() override;

    static TDateTime CzasZeroTestow();
};

// A period's span, for comparing lists.
struct TPrzedzial {
    int32_t poczatek;
    int32_t koniec;
    bool operator==(const TPrzedzial&) const = default;
};
void PrintTo(const TPrzedzial& p, std::ostream* os);

std::vector<TPrzedzial> Przedzialy(const TListaOkresow& lista);
QStringList Nazwy(const TListaOkresow& lista);
// "Id Nazwa p:.. k:.. poz:.. cykl:.. wyd:.." per period: everything a
// rebuild must reproduce.
QStringList Opisy(const TListaOkresow& lista);
// A period outside any calendar, for the list operations.
std::unique_ptr<TOkres> Okres(int32_t poczatek, int32_t koniec, const QString& nazwa = QString(),
                              bool cykliczny = false, int32_t wydajnosc = 100);

} // namespace zorv::test
