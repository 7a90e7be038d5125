// The LEKIN readers over arbitrary files: the input's first byte chooses the
// reader (modulo 3: machine file, job file, sequence file), the rest is the
// file. Each input meets a fresh holder of LEKIN data.
#include <cstddef>
#include <cstdint>

#include "exchange/sekwencjalekina.h"
#include "exchange/tdane_wejsciowe.h"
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
    if (size < 1)
        return 0;
    static const char* const konce[] = {"x.mch", "x.job", "x.seq"};
    const int czytnik = data[0] % 3;
    const QString plik = FolderFuzz()->filePath(QString::fromLatin1(konce[czytnik]));
    if (!ZapiszWejscieFuzz(plik, data + 1, size - 1))
        return 0;
    SetDialogService(nullptr);
    UtworzDane_Wejsciowe();
    TDane_Wejsciowe& dane = *Dane_Wejsciowe();
    switch (czytnik) {
    case 0: dane.PobierzDaneM_FormatLekina(plik); break;
    case 1: dane.PobierzDaneJ_FormatLekina(plik); break;
    default: CzytajSEQ_FormatLekina(dane, plik); break;
    }
    if (dane.DaneLekina) {
        QStringList memo;
        dane.DaneLekina->DaneDoMemo(memo);
    }
    return 0;
}
