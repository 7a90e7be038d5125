// Lines the core appends to the report window. The report window fills the
// hook: it opens itself when needed, shows itself and appends the line.
// Without a window layer (tests, headless use) the line is dropped.
#pragma once
#include <QString>
#include <functional>

std::function<void(const QString&)>& HakOknaRaportu();

void AppendToReportWindow(const QString& tekst);
