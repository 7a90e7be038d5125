// Workbooks the writer's tests write: every cell kind and the styles the
// exports use, Polish sheet names among them. The same workbooks go through
// another spreadsheet program in the outside check.
#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/skoroszyt.h"

struct TSkoroszytTestowy {
    QString Nazwa; // the file name without ".xlsx"
    std::function<std::unique_ptr<TSkoroszyt>()> Buduj;
};

std::vector<TSkoroszytTestowy> SkoroszytyTestowe();

// A cell's text as another program shows it with a decimal point and the
// number formats of the writer: digits and formats as FormatFloat writes
// them, date-times as "yyyy-mm-dd hh:nn:ss".
QString TekstWyswietlany(const TArkuszPamieci& arkusz, int wiersz, int kolumna);
