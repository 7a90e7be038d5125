/*
 * An empty hook or a missing criteria base skips only its own step, so a grid edit may arrive
 * before either exists.
 */
#include "app/dezaktualizacjadanych.h"

#include "app/obslugaT.h"
#include "generation/tbaza_kryteriow.h"

std::function<void()>& HakDezaktualizacjaElementuNawigacji()
{
    static std::function<void()> hak;
    return hak;
}

void RPX_DezaktualizacjaDanychZeSG()
{
    if (const auto& hak = HakDezaktualizacjaElementuNawigacji())
        hak();
    if (TBaza_Kryteriow* baza = BazaKryteriow())
        baza->OcenyWyznaczone = false;
}
