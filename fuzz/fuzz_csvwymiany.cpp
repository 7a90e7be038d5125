// The orders file of the CSV exchange folder on any bytes: read into the
// orders table (an error leaves it empty), and a table read written out
// and read back the same.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/csvtabeli.h"
#include "platform/einouterror.h"
#include "spreadsheet/uDataExchange.h"
#include "wejsciefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const TDataExchange wymiana(folder.path());
    static const QString path = wymiana.InputPath(QStringLiteral("orders.csv"));
    static const bool jest = QDir().mkpath(QFileInfo(path).path());
    if (!jest || !ZapiszWejscieFuzz(path, data, size))
        return 0;
    TTabelaPamieci tabela({PoleCalkowite(QStringLiteral("OrderID")), PoleCalkowite(QStringLiteral("Quantity")),
                           PoleDaty(QStringLiteral("DueDate"))});
    try {
        TDataExchange::ReadCsvIntoTable(path, tabela);
    } catch (const EInOutError&) {
        if (!tabela.Pusta())
            std::abort();
        return 0;
    }
    TTabelaPamieci ponownie(tabela.Pola());
    QString blad;
    if (!TabelaZCsv(CsvZTabeli(tabela), ponownie, blad) || ponownie.LiczbaRekordow() != tabela.LiczbaRekordow())
        std::abort();
    for (int r = 0; r < tabela.LiczbaRekordow(); ++r)
        for (int p = 0; p < 3; ++p)
            if (ponownie.TekstWartosci(r, p) != tabela.TekstWartosci(r, p))
                std::abort();
    return 0;
}
