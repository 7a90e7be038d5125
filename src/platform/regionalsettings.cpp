/*
 * Holds the one current set of regional settings and builds such sets from the system locale or
 * from two fixed presets. The first read fills the set from the system unless one was stored
 * before. The system's date and time patterns come in Qt's letters, so they pass through a small
 * translator that walks a pattern piece by piece: quoted text, runs of letters, everything else.
 * The scoped class works through the same read and store functions, so it swaps the set that other
 * callers see.
 */
#include "platform/regionalsettings.h"

#include <QLocale>
#include <optional>

namespace {

// The empty state means "nothing stored yet" and is what lets the system locale be read late. As a
// local static it is built on first use, whichever code asks first.
std::optional<TFormatSettings>& Current()
{
    static std::optional<TFormatSettings> settings;
    return settings;
}

// The character at the given place must exist; it counts itself, so the result is at least 1. In
// "dd.MM" a start at 0 gives 2.
int RunLength(const QString& pattern, qsizetype at)
{
    int n = 1;
    while (at + n < pattern.size() && pattern[at + n] == pattern[at])
        ++n;
    return n;
}

// A Qt quoted section ('...', '' for a quote) as a double-quoted literal.
qsizetype TranslateQuoted(const QString& pattern, qsizetype at, QString& out)
{
    // Starts on the opening quote and returns the place just after the closing one. A doubled
    // quote adds one quote and goes on, so 'o''clock' becomes "o'clock". Where the closing quote
    // is missing, the rest of the pattern counts as quoted.
    QString text;
    qsizetype i = at + 1;
    while (i < pattern.size()) {
        if (pattern[i] == u'\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                text += u'\'';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        text += pattern[i++];
    }
    out += text == QStringLiteral("'") ? QStringLiteral("\"'\"") : u'"' + text + u'"';
    return i;
}

// One run of a Qt pattern letter in our tokens; empty for the time zone.
QString TranslateRun(QChar c, int n)
{
    // The letter m changes its meaning here: Qt's M is the month and m the minute, while our
    // tokens use m for the month and n for the minute. Each run is translated once, straight into
    // the output, so an m made from M can't be turned into n afterwards.
    switch (c.unicode()) {
    case u'd':
        // Longer runs are cut to the longest token: "ddddd" gives "dddd".
        return QString(std::min(n, 4), u'd');
    case u'M':
    case u'L':
        return QString(std::min(n, 4), u'm');
    case u'y':
        // Odd lengths are brought to two or four: "y" gives "yy" and "yyy" gives "yyyy".
        return n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case u'h':
    case u'H':
        return QString(std::min(n, 2), u'h');
    case u'm':
        return QString(std::min(n, 2), u'n');
    case u's':
        return QString(std::min(n, 2), u's');
    case u'z':
        return n == 1 ? QStringLiteral("z") : QStringLiteral("zzz");
    case u'a':
    case u'A':
    case u'p':
    case u'P':
        return QStringLiteral("ampm");
    case u't':
        return QString();
    default:
        // A letter without a token goes out quoted, so that it stays plain text and is not read as
        // one of our tokens.
        return u'"' + QString(n, c) + u'"';
    }
}

} // namespace

// Each branch moves the position forward by at least one, so the loop ends on any pattern. "h:mm
// AP" goes through as "h", ":", "nn", a space and "ampm".
QString FormatFromQtPattern(const QString& pattern)
{
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            i = TranslateQuoted(pattern, i, out);
            continue;
        }
        if (!c.isLetter()) {
            out += c;
            ++i;
            continue;
        }
        int n = RunLength(pattern, i);
        // "AP"/"ap" is one marker.
        if ((c == u'A' || c == u'a') && i + n < pattern.size()
            && pattern[i + n].toLower() == u'p')
            ++n;
        out += TranslateRun(c, n);
        i += n;
    }
    // Dropping the time zone can leave its space behind: "h:mm t" is "h:nn " before the trim.
    return out.trimmed();
}

namespace {

QChar FirstSeparator(const QString& pattern, QChar fallback)
{
    // Looks outside quotes for the first character that is no letter, digit or space: "dd.mm.yyyy"
    // gives the dot. A pattern without one gives the fallback.
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'' || c == u'"')
            quoted = !quoted;
        else if (!quoted && !c.isLetterOrNumber() && !c.isSpace())
            return c;
    }
    return fallback;
}

template <std::size_t N>
std::array<QString, N> Names(const char16_t* const (&names)[N])
{
    // The size comes from the list itself, so a month list without exactly twelve names, or a day
    // list without seven, does not compile when it is assigned to its field.
    std::array<QString, N> result;
    for (std::size_t i = 0; i < N; ++i)
        result[i] = QString::fromUtf16(names[i]);
    return result;
}

} // namespace

const TFormatSettings& FormatSettings()
{
    // The reference is to the shared object itself: a caller that keeps it sees later settings
    // too, and must copy the object to hold on to the present ones.
    std::optional<TFormatSettings>& current = Current();
    if (!current)
        current = SystemFormatSettings();
    return *current;
}

