/*
 * Renders values as text for failure messages: strings and bytes in quotes, lists in braces, money
 * with a fixed point whatever the regional settings.
 */
#include "support/printers.h"

#include "platform/formatdatetime.h"

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *os << (i ? ", " : "");
        PrintTo(texts[i], os);
    }
    *os << '}';
}

void PrintTo(const Currency& value, std::ostream* os)
{
    *os << CurrToStr(value, QLatin1Char('.')).toStdString();
}

// The raw number follows the text because values less than a millisecond apart can format alike.
void PrintTo(const TDateTime& value, std::ostream* os)
{
    *os << FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), value).toStdString() << " ("
        << value.Value() << ')';
}
