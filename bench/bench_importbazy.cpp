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

constexpr int32_t kOperacjiNaSkale = 2500;
constexpr int32_t kOperacjiProcesu = 4;
constexpr int32_t kPowtorzenBazy = 3;

struct TTabelaBazyPomiaru {
    QString TDB_CONF::*tabela;
    const char* nazwa;
    std::vector<std::pair<QString TDB_CONF::*, const char*>> kolumny;
};

const std::vector<TTabelaBazyPomiaru>& TabeleBazyPomiaru()
{
    using C = TDB_CONF;
    static const std::vector<TTabelaBazyPomiaru> t = {
        {&C::TabStanowiska, "Stanowiska",
         {{&C::StanowiskoId, "Id"}, {&C::StanowiskoNazwa, "Nazwa"}, {&C::StanowiskoKod, "Kod"},
          {&C::StanowiskoWcenter, "Gniazdo"}}},
        {&C::TabProcesyT, "Procesy", {{&C::ProcesId, "Id"}, {&C::ProcesNazwa, "Nazwa"}, {&C::ProcesKolor, "Kolor"}}},
        {&C::TabStrukturyProcesow, "Struktura", {{&C::ProcesPoprzednik, "Poprz"}, {&C::ProcesNastepnik, "Nast"}}},
        {&C::TabOperacje, "Operacje",
         {{&C::OperacjaId, "Id"}, {&C::OperacjaNazwa, "Nazwa"}, {&C::OperacjaKod, "Kod"},
          {&C::OperacjaStanowisko, "Stanowisko"}, {&C::OperacjaProces, "Proces"}, {&C::OperacjaNr, "Nr"},
          {&C::Operacja_t, "t"}, {&C::Operacja_tpz, "tpz"}, {&C::Operacja_koszt, "Koszt"}, {&C::Operacja_zaz, "Zaz"}}},
        {&C::TabZleceniaP, "Zlecenia",
         {{&C::ZlecenieId, "Id"}, {&C::ZlecenieNazwa, "Nazwa"}, {&C::ZleceniePrior, "Prior"},
          {&C::ZlecenieBatch, "Partia"}, {&C::ZlecenieRelease, "Release"}, {&C::ZlecenieReleaseDT, "ReleaseDT"},
          {&C::ZlecenieDueDate, "Due"}, {&C::ZlecenieDueDateDT, "DueDT"}, {&C::ZlecenieKara, "Kara"},
          {&C::ZlecenieKolor, "Kolor"}, {&C::ZlecenieProcesGlowny, "Glowny"}, {&C::ZlecenieStratHarm, "Strategia"}}},
        {&C::TabProcesyZ, "ProcesyZ",
         {{&C::ProcesZZlecenieP, "Zlecenie"}, {&C::ProcesZId, "Id"}, {&C::ProcesZRelease, "Release"},
          {&C::ProcesZReleaseDT, "ReleaseDT"}, {&C::ProcesZIdProcesuT, "ProcesT"}}},
        {&C::TabKalendarz, "Kalendarz",
         {{&C::PrzerwaStanowisko, "S"}, {&C::PrzerwaRozpoczecie, "R"}, {&C::PrzerwaDuration, "D"},
          {&C::PrzerwaOkres, "O"}, {&C::PrzerwaOpis, "Op"}, {&C::PrzerwaKolor, "K"}}},
        {&C::TabEksperci, "Eksperci", {{&C::EkspertId, "Id"}, {&C::EkspertNazwa, "N"}, {&C::EkspertWaga, "W"}}},
        {&C::TabKryteria, "Kryteria",
         {{&C::KryteriumIdEksperta, "E"}, {&C::KryteriumId, "Id"}, {&C::KryteriumNazwa, "N"},
          {&C::KryteriumWaga, "W"}}},
    };
    return t;
}

