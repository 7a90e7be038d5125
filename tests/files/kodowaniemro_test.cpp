/*
 * Checks the text forms of reals, dates, booleans and efficiency values, and how they are read
 * back. Several conversions depend on the current format settings, so the tests put Polish or
 * English ones in force with TScopedFormatSettings. Malformed reals and booleans throw
 * EConvertError, while an unreadable date gives the default passed by the caller.
 */
#include <gtest/gtest.h>

#include "files/kodowaniemro.h"
#include "platform/econverterror.h"
#include "platform/regionalsettings.h"

namespace {

TEST(KodowanieMro, StripLineBreaksRemovesEveryKind)
{
    // CR and LF are dropped wherever they stand, in pairs, alone or in reverse order, and nothing
    // is put in their place.
    const struct {
        const char* tekst;
        const char* wynik;
    } przypadki[] = {
        {"a\r\nb", "ab"}, {"a\rb", "ab"}, {"a\nb", "ab"}, {"\n\r", ""}, {"a\r\n\r\nb\n", "ab"}, {"bez", "bez"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(StripLineBreaks(QString::fromLatin1(p.tekst)), QString::fromLatin1(p.wynik)) << p.tekst;
}

TEST(KodowanieMro, RealsReadWithEitherSeparator)
{
    // Runs all four pairings of writing and reading settings, so a file written with a comma is
    // read where a dot is usual, and the other way round. The value has an exact binary form,
    // which allows an exact comparison.
    for (const TFormatSettings& zapis : {PolishFormatSettings(), EnglishFormatSettings()}) {
        QString tekst;
        {
            // The inner block ends the writing settings before the reading ones take over.
            const TScopedFormatSettings ustawienia(zapis);
            tekst = TekstRealuMro(-1234.5625);
        }
        for (const TFormatSettings& odczyt : {PolishFormatSettings(), EnglishFormatSettings()}) {
            const TScopedFormatSettings ustawienia(odczyt);
            EXPECT_EQ(ParseRealDotOrComma(tekst), -1234.5625) << tekst.toStdString();
        }
    }
}

TEST(KodowanieMro, RealsInTheGeneralFormat)
{
    const TScopedFormatSettings ustawienia(EnglishFormatSettings());
    // The single 0.1F widened to double is about 0.10000000149011612, and the text keeps 15
    // significant digits of it.
    EXPECT_EQ(TekstRealuMro(static_cast<double>(0.1F)), QStringLiteral("0.100000001490116"));
    EXPECT_EQ(TekstRealuMro(100), QStringLiteral("100"));
    // 1E15 would need 16 digits, so it switches to the exponent form, while 100 stays plain.
    EXPECT_EQ(TekstRealuMro(1e15), QStringLiteral("1E15"));
    EXPECT_EQ(TekstRealuMro(0.000001), QStringLiteral("1E-6"));
    const TScopedFormatSettings przecinek(PolishFormatSettings());
    EXPECT_EQ(TekstRealuMro(85.5), QStringLiteral("85,5"));
}

TEST(KodowanieMro, MalformedRealsFail)
{
    // Includes no text at all, more than one separator, an exponent without digits, a doubled sign
    // and trailing characters.
    for (const char* tekst : {"", "1,2,3", "abc", "1e", "--1", "1.5x"})
        EXPECT_THROW(ParseRealDotOrComma(QString::fromLatin1(tekst)), EConvertError) << tekst;
}

TEST(KodowanieMro, DateTimesDropMillisecondsAndMidnight)
{
    // The 999 milliseconds are cut off and not rounded: the second stays 05.
    EXPECT_EQ(TekstDatyMro(EncodeDateTime(2026, 3, 2, 6, 30, 5, 999)), QStringLiteral("2026-03-02 06:30:05"));
    // A time of exactly midnight is left out, so only the date is written.
    EXPECT_EQ(TekstDatyMro(EncodeDate(2026, 3, 2)), QStringLiteral("2026-03-02"));
    EXPECT_EQ(TekstDatyMro(EncodeDateTime(2026, 12, 31, 23, 5, 0, 0)), QStringLiteral("2026-12-31 23:05:00"));
}

TEST(KodowanieMro, DateTimesReadBackWithFallbacks)
{
    // The regional fallback reads "02.03.2026" as 2 March only under these settings, so they must
    // be in force for the whole test.
    const TScopedFormatSettings polskie(PolishFormatSettings());
    const TDateTime domyslna = EncodeDate(2000, 1, 1);
    const TFormatSettings mro = UstawieniaDatMro();
    const struct {
        const char* tekst;
        TDateTime wynik;
    } przypadki[] = {
        {"2026-03-02", EncodeDate(2026, 3, 2)},
        {"2026-03-02 06:30:05", EncodeDateTime(2026, 3, 2, 6, 30, 5, 0)},
        // The regional form when the file's pattern does not fit.
        {"02.03.2026 06:30:05", EncodeDateTime(2026, 3, 2, 6, 30, 5, 0)},
        {"wczoraj", domyslna},
        {"", domyslna},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ParseDateTimeWithFallback(QString::fromLatin1(p.tekst), mro, domyslna), p.wynik) << p.tekst;
}

TEST(KodowanieMro, BooleansOfModelObjects)
{
    EXPECT_EQ(TekstBoolMro(true), QStringLiteral("-1"));
    EXPECT_EQ(TekstBoolMro(false), QStringLiteral("0"));
    // True is written as -1, but any nonzero whole number reads as true, and the two words are
    // accepted in any letter case.
    const struct {
        const char* tekst;
        bool wynik;
    } przypadki[] = {{"-1", true}, {"0", false}, {"1", true}, {"7", true}, {"TRUE", true}, {"true", true},
                     {"False", false}};
    for (const auto& p : przypadki)
        EXPECT_EQ(BoolZTekstuMro(QString::fromLatin1(p.tekst)), p.wynik) << p.tekst;
    for (const char* tekst : {"tak", "", "yes", "1.0", "truee"})
        EXPECT_THROW(BoolZTekstuMro(QString::fromLatin1(tekst)), EConvertError) << tekst;
}

TEST(KodowanieMro, EfficiencyIsTheRealTimesTenThousand)
{
    EXPECT_EQ(WydajnoscZRealu(100), Currency(100));
    // Currency keeps ten-thousandths as a whole number: 85.1234 * 10000 = 851234.
    EXPECT_EQ(WydajnoscZRealu(85.1234), Currency::FromRaw(851234));
    // 1e300 cannot fit the 64-bit raw value, and this is reported instead of giving a wrapped
    // number.
    EXPECT_THROW(WydajnoscZRealu(1e300), EConvertError);
}

} // namespace
