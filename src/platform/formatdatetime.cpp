/*
 * Turns a date-time into text by walking a pattern token by token and appending each piece to one
 * output string. The value is split into its parts once, and every token then reads those parts or
 * the regional settings. Tokens that stand for a whole regional format run that format through the
 * same walk, one level deeper. What a letter means can depend on its neighbours: an earlier hour
 * turns months into minutes, and a later marker changes how an hour is written.
 */
#include "platform/formatdatetime.h"

namespace {

// Nested patterns (c, ddddd, t, ...) go one level deep, so a setting that
// names itself cannot recurse.
constexpr int kMaxNesting = 2;

bool StartsWithNoCase(const QString& text, qsizetype at, QLatin1StringView what)
{
    return QStringView(text).mid(at).startsWith(what, Qt::CaseInsensitive);
}

class TDateTimeWriter {
public:
    TDateTimeWriter(TDateTime value, const TFormatSettings& settings)
        : m_value(value), m_settings(settings)
    {
        DecodeDateTime(value, m_year, m_month, m_day, m_hour, m_minute, m_second, m_msec);
    }

    // The output is not cleared first, so a writer serves one pattern; a second call would return
    // both texts joined.
    QString Write(const QString& pattern)
    {
        Append(pattern, 0);
        return m_out;
    }

private:
    // Lives for one Append call, so a nested format starts fresh: an hour in the outer pattern
    // does not turn the nested format's "m" into minutes.
    struct TState {
        QChar lastToken = u' ';
        bool twelveHour = false;
    };

    void Append(const QString& pattern, int level)
    {
        // The caller's pattern is level 0 and a regional format is level 1; a format token inside
        // that one reaches level 2 and writes nothing.
        if (level >= kMaxNesting)
            return;
        TState state;
        qsizetype i = 0;
        while (i < pattern.size())
            i = AppendToken(pattern, i, level, state);
    }

    // Writes the token at `at`, returns the index after it.
    qsizetype AppendToken(const QString& pattern, qsizetype at, int level, TState& state)
    {
        const QChar starter = pattern[at];
        QChar token = starter.toUpper();
        if (token >= u'A' && token <= u'Z') {
            // Separators and quoted text leave lastToken alone, so in "hh:mm" the "mm" still
            // follows the hour. The token is then stored as N, which makes the second "mm" of
            // "hh:mm mm" a month again.
            if (token == u'M' && state.lastToken == u'H')
                token = u'N';
            state.lastToken = token;
        }
        qsizetype count = 1;
        // The run is compared with the character as spelled, so "MM" is one token but "Mm" is two.
        while (at + count < pattern.size() && pattern[at + count] == starter)
            ++count;
        switch (token.unicode()) {
        case u'Y':
            // Three or more letters give the four-digit year; 2005 under "yy" is 5, padded to
            // "05".
            AppendNumber(count <= 2 ? m_year % 100 : m_year, count <= 2 ? 2 : 4);
            return at + count;
        case u'M':
            AppendMonth(count);
            return at + count;
        case u'D':
            AppendDay(count, level);
            return at + count;
        case u'H':
            // The scan for a marker starts after the whole run, while the width stops at two
            // digits however long the run is.
            AppendHour(pattern, at + count, std::min<qsizetype>(count, 2), state);
            return at + count;
        case u'N':
            AppendNumber(m_minute, static_cast<int>(std::min<qsizetype>(count, 2)));
            return at + count;
        case u'S':
            AppendNumber(m_second, static_cast<int>(std::min<qsizetype>(count, 2)));
            return at + count;
        case u'Z':
            AppendNumber(m_msec, static_cast<int>(std::min<qsizetype>(count, 3)));
            return at + count;
        case u'T':
            Append(count == 1 ? m_settings.ShortTimeFormat : m_settings.LongTimeFormat, level + 1);
            return at + count;
        case u'C':
            AppendDateAndTime(level);
            return at + count;
        case u'A':
            // Markers mix different letters, so the run length is no use here; AppendMarker
            // matches the text itself and returns its own end index.
            return AppendMarker(pattern, at, state);
        case u'/':
            m_out += m_settings.DateSeparator;
            return at + 1;
        case u':':
            m_out += m_settings.TimeSeparator;
            return at + 1;
        case u'\'':
        case u'"':
            return AppendQuoted(pattern, at);
        default:
            m_out += starter;
            return at + 1;
        }
    }

    void AppendNumber(int value, int width)
    {
        // The width is a minimum and nothing is cut off: 7 milliseconds under "zzz" is "007", but
        // 250 under "z" is still "250".
        m_out += QString::number(value).rightJustified(width, u'0');
    }

    void AppendMonth(qsizetype count)
    {
        if (count <= 2)
            AppendNumber(m_month, static_cast<int>(count));
        else if (m_month >= 1 && m_month <= 12)
            m_out += count == 3 ? m_settings.ShortMonthNames[m_month - 1]
                                : m_settings.LongMonthNames[m_month - 1];
    }

