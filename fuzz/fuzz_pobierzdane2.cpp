// The native model pair reader over arbitrary pairs. The input's first two
// bytes give the length of the integer file (modulo what follows), the next
// that many bytes are the integer file and the rest is the text file; both
// are written into a temporary folder and read into an emptied model.
#include <cstddef>
#include <cstdint>

#include "files/pobierzdane2.h"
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
    const QString plik = FolderFuzz()->filePath(QStringLiteral("f.mro"));
    if (!ZapiszDwaPlikiFuzz(data, size, plik + u'!', plik))
        return 0;
    // A fresh scripted dialog service, so the record of messages stays small.
    SetDialogService(nullptr);
    O_S->RPX_Zamknij();
    PobierzDane2(plik);
    return 0;
}
