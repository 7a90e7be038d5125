// The reactive measures of a schedule variant made after a disturbance,
// taken against the reference schedule (the last accepted one): how far
// the starts moved, how many operations moved, how many operations follow
// each other without a gap on a workstation, and the mean idle time.
//
// They run for every schedule of the current list, so each finds the
// counterparts of the reference fields through one index of the variant,
// built in one pass over its fields.
#pragma once
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

class THarm_RS;
class THZlecenie;
class THProces;
class THPole;
class TOperacjaZlec;
class TStanowisko;

// The counterparts in one schedule of the fields of another. A reference
// order's counterpart is the first scheduled order of the same production
// order (all its batches map to that one); a reference process's, the
// process of that order with the same technological process; a reference
// field's, the last field of that process of the same operation on the
// workstation of its variant: the part resumed after a split, and never
// another operation that visits the same workstation.
class TOdpowiednikiHPol {
public:
    explicit TOdpowiednikiHPol(const THarm_RS& wh);

    const THZlecenie* Zlecenie(const THZlecenie& O0) const;
    // Nil, after the look-up's message, when the order lacks that process.
    const THProces* Proces(const THZlecenie& O, const THProces& P0) const;
    const THPole* Pole(const THProces& P, const THPole& F0) const;

    // Calls f(F0, F) for every field F0 of wh0, order by order, process by
    // process, that has a counterpart F.
    void DlaKazdejPary(const THarm_RS& wh0, const std::function<void(const THPole& F0, const THPole& F)>& f) const;

private:
    QHash<QString, const THZlecenie*> zlecenia_;
    QHash<std::pair<const THZlecenie*, QString>, const THProces*> procesy_;
    QHash<std::pair<std::pair<const THProces*, const TOperacjaZlec*>, const TStanowisko*>, const THPole*> pola_;
};

// The sum of |F.tRozp - F0.tRozp| over the reference fields F0 with a
// counterpart F; 0 without a reference.
int32_t TotalStartingTimeDeviation(const THarm_RS& wh, const THarm_RS* wh0);
// The reference fields whose counterpart starts elsewhere; 0 without a
// reference.
int32_t TheNumberOfMovedOperations(const THarm_RS& wh, const THarm_RS* wh0);
// Neighbours (A, B) on a workstation, neither a break, where A ends just
// as B starts with its set-up.
int32_t TheNumberOfCriticalOperations(const THarm_RS& wh);
// No idle time is accumulated: 0.
float MeanIddleTime(const THarm_RS& wh);
