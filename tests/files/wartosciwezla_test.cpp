/*
 * Checks how CzytajWezel turns a parsed JSON node into a C++ value of a chosen type. A helper
 * returns the error message, or an empty text on success, and on a refusal also checks that the
 * target is as it was.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "files/parserj.h"
#include "files/wartosciwezla.h"

namespace {

// Reads `json` into a target that starts as `poczatek`; returns the error
// message ("" when it reads) and leaves the value in `wynik`.
template <class T>
QString Czytaj(const QString& json, T poczatek, T& wynik)
{
    TParserJ parser;
    const auto w = parser.Parsuj(json);
    // Set before the read so that a refusal can be seen to leave it alone. Parsing stays outside
    // the try block, so bad JSON is not mistaken for a refused value.
    wynik = poczatek;
    try {
        CzytajWezel(*w, wynik);
    } catch (const EOdczytJSON& e) {
        EXPECT_TRUE(wynik == poczatek) << json.toStdString();
        return e.Message();
    }
    return QString();
}

template <class T>
QString Blad(const QString& json)
{
    T wynik{};
    return Czytaj(json, T{}, wynik);
}

} // namespace

TEST(WartosciWezla, ANodeOfTheWrongKindIsRefusedAndTheTargetKept)
{
    // Values beyond a type's range are refused like wrong kinds: 1e39 exceeds float, and 1e20
    // exceeds Currency, which ends near 9.2e14. For double the text "nan" fails where "NaN" reads,
    // and Currency refuses even "NaN".
    const struct {
        QString blad;
        const char* oczekiwany;
    } przypadki[] = {
        {Blad<int64_t>("\"5\""), "oczekiwano liczby calkowitej"},
        {Blad<int64_t>("2.5"), "oczekiwano liczby calkowitej: 2.5"},
        {Blad<int64_t>("99999999999999999999"), "oczekiwano liczby calkowitej: 99999999999999999999"},
        {Blad<double>("true"), "oczekiwano liczby"},
        {Blad<double>("\"1.5\""), "oczekiwano liczby: \"1.5\""},
        {Blad<double>("\"nan\""), "oczekiwano liczby: \"nan\""},
        {Blad<double>("1e400"), "oczekiwano liczby: 1e400"},
        {Blad<float>("1e39"), "oczekiwano liczby: 1e39"},
        {Blad<long double>("[]"), "oczekiwano liczby"},
        {Blad<TDateTime>("null"), "oczekiwano liczby"},
        {Blad<Currency>("\"NaN\""), "oczekiwano liczby"},
        {Blad<Currency>("1e20"), "oczekiwano liczby: 1e20"},
        {Blad<bool>("1"), "oczekiwano true/false"},
        {Blad<bool>("\"true\""), "oczekiwano true/false"},
        {Blad<QString>("12"), "oczekiwano napisu"},
        {Blad<QChar>("null"), "oczekiwano napisu"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.blad, p.oczekiwany);
    double d = 0;
    // A start of 4.5 shows that the kept value is not just a zero.
    EXPECT_EQ(Czytaj<double>("{}", 4.5, d), "oczekiwano liczby");
    EXPECT_EQ(d, 4.5);
}

TEST(WartosciWezla, ValuesOfEveryKindRead)
{
    int64_t i = 0;
    EXPECT_EQ(Czytaj<int64_t>("-42", 0, i), "");
    EXPECT_EQ(i, -42);
    double d = 0;
    EXPECT_EQ(Czytaj<double>("\"-Inf\"", 0, d), "");
    EXPECT_TRUE(std::isinf(d) && d < 0);
    EXPECT_EQ(Czytaj<double>("\"NaN\"", 0, d), "");
    // NaN differs from itself, so an equality check could not confirm it.
    EXPECT_TRUE(std::isnan(d));
    TDateTime t;
    EXPECT_EQ(Czytaj<TDateTime>("46023.5", TDateTime(), t), "");
    EXPECT_EQ(t.Value(), 46023.5);
    Currency c;
    EXPECT_EQ(Czytaj<Currency>("100", Currency(), c), "");
    EXPECT_EQ(c, Currency(100));
    // Starting from true proves that false was stored.
    bool b = true;
    EXPECT_EQ(Czytaj<bool>("false", true, b), "");
    EXPECT_FALSE(b);
    QString s;
    EXPECT_EQ(Czytaj<QString>("\"ż\\n\"", QString(), s), "");
    EXPECT_EQ(s, "ż\n");
    QChar z;
    // A longer string gives its first character, and an empty one overwrites the old q with a null
    // character.
    EXPECT_EQ(Czytaj<QChar>("\"xy\"", QChar(), z), "");
    EXPECT_EQ(z, u'x');
    EXPECT_EQ(Czytaj<QChar>("\"\"", QChar(u'q'), z), "");
    EXPECT_EQ(z, QChar());
}
