// The generic database import over SQLite databases of arbitrary rows: the
// mapped tables (Polish names, every column mapped) are made from the
// input's lines as bazafuzz.h describes, then the mapping is checked and
// the tables are read into the staging records and, when the check lets
// it, built into a model in place of the open one. The same rows then go
// into the client's tables for its three imports (wendaxfuzz.h).
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "bazafuzz.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogs.h"
#include "platform/sesjabazy.h"
#include "programfuzz.h"
#include "spreadsheet/dane_db.h"
#include "spreadsheet/pobierzdane_db.h"
#include "wendaxfuzz.h"

namespace {

using TKolumnaFuzzDb = std::pair<QString TDB_CONF::*, const char*>;

struct TTabelaImportuFuzz {
    QString TDB_CONF::*tabela;
    const char* nazwa;
    std::vector<TKolumnaFuzzDb> kolumny;
};

// The tables in the order of the input's table byte.
const std::vector<TTabelaImportuFuzz>& TabeleImportuFuzz()
{
    using C = TDB_CONF;
    static const std::vector<TTabelaImportuFuzz> tabele = {
        {&C::TabStanowiska, "Stanowiska",
         {{&C::StanowiskoId, "Id"}, {&C::StanowiskoNazwa, "Nazwa"}, {&C::StanowiskoKod, "Kod"},
          {&C::StanowiskoWcenter, "Gniazdo"}}},
        {&C::TabProcesyT, "Procesy technologiczne",
         {{&C::ProcesId, "Id"}, {&C::ProcesNazwa, "Nazwa"}, {&C::ProcesKolor, "Kolor"}}},
        {&C::TabStrukturyProcesow, "Struktura",
         {{&C::ProcesPoprzednik, "Poprzednik"}, {&C::ProcesNastepnik, "Następnik"}}},
        {&C::TabOperacje, "Operacje",
         {{&C::OperacjaId, "Id"}, {&C::OperacjaNazwa, "Nazwa"}, {&C::OperacjaKod, "Kod"},
          {&C::OperacjaStanowisko, "Stanowisko"}, {&C::OperacjaProces, "Proces"}, {&C::OperacjaNr, "Nr"},
          {&C::Operacja_t, "t"}, {&C::Operacja_tpz, "tpz"}, {&C::Operacja_koszt, "Koszt"},
          {&C::Operacja_zaz, "Zaz"}}},
        {&C::TabZleceniaP, "Zlecenia produkcyjne",
         {{&C::ZlecenieId, "Id"}, {&C::ZlecenieNazwa, "Nazwa"}, {&C::ZleceniePrior, "Prior"},
          {&C::ZlecenieBatch, "Partia"}, {&C::ZlecenieRelease, "Release"}, {&C::ZlecenieReleaseDT, "ReleaseDT"},
          {&C::ZlecenieDueDate, "Due"}, {&C::ZlecenieDueDateDT, "DueDT"}, {&C::ZlecenieKara, "Kara"},
          {&C::ZlecenieKolor, "Kolor"}, {&C::ZlecenieProcesGlowny, "Główny"}, {&C::ZlecenieStratHarm, "Strategia"}}},
        {&C::TabProcesyZ, "Procesy zleceń",
         {{&C::ProcesZId, "Id"}, {&C::ProcesZZlecenieP, "Zlecenie"}, {&C::ProcesZIdProcesuT, "ProcesT"},
          {&C::ProcesZRelease, "Release"}, {&C::ProcesZReleaseDT, "ReleaseDT"}}},
    };
    return tabele;
}

std::vector<TTabelaFuzz> SchematFuzzDb()
{
    std::vector<TTabelaFuzz> schemat;
    for (const TTabelaImportuFuzz& t : TabeleImportuFuzz()) {
        TTabelaFuzz tabela{QString::fromUtf8(t.nazwa), {}};
        for (const auto& [pole, nazwa] : t.kolumny)
            tabela.kolumny << QString::fromUtf8(nazwa);
        schemat.push_back(std::move(tabela));
    }
    return schemat;
}

TDB_CONF MapowanieFuzzDb()
{
    TDB_CONF c;
    for (const TTabelaImportuFuzz& t : TabeleImportuFuzz()) {
        c.*t.tabela = QString::fromUtf8(t.nazwa);
        for (const auto& [pole, nazwa] : t.kolumny)
            c.*pole = QString::fromUtf8(nazwa);
    }
    return c;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UstawProgramFuzz(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<TTabelaFuzz> schemat = SchematFuzzDb();
    static const TDB_CONF mapowanie = MapowanieFuzzDb();
    const QString plik = FolderFuzz()->filePath(QStringLiteral("baza.sqlite"));
    if (!BazaZBajtowFuzz(plik, schemat, data, size))
        return 0;
    SetDialogService(std::make_unique<TScriptedDialogs>());
    try {
        const auto baza = OtworzSesjeBazy(plik);
        O_S->RPX_Zamknij();
        WczytajModelZBazy(*baza, mapowanie);
    } catch (const EBazaDanych&) {
    }
    GlobalnyDANE_DB().reset();
    ImportyWendaxFuzz(FolderFuzz()->filePath(QStringLiteral("klient.sqlite")), data, size);
    return 0;
}
