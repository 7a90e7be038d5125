// Times the native model pair: writing it (ZapiszDane2) and reading it into
// an emptied model (PobierzDane2), on 1,000 orders of 10 operations (each
// order with a process of its own, so 10,000 technological operations and as
// many operation instances) at 1x, then 2x and 4x, over 50 workstations on 5
// calendars, each workstation with 10 own periods. Every item is written and
// read once and every look-up by identifier goes through an index, so the
// time per operation should stay about the same from row to row.
#include "danepomiarow.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "modelplikow.h"

int main()
{
    using namespace modelplikow;
    TRdzenPomiaru rdzen;
    DrukujPomiaryPlikow(
        [](int32_t skala) {
            return ZmierzPlik(skala, QStringLiteral("model.mro"), ZapiszDane2, PobierzDane2);
        },
        "write", "read");
    return 0;
}
