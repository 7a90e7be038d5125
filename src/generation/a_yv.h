// The buffer-lane search ("YV"): it models a line fed through input
// buffer lanes. The orders of the base schedule are scored, put in four
// classes by their score and assigned to lanes once per call; every
// iteration then draws the sequence of a copy's orders from randomly
// chosen lanes, always the first order waiting in the lane, has the
// rescheduling driver place them, and ranks the result like the random
// search. Its settings are O_S.UstawieniaBuforowYV; its progress goes to
// the report window.
#pragma once
#include <cstdint>
#include <memory>

#include "generation/klasyfikatoryv.h"
#include "generation/przeszukiwanie.h"

class A_YV final : public TPrzeszukiwanie {
public:
    // The classified orders, in the base schedule's order.
    TListaYV_Zlecen ListaYV_Zlecen;
    // The lanes.
    TListaNitek Bufory;

    A_YV();
    ~A_YV() override;

    bool Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) override;
    QString NazwaKlasy() const override;

    // Builds the lanes anew (numbered from 1, each with its capacity);
    // returns their number.
    uint16_t TworzenieNitek();
    // Classifies the orders of wh anew, assigns them to the lanes and
    // reports both. True.
    bool KlasyfikatorVimu(THarm_RS& wh);
    // Draws the sequence of wh's orders from the lanes and reports it. True.
    bool SortowanieLosoweHZlecen(THarm_RS& wh);
    void ZwolnijBufory();
    void ZwolnijListeYV_Zlecen();

protected:
    void Kolejnosc(THarm_RS& kopia) override;
    // The driver, then the copy's YV rating reported.
    void Ulozenie(THarm_RS& kopia) override;
    bool UsunIdentyczne() const override;
};
