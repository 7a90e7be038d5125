// The reader of the ERP's XML input over arbitrary documents, each read into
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
    // The seed's start moment is written the Polish way; with the system's
    // format every input would end there, before the model is built.
    SetFormatSettings(PolishFormatSettings());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString sciezka = FolderFuzz()->filePath(QStringLiteral("wejscie.xml"));
    if (!ZapiszWejscieFuzz(sciezka, data, size))
        return 0;
    SetDialogService(nullptr);
    O_S->RPX_LikwidacjaStrukturObiektowych();
    GlobalnyDANE_XML() = std::make_unique<DANE_XML>();
    GlobalnyDANE_XML()->PobierzDane_WirtaXML(sciezka);
    return 0;
}
