// The reader of the own XML of a whole model over arbitrary documents, each
// read into an emptied model by a temporary exchange object, as the open
// command does; a model read is written out again.
#include <cstddef>
#include <cstdint>

#include "exchange/dane_xml.h"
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
    static const QString sciezka = FolderFuzz()->filePath(QStringLiteral("wejscie.xml"));
    SetDialogService(nullptr);
    if (!ZapiszWejscieFuzz(sciezka, data, size))
        return 0;
    O_S->RPX_LikwidacjaStrukturObiektowych();
    DANE_XML dane;
    if (dane.PobierzDane_XML_ZORV(sciezka))
        (void)TekstXmlZorv();
    return 0;
}
