// The ERP's JSON texts over arbitrary bytes: the first byte chooses (modulo
// 5) the reader of the input data, the parameters, the criteria or the
// output as a bare tree, written again when one is read, or the whole import
// of the input data into the model; the rest is the text.
#include <QDir>
#include <cstddef>
#include <cstdint>

#include "exchange/importjsonaps.h"
#include "exchange/jsonserializer.h"
#include "platform/cp1250codec.h"
#include "platform/dialogservice.h"
#include "programfuzz.h"

namespace {

template <class T>
void CzytajIPisz(const QString& tekst)
{
    try {
        if (const auto drzewo = JsonTextToObject<T>(tekst))
            (void)ObjectToJsonText(drzewo.get());
    } catch (const EStrukturaJSONAPS&) {
    }
}

void BezKomunikatow(QtMsgType, const QMessageLogContext&, const QString&) {}

// The import writes its dumps into the current folder: the program's
// folder while it runs, libFuzzer's own folder (corpus, artifacts) around it.
void ImportWFolderzeProgramu(const QByteArray& bajty)
{
    const QString poprzedni = QDir::currentPath();
    QDir::setCurrent(FolderFuzz()->path());
    ReadApsInputJson(bajty);
    QDir::setCurrent(poprzedni);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UstawProgramFuzz(argc, argv);
    qInstallMessageHandler(BezKomunikatow);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    SetDialogService(nullptr);
    const QByteArray bajty(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QString tekst = DecodeCp1250(bajty);
    switch (data[0] % 5) {
    case 0: CzytajIPisz<TDaneWejsciowe>(tekst); break;
    case 1: CzytajIPisz<TParametryHarmonogramu>(tekst); break;
    case 2: CzytajIPisz<TKryteriaOcen>(tekst); break;
    case 3: CzytajIPisz<TDaneWyjsciowe>(tekst); break;
    default: ImportWFolderzeProgramu(bajty); break;
    }
    return 0;
}
