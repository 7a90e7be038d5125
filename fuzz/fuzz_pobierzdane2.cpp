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
    if (size < 2)
        return 0;
    const std::size_t reszta = size - 2;
    const std::size_t dlugoscI = (static_cast<std::size_t>(data[0]) | (static_cast<std::size_t>(data[1]) << 8))
                                 % (reszta + 1);
    const QString plik = FolderFuzz()->filePath(QStringLiteral("f.mro"));
    ZapiszWejscieFuzz(plik + u'!', data + 2, dlugoscI);
    ZapiszWejscieFuzz(plik, data + 2 + dlugoscI, reszta - dlugoscI);
    // A fresh scripted dialog service, so the record of messages stays small.
    SetDialogService(nullptr);
    O_S->RPX_Zamknij();
    PobierzDane2(plik);
    return 0;
}
