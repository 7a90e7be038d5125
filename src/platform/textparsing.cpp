/*
 * Turns text into integers, doubles and TDateTime values by reading it from left to right and
 * refusing whatever is left over. ParseInteger, ScanReal and TDateScanner do the reading and
 * report failure through their return values. The Try functions call them and assign the caller's
 * variable on success alone; the throwing and default forms are built on the Try functions. A
 * scanner keeps its position after a failed read, so a second attempt at the same text needs a new
 * scanner.
 */
#include "platform/textparsing.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "platform/econverterror.h"

namespace {

// Both arguments go into one arg call, which fills the places in a single pass, so a "%2" inside
// the text stays as it is.
[[noreturn]] void Fail(const QString& text, const char* what)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)));
}

// ---- integers ---------------------------------------------------------------

int HexDigit(QChar c)
{
    // Serves decimal numbers too: "a" gives 10, which the caller refuses because it is not below
    // the base.
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    const QChar l = c.toLower();
    if (l >= u'a' && l <= u'f')
        return l.unicode() - u'a' + 10;
    return -1;
}

// The value of `text` as an integer of `bits` bits, by the rules above.
std::optional<int64_t> ParseInteger(const QString& text, int bits)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int base = 10;
    // The prefix comes after the sign, so "-$10" is -16. A lone "0" has no second character and
    // stays decimal.
    if (i < text.size() && (text[i] == u'$' || text[i].toLower() == u'x')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && text[i + 1].toLower() == u'x') {
        base = 16;
        i += 2;
    }
    // Nothing left means empty text, blanks alone, a bare sign or a prefix without digits.
    if (i >= text.size())
        return std::nullopt;
    // Shifting a 64-bit value by 64 is undefined, hence the separate case.
    const quint64 allBits = bits == 64 ? ~quint64{0} : (quint64{1} << bits) - 1;
    const quint64 signBit = quint64{1} << (bits - 1);
    // A negative decimal may reach one further than a positive one: with 32 bits the limits are
    // 2147483648 and 2147483647.
    const quint64 limit = base == 16 ? allBits : (negative ? signBit : signBit - 1);
    quint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        // Tested before multiplying, so magnitude cannot wrap. With limit 2147483647 and magnitude
        // 214748364, digit 7 passes since (limit - 7) / 10 is 214748364, while digit 8 gives
        // 214748363 and fails.
        if (digit < 0 || digit >= base || magnitude > (limit - digit) / base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
    }
    // Hexadecimal fills the bits; the caller's narrowing makes them two's complement.
    return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

// ---- reals ------------------------------------------------------------------

// A real in plain ASCII, ready for from_chars, with the decimal exponent of its
// leading digit (to tell underflow from overflow).
struct TRealText {
    std::string ascii;
    long magnitudeExponent = 0;
    // Stays true when no digit is nonzero; there is then no leading digit to count an exponent
    // from.
    bool zero = true;
};

// Appends the ASCII digits at i and moves i past them; false when there were none. Other Unicode
// digits end the run, which keeps the cast to char exact.
bool ReadDigits(const QString& text, qsizetype& i, std::string& out)
{
    const qsizetype from = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        out += static_cast<char>(text[i++].unicode());
    return i > from;
}

// Rewrites the number with a point and no plus sign, the form from_chars takes in any locale.
// Blanks are accepted at both ends but not within the number.
std::optional<TRealText> ScanReal(const QString& text, QChar decimalSeparator)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    TRealText real;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        real.ascii += text[i++] == u'-' ? "-" : "";
    std::string whole, fraction, exponent;
    bool digits = ReadDigits(text, i, whole);
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        // ReadDigits stands first so that it runs even when whole digits were found. One side may
        // be empty: with a comma as separator "5," and ",5" pass, a lone "," does not.
        digits = ReadDigits(text, i, fraction) || digits;
    }
    if (!digits)
        return std::nullopt;
    if (i < text.size() && text[i].toLower() == u'e') {
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            exponent += text[i++] == u'-' ? "-" : "";
        if (!ReadDigits(text, i, exponent))
            return std::nullopt;
    }
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size())
        return std::nullopt;
    // The added zeros give the point a digit on both sides: ",5" becomes "0.50" and "5," becomes
    // "5.0".
    real.ascii += (whole.empty() ? "0" : whole) + "." + fraction + "0";
    const std::string all = whole + fraction;
    const std::size_t firstNonZero = all.find_first_not_of('0');
    real.zero = firstNonZero == std::string::npos;
    if (!exponent.empty()) {
        real.ascii += "e" + exponent;
        // Up to six characters fit a long; a longer exponent gets a large value of the same sign,
        // as std::stol would throw on one out of range.
        real.magnitudeExponent = exponent.size() > 6 ? (exponent[0] == '-' ? -999999 : 999999)
                                                     : std::stol(exponent);
    }
    // Moves the exponent from the separator to the first nonzero digit: "0,00123" has whole size 1
    // and firstNonZero 3, so 1 - 1 - 3 = -3, as in 1.23e-3.
    if (!real.zero)
        real.magnitudeExponent += static_cast<long>(whole.size()) - 1 - static_cast<long>(firstNonZero);
    return real;
}

