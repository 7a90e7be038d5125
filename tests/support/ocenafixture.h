// Rating tests: schedules in the history's current list, each with its own
// scheduled workstation, and scheduled orders of one operation placed from
// a start to an end (their completion), with the production order's
// release and due dates, penalty, status and criteria group. The criteria
// base holds the four default groups, so an order of group 1 counts in
// every measure.
#pragma once
#include <QChar>
#include <cstdint>

#include "schedule/tharm_rs.h"
#include "support/harmonogramfixture.h"

namespace zorv::test {

struct TDaneZlecenia {
    int32_t koniec = 0;
    int32_t r = 0;
    int32_t d = 1000;
    int32_t kara = 1;
    QChar status = QLatin1Char('p');
    int32_t grupa = 1;
    int32_t start = 0;
    bool ustawione = true;
};

class OcenaTest : public HarmonogramTest {
protected:
    void SetUp() override;

    // A new schedule at the end of the current list.
    THarm_RS& Harmonogram();
    // A new schedule whose orders complete at these times.
    THarm_RS& HarmonogramZKoncami(std::initializer_list<int32_t> konce);
    // A new accepted schedule at the end of the change history.
    THarm_RS& HarmonogramOdniesienia();
    // A scheduled order of wh, placed (unless ustawione is off) from start
    // to koniec on wh's workstation, with a variant of that unit time.
    THZlecenie& Zlecenie(THarm_RS& wh, const TDaneZlecenia& dane);

    TStanowisko* ws_ = nullptr;

private:
    THStanowisko& StanowiskoHarmonogramu(THarm_RS& wh);
};

} // namespace zorv::test
