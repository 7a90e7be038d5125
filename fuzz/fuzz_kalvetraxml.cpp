// The reader of the PDM document over arbitrary documents, each read into
// an emptied model by a new exchange object, as the open command does.
#include <cstddef>
#include <cstdint>

#include "exchange/dane_xml.h"
#include "platform/dialogservice.h"
#include "platform/regionalsettings.h"
#include "programfuzz.h"
#include "wejsciefuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UstawProgramFuzz(argc, argv);
    // The seed's dates are written the Polish way.
    SetFormatSettings(PolishFormatSettings());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString sciezka = FolderFuzz()->filePath(QStringLiteral("wejscie.xml"));
    SetDialogService(nullptr);
    if (!ZapiszWejscieFuzz(sciezka, data, size))
        return 0;
    O_S->RPX_LikwidacjaStrukturObiektowych();
    CzytajDaneKalVeXML(sciezka);
    return 0;
}
