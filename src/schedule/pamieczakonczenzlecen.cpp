#include "schedule/pamieczakonczenzlecen.h"

#include <cstddef>

namespace {

struct TWpis {
    uint64_t zakres;
    const THZlecenie* whz;
    int32_t cj;
};

// Each order has one place in a table, found without a search; an order
// that falls on a taken place takes it over, and the one it displaced is
// worked out again when read. Plain, so that reaching it costs only the
// read.
constexpr int kBityMiejsca = 10;
constexpr std::size_t kMiejsc = std::size_t{1} << kBityMiejsca;

struct TPamiec {
    int zakresow;
    // The number of the outermost scope open (0: none) and the last given.
    uint64_t zakres;
    uint64_t wydane;
    TWpis wpisy[kMiejsc];
};

constinit thread_local TPamiec pamiec_{};

TSprawdzanie sprawdzanie_;

TWpis& Miejsce(const THZlecenie& whz)
{
    // Orders of a schedule lie at even steps from each other: the address
    // is mixed before it is multiplied, so that no step makes them share a
    // few places.
    auto klucz = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(&whz));
    klucz ^= klucz >> 23;
    klucz *= 0xFF51AFD7ED558CCDULL;
    klucz ^= klucz >> 33;
    return pamiec_.wpisy[(klucz * 0x9E3779B97F4A7C15ULL) >> (64 - kBityMiejsca)];
}

} // namespace

TPamiecZakonczenZlecen::TPamiecZakonczenZlecen()
{
    if (pamiec_.zakresow++ == 0)
        pamiec_.zakres = ++pamiec_.wydane;
}

TPamiecZakonczenZlecen::~TPamiecZakonczenZlecen()
{
    if (--pamiec_.zakresow == 0)
        pamiec_.zakres = 0;
}

const int32_t* ZapamietaneZakonczenie(const THZlecenie& whz)
{
    if (pamiec_.zakres == 0)
        return nullptr;
    const TWpis& wpis = Miejsce(whz);
    return wpis.zakres == pamiec_.zakres && wpis.whz == &whz ? &wpis.cj : nullptr;
}

void ZapamietajZakonczenie(const THZlecenie& whz, int32_t cj)
{
    if (pamiec_.zakres != 0)
        Miejsce(whz) = {pamiec_.zakres, &whz, cj};
}

TSprawdzanie& SprawdzanieZakonczenZlecen()
{
    return sprawdzanie_;
}