    void AppendDay(qsizetype count, int level)
    {
        // Shifts the weekday to a 0-based index into the day name arrays.
        const int weekDay = DayOfWeek(m_value) - 1;
        switch (count) {
        case 1:
        case 2:
            AppendNumber(m_day, static_cast<int>(count));
            break;
        case 3:
            m_out += m_settings.ShortDayNames[weekDay];
            break;
        case 4:
            m_out += m_settings.LongDayNames[weekDay];
            break;
        case 5:
            Append(m_settings.ShortDateFormat, level + 1);
            break;
        default:
            Append(m_settings.LongDateFormat, level + 1);
            break;
        }
    }

    // The hour is on the 12-hour clock when a marker follows before the next
    // hour token.
    void AppendHour(const QString& pattern, qsizetype from, qsizetype width, TState& state)
    {
        // Looks ahead without writing. Quoted text is skipped, so the "a" in "h 'at' am/pm" does
        // not end the search.
        bool quoted = false;
        for (qsizetype i = from; i < pattern.size(); ++i) {
            const QChar c = pattern[i];
            if (c == u'\'' || c == u'"') {
                quoted = !quoted;
            } else if (!quoted && (c == u'a' || c == u'A')) {
                if (StartsWithNoCase(pattern, i, QLatin1StringView("am/pm"))
                    || StartsWithNoCase(pattern, i, QLatin1StringView("a/p"))
                    || StartsWithNoCase(pattern, i, QLatin1StringView("ampm")))
                    state.twelveHour = true;
                // The first unquoted "a" settles the question even when it starts no marker: "h
                // aaa am/pm" keeps the 24-hour clock for that hour.
                break;
            } else if (!quoted && (c == u'h' || c == u'H')) {
                break;
            }
        }
        int hour = m_hour;
        if (state.twelveHour)
            hour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
        AppendNumber(hour, static_cast<int>(width));
    }

    void AppendDateAndTime(int level)
    {
        Append(m_settings.ShortDateFormat, level + 1);
        // Tests the decoded parts down to the millisecond, so half a second past midnight still
        // brings the time out.
        if (m_hour != 0 || m_minute != 0 || m_second != 0 || m_msec != 0) {
            m_out += u' ';
            Append(m_settings.LongTimeFormat, level + 1);
        }
    }

    qsizetype AppendMarker(const QString& pattern, qsizetype at, TState& state)
    {
        const bool pm = m_hour >= 12;
        if (StartsWithNoCase(pattern, at, QLatin1StringView("am/pm"))) {
            // The letters are copied from the pattern, which keeps their case: at 15:00 "AM/PM"
            // gives "PM" and "am/pm" gives "pm". The second half starts three characters in, past
            // the slash.
            m_out += pattern.mid(pm ? at + 3 : at, 2);
            // Hours later in the same pattern use the 12-hour clock too, even with no further
            // marker after them.
            state.twelveHour = true;
            return at + 5;
        }
        if (StartsWithNoCase(pattern, at, QLatin1StringView("a/p"))) {
            m_out += pattern[pm ? at + 2 : at];
            state.twelveHour = true;
            return at + 3;
        }
        if (StartsWithNoCase(pattern, at, QLatin1StringView("ampm"))) {
            m_out += pm ? m_settings.TimePMString : m_settings.TimeAMString;
            state.twelveHour = true;
            return at + 4;
        }
        const int weekDay = DayOfWeek(m_value) - 1;
        // Has to be tested before "aaa", which would also match the first three letters and leave
        // the fourth as a stray literal.
        if (StartsWithNoCase(pattern, at, QLatin1StringView("aaaa"))) {
            m_out += m_settings.LongDayNames[weekDay];
            return at + 4;
        }
        if (StartsWithNoCase(pattern, at, QLatin1StringView("aaa"))) {
            m_out += m_settings.ShortDayNames[weekDay];
            return at + 3;
        }
        // An "a" that starts no known token is copied alone, and the walk resumes at the next
        // character.
        m_out += pattern[at];
        return at + 1;
    }

    qsizetype AppendQuoted(const QString& pattern, qsizetype at)
    {
        // Only the same quote character closes the literal, so an apostrophe may stand inside
        // double quotes. With no closing quote the rest of the pattern is literal.
        const qsizetype end = pattern.indexOf(pattern[at], at + 1);
        if (end < 0) {
            m_out += pattern.mid(at + 1);
            return pattern.size();
        }
        m_out += pattern.mid(at + 1, end - at - 1);
        return end + 1;
    }

    TDateTime m_value;
    // Held by reference: the settings must outlive the writer, which FormatDateTime ensures by
    // using it within one expression.
    const TFormatSettings& m_settings;
    uint16_t m_year = 0, m_month = 0, m_day = 0;
    uint16_t m_hour = 0, m_minute = 0, m_second = 0, m_msec = 0;
    QString m_out;
};

} // namespace

QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& settings)
{
    return TDateTimeWriter(value, settings).Write(pattern);
}

QString DateToStr(TDateTime value, const TFormatSettings& settings)
{
    // Five letters select the short date format, expanded at level 1.
    return FormatDateTime(QStringLiteral("ddddd"), value, settings);
}

QString TimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(QStringLiteral("tt"), value, settings);
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(QStringLiteral("c"), value, settings);
}
