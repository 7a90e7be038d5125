/*
 * Computes the measures by walking a list of orders with one shared filter and a few helpers for
 * maximum, sum, count and mean. Most measures merely pair a condition with a value function of the
 * order, so a change to the filter or to a helper reaches many of them at once. Nothing is cached:
 * each call walks the list again and reads the orders' current times. The YV rating combines two
 * such sums, and the schedule start bypasses the filter.
 */
#include "generation/miaryharmonogramu.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "app/obslugaT.h"
#include "generation/miaryzlecengrup.h"
#include "generation/tgrupakryteriowoceny.h"
#include "model/tzlecenieprod.h"
#include "platform/rounding.h"
#include "schedule/tharm_rs.h"

namespace {

using TPrzelacznik = bool TGrupaKryteriowOceny::*;

// Which orders count: the switch (none: every group), and whether orders of
// status 'b' count too.
struct TWarunek {
    // A pointer to a bool member of the criteria group, so one filter can serve every switch;
    // nullptr skips the group test.
    TPrzelacznik przelacznik = nullptr;
    bool zBlokowanymi = false;
};

constexpr TWarunek BezBlokowanych(TPrzelacznik przelacznik)
{
    return {przelacznik, false};
}

// Leaves being placed as the sole condition; the cost sums and the YV counts use it.
constexpr TWarunek Wszystkie{nullptr, true};

bool Blokowane(const THZlecenie& whz)
{
    return whz.wZleceniaP && whz.wZleceniaP->Status == QLatin1Char('b');
}

// The placed test applies under every condition, even when both the status and the switch are
// ignored.
bool Liczy(const THZlecenie& whz, TWarunek warunek)
{
    if (!warunek.zBlokowanymi && Blokowane(whz))
        return false;
    if (warunek.przelacznik && !PrzelacznikGrupy(whz, warunek.przelacznik))
        return false;
    return whz.Ustawione();
}

// The start value 0 is also the floor: values -5 and -2 would give 0, not -2. std::invoke accepts
// member functions, free functions and lambdas alike.
template <class Miara>
int32_t Najwieksza(TWidokHZlecen lista, TWarunek warunek, Miara miara)
{
    int32_t wynik = 0;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (Liczy(lista[i], warunek))
            wynik = std::max(wynik, std::invoke(miara, lista[i]));
    return wynik;
}

// The 64-bit total matters: two values of 2000000000 make 4000000000, beyond the 32-bit limit of
// 2147483647.
template <class Miara>
int64_t Suma(TWidokHZlecen lista, TWarunek warunek, Miara miara)
{
    int64_t wynik = 0;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (Liczy(lista[i], warunek))
            wynik += std::invoke(miara, lista[i]);
    return wynik;
}

int64_t Liczba(TWidokHZlecen lista, TWarunek warunek)
{
    int64_t wynik = 0;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (Liczy(lista[i], warunek))
            ++wynik;
    return wynik;
}

// The values added one by one into a single-precision total, divided by
// their number.
template <class Miara>
float Srednia(TWidokHZlecen lista, TWarunek warunek, Miara miara)
{
    float suma = 0;
    int64_t liczba = 0;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (Liczy(lista[i], warunek)) {
            // The total is rounded to float after each addition, so the sequence of the orders can
            // affect the result. Floats hold whole numbers exactly up to 16777216; adding 1 to
            // that total leaves it unchanged.
            suma = static_cast<float>(suma + static_cast<long double>(std::invoke(miara, lista[i])));
            ++liczba;
        }
    return liczba == 0 ? 0 : static_cast<float>(static_cast<long double>(suma) / liczba);
}

// A 64-bit sum over the number of its orders.
template <class Miara>
float SredniaZSumy(TWidokHZlecen lista, TWarunek warunek, Miara miara)
{
    // Count and sum take the same condition, so they cover the same orders. The total stays exact
    // until the division: 7 over 2 orders gives 3.5.
    const int64_t liczba = Liczba(lista, warunek);
    return liczba == 0 ? 0 : static_cast<float>(static_cast<long double>(Suma(lista, warunek, miara)) / liczba);
}

// The cycle overruns of the orders, measured with the settings' cycle.
int32_t SumaPrzekroczen(TWidokHZlecen lista, int32_t (THZlecenie::*miara)(int32_t) const)
{
    // Without O_S the cycle length passed to the measure is 0.
    const int32_t dlgCyklu = O_S ? O_S->UstawieniaINI_YV.YVCykl : 0;
    // The sum is built in 64 bits and clamped only at the end: 3000000000 becomes 2147483647
    // instead of wrapping.
    return ClampToInt32(Suma(lista, Wszystkie, [&](const THZlecenie& whz) { return (whz.*miara)(dlgCyklu); }));
}

} // namespace

