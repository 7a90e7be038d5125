// Times the merge of the non-working periods of 200 workstations (their
// calendar's negative periods and their own breaks) at 1x, 2x and 4x the
// number of periods. The merge should grow linearly with the periods.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "danepomiarow.h"
#include "pomiar.h"
#include "model/tkalendarz.h"
#include "model/tsystemprodukcyjny.h"

namespace {

constexpr int32_t kZasoby = 200;
constexpr int32_t kKalendarze = 20;
constexpr int32_t kTygodnie = 52;

// Ten non-working stretches a week per scale step, as a built calendar has.
void WypelnijNegatywne(TKalendarz& k, int32_t skala)
{
    const int32_t naTydzien = 10 * skala;
    const int32_t krok = 7 * 1440 / naTydzien;
    for (int32_t t = 0; t < kTygodnie * naTydzien; ++t)
        k.DodajNowyOkres(QString(), false, t * krok, t * krok + krok / 2, k.ListaOkresowNegatywnych);
}

// Own breaks overlapping the calendar's, one a week per scale step.
void DodajPrzerwy(ZASOB& zasob, int32_t skala, int32_t numer)
{
    for (int32_t t = 0; t < kTygodnie * skala; ++t) {
        TOkres* okres = zasob.DodajOkres(nullptr, zasob.ListaOkresowN);
        const int32_t poczatek = t * 7 * 1440 / skala + numer % 100;
        okres->SetPoczatekInt(poczatek);
        okres->SetKoniecInt(poczatek + 300);
    }
}

TWynik Zmierz(int32_t skala)
{
    std::vector<std::unique_ptr<TKalendarz>> kalendarze;
    for (int32_t i = 0; i < kKalendarze; ++i) {
        kalendarze.push_back(std::make_unique<TKalendarz>());
        WypelnijNegatywne(*kalendarze.back(), skala);
    }
    TSystemProdukcyjny system;
    for (int32_t i = 0; i < kZasoby; ++i)
        DodajPrzerwy(*system.DodajStanowisko(nullptr, kalendarze[static_cast<size_t>(i % kKalendarze)].get()),
                     skala, i);
    TWynik wynik;
    wynik.ms = Czas([&] { system.TworzenieListyPrzerw(); });
    for (const auto& ws : system.ListaStanowisk)
        wynik.okresy += kalendarze[0]->ListaOkresowNegatywnych.size() + ws->ListaOkresowN.size();
    return wynik;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    O_S->SetCzasZero(EncodeDate(2024, 1, 1));
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    std::printf("%d workstations, %d weeks\n", kZasoby, kTygodnie);
    DrukujSkalowanie("periods in", Zmierz);
    return 0;
}
