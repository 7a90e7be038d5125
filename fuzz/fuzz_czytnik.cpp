// The model and settings JSON readers over arbitrary documents. The first
// byte chooses the model file, or the settings file without or with the
// settings records; the rest is the document, read into an emptied model.
// A model read is written out again, so every reference it left is walked.
#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "app/obslugaT.h"
#include "files/czytnik.h"
#include "files/pisarz.h"
#include "platform/dialogservice.h"
#include "platform/programpaths.h"

namespace {

QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    SetProgramFilePath(folder->filePath(QStringLiteral("zorv")));
    SetDocumentsFolder(folder->filePath(QStringLiteral("Dokumenty")));
    UtworzO_S();
    O_S->KonstruktoryRPX();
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
