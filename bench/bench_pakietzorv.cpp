// Times the model package: saving it (SaveModelPackage: the JSON model and
// settings, the native control copy, the manifest, all deflated into one
// archive) and opening it quietly into an emptied model (OpenModelPackage),
// on the model of the native-pair benchmark: 1,000 orders of 10 operations
// at 1x, then 2x and 4x. Each part is written, packed, unpacked and read
// once, so the time per operation should stay about the same from row to row.
#include "danepomiarow.h"
#include "files/pakietzorv.h"
#include "files/plikzorv.h"
#include "modelplikow.h"

int main()
{
    using namespace modelplikow;
    TRdzenPomiaru rdzen;
    QString tekst;
    DrukujPomiaryPlikow(
        [&](int32_t skala) {
            return ZmierzPlik(
                skala, QStringLiteral("model.zorv"), [&](const QString& p) { return SaveModelPackage(p, tekst); },
                [&](const QString& p) { return OpenModelPackage(p, wuZPliku, true, tekst); });
        },
        "save", "open");
    return 0;
}
