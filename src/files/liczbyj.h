// Number texts of the JSON model and settings files, both directions. Reals
// are written in the shortest general form that reads back to the same value
// within the width's digits (single 7 or 9, double 15 or 17, extended 15 or
// 18), with "." and "E"; NaN and the infinities are the strings "NaN", "+Inf"
// and "-Inf". Reading is independent of the C locale.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/currency.h"
#include "platform/tdatetime.h"

// JSON value texts: a number, or the quoted special value.
QString TekstLiczbyJ(float wartosc);
QString TekstLiczbyJ(double wartosc);
QString TekstLiczbyJ(long double wartosc);
// The day count since 1899-12-30, the time of day as fraction.
QString TekstLiczbyJ(TDateTime wartosc);
// Decimal text with "." and no trailing zeros ("100", "12.5", "-0.0001").
QString TekstLiczbyJ(Currency wartosc);

// A JSON number text (or "NaN", "+Inf", "-Inf") as the value nearest to it;
// false for anything else and for a value outside the type's range
// (an overflow or an underflow to zero).
bool LiczbaZTekstuJ(const QString& tekst, float& wynik);
bool LiczbaZTekstuJ(const QString& tekst, double& wynik);
bool LiczbaZTekstuJ(const QString& tekst, long double& wynik);
// Exact to the ten-thousandth (more decimals round halves to even); false
// outside the currency range.
bool LiczbaZTekstuJ(const QString& tekst, Currency& wynik);
// An optional "-" and decimal digits within the 64-bit range.
bool LiczbaZTekstuJ(const QString& tekst, int64_t& wynik);
