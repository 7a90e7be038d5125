// The readers of the own XML of a whole model and of the PDM document over
// arbitrary documents, each read into an emptied model as its open command
// does. The input's first byte chooses the reader (even: the own XML, odd:
// the PDM document) and the rest is the document; a model read from the own
// XML is written out again.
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
    // The PDM seed's dates and times are written the Polish way.
    SetFormatSettings(PolishFormatSettings());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString dokument = FolderFuzz()->filePath(QStringLiteral("dokument.xml"));
    if (size < 1 || !ZapiszWejscieFuzz(dokument, data + 1, size - 1))
        return 0;
    SetDialogService(nullptr);
    O_S->RPX_LikwidacjaStrukturObiektowych();
    if (data[0] % 2 != 0) {
        CzytajDaneKalVeXML(dokument);
        return 0;
    }
    DANE_XML dane;
    if (dane.PobierzDane_XML_ZORV(dokument))
        (void)TekstXmlZorv();
    return 0;
}
