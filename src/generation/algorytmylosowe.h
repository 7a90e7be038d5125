// The random searches: schedules of the orders in random sequences, placed
// order by order by the rescheduling driver (A_12, "Random") or field by
// field over all orders at once by the one-list operation-level procedure
// (A_OP, "RandomOP"). Each runs RandomLiczbaIteracji iterations (until
// stopped when 0) and keeps the best schedules in the ranked list.
#pragma once
#include <memory>

#include "generation/przeszukiwanie.h"

class TLosowePrzeszukiwanie : public TPrzeszukiwanie {
public:
    using TPrzeszukiwanie::TPrzeszukiwanie;

    // ProceduryInicjujace, then the iterations; the ranked schedules go to
    // tl and wh is freed.
    bool Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) override;

    // A random sequence of wh's orders (LosowaKolejnoscHZlecen). True.
    bool SortowanieLosoweHZlecen(THarm_RS& wh) const;

protected:
    void Kolejnosc(THarm_RS& kopia) override;
    // The message shown when the preparation fails.
    virtual QString BladPrzygotowania() const = 0;
};

class A_12 final : public TLosowePrzeszukiwanie {
public:
    A_12();
    QString NazwaKlasy() const override;

protected:
    // The rescheduling driver.
    void Ulozenie(THarm_RS& kopia) override;
    QString BladPrzygotowania() const override;
};

class A_OP final : public TLosowePrzeszukiwanie {
public:
    A_OP();
    QString NazwaKlasy() const override;

protected:
    // The one-list operation-level rescheduling with this search's
    // comparison.
    void Ulozenie(THarm_RS& kopia) override;
    QString BladPrzygotowania() const override;
};
