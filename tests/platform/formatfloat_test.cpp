/*
 * Holds the number-to-text functions to exact strings: FormatFloat with a pattern, FloatToStr for
 * the general form and FloatToStrF for a chosen format and digit count. The tables carry English
 * texts, and each row is checked under English and under Polish settings, the Polish text being
 * derived from the English one. Calls without settings use the program-wide ones, which one test
 * replaces partway through, so the order of its checks matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/formatfloat.h"

namespace {

const QChar kNbsp(0x00A0);

// The Polish text of an English one: decimal comma, non-breaking-space groups.
QString Polish(QString text)
{
    // One pass reads each character once, so a comma just made from a decimal point is not taken
    // for a group comma. Replacing points first and commas second would lose that: "1,234.50" must
    // become 1, a non-breaking space, then "234,50". Literal text in an expected string is
    // converted too, so a row should not have points or commas in its literals.
    for (QChar& c : text)
        c = c == u'.' ? QChar(u',') : (c == u',' ? kNbsp : c);
    return text;
}

struct TPatternCase {
    const char* pattern;
    long double value;
    const char* english;
};

TEST(FormatFloat, PatternsUnderBothSeparators)
{
    // Ties round away from zero (2.5 gives 3, 0.125 gives 0.13), and a result that rounds to zero
    // loses its minus sign. A carry may add a digit or a group: 999.999 becomes 1,000.00. A #
    // prints no padding zero, so "#" with 0 gives empty text and "#.##" with 0.5 gives ".5". At
    // 1e20 the pattern gives way to exponent form, and an empty pattern yields the general text.
    const TPatternCase cases[] = {
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 3.5, "4"},
        {"0", 0.4, "0"},
        {"0", 1234567, "1234567"},
        {"0.", 1.5, "2"},
        {"0.00", 0.125, "0.13"},
        {"0.00", 1.005, "1.00"}, // the double lies just below 1.005
        {"0.00", 12.345f, "12.35"}, // a single lies just above 12.345
        {"0.00", 0, "0.00"},
        {"0.00", -0.001, "0.00"},
        {"0.00", 9.999, "10.00"},
        {"0.##", 1.0, "1"},
        {"0.##", 1.5, "1.5"},
        {"0.##", 1.256, "1.26"},
        {"0.##", 0.05, "0.05"},
        {"0.##", 0.001, "0"},
        {"0.##", -1.5, "-1.5"},
        {"#.##", 0, ""},
        {"#.##", 0.5, ".5"},
        {"#.##", 12.3, "12.3"},
        {"#", 0, ""},
        {"#", 7.5, "8"},
        {"0.###", 2.00051, "2.001"},
        {"0.0##", 1, "1.0"},
        {"0.0##", 1.23456, "1.235"},
        {"0.000", 2.0 / 3.0, "0.667"},
        {"0.####", 0.00004, "0"},
        {"#0.####", 0.12345, "0.1235"},
        {"0.######", 1.0 / 7.0, "0.142857"},
        {"##,##0.####", 1234567.891, "1,234,567.891"},
        {"##,##0.####", 12, "12"},
        {"##,##0.####", 0, "0"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0.00", -1234567.125, "-1,234,567.13"},
        {"#,##0.00", 999.999, "1,000.00"},
        {"#,##0.00", 0, "0.00"},
        {"0.################", 1234567.5, "1234567.5"},
        {"0.################", 0.1, "0.1"},
        {"0.################", 1.0 / 3.0, "0.3333333333333333"},
        {"m#,##0.###", 1234.5, "m1,234.5"},
        {"0.00 \"zl\"", 1.5, "1.50 zl"},
        {"'#'0", 5, "#5"},
        {"0.00", 1e20, "1E20"},
        {"", 0.25, "0.25"},
    };
    const TFormatSettings english = EnglishFormatSettings();
    const TFormatSettings polish = PolishFormatSettings();
    // All rows share the same two check lines, so the pattern and value are streamed out to tell
    // which row failed.
    for (const TPatternCase& c : cases) {
        const QString expected = QString::fromUtf8(c.english);
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value, english), expected)
            << c.pattern << " " << static_cast<double>(c.value);
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value, polish), Polish(expected))
            << c.pattern << " " << static_cast<double>(c.value);
    }
}

TEST(FormatFloat, LiteralBlanksBetweenDigitGroupsStayEvenBeforeTheNumber)
{
    // Digits fill the places from the right and the blanks are literals. For 1234 the two empty
    // leading groups leave their two blanks, giving "  1 234". Zero fills no place and leaves just
    // the three blanks. Digits beyond the twelve places go in front of the first group unspaced,
    // as in "12345 678 901 234".
    const QString pattern = QStringLiteral("### ### ### ###");
    EXPECT_EQ(FormatFloat(pattern, 1234567890), QStringLiteral("1 234 567 890"));
    EXPECT_EQ(FormatFloat(pattern, 1234), QStringLiteral("  1 234"));
    EXPECT_EQ(FormatFloat(pattern, 12), QStringLiteral("   12"));
    EXPECT_EQ(FormatFloat(pattern, 0), QStringLiteral("   "));
    EXPECT_EQ(FormatFloat(pattern, 12345678901234), QStringLiteral("12345 678 901 234"));
}

TEST(FormatFloat, DefaultSettingsAreTheProgramWideOnes)
{
    // Expects the Polish settings to be in force on entry, so it has to run before the switch
    // below.
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234.5), QStringLiteral("1") + kNbsp + "234,50");
    // From here the English settings apply to calls that pass none, and the test does not put the
    // Polish ones back.
    SetFormatSettings(EnglishFormatSettings());
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(FloatToStr(0.5), QStringLiteral("0.5"));
}

struct TGeneralCase {
    long double value;
    const char* english;
};

TEST(FloatToStr, ShortestTextOfFifteenDigits)
{
    // Fifteen significant digits hide binary noise: 0.3 - 0.1 is slightly under 0.2 yet prints as
    // 0.2. The rows on either side of each limit fix where exponent form starts: 999999999999999
    // stays plain while 1e15 does not, and 0.00001 stays plain while 0.000001 becomes 1E-6. The
    // exponent has neither a plus sign nor padding zeros.
    const TGeneralCase cases[] = {
        {0, "0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.3 - 0.1, "0.2"},
        {-0.5, "-0.5"},
        {100, "100"},
        {123456.789, "123456.789"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {-2.5e30, "-2.5E30"},
        {0.00001, "0.00001"},
        {0.000012345, "0.000012345"},
        {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {-1e-10, "-1E-10"},
        {0.1f, "0.100000001490116"}, // a single widened keeps its binary digits
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    const TFormatSettings english = EnglishFormatSettings();
    const TFormatSettings polish = PolishFormatSettings();
    for (const TGeneralCase& c : cases) {
        const QString expected = QString::fromUtf8(c.english);
        EXPECT_EQ(FloatToStr(c.value, english), expected) << static_cast<double>(c.value);
        EXPECT_EQ(FloatToStr(c.value, polish), Polish(expected)) << static_cast<double>(c.value);
    }
    // Negative zero prints without its sign. The program-wide settings used here do not matter, as
    // the text has no separator.
    EXPECT_EQ(FloatToStr(-0.0), QStringLiteral("0"));
}

TEST(FloatToStrF, GeneralFixedAndNumber)
{
    const TFormatSettings english = EnglishFormatSettings();
    // For ffGeneral the third argument limits significant digits. Seven hide the error of the
    // widened single, and nine reveal it.
    EXPECT_EQ(FloatToStrF(0.1f, TFloatFormat::ffGeneral, 7, 0, english), QStringLiteral("0.1"));
    EXPECT_EQ(FloatToStrF(0.1f, TFloatFormat::ffGeneral, 9, 0, english), QStringLiteral("0.100000001"));
    EXPECT_EQ(FloatToStrF(0.1, TFloatFormat::ffGeneral, 17, 0, english),
              QStringLiteral("0.10000000000000001"));
    // One rounding from the value: 1/3 is 0.333333333333333314829...
    EXPECT_EQ(FloatToStrF(1.0 / 3, TFloatFormat::ffGeneral, 17, 0, english),
              QStringLiteral("0.33333333333333331"));
    EXPECT_EQ(FloatToStrF(2.0 / 3, TFloatFormat::ffGeneral, 17, 0, english),
              QStringLiteral("0.66666666666666663"));
    // Eight integer digits do not fit in seven, so the value is rounded to 1.234568 and gets an
    // exponent.
    EXPECT_EQ(FloatToStrF(12345678, TFloatFormat::ffGeneral, 7, 0, english),
              QStringLiteral("1.234568E7"));
    // For ffFixed and ffNumber the fourth argument sets the decimals, and just ffNumber adds group
    // separators.
    EXPECT_EQ(FloatToStrF(1234.5678, TFloatFormat::ffFixed, 15, 2, english), QStringLiteral("1234.57"));
    EXPECT_EQ(FloatToStrF(1234.5678, TFloatFormat::ffNumber, 15, 2, english), QStringLiteral("1,234.57"));
    EXPECT_EQ(FloatToStrF(-1234567.5, TFloatFormat::ffNumber, 15, 0, english), QStringLiteral("-1,234,568"));
    EXPECT_EQ(FloatToStrF(0.5, TFloatFormat::ffFixed, 15, 0, english), QStringLiteral("1"));
    EXPECT_EQ(FloatToStrF(0.05, TFloatFormat::ffFixed, 15, 3, english), QStringLiteral("0.050"));
    EXPECT_EQ(FloatToStrF(-0.001, TFloatFormat::ffFixed, 15, 2, english), QStringLiteral("0.00"));
    // Fixed format also falls back to exponent form at this size, whatever decimals were asked
    // for.
    EXPECT_EQ(FloatToStrF(1e20, TFloatFormat::ffFixed, 15, 2, english), QStringLiteral("1E20"));
    EXPECT_EQ(FloatToStrF(1234.5678, TFloatFormat::ffNumber, 15, 2, PolishFormatSettings()),
              QStringLiteral("1") + kNbsp + "234,57");
}

} // namespace
