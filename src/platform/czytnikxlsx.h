// Reads .xlsx workbooks (ZIP packages of XML parts) into a TSkoroszyt, all
// worksheets at once, each parsed once as it inflates, keeping only cells
// with a value. The workbook part is found through the package
// relationships, the sheets through the workbook's, in workbook order; chart
// sheets are left out.
//
// Cell values: shared and inline strings (rich-text runs joined, _xHHHH_
// escapes decoded), numbers, a formula's cached result (nothing is computed;
// a formula without one is an empty cell), Booleans, error codes and ISO
// dates. A number whose format is a date or time becomes a date-time or time
// (komorkaarkusza.h) through SerialNaDateCzas, in the workbook's 1900 or 1904
// system. Cells and rows without a reference continue from the one before.
//
// A file is outside input. The reader refuses, naming the file: a legacy
// .xls (compound file) or binary .xlsb workbook, with advice to save it as
// .xlsx; a package whose entries together declare or inflate to more than
// kMaksSumaSkoroszytu; any part with a DTD; a cell reference beyond
// XFD1048576; a shared-string or style index out of range; XML that is not
// well formed. It reads entries by name only and never writes a file.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/skoroszyt.h"

// All entries of one workbook together, as declared and as inflated.
constexpr uint64_t kMaksSumaSkoroszytu = 512ull * 1024 * 1024;

// A workbook that cannot be read; the message names the file and says why.
class ESkoroszyt : public std::runtime_error {
public:
    explicit ESkoroszyt(const QString& message);
    QString Message() const;
};

// ESkoroszyt on any failure.
std::unique_ptr<TSkoroszyt> CzytajXlsx(const QString& plik);
// nullptr on failure, with the message in blad.
std::unique_ptr<TSkoroszyt> CzytajXlsx(const QString& plik, QString& blad);
