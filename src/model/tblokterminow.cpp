#include "model/tblokterminow.h"

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>

#include "platform/pulablokow.h"

// Slots are copied as bytes and left without a destructor call.
static_assert(std::is_trivially_copyable_v<TTermin> && std::is_trivially_destructible_v<TTermin>);

namespace {

// Most complements hold one slot, made and freed by the thousand in a
// search: a block of one slot is reused, larger ones come from the heap.
struct TBlokJednego {
    uint32_t naglowek[2];
    TTermin termin;
};
using TPulaJednego = TPulaBlokow<TBlokJednego>;

} // namespace

TBlokTerminow::~TBlokTerminow()
{
    if (blok_)
        TPulaJednego::Oddaj(blok_, Bajtow(capacity()));
}

void TBlokTerminow::push_back(const TTermin& t)
{
    if (size() == capacity()) {
        // Taken before the move: t may be in the block that goes.
        const TTermin kopia = t;
        Przenies(std::max<std::size_t>(1, 2 * capacity()));
        ::new (Terminy(blok_) + blok_->rozmiar) TTermin(kopia);
    } else {
        ::new (Terminy(blok_) + blok_->rozmiar) TTermin(t);
    }
    ++blok_->rozmiar;
}

void TBlokTerminow::erase(const TTermin* p)
{
    TTermin* miejsce = begin() + (p - begin());
    std::copy(miejsce + 1, end(), miejsce);
    --blok_->rozmiar;
}

void TBlokTerminow::clear()
{
    if (blok_)
        blok_->rozmiar = 0;
}

void TBlokTerminow::reserve(std::size_t n)
{
    if (n > capacity())
        Przenies(n);
}

void TBlokTerminow::shrink_to_fit()
{
    if (size() < capacity())
        Przenies(size());
}

void TBlokTerminow::resize(std::size_t n)
{
    reserve(n);
    for (std::size_t i = size(); i < n; ++i)
        ::new (Terminy(blok_) + i) TTermin();
    if (blok_)
        blok_->rozmiar = static_cast<uint32_t>(n);
}

void TBlokTerminow::Przenies(std::size_t pojemnosc)
{
    TNaglowek* nowy = nullptr;
    if (pojemnosc > 0) {
        nowy = ::new (TPulaJednego::Wez(Bajtow(pojemnosc)))
            TNaglowek{static_cast<uint32_t>(size()), static_cast<uint32_t>(pojemnosc)};
        std::uninitialized_copy(begin(), end(), Terminy(nowy));
    }
    if (blok_)
        TPulaJednego::Oddaj(blok_, Bajtow(capacity()));
    blok_ = nowy;
}

std::size_t TBlokTerminow::Bajtow(std::size_t pojemnosc)
{
    static_assert(sizeof(TBlokJednego) == sizeof(TNaglowek) + sizeof(TTermin), "the pool serves blocks of one slot");
    return sizeof(TNaglowek) + pojemnosc * sizeof(TTermin);
}
