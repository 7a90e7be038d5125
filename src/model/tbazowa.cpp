#include "model/tbazowa.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/rejestradresow.h"

// The registry holds addresses at the granularity every polymorphic object
// is aligned to.
static_assert(alignof(TBazowa) >= 8);

namespace {

// Every model object takes this lock when it is made and when it goes, and
// a search makes thousands per schedule; each holds it for a few bit
// operations, so it spins instead of asking the system to wait.
class TBlokada {
public:
    void lock() noexcept
    {
        while (zajeta_.exchange(true, std::memory_order_acquire))
            while (zajeta_.load(std::memory_order_relaxed))
                std::this_thread::yield();
    }
    bool try_lock() noexcept { return !zajeta_.exchange(true, std::memory_order_acquire); }
    void unlock() noexcept { zajeta_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> zajeta_{false};
};

struct TRejestr {
    TBlokada mutex;
    TRejestrAdresow obiekty;
};

// Never destroyed: objects still alive at exit unregister after every
// static of this unit would be gone. Inline: every object asks twice.
[[gnu::always_inline]] inline TRejestr& Rejestr()
{
    static TRejestr* rejestr = new TRejestr;
    return *rejestr;
}

// The full steps, out of the way of the common ones below.
[[gnu::noinline]] void Dodaj(TRejestr& rejestr, const void* p)
{
    const std::lock_guard lock(rejestr.mutex);
    rejestr.obiekty.Dodaj(p);
}

[[gnu::noinline]] void Usun(TRejestr& rejestr, const void* p)
{
    const std::lock_guard lock(rejestr.mutex);
    rejestr.obiekty.Usun(p);
}

// Objects come and go by the thousand in a search: the common step (the
// lock free at once, the address's region at hand) makes no call, so it
// saves no registers either; anything else takes the full one.
template <class Podreczny, class Pelny>
[[gnu::always_inline]] inline void Krok(const void* p, Podreczny podreczny, Pelny pelny)
{
    TRejestr& rejestr = Rejestr();
    if (rejestr.mutex.try_lock()) {
        const bool zrobione = podreczny(rejestr.obiekty, p);
        rejestr.mutex.unlock();
        if (zrobione)
            return;
    }
    pelny(rejestr, p);
}

} // namespace

TWolnyNumer::TWolnyNumer(std::size_t count)
    : zajete_(count + 2, false)
{
}

void TWolnyNumer::Zajmij(int32_t nr)
{
    if (nr >= 1 && static_cast<std::size_t>(nr) < zajete_.size())
        zajete_[static_cast<std::size_t>(nr)] = true;
}

int32_t TWolnyNumer::Najmniejszy() const
{
    std::size_t i = 1;
    while (zajete_[i])
        ++i;
    return static_cast<int32_t>(i);
}

TBazowa::TBazowa()
{
    Krok(this, [](TRejestrAdresow& obiekty, const void* p) { return obiekty.DodajPodreczny(p); }, Dodaj);
}

TBazowa::~TBazowa()
{
    Krok(this, [](TRejestrAdresow& obiekty, const void* p) { return obiekty.UsunPodreczny(p); }, Usun);
}

bool TBazowa::IsLive(const void* p)
{
    if (p == nullptr)
        return false;
    TRejestr& rejestr = Rejestr();
    const std::lock_guard lock(rejestr.mutex);
    return rejestr.obiekty.Zawiera(p);
}

TBazowa* TBazowa::Zywy(const void* p)
{
    return IsLive(p) ? static_cast<TBazowa*>(const_cast<void*>(p)) : nullptr;
}

int32_t TBazowa::PozycjaWArray(const QStringList& Tablica, const QString& Element)
{
    const qsizetype i = Tablica.indexOf(Element);
    return i < 0 ? -1 : static_cast<int32_t>(i + 1);
}

void NadajIdentyfikator(TBazowa& obiekt, const QString& prefix, int32_t nr)
{
    obiekt.NrInstancji = nr;
    obiekt.Id = prefix + QString::number(nr);
}

TOpisKlasy TBazowa::OpisKlasy()
{
    return TBudowaOpisuKlasy<TBazowa>("TBazowa", "", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TBazowa, Id))
        .Pole(ZORV_POLE_KLASY(TBazowa, Nazwa))
        .Pole(ZORV_POLE_KLASY(TBazowa, Symbol))
        .Pole(ZORV_POLE_KLASY(TBazowa, Komentarz))
        .Pole(ZORV_POLE_KLASY(TBazowa, idw))
        .Pole(ZORV_POLE_KLASY(TBazowa, NrInstancji))
        .Create(0)
        .Opis();
}
