// Substitute units: an operation whose variants need different unit times
// on a single exchangeable resource measures its amount in units of its
// slowest variant, so a part of the work done on one variant converts to
// another by the ratio of their unit times.
#pragma once
#include <cstdint>

class THarm_RS;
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

// x snapped to the nearest whole number (halves to even) when within 1e-6
// of it; else x.
double CalkowiteGdyBliskie(double x);

// x scaled by the coefficient wsp, snapped when nearly whole; x itself when
// wsp is exactly 1.
double TjRNaGrupeZamienna(double x, double wsp);

// The whole units that a piece of tjR real units crosses when laid after a
// running sum S: ceiling(S + tjR - 1e-6) - ceiling(S - 1e-6), never below
// 0. Taken from the running sum, so rounding never drifts over many pieces.
int32_t TjCalkowiteZSumyR(long double S, double tjR);

// The largest work amount over the field's resource groups: its reference
// amount (or batch quantity times its variant's unit time), and each
// competence requirement's own amount, times the minimum counts under
// automatic efficiency. Products saturate at 2147483647.
int32_t MaksymalnyTjWGrupach(const THPole& whpo);

// The largest unit time of the schedule's chosen variants of the field's
// operation; when none is above 0, the operation's largest unit time.
int32_t NajdluzszyCzasWybranychWariantow(const THPole& whpo);

// The largest unit time over the schedule's chosen variants; 0 for none.
int32_t MaksymalnyTjNaLiscieWybranychWariantow(const THarm_RS& wh);
