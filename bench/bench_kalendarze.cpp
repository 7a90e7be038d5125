// Times the build of the derived period lists (working week, negative
// periods, efficiency periods) of 100 calendars over 52 weeks, with the
// weekly pattern at 1x, 2x and 4x its number of periods. The build should
// grow linearly with the number of periods.
#include <cstdint>
#include <cstdio>

#include <QString>

#include "danepomiarow.h"
#include "pomiar.h"
#include "model/tbazakalendarzy.h"
#include "platform/tdatetime.h"

namespace {

constexpr int32_t kKalendarze = 100;
constexpr int32_t kTygodnie = 52;
constexpr int32_t kDzien = 1440;
constexpr int32_t kTydzien = 7 * kDzien;

// A working day of 2 * krotnosc work blocks with short breaks between them,
// one inspection per day, and a few dated periods over the year: overtime
// with its own efficiency and failures.
void WypelnijKalendarz(TKalendarz& k, int32_t krotnosc, int32_t numer)
{
    const int32_t bloki = 2 * krotnosc;
    const int32_t dlugosc = 16 * 60 / bloki;
    for (int32_t d = 0; d < 5; ++d) {
        const int32_t dzien = d * kDzien + 6 * 60 + numer % 60;
        for (int32_t b = 0; b < bloki; ++b) {
            const int32_t poczatek = dzien + b * dlugosc;
            k.DodajNowyOkres(QString(), true, poczatek, poczatek + dlugosc - 5, k.ListaOkresowCyklicznych);
        }
        k.DodajNowyOkres(QString(), false, dzien + 120, dzien + 150, k.ListaOkresowCyklicznych);
    }
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t tydzien = (numer + 13 * i) % kTygodnie;
        const int32_t sobota = tydzien * kTydzien + 5 * kDzien + 8 * 60;
        k.DodajNowyOkres(QString(), true, sobota, sobota + 8 * 60, k.ListaOkresowNiecykl)->Wydajnosc = 80;
        const int32_t awaria = tydzien * kTydzien + 2 * kDzien + 10 * 60;
        k.DodajNowyOkres(QString(), false, awaria, awaria + 240, k.ListaOkresowNiecykl);
    }
}

TWynik Zmierz(int32_t krotnosc)
{
    TBazaKalendarzy baza;
    baza.LiczbaTygodni = kTygodnie;
    for (int32_t i = 0; i < kKalendarze; ++i)
        WypelnijKalendarz(*baza.DodajKalendarz(nullptr), krotnosc, i);
    bool ok = false;
    TWynik wynik;
    wynik.ms = Czas([&] { ok = baza.TworzenieListyPrzerw(); });
    for (const auto& k : baza.ListaKalendarzy) {
        wynik.okresy += k->TydzienRoboczy.size() + k->ListaOkresowNegatywnych.size()
                        + k->ListaOkresowPozytywnych_Wydajnosci.size();
    }
    if (!ok)
        std::printf("build failed\n");
    return wynik;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    O_S->SetCzasZero(EncodeDate(2024, 1, 1));
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    O_S->UstawieniaINI.UseCalendars = true;
    O_S->UstawieniaINI_wykresy.Edit_strPrzerwa = QStringLiteral("Przerwa");

    std::printf("%d calendars, %d weeks\n", kKalendarze, kTygodnie);
    DrukujSkalowanie("derived", Zmierz);
    return 0;
}
