// Times 1,000,000 field durations over a calendar of efficiency periods,
// forward and backward, on the variant's workstation and on a resource with
// a leading calendar. With the amount at 1x, 2x and 4x the time per period
// crossed should stay about the same (linear in the periods crossed); with
// the calendar at 1x to 8x its length and the same amount the time per
// duration should stay about the same (the first period is searched, not
// scanned).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/random.h"
#include "pomiar.h"
#include "schedule/czasytrwaniawydajnosc.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"

namespace {

constexpr int32_t kLiczbaCzasow = 1000000;
constexpr int32_t kMaxInt = 2147483647;
// Periods of 400 units every 500, at efficiencies that average about 100.
constexpr int32_t kOkres = 400;
constexpr int32_t kKrok = 500;
constexpr int32_t kWydajnosci[] = {100, 80, 125, 100};

void Wypelnij(TKalendarz& k, int32_t liczbaOkresow, int32_t przesuniecie)
{
    k.ListaOkresowPozytywnych_Wydajnosci.clear();
    for (int32_t i = 0; i < liczbaOkresow; ++i) {
        auto okres = std::make_unique<TOkres>();
        okres->Pozytywny = true;
        okres->Wydajnosc = kWydajnosci[i % 4];
        okres->SetPoczatekInt(przesuniecie + kKrok * i);
        okres->SetKoniecInt(przesuniecie + kKrok * i + kOkres);
        k.ListaOkresowPozytywnych_Wydajnosci.push_back(std::move(okres));
    }
}

struct TStanowiskoZKalendarzem {
    TKalendarz* kal;
    TKalendarz* wiodacy;
    TStanowisko* ws;
    std::unique_ptr<TWariantOperacji> wariant;
    std::unique_ptr<THPole> pole;
    std::unique_ptr<THStanowisko> whs;
};

enum class TRodzaj { NaprzodNaWariancie, WsteczNaWariancie, NaprzodNaZasobieZWiodacym, WsteczNaZasobieZWiodacym };

const char* Nazwa(TRodzaj r)
{
    switch (r) {
    case TRodzaj::NaprzodNaWariancie:
        return "forward, variant's workstation";
    case TRodzaj::WsteczNaWariancie:
        return "backward, variant's workstation";
    case TRodzaj::NaprzodNaZasobieZWiodacym:
        return "forward, resource with leading calendar";
    case TRodzaj::WsteczNaZasobieZWiodacym:
        return "backward, resource with leading calendar";
    }
    return "";
}

// Starts (or ends) spread over the middle of the calendar, so every amount
// finds enough periods either way.
std::vector<int32_t> Punkty(int32_t liczbaOkresow)
{
    RandSeed = 12345;
    const int32_t dlugosc = liczbaOkresow * kKrok;
    std::vector<int32_t> punkty(kLiczbaCzasow);
    for (int32_t& p : punkty)
        p = dlugosc / 4 + Random(dlugosc / 2);
    return punkty;
}

// Milliseconds for kLiczbaCzasow durations of `ilosc` units.
double Zmierz(TStanowiskoZKalendarzem& s, TRodzaj rodzaj, int32_t ilosc, const std::vector<int32_t>& punkty,
              int64_t& suma)
{
    ResultOf_whpo_tTrwania r;
    return Czas([&] {
        for (const int32_t p : punkty) {
            switch (rodzaj) {
            case TRodzaj::NaprzodNaWariancie:
                CzasTrwaniaWydajnosc(*s.pole, false, true, p, kMaxInt, ilosc, 0, false, r);
                break;
            case TRodzaj::WsteczNaWariancie:
                CzasTrwaniaWydajnosc(*s.pole, false, false, 0, p, ilosc, 0, false, r);
                break;
            case TRodzaj::NaprzodNaZasobieZWiodacym:
                CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(*s.pole, s.whs.get(), nullptr, s.wiodacy, false, true,
                                                              ilosc, ilosc, p, kMaxInt, 0, 0, 0, 0, false, r);
                break;
            case TRodzaj::WsteczNaZasobieZWiodacym:
                CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(*s.pole, s.whs.get(), nullptr, s.wiodacy, false, false,
                                                              ilosc, ilosc, 0, p, 0, 0, 0, 0, false, r);
                break;
            }
            suma += r.koniec - r.poczatekTj + r.tjZuzyty;
        }
    });
}

void Wiersz(const char* skala, int32_t liczbaOkresow, int32_t ilosc, double ms)
{
    // About one period per 400 units of work, plus the one it starts in.
    const double okresy = static_cast<double>(ilosc) / kOkres + 1.0;
    std::printf("%-6s %9d %8d %12.1f %8.1f %14.1f %16.2f\n", skala, liczbaOkresow, ilosc, okresy, ms,
                1e6 * ms / kLiczbaCzasow, 1e6 * ms / (kLiczbaCzasow * okresy));
}

void Naglowek(TRodzaj rodzaj, const char* co)
{
    std::printf("\n%s, %s\n%-6s %9s %8s %12s %8s %14s %16s\n", Nazwa(rodzaj), co, "scale", "periods", "amount",
                "~crossed", "ms", "ns/duration", "ns/crossed");
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    O_S->UstawieniaINI.UseCalendars = true;

    TStanowiskoZKalendarzem s;
    s.kal = BazaKalendarzy()->DodajKalendarz(nullptr);
    s.wiodacy = BazaKalendarzy()->DodajKalendarz(nullptr);
    s.ws = SystemProdukcyjny()->DodajStanowisko(nullptr, s.kal);
    s.wariant = std::make_unique<TWariantOperacji>(s.ws);
    s.pole = std::make_unique<THPole>(s.wariant.get(), nullptr);
    s.whs = std::make_unique<THStanowisko>(s.ws);

    std::printf("%d durations per row\n", kLiczbaCzasow);
    int64_t suma = 0;
    const TRodzaj rodzaje[] = {TRodzaj::NaprzodNaWariancie, TRodzaj::WsteczNaWariancie,
                               TRodzaj::NaprzodNaZasobieZWiodacym, TRodzaj::WsteczNaZasobieZWiodacym};
    for (const TRodzaj rodzaj : rodzaje) {
        constexpr int32_t kOkresy = 10000;
        Wypelnij(*s.kal, kOkresy, 0);
        Wypelnij(*s.wiodacy, kOkresy, 250);
        const std::vector<int32_t> punkty = Punkty(kOkresy);
        Naglowek(rodzaj, "growing amount");
        for (const int32_t skala : {1, 2, 4, 8}) {
            const int32_t ilosc = 2000 * skala;
            Wiersz((std::to_string(skala) + "x").c_str(), kOkresy, ilosc, Zmierz(s, rodzaj, ilosc, punkty, suma));
        }
        Naglowek(rodzaj, "growing calendar");
        for (const int32_t skala : {1, 2, 4, 8}) {
            const int32_t liczbaOkresow = 2500 * skala;
            Wypelnij(*s.kal, liczbaOkresow, 0);
            Wypelnij(*s.wiodacy, liczbaOkresow, 250);
            const std::vector<int32_t> p = Punkty(liczbaOkresow);
            Wiersz((std::to_string(skala) + "x").c_str(), liczbaOkresow, 2000, Zmierz(s, rodzaj, 2000, p, suma));
        }
    }
    std::printf("\n(checksum %lld)\n", static_cast<long long>(suma));
    s.pole.reset();
    s.whs.reset();
    s.wariant.reset();
    ZwolnijO_S();
    return 0;
}
