/*
 * Converts between calendar fields, Qt dates and a date-time held as a double: whole days from
 * 1899-12-30 plus a fraction for the time of day. Reading goes through StampOf, which rounds to
 * whole milliseconds and splits off the day; writing goes mostly through ValueOf, its counterpart.
 * Before day 0 the fraction still counts forward in time but is subtracted, so -1.25 is day -1 at
 * 06:00. Hour-to-millisecond steps and differences therefore use a linear millisecond count
 * instead of the raw doubles.
 */
#include "platform/tdatetime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/econverterror.h"
#include "platform/rounding.h"

namespace {

// Serial day numbers of 0001-01-01 and 9999-12-31.
constexpr int64_t kMinDay = -693593;
constexpr int64_t kMaxDay = 2958465;
// Days from 1970-01-01 back to 1899-12-30.
constexpr int64_t kEpochShift = 25569;

// A moment split the way the value is read: the signed day number and the
// milliseconds of the day (0..86399999).
struct TStamp {
    int64_t day = 0;
    int64_t msec = 0;
    bool valid = false;
};

// C++ division truncates towards zero; this rounds down, so the remainder is never negative for a
// positive divisor. For example, -1 by 12 gives -1 with remainder 11.
int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Proleptic Gregorian day count (H. Hinnant's civil-from-days algorithms).
int64_t SerialFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0 for March, 31
    // for April.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. 2000-03-01 is the first day of era 5: 730485 - 719468 +
    // 25569 = 36586.
    return era * 146097 + doe - 719468 + kEpochShift;
}

void CivilFromSerial(int64_t serial, int& year, int& month, int& day)
{
    const int64_t z = serial - kEpochShift + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. Day 1460 of an era is the 29 February that
    // ends year 3: (1460 - 1) / 365 = 3, where a plain division would give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// NaN fails the range comparison too and comes back as an invalid, zeroed stamp. A day just
// outside the calendar keeps its number and time but is marked invalid.
TStamp StampOf(TDateTime value)
{
    TStamp stamp;
    const double v = value.Value();
    // Far outside the calendar: no day to name (also keeps the cast defined).
    if (!(std::fabs(v) < 1.0e7))
        return stamp;
    // Rounding comes before the split, so a value a hair below midnight carries into the next day
    // instead of reading 23:59:59.999.
    const int64_t ms = RoundHalfEven(v * static_cast<double>(MSecsPerDay));
    stamp.day = ms / MSecsPerDay;
    // The remainder's sign is dropped because the time of day counts forward on either side of day
    // 0.
    stamp.msec = std::llabs(ms) % MSecsPerDay;
    stamp.valid = stamp.day >= kMinDay && stamp.day <= kMaxDay;
    return stamp;
}

TDateTime ValueOf(int64_t day, int64_t msec)
{
    const double fraction = static_cast<double>(msec) / static_cast<double>(MSecsPerDay);
    const double d = static_cast<double>(day);
    // Day -1 with 21600000 ms gives -1 - 0.25 = -1.25, which StampOf splits back into the same
    // pair.
    return TDateTime(day >= 0 ? d + fraction : d - fraction);
}

// Puts moments on one continuous scale: -1.25 becomes -86400000 + 21600000 = -64800000, that is,
// 18 hours before day 0.
int64_t LinearMSecs(TDateTime value)
{
    const TStamp s = StampOf(value);
    return s.day * MSecsPerDay + s.msec;
}

TDateTime FromLinearMSecs(int64_t ms)
{
    // Rounding down keeps the milliseconds within 0..86399999 for moments before day 0 as well.
    const int64_t day = FloorDiv(ms, MSecsPerDay);
    return ValueOf(day, ms - day * MSecsPerDay);
}

struct TParts {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, msec = 0;
};

// An invalid stamp leaves year, month and day at 0; callers test year 0, since the calendar starts
// at year 1.
TParts PartsOf(TDateTime value)
{
    TParts p;
    const TStamp s = StampOf(value);
    if (s.valid)
        CivilFromSerial(s.day, p.year, p.month, p.day);
    int64_t ms = s.msec;
    p.hour = static_cast<int>(ms / MSecsPerHour);
    ms %= MSecsPerHour;
    p.minute = static_cast<int>(ms / MSecsPerMinute);
    ms %= MSecsPerMinute;
    p.second = static_cast<int>(ms / MSecsPerSecond);
    p.msec = static_cast<int>(ms % MSecsPerSecond);
    return p;
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int DaysInMonth(TDateTime value)
{
    const TParts p = PartsOf(value);
    return DaysInAMonth(p.year, p.month);
}

// A month outside 1..12 has 0 days, so the day check rejects it too. On failure the result is left
// untouched.
bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    if (year < 1 || year > 9999 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    result = TDateTime(static_cast<double>(SerialFromCivil(year, month, day)));
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59
        || msec < 0 || msec > 999)
        return false;
    const int64_t ms = hour * MSecsPerHour + minute * MSecsPerMinute + second * MSecsPerSecond + msec;
    result = TDateTime(static_cast<double>(ms) / static_cast<double>(MSecsPerDay));
    return true;
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec,
                       TDateTime& result)
{
    TDateTime date;
    TDateTime time;
    if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, msec, time))
        return false;
    // Composed, not added: day -1 plus 0.25 would be -0.75, which reads as day 0 at 18:00.
    result = ComposeDateTime(date, time);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime result;
    if (!TryEncodeTime(hour, minute, second, msec, result))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return result;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, msec));
}

