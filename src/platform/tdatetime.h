// Date-times as the model stores them: days since 1899-12-30 in a double, the
// time of day in the fraction. A negative value names the day of its integer
// part and the time of its fraction's absolute value (-1.25 is 1899-12-29
// 06:00), so -0.5 and 0.5 are the same moment. Decoding rounds to the nearest
// millisecond; dates run from 0001-01-01 to 9999-12-31 (proleptic Gregorian).
//
// EncodeDate/EncodeTime/EncodeDateTime throw EConvertError (an
// std::invalid_argument) for an impossible date or time; callers that must not
// fail use the Try* forms.
#pragma once
#include <QDate>
#include <QDateTime>
#include <compare>
#include <cstdint>

class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double days) : m_days(days) {}

    constexpr double Value() const { return m_days; }
    // Arithmetic and comparison with plain numbers work on the day count.
    constexpr operator double() const { return m_days; }

    constexpr TDateTime& operator+=(double days)
    {
        m_days += days;
        return *this;
    }
    constexpr TDateTime& operator-=(double days)
    {
        m_days -= days;
        return *this;
    }
    constexpr auto operator<=>(const TDateTime&) const = default;

private:
    double m_days = 0.0;
};

constexpr TDateTime operator+(TDateTime a, double days) { return TDateTime(a.Value() + days); }
constexpr TDateTime operator-(TDateTime a, double days) { return TDateTime(a.Value() - days); }
constexpr double operator-(TDateTime a, TDateTime b) { return a.Value() - b.Value(); }

constexpr int64_t MSecsPerDay = 86400000;
constexpr int64_t MSecsPerHour = 3600000;
constexpr int64_t MSecsPerMinute = 60000;
constexpr int64_t MSecsPerSecond = 1000;

bool IsLeapYear(int year);
// Days of the month (0 for a month outside 1..12).
int DaysInAMonth(int year, int month);
int DaysInMonth(TDateTime value);

bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);
bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec,
                       TDateTime& result);
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec);

// Outside the supported range the date decodes as 0-0-0.
void DecodeDate(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day);
void DecodeTime(TDateTime value, uint16_t& hour, uint16_t& minute, uint16_t& second,
                uint16_t& msec);
void DecodeDateTime(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day,
                    uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& msec);

int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
int HourOf(TDateTime value);
int MinuteOf(TDateTime value);
int SecondOf(TDateTime value);
int MilliSecondOf(TDateTime value);

// The day alone (time 00:00) and the time alone (day 0).
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
// Day (the integer part of `day`) and time of day (of `time`), with the sign
// convention of negative dates.
TDateTime ComposeDateTime(TDateTime day, TDateTime time);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);
// ISO: 1 = Monday .. 7 = Sunday.
int DayOfTheWeek(TDateTime value);
// Monday 00:00 of the ISO week of value.
TDateTime StartOfTheWeek(TDateTime value);

TDateTime IncDay(TDateTime value, int64_t days = 1);
// The day is clipped to the end of the target month (Jan 31 + 1 = Feb 28/29);
// the time of day is kept.
TDateTime IncMonth(TDateTime value, int64_t months = 1);
TDateTime IncYear(TDateTime value, int64_t years = 1);
// These move along the time line in whole milliseconds, also across the epoch.
TDateTime IncHour(TDateTime value, int64_t hours = 1);
TDateTime IncMinute(TDateTime value, int64_t minutes = 1);
TDateTime IncSecond(TDateTime value, int64_t seconds = 1);
TDateTime IncMilliSecond(TDateTime value, int64_t msecs = 1);

// Whole units between two moments, never negative (partial units dropped).
int64_t MilliSecondsBetween(TDateTime a, TDateTime b);
int64_t SecondsBetween(TDateTime a, TDateTime b);
int64_t MinutesBetween(TDateTime a, TDateTime b);
int64_t HoursBetween(TDateTime a, TDateTime b);
int64_t DaysBetween(TDateTime a, TDateTime b);

// Local wall-clock time.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Local, naive: the fields are carried over as they stand, no time zone
// arithmetic. A value outside the calendar gives an invalid QDateTime/QDate,
// an invalid or out-of-range QDateTime/QDate gives 0 (1899-12-30 00:00).
QDateTime DateTimeToQDateTime(TDateTime value);
TDateTime QDateTimeToDateTime(const QDateTime& value);
QDate DateToQDate(TDateTime value);
TDateTime QDateToDateTime(const QDate& value);