// The view keeps just the address of the list, so the list must outlive it. Each constructor sets
// one of the two pointers, and the accessors rely on the other being null.
TWidokHZlecen::TWidokHZlecen(const std::vector<std::unique_ptr<THZlecenie>>& lista)
    : wlasne_(&lista)
{
}

TWidokHZlecen::TWidokHZlecen(const std::vector<THZlecenie*>& lista)
    : odwolania_(&lista)
{
}

std::size_t TWidokHZlecen::size() const
{
    return wlasne_ ? wlasne_->size() : odwolania_->size();
}

// Neither the index nor the entry is checked: i must be below size() and the entry must not be
// null.
const THZlecenie& TWidokHZlecen::operator[](std::size_t i) const
{
    return wlasne_ ? *(*wlasne_)[i] : *(*odwolania_)[i];
}

int32_t Cmax(THarm_RS& wh, TWidokHZlecen Lista_HZlecen, bool ZleceniaBlokowane, bool WszystkiePlanowane)
{
    // The two flags act independently: one lifts the group switch, the other the status test.
    const TWarunek warunek{WszystkiePlanowane ? nullptr : &TGrupaKryteriowOceny::bCmax, ZleceniaBlokowane};
    const int32_t wynik = Najwieksza(Lista_HZlecen, warunek, &THZlecenie::Cj);
    wh.wskaznikiOceny.Cmax = wynik;
    return wynik;
}

// Uses the switch of the mean, so Csum and CSr cover the same orders.
int64_t Csum(TWidokHZlecen Lista_HZlecen)
{
    return Suma(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bCsr), &THZlecenie::Cj);
}

float CSr(THarm_RS& wh, TWidokHZlecen Lista_HZlecen)
{
    wh.wskaznikiOceny.CSr = Srednia(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bCsr), &THZlecenie::Cj);
    return wh.wskaznikiOceny.CSr;
}

int32_t Fmax(THarm_RS& wh, TWidokHZlecen Lista_HZlecen)
{
    const int32_t wynik = Najwieksza(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bFmax), &THZlecenie::Fj);
    wh.wskaznikiOceny.Fmax = wynik;
    return wynik;
}

float FSr(THarm_RS& wh, TWidokHZlecen Lista_HZlecen)
{
    wh.wskaznikiOceny.FSr = Srednia(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bFsr), &THZlecenie::Fj);
    return wh.wskaznikiOceny.FSr;
}

int64_t Fsum(TWidokHZlecen Lista_HZlecen)
{
    return Suma(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bFsr), &THZlecenie::Fj);
}

int32_t Fs_eMax(TWidokHZlecen Lista_HZlecen)
{
    return Najwieksza(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bFmax), &THZlecenie::Fs_e);
}

int64_t Fs_eSum(TWidokHZlecen Lista_HZlecen)
{
    return Suma(Lista_HZlecen, BezBlokowanych(nullptr), &THZlecenie::Fs_e);
}

