/*
 * Builds text from a pattern by copying plain characters and replacing each "%" specifier with the
 * next argument in order. Each specifier is first read into flags and numbers, then the argument
 * is converted by type, and the width is applied last. Any mismatch throws, so no partial text is
 * returned.
 */
#include "platform/formattext.h"

#include "platform/econverterror.h"
#include "platform/formatfloat.h"

namespace {

// One "%..." specifier.
struct TFormatItem {
    bool leftAlign = false;
    int width = 0;
    // -1 means not given, which differs from 0: "%f" shows two decimals and "%.0f" none.
    int precision = -1;
    QChar type;
};

// Being noreturn lets Convert end in a call to this without returning a value.
[[noreturn]] void Invalid(const QString& pattern)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(pattern));
}

int ReadNumber(const QString& pattern, qsizetype& i)
{
    int n = 0;
    // The bound keeps n below one million, so it cannot overflow. Digits beyond it stay unread: in
    // "%1234567d" the 7 is taken as the type letter and rejected.
    while (i < pattern.size() && pattern[i].isDigit() && n < 100000)
        n = n * 10 + pattern[i++].digitValue();
    return n;
}

// Reads the specifier after a '%' at i - 1; i ends after its type letter.
TFormatItem ReadItem(const QString& pattern, qsizetype& i)
{
    TFormatItem item;
    if (i < pattern.size() && pattern[i] == u'-') {
        item.leftAlign = true;
        ++i;
    }
    item.width = ReadNumber(pattern, i);
    if (i < pattern.size() && pattern[i] == u'.') {
        ++i;
        item.precision = ReadNumber(pattern, i);
    }
    if (i >= pattern.size())
        Invalid(pattern);
    // Lower-casing makes "%D" the same as "%d".
    item.type = pattern[i++].toLower();
    return item;
}

bool IsInteger(const TVarRec& arg)
{
    return arg.GetKind() == TVarRec::Kind::Int32 || arg.GetKind() == TVarRec::Kind::Int64;
}

QString Digits(quint64 magnitude, int base, int precision)
{
    // A precision of -1 pads nothing. The number comes in without a sign so that the zeros go
    // after the minus: -5 under "%.3d" is "-005".
    return QString::number(magnitude, base).toUpper().rightJustified(precision, u'0');
}

QString Convert(const TFormatItem& item, const TVarRec& arg, const QString& pattern,
                const TFormatSettings& settings)
{
    switch (item.type.unicode()) {
    case u'd': {
        if (!IsInteger(arg))
            Invalid(pattern);
        const int64_t v = arg.Int();
        // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude
        // does not fit int64_t.
        const quint64 magnitude = v < 0 ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
        return (v < 0 ? QStringLiteral("-") : QString()) + Digits(magnitude, 10, item.precision);
    }
    case u'x': {
        if (!IsInteger(arg))
            Invalid(pattern);
        // Int() is sign-extended to 64 bits, so a 32-bit -1 is narrowed first to give FFFFFFFF
        // rather than sixteen F digits.
        const quint64 bits = arg.GetKind() == TVarRec::Kind::Int32
                                 ? static_cast<quint32>(arg.Int())
                                 : static_cast<quint64>(arg.Int());
        return Digits(bits, 16, item.precision);
    }
    case u'f': {
        if (arg.GetKind() == TVarRec::Kind::Text)
            Invalid(pattern);
        const long double v = IsInteger(arg) ? static_cast<long double>(arg.Int()) : arg.Real();
        // With 15 digits of precision, an integer part of 16 digits falls back to the general
        // form: 10^15 is written "1E15".
        return FloatToStrF(v, TFloatFormat::ffFixed, 15, item.precision < 0 ? 2 : item.precision,
                           settings);
    }
    case u's':
        if (arg.GetKind() != TVarRec::Kind::Text)
            Invalid(pattern);
        return item.precision < 0 ? arg.Text() : arg.Text().left(item.precision);
    default:
        Invalid(pattern);
    }
}

QString FormatArgs(const QString& pattern, const TVarRec* args, std::size_t count,
                   const TFormatSettings& settings)
{
    QString out;
    std::size_t next = 0;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i++];
        if (c != u'%') {
            out += c;
            continue;
        }
        if (i < pattern.size() && pattern[i] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        const TFormatItem item = ReadItem(pattern, i);
        // Checked before args is indexed, so an empty list is never read.
        if (next >= count)
            Invalid(pattern);
        const QString text = Convert(item, args[next++], pattern, settings);
        // The width pads but never shortens, and it counts the sign: -42 under "%5d" gets two
        // blanks in front.
        out += item.leftAlign ? text.leftJustified(item.width) : text.rightJustified(item.width);
    }
    return out;
}

} // namespace

QString Format(const QString& pattern, std::initializer_list<TVarRec> args,
               const TFormatSettings& settings)
{
    return FormatArgs(pattern, args.begin(), args.size(), settings);
}

QString Format(const QString& pattern, const std::vector<TVarRec>& args,
               const TFormatSettings& settings)
{
    return FormatArgs(pattern, args.data(), args.size(), settings);
}