// Gives 0, 0, 0 for a value outside the calendar.
void DecodeDate(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day)
{
    const TParts p = PartsOf(value);
    year = static_cast<uint16_t>(p.year);
    month = static_cast<uint16_t>(p.month);
    day = static_cast<uint16_t>(p.day);
}

void DecodeTime(TDateTime value, uint16_t& hour, uint16_t& minute, uint16_t& second,
                uint16_t& msec)
{
    const TParts p = PartsOf(value);
    hour = static_cast<uint16_t>(p.hour);
    minute = static_cast<uint16_t>(p.minute);
    second = static_cast<uint16_t>(p.second);
    msec = static_cast<uint16_t>(p.msec);
}

void DecodeDateTime(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day,
                    uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& msec)
{
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
}

int YearOf(TDateTime value) { return PartsOf(value).year; }
int MonthOf(TDateTime value) { return PartsOf(value).month; }
int DayOf(TDateTime value) { return PartsOf(value).day; }
int HourOf(TDateTime value) { return PartsOf(value).hour; }
int MinuteOf(TDateTime value) { return PartsOf(value).minute; }
int SecondOf(TDateTime value) { return PartsOf(value).second; }
int MilliSecondOf(TDateTime value) { return PartsOf(value).msec; }

TDateTime DateOf(TDateTime value)
{
    return ValueOf(StampOf(value).day, 0);
}

TDateTime TimeOf(TDateTime value)
{
    return ValueOf(0, StampOf(value).msec);
}

// Takes the day of one value and the time of the other, ignoring the rest of both.
TDateTime ComposeDateTime(TDateTime day, TDateTime time)
{
    return ValueOf(StampOf(day).day, StampOf(time).msec);
}

// Sunday is 1 and Saturday 7. Adding 13 keeps the operand positive for negative days: day -1 gives
// (-1 + 13) % 7 + 1 = 6, a Friday.
int DayOfWeek(TDateTime value)
{
    // Day 0, 1899-12-30, was a Saturday.
    return static_cast<int>((StampOf(value).day % 7 + 13) % 7) + 1;
}

// Renumbers to Monday 1 through Sunday 7: Sunday's 1 becomes (1 + 5) % 7 + 1 = 7.
int DayOfTheWeek(TDateTime value)
{
    return (DayOfWeek(value) + 5) % 7 + 1;
}

