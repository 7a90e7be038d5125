// Times the native model pair: writing it (ZapiszDane2) and reading it into
// an emptied model (PobierzDane2), on 1,000 orders of 10 operations (each
// order with a process of its own, so 10,000 technological operations and as
// many operation instances) at 1x, then 2x and 4x, over 50 workstations on 5
// calendars, each workstation with 10 own periods. Every item is written and
// read once and every look-up by identifier goes through an index, so the
// time per operation should stay about the same from row to row.
//
// Then the reading of one kind of item at a time, 10,000, 20,000 and 40,000
// of them (calendars, periods of one calendar, workstations, orders,
// operations of one process), and 60,000 workstations: each new object is
// numbered without a scan of its list, so the time per item stays about the
// same from step to step (the last column: the time per item over the one
// of the step before).
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "danepomiarow.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "model/numeracjaseryjna.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "modelplikow.h"

namespace {

struct TRodzaj {
    const char* Nazwa;
    std::function<void(int32_t)> Zbuduj;
};

TKalendarz* PierwszyKalendarz()
{
    TBazaKalendarzy& bk = *BazaKalendarzy();
    return bk.ListaKalendarzy.empty() ? bk.DodajKalendarz(nullptr) : bk.ListaKalendarzy.front().get();
}

const TRodzaj kRodzaje[] = {
    {"calendars",
     [](int32_t n) {
         for (int32_t i = 0; i < n; ++i)
             BazaKalendarzy()->DodajKalendarz(nullptr);
     }},
    {"periods of one calendar",
     [](int32_t n) {
         TKalendarz* k = PierwszyKalendarz();
         for (int32_t i = 0; i < n; ++i)
             k->DodajNowyOkres(QString(), false, 10 * i, 10 * i + 5, k->ListaOkresowNiecykl);
     }},
    {"workstations",
     [](int32_t n) {
         TKalendarz* k = PierwszyKalendarz();
         for (int32_t i = 0; i < n; ++i)
             SystemProdukcyjny()->DodajStanowisko(nullptr, k);
     }},
    {"orders",
     [](int32_t n) {
         TStanowisko* ws = SystemProdukcyjny()->DodajStanowisko(nullptr, PierwszyKalendarz());
         TProcesTech* p = ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
         p->DodajUsunOperacje(2);
         for (const auto& op : p->ListaOperacjiTechnol)
             op->DodajUsunWariantDlaStanowiska(nullptr, ws, true)->t = 5;
         for (int32_t i = 0; i < n; ++i)
             ProgramProdukcji()->DodajZlecenieP(p, nullptr, true)->SetDueDate(10000 + i);
     }},
    {"operations of one process",
     [](int32_t n) {
         TStanowisko* ws = SystemProdukcyjny()->DodajStanowisko(nullptr, PierwszyKalendarz());
         TProcesTech* p = ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
         for (int32_t i = 0; i < n; ++i)
             p->DodajOperacje(true)->DodajUsunWariantDlaStanowiska(nullptr, ws, true)->t = 5;
     }},
};

// Milliseconds to read a pair of the model `zbuduj` makes with n items.
double CzasOdczytu(const std::function<void(int32_t)>& zbuduj, int32_t n)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("model.mro"));
    O_S->RPX_Zamknij();
    O_S->SetCzasZero(EncodeDate(2024, 1, 1));
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    O_S->RPX_TworzenieNowejStrukturyObiektowej(0, 0, 0, 0, 0, 0, 0, 0);
    {
        // Built by appending only, like a read.
        const TNumeracjaSeryjna numeracja;
        zbuduj(n);
    }
    if (!ZapiszDane2(plik))
        std::printf("the pair was not written\n");
    O_S->RPX_Zamknij();
    WyczyscPamiecPodreczna();
    bool ok = false;
    const double czas = Czas([&] { ok = PobierzDane2(plik); });
    if (!ok)
        std::printf("the pair did not read\n");
    return czas;
}

void DrukujOdczytyWgRodzaju()
{
    std::printf("\n%-28s %8s %10s %12s %8s\n", "reading", "items", "ms", "us per item", "ratio");
    for (const TRodzaj& r : kRodzaje) {
        double poprzedni = 0;
        for (int32_t n : {10000, 20000, 40000}) {
            const double ms = CzasOdczytu(r.Zbuduj, n);
            const double naSztuke = ms / n * 1e3;
            if (poprzedni > 0)
                std::printf("%-28s %8d %10.3f %12.3f %8.2f\n", r.Nazwa, n, ms, naSztuke, naSztuke / poprzedni);
            else
                std::printf("%-28s %8d %10.3f %12.3f %8s\n", r.Nazwa, n, ms, naSztuke, "");
            poprzedni = naSztuke;
        }
    }
    std::printf("%-28s %8d %10.3f\n", "workstations", 60000, CzasOdczytu(kRodzaje[2].Zbuduj, 60000));
}

} // namespace

int main()
{
    using namespace modelplikow;
    TRdzenPomiaru rdzen;
    DrukujPomiaryPlikow(
        [](int32_t skala) {
            return ZmierzPlik(skala, QStringLiteral("model.mro"), ZapiszDane2, PobierzDane2);
        },
        "write", "read");
    DrukujOdczytyWgRodzaju();
    return 0;
}