// ---- dates and times --------------------------------------------------------

enum class TDateOrder { DMY, MDY, YMD };

// The first d, m or y of the format, in either case, settles the order: "yyyy-mm-dd" gives YMD. A
// format with none of them counts as month first.
TDateOrder DateOrderOf(const QString& shortDateFormat)
{
    for (const QChar c : shortDateFormat) {
        switch (c.toUpper().unicode()) {
        case u'D':
            return TDateOrder::DMY;
        case u'M':
            return TDateOrder::MDY;
        case u'Y':
            return TDateOrder::YMD;
        default:
            break;
        }
    }
    return TDateOrder::MDY;
}

// Reads dates and times from left to right; blanks before each part are skipped.
class TDateScanner {
public:
    // Keeps references to both arguments, so they must outlive the scanner.
    TDateScanner(const QString& text, const TFormatSettings& settings)
        : m_text(text), m_settings(settings)
    {
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }

    // Reads two numbers and, if another separator follows, a third; their positions then tell day,
    // month and year. TryEncodeDate refuses impossible dates, such as 29 February without a year
    // when the current year is not a leap year.
    bool ScanDate(TDateTime& date)
    {
        int n[3] = {0, 0, 0};
        int length[3] = {0, 0, 0};
        if (!ScanNumber(n[0], length[0]) || !ScanChar(m_settings.DateSeparator)
            || !ScanNumber(n[1], length[1]))
            return false;
        const TDateOrder order = DateOrderOf(m_settings.ShortDateFormat);
        // Positions of day, month and year among the numbers read.
        int d = order == TDateOrder::DMY ? 0 : (order == TDateOrder::MDY ? 1 : 2);
        int m = order == TDateOrder::MDY ? 0 : 1;
        const int y = order == TDateOrder::YMD ? 0 : 2;
        int year = YearOf(Now());
        if (ScanChar(m_settings.DateSeparator)) {
            if (!ScanNumber(n[2], length[2]))
                return false;
            // The number of digits decides, not the value: "50" goes through the century window,
            // "0050" is the year 50.
            year = length[y] <= 2 ? ExpandTwoDigitYear(n[y]) : n[y];
        } else {
            // Day and month alone keep their order; year-first reads month-day.
            d = order == TDateOrder::DMY ? 0 : 1;
            m = 1 - d;
        }
        // Accepts a separator after the last number, as in "24.12.2024.".
        ScanChar(m_settings.DateSeparator);
        // Trailing blanks must go here, or AtEnd would take them for leftover text.
        ScanBlanks();
        return TryEncodeDate(year, n[m], n[d], date);
    }

    bool ScanTime(TDateTime& time)
    {
        // The marker may stand before the hour or after the last part. When one was found in
        // front, a second is left unread and the caller's AtEnd check fails.
        int baseHour = ScanMarker();
        int hour = 0, minute = 0, second = 0, msec = 0, length = 0;
        if (!ScanNumber(hour, length))
            return false;
        if (ScanChar(m_settings.TimeSeparator)) {
            if (!ScanNumber(minute, length))
                return false;
            if (ScanChar(m_settings.TimeSeparator)) {
                if (!ScanNumber(second, length))
                    return false;
                // The digits are a count of milliseconds, not a decimal fraction: ",5" means 5 ms.
                if (ScanChar(m_settings.DecimalSeparator) && !ScanNumber(msec, length))
                    return false;
            }
        }
        if (baseHour < 0)
            baseHour = ScanMarker();
        if (baseHour >= 0) {
            // With a marker the hour runs from 1 to 12, and 12 counts as 0: 12 AM becomes 0, 12 PM
            // 12 and 3 PM 15.
            if (hour == 0 || hour > 12)
                return false;
            hour = hour % 12 + baseHour;
        }
        ScanBlanks();
        return TryEncodeTime(hour, minute, second, msec, time);
    }

private:
    void ScanBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
    }

    // At most four digits, as the date and time parts never need more.
    bool ScanNumber(int& number, int& length)
    {
        ScanBlanks();
        const qsizetype from = m_pos;
        int n = 0;
        // Stopping once n reaches 1000 bounds it at 9999. Of "20241231" just 2024 is read; the
        // rest is left for the next step.
        while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9' && n < 1000)
            n = n * 10 + (m_text[m_pos++].unicode() - u'0');
        if (m_pos == from)
            return false;
        number = n;
        length = static_cast<int>(m_pos - from);
        return true;
    }

    // When c is not next, nothing but blanks is consumed, so the caller can go on to try another
    // part.
    bool ScanChar(QChar c)
    {
        ScanBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool ScanString(const QString& symbol)
    {
        ScanBlanks();
        // An empty marker would match at any position and turn every time into AM, so it counts as
        // absent.
        if (symbol.isEmpty()
            || !QStringView(m_text).mid(m_pos).startsWith(symbol, Qt::CaseInsensitive))
            return false;
        m_pos += symbol.size();
        return true;
    }

    // 0 after an AM marker, 12 after a PM marker, -1 when there is none.
    int ScanMarker()
    {
        // The regional marker is tried first, then the English one, whatever the region.
        if (ScanString(m_settings.TimeAMString) || ScanString(QStringLiteral("AM")))
            return 0;
        if (ScanString(m_settings.TimePMString) || ScanString(QStringLiteral("PM")))
            return 12;
        return -1;
    }

    // Puts the year into the hundred years that start at base. With 2024 as the current year and a
    // window of 50, base is 1974: 80 gives 1980, while 30 gives 1930, which lies before base and
    // becomes 2030. A window of 0 keeps the current century.
    int ExpandTwoDigitYear(int year) const
    {
        const int window = m_settings.TwoDigitYearCenturyWindow;
        const int base = YearOf(Now()) - window;
        year += base / 100 * 100;
        if (window > 0 && year < base)
            year += 100;
        return year;
    }

    const QString& m_text;
    const TFormatSettings& m_settings;
    qsizetype m_pos = 0;
};

} // namespace

