// A quick 64-bit hash of a byte text that can be put together from the
// hashes of its parts: the text's bytes as the digits of a number in base
// kPodstawa, modulo 2^64, with the text's length. Equal texts hash equal
// however they were cut; different texts almost always differ, and where
// they do not, only a slower comparison is spent. The schedule fingerprint
// uses it to tell schedules apart without their digests.
#pragma once
#include <QByteArrayView>
#include <cstdint>

class TSkrotTekstu {
public:
    void Dodaj(QByteArrayView bajty)
    {
        for (const char b : bajty) {
            wartosc_ = wartosc_ * kPodstawa + static_cast<uint8_t>(b);
            potega_ *= kPodstawa;
        }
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
    uint64_t wartosc_ = 0;
    // kPodstawa to the power of the length.
    uint64_t potega_ = 1;
    uint64_t dlugosc_ = 0;
};
