// The CSV exchange folder: orders come in as "input/orders.csv" and a
// schedule goes out as "output/schedule.csv" under a base folder. The
// object holds one table for each file and moves each text into or out of
// its table; it lives for one exchange pass, referred to by
// O_S.DataExchange meanwhile.
#pragma once
#include <QString>

#include "platform/tabelapamieci.h"

class TDataExchange {
public:
    // The base without its trailing "/"; both tables defined and empty.
    explicit TDataExchange(const QString& ABasePath);

    // Creates the input orders file with its heading line only, after
    // showing its folder, when it does not exist; an existing file is left
    // alone. Uwaga comes after the folder in that message.
    void EnsureInputOrdersFile(const QString& Uwaga = {});
    // "orders.csv" into FOrders; EInOutError "Brak pliku: %s" when it is
    // missing, the reader's message when it is malformed.
    void LoadInput();
    // FSchedule into "schedule.csv"; EInOutError when it cannot be written.
    void SaveOutput();

    QString InputPath(const QString& AFileName) const;
    QString OutputPath(const QString& AFileName) const;

    // The emptied table from the file; the table stays empty on any error.
    static void ReadCsvIntoTable(const QString& AFileName, TTabelaPamieci& ATable);
    // The table as the whole new content of the file, its folder made.
    static void WriteTableToCsv(const QString& AFileName, const TTabelaPamieci& ATable);

    const QString& BasePath() const { return FBasePath; }
    const TTabelaPamieci& Orders() const { return FOrders; }
    const TTabelaPamieci& Schedule() const { return FSchedule; }

private:
    static TTabelaPamieci CreateOrdersTable();
    static TTabelaPamieci CreateScheduleTable();

    QString FBasePath;
    TTabelaPamieci FOrders;
    TTabelaPamieci FSchedule;
};

// The base of the exchange pass: the program's folder when it can be
// written to, else the user's data folder (zastepczy tells which).
QString BazaWymianyDanych(bool* zastepczy = nullptr);

// The exchange pass of the external-data window: ensure, load, save under
// the base. A failing step stops the pass with its message; the object is
// let go and O_S.DataExchange cleared on every path. True when every step
// ran.
bool DataExchangePass();
