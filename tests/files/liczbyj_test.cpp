/*
 * Checks how numbers become JSON text and come back without loss. TekstLiczbyJ writes the text;
 * the way back goes either through the parser and CzytajWezel, as for a whole document, or
 * directly through LiczbaZTekstuJ. Fixed tables pin the exact texts, and seeded random bit
 * patterns widen the round-trip check. A refused text must leave the target variable as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "files/liczbyj.h"
#include "files/parserj.h"
#include "files/wartosciwezla.h"
#include "platform/random.h"

namespace {

// The value that the reader takes from a written text: parsed as a JSON
// value, then read as a plain value of the type.
template <class T>
T ZTekstu(const QString& tekst)
{
    TParserJ parser;
    const auto w = parser.Parsuj(tekst);
    T wynik{};
    CzytajWezel(*w, wynik);
    return wynik;
}

template <class T>
bool TaSama(T a, T b)
{
    // Plain == will not do here: it is false for two NaNs and true for 0 and -0. Two NaNs
    // therefore count as the same, and otherwise the signs must agree as well.
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

template <class T>
void SprawdzPowrot(T wartosc)
{
    const QString tekst = TekstLiczbyJ(wartosc);
    // Zero is excused because -0.0 is written as "0" and comes back positive, which TaSama would
    // reject.
    EXPECT_TRUE(TaSama(ZTekstu<T>(tekst), wartosc) || wartosc == 0) << tekst.toStdString();
}

uint64_t LosoweBity()
{
    uint64_t bity = 0;
    // Four draws of 16 bits, each from 0 to 65535, fill the 64 bits from the top down.
    for (int i = 0; i < 4; ++i)
        bity = bity << 16 | static_cast<uint64_t>(Random(65536));
    return bity;
}

} // namespace

TEST(LiczbyJ, RealsTakeTheShortestTextThatReadsBack)
{
    // The number of digits follows the type: a third takes 17 significant digits as a double but 9
    // as a single, while 0.1 needs one in either. NaN and the infinities are written as quoted
    // strings, because JSON has no number for them. A date is written as its day number, so noon
    // on 2026-01-01 is 46023.5.
    const struct {
        QString tekst;
        const char* oczekiwany;
    } przypadki[] = {
        {TekstLiczbyJ(0.1), "0.1"},
        {TekstLiczbyJ(1.0 / 3), "0.33333333333333331"},
        {TekstLiczbyJ(0.1f), "0.1"},
        {TekstLiczbyJ(1.0f / 3), "0.333333343"},
        {TekstLiczbyJ(1E20), "1E20"},
        {TekstLiczbyJ(1E-6), "1E-6"},
        {TekstLiczbyJ(0.00001), "0.00001"},
        {TekstLiczbyJ(-0.5), "-0.5"},
        {TekstLiczbyJ(100.0), "100"},
        {TekstLiczbyJ(0.0), "0"},
        {TekstLiczbyJ(-0.0), "0"},
        {TekstLiczbyJ(123456789012345.0), "123456789012345"},
        {TekstLiczbyJ(1234567890123456.0), "1234567890123456"},
        {TekstLiczbyJ(1E17), "1E17"},
        {TekstLiczbyJ(12345678901234567890.0), "1.2345678901234567E19"},
        {TekstLiczbyJ(123456789012345678.0), "1.2345678901234568E17"},
        {TekstLiczbyJ(-2.5E-300), "-2.5E-300"},
        {TekstLiczbyJ(0.1L), "0.1"},
        {TekstLiczbyJ(123456789012345678.0L), "123456789012345678"},
        {TekstLiczbyJ(EncodeDateTime(2026, 1, 1, 12, 0, 0, 0)), "46023.5"},
        {TekstLiczbyJ(std::numeric_limits<double>::quiet_NaN()), "\"NaN\""},
        {TekstLiczbyJ(std::numeric_limits<float>::infinity()), "\"+Inf\""},
        {TekstLiczbyJ(-std::numeric_limits<long double>::infinity()), "\"-Inf\""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.tekst, p.oczekiwany);
}

TEST(LiczbyJ, EveryRealTextReadsBackToTheSameValue)
{
    // Takes in the ends of the range: 5E-324 is the smallest positive double and max() the
    // largest.
    for (double d : {0.1, 1.0 / 3, 1E20, 1E-6, -0.5, 123456789012345678.0, 5E-324,
                     std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        SprawdzPowrot(d);
    // 16777217 is 2^24 + 1, which a single cannot hold, so the value tested is already the rounded
    // 16777216.
    for (float f : {0.1f, 1.0f / 3, 16777217.0f, std::numeric_limits<float>::denorm_min(),
                    std::numeric_limits<float>::max()})
        SprawdzPowrot(f);
    // The exponents of 4000 lie far outside the range of double, so they would be lost if the
    // value passed through one on the way.
    for (long double e : {0.1L, 123456789012345678.0L, -1E-4000L, 1E4000L})
        SprawdzPowrot(e);
    SprawdzPowrot(TDateTime(46023.5));
    // Arbitrary bit patterns: doubles and singles always come back.
    RandSeed = 20260101;
    // RandSeed is fixed above, so each run goes through the same patterns and a failure can be
    // repeated.
    for (int i = 0; i < 3000; ++i) {
        const uint64_t bity = LosoweBity();
        double d;
        std::memcpy(&d, &bity, sizeof d);
        float f;
        // The low 32 bits serve as the pattern of a single. Either pattern may be a NaN or an
        // infinity, which TaSama and the quoted texts allow for.
        const uint32_t polowa = static_cast<uint32_t>(bity);
        std::memcpy(&f, &polowa, sizeof f);
        SprawdzPowrot(d);
        SprawdzPowrot(f);
        // Extended values of at most 18 digits come back too.
        SprawdzPowrot(static_cast<long double>(static_cast<int64_t>(bity >> 8) % 1000000000000000000LL));
    }
}

TEST(LiczbyJ, NumberTextsOutsideARangeAreRefused)
{
    // The 7s are markers: they must still be there after every refusal.
    double d = 7;
    float f = 7;
    long double e = 7;
    int64_t i = 7;
    for (const char* tekst : {"1e999", "1e-999", "nan", "inf", "+1", "0x10", "1,5", "", "\"NaN\""}) {
        EXPECT_FALSE(LiczbaZTekstuJ(tekst, d)) << tekst;
        EXPECT_FALSE(LiczbaZTekstuJ(tekst, i)) << tekst;
    }
    // The largest single is about 3.4e38, so 1e39 is too big for it, although a double would hold
    // it.
    EXPECT_FALSE(LiczbaZTekstuJ("1e39", f));
    EXPECT_FALSE(LiczbaZTekstuJ("1e99999", e));
    EXPECT_EQ(d, 7);
    EXPECT_EQ(f, 7);
    EXPECT_EQ(e, 7);
    EXPECT_TRUE(LiczbaZTekstuJ("1e308", d));
    EXPECT_TRUE(LiczbaZTekstuJ("1e4000", e));

    // Whole numbers must be written as plain digits with an optional minus. "1.0" and "1e3" are
    // refused although their values are whole, and so is 9223372036854775808, one above the
    // largest 64-bit number.
    const struct {
        const char* tekst;
        bool ok;
        int64_t wynik;
    } calkowite[] = {
        {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", false, 0},
        {"-0", true, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"12 ", false, 0},
    };
    for (const auto& c : calkowite) {
        // A refused text must leave this 5 in place.
        int64_t wynik = 5;
        EXPECT_EQ(LiczbaZTekstuJ(c.tekst, wynik), c.ok) << c.tekst;
        EXPECT_EQ(wynik, c.ok ? c.wynik : 5) << c.tekst;
    }
}

TEST(LiczbyJ, CurrencyIsExactToTheTenThousandth)
{
    // The extreme raw values are the ends of the Currency range, where a detour through double
    // would lose digits.
    const Currency najwieksza = Currency::FromRaw(std::numeric_limits<int64_t>::max());
    const Currency najmniejsza = Currency::FromRaw(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TekstLiczbyJ(Currency(100)), "100");
    EXPECT_EQ(TekstLiczbyJ(Currency::FromRaw(125000)), "12.5");
    EXPECT_EQ(TekstLiczbyJ(Currency::FromRaw(-1)), "-0.0001");
    EXPECT_EQ(TekstLiczbyJ(najwieksza), "922337203685477.5807");
    for (const Currency c : {Currency(100), Currency::FromRaw(125000), Currency::FromRaw(-1), najwieksza,
                             najmniejsza, Currency(0)})
        EXPECT_EQ(ZTekstu<Currency>(TekstLiczbyJ(c)), c) << TekstLiczbyJ(c).toStdString();

    // The raw value is the number times 10000, rounded half to even: 1.00005 gives 10000.5 and
    // becomes 10000, while 1.00015 gives 10001.5 and becomes 10002. With 1.000050001 the part is
    // above a half, so it goes up to 10001. Huge exponents are settled without overflow: a very
    // small number or a zero mantissa gives 0.
    const struct {
        const char* tekst;
        bool ok;
        int64_t surowa;
    } przypadki[] = {
        {"1.00005", true, 10000}, // halves to even
        {"1.00015", true, 10002},
        {"1.000050001", true, 10001},
        {"-1.00005", true, -10000},
        {"1E3", true, 10000000},
        {"25e-1", true, 25000},
        {"0.00004", true, 0},
        {"1e-9999999999999", true, 0},
        {"0e99999999", true, 0},
        {"000012.3400", true, 123400},
        {"922337203685477.5808", false, 0},
        {"-922337203685477.5808", true, std::numeric_limits<int64_t>::min()},
        {"922337203685477.58075", false, 0}, // rounds up past the range
        {"1e15", false, 0},
        {"99999999999999999999", false, 0},
        {"1.", false, 0},
        {"abc", false, 0},
    };
    for (const auto& p : przypadki) {
        // Starts from 3, raw 30000, which must remain when the text is refused.
        Currency c = Currency(3);
        EXPECT_EQ(LiczbaZTekstuJ(p.tekst, c), p.ok) << p.tekst;
        EXPECT_EQ(c.Raw(), p.ok ? p.surowa : Currency(3).Raw()) << p.tekst;
    }
}
