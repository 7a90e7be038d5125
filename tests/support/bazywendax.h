// The client's database tables made as SQLite files for the tests, with the
// client's exact table and column names (blanks, Polish letters, dashes).
// Values go in as bound parameters, so a test writes a number as a number
// and a malformed value as a text.
#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/sesjabazy.h"
#include "spreadsheet/opcjewendax.h"
#include "support/programfolder.h"

namespace zorv::test {

struct TTabelaKlienta {
    QString Nazwa;
    QStringList Kolumny;
    std::vector<QVariantList> Wiersze;
};

// Writes the tables into a new SQLite file at plik (replacing one there).
void UtworzBazeKlienta(const QString& plik, const std::vector<TTabelaKlienta>& tabele);

// The load analysis: "Stanowiska_2012" rows of grupa, id, kind, description,
// foreman and capacity.
TTabelaKlienta Stanowiska2012(const std::vector<QVariantList>& wiersze);
// A report row of a data-set table, with the values a test need not name.
struct TRaportWendax {
    QVariant Ilosc = 1;
    QVariant Grupa = 11;
    QVariant Klient = QStringLiteral("100");
    QVariant Produkcyjne = QStringLiteral("200");
    QVariant NrOperacji = QStringLiteral("10");
    QVariant Czas = QStringLiteral("2011-11-15 08:00:00");
    QVariant Nazwa = QStringLiteral("Cięcie");
    QVariant Stanowisko = QStringLiteral("S1");
    QVariant Tj = 0.5;
    QVariant Tpz = 1.0;
    QVariant Seria = 10;
};
TTabelaKlienta RaportyWendax(const QString& tabela, const std::vector<TRaportWendax>& raporty);

// The presentation: "Stanowiska" (Stanowisko, Rodzaj_stan, Opis_stan,
// Mistrz), "marszruty" (Materiał, Krótki tekst materiału, Nr zlec, Op,
// Nazwa operacji, St rob, Cz Zad Masz) and "bom" (Numer składnika, Nr
// poziomu).
TTabelaKlienta StanowiskaPrezentacji(const std::vector<QVariantList>& wiersze);
TTabelaKlienta Marszruty(const std::vector<QVariantList>& wiersze);
TTabelaKlienta Bom(const std::vector<QVariantList>& wiersze);

// The project: "Stanowiska" (Oznacz, Opis, Pojemność) and "Montaż".
TTabelaKlienta StanowiskaProjektu(const std::vector<QVariantList>& wiersze);
struct TMontazWendax {
    QVariant Proces = QStringLiteral("110");
    QVariant Suwnica = 0.0;
    QVariant Lp = 1;
    QVariant Operacja = QStringLiteral("10");
    QVariant Tresc = QStringLiteral("Spawanie");
    QVariant Transp = 0.0;
    QVariant Hakowy = 0.0;
    QVariant LSlus = 0;
    QVariant LHak = 0;
    QVariant Stanow = QStringLiteral("ST1");
    QVariant CzasStanowiska = 1.0;
    QVariant LSpawMag = 0;
    QVariant LSpawSaw = 0;
    QVariant LDj = 0;
};
TTabelaKlienta Montaz(const std::vector<TMontazWendax>& wiersze);

// A fresh central object, a client database file of the test's tables
// and a session on it; the tab's choices as the tab starts. The
// rescheduling step is installed, so the models built can be scheduled.
class WendaxTest : public CentralObjectTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void Baza(const std::vector<TTabelaKlienta>& tabele);
    QString Plik() const { return katalog_.filePath(QStringLiteral("klient.sqlite")); }
    // The messages shown so far.
    static QStringList Komunikaty();

    QTemporaryDir katalog_;
    std::unique_ptr<TSesjaBazy> baza;
    TOpcjeWendax opcje;
};

} // namespace zorv::test