TDB_CONF MapowaniePomiaru()
{
    TDB_CONF c;
    for (const auto& t : TabeleBazyPomiaru()) {
        c.*t.tabela = QString::fromLatin1(t.nazwa);
        for (const auto& [pole, nazwa] : t.kolumny)
            c.*pole = QString::fromLatin1(nazwa);
    }
    return c;
}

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
    for (const auto& t : TabeleBazyPomiaru()) {
        QStringList kolumny;
        for (const auto& k : t.kolumny)
            kolumny << NazwaSql(QString::fromLatin1(k.second));
        WykonajSql(db, QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(QString::fromLatin1(t.nazwa), kolumny.join(u',')));
    }
    for (int32_t s = 0; s < kStanowisk; ++s)
        Wstaw(db, "Stanowiska", {QStringLiteral("W%1").arg(s), QStringLiteral("Stanowisko %1").arg(s), s, 1});
    const int32_t procesow = operacji / kOperacjiProcesu;
    for (int32_t p = 0; p < procesow; ++p) {
        const QString id = QStringLiteral("P%1").arg(p);
        Wstaw(db, "Procesy", {id, QStringLiteral("Proces %1").arg(p), QStringLiteral("clRed")});
        for (int32_t o = 1; o <= kOperacjiProcesu; ++o)
            for (int32_t w = 0; w < 2; ++w)
                Wstaw(db, "Operacje",
                      {QStringLiteral("O%1").arg(o), QStringLiteral("Op"), QStringLiteral("K"),
                       QStringLiteral("W%1").arg((p + o + 7 * w) % kStanowisk), id, o, 5 + w, 1, 2, 100});
        if (p % 2 == 0)
            continue;
        const QString poprz = QStringLiteral("P%1").arg(p - 1);
        Wstaw(db, "Struktura", {poprz, id});
        const QString z = QStringLiteral("Z%1").arg(p);
        Wstaw(db, "Zlecenia", {z, z, 1, 1, 0, QString(), 1000, QString(), 1, QString(), id + u'z', QStringLiteral("Forward")});
        Wstaw(db, "ProcesyZ", {z, id + u'z', 0, QString(), id});
        Wstaw(db, "ProcesyZ", {z, poprz + u'z', 0, QString(), poprz});
    }
}

QString UtworzFabryke(const QTemporaryDir& folder, int32_t operacji)
{
    const QString plik = folder.filePath(QStringLiteral("fabryka%1.sqlite").arg(operacji));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pomiar"));
        db.setDatabaseName(plik);
        db.open();
        WJednejTransakcji(db, [&] { WypelnijFabryke(db, operacji); });
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pomiar"));
    return plik;
}

struct TPomiarBazy {
    TWynik Import;
    TWynik Zapis;
};

TPomiarBazy Zmierz(const QTemporaryDir& folder, int32_t skala)
{
    const int32_t operacji = kOperacjiNaSkale * skala;
    const QString plik = UtworzFabryke(folder, operacji);
    O_S->NazwaPlikuBazy = plik;
    const auto baza = OtworzSesjeBazy(plik);
    TPomiarBazy p;
    p.Import.okresy = p.Zapis.okresy = static_cast<std::size_t>(operacji);
    for (int32_t i = 0; i < kPowtorzenBazy; ++i) {
        WyczyscPamiecPodreczna();
        const double import = Czas([&] {
            if (!PobierzDane_DB(*baza, DB_CONF()))
                std::printf("import failed\n");
        });
        WyczyscPamiecPodreczna();
        const double zapis = Czas([&] {
            if (!ZapiszModelDoBazy(*baza))
                std::printf("save failed\n");
        });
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
    QCoreApplication app(argc, argv);
    TRdzenPomiaru rdzen;
    SetDialogService(std::make_unique<TScriptedDialogs>());
    DB_CONF() = MapowaniePomiaru();
    ZarejestrujKrokiZapisuDoADO();
    QTemporaryDir folder;
    const auto pomiary = ZmierzWSkalach([&](int32_t skala) { return Zmierz(folder, skala); });
    std::printf("importing a SQLite factory into a new model (best of %d), per operation\n", kPowtorzenBazy);
    DrukujSkalowanie("operations", [&](int32_t skala) { return pomiary.at(skala).Import; });
    std::printf("\nwriting the model back in one transaction (best of %d), per operation\n", kPowtorzenBazy);
    DrukujSkalowanie("operations", [&](int32_t skala) { return pomiary.at(skala).Zapis; });
    return 0;
}
