/*
 * Checks the program-wide format settings: the preset tests start from, temporary replacement,
 * conversion of Qt patterns and reading of the system's settings. FormatSettings reads the shared
 * state and SetFormatSettings replaces it, so a change would reach later tests if the preset were
 * not put back between them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/regionalsettings.h"

namespace {

TEST(RegionalSettings, TestsStartWithThePolishPreset)
{
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(FormatSettings().LongTimeFormat, QStringLiteral("hh:nn:ss"));
    // Left switched for the next test, which must again start from the preset.
    SetFormatSettings(EnglishFormatSettings());
    EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
}

// Means most when run after the test above, which leaves the English settings in force.
TEST(RegionalSettings, EachTestGetsThePresetBack)
{
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
}

TEST(RegionalSettings, ScopedSettingsAreRestoredOnEveryWayOut)
{
    try {
        TScopedFormatSettings english(EnglishFormatSettings());
        EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
        // Thrown while the scoped object lives, so only its destructor, run as the stack unwinds,
        // can bring the comma back.
        throw std::runtime_error("failure inside");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
}

TEST(RegionalSettings, QtPatternsBecomeOurTokens)
{
    struct TCase {
        const char* qt;
        const char* ours;
    };
    // Minutes become nn because mm stands for months here. Single quotes turn into double ones,
    // and the time zone mark t is dropped together with the space before it.
    const TCase cases[] = {
        {"dd.MM.yyyy", "dd.mm.yyyy"},
        {"M/d/yy", "m/d/yy"},
        {"HH:mm:ss", "hh:nn:ss"},
        {"h:mm:ss AP t", "h:nn:ss ampm"},
        {"h:mm ap", "h:nn ampm"},
        {"dddd, d MMMM yyyy", "dddd, d mmmm yyyy"},
        {"d MMM yyyy 'r.'", "d mmm yyyy \"r.\""},
        {"HH:mm:ss.zzz", "hh:nn:ss.zzz"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatFromQtPattern(QString::fromUtf8(c.qt)), QString::fromUtf8(c.ours)) << c.qt;
}

TEST(RegionalSettings, SystemSettingsAreComplete)
{
    // The values depend on the machine, so only their presence and kind are checked.
    const TFormatSettings s = SystemFormatSettings();
    EXPECT_FALSE(s.DecimalSeparator.isNull());
    EXPECT_FALSE(s.ShortDateFormat.isEmpty());
    EXPECT_FALSE(s.LongTimeFormat.isEmpty());
    EXPECT_FALSE(s.DateSeparator.isLetterOrNumber());
    EXPECT_FALSE(s.TimeSeparator.isLetterOrNumber());
    for (const QString& name : s.LongMonthNames)
        EXPECT_FALSE(name.isEmpty());
    for (const QString& name : s.ShortDayNames)
        EXPECT_FALSE(name.isEmpty());
}

} // namespace
