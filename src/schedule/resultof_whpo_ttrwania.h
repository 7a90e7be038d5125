// The result of a duration computation over calendars and of a placement
// attempt's assignment: where the work (and the set-up) starts and ends and
// how much of it was consumed. A computation writes only the fields it owns;
// the rest keep what the caller put there.
#pragma once
#include <QString>
#include <cstdint>

struct ResultOf_whpo_tTrwania {
    int32_t poczatekTj = 0;
    int32_t PoczatekTpz = 0;
    int32_t koniec = 0;
    int32_t tjZuzyty = 0;
    int32_t tpzZuzyty = 0;
    // koniec - poczatekTj
    int32_t czasTrwania = 0;
    int32_t czasTrwaniaZTpz = 0;
    // The real twin of tjZuzyty.
    double tjZuzytyR = 0.0;
    bool OK = false;

    // "poczatekTpz:.., poczatekTj:.., koniec:.., tpzZuzyty:.., tjZuzyty:../R:..,
    // czasTrwania:.., czasTrwaniaZTpz:.., OK:Tak|Nie", the real with two
    // decimals and the regional separator; for traces.
    QString RottDoString() const;

    bool operator==(const ResultOf_whpo_tTrwania&) const = default;
};
