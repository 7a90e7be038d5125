// Time zero and the time unit of the model, and the conversions between counts
// of time units and date-times that every date of the model goes through. The
// central object inherits them, so callers write O_S->IncJednostkeCzasu(...).
//
// A unit code outside 0..7 is kept as set (so the settings file writes back
// what it read) but counts and adds as minutes; a multiple below 1 counts as 1. Dates are
// held within the calendar (0001-01-01 00:00:00.000 to 9999-12-31
// 23:59:59.999): an addition that would leave it stops at its first or last
// moment.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/ustawienia.h"
#include "platform/tdatetime.h"

class TModelCzasu {
public:
    // Base unit codes of J_C::Podstawowa.
    enum : int32_t {
        kMilisekunda = 0,
        kSekunda = 1,
        kMinuta = 2,
        kGodzina = 3,
        kDzien = 4,
        kTydzien = 5,
        kMiesiac = 6,
        kRok = 7,
    };

    TDateTime CzasZero() const { return czas_zero; }
    const J_C& JednostkaCzasu() const { return jedn_czasu; }

    // Stores dt without its milliseconds and shows it in status panel 1.
    void SetCzasZero(TDateTime dt);
    // Stores the unit and shows it in status panel 2.
    void SetJednostkaCzasu(const J_C& value);

    // The moment Liczba time units after dt (before it when negative).
    TDateTime IncJednostkeCzasu(TDateTime dt, int32_t Liczba) const;
    // Time units between two moments, never negative, not rounded.
    double JednostekCzasuBetween(TDateTime dt_bazowa, TDateTime data) const;
    // Signed time units from time zero to dt.
    double JednostekOdCzasuZero(TDateTime dt) const;
    // Base units from 1899-12-30 00:00 to time zero when the Gantt chart shows
    // calendar dates (dateTimeFormat), else 0.
    double KorektaCzasuZero(bool dateTimeFormat) const;

    // Minutes as days, hours and minutes ("1 dni 1h 0m"); "0" for zero or less.
    static QString MinutyToCzas(int32_t min);
    // A Polish weekday name or abbreviation as 1 (Monday) .. 7 (Sunday);
    // anything else gives 1.
    static uint16_t StringToNrDnia(const QString& s);

    // Filled by the options window while it exists and cleared when it
    // closes: puts a newly set time zero into its date and time pickers.
    std::function<void(TDateTime)> PokazCzasZeroWOpcjach;

    // Time zero and the time unit as the settings file keeps them; each
    // field's address is taken from the TModelCzasu object.
    static std::vector<TOpisPola> PolaStanu();

private:
    // The unit as the conversions use it.
    int32_t Podstawowa() const;
    int32_t Krotnosc() const;

    TDateTime czas_zero;
    J_C jedn_czasu;
};
