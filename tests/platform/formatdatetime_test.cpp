/*
 * Checks date and time formatting from patterns, mostly on one fixed moment whose day, month, hour
 * and minute all differ, so swapped fields show. Patterns run under Polish and English settings,
 * passed in or taken from the current ones. Letters stand for fields, while the separators and the
 * short date and long time forms come from the settings.
 */
#include <gtest/gtest.h>

#include "platform/formatdatetime.h"

namespace {

// Tuesday, 5 March 2024, 14:07:09.045.
const TDateTime kMoment = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);

// Both regular settings write the time with a colon, so only another separator shows that the
// colon in a pattern is replaced.
TFormatSettings DottedTimeSettings()
{
    TFormatSettings s = PolishFormatSettings();
    s.TimeSeparator = u'.';
    return s;
}

struct TPatternCase {
    const char* pattern;
    const char* polish;
    const char* english;
};

TEST(FormatDateTime, PatternsUnderBothSettings)
{
    // The same mm is the month after a day or year but the minutes after an hour: dd.mm.yy
    // hh:mm:ss gives 03 and then 07. The slash stands for the regional date separator, a dot in
    // Polish, whereas dots and dashes are copied as written.
    const TPatternCase cases[] = {
        {"yyyy.mm.dd_hh.nn.ss.zzz", "2024.03.05_14.07.09.045", "2024.03.05_14.07.09.045"},
        {"dd.mm.yyyy hh:nn", "05.03.2024 14:07", "05.03.2024 14:07"},
        {"hh:nn:ss.zzz", "14:07:09.045", "14:07:09.045"},
        {"yyyymmdd_hhnnss", "20240305_140709", "20240305_140709"},
        {"dd.mm.yyyy_hh,nn,ss", "05.03.2024_14,07,09", "05.03.2024_14,07,09"},
        {"dd.mm.yyyy hh.nn.ss ", "05.03.2024 14.07.09 ", "05.03.2024 14.07.09 "},
        {"dd.mm.yy hh:mm:ss", "05.03.24 14:07:09", "05.03.24 14:07:09"},
        {"yyyy-mm-dd hh:nn:ss", "2024-03-05 14:07:09", "2024-03-05 14:07:09"},
        {"d/m/yy", "5.3.24", "5/3/24"},
        {"h:n:s z", "14:7:9 45", "14:7:9 45"},
        {"y", "24", "24"},
        {"ddd dddd mmm mmmm", "wt. wtorek mar marzec", "Tue Tuesday Mar March"},
        {"DD.MM.YYYY HH:NN", "05.03.2024 14:07", "05.03.2024 14:07"},
        {"'hh' hh \"mm\" mm", "hh 14 mm 07", "hh 14 mm 07"},
        {"hh:nn am/pm", "02:07 pm", "02:07 pm"},
        {"h:nn AMPM", "2:07 PM", "2:07 PM"},
        {"h a/p", "2 p", "2 p"},
        {"c", "05.03.2024 14:07:09", "05/03/2024 14:07:09"},
        {"ddddd t", "05.03.2024 14:07", "05/03/2024 14:07"},
        {"dddddd", "5 marzec 2024", "5 March 2024"},
    };
    const TFormatSettings polish = PolishFormatSettings();
    const TFormatSettings english = EnglishFormatSettings();
    for (const TPatternCase& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(FormatDateTime(pattern, kMoment, polish), QString::fromUtf8(c.polish)) << c.pattern;
        EXPECT_EQ(FormatDateTime(pattern, kMoment, english), QString::fromUtf8(c.english)) << c.pattern;
    }
}

TEST(FormatDateTime, ColonIsTheRegionalTimeSeparatorUnlessQuoted)
{
    const TFormatSettings dotted = DottedTimeSettings();
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:nn:ss.zzz"), kMoment, dotted), QStringLiteral("14.07.09.045"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd\".\"mm\".\"yyyy hh\":\"nn"), kMoment, dotted),
              QStringLiteral("05.03.2024 14:07"));
}

TEST(FormatDateTime, TwelveHourClockAtMidnightAndNoon)
{
    // Hour 0 is written as 12 when the pattern has a marker, so the whole pattern matters before
    // the hour can be written.
    EXPECT_EQ(FormatDateTime(QStringLiteral("h am/pm"), EncodeDate(2024, 3, 5)), QStringLiteral("12 am"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("h AM/PM"), EncodeDateTime(2024, 3, 5, 12, 0, 0, 0)),
              QStringLiteral("12 PM"));
    // Without a marker the hour stays on the 24-hour clock.
    EXPECT_EQ(FormatDateTime(QStringLiteral("h"), EncodeDate(2024, 3, 5)), QStringLiteral("0"));
}

TEST(FormatDateTime, ShortDateLongTimeAndTheirPair)
{
    EXPECT_EQ(DateToStr(kMoment), QStringLiteral("05.03.2024"));
    EXPECT_EQ(TimeToStr(kMoment), QStringLiteral("14:07:09"));
    EXPECT_EQ(DateTimeToStr(kMoment), QStringLiteral("05.03.2024 14:07:09"));
    // Exactly midnight leaves the time out; a millisecond past it does not.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    // The check is on the time itself, not on its text, which still reads 00:00:00.
    EXPECT_EQ(DateTimeToStr(EncodeDateTime(2024, 3, 5, 0, 0, 0, 1)), QStringLiteral("05.03.2024 00:00:00"));
    // In a negative value the fraction still counts forward from the day's start: -1 is 29
    // December and .25 is 06:00 on it.
    EXPECT_EQ(DateTimeToStr(TDateTime(-1.25)), QStringLiteral("29.12.1899 06:00:00"));
    SetFormatSettings(EnglishFormatSettings());
    EXPECT_EQ(DateTimeToStr(kMoment), QStringLiteral("05/03/2024 14:07:09"));
}

TEST(FormatDateTime, SelfNamingSettingsDoNotRecurse)
{
    TFormatSettings s = PolishFormatSettings();
    // ddddd stands for this very format, so expanding it would never end. The inner one yields
    // nothing and only the brackets remain.
    s.ShortDateFormat = QStringLiteral("[ddddd]");
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), kMoment, s), QStringLiteral("[]"));
}

} // namespace
