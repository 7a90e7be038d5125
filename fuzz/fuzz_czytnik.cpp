// The model and settings JSON readers over arbitrary documents. The first
// byte chooses the model file, or the settings file without or with the
// settings records; the rest is the document, read into an emptied model.
// A model read is written out again, so every reference it left is walked.
#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "files/czytnik.h"
#include "files/pisarz.h"
#include "platform/dialogservice.h"
#include "programfuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UstawProgramFuzz(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    QBuffer wejscie;
    wejscie.setData(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    wejscie.open(QIODevice::ReadOnly);
    SetDialogService(nullptr);
    O_S->RPX_LikwidacjaStrukturObiektowych();
    QStringList raport;
    QString statystyka;
    switch (data[0] % 3) {
    case 0: {
        ReadModelJson(wejscie, &raport, statystyka);
        QBuffer wyjscie;
        wyjscie.open(QIODevice::WriteOnly);
        WriteModelJson(wyjscie, statystyka);
        break;
    }
    default:
        ReadSettingsJson(wejscie, data[0] % 3 == 2, &raport, statystyka);
        break;
    }
    return 0;
}
