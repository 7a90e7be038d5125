// Times the validation of a schedule (SprawdzPoprawnoscRozstawieniaHPol:
// release dates, field order, placement, consumed times against norms and
// overlaps on single-capacity workstations) on 1,000, 2,000 and 4,000
// orders of 10 operations (10,000 fields at 1x) over 20 workstations. The
// orders are placed in a shuffled order, so each workstation's complements
// are not in time order and the overlap check sorts them. Every check
// visits each field once (the overlap check sorts once per workstation),
// so the time per field should stay about the same from row to row. The
// best of 50 runs is shown: one run takes milliseconds.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "pomiar.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/walidacjaharmonogramu.h"

namespace {

constexpr int32_t kStanowisk = 20;
constexpr int32_t kProcesow = 50;
constexpr int32_t kOperacji = 10;
constexpr int32_t kPowtorzen = 50;

// 50 processes of 10 operations, each with one variant on a random
// workstation; orders drawn from them.
void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t zlecen)
{
    pp.Czyszczenie();
    for (int32_t p = 0; p < kProcesow; ++p) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < kOperacji; ++o) {
            TStanowisko* ws = sp.ListaStanowisk[static_cast<std::size_t>(Random(kStanowisk))].get();
            proces->DodajOperacje(true)->DodajUsunWariant(ws, true)->t = 1 + Random(20);
        }
    }
    for (int32_t i = 0; i < zlecen; ++i) {
        TZlecenieProd* z =
            pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(kProcesow))].get(), nullptr, true);
        z->LiczbaSztuk_wZleceniu = 1 + Random(100);
    }
}

// Places the fields of the orders, taken in a shuffled order, one after
// another on their workstations, each after the previous field of its
// process, with one processing slot of exactly the batch's work.
void Rozmiesc(THarm_RS& wh)
{
    std::vector<THZlecenie*> kolejnosc;
    for (const auto& hz : wh.ListaHZlecen)
        kolejnosc.push_back(hz.get());
    for (std::size_t i = kolejnosc.size(); i > 1; --i)
        std::swap(kolejnosc[i - 1], kolejnosc[static_cast<std::size_t>(Random(static_cast<int32_t>(i)))]);
    std::vector<int32_t> wolneOd(wh.ListaHStanowisk.size(), 0);
    for (THZlecenie* hz : kolejnosc) {
        int32_t koniecPoprzedniego = 0;
        for (const auto& pole : hz->ListaHProcesow.front()->ListaHPol) {
            const auto it = std::find_if(wh.ListaHStanowisk.begin(), wh.ListaHStanowisk.end(),
                                         [&](const auto& whs) { return whs->wStanowiska == pole->wWariantu->wStanowiska; });
            THStanowisko& whs = **it;
            int32_t& wolne = wolneOd[static_cast<std::size_t>(it - wh.ListaHStanowisk.begin())];
            const int32_t praca = pole->wWariantu->t * hz->LiczbaSztuk;
            pole->SettRozp(std::max(wolne, koniecPoprzedniego));
            pole->tZak = pole->tRozp() + praca;
            pole->Ustawione = true;
            pole->wHStanowiska = &whs;
            whs.ListaHPol.push_back(pole.get());
            TTermin* termin = whs.DodajUzupelnienie(pole.get(), nullptr)->ListaZajmowanychTerminow.front().get();
            termin->Typ = 1;
            termin->tjZuzyty = praca;
            termin->tjZuzytyR = praca;
            wolne = koniecPoprzedniego = pole->tZak;
        }
    }
}

TWynik Zmierz(int32_t skala)
{
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), 1000 * skala);
    auto wh = std::make_unique<THarm_RS>();
    for (const auto& ws : SystemProdukcyjny()->ListaStanowisk) {
        wh->ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws.get()));
        wh->ListaHStanowisk.back()->wh = wh.get();
    }
    for (const auto& z : ProgramProdukcji()->ListaZlecenP)
        DodajHZlecenie(*wh, z.get(), nullptr, z->LiczbaSztuk_wZleceniu);
    Rozmiesc(*wh);
    TWynik w;
    for (const auto& hz : wh->ListaHZlecen)
        w.okresy += hz->ListaHProcesow.front()->ListaHPol.size();
    bool poprawny = true;
    w.ms = Czas([&] { poprawny = SprawdzPoprawnoscRozstawieniaHPol(*wh); });
    for (int32_t i = 1; i < kPowtorzen; ++i)
        w.ms = std::min(w.ms, Czas([&] { poprawny = SprawdzPoprawnoscRozstawieniaHPol(*wh) && poprawny; }));
    if (!poprawny || !wh->ListaProblemow.empty())
        std::printf("unexpected: the schedule failed validation (%s)\n", qPrintable(wh->Komentarz));
    return w;
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    RandSeed = 1;
    for (int32_t i = 0; i < kStanowisk; ++i)
        SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
    std::printf("validation of orders of 10 operations over %d workstations (best of %d runs)\n", kStanowisk,
                kPowtorzen);
    DrukujSkalowanie("fields", Zmierz);
    ZwolnijO_S();
    return 0;
}
