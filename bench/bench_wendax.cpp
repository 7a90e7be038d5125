// Times the client's load analysis from a SQLite database of 5,000, 10,000
// and 20,000 report rows over 40 workstations (one process, operation and
// order a row). Prints the time per row; it should stay about the same
// from row to row.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <cstdio>

#include "danepomiarow.h"
#include "model/tprogramprodukcji.h"
#include "platform/scripteddialogs.h"
#include "platform/sesjabazy.h"
#include "pomiar.h"
#include "spreadsheet/dane_db_wendax.h"

namespace {

// Report rows pick their workstation as w % 40, so each name they use, S0 to S39, has its row in
// the workstation table.
constexpr int kStanowiskWx = 40;

// Values bind by position, so their order must match the question marks in the statement. A failed
// statement is only printed and the run goes on.
void WykonajWx(QSqlQuery& q, const QString& sql, const QVariantList& wartosci)
{
    q.prepare(sql);
    for (const QVariant& v : wartosci)
        q.addBindValue(v);
    if (!q.exec())
        std::printf("cannot write: %s\n", qPrintable(sql));
}

QString BazaWx(const QTemporaryDir& folder, int wierszy)
{
    const QString plik = folder.filePath(QStringLiteral("wendax_%1.sqlite").arg(wierszy));
    QFile::remove(plik);
    {
        // The connection and the query live in this inner block so that both are destroyed before
        // the connection name is removed below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_wendax"));
        db.setDatabaseName(plik);
        db.open();
        // One transaction holds all the inserts; without it SQLite would commit each row on its
        // own, which is far slower.
        db.transaction();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE \"Stanowiska_2012\" (\"grupa\", \"STANOWISKO_ROB\", \"Rodzaj_stan\", "
                              "\"Opis_stan\", \"Mistrz\", \"pojemnosc\")"));
        q.exec(QStringLiteral("CREATE TABLE \"WENDAX_2012_ALL_grupy\" (\"ILOSC_WYKONANA_RAPORT\", \"grupa\", "
                              "\"NR_ZLECENIA_KLIENTA\", \"NR_ZLEC_PROD\", \"NR_OPERACJI\", \"CZAS_RAPORTU\", "
                              "\"NAZWA_OPERACJI\", \"STANOWISKO_ROB\", \"Tj_MASZYNOWY\", \"TPZ_MASZYNOWY\", "
                              "\"WLK_SERII\")"));
        for (int s = 0; s < kStanowiskWx; ++s)
            WykonajWx(q, QStringLiteral("INSERT INTO \"Stanowiska_2012\" VALUES (?, ?, ?, ?, ?, ?)"),
                      {11, QStringLiteral("S%1").arg(s), QStringLiteral("Rodzaj"), QStringLiteral("Opis"),
                       QStringLiteral("Mistrz"), 1 + s % 3});
        for (int w = 0; w < wierszy; ++w) {
            // Days stop at 28, so the date is valid in both months. Row 29 gives 2011-12-02
            // 05:00:00.
            const QString czas = QStringLiteral("2011-%1-%2 %3:00:00")
                                     .arg(11 + w % 2)
                                     .arg(1 + w % 28, 2, 10, QLatin1Char('0'))
                                     .arg(w % 24, 2, 10, QLatin1Char('0'));
            // Integer division makes neighbouring rows share numbers: rows 28 to 34 all get client
            // order 4, and rows 27 to 29 production order 9.
            WykonajWx(q, QStringLiteral("INSERT INTO \"WENDAX_2012_ALL_grupy\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {1 + w % 5, 11, QString::number(w / 7), QString::number(w / 3), QString::number(10 * (w % 9)),
                       czas, QStringLiteral("Operacja %1").arg(w % 17), QStringLiteral("S%1").arg(w % kStanowiskWx),
                       0.01 * (1 + w % 50), 0.5, 10});
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_wendax"));
    return plik;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    ZainstalujDialogiPomiaru();
    // Declared outside the loop, so the folder and its databases last until main returns.
    QTemporaryDir folder;
    TOpcjeWendax opcje;
    opcje.RadioGroup2 = 1; // the proportional set-up: every report reads every number
    std::printf("%8s %10s %12s %10s\n", "rows", "ms", "us/row", "processes");
    double bazowy = 0;
    for (const int wierszy : {5000, 10000, 20000}) {
        const QString plik = BazaWx(folder, wierszy);
        const auto baza = OtworzSesjeBazy(plik);
        // Called once untimed first, so that one-time costs stay out of the three timed rounds.
        const auto import = [&] { PobierzDane_DB_Wendax(*baza, opcje, plik); };
        import();
        double ms = 0;
        for (int runda = 0; runda < 3; ++runda) {
            WyczyscPamiecPodreczna();
            const double t = Czas(import);
            // The first round sets the value, because a minimum against the initial 0 would stay
            // 0.
            ms = runda == 0 ? t : std::min(ms, t);
        }
        const double naWiersz = ms / wierszy;
        // Zero means no baseline yet; the 5,000-row result becomes it, so the first ratio prints
        // as 1.00.
        if (bazowy == 0)
            bazowy = naWiersz;
        // Milliseconds become microseconds here: 50 ms over 5,000 rows prints as 10.000 us/row.
        std::printf("%8d %10.1f %12.3f %10zu   (%.2fx the first per row)\n", wierszy, ms, 1000 * naWiersz,
                    ProgramProdukcji()->ListaProcesowT.size(), naWiersz / bazowy);
    }
    return 0;
}
