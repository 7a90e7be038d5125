// How test failures print the project's value types.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

#include "platform/currency.h"
#include "platform/tdatetime.h"

// GoogleTest finds these overloads through argument-dependent lookup, so they stay in the global
// namespace beside the Qt types, not in zorv::test.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);
void PrintTo(const Currency& value, std::ostream* os);
void PrintTo(const TDateTime& value, std::ostream* os);