TDateTime StartOfTheWeek(TDateTime value)
{
    return IncDay(DateOf(value), -(DayOfTheWeek(value) - 1));
}

TDateTime IncDay(TDateTime value, int64_t days)
{
    return value + static_cast<double>(days);
}

// Keeps the time of day and shortens the day to fit the target month: 31 January 2023 plus one
// month is 28 February. A value outside the calendar throws, as its day 0 can't be encoded.
TDateTime IncMonth(TDateTime value, int64_t months)
{
    const TParts p = PartsOf(value);
    // Months are counted from year 0 with January as 0, so January 2024 less one month is 24287:
    // year 2023, remainder 11, December.
    const int64_t total = int64_t{p.year} * 12 + (p.month - 1) + months;
    const int64_t year = FloorDiv(total, 12);
    const int month = static_cast<int>(total - year * 12) + 1;
    if (year < 1 || year > 9999)
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    const int y = static_cast<int>(year);
    const int day = std::min(p.day, DaysInAMonth(y, month));
    return ComposeDateTime(EncodeDate(y, month, day), value);
}

TDateTime IncYear(TDateTime value, int64_t years)
{
    return IncMonth(value, years * 12);
}

TDateTime IncHour(TDateTime value, int64_t hours)
{
    return IncMilliSecond(value, hours * MSecsPerHour);
}

TDateTime IncMinute(TDateTime value, int64_t minutes)
{
    return IncMilliSecond(value, minutes * MSecsPerMinute);
}

TDateTime IncSecond(TDateTime value, int64_t seconds)
{
    return IncMilliSecond(value, seconds * MSecsPerSecond);
}

// Each step starts from whole milliseconds, so repeated steps don't pile up fractions, and
// crossing day 0 works: -1.25 plus 18 hours is 0.
TDateTime IncMilliSecond(TDateTime value, int64_t msecs)
{
    return FromLinearMSecs(LinearMSecs(value) + msecs);
}

// The order of the arguments doesn't matter. From -1.25 to 0.25 is exactly one day, though the
// doubles differ by 1.5.
int64_t MilliSecondsBetween(TDateTime a, TDateTime b)
{
    return std::llabs(LinearMSecs(a) - LinearMSecs(b));
}

int64_t SecondsBetween(TDateTime a, TDateTime b)
{
    return MilliSecondsBetween(a, b) / MSecsPerSecond;
}

int64_t MinutesBetween(TDateTime a, TDateTime b)
{
    return MilliSecondsBetween(a, b) / MSecsPerMinute;
}

int64_t HoursBetween(TDateTime a, TDateTime b)
{
    return MilliSecondsBetween(a, b) / MSecsPerHour;
}

// Counts full 24-hour spans, not midnights passed: 23:00 to 01:00 the next day is 0.
int64_t DaysBetween(TDateTime a, TDateTime b)
{
    return MilliSecondsBetween(a, b) / MSecsPerDay;
}

TDateTime Now()
{
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

// Date and Time each read the clock; for a matching pair, split a single Now.
TDateTime Date()
{
    return DateOf(Now());
}

TDateTime Time()
{
    return TimeOf(Now());
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    const TParts p = PartsOf(value);
    if (p.year == 0)
        return QDateTime();
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second, p.msec));
}

// Takes the date and clock time as the QDateTime shows them, without converting its time zone.
TDateTime QDateTimeToDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return TDateTime();
    const TDateTime day = QDateToDateTime(value.date());
    return ValueOf(StampOf(day).day, value.time().msecsSinceStartOfDay());
}

QDate DateToQDate(TDateTime value)
{
    const TParts p = PartsOf(value);
    return p.year == 0 ? QDate() : QDate(p.year, p.month, p.day);
}

// A null date, or a year outside 1..9999, gives a default-constructed value instead of an
// exception.
TDateTime QDateToDateTime(const QDate& value)
{
    TDateTime result;
    if (!value.isValid() || !TryEncodeDate(value.year(), value.month(), value.day(), result))
        return TDateTime();
    return result;
}
