// The classifier of the buffer-lane search: the orders scored, put in four
// classes by the position of their score among all scores (the lowest
// quarter class 1), and assigned to the lanes; and the report of both.
#pragma once
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "generation/parametryyv.h"
#include "generation/yv_nitka.h"
#include "generation/yv_zlecenie.h"

using TListaYV_Zlecen = std::vector<std::unique_ptr<YV_Zlecenie>>;
using TListaNitek = std::vector<std::unique_ptr<YV_NITKA>>;

// Ascending by score, for the list sort.
int32_t CompareYVOrdersByScore(const YV_Zlecenie* a, const YV_Zlecenie* b);

// The class of position i (from 0) of n scores in ascending order: q, the
// share i x 100 / n rounded halves to even, up to 25 is class 1, up to 50
// class 2, up to 75 class 3, above that class 4.
uint16_t KlasaYV(std::size_t i, std::size_t n);

// Scores every order, then gives each its class by a stable ascending sort
// of the scores (the list itself keeps its order).
void KlasyfikacjaYV(const TListaYV_Zlecen& zlecenia, const TWagiOcenyYV& wagi);

// Walking the orders in list order: with wgKlas an order joins the lane of
// its class, otherwise the i-th order joins lane (i mod number of lanes) +
// 1. Lanes must exist.
void PrzydzialDoNitek(const TListaYV_Zlecen& zlecenia, const TListaNitek& nitki, bool wgKlas);

// The report of the input list (production-order Id, score "#.##" and
// class of every order) and of the lanes' filling (the Ids of each lane's
// orders, each followed by ",").
QStringList OpisKlasyfikacjiYV(const TListaYV_Zlecen& zlecenia, const TListaNitek& nitki);

// The production-order Id of a scheduled order; empty without one.
QString IdZleceniaP(const THZlecenie* whz);
