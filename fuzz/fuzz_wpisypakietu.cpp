// The readers inside a model package over arbitrary entries. A mutated
// archive mostly fails its checksums before any reader inside is reached;
// here the input gives the entries (wpisypakietu.h) and they are written
// into a sound archive, which is opened as a package quietly and then with
// every question answered yes, so the manifest, the JSON model and settings
// readers and the control copy's reader get the mutated bytes.
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "platform/archiwumzip.h"
#include "files/plikzorv.h"
#include "platform/dialogservice.h"
#include "programfuzz.h"
#include "wpisypakietu.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UstawProgramFuzz(argc, argv);
    qputenv("TMPDIR", QFile::encodeName(FolderFuzz()->path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray wejscie(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString plik = FolderFuzz()->filePath(QStringLiteral("p.zorv"));
    {
        TZipZapis zip(plik);
        qsizetype od = 0;
        for (const QString& nazwa : NazwyWpisowFuzz()) {
            if (od > wejscie.size())
                break;
            qsizetype koniec = wejscie.indexOf(kSeparatorWpisow, od);
            if (koniec < 0)
                koniec = wejscie.size();
            zip.Dodaj(nazwa, wejscie.mid(od, koniec - od));
            od = koniec + kSeparatorWpisow.size();
        }
        zip.Zamknij();
    }
    SetDialogService(nullptr);
    O_S->RPX_Zamknij();
    QString raport;
    OpenModelPackage(plik, wuZPliku, true, raport);
    OpenModelPackage(plik, wuPytaj, false, raport);
    return 0;
}
