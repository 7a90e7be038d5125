// A quick 64-bit hash of a byte text that can be put together from the
// hashes of its parts: the text's bytes as the digits of a number in base
// kPodstawa, modulo 2^64, with the text's length. Equal texts hash equal
// however they were cut; different texts almost always differ, and where
// they do not, only a slower comparison is spent. The schedule fingerprint
// uses it to tell schedules apart without their digests.
#pragma once
#include <QByteArrayView>
#include <array>
#include <cstddef>
#include <cstdint>

class TSkrotTekstu {
public:
    void Dodaj(QByteArrayView bajty)
    {
        uint64_t wartosc = wartosc_;
        for (const char b : bajty)
            wartosc = wartosc * kPodstawa + static_cast<uint8_t>(b);
        wartosc_ = wartosc;
        potega_ *= Potega(static_cast<uint64_t>(bajty.size()));
        dlugosc_ += static_cast<uint64_t>(bajty.size());
    }
    // The text of czesc follows.
    void Dolacz(const TSkrotTekstu& czesc)
    {
        wartosc_ = wartosc_ * czesc.potega_ + czesc.wartosc_;
        potega_ *= czesc.potega_;
        dlugosc_ += czesc.dlugosc_;
    }
    uint64_t Wynik() const
    {
        uint64_t h = wartosc_ ^ (dlugosc_ * 0x9E3779B97F4A7C15ULL);
        h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDULL;
        h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ULL;
        return h ^ (h >> 33);
    }

private:
    static constexpr uint64_t kPodstawa = 0x100000001B3ULL;
    static constexpr std::size_t kPotegi = 64;
    // kPodstawa to the powers below kPotegi: the power of a text is taken
    // whole, not byte by byte beside its value.
    static constexpr std::array<uint64_t, kPotegi> kPotega = [] {
        std::array<uint64_t, kPotegi> potegi{};
        uint64_t p = 1;
        for (uint64_t& potega : potegi) {
            potega = p;
            p *= kPodstawa;
        }
        return potegi;
    }();
    // kPodstawa to the power of n.
    static uint64_t Potega(uint64_t n)
    {
        uint64_t p = 1;
        for (; n >= kPotegi; n -= kPotegi)
            p *= kPotega[kPotegi - 1] * kPodstawa;
        return p * kPotega[n];
    }
    uint64_t wartosc_ = 0;
    // kPodstawa to the power of the length.
    uint64_t potega_ = 1;
    uint64_t dlugosc_ = 0;
};
