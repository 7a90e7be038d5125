// The grid chores every window needs (fitting columns, clearing, numbering,
// sorting rows), the importance-degree matrix of the evaluation window, and
// the two output routines other subsystems write through. Free routines
// without state of their own.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tstringgrid.h"

// Every column gets the width of its widest text (rows 0 .. RowCount - 1)
// + 10, as a 16-bit width.
void AutoFitGridColumns(TStringGrid& sg);
// The same with + 8.
void AutoFitStringGridColumns(TStringGrid& sg);
// Empties every cell from row r0 and column c0 on; the sizes stay.
void ClearGridFrom(TStringGrid& sg, uint16_t r0, uint16_t c0);
// Data cells (rows and columns from 1) that are not a non-negative integer
// become "-".
void MarkNonNumericGridCells(TStringGrid& sg);
// ClearGridFrom(1, 1), the given sizes and, with labels, row and column
// headers: prefix + number.
void ResetGrid(TStringGrid& sg, uint16_t rows, uint16_t cols, bool labels, const QString& rowPrefix,
               const QString& colPrefix);
// RowCount := count + 1; cell (0, r) := prefix + (r + offset).
void NumberGridRows(TStringGrid& sg, uint16_t count, uint16_t offset, const QString& prefix);
// ColCount := count + 1; cell (c, 0) := prefix + c.
void NumberGridColumns(TStringGrid& sg, uint16_t count, const QString& prefix);
// Sorts the data rows but the last n by the number in column k: ascending
// for mode 0, descending for mode 1, untouched for any other mode. Adjacent
// rows are swapped as in a bubble sort, so a key cell that is empty or not
// a number is never passed. False when a key cell was not a number; the
// grid keeps its row count either way.
bool SortGridRows(TStringGrid& sg, uint16_t k, uint16_t n, uint8_t mode);
// "0." and k zeros.
QString DecimalsMask(int32_t k);
// Takes the array by value and zeroes that copy.
void ZeroValueArray(std::vector<double> tablica);

// The importance-degree matrix: criteria in rows and columns 1 .. K, then
// the columns "suma" and "suma ważona"; the two cells of a pair sum to 1.
// Random values from {0, 0.5, 1} (mode 0) or {0, 0.25, 0.5, 0.75, 1}
// (mode 1) below the diagonal, their complements above it.
void RandomImportanceDegrees(TStringGrid& sg, uint16_t mode);
// Normalises the matrix (typed shorthands 5, 2, 7; values outside 0 .. 1;
// partners that do not complete a pair). Cells that are not numbers are
// left as they are. Returns True.
bool CheckImportanceDegrees(TStringGrid& sg);
// Row sums into "suma", each divided by their total into "suma ważona".
// False, and no weight written, when a cell is not a number or the total
// is 0.
bool ComputeImportanceWeights(TStringGrid& sg);

// Opens the report window when it is not open, shows it and appends the
// text as one line.
void AppendToReportWindow(const QString& text);
// The same for a block of lines, shown as one update of the window.
void AppendToReportWindow(const QStringList& lines);
// Panel 0 of the schedule window's status bar; nothing when that window is
// not open.
void SetScheduleStatusText(const QString& text);
