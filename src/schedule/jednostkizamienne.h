// Substitute units: an operation whose variants need different unit times
// on a single exchangeable resource measures its amount in units of its
// slowest variant, so a part of the work done on one variant converts to
// another by the ratio of their unit times.
#pragma once
#include <cstdint>

class THPole;
class TOperacjaTech;
class TWariantOperacji;

// True when wo exchanges resources, has no automatic efficiency, needs at
// most one resource and has at least two variants, all with positive and
// not all equal unit times.
bool ZamiennaWJednostkachOperacji(const TOperacjaTech* wo);

// The longest unit time among the variants of the field's operation over
// ww's unit time, when substitute units apply and the two differ; else 1.
double WspZamiennej(const THPole& whpo, const TWariantOperacji* ww);

// The reference amount of the field under substitute units: the longest
// unit time among its operation's variants times its batch quantity; 0 when
// substitute units do not apply.
int32_t TjOdniesieniaZamiennej(const THPole& whpo);