// Sum and count over the same orders: a sum over every order divided by the
// number under bFsr would be no mean of anything.
float Fs_esr(TWidokHZlecen Lista_HZlecen)
{
    return SredniaZSumy(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bFsr), &THZlecenie::Fs_e);
}

int32_t Lmax(TWidokHZlecen Lista_HZlecen)
{
    return Najwieksza(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bLmax), &THZlecenie::Lj);
}

// Averages through the running float total, unlike TSr, so the two can round differently on large
// values.
float LSr(TWidokHZlecen Lista_HZlecen)
{
    return Srednia(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bLsr), &THZlecenie::Lj);
}

int64_t LSum(TWidokHZlecen Lista_HZlecen)
{
    return Suma(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bLsr), &THZlecenie::Lj);
}

int32_t Tmax(TWidokHZlecen Lista_HZlecen)
{
    return Najwieksza(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bTmax), &THZlecenie::Tj);
}

float TSr(TWidokHZlecen Lista_HZlecen)
{
    return SredniaZSumy(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bTsr), &THZlecenie::Tj);
}

int64_t TSum(TWidokHZlecen Lista_HZlecen)
{
    return Suma(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bTsr), &THZlecenie::Tj);
}

int32_t Emax(TWidokHZlecen Lista_HZlecen)
{
    return Najwieksza(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bEmax), &THZlecenie::Ej);
}

float ESr(TWidokHZlecen Lista_HZlecen)
{
    return Srednia(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bEsr), &THZlecenie::Ej);
}

int64_t ESum(TWidokHZlecen Lista_HZlecen)
{
    return Suma(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bEsr), &THZlecenie::Ej);
}

int32_t U(TWidokHZlecen Lista_HZlecen)
{
    return ClampToInt32(Suma(Lista_HZlecen, BezBlokowanych(&TGrupaKryteriowOceny::bU), &THZlecenie::Uj));
}

int64_t Ksum(TWidokHZlecen Lista_HZlecen)
{
    return Suma(Lista_HZlecen, Wszystkie, Kj);
}

int32_t KLat(TWidokHZlecen Lista_HZlecen)
{
    return ClampToInt32(Suma(Lista_HZlecen, Wszystkie, KLj));
}

int32_t KTar(TWidokHZlecen Lista_HZlecen)
{
    return ClampToInt32(Suma(Lista_HZlecen, Wszystkie, KTj));
}

int32_t KEar(TWidokHZlecen Lista_HZlecen)
{
    return ClampToInt32(Suma(Lista_HZlecen, Wszystkie, KEj));
}

int32_t YV_LPC(TWidokHZlecen Lista_HZlecen)
{
    return SumaPrzekroczen(Lista_HZlecen, &THZlecenie::YV_LPC);
}

int32_t YV_SCP(TWidokHZlecen Lista_HZlecen)
{
    return SumaPrzekroczen(Lista_HZlecen, &THZlecenie::YV_SumCP);
}

double YV_Ocena(const THarm_RS& wh)
{
    const int32_t L = YV_LPC(wh.ListaHZlecen);
    const int32_t S = YV_SCP(wh.ListaHZlecen);
    // Guards the division by L below; with no overruns counted the rating is S itself.
    if (L == 0)
        return S;
    // The product 0.2 * S is already a double, so dividing by L drops no fraction: L = 2 and S =
    // 10 give 0.8 + 4 + 1 = 5.8.
    return 0.4 * L + 0.4 * S + 0.2 * S / L;
}

int32_t TRozpoczeciaHarmonogramu(const THarm_RS& wh)
{
    // Starts at the largest value so that the first order replaces it. Orders are not filtered
    // here: unplaced and 'b' orders take part too.
    int32_t wynik = std::numeric_limits<int32_t>::max();
    for (const auto& hz : wh.ListaHZlecen)
        wynik = std::min(wynik, hz->TerminRozpoczeciaReczywisty());
    return wynik;
}
