// File-dialog filters: the program writes them as "Text|*.a;*.b|Text2|*.c"
// and counts the chosen filter from 1; Qt wants "Text (*.a *.b)" entries and
// counts from 0.
#pragma once
#include <QString>
#include <QStringList>

// One Qt name filter per description/mask pair; a trailing description
// without a mask is left out.
QStringList QtNameFilters(const QString& filter);
// The same, joined with ";;".
QString QtFilterString(const QString& filter);
// The 0-based Qt position of a 1-based filter index, clamped into the list
// (the first filter for an index out of range); -1 for an empty list.
int QtFilterPosition(int filterIndex, int filterCount);
// The 1-based index of a Qt name filter in the list; 1 when not found.
int FilterIndexOf(const QStringList& qtFilters, const QString& selected);
