// The reader of Gantt text files (".har1") on any bytes.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "app/ganttfiles.h"
#include "app/obslugaT.h"
#include "app/stanyokien.h"
#include "platform/dialogservice.h"
#include "wejsciefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("fuzz.har1"));
    if (!O_S)
        UtworzO_S();
    if (!ZapiszWejscieFuzz(path, data, size))
        return 0;
    // A fresh scripted service each time, so its record does not grow.
    SetDialogService(nullptr);
    DrawGanttFromTextFile(path);
    ZamknijWszystkieOkna();
    return 0;
}
