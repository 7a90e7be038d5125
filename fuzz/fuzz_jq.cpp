// The JQ reader over arbitrary pairs. The input's first two bytes give the
// length of the resource file (modulo what follows), the next that many
// bytes are the resource file and the rest is the process file beside it;
// the pair is read into an emptied model as the open command does.
#include <cstddef>
#include <cstdint>

#include "exchange/dane_jq.h"
#include "platform/dialogservice.h"
#include "programfuzz.h"
#include "wejsciefuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UstawProgramFuzz(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString rjq = FolderFuzz()->filePath(QStringLiteral("x.rjq"));
    if (!ZapiszDwaPlikiFuzz(data, size, rjq, FolderFuzz()->filePath(QStringLiteral("x.pjq"))))
        return 0;
    SetDialogService(nullptr);
    O_S->RPX_Zamknij();
    CzytajDane_JQ(rjq);
    return 0;
}
