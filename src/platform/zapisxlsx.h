// Writes a TSkoroszyt as an .xlsx workbook: its sheets in the order given
// (no default sheets besides), deflated XML parts built with
// QXmlStreamWriter, then saved through WriteFileSafely, so a failed save
// leaves an existing file as it was and no temporary file behind.
//
// Cells: a text is always written as a text, also when it looks like a number
// or a date, since the program writes texts and reads them back as texts and
// the round trip stays exact; numbers as numbers; date-times as serials
// (DateCzasNaSerial) under the format "yyyy-mm-dd hh:mm:ss" (a time alone
// under "hh:mm:ss") unless the cell has a number format of its own. Cells
// with a style and no value are written with their style alone.
//
// The look: the styles of stylarkusza.h, centred whole columns, column widths
// and row heights, auto-fitted columns (an estimate: the widest text of the
// column in characters, scaled by its font size, plus a margin of 2, at most
// 255) and the active sheet.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/skoroszyt.h"

// The bytes of the package; empty for a workbook without sheets, since a
// workbook must have one.
QByteArray PakietXlsx(const TSkoroszyt& skoroszyt);

// False with the reason in blad when the workbook has no sheet or the file
// cannot be written.
bool ZapiszXlsx(const TSkoroszyt& skoroszyt, const QString& plik, QString* blad = nullptr);

// For tests: called when the whole package is in the temporary file, before
// it replaces the target; returning false abandons the save.
std::function<bool()>& ZapisXlsxPrzedPrzeniesieniem();
