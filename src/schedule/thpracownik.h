// The twin of a worker in one schedule: "hp" + the worker's Id, with one
// busy interval over the whole time axis at the worker's capacity.
//
// The model worker's own break fields are not listed here: the break lists
// are rebuilt (and those fields freed) while schedules live on in the
// history. The schedule builder gives the worker a copy of each, owned by
// this resource (THZasob::DodajPolePrzerwy) and freed with it.
#pragma once
#include <cstdint>

#include "schedule/thzasob.h"

class TPracownik;

class THPracownik : public THZasob {
public:
    TPracownik* wPracownika = nullptr;

    explicit THPracownik(TPracownik* wpr);

    int32_t PojemnoscCalkowita() const override;

    static const TFieldTable<THPracownik>& Pola();
};
