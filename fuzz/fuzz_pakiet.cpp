// The model package reader over arbitrary files: the ZIP archive, the
// manifest, the model and settings files inside, opened quietly into an
// emptied model, as the program opens a package named on its command line.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "app/obslugaT.h"
#include "files/plikzorv.h"
#include "platform/dialogservice.h"
#include "platform/programpaths.h"
#include "wejsciefuzz.h"

namespace {

QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    SetProgramFilePath(folder->filePath(QStringLiteral("zorv")));
    SetDocumentsFolder(folder->filePath(QStringLiteral("Dokumenty")));
    qputenv("TMPDIR", QFile::encodeName(folder->path()));
    UtworzO_S();
    O_S->KonstruktoryRPX();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString plik = folder->filePath(QStringLiteral("p.zorv"));
    ZapiszWejscieFuzz(plik, data, size);
    SetDialogService(nullptr);
    O_S->RPX_Zamknij();
    (void)PackageKind(plik);
    QString raport;
    OpenModelPackage(plik, wuZPliku, true, raport);
    // A control copy would be read only when asked; ask and answer yes.
    OpenModelPackage(plik, wuPytaj, false, raport);
    return 0;
}
