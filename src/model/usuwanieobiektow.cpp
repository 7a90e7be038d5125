/*
 * Keeps one shared hook for the whole program and calls it only when filled.
 */
#include "model/usuwanieobiektow.h"

std::function<void()>& HakPrzedUsunieciemObiektuModelu()
{
    static std::function<void()> hak;
    return hak;
}

void PrzedUsunieciemObiektuModelu()
{
    if (HakPrzedUsunieciemObiektuModelu())
        HakPrzedUsunieciemObiektuModelu()();
}
