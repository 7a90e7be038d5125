// Times the generic database import from a SQLite file and the model's save
// back into it, on factories of 2,500, 5,000 and 10,000 operations:
// processes of 4 operations, each operation on two of 20 workstations (two
// rows), every second process needing the one before it, and an order per
// pair with its two order processes. The import checks the mapping, reads
// every row once, builds the skeleton and fills it through indexes; the
// save empties and refills every mapped table in one transaction. So the
// time per operation should stay about the same from row to row.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "app/obslugaT.h"
#include "danepomiarow.h"
#include "platform/bazadanych.h"
#include "platform/scripteddialogs.h"
#include "platform/sesjabazy.h"
#include "pomiar.h"
#include "spreadsheet/db_conf.h"
#include "spreadsheet/pobierzdane_db.h"
#include "spreadsheet/zapisdobazy.h"

namespace {

// Operations at scale 1. It divides evenly by kOperacjiProcesu, so 2,500 gives 625 whole
// processes, 5,000 gives 1,250 and 10,000 gives 2,500.
constexpr int32_t kOperacjiNaSkale = 2500;
constexpr int32_t kOperacjiProcesu = 4;
constexpr int32_t kPowtorzenBazy = 5;

// Each table as "name: columns", with the mapping fields of its name and of
// its columns, in order.
using TTabelePomiaru = std::vector<std::pair<const char*, std::vector<QString TDB_CONF::*>>>;

// One list serves both the CREATE TABLE statements and the mapping, so the names in the file and
// in the configuration cannot drift apart. Within an entry the first pointer takes the table's
// name and the following ones its columns by position: a column added to the text needs its
// pointer at the same place, and its value in the inserts of WypelnijFabryke.
const TTabelePomiaru& TabelePomiaru()
{
    using C = TDB_CONF;
    static const TTabelePomiaru t = {
        {"Stanowiska: Id, Nazwa, Kod, Gniazdo",
         {&C::TabStanowiska, &C::StanowiskoId, &C::StanowiskoNazwa, &C::StanowiskoKod, &C::StanowiskoWcenter}},
        {"Procesy: Id, Nazwa, Kolor", {&C::TabProcesyT, &C::ProcesId, &C::ProcesNazwa, &C::ProcesKolor}},
        {"Struktura: Poprz, Nast", {&C::TabStrukturyProcesow, &C::ProcesPoprzednik, &C::ProcesNastepnik}},
        {"Operacje: Id, Nazwa, Kod, Stanowisko, Proces, Nr, t, tpz, Koszt, Zaz",
         {&C::TabOperacje, &C::OperacjaId, &C::OperacjaNazwa, &C::OperacjaKod, &C::OperacjaStanowisko,
          &C::OperacjaProces, &C::OperacjaNr, &C::Operacja_t, &C::Operacja_tpz, &C::Operacja_koszt,
          &C::Operacja_zaz}},
        {"Zlecenia: Id, Nazwa, Prior, Partia, Rel, RelDT, Due, DueDT, Kara, Kolor, Glowny, Strategia",
         {&C::TabZleceniaP, &C::ZlecenieId, &C::ZlecenieNazwa, &C::ZleceniePrior, &C::ZlecenieBatch,
          &C::ZlecenieRelease, &C::ZlecenieReleaseDT, &C::ZlecenieDueDate, &C::ZlecenieDueDateDT, &C::ZlecenieKara,
          &C::ZlecenieKolor, &C::ZlecenieProcesGlowny, &C::ZlecenieStratHarm}},
        {"ProcesyZ: Zlecenie, Id, Rel, RelDT, ProcesT",
         {&C::TabProcesyZ, &C::ProcesZZlecenieP, &C::ProcesZId, &C::ProcesZRelease, &C::ProcesZReleaseDT,
          &C::ProcesZIdProcesuT}},
        {"Kalendarz: S, R, D, O, Op, K",
         {&C::TabKalendarz, &C::PrzerwaStanowisko, &C::PrzerwaRozpoczecie, &C::PrzerwaDuration, &C::PrzerwaOkres,
          &C::PrzerwaOpis, &C::PrzerwaKolor}},
        {"Eksperci: Id, N, W", {&C::TabEksperci, &C::EkspertId, &C::EkspertNazwa, &C::EkspertWaga}},
        {"Kryteria: E, Id, N, W",
         {&C::TabKryteria, &C::KryteriumIdEksperta, &C::KryteriumId, &C::KryteriumNazwa, &C::KryteriumWaga}},
    };
    return t;
}

// The table's name and then its columns.
QStringList NazwyTabeliPomiaru(const char* opis)
{
    // "Eksperci: Id, N, W" becomes {"Eksperci", "Id", "N", "W"}. The trim drops the space after
    // the colon; the columns must be parted by a comma and exactly one space, or the names would
    // run together or keep a blank.
    const QString tekst = QString::fromLatin1(opis);
    return QStringList{tekst.section(u':', 0, 0)} + tekst.section(u':', 1).trimmed().split(QStringLiteral(", "));
}

TDB_CONF MapowaniePomiaru()
{
    // Members that no entry of TabelePomiaru points to keep the defaults of TDB_CONF.
    TDB_CONF c;
    for (const auto& [opis, pola] : TabelePomiaru()) {
        const QStringList nazwy = NazwyTabeliPomiaru(opis);
        // The loop runs over the pointers, so an entry needs at least as many names as pointers;
        // index 0 is the table itself.
        for (size_t i = 0; i < pola.size(); ++i)
            c.*pola[i] = nazwy[static_cast<qsizetype>(i)];
    }
    return c;
}

// Inserts one row by position, without naming columns: the values must match the table's columns
// in number and order. Three values give VALUES (?,?,?), and the values themselves are bound, not
// pasted into the text.
void Wstaw(QSqlDatabase& db, const char* tabela, const QVariantList& wartosci)
{
    QStringList miejsca;
    for (qsizetype i = 0; i < wartosci.size(); ++i)
        miejsca << QStringLiteral("?");
    WykonajSql(db,
               QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(QString::fromLatin1(tabela), miejsca.join(u',')),
               wartosci);
}

void WypelnijFabryke(QSqlDatabase& db, int32_t operacji)
{
    // Tables that get no rows below, such as Kalendarz and Kryteria, are created too, as the
    // mapping names them. The columns have no declared type, so SQLite keeps numbers and texts as
    // they were bound.
    for (const auto& tabela : TabelePomiaru()) {
        const QStringList nazwy = NazwyTabeliPomiaru(tabela.first);
        WykonajSql(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(nazwy[0], nazwy.mid(1).join(u',')));
    }
    for (int32_t s = 0; s < kStanowisk; ++s)
        Wstaw(db, "Stanowiska", {QStringLiteral("W%1").arg(s), QStringLiteral("Stanowisko %1").arg(s), s, 1});
    const int32_t procesow = operacji / kOperacjiProcesu;
    for (int32_t p = 0; p < procesow; ++p) {
        const QString id = QStringLiteral("P%1").arg(p);
        Wstaw(db, "Procesy", {id, QStringLiteral("Proces %1").arg(p), QStringLiteral("clRed")});
        // The two rows of an operation share its id, process and number and differ in workstation
        // and time. With 20 workstations, operation 2 of process 3 gets W5 with time 5 and W12
        // with time 6.
        for (int32_t o = 1; o <= kOperacjiProcesu; ++o)
            for (int32_t w = 0; w < 2; ++w)
                Wstaw(db, "Operacje",
                      {QStringLiteral("O%1").arg(o), QStringLiteral("Op"), QStringLiteral("K"),
                       QStringLiteral("W%1").arg((p + o + 7 * w) % kStanowisk), id, o, 5 + w, 1, 2, 100});
        // Only odd processes close a pair: P1 follows P0, and order Z1 gets the order processes
        // P1z and P0z. With 625 processes the last one, P624, has no partner and so no order.
        if (p % 2 == 0)
            continue;
        const QString poprz = QStringLiteral("P%1").arg(p - 1);
        Wstaw(db, "Struktura", {poprz, id});
        const QString z = QStringLiteral("Z%1").arg(p);
        // The main process is given by the id of an order process, "P1z" for Z1, so it must equal
        // the id inserted into ProcesyZ just below.
        Wstaw(db, "Zlecenia", {z, z, 1, 1, 0, QString(), 1000, QString(), 1, QString(), id + u'z', QStringLiteral("Forward")});
        Wstaw(db, "ProcesyZ", {z, id + u'z', 0, QString(), id});
        Wstaw(db, "ProcesyZ", {z, poprz + u'z', 0, QString(), poprz});
    }
}

// Returns the path of a new file in the folder; the number of operations in its name keeps the
// sizes apart.
QString UtworzFabryke(const QTemporaryDir& folder, int32_t operacji)
{
    const QString plik = folder.filePath(QStringLiteral("fabryka%1.sqlite").arg(operacji));
    {
        // The handle lives in its own block because Qt wants no QSqlDatabase copy left when
        // removeDatabase is called. The connection name is then free for the next size.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pomiar"));
        db.setDatabaseName(plik);
        db.open();
        // Outside a transaction SQLite would commit each of the thousands of inserts separately,
        // which would make the untimed preparation very slow.
        WJednejTransakcji(db, [&] { WypelnijFabryke(db, operacji); });
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pomiar"));
    return plik;
}

// The least times of both directions for one size; okresy holds the number of operations here, not
// of periods.
struct TPomiarBazy {
    TWynik Import;
    TWynik Zapis;
};

// Creating the file and opening the session stay outside the timings. The import and the save use
// the same session in all rounds.
TPomiarBazy Zmierz(const QTemporaryDir& folder, int32_t skala)
{
    const int32_t operacji = kOperacjiNaSkale * skala;
    const QString plik = UtworzFabryke(folder, operacji);
    O_S->NazwaPlikuBazy = plik;
    const auto baza = OtworzSesjeBazy(plik);
    TPomiarBazy p;
    p.Import.okresy = p.Zapis.okresy = static_cast<std::size_t>(operacji);
    // The order within a round matters: the save is handed only the session and writes the model
    // that the import has just built. From the second round on, the import reads the rows written
    // by the previous save, not those of WypelnijFabryke.
    for (int32_t i = 0; i < kPowtorzenBazy; ++i) {
        WyczyscPamiecPodreczna();
        const double import = Czas([&] {
            if (!PobierzDane_DB(*baza, DB_CONF()))
                std::printf("import failed\n");
        });
        // Called again between the two timings, outside the clock, so that the save does not start
        // straight from the state the import left and the call's own cost enters neither figure.
        WyczyscPamiecPodreczna();
        const double zapis = Czas([&] {
            if (!ZapiszModelDoBazy(*baza))
                std::printf("save failed\n");
        });
        // The first round is taken as it is, since the starting value is not a measured time. Each
        // minimum is kept on its own, so the two figures may come from different rounds.
        if (i == 0 || import < p.Import.ms)
            p.Import.ms = import;
        if (i == 0 || zapis < p.Zapis.ms)
            p.Zapis.ms = zapis;
    }
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before it loads the SQLite driver plugin.
    QCoreApplication app(argc, argv);
    TRdzenPomiaru rdzen;
    ZainstalujDialogiPomiaru();
    // Set before any measurement: the import gets this shared mapping as an argument, while the
    // save is not passed one.
    DB_CONF() = MapowaniePomiaru();
    ZarejestrujKrokiZapisuDoADO();
    QTemporaryDir folder;
    // All sizes are measured once, before anything is printed; the two tables below only pick
    // their figure from these results through the member pointer, so they describe the same runs.
    const auto pomiary = ZmierzWSkalach([&](int32_t skala) { return Zmierz(folder, skala); });
    const std::pair<const char*, TWynik TPomiarBazy::*> tabele[] = {
        {"importing a SQLite factory into a new model", &TPomiarBazy::Import},
        {"writing the model back in one transaction", &TPomiarBazy::Zapis},
    };
    for (const auto& [tytul, wynik] : tabele) {
        std::printf("%s (best of %d), per operation\n", tytul, kPowtorzenBazy);
        DrukujSkalowanie("operations", [&](int32_t skala) { return pomiary.at(skala).*wynik; });
        std::printf("\n");
    }
    return 0;
}
