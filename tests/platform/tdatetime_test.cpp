/*
 * Checks dates held as a double: whole days counted from 1899-12-30, with the time of day as the
 * fraction. The first tests compare encoding and decoding with literal day numbers; later ones
 * build their expected moments with those same encoders, so a failure at the top can explain
 * failures further down. Values before day 0 get special attention, because their fraction still
 * runs forward from midnight and plain addition goes wrong there. The rest covers calendar steps,
 * whole units between moments, Qt conversions and the clock.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "platform/econverterror.h"
#include "platform/tdatetime.h"

namespace {

struct TYmd {
    int y, m, d;
};

struct TSerialCase {
    TYmd date;
    double serial;
};

TEST(TDateTime, EncodesAndDecodesDatesAroundTheEpoch)
{
    // 28 February 1900 is 60 and 1 March is 61, with no number between them, since 1900 is not a
    // leap year. The first and last supported days, in years 1 and 9999, are here too.
    const TSerialCase cases[] = {
        {{1899, 12, 30}, 0},      {{1899, 12, 31}, 1},      {{1899, 12, 29}, -1},
        {{1900, 1, 1}, 2},        {{1900, 2, 28}, 60},      {{1900, 3, 1}, 61},
        {{1970, 1, 1}, 25569},    {{2000, 1, 1}, 36526},    {{2000, 2, 29}, 36585},
        {{2024, 2, 29}, 45351},   {{2024, 3, 1}, 45352},    {{2100, 3, 1}, 73110},
        {{1, 1, 1}, -693593},     {{9999, 12, 31}, 2958465}, {{1800, 1, 1}, -36522},
    };
    for (const TSerialCase& c : cases) {
        const TDateTime encoded = EncodeDate(c.date.y, c.date.m, c.date.d);
        EXPECT_EQ(encoded.Value(), c.serial) << c.date.y << "-" << c.date.m << "-" << c.date.d;
        uint16_t y = 0, m = 0, d = 0;
        // Decodes the literal number and not the encoded result, so a mistake made in both
        // directions cannot cancel itself out.
        DecodeDate(TDateTime(c.serial), y, m, d);
        EXPECT_EQ(y, c.date.y) << c.serial;
        EXPECT_EQ(m, c.date.m) << c.serial;
        EXPECT_EQ(d, c.date.d) << c.serial;
    }
}

// Below zero the whole part names the day and the fraction, without its sign, the time: -1.25 is
// day -1 at 06:00, not a quarter of a day before it.
TEST(TDateTime, NegativeValuesNameTheDayAndTheTimeSeparately)
{
    uint16_t y, m, d, h, n, s, ms;
    DecodeDateTime(TDateTime(-1.25), y, m, d, h, n, s, ms);
    EXPECT_EQ((std::array<int, 5>{y, m, d, h, n}), (std::array<int, 5>{1899, 12, 29, 6, 0}));

    // -0.5 is day 0 at noon, the same moment as 0.5.
    DecodeDateTime(TDateTime(-0.5), y, m, d, h, n, s, ms);
    EXPECT_EQ((std::array<int, 4>{y, m, d, h}), (std::array<int, 4>{1899, 12, 30, 12}));

    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0).Value(), -1.25);
    // 28 December 1899 is day -2 and 18:00 is 0.75, so the time is subtracted: -2 - 0.75 = -2.75.
    EXPECT_EQ(EncodeDateTime(1899, 12, 28, 18, 0, 0, 0).Value(), -2.75);
    EXPECT_EQ(ComposeDateTime(TDateTime(-1), TDateTime(0.25)).Value(), -1.25);
    EXPECT_EQ(DateOf(TDateTime(-1.25)).Value(), -1.0);
    EXPECT_EQ(TimeOf(TDateTime(-1.25)).Value(), 0.25);
}

// Century years are leap years only when 400 divides them, which separates 2000 from 1900 and
// 2100.
TEST(TDateTime, LeapYearsAndMonthEnds)
{
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInAMonth(1900, 2), 28);
    EXPECT_EQ(DaysInAMonth(2000, 2), 29);
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2100, 2), 28);
    EXPECT_EQ(DaysInAMonth(2023, 4), 30);
    EXPECT_EQ(DaysInAMonth(2023, 12), 31);
    // A month that does not exist has 0 days; no exception is thrown.
    EXPECT_EQ(DaysInAMonth(2023, 13), 0);
    EXPECT_EQ(DaysInMonth(EncodeDate(2024, 2, 10)), 29);
}

TEST(TDateTime, ImpossibleDatesAndTimesAreRefused)
{
    const TYmd badDates[] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 0, 1},
                             {2024, 4, 31}, {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const TYmd& b : badDates) {
        // 7.0 is a marker: a refused date must leave the caller's variable as it was.
        TDateTime result(7.0);
        EXPECT_FALSE(TryEncodeDate(b.y, b.m, b.d, result)) << b.y << "-" << b.m << "-" << b.d;
        EXPECT_EQ(result.Value(), 7.0);
        EXPECT_THROW(EncodeDate(b.y, b.m, b.d), EConvertError);
    }
    TDateTime t;
    // The last millisecond of the day is the upper limit; 24:00 below is refused and not carried
    // into the next day.
    EXPECT_TRUE(TryEncodeTime(23, 59, 59, 999, t));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, t));
    EXPECT_FALSE(TryEncodeTime(12, 60, 0, 0, t));
    EXPECT_FALSE(TryEncodeTime(12, 0, 60, 0, t));
    EXPECT_FALSE(TryEncodeTime(12, 0, 0, 1000, t));
    EXPECT_FALSE(TryEncodeTime(-1, 0, 0, 0, t));
    EXPECT_FALSE(TryEncodeDateTime(2023, 2, 29, 12, 0, 0, 0, t));
    // The conversion error is an invalid_argument for generic handlers.
    EXPECT_THROW(EncodeTime(25, 0, 0, 0), std::invalid_argument);
}

TEST(TDateTime, TimeOfDayDecodesToTheNearestMillisecond)
{
    // Half and quarter days are exact in binary, so they can be compared without tolerance.
    EXPECT_EQ(EncodeTime(12, 0, 0, 0).Value(), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0).Value(), 0.25);
    const TDateTime t = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
    EXPECT_EQ(HourOf(t), 14);
    EXPECT_EQ(MinuteOf(t), 7);
    EXPECT_EQ(SecondOf(t), 9);
    EXPECT_EQ(MilliSecondOf(t), 45);
    EXPECT_EQ(YearOf(t), 2024);
    EXPECT_EQ(MonthOf(t), 3);
    EXPECT_EQ(DayOf(t), 5);
    // A hair before midnight is the next day at 00:00:00.000.
    const TDateTime almost(45351.0 + 1.0 - 1e-10);
    EXPECT_EQ(DateOf(almost).Value(), 45352.0);
    EXPECT_EQ(HourOf(almost), 0);
    // 0.3 ms rounds down, 0.7 ms up.
    EXPECT_EQ(MilliSecondOf(TDateTime(0.5 + 0.3 / MSecsPerDay)), 0);
    EXPECT_EQ(MilliSecondOf(TDateTime(0.5 + 0.7 / MSecsPerDay)), 1);
}

// The two functions number the days differently: DayOfWeek() runs from Sunday 1 to Saturday 7,
// DayOfTheWeek() from Monday 1 to Sunday 7. The week starts on Monday, so Sunday 10 March belongs
// to the week of the 4th.
TEST(TDateTime, DaysOfTheWeek)
{
    struct TCase {
        TDateTime date;
        int dayOfWeek;
        int iso;
        TDateTime monday;
    };
    const TCase cases[] = {
        {TDateTime(0), 7, 6, TDateTime(-5)},                               // Saturday
        {TDateTime(-1.5), 6, 5, TDateTime(-5)},                            // Friday 1899-12-29
        {EncodeDate(2024, 3, 5), 3, 2, EncodeDate(2024, 3, 4)},            // Tuesday
        {EncodeDate(2024, 3, 10), 1, 7, EncodeDate(2024, 3, 4)},           // Sunday
        {EncodeDate(2024, 3, 11) + 0.9, 2, 1, EncodeDate(2024, 3, 11)},    // Monday evening
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(DayOfWeek(c.date), c.dayOfWeek) << c.date.Value();
        EXPECT_EQ(DayOfTheWeek(c.date), c.iso) << c.date.Value();
        // The start of the week has no time part: Monday evening gives the same Monday at
        // midnight.
        EXPECT_EQ(StartOfTheWeek(c.date).Value(), c.monday.Value()) << c.date.Value();
    }
}

// The month is moved first and the day then cut to that month's length. 31 May 2024 plus 13 months
// is June 2025, which has 30 days, so the result is the 30th.
TEST(TDateTime, IncMonthClipsToTheMonthEndAndKeepsTheTime)
{
    struct TCase {
        TYmd from;
        int months;
        TYmd to;
    };
    const TCase cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},  {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}}, {{2024, 12, 15}, 1, {2025, 1, 15}},
        {{2024, 1, 15}, -1, {2023, 12, 15}}, {{2024, 5, 31}, 13, {2025, 6, 30}},
        {{2024, 2, 29}, -25, {2022, 1, 29}}, {{2024, 8, 31}, 0, {2024, 8, 31}},
    };
    for (const TCase& c : cases) {
        // Both sides carry 10:30, so a step that lost the time would fail.
        const TDateTime from = EncodeDateTime(c.from.y, c.from.m, c.from.d, 10, 30, 0, 0);
        const TDateTime to = EncodeDateTime(c.to.y, c.to.m, c.to.d, 10, 30, 0, 0);
        EXPECT_EQ(IncMonth(from, c.months).Value(), to.Value())
            << c.from.y << "-" << c.from.m << "-" << c.from.d << " + " << c.months;
    }
    EXPECT_EQ(IncYear(EncodeDate(2024, 2, 29)).Value(), EncodeDate(2025, 2, 28).Value());
    EXPECT_EQ(IncYear(EncodeDate(2024, 2, 29), 4).Value(), EncodeDate(2028, 2, 29).Value());
    // Day -1 at 06:00 moves to a date after day 0, where the time has to be added instead of
    // subtracted.
    EXPECT_EQ(IncMonth(TDateTime(-1.25), 1).Value(), EncodeDateTime(1900, 1, 29, 6, 0, 0, 0).Value());
    // The result would fall in year 10000, past the last supported date, so it throws.
    EXPECT_THROW(IncYear(EncodeDate(9999, 6, 1)), EConvertError);
}

TEST(TDateTime, SmallIncrementsMoveAlongTheTimeLine)
{
    const TDateTime evening = EncodeDateTime(2024, 3, 5, 23, 30, 0, 0);
    EXPECT_EQ(IncHour(evening).Value(), EncodeDateTime(2024, 3, 6, 0, 30, 0, 0).Value());
    EXPECT_EQ(IncMinute(evening, -90).Value(), EncodeDateTime(2024, 3, 5, 22, 0, 0, 0).Value());
    EXPECT_EQ(IncSecond(evening, 1800).Value(), EncodeDate(2024, 3, 6).Value());
    EXPECT_EQ(IncMilliSecond(evening, 1).Value(), EncodeDateTime(2024, 3, 5, 23, 30, 0, 1).Value());
    EXPECT_EQ(IncDay(evening, 2).Value(), EncodeDateTime(2024, 3, 7, 23, 30, 0, 0).Value());
    // Across the epoch: six hours before day 0 is 1899-12-29 18:00 (-1.75), and back.
    EXPECT_EQ(IncHour(TDateTime(0), -6).Value(), -1.75);
    // Adding 0.25 to -1.75 directly would give -1.5, which is noon on the 29th; the step has to be
    // taken on a continuous time line.
    EXPECT_EQ(IncHour(TDateTime(-1.75), 6).Value(), 0.0);
    EXPECT_EQ(IncMinute(TDateTime(-1.25), 24 * 60).Value(), 0.25);
}

// Counts are cut to whole units and do not depend on the order of the arguments.
TEST(TDateTime, BetweenCountsWholeUnitsEitherWay)
{
    const TDateTime a = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
    const TDateTime b = IncMinute(a, 10);
    EXPECT_EQ(MinutesBetween(a, b), 10);
    EXPECT_EQ(MinutesBetween(b, a), 10);
    // One millisecond short of ten minutes counts as nine.
    EXPECT_EQ(MinutesBetween(a, IncMilliSecond(b, -1)), 9);
    EXPECT_EQ(SecondsBetween(a, b), 600);
    EXPECT_EQ(HoursBetween(a, IncMinute(a, 119)), 1);
    // 47 hours 59 minutes are one whole day, although the dates are two apart.
    EXPECT_EQ(DaysBetween(EncodeDateTime(2024, 3, 1, 12, 0, 0, 0), EncodeDateTime(2024, 3, 3, 11, 59, 0, 0)), 1);
    EXPECT_EQ(MilliSecondsBetween(a, IncMilliSecond(a, 7)), 7);
    // 1899-12-29 06:00 to 1899-12-30 06:00 is one day.
    EXPECT_EQ(SecondsBetween(TDateTime(-1.25), TDateTime(0.25)), 86400);
    // Sums of time units that are not exact in binary still count whole minutes.
    TDateTime t = a;
    for (int i = 0; i < 30; ++i)
        t += 1.0 / (24 * 60);
    // The sum may land a hair below 30 minutes, which plain cutting would count as 29.
    EXPECT_EQ(MinutesBetween(a, t), 30);
}

TEST(TDateTime, ArithmeticKeepsTheType)
{
    const TDateTime a = EncodeDate(2024, 3, 5);
    const TDateTime b = a + 1.5;
    EXPECT_EQ(b.Value(), a.Value() + 1.5);
    // The difference of two moments is a plain number of days, while adding or subtracting days
    // gives a moment again.
    EXPECT_EQ(b - a, 1.5);
    EXPECT_LT(a, b);
    EXPECT_TRUE(b > 45000.0);
    EXPECT_EQ((b - 0.5).Value(), a.Value() + 1.0);
}

TEST(TDateTime, QtConversionsCarryTheFieldsOver)
{
    const TDateTime t = EncodeDateTime(2024, 3, 5, 14, 30, 15, 250);
    const QDateTime q = DateTimeToQDateTime(t);
    EXPECT_EQ(q.date(), QDate(2024, 3, 5));
    EXPECT_EQ(q.time(), QTime(14, 30, 15, 250));
    EXPECT_EQ(QDateTimeToDateTime(q).Value(), t.Value());
    EXPECT_EQ(DateToQDate(t), QDate(2024, 3, 5));
    EXPECT_EQ(QDateToDateTime(QDate(1899, 12, 29)).Value(), -1.0);
    EXPECT_EQ(DateTimeToQDateTime(TDateTime(-1.25)).time(), QTime(6, 0));
    // An invalid QDateTime, or a year beyond 9999, turns into 0, so the result cannot be told
    // apart from a real 1899-12-30.
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()).Value(), 0.0);
    EXPECT_EQ(QDateToDateTime(QDate(10000, 1, 1)).Value(), 0.0);
    // The other way round a number outside the calendar gives an invalid Qt value. -700000 lies
    // before 1 January of year 1, which is -693593.
    EXPECT_FALSE(DateTimeToQDateTime(TDateTime(1e9)).isValid());
    EXPECT_FALSE(DateToQDate(TDateTime(-700000)).isValid());
}

TEST(TDateTime, NowFollowsTheLocalClock)
{
    const TDateTime before = QDateTimeToDateTime(QDateTime::currentDateTime());
    const TDateTime now = Now();
    const TDateTime after = QDateTimeToDateTime(QDateTime::currentDateTime());
    // The clock is read before and after Now(). Equality is allowed because the reads may fall in
    // the same millisecond.
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    const TDateTime today = Date();
    EXPECT_EQ(today.Value(), DateOf(today).Value());
    // One day of slack keeps the check true even if midnight passes between the two reads.
    EXPECT_LE(DaysBetween(today, now), 1);
    EXPECT_LT(Time().Value(), 1.0);
}

} // namespace
