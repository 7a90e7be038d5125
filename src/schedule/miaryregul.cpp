/*
 * Computes the values by which scheduled processes and orders can be ranked: nominal time, slack,
 * and the Gupta and Palmer indexes. Times are summed over fields, then over processes, in 64 bits
 * and clamped at each level. Palmer's index works in two stages: the constructor of
 * TWskaznikPalmera chains workstation positions by Id, and Dla matches one process's fields
 * against those chains.
 */
#include "schedule/miaryregul.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "app/obslugaT.h"
#include "model/toperacjazlec.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/wyszukiwanie.h"

int32_t THProces::ProcessingTimeNormatywny() const
{
    int64_t suma = 0;
    for (const auto& pole : ListaHPol)
        suma += pole->tTrwaniaNormatywny(false);
    return ClampToInt32(suma);
}

// The slack is read from the first field's operation alone. A result of 0 can also mean that there
// is no field or no operation.
int32_t THProces::LuzCPM() const
{
    if (ListaHPol.empty() || !ListaHPol.front()->wOperacjiZ)
        return 0;
    return ListaHPol.front()->wOperacjiZ->Luz;
}

float THProces::WskaznikGupty() const
{
    const std::size_t n = ListaHPol.size();
    if (n < 2)
        return 0;
    // Gupta times fit in 32 bits, so the sums of two cannot wrap in 64.
    const auto g = [this](std::size_t i) { return int64_t{ListaHPol[i]->tzGupt()}; };
    int64_t a = g(0) + g(1);
    // Looks for the smallest positive sum of neighbouring times; the first pair is already in a.
    // Times 3, 5, 2 give sums 8 and 7, so a is 7; the first time is not below the last, so the
    // index is 1/7.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const int64_t s = g(i) + g(i + 1);
        if (s < a && s > 0)
            a = s;
    }
    if (a == 0)
        return 0;
    const int32_t e = g(0) < g(n - 1) ? -1 : 1;
    return static_cast<float>(static_cast<long double>(e) / a);
}

// Builds the whole workstation index for a single process; a loop over many processes should keep
// one TWskaznikPalmera and call Dla on it.
float THProces::WskaznikPalmera() const
{
    return WskaznikPalmeraSystemu().Dla(*this);
}

TWskaznikPalmera::TWskaznikPalmera(const TListaStanowisk& stanowiska)
    : m_(static_cast<int64_t>(stanowiska.size()))
    , nastepna_(stanowiska.size(), -1)
{
    // Going backwards leaves each chain in ascending order. For Ids A, B, A the first position of
    // A is 0, its next is 2, and the one after 2 is -1.
    for (int64_t j = m_ - 1; j >= 0; --j) {
        const auto it = pierwsza_.try_emplace(stanowiska[static_cast<std::size_t>(j)]->Id, -1).first;
        nastepna_[static_cast<std::size_t>(j)] = it->second;
        it->second = static_cast<int32_t>(j);
    }
}

int32_t TWskaznikPalmera::Pierwsza(const QString& Id) const
{
    const auto it = pierwsza_.find(Id);
    return it == pierwsza_.end() ? -1 : it->second;
}

// Clears and refills trafienia_, so one object must not serve two threads at once. A process
// without an order has quantity 0 and so index 0.
float TWskaznikPalmera::Dla(const THProces& whp)
{
    // One pass over the fields marks the positions of their workstations.
    trafienia_.clear();
    const auto& pola = whp.ListaHPol;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        const TStanowisko* ws = StanowiskoHPola(*pola[i]);
        if (!ws)
            continue;
        for (int32_t j = Pierwsza(ws->Id); j >= 0; j = nastepna_[static_cast<std::size_t>(j)])
            trafienia_.emplace_back(j, static_cast<int32_t>(i));
    }
    // From the last workstation to the first, each with its last field
    // first: the terms come in the order of the sum.
    std::sort(trafienia_.begin(), trafienia_.end(), std::greater<>());
    const int64_t sztuk = whp.wHZlecenia ? whp.wHZlecenia->LiczbaSztuk : 0;
    float suma = 0;
    int32_t poprzednia = -1;
    // Descending pairs put a position's last field first, and the later ones are skipped. With
    // three workstations the weights are -2, 0 and 2; unit times 4, 5, 6 and quantity 10 give 120
    // + 0 - 80 = 40.
    for (const auto& [j, i] : trafienia_) {
        if (j == poprzednia)
            continue;
        poprzednia = j;
        // Exact up to 2^64 in extended precision; the integer terms of the
        // sum are whole numbers, so each step rounds once, to single.
        const int64_t praca = int64_t{pola[static_cast<std::size_t>(i)]->wWariantu->t} * sztuk;
        const long double wyraz = static_cast<long double>(2 * int64_t{j} - m_ + 1) * praca;
        suma = static_cast<float>(suma + wyraz);
    }
    return suma;
}

float WskaznikPalmera(const THProces& whp, const TListaStanowisk& stanowiska)
{
    return TWskaznikPalmera(stanowiska).Dla(whp);
}

TWskaznikPalmera WskaznikPalmeraSystemu()
{
    static const TListaStanowisk brak;
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    return TWskaznikPalmera(sp ? sp->ListaStanowisk : brak);
}

int32_t THZlecenie::ProcessingTimeNormatywny() const
{
    int64_t suma = 0;
    for (const auto& proces : ListaHProcesow)
        suma += proces->ProcessingTimeNormatywny();
    return ClampToInt32(suma);
}
