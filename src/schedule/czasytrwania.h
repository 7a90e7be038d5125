// The nominal durations of a field, in time units, before any calendar: the
// break's length for a break field, else the batch's processing time less
// the field's reduction, with or without the set-up. The matching members
// of THPole call these.
#pragma once
#include <cstdint>

class THPole;

// LiczbaSztuk x t - tjRed, plus the set-up in use when ZTpz.
int32_t tTrwania(const THPole& whpo, bool ZTpz);
// As tTrwania, less the set-up reduction when ZTpz and set-up times are in
// use (with them off neither the set-up nor its reduction counts).
int32_t tTrwaniaNormatywny(const THPole& whpo, bool ZTpz);
// tZak - tRozpoczeciaTpz (ZTpz is not used).
int32_t tTrwaniaRzeczywisty(const THPole& whpo, bool ZTpz);
// One production batch: B x t - round(B x tjRed / LiczbaSztuk), B being the
// order's batch size. A batch quantity of 0 leaves no reduction share.
int32_t tTrwaniaLotSizeNormatywny(const THPole& whpo);
// The share of the nominal duration after which the next field may start
// (NastepnaPoProcentach per cent, rounded up; a negative nominal counts 0).
int32_t tTrwaniaZaZ(const THPole& whpo);
// t x LiczbaSztuk + the raw set-up, whatever the setting: Gupta's rule.
int32_t tzGupt(const THPole& whpo);
// The start, but never before 0 on an operation field.
int32_t tRozpoczeciaTpz(const THPole& whpo);
