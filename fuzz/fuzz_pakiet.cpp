// The model package reader over arbitrary files: the ZIP archive, the
// manifest, the model and settings files inside, opened quietly into an
// emptied model, as the program opens a package named on its command line.
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "files/plikzorv.h"
#include "platform/dialogservice.h"
#include "programfuzz.h"
#include "wejsciefuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UstawProgramFuzz(argc, argv);
    // The control copy's folders go where each run can see them.
    qputenv("TMPDIR", QFile::encodeName(FolderFuzz()->path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString plik = FolderFuzz()->filePath(QStringLiteral("p.zorv"));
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
