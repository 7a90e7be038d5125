// Two plain records shared with the scheduling code: a time slot of one
// resource, and the link of one Gantt chart item to the schedule object it
// shows.
#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/pulablokow.h"

class THPole;
class THPole_B;
class THStanowisko;
class THPracownik;
class TUzupelnienieHPola;

// A time slot of one resource. Owned by the list that holds it.
class TTermin {
public:
    // A complement's slots are made and freed by the thousand in a search.
    static void* operator new(std::size_t n) { return TPulaBlokow<TTermin>::Wez(n); }
    static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<TTermin>::Oddaj(p, n); }

    int32_t Trozp = 0;
    int32_t Tzak = 0;
    int32_t tjZuzyty = 0;
    int32_t IdNaGancie = 0;
    int32_t Pojemnosc = 0;
    int32_t Poj_Wolna = 0;
    int32_t Poj_Zajeta = 0;
    double tjZuzytyR = 0.0;
    // 0 not set, 1 processing, 2 set-up.
    uint16_t Typ = 0;
    // The busy interval the slot was taken from; not owned.
    THPole_B* HPoleB_ZListyZaj = nullptr;
    bool Flaga = true;

    // Every field of wt, the busy interval reference and the marker included.
    void KopiujZ(const TTermin& wt);
    // "tj" processing, "tpz" set-up, "Nn" not yet classified.
    QString TypOpis() const;
    // "[start-end,<length/tj/Rreal, at most 20 characters>,<kind>,
    // Id<gantt>q<capacity>w<free>z<taken>]".
    QString OpisFull() const;
    // The short trace form "[start-end,tj/Rreal]", the real with two decimals.
    QString Opis() const;
};

// Every field alike, the reals to the bit.
bool RowneTerminy(const TTermin& a, const TTermin& b);

// The link of one Gantt chart item to what it shows. Nothing here is owned.
class TWhpoWuzTermin {
public:
    THPole* whpo = nullptr;
    TUzupelnienieHPola* wuz = nullptr;
    const TTermin* wt = nullptr;
    THStanowisko* whs = nullptr;
    THPracownik* whp = nullptr;
    int32_t ValueIndex = 0;
    // The chart series holding the item. Series belong to the window
    // library, so the model keeps only an opaque handle the chart resolves.
    void* SeriaDanychNaGancie = nullptr;
};
