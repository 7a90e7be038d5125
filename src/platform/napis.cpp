#include "platform/napis.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

TNapis::TDane* TNapis::PustyNieNull() noexcept
{
    // Never freed: texts in objects alive at exit still point at it.
    static TDane* pusty = new TDane{-1, QString::fromLatin1("")};
    return pusty;
}

void TNapis::OddajDane() noexcept
{
    if (d_->licznik.load(std::memory_order_relaxed) > 0 && d_->licznik.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete d_;
}

// A literal (a QString over static characters: no block of its own) gets
// one holder that every text given it shares, never freed as the empty
// one, so texts set from literals again and again take no heap. Its holder
// is found by the address and length of the characters: first in a small
// table each entry of which holds the last holder met there (holders never
// change nor go, so any thread may read it without a lock), else in the
// table of all of them. A QString over characters it does not own
// (fromRawData) shares a holder the same way: every text given the same
// characters reads them, as copies of that QString would.
void TNapis::Ustaw(const QString& tekst)
{
    if (tekst.isNull()) {
        d_ = nullptr;
        return;
    }
    if (tekst.isEmpty()) {
        d_ = PustyNieNull();
        return;
    }
    if (const_cast<QString&>(tekst).data_ptr().d_ptr()) {
        d_ = new TDane{1, tekst};
        return;
    }
    static std::array<std::atomic<TDane*>, 64> ostatnie{};
    const QChar* znaki = tekst.constData();
    std::atomic<TDane*>& ostatni = ostatnie[(std::hash<const void*>{}(znaki) >> 3) % ostatnie.size()];
    TDane* dane = ostatni.load(std::memory_order_acquire);
    if (!dane || dane->tekst.constData() != znaki || dane->tekst.size() != tekst.size()) {
        static std::mutex blokada;
        static auto* wszystkie = new std::map<std::pair<const QChar*, qsizetype>, TDane*>;
        const std::lock_guard lock(blokada);
        TDane*& znany = (*wszystkie)[{znaki, tekst.size()}];
        if (!znany)
            znany = new TDane{-1, tekst};
        dane = znany;
        ostatni.store(dane, std::memory_order_release);
    }
    d_ = dane;
}
