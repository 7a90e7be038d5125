/*
 * Runs one exchange pass: picks a base folder, makes sure the orders file exists, reads it into
 * the orders table and writes the schedule table out. Failures in the read and write helpers
 * travel as EInOutError up to the pass, which shows the message and returns false. The order of
 * the steps matters, because the read needs the file that the first step may have to create.
 */
#include "spreadsheet/uDataExchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "app/obslugaT.h"
#include "platform/csvtabeli.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/programpaths.h"
#include "platform/safewrite.h"

namespace {

const QString kOrdersCsv = QStringLiteral("orders.csv");
const QString kScheduleCsv = QStringLiteral("schedule.csv");

// "/data//" becomes "/data", so the path builders can add their own slash. The size check stops at
// one character, which keeps a root "/" from turning into an empty path.
QString BezKoncowegoUkosnika(QString sciezka)
{
    while (sciezka.size() > 1 && (sciezka.endsWith(u'/') || sciezka.endsWith(u'\\')))
        sciezka.chop(1);
    return sciezka;
}

bool FolderDoZapisu(const QString& folder)
{
    // A missing path or one that names a file gives false too, not only a folder without write
    // permission.
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// Clears O_S.DataExchange however the pass ends.
class TWskazanieWymiany {
public:
    explicit TWskazanieWymiany(TDataExchange& wymiana) { O_S->DataExchange = &wymiana; }
    ~TWskazanieWymiany() { O_S->DataExchange = nullptr; }
    // Not copyable: the end of a copy would clear the pointer while the pass still runs.
    TWskazanieWymiany(const TWskazanieWymiany&) = delete;
    TWskazanieWymiany& operator=(const TWskazanieWymiany&) = delete;
};

} // namespace

TDataExchange::TDataExchange(const QString& ABasePath)
    : FBasePath(BezKoncowegoUkosnika(ABasePath)), FOrders(CreateOrdersTable()), FSchedule(CreateScheduleTable())
{
}

TTabelaPamieci TDataExchange::CreateOrdersTable()
{
    return TTabelaPamieci({PoleCalkowite(QStringLiteral("OrderID")), PoleCalkowite(QStringLiteral("Quantity")),
                           PoleDaty(QStringLiteral("DueDate"))});
}

TTabelaPamieci TDataExchange::CreateScheduleTable()
{
    return TTabelaPamieci({PoleCalkowite(QStringLiteral("OrderID")), PoleDaty(QStringLiteral("StartDate")),
                           PoleDaty(QStringLiteral("EndDate"))});
}

QString TDataExchange::InputPath(const QString& AFileName) const
{
    return FBasePath + QStringLiteral("/input/") + AFileName;
}

QString TDataExchange::OutputPath(const QString& AFileName) const
{
    return FBasePath + QStringLiteral("/output/") + AFileName;
}

void TDataExchange::EnsureInputOrdersFile(const QString& Uwaga)
{
    const QString plik = InputPath(kOrdersCsv);
    // Returning here keeps the user's orders from being replaced by an empty table, and limits the
    // message to the pass that creates the file.
    if (QFileInfo::exists(plik))
        return;
    const QString folder = QFileInfo(plik).path();
    if (!QDir().mkpath(folder))
        throw EInOutError(QStringLiteral("Nie można utworzyć folderu: %1").arg(folder));
    // Written before the message, so the folder shown holds the file.
    WriteTableToCsv(plik, CreateOrdersTable());
    ShowMessage(Uwaga.isEmpty() ? folder + u'/' : folder + u'/' + u'\n' + Uwaga);
}

void TDataExchange::LoadInput()
{
    ReadCsvIntoTable(InputPath(kOrdersCsv), FOrders);
}

void TDataExchange::SaveOutput()
{
    WriteTableToCsv(OutputPath(kScheduleCsv), FSchedule);
}

void TDataExchange::ReadCsvIntoTable(const QString& AFileName, TTabelaPamieci& ATable)
{
    // Emptied before the file is looked at, so a missing or unreadable file cannot leave rows of
    // an earlier read behind.
    ATable.Oproznij();
    QFile plik(AFileName);
    // Tested apart from opening so that a missing file gets its own message; a folder of that name
    // counts as missing as well.
    if (!QFileInfo(AFileName).isFile())
        throw EInOutError(QStringLiteral("Brak pliku: %1").arg(AFileName));
    if (!plik.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można odczytać pliku %1: %2").arg(AFileName, plik.errorString()));
    QString blad;
    if (!TabelaZCsv(plik.readAll(), ATable, blad))
        throw EInOutError(QStringLiteral("Błędny plik %1: %2").arg(AFileName, blad));
}

void TDataExchange::WriteTableToCsv(const QString& AFileName, const TTabelaPamieci& ATable)
{
    // The output folder need not exist beforehand; mkpath also succeeds when it is already there.
    const QString folder = QFileInfo(AFileName).path();
    if (!QDir().mkpath(folder))
        throw EInOutError(QStringLiteral("Nie można utworzyć folderu: %1").arg(folder));
    QString blad;
    if (!WriteFileSafely(AFileName, CsvZTabeli(ATable), &blad))
        throw EInOutError(QStringLiteral("Nie można zapisać pliku %1: %2").arg(AFileName, blad));
}

QString BazaWymianyDanych(bool* zastepczy)
{
    const QString program = ProgramFolder();
    const bool doZapisu = FolderDoZapisu(program);
    if (zastepczy)
        *zastepczy = !doZapisu;
    return doZapisu ? program : UserDataFolder();
}

bool DataExchangePass()
{
    bool zastepczy = false;
    const QString baza = BazaWymianyDanych(&zastepczy);
    const QString uwaga = zastepczy ? QStringLiteral("Folder programu %1 jest tylko do odczytu: pliki wymiany "
                                                     "danych są w folderze danych użytkownika.")
                                          .arg(ProgramFolder())
                                    : QString();
    const auto wymiana = std::make_unique<TDataExchange>(baza);
    // Declared after the object it points to and so destroyed before it: O_S never holds a pointer
    // to a freed exchange object.
    const TWskazanieWymiany wskazanie(*wymiana);
    try {
        wymiana->EnsureInputOrdersFile(uwaga);
        wymiana->LoadInput();
        wymiana->SaveOutput();
        return true;
    } catch (const EInOutError& e) {
        ShowMessage(e.Message());
    }
    return false;
}
