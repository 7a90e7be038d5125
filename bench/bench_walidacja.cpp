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
#include <memory>
#include <vector>

#include "danepomiarow.h"
#include "pomiar.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/walidacjaharmonogramu.h"

namespace {

constexpr int32_t kPowtorzen = 50;

// The fields of the orders, taken in a shuffled order, one after another,
// each with one processing slot of exactly the batch's work.
void Rozmiesc(THarm_RS& wh)
{
    std::vector<THZlecenie*> kolejnosc = ZleceniaHarmonogramu(wh);
    Wymieszaj(kolejnosc);
    RozmiescKolejno(wh, kolejnosc, [](THPole&, TUzupelnienieHPola& wuz, int32_t praca) {
        wuz.ZmienTermin(0, [praca](TTermin& termin) {
            termin.Typ = 1;
            termin.tjZuzyty = praca;
            termin.tjZuzytyR = praca;
        });
    });
}

TWynik Zmierz(int32_t skala)
{
    ZbudujProgram(1000 * skala);
    auto wh = std::make_unique<THarm_RS>();
    for (const auto& ws : SystemProdukcyjny()->ListaStanowisk) {
        wh->ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws.get()));
        wh->ListaHStanowisk.back()->wh = wh.get();
    }
    for (const auto& z : ProgramProdukcji()->ListaZlecenP)
        DodajHZlecenie(*wh, z.get(), nullptr, z->LiczbaSztuk_wZleceniu);
    Rozmiesc(*wh);
    TWynik w;
    w.okresy = PolaHarmonogramu(*wh).size();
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
    TRdzenPomiaru rdzen;
    DodajStanowiska();
    std::printf("validation of orders of 10 operations over %d workstations (best of %d runs)\n", kStanowisk,
                kPowtorzen);
    DrukujSkalowanie("fields", Zmierz);
    return 0;
}
