// Whether a field is placed. Beside the flag it keeps when the field was
// last placed, and the run keeps when any field was last taken off its
// place, both as change stamps: so the sweep that takes unplaced fields off
// the resources can tell that a field list unchanged since the last sweep
// still holds placed fields only, without reading them.
#pragma once
#include <cstdint>

class TFlagaUstawienia {
public:
    // Described, read and written as a Boolean field.
    using Logiczna = bool;

    TFlagaUstawienia() = default;
    // A copy keeps the stamp: a field made as a copy is on no list yet,
    // and an old stamp only ever makes the sweep read more.
    TFlagaUstawienia(const TFlagaUstawienia&) = default;
    TFlagaUstawienia& operator=(const TFlagaUstawienia& inna) { return *this = static_cast<bool>(inna); }
    TFlagaUstawienia& operator=(bool ustawione)
    {
        if (ustawione != static_cast<bool>(*this))
            Zmien(ustawione);
        return *this;
    }

    operator bool() const { return (slowo_ & 1) != 0; }

    // The stamp taken when the field was last placed after being unplaced;
    // 0: never.
    uint64_t StempelUstawienia() const { return slowo_ >> 1; }
    // The stamp taken when a field of the run was last taken off its place;
    // 0: never.
    static uint64_t StempelOstatniegoZdjecia();

private:
    void Zmien(bool ustawione);

    // The stamp above the lowest bit, the flag in it: a field holds one of
    // these, and stamps never come near 2^63.
    uint64_t slowo_ = 0;
};
