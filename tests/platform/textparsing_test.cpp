/*
 * Checks how text is read as integers, reals, dates and times under given format settings. Tables
 * pair a text with an optional value, where an empty one means the text must be refused. The same
 * row goes through the Try form, which reports success, and the Def form, which returns a
 * fallback; integer rows also go through the form that throws EConvertError. Calls without a
 * settings argument use the current settings, which SetFormatSettings() replaces. The last test
 * closes the circle by reading back formatted text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/econverterror.h"
#include "platform/formatdatetime.h"
#include "platform/textparsing.h"

namespace {

// Must not appear as a value in the table, or a refusal could not be told from a result.
constexpr int32_t kDefault = -999;

struct TIntCase {
    const char* text;
    std::optional<int32_t> value;
};

TEST(StrToInt, PlatformRules)
{
    // Leading blanks are skipped but a trailing one is refused. The sign comes before the hex
    // prefix, so "-$10" is -16. Hex digits fill the 32 bits directly, so "$FFFFFFFF" is -1, while
    // a decimal number has to fit the signed range and "2147483648" is refused.
    const TIntCase cases[] = {
        {"42", 42},
        {"   42", 42},
        {"42 ", std::nullopt},
        {"+7", 7},
        {"-7", -7},
        {" -0", 0},
        {"007", 7},
        {"$FF", 255},
        {"$ff", 255},
        {"0x1F", 31},
        {"x10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"$7FFFFFFF", 2147483647},
        {"$100000000", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"- 5", std::nullopt},
        {"$G", std::nullopt},
    };
    for (const TIntCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        int32_t value = kDefault;
        EXPECT_EQ(TryStrToInt(text, value), c.value.has_value()) << c.text;
        EXPECT_EQ(StrToIntDef(text, kDefault), c.value.value_or(kDefault)) << c.text;
        if (c.value) {
            EXPECT_EQ(StrToInt(text), *c.value) << c.text;
        } else {
            EXPECT_THROW(StrToInt(text), EConvertError) << c.text;
        }
    }
}

TEST(StrToInt, ErrorNamesTheText)
{
    try {
        StrToInt(QStringLiteral("abc"));
        // Reached only when nothing was thrown; without it a missing error would let the test
        // pass.
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' is not a valid integer value"));
    }
}

TEST(StrToInt64, FullRange)
{
    EXPECT_EQ(StrToInt64(QStringLiteral("9223372036854775807")), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(StrToInt64(QStringLiteral("-9223372036854775808")), std::numeric_limits<int64_t>::min());
    // One above the largest value, so the fallback 5 comes back and nothing wraps round.
    EXPECT_EQ(StrToInt64Def(QStringLiteral("9223372036854775808"), 5), 5);
    EXPECT_EQ(StrToInt64(QStringLiteral("4294967296")), int64_t{4294967296});
    EXPECT_EQ(StrToInt64(QStringLiteral("$FFFFFFFFFFFFFFFF")), -1);
    // The same text gives -1 as a 32-bit integer; in 64 bits the top bit is not reached and the
    // value stays positive.
    EXPECT_EQ(StrToInt64(QStringLiteral("$FFFFFFFF")), int64_t{4294967295});
    EXPECT_EQ(StrToInt64Def(QStringLiteral("1 "), 5), 5);
    EXPECT_THROW(StrToInt64(QString()), EConvertError);
}

struct TRealCase {
    const char* text;
    std::optional<double> value;
};

// Takes a half-open range of rows, end being one past the last, so tables of different lengths can
// share it. -1.0 is the fallback, so no table may use it as an expected value.
void ExpectReals(const TRealCase* begin, const TRealCase* end, const TFormatSettings& settings)
{
    for (const TRealCase* c = begin; c != end; ++c) {
        const QString text = QString::fromUtf8(c->text);
        double value = -1.0;
        EXPECT_EQ(TryStrToFloat(text, value, settings), c->value.has_value()) << c->text;
        EXPECT_EQ(StrToFloatDef(text, -1.0, settings), c->value.value_or(-1.0)) << c->text;
    }
}

TEST(StrToFloat, DecimalCommaOnlyUnderPolishSettings)
{
    // Unlike integers, reals may have blanks on both sides. A digit may be missing on one side of
    // the comma but not on both. Too large a number (1e400) is refused, while too small a one
    // (1e-400) becomes 0. A blank between thousands is refused.
    const TRealCase cases[] = {
        {"1,5", 1.5},        {"1.5", std::nullopt}, {" -2,25 ", -2.25},     {"+3", 3.0},
        {"1,5E3", 1500.0},   {"1e-3", 0.001},       {",5", 0.5},            {"5,", 5.0},
        {"0,1", 0.1},        {",", std::nullopt},   {"", std::nullopt},     {"1 000,5", std::nullopt},
        {"1e400", std::nullopt}, {"1e-400", 0.0},   {"abc", std::nullopt},  {"1,5x", std::nullopt},
        {"1E", std::nullopt}, {"1,2,3", std::nullopt}, {"0", 0.0},          {"1e+2", 100.0},
    };
    ExpectReals(std::begin(cases), std::end(cases), PolishFormatSettings());
    // No settings are passed here, so the current ones must use the decimal comma.
    EXPECT_EQ(StrToFloat(QStringLiteral("0,7")), 0.7);
    EXPECT_THROW(StrToFloat(QStringLiteral("0.7")), EConvertError);
}

TEST(StrToFloat, DecimalPointUnderEnglishSettings)
{
    const TRealCase cases[] = {
        {"1.5", 1.5}, {"1,5", std::nullopt}, {"-0.125", -0.125}, {"1.5e2", 150.0}, {".", std::nullopt},
    };
    ExpectReals(std::begin(cases), std::end(cases), EnglishFormatSettings());
    // From here a call without settings expects the decimal point.
    SetFormatSettings(EnglishFormatSettings());
    EXPECT_EQ(StrToFloat(QStringLiteral("0.7")), 0.7);
}

TDateTime Day(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

// Calls without a settings argument need the Polish settings to be the current ones.
TEST(StrToDate, PolishDayMonthYear)
{
    EXPECT_EQ(StrToDate(QStringLiteral("05.03.2024")), Day(2024, 3, 5));
    EXPECT_EQ(StrToDate(QStringLiteral(" 5.3.2024 ")), Day(2024, 3, 5));
    EXPECT_EQ(StrToDate(QStringLiteral("05.03.2024.")), Day(2024, 3, 5));
    EXPECT_EQ(StrToDate(QStringLiteral("05.03.24")), Day(2024, 3, 5));
    // A two-digit year is placed in a century near the present: 24 becomes 2024, but 80 becomes
    // 1980.
    EXPECT_EQ(StrToDate(QStringLiteral("05.03.80")), Day(1980, 3, 5));
    // Four digits are taken literally, so 0024 is the year 24 and not 2024.
    EXPECT_EQ(StrToDate(QStringLiteral("05.03.0024")), Day(24, 3, 5));
    // A missing year is filled in from the clock, so the expected date is built from Now() too.
    EXPECT_EQ(StrToDate(QStringLiteral("05.03")), Day(YearOf(Now()), 3, 5));
    TDateTime d;
    EXPECT_FALSE(TryStrToDate(QStringLiteral("31.02.2024"), d));
    EXPECT_FALSE(TryStrToDate(QStringLiteral("2024-03-05"), d));
    EXPECT_FALSE(TryStrToDate(QStringLiteral("05.03.2024 14:30"), d));
    EXPECT_FALSE(TryStrToDate(QStringLiteral("05/03/2024"), d));
    EXPECT_FALSE(TryStrToDate(QStringLiteral("05.03.20245"), d));
    EXPECT_FALSE(TryStrToDate(QString(), d));
    EXPECT_THROW(StrToDate(QStringLiteral("x")), EConvertError);
}

// The order of d, m and y in ShortDateFormat decides which number is which: 3/5/2024 is 5 March
// under "m/d/yyyy", while 05/03/2024 is 5 March under the English default.
TEST(StrToDate, OrderFollowsTheShortDateFormat)
{
    TFormatSettings mdy = EnglishFormatSettings();
    mdy.ShortDateFormat = QStringLiteral("m/d/yyyy");
    EXPECT_EQ(StrToDate(QStringLiteral("3/5/2024"), mdy), Day(2024, 3, 5));
    EXPECT_EQ(StrToDate(QStringLiteral("05/03/2024"), EnglishFormatSettings()), Day(2024, 3, 5));
    TFormatSettings ymd = PolishFormatSettings();
    // The separator is a setting of its own and has to change together with the format, or the
    // dashes would be refused.
    ymd.DateSeparator = u'-';
    ymd.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    EXPECT_EQ(StrToDate(QStringLiteral("2024-03-05"), ymd), Day(2024, 3, 5));
    EXPECT_EQ(StrToDate(QStringLiteral("24-03-05"), ymd), Day(2024, 3, 5));
}

TEST(StrToTime, HoursMinutesSecondsAndMarkers)
{
    struct TCase {
        const char* text;
        std::optional<TDateTime> value;
    };
    // With a marker the hour follows the 12-hour clock: 12 AM is 0, 12 PM stays 12, and 13 PM is
    // refused. The marker may stand before or after the time. An hour alone is enough, but "14:"
    // is not.
    const TCase cases[] = {
        {"14:30", EncodeTime(14, 30, 0, 0)},
        {"14:30:15", EncodeTime(14, 30, 15, 0)},
        {" 9:05:00 ", EncodeTime(9, 5, 0, 0)},
        {"12:30:15,250", EncodeTime(12, 30, 15, 250)},
        {"14", EncodeTime(14, 0, 0, 0)},
        {"2:30 PM", EncodeTime(14, 30, 0, 0)},
        {"pm 2:30", EncodeTime(14, 30, 0, 0)},
        {"12:00 AM", EncodeTime(0, 0, 0, 0)},
        {"12:00 PM", EncodeTime(12, 0, 0, 0)},
        {"13:00 PM", std::nullopt},
        {"25:00", std::nullopt},
        {"14:60", std::nullopt},
        {"14:30x", std::nullopt},
        {"14:", std::nullopt},
        {"14.30", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& c : cases) {
        TDateTime t(-7);
        EXPECT_EQ(TryStrToTime(QString::fromUtf8(c.text), t), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_EQ(t, *c.value) << c.text;
        }
    }
    EXPECT_THROW(StrToTime(QStringLiteral("x")), EConvertError);
}

// Both parts have to be valid and nothing may follow them.
TEST(StrToDateTime, DateWithOptionalTimeOrTimeAlone)
{
    EXPECT_EQ(StrToDateTime(QStringLiteral("05.03.2024 14:30")), EncodeDateTime(2024, 3, 5, 14, 30, 0, 0));
    EXPECT_EQ(StrToDateTime(QStringLiteral("05.03.2024 14:30:15")), EncodeDateTime(2024, 3, 5, 14, 30, 15, 0));
    EXPECT_EQ(StrToDateTime(QStringLiteral("05.03.2024")), Day(2024, 3, 5));
    // A time alone falls on day 0, so it equals the bare fraction of a day.
    EXPECT_EQ(StrToDateTime(QStringLiteral("14:30")), EncodeTime(14, 30, 0, 0));
    // Before day 0 the parts cannot just be added: day -1 and 0.25 make -1.25, not -0.75.
    EXPECT_EQ(StrToDateTime(QStringLiteral("29.12.1899 06:00")), TDateTime(-1.25));
    TDateTime d;
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("05.03.2024 14:30 jutro"), d));
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("05.03.2024 25:00"), d));
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("teraz"), d));
    EXPECT_THROW(StrToDateTime(QStringLiteral("teraz")), EConvertError);
    TFormatSettings iso = PolishFormatSettings();
    iso.DateSeparator = u'-';
    iso.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    EXPECT_EQ(StrToDateTime(QStringLiteral("2024-03-05 14:30:15"), iso), EncodeDateTime(2024, 3, 5, 14, 30, 15, 0));
}

// The moments have no milliseconds, so nothing is lost if the text stops at seconds. One of them
// is a midnight, with no time of day to write.
TEST(StrToDateTime, ReadsBackWhatDateTimeToStrWrites)
{
    const TDateTime moments[] = {EncodeDateTime(2024, 3, 5, 14, 7, 9, 0), Day(2030, 12, 31),
                                 EncodeDateTime(1950, 1, 1, 23, 59, 59, 0)};
    for (const TFormatSettings& s : {PolishFormatSettings(), EnglishFormatSettings()}) {
        for (const TDateTime m : moments) {
            const QString text = FormatDateTime(QStringLiteral("c"), m, s);
            // Reading needs the same settings the text was written with, since the separators and
            // the order of the date come from them.
            EXPECT_EQ(StrToDateTime(text, s), m) << text.toStdString();
        }
    }
}

} // namespace