bool TryStrToInt(const QString& text, int32_t& value)
{
    const std::optional<int64_t> v = ParseInteger(text, 32);
    if (v)
        value = static_cast<int32_t>(*v);
    return v.has_value();
}

int32_t StrToInt(const QString& text)
{
    int32_t value = 0;
    if (!TryStrToInt(text, value))
        Fail(text, "integer value");
    return value;
}

// The default also covers a number that does not fit 32 bits.
int32_t StrToIntDef(const QString& text, int32_t defaultValue)
{
    int32_t value = 0;
    return TryStrToInt(text, value) ? value : defaultValue;
}

bool TryStrToInt64(const QString& text, int64_t& value)
{
    const std::optional<int64_t> v = ParseInteger(text, 64);
    if (v)
        value = *v;
    return v.has_value();
}

int64_t StrToInt64(const QString& text)
{
    int64_t value = 0;
    if (!TryStrToInt64(text, value))
        Fail(text, "integer value");
    return value;
}

int64_t StrToInt64Def(const QString& text, int64_t defaultValue)
{
    int64_t value = 0;
    return TryStrToInt64(text, value) ? value : defaultValue;
}

bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings)
{
    const std::optional<TRealText> real = ScanReal(text, settings.DecimalSeparator);
    if (!real)
        return false;
    double parsed = 0.0;
    const char* begin = real->ascii.data();
    const auto [end, error] = std::from_chars(begin, begin + real->ascii.size(), parsed);
    // from_chars reports overflow and underflow alike and leaves parsed unchanged; the exponent
    // tells them apart. "1e-400" becomes zero with its sign kept, while "1e400" fails in the next
    // branch.
    if (error == std::errc::result_out_of_range && real->magnitudeExponent < 0)
        parsed = real->ascii[0] == '-' ? -0.0 : 0.0;
    else if (error != std::errc() || end != begin + real->ascii.size())
        return false;
    value = parsed;
    return true;
}

double StrToFloat(const QString& text, const TFormatSettings& settings)
{
    double value = 0.0;
    if (!TryStrToFloat(text, value, settings))
        Fail(text, "floating point value");
    return value;
}

// A value too small for a double comes back as 0, not as the default.
double StrToFloatDef(const QString& text, double defaultValue, const TFormatSettings& settings)
{
    double value = 0.0;
    return TryStrToFloat(text, value, settings) ? value : defaultValue;
}

bool TryStrToDate(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    TDateScanner scanner(text, settings);
    TDateTime date;
    // AtEnd makes the whole text count: a valid date followed by a time is refused here.
    if (!scanner.ScanDate(date) || !scanner.AtEnd())
        return false;
    value = date;
    return true;
}

TDateTime StrToDate(const QString& text, const TFormatSettings& settings)
{
    TDateTime value;
    if (!TryStrToDate(text, value, settings))
        Fail(text, "date");
    return value;
}

bool TryStrToTime(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    TDateScanner scanner(text, settings);
    TDateTime time;
    if (!scanner.ScanTime(time) || !scanner.AtEnd())
        return false;
    value = time;
    return true;
}

TDateTime StrToTime(const QString& text, const TFormatSettings& settings)
{
    TDateTime value;
    if (!TryStrToTime(text, value, settings))
        Fail(text, "time");
    return value;
}

bool TryStrToDateTime(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    TDateScanner scanner(text, settings);
    TDateTime date;
    TDateTime time;
    if (scanner.ScanDate(date) && (scanner.AtEnd() || (scanner.ScanTime(time) && scanner.AtEnd()))) {
        // Plain addition would go wrong before day 0: day -1 at 06:00 is stored as -1.25, while -1
        // + 0.25 is -0.75.
        value = ComposeDateTime(date, time);
        return true;
    }
    // Starts over from the first character with a new scanner, since the failed attempt has moved
    // the old one. With "." as date separator, "10:30" gets here because ScanDate finds no
    // separator after 10.
    return TryStrToTime(text, value, settings);
}

TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings)
{
    TDateTime value;
    if (!TryStrToDateTime(text, value, settings))
        Fail(text, "date and time");
    return value;
}