void SetFormatSettings(const TFormatSettings& settings)
{
    // Called before the first read, this also keeps the system locale from being asked at all.
    Current() = settings;
}

TFormatSettings SystemFormatSettings()
{
    const QLocale locale = QLocale::system();
    TFormatSettings s;
    // Qt gives separators as strings, but the field holds one character: the first is taken, and
    // an empty string gives the default.
    s.DecimalSeparator = locale.decimalPoint().isEmpty() ? u'.' : locale.decimalPoint()[0];
    s.ThousandSeparator = locale.groupSeparator().isEmpty() ? u',' : locale.groupSeparator()[0];
    s.ShortDateFormat = FormatFromQtPattern(locale.dateFormat(QLocale::ShortFormat));
    s.LongDateFormat = FormatFromQtPattern(locale.dateFormat(QLocale::LongFormat));
    s.ShortTimeFormat = FormatFromQtPattern(locale.timeFormat(QLocale::ShortFormat));
    s.LongTimeFormat = FormatFromQtPattern(locale.timeFormat(QLocale::LongFormat));
    // Both separators are read from the translated patterns, so the patterns must be filled in
    // before this.
    s.DateSeparator = FirstSeparator(s.ShortDateFormat, u'/');
    s.TimeSeparator = FirstSeparator(s.LongTimeFormat, u':');
    s.TimeAMString = locale.amText();
    s.TimePMString = locale.pmText();
    // Qt counts months from 1 and the arrays from 0: January is asked for as 1 and stored at 0.
    for (int m = 1; m <= 12; ++m) {
        s.ShortMonthNames[m - 1] = locale.standaloneMonthName(m, QLocale::ShortFormat);
        s.LongMonthNames[m - 1] = locale.standaloneMonthName(m, QLocale::LongFormat);
    }
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d; // Qt counts Monday = 1 .. Sunday = 7
        s.ShortDayNames[d] = locale.standaloneDayName(qtDay, QLocale::ShortFormat);
        s.LongDayNames[d] = locale.standaloneDayName(qtDay, QLocale::LongFormat);
    }
    return s;
}

// Takes nothing from the system, so the result is the same on every machine. The two-digit year
// window keeps its default.
TFormatSettings PolishFormatSettings()
{
    TFormatSettings s;
    s.DecimalSeparator = u',';
    s.ThousandSeparator = QChar(0x00A0);
    s.DateSeparator = u'.';
    s.TimeSeparator = u':';
    s.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    s.LongDateFormat = QStringLiteral("d mmmm yyyy");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    s.TimeAMString = QStringLiteral("AM");
    s.TimePMString = QStringLiteral("PM");
    s.ShortMonthNames = Names({u"sty", u"lut", u"mar", u"kwi", u"maj", u"cze", u"lip", u"sie",
                               u"wrz", u"paź", u"lis", u"gru"});
    s.LongMonthNames = Names({u"styczeń", u"luty", u"marzec", u"kwiecień", u"maj", u"czerwiec",
                              u"lipiec", u"sierpień", u"wrzesień", u"październik", u"listopad",
                              u"grudzień"});
    // The order is part of the data: index 0 is Sunday, as in the sets read from the system.
    s.ShortDayNames = Names({u"niedz.", u"pon.", u"wt.", u"śr.", u"czw.", u"pt.", u"sob."});
    s.LongDayNames = Names({u"niedziela", u"poniedziałek", u"wtorek", u"środa", u"czwartek",
                            u"piątek", u"sobota"});
    return s;
}

// As fixed as the Polish preset, with the same time patterns; the separators, the short date and
// the names differ.
TFormatSettings EnglishFormatSettings()
{
    TFormatSettings s;
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = u',';
    s.DateSeparator = u'/';
    s.TimeSeparator = u':';
    s.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    s.LongDateFormat = QStringLiteral("d mmmm yyyy");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    s.TimeAMString = QStringLiteral("AM");
    s.TimePMString = QStringLiteral("PM");
    s.ShortMonthNames = Names({u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug",
                               u"Sep", u"Oct", u"Nov", u"Dec"});
    s.LongMonthNames = Names({u"January", u"February", u"March", u"April", u"May", u"June",
                              u"July", u"August", u"September", u"October", u"November",
                              u"December"});
    s.ShortDayNames = Names({u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"});
    s.LongDayNames = Names({u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday",
                            u"Friday", u"Saturday"});
    return s;
}

// The copy is taken in the initialiser list, before the body replaces the shared settings; the
// other way round it would save the new ones.
TScopedFormatSettings::TScopedFormatSettings(const TFormatSettings& settings)
    : m_saved(FormatSettings())
{
    SetFormatSettings(settings);
}

TScopedFormatSettings::~TScopedFormatSettings()
{
    // Nested scopes end in reverse order, so each puts back what it found and the outermost
    // restores the first settings.
    SetFormatSettings(m_saved);
}
