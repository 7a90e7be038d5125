/*
 * Checks the time model: adding time units to a date, counting units between two dates, and
 * showing the unit and time zero. A unit is a base code with a multiple, so minutes with multiple
 * 15 make a quarter of an hour. Dates are TDateTime values, days stored as a double with 0 at
 * 1899-12-30. Most tests run a table of cases through a model built by Model; the setters also
 * write to the status panels of the main window, which the tests read back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/modelczasu.h"
#include "app/stanoknaglownego.h"
#include "platform/formatdatetime.h"

namespace {

// Short names for the base unit codes, which run from 0 to 7. Numbers such as -1, 8, 9, 12 or 42
// in the tables lie outside that range on purpose.
constexpr int32_t kMs = TModelCzasu::kMilisekunda;
constexpr int32_t kS = TModelCzasu::kSekunda;
constexpr int32_t kMin = TModelCzasu::kMinuta;
constexpr int32_t kH = TModelCzasu::kGodzina;
constexpr int32_t kD = TModelCzasu::kDzien;
constexpr int32_t kTydz = TModelCzasu::kTydzien;
constexpr int32_t kMc = TModelCzasu::kMiesiac;
constexpr int32_t kRok = TModelCzasu::kRok;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();

TDateTime DT(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return EncodeDateTime(y, mo, d, h, mi, s, ms);
}

// The first and last moments of the calendar, years 1 to 9999. Additions that would go past them
// stop here.
const TDateTime kPierwszaChwila = DT(1, 1, 1);
const TDateTime kOstatniaChwila = DT(9999, 12, 31, 23, 59, 59, 999);

QString Tekst(TDateTime dt)
{
    // Seventeen significant digits identify a double exactly, so a failure message can tell apart
    // two values that print as the same date.
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), dt) + QStringLiteral(" (")
           + QString::number(dt.Value(), 'g', 17) + u')';
}

// Leaving out czasZero puts time zero at the date origin, which does not matter to tests that just
// add or count between two dates.
TModelCzasu Model(int32_t podstawowa, int32_t krotnosc, TDateTime czasZero = TDateTime())
{
    TModelCzasu m;
    m.SetJednostkaCzasu(J_C{podstawowa, krotnosc});
    m.SetCzasZero(czasZero);
    return m;
}

// One addition: liczba units of podstawowa times krotnosc are added to dt. With minutes, multiple
// 15 and liczba 3 that is 45 minutes, from 08:30 to 09:15.
struct TDodawanie {
    int32_t podstawowa;
    int32_t krotnosc;
    TDateTime dt;
    int32_t liczba;
    TDateTime wynik;
    // Counting back from dt to the result gives |liczba| units exactly.
    bool liczySieDokladnie;
};

TEST(ModelCzasu, IncJednostkeCzasuAddsEachBaseUnitWithItsMultiple)
{
    const TDateTime t = DT(2024, 3, 15, 8, 30, 15, 250);
    // Months and years move by the calendar and keep the day if the target month has it, otherwise
    // they take its last day: January 31 plus one month is February 29 in 2024 and February 28 in
    // 2023. Counting uses average lengths instead, so these rows are not counted back.
    const std::vector<TDodawanie> przypadki = {
        {kMs, 1, t, 5, DT(2024, 3, 15, 8, 30, 15, 255), true},
        {kMs, 7, t, -3, DT(2024, 3, 15, 8, 30, 15, 229), true},
        {kS, 1, t, 90, DT(2024, 3, 15, 8, 31, 45, 250), true},
        {kS, 10, t, -2, DT(2024, 3, 15, 8, 29, 55, 250), true},
        {kMin, 15, t, 3, DT(2024, 3, 15, 9, 15, 15, 250), true},
        {kMin, 1, t, -31, DT(2024, 3, 15, 7, 59, 15, 250), true},
        {kH, 2, t, 13, DT(2024, 3, 16, 10, 30, 15, 250), true},
        {kD, 1, t, -20, DT(2024, 2, 24, 8, 30, 15, 250), true},
        {kTydz, 2, t, 1, DT(2024, 3, 29, 8, 30, 15, 250), true},
        {kTydz, 1, t, -3, DT(2024, 2, 23, 8, 30, 15, 250), true},
        {kMc, 1, DT(2024, 1, 31, 10, 20, 30), 1, DT(2024, 2, 29, 10, 20, 30), false},
        {kMc, 1, DT(2023, 1, 31, 10, 20, 30), 1, DT(2023, 2, 28, 10, 20, 30), false},
        {kMc, 3, DT(2024, 8, 31, 23, 59, 59, 999), 1, DT(2024, 11, 30, 23, 59, 59, 999), false},
        {kMc, 1, DT(2024, 3, 31, 6, 0), -1, DT(2024, 2, 29, 6, 0), false},
        {kMc, 2, DT(2024, 11, 15), 1, DT(2025, 1, 15), false},
        {kRok, 1, DT(2024, 2, 29, 12, 0), 1, DT(2025, 2, 28, 12, 0), false},
        {kRok, 2, DT(2024, 2, 29, 12, 0), -2, DT(2020, 2, 29, 12, 0), false},
        // A code outside 0..7 adds minutes, a multiple below 1 counts as 1.
        {12, 1, t, 2, DT(2024, 3, 15, 8, 32, 15, 250), true},
        {kH, 0, t, 1, DT(2024, 3, 15, 9, 30, 15, 250), true},
        {kH, -4, t, 1, DT(2024, 3, 15, 9, 30, 15, 250), true},
        // Before 1899-12-30 the stored value reads day and time apart:
        // -1.25 is 1899-12-29 06:00.
        {kH, 1, TDateTime(-1.25), 20, DT(1899, 12, 30, 2, 0), true},
        {kH, 1, DT(1899, 12, 30, 2, 0), -20, TDateTime(-1.25), true},
    };
    for (const TDodawanie& p : przypadki) {
        const TModelCzasu m = Model(p.podstawowa, p.krotnosc);
        SCOPED_TRACE(testing::Message() << "unit " << p.podstawowa << " x" << p.krotnosc << " from "
                                        << Tekst(p.dt).toStdString() << " by " << p.liczba);
        const TDateTime wynik = m.IncJednostkeCzasu(p.dt, p.liczba);
        // The sum must match to the last bit of the double; a tolerance is allowed just for the
        // counting back.
        EXPECT_EQ(wynik.Value(), p.wynik.Value()) << Tekst(wynik).toStdString();
        if (p.liczySieDokladnie) {
            // The distance carries no sign, so both directions give the absolute count.
            EXPECT_NEAR(m.JednostekCzasuBetween(p.dt, wynik), std::abs(p.liczba), 1e-3);
            EXPECT_NEAR(m.JednostekCzasuBetween(wynik, p.dt), std::abs(p.liczba), 1e-3);
        }
    }
}

TEST(ModelCzasu, IncJednostkeCzasuByZeroReturnsTheDateTimeUntouched)
{
    // Neither value would survive being taken apart into date and time: one has digits below a
    // millisecond, the other lies far past the year 9999. A count of zero must therefore hand back
    // the very same double.
    const TDateTime ulamkowy(45366.123456789012);
    const TDateTime pozaKalendarzem(1.0e9);
    for (int32_t podstawowa : {kMs, kS, kMin, kD, kMc, kRok, 42}) {
        const TModelCzasu m = Model(podstawowa, 3);
        EXPECT_EQ(m.IncJednostkeCzasu(ulamkowy, 0).Value(), ulamkowy.Value()) << podstawowa;
        EXPECT_EQ(m.IncJednostkeCzasu(pozaKalendarzem, 0).Value(), pozaKalendarzem.Value()) << podstawowa;
    }
}

struct TDuzaLiczba {
    int32_t podstawowa;
    int32_t krotnosc;
    int32_t liczba;
    TDateTime wynik;
};

TEST(ModelCzasu, IncJednostkeCzasuWithHugeCountsStopsAtTheCalendarEndsInsteadOfWrapping)
{
    const TDateTime t = DT(2024, 1, 1, 12, 0);
    // 2147483647 minutes are about 4083 years, which still fits when starting from 2024; twice
    // that does not. With both factors at the maximum the product is near 4.6e18, and turning such
    // weeks into days or years into months would overflow even 64 bits. For single years the edges
    // are exact: 2024 + 7975 is 9999 and fits, while 7976 stops at the last moment.
    const std::vector<TDuzaLiczba> przypadki = {
        // Fits: exactly 2147483647 minutes later.
        {kMin, 1, kMaxInt, IncMinute(t, kMaxInt)},
        // A 32-bit product would wrap to -2 minutes.
        {kMin, 2, kMaxInt, kOstatniaChwila},
        {kMin, 2, kMinInt, kPierwszaChwila},
        {kMs, kMaxInt, kMaxInt, kOstatniaChwila},
        {kMs, kMaxInt, kMinInt, kPierwszaChwila},
        {kTydz, kMaxInt, kMaxInt, kOstatniaChwila},
        {kTydz, kMaxInt, -kMaxInt, kPierwszaChwila},
        {kMc, kMaxInt, kMaxInt, kOstatniaChwila},
        {kMc, 1, kMinInt, kPierwszaChwila},
        {kRok, kMaxInt, kMaxInt, kOstatniaChwila},
        {kRok, kMaxInt, kMinInt, kPierwszaChwila},
        {kRok, 1, 7975, DT(9999, 1, 1, 12, 0)},
        {kRok, 1, 7976, kOstatniaChwila},
        {kRok, 1, -2023, DT(1, 1, 1, 12, 0)},
        {kRok, 1, -2024, kPierwszaChwila},
    };
    for (const TDuzaLiczba& p : przypadki) {
        const TModelCzasu m = Model(p.podstawowa, p.krotnosc);
        const TDateTime wynik = m.IncJednostkeCzasu(t, p.liczba);
        EXPECT_EQ(wynik.Value(), p.wynik.Value())
            << "unit " << p.podstawowa << " x" << p.krotnosc << " by " << p.liczba << ": "
            << Tekst(wynik).toStdString();
    }
}

// One count between a and b. The expected number may have a fraction, because the base units are
// divided by the multiple.
struct TLiczenie {
    int32_t podstawowa;
    int32_t krotnosc;
    TDateTime a;
    TDateTime b;
    double jednostek;
};

TEST(ModelCzasu, JednostekCzasuBetweenCountsEachBaseUnitInBothDirections)
{
    const TDateTime poludnie = DT(2024, 5, 6, 12, 0);
    // Minutes, hours, days and weeks count whole elapsed units before the division: 10:00 to
    // 12:59:59 is 2 hours, and 5 days with multiple 2 give 2.5. Seconds are cut at each moment
    // first, so 0.999 to 2.000 gives 2. Months and years keep their fraction and use averages of
    // 30.4375 and 365.25 days, so 45 days are about 1.478 months.
    const std::vector<TLiczenie> przypadki = {
        {kMs, 1, poludnie, poludnie + 1.5 / MSecsPerDay, 1.5},
        {kMs, 4, poludnie, DT(2024, 5, 6, 12, 0, 1), 250.0},
        {kS, 1, DT(2024, 5, 6, 12, 0, 0, 999), DT(2024, 5, 6, 12, 0, 2), 2.0},
        {kS, 2, poludnie, DT(2024, 5, 6, 12, 0, 3), 1.5},
        {kMin, 1, DT(2024, 5, 6, 12, 0, 59), DT(2024, 5, 6, 12, 1, 0), 0.0},
        {kMin, 1, poludnie, DT(2024, 5, 6, 12, 1, 0), 1.0},
        {kMin, 15, poludnie, DT(2024, 5, 6, 12, 40), 40.0 / 15.0},
        {kH, 1, DT(2024, 5, 6, 10, 0), DT(2024, 5, 6, 12, 59, 59), 2.0},
        {kD, 1, poludnie, DT(2024, 5, 10, 11, 0), 3.0},
        {kD, 2, poludnie, DT(2024, 5, 11, 12, 0), 2.5},
        {kTydz, 1, poludnie, DT(2024, 5, 19, 12, 0), 1.0},
        {kTydz, 2, poludnie, DT(2024, 6, 3, 12, 0), 2.0},
        {kMc, 1, poludnie, poludnie + 45.0, 45.0 / 30.4375},
        {kMc, 3, poludnie, poludnie + 45.0, 45.0 / 30.4375 / 3.0},
        {kRok, 1, poludnie, poludnie + 730.5, 2.0},
        {kRok, 4, poludnie, poludnie + 365.25, 0.25},
        // Unknown codes count as minutes, a multiple below 1 as 1.
        {-1, 1, poludnie, DT(2024, 5, 6, 13, 0), 60.0},
        {8, 0, poludnie, DT(2024, 5, 6, 13, 0), 60.0},
        // Before 1899-12-30: -1.75 is 1899-12-29 18:00, -1.25 is 06:00.
        {kH, 1, TDateTime(-1.75), TDateTime(-1.25), 12.0},
        {kMs, 1, TDateTime(-1.75), TDateTime(-1.25), 12.0 * MSecsPerHour},
    };
    for (const TLiczenie& p : przypadki) {
        const TModelCzasu m = Model(p.podstawowa, p.krotnosc);
        SCOPED_TRACE(testing::Message() << "unit " << p.podstawowa << " x" << p.krotnosc << " "
                                        << Tekst(p.a).toStdString() << " .. " << Tekst(p.b).toStdString());
        EXPECT_NEAR(m.JednostekCzasuBetween(p.a, p.b), p.jednostek, 1e-3);
        EXPECT_NEAR(m.JednostekCzasuBetween(p.b, p.a), p.jednostek, 1e-3);
    }
}

TEST(ModelCzasu, SecondsAreTruncatedTowardZeroOnEachSideOf1970)
{
    const TModelCzasu m = Model(kS, 1);
    const TDateTime epoka = DT(1970, 1, 1);
    const double sekunda = 1.0 / 86400.0;
    // Cutting toward zero turns both -0.5 and +0.5 into 0, so the moments on the next line, one
    // second apart, also count as 0.
    EXPECT_EQ(m.JednostekCzasuBetween(epoka - 0.5 * sekunda, epoka), 0.0);
    EXPECT_EQ(m.JednostekCzasuBetween(epoka - 0.5 * sekunda, epoka + 0.5 * sekunda), 0.0);
    // -1 and +1 whole seconds, though the moments lie 3 seconds apart.
    EXPECT_EQ(m.JednostekCzasuBetween(epoka - 1.5 * sekunda, epoka + 1.5 * sekunda), 2.0);
    // Away from 1970 both sides truncate the same way.
    EXPECT_EQ(m.JednostekCzasuBetween(epoka + 10.4 * sekunda, epoka + 12.6 * sekunda), 2.0);
    // Here -12.6 becomes -12 and -10.4 becomes -10, which leaves 2 although the moments are 2.2
    // seconds apart.
    EXPECT_EQ(m.JednostekCzasuBetween(epoka - 12.6 * sekunda, epoka - 10.4 * sekunda), 2.0);
}

TEST(ModelCzasu, MillisecondCountIsNotRounded)
{
    const TModelCzasu m = Model(kMs, 1);
    const TDateTime t = DT(2024, 5, 6, 12, 0);
    const double wynik = m.JednostekCzasuBetween(t, t + 0.3 / MSecsPerDay);
    // A double near 45418 days has steps of about 0.0006 milliseconds, so 0.3 cannot come back
    // exactly and needs the tolerance.
    EXPECT_NEAR(wynik, 0.3, 1e-3);
}

TEST(ModelCzasu, JednostekOdCzasuZeroIsSignedAroundTimeZero)
{
    const TDateTime zero = DT(2024, 5, 6, 8, 0);
    const TModelCzasu m = Model(kMin, 15, zero);
    // An hour is four units of 15 minutes. The sign tells the side of time zero, which
    // JednostekCzasuBetween does not show for the same two moments.
    EXPECT_EQ(m.JednostekOdCzasuZero(DT(2024, 5, 6, 9, 0)), 4.0);
    EXPECT_EQ(m.JednostekOdCzasuZero(DT(2024, 5, 6, 7, 0)), -4.0);
    EXPECT_EQ(m.JednostekCzasuBetween(zero, DT(2024, 5, 6, 7, 0)), 4.0);
    EXPECT_EQ(m.JednostekOdCzasuZero(zero), 0.0);
    // Back and forth from a count.
    EXPECT_EQ(m.JednostekOdCzasuZero(m.IncJednostkeCzasu(zero, -37)), -37.0);
    // 1000 units are 15000 minutes, that is 10 days and 10 hours, and must come back without
    // rounding error.
    EXPECT_EQ(m.JednostekOdCzasuZero(m.IncJednostkeCzasu(zero, 1000)), 1000.0);
}

TEST(ModelCzasu, KorektaCzasuZeroCountsBaseUnitsFromTheDateOriginOnlyForCalendarDates)
{
    const TModelCzasu minuty = Model(kMin, 15, DT(1900, 1, 1, 6, 0));
    EXPECT_EQ(minuty.KorektaCzasuZero(false), 0.0);
    // January 1, 1900 lies 2 days after the origin, so 06:00 gives 2 * 1440 + 360 = 3240 minutes.
    // The multiple 15 is not applied; with it the result would be 216.
    EXPECT_DOUBLE_EQ(minuty.KorektaCzasuZero(true), 2 * 1440.0 + 360.0);
    const TModelCzasu dni = Model(kD, 7, DT(2024, 1, 1));
    EXPECT_DOUBLE_EQ(dni.KorektaCzasuZero(true), DT(2024, 1, 1).Value());
}

TEST(ModelCzasu, SetCzasZeroDropsMillisecondsAndShowsTheStart)
{
    TModelCzasu m;
    TDateTime pokazany;
    int ilePokazan = 0;
    // The callback has to receive the value already cut to whole seconds, once per call of
    // SetCzasZero.
    m.PokazCzasZeroWOpcjach = [&](TDateTime dt) {
        pokazany = dt;
        ++ilePokazan;
    };
    m.SetCzasZero(DT(2024, 3, 15, 8, 30, 15, 500));
    EXPECT_EQ(m.CzasZero().Value(), DT(2024, 3, 15, 8, 30, 15).Value());
    EXPECT_EQ(StanOknaGlownego().StatusPanels[1], QStringLiteral("Start: (0) 15.03.2024 08:30:15"));
    EXPECT_EQ(ilePokazan, 1);
    EXPECT_EQ(pokazany.Value(), m.CzasZero().Value());

    m.SetCzasZero(DT(2024, 3, 16));
    EXPECT_EQ(StanOknaGlownego().StatusPanels[1], QStringLiteral("Start: (0) 16.03.2024 00:00:00"));
    // Before 1899-12-30 the whole second below is still the earlier one.
    m.SetCzasZero(TDateTime(-1.25 - 0.5 / 86400.0));
    // The fraction runs forward from midnight even in a negative value, so the input means
    // 06:00:00.5 on 1899-12-29. Dropping the half second gives -1.25; rounding the raw number down
    // would move to a later time.
    EXPECT_EQ(m.CzasZero().Value(), TDateTime(-1.25).Value());
}

TEST(ModelCzasu, SetJednostkaCzasuStoresTheUnitAndShowsItInEffect)
{
    struct TPrzypadek {
        J_C jednostka;
        const char* tekst;
    };
    // The last row pairs an unknown code with multiple 0. The model keeps both as given, while the
    // panel shows the unit that calculations use, 1 minute.
    const std::vector<TPrzypadek> przypadki = {
        {{kMin, 1}, "Jednostka czasu: 1 min (minuta)(s)"},
        {{kD, 3}, "Jednostka czasu: 3 d (dzień)(s)"},
        {{kTydz, 2}, "Jednostka czasu: 2 tydzień(s)"},
        {{kMs, 250}, "Jednostka czasu: 250 ms (milisekunda)(s)"},
        {{kRok, 1}, "Jednostka czasu: 1 y (rok)(s)"},
        {{9, 0}, "Jednostka czasu: 1 min (minuta)(s)"},
    };
    for (const TPrzypadek& p : przypadki) {
        TModelCzasu m;
        m.SetJednostkaCzasu(p.jednostka);
        EXPECT_EQ(m.JednostkaCzasu().Podstawowa, p.jednostka.Podstawowa);
        EXPECT_EQ(m.JednostkaCzasu().Krotnosc, p.jednostka.Krotnosc);
        EXPECT_EQ(StanOknaGlownego().StatusPanels[2], QString::fromUtf8(p.tekst));
    }
}

TEST(ModelCzasu, StartsAtTheDateOriginInMillisecondsWithoutAMultiple)
{
    const TModelCzasu m;
    EXPECT_EQ(m.CzasZero().Value(), 0.0);
    EXPECT_EQ(m.JednostkaCzasu().Podstawowa, 0);
    EXPECT_EQ(m.JednostkaCzasu().Krotnosc, 0);
    // The unset multiple counts as 1 instead of dividing by zero.
    EXPECT_EQ(m.JednostekOdCzasuZero(TDateTime(1.0)), 86400000.0);
    // Code 0 counts milliseconds, and 86400000 of them make the one day expected here.
    EXPECT_EQ(m.IncJednostkeCzasu(TDateTime(), 86400000).Value(), 1.0);
}

TEST(ModelCzasu, MinutyToCzasShowsDaysHoursAndMinutes)
{
    // Zero and negative input give a bare "0". Days appear from 1440 minutes on, and hours are
    // shown even when they are 0. The largest value splits into 1491308 * 1440 minutes and a rest
    // of 127, which is 2h 7m.
    const std::vector<std::pair<int32_t, const char*>> przypadki = {
        {0, "0"},
        {-5, "0"},
        {kMinInt, "0"},
        {1, "0h 1m"},
        {59, "0h 59m"},
        {60, "1h 0m"},
        {61, "1h 1m"},
        {1439, "23h 59m"},
        {1440, "1 dni 0h 0m"},
        {1500, "1 dni 1h 0m"},
        {2 * 1440 + 61, "2 dni 1h 1m"},
        {kMaxInt, "1491308 dni 2h 7m"},
    };
    for (const auto& [minuty, tekst] : przypadki)
        EXPECT_EQ(TModelCzasu::MinutyToCzas(minuty), QString::fromUtf8(tekst)) << minuty;
}

TEST(ModelCzasu, StringToNrDniaReadsPolishWeekdays)
{
    // Letter case is ignored, and "sroda" without Polish letters is still read. Text that fits no
    // day, such as "P", "S" or an empty string, gives 1, so a caller cannot tell it from Monday.
    const std::vector<std::pair<const char*, uint16_t>> przypadki = {
        {"Poniedziałek", 1}, {"Pn", 1},       {"pn", 1},     {"Wtorek", 2},   {"wt", 2},
        {"Środa", 3},        {"Śr", 3},       {"śr", 3},     {"sroda", 3},    {"Czwartek", 4},
        {"Cz", 4},           {"Piątek", 5},   {"Pt", 5},     {"PIĄTEK", 5},   {"Sobota", 6},
        {"So", 6},           {"Niedziela", 7}, {"Nd", 7},    {"N", 7},        {"", 1},
        {"xyz", 1},          {"P", 1},        {"S", 1},      {"Śo", 1},
    };
    for (const auto& [nazwa, nr] : przypadki)
        EXPECT_EQ(TModelCzasu::StringToNrDnia(QString::fromUtf8(nazwa)), nr) << nazwa;
}

} // namespace
