// User texts in two languages: the Polish text is the source, the English
// one is shown when the interface language is English.
#pragma once
#include <QString>

// The English text when the central object exists and its interface
// language is "ENG", else the Polish text.
QString LocalizedText(const QString& polski, const QString& angielski);
