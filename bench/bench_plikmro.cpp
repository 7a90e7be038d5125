// Times the native model pair: writing it (ZapiszDane2) and reading it into
// an emptied model (PobierzDane2), on 1,000 orders of 10 operations (each
// order with a process of its own, so 10,000 technological operations and as
// many operation instances) at 1x, then 2x and 4x, over 50 workstations on 5
// calendars, each workstation with 10 own periods. Every item is written and
// read once and every look-up by identifier goes through an index, so the
// time per operation should stay about the same from row to row.
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

#include "app/obslugaT.h"
#include "danepomiarow.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "model/tbazakalendarzy.h"
#include "pomiar.h"
#include "platform/tdatetime.h"

namespace {

constexpr int32_t kZlecen = 1000;
constexpr int32_t kStanowiskMro = 50;
constexpr int32_t kKalendarzy = 5;
constexpr int32_t kOkresowWlasnych = 10;

void ZbudujKalendarze()
{
    TBazaKalendarzy& bk = *BazaKalendarzy();
    for (int32_t i = 0; i < kKalendarzy; ++i) {
        TKalendarz* k = bk.DodajKalendarz(nullptr);
        for (int32_t d = 0; d < 5; ++d)
            k->DodajNowyOkres(QString(), true, d * 1440 + 360, d * 1440 + 840 + 60 * i, k->ListaOkresowCyklicznych);
        k->DodajNowyOkres(QString(), false, 20000, 21000, k->ListaOkresowNiecykl);
    }
}

void ZbudujStanowiska()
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

void ZbudujProgram(int32_t zlecen)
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

struct TPomiar {
    double zapis = 0;
    double odczyt = 0;
    std::size_t pol = 0;
};

TPomiar Zmierz(int32_t skala)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("model.mro"));
    O_S->RPX_Zamknij();
    O_S->SetCzasZero(EncodeDate(2024, 1, 1));
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    O_S->RPX_TworzenieNowejStrukturyObiektowej(0, 0, 0, 0, 0, 0, 0, 0);
    ZbudujKalendarze();
    ZbudujStanowiska();
    ZbudujProgram(kZlecen * skala);
    TPomiar wynik;
    wynik.pol = static_cast<std::size_t>(kZlecen * skala * kOperacji);
    bool ok = true;
    WyczyscPamiecPodreczna();
    wynik.zapis = Czas([&] { ok = ZapiszDane2(plik) && ok; });
    O_S->RPX_Zamknij();
    WyczyscPamiecPodreczna();
    wynik.odczyt = Czas([&] { ok = PobierzDane2(plik) && ok; });
    if (!ok || ProgramProdukcji()->ListaZlecenP.size() != static_cast<std::size_t>(kZlecen * skala))
        std::printf("the pair did not come back whole\n");
    return wynik;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    std::printf("%d orders of %d operations, %d workstations with %d own periods\n", kZlecen, kOperacji,
                kStanowiskMro, kOkresowWlasnych);
    DrukujKolumny(ZmierzWSkalach(Zmierz), {{"write", &TPomiar::zapis}, {"read", &TPomiar::odczyt}});
    return 0;
}
