// One busy interval of a resource's occupancy list: its span, the capacity
// of the resource during it and how much of it operations and the calendar
// take.
#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"
#include "platform/pulablokow.h"

class THPole_B : public TBazowa {
public:
    // Made and freed by the thousand in a search: their memory is reused.
    static void* operator new(std::size_t n) { return TPulaBlokow<THPole_B>::Wez(n); }
    static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<THPole_B>::Oddaj(p, n); }

    int32_t tRozp = 0;
    int32_t tZak = 0;
    int32_t PojemnoscCalkowita = 0;
    int32_t LiczbaZajPrzezOp = 0;
    int32_t LiczbaZajPrzezKal = 0;
    int32_t IloscWsaduLacznie = 0;
    bool ResumPossible = false;
    bool OdKalendarza = false;

    THPole_B(int32_t tRozpoczecia, int32_t tZakonczenia, int32_t CalkowitaPojemnosc, int32_t LiczbaOperacji,
             int32_t LiczbaPrzerw, bool CzyPochodziOdKalendarza, bool CzyResumPossible);

    int32_t tTrwania() const { return tZak - tRozp; }
    // "(start-end,duration) q<capacity> <n>op,<n>K,Kal|Op,Res|nRes", with a
    // leading "*" while capacity is left.
    QString Opis() const;

    static const TFieldTable<THPole_B>& Pola();
};
