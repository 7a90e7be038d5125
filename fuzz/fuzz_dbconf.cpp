// The reader of the database mapping file ".dbConf" on any bytes, with the
// mapping then shown in the grids and taken back from them.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "platform/scripteddialogs.h"
#include "spreadsheet/mapowaniebazy.h"
#include "wejsciefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("baza.dbConf"));
    if (!ZapiszWejscieFuzz(path, data, size))
        return 0;
    // A fresh scripted service each time, so its record does not grow.
    SetDialogService(std::make_unique<TScriptedDialogs>());
    TStringGrid sg1;
    TStringGrid sg2;
    PobierzDane_KonfADO(path, sg1, sg2);
    const int nr = size > 0 ? data[0] % 11 : 1;
    DaneConfDoSG(nr, sg1, sg2);
    DaneConfZeSG(nr, sg1, sg2);
    return 0;
}
