// Shared by the benchmarks of model files: a model of orders of 10
// operations, each order with a process of its own, over 50 workstations on
// 5 calendars, each workstation with 10 own periods.
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "app/obslugaT.h"
#include "danepomiarow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "pomiar.h"
#include "platform/tdatetime.h"

namespace modelplikow {

inline constexpr int32_t kZlecen = 1000;
inline constexpr int32_t kStanowiskMro = 50;
inline constexpr int32_t kKalendarzy = 5;
inline constexpr int32_t kOkresowWlasnych = 10;

inline void ZbudujKalendarze()
{
    TBazaKalendarzy& bk = *BazaKalendarzy();
    for (int32_t i = 0; i < kKalendarzy; ++i) {
        TKalendarz* k = bk.DodajKalendarz(nullptr);
        for (int32_t d = 0; d < 5; ++d)
            k->DodajNowyOkres(QString(), true, d * 1440 + 360, d * 1440 + 840 + 60 * i, k->ListaOkresowCyklicznych);
        k->DodajNowyOkres(QString(), false, 20000, 21000, k->ListaOkresowNiecykl);
    }
}

inline void ZbudujStanowiska()
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TBazaKalendarzy& bk = *BazaKalendarzy();
    for (int32_t i = 0; i < kStanowiskMro; ++i) {
        TStanowisko* ws = sp.DodajStanowisko(nullptr, bk.ListaKalendarzy[static_cast<std::size_t>(i % kKalendarzy)].get());
        for (int32_t j = 0; j < kOkresowWlasnych; ++j) {
            TOkres* o = ws->DodajOkres(nullptr, ws->ListaOkresowN);
            o->SetPoczatekInt(1000 * j + i);
            o->SetKoniecInt(1000 * j + i + 30);
        }
    }
}

inline void ZbudujProgram(int32_t zlecen)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TProgramProdukcji& pp = *ProgramProdukcji();
    for (int32_t z = 0; z < zlecen; ++z) {
        TProcesTech* p = pp.DodajProcesT(nullptr, true, false, true, -1);
        p->DodajUsunOperacje(kOperacji);
        for (const auto& op : p->ListaOperacjiTechnol) {
            for (int32_t w = 0; w < 2; ++w) {
                TStanowisko* ws = sp.ListaStanowisk[static_cast<std::size_t>(Random(kStanowiskMro))].get();
                op->DodajUsunWariantDlaStanowiska(nullptr, ws, true)->t = 1 + Random(20);
            }
        }
        pp.DodajZlecenieP(p, nullptr, true)->SetDueDate(10000 + z);
    }
}

// The model of `zlecen` orders in place of the open one.
inline void ZbudujModel(int32_t zlecen)
{
    O_S->RPX_Zamknij();
    O_S->SetCzasZero(EncodeDate(2024, 1, 1));
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    O_S->RPX_TworzenieNowejStrukturyObiektowej(0, 0, 0, 0, 0, 0, 0, 0);
    ZbudujKalendarze();
    ZbudujStanowiska();
    ZbudujProgram(zlecen);
}

struct TPomiarPliku {
    double zapis = 0;
    double odczyt = 0;
    std::size_t pol = 0;
};

// Writes the model of kZlecen * skala orders into `nazwa` in a folder of
// its own with `zapisz`, then reads it into an emptied model with `czytaj`,
// each step timed from cold caches; says so when the model did not come
// back whole.
inline TPomiarPliku ZmierzPlik(int32_t skala, const QString& nazwa, const std::function<bool(const QString&)>& zapisz,
                               const std::function<bool(const QString&)>& czytaj)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(nazwa);
    ZbudujModel(kZlecen * skala);
    TPomiarPliku wynik;
    wynik.pol = static_cast<std::size_t>(kZlecen * skala * kOperacji);
    bool ok = true;
    WyczyscPamiecPodreczna();
    wynik.zapis = Czas([&] { ok = zapisz(plik) && ok; });
    O_S->RPX_Zamknij();
    WyczyscPamiecPodreczna();
    wynik.odczyt = Czas([&] { ok = czytaj(plik) && ok; });
    if (!ok || ProgramProdukcji()->ListaZlecenP.size() != static_cast<std::size_t>(kZlecen * skala))
        std::printf("the model did not come back whole\n");
    return wynik;
}

// The run at 1x, 2x and 4x, headed by the model's size.
inline void DrukujPomiaryPlikow(const std::function<TPomiarPliku(int32_t)>& zmierz, const char* zapis,
                                const char* odczyt)
{
    std::printf("%d orders of %d operations, %d workstations with %d own periods\n", kZlecen, kOperacji,
                kStanowiskMro, kOkresowWlasnych);
    DrukujKolumny(ZmierzWSkalach(zmierz), {{zapis, &TPomiarPliku::zapis}, {odczyt, &TPomiarPliku::odczyt}});
}

} // namespace modelplikow
