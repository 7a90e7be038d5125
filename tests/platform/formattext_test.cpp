/*
 * Checks that Format fills a printf-like pattern from a list of typed arguments, and that a
 * pattern and arguments that do not fit together raise EConvertError. The letter after the percent
 * sign must suit the argument's type, and arguments are used up from left to right. Reals follow
 * the program-wide settings unless settings are passed. One test installs the English settings
 * while a later one expects a decimal comma again, so the tests need the Polish settings in force
 * when they start.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/econverterror.h"
#include "platform/formattext.h"

namespace {

TEST(Format, IntegersWithWidthAndPrecision)
{
    EXPECT_EQ(Format(QStringLiteral("%d"), {42}), QStringLiteral("42"));
    EXPECT_EQ(Format(QStringLiteral("%d"), {-7}), QStringLiteral("-7"));
    EXPECT_EQ(Format(QStringLiteral("[%5d]"), {42}), QStringLiteral("[   42]"));
    EXPECT_EQ(Format(QStringLiteral("[%-5d]"), {42}), QStringLiteral("[42   ]"));
    // Precision on an integer is a minimum count of digits and leaves the sign out: -5 becomes
    // "-05", while 123 is already long enough and is not cut.
    EXPECT_EQ(Format(QStringLiteral("%.2d"), {5}), QStringLiteral("05"));
    EXPECT_EQ(Format(QStringLiteral("%.2d"), {-5}), QStringLiteral("-05"));
    EXPECT_EQ(Format(QStringLiteral("%.2d"), {123}), QStringLiteral("123"));
    EXPECT_EQ(Format(QStringLiteral("%d"), {int64_t{9000000000}}), QStringLiteral("9000000000"));
    // The lowest int64_t has no positive counterpart, so a conversion that negates the value
    // before writing its digits would overflow here.
    EXPECT_EQ(Format(QStringLiteral("%d"), {std::numeric_limits<int64_t>::min()}),
              QStringLiteral("-9223372036854775808"));
}

TEST(Format, Hexadecimal)
{
    EXPECT_EQ(Format(QStringLiteral("%x"), {255}), QStringLiteral("FF"));
    EXPECT_EQ(Format(QStringLiteral("%.4x"), {255}), QStringLiteral("00FF"));
    // The width of a negative value follows the argument's type: a 32-bit -1 gives eight digits, a
    // 64-bit -1 sixteen.
    EXPECT_EQ(Format(QStringLiteral("%x"), {-1}), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(Format(QStringLiteral("%x"), {int64_t{-1}}), QStringLiteral("FFFFFFFFFFFFFFFF"));
}

TEST(Format, RealsTakeTheRegionalSeparatorAndTwoDecimalsByDefault)
{
    EXPECT_EQ(Format(QStringLiteral("%f"), {1234.5678}), QStringLiteral("1234,57"));
    EXPECT_EQ(Format(QStringLiteral("%.3f"), {2.0 / 3.0}), QStringLiteral("0,667"));
    EXPECT_EQ(Format(QStringLiteral("%.0f"), {2.5}), QStringLiteral("3"));
    // An integer is accepted where a real is wanted; the reverse is an error, as the mismatch test
    // shows.
    EXPECT_EQ(Format(QStringLiteral("%f"), {3}), QStringLiteral("3,00"));
    EXPECT_EQ(Format(QStringLiteral("%f"), {-0.125f}), QStringLiteral("-0,13"));
    EXPECT_EQ(Format(QStringLiteral("%f"), {1234.5678}, EnglishFormatSettings()), QStringLiteral("1234.57"));
    // This changes the settings for the whole program, so the checks for a decimal comma come
    // before it.
    SetFormatSettings(EnglishFormatSettings());
    EXPECT_EQ(Format(QStringLiteral("%f"), {0.5}), QStringLiteral("0.50"));
}

TEST(Format, TextsAndPercent)
{
    EXPECT_EQ(Format(QStringLiteral("%s"), {QStringLiteral("zażółć")}), QStringLiteral("zażółć"));
    EXPECT_EQ(Format(QStringLiteral("%s"), {"abc"}), QStringLiteral("abc"));
    // For text, precision is a maximum length and width a minimum one. The minus sign moves the
    // padding to the right.
    EXPECT_EQ(Format(QStringLiteral("%.2s|%5s|%-4s|"), {"abc", "abc", "ab"}),
              QStringLiteral("ab|  abc|ab  |"));
    EXPECT_EQ(Format(QStringLiteral("100%% %d%%"), {5}), QStringLiteral("100% 5%"));
}

TEST(Format, MixedPatternsAsTheSystemWritesThem)
{
    EXPECT_EQ(Format(QStringLiteral("TEST;%.2d;%s;%s;%s;czas_ms=%d"), {3, "a", "b", "c", 15}),
              QStringLiteral("TEST;03;a;b;c;czas_ms=15"));
    EXPECT_EQ(Format(QStringLiteral("[%d-%d,%d/R%f]"), {1, 2, 3, 0.5}), QStringLiteral("[1-2,3/R0,50]"));
    // Arguments may also come in a vector, for lists built up at run time.
    const std::vector<TVarRec> args = {7, QStringLiteral("M1")};
    EXPECT_EQ(Format(QStringLiteral("%d:%s"), args), QStringLiteral("7:M1"));
    // Extra arguments are ignored.
    EXPECT_EQ(Format(QStringLiteral("%d"), {1, 2}), QStringLiteral("1"));
}

TEST(Format, MismatchesAreConversionErrors)
{
    // In order: wrong types, text that looks like a number but is not parsed, too few arguments,
    // an unknown letter, and a percent sign with nothing after it.
    EXPECT_THROW(Format(QStringLiteral("%d"), {1.5}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%x"), {"a"}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%s"), {5}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%f"), {"1"}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%d %d"), {5}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%q"), {5}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("50%"), {}), EConvertError);
    // EXPECT_THROW does not give access to the exception, so the message is checked by hand. FAIL
    // covers the case where nothing is thrown.
    try {
        Format(QStringLiteral("%d"), {"x"});
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Format '%d' invalid or incompatible with argument"));
    }
}

} // namespace
