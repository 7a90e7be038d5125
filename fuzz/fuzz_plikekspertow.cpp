// The reader of the experts' text file on any bytes.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/obslugaT.h"
#include "generation/plikekspertow.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/scripteddialogs.h"
#include "wejsciefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("eksperci.txt"));
    if (!O_S)
        UtworzO_S();
    if (!ZapiszWejscieFuzz(path, data, size))
        return 0;
    // A fresh scripted service each time that picks the file, so its record
    // does not grow.
    auto dialogs = std::make_unique<TScriptedDialogs>();
    TDialogAnswer answer;
    answer.Files = {path};
    dialogs->Answer(answer);
    SetDialogService(std::move(dialogs));
    TBaza_Kryteriow baza;
    DaneEkspertowZPliku(baza);
    return 0;
}
