// The one rule by which an order is cut into the batches that are scheduled:
// an order of flow kind 2 goes as one batch per full transfer batch plus a
// batch of the remainder, an order of another flow kind as one batch of its
// whole quantity, an inactive order ('n') not at all. The list of orders
// chosen for scheduling and the building of a schedule both use it.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

class TZlecenieProd;

struct TPartia {
    // From 1; the remainder batch takes the number after the full ones.
    int32_t Numer = 1;
    int32_t LiczbaSztuk = 0;
    bool Reszta = false;

    // The order's Id + "." + Numer, or + ".r" + Numer for the remainder.
    QString Id(const QString& IdZlecenia) const;
};

// The flow kind that splits an order into transfer batches.
constexpr uint16_t PrzeplywNiezalezny = 2;

// The batches of the order, in order. A transfer batch size below 1 cannot
// split the order: it then goes as one batch of its whole quantity. Under
// flow kind 2 a quantity below 1 gives no batch.
std::vector<TPartia> PartieZlecenia(const TZlecenieProd& z);
