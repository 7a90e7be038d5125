/*
 * Converts the program's filter text and 1-based filter index to Qt's form and back, splitting on
 * '|' for description/mask pairs and on ';' for masks.
 */
#include "platform/filefilter.h"

namespace {

QString QtMask(const QString& mask)
{
    QStringList patterns;
    // Blank patterns are dropped: "*.a; ;*.b" becomes "*.a *.b".
    for (const QString& pattern : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty())
            patterns.append(trimmed);
    }
    return patterns.join(QLatin1Char(' '));
}

} // namespace

QStringList QtNameFilters(const QString& filter)
{
    QStringList result;
    if (filter.isEmpty())
        return result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // The mask at i + 1 must exist, so "A|*.a|B" yields just "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        result.append(QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), QtMask(parts[i + 1])));
    return result;
}

QString QtFilterString(const QString& filter)
{
    return QtNameFilters(filter).join(QStringLiteral(";;"));
}

int QtFilterPosition(int filterIndex, int filterCount)
{
    if (filterCount <= 0)
        return -1;
    // With three filters, 3 maps to 2, while 0 and 4 map to 0.
    return filterIndex >= 1 && filterIndex <= filterCount ? filterIndex - 1 : 0;
}

int FilterIndexOf(const QStringList& qtFilters, const QString& selected)
{
    const int position = qtFilters.indexOf(selected);
    return position < 0 ? 1 : position + 1;
}
