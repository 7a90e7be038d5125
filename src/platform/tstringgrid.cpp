/*
 * Holds a grid's texts, sizes, current cell and selection, and reports each change through one
 * hook. The texts sit in a single row-major vector, with column widths and row heights in two
 * vectors beside it, so code that moves or resizes rows must keep all of them in step. Count
 * changes go through Resize, and positions through ClampToData, which keeps the current cell and
 * the anchor out of the fixed area. Setters update the state first and call Notify after it, so a
 * hook that reads the grid back sees the new values.
 */
#include "platform/tstringgrid.h"

#include <algorithm>
#include <utility>

// The vectors are sized from members that the header declares before them, so the declaration
// order matters: the default 5 by 5 grid gets 25 cells.
TStringGrid::TStringGrid(const QString& name)
    : name_(name),
      cells_(static_cast<size_t>(rowCount_ * colCount_)),
      colWidths_(static_cast<size_t>(colCount_), defaultColWidth_),
      rowHeights_(static_cast<size_t>(rowCount_), defaultRowHeight_)
{
}

void TStringGrid::SetRowCount(int32_t count)
{
    Resize(colCount_, std::max(count, 1));
}

void TStringGrid::SetColCount(int32_t count)
{
    Resize(std::max(count, 1), rowCount_);
}

void TStringGrid::SetFixedRows(int32_t count)
{
    // Stopping at rowCount_ - 1 leaves at least one row that is not fixed, which ClampToData needs
    // for a valid range.
    count = std::clamp(count, 0, rowCount_ - 1);
    if (count == fixedRows_)
        return;
    fixedRows_ = count;
    ResetPosition();
    Notify(TGridChange::Layout);
}

void TStringGrid::SetFixedCols(int32_t count)
{
    count = std::clamp(count, 0, colCount_ - 1);
    if (count == fixedCols_)
        return;
    fixedCols_ = count;
    ResetPosition();
    Notify(TGridChange::Layout);
}

QString TStringGrid::Cells(int32_t col, int32_t row) const
{
    return Contains(col, row) ? cells_[static_cast<size_t>(Index(col, row))] : QString();
}

void TStringGrid::SetCells(int32_t col, int32_t row, const QString& text)
{
    if (!Contains(col, row))
        return;
    cells_[static_cast<size_t>(Index(col, row))] = text;
    Notify(TGridChange::Cell, col, row);
}

QStringList TStringGrid::Rows(int32_t row) const
{
    QStringList texts;
    if (row < 0 || row >= rowCount_)
        return texts;
    for (int32_t col = 0; col < colCount_; ++col)
        texts.append(Cells(col, row));
    return texts;
}

void TStringGrid::SetRows(int32_t row, const QStringList& texts)
{
    if (row < 0 || row >= rowCount_)
        return;
    // value() gives an empty text past the end of the list, so a short list clears the remaining
    // cells.
    for (int32_t col = 0; col < colCount_; ++col)
        cells_[static_cast<size_t>(Index(col, row))] = texts.value(col);
    Notify(TGridChange::Content);
}

QStringList TStringGrid::Cols(int32_t col) const
{
    QStringList texts;
    if (col < 0 || col >= colCount_)
        return texts;
    for (int32_t row = 0; row < rowCount_; ++row)
        texts.append(Cells(col, row));
    return texts;
}

void TStringGrid::SetCols(int32_t col, const QStringList& texts)
{
    if (col < 0 || col >= colCount_)
        return;
    for (int32_t row = 0; row < rowCount_; ++row)
        cells_[static_cast<size_t>(Index(col, row))] = texts.value(row);
    Notify(TGridChange::Content);
}

void TStringGrid::SetCol(int32_t col)
{
    // The row is clamped again along with the column, and moving the anchor too reduces the
    // selection to this one cell.
    current_ = ClampToData({col, current_.row});
    anchor_ = current_;
    Notify(TGridChange::Position);
}

void TStringGrid::SetRow(int32_t row)
{
    current_ = ClampToData({current_.col, row});
    anchor_ = current_;
    Notify(TGridChange::Position);
}

TGridRect TStringGrid::Selection() const
{
    return {std::min(anchor_.col, current_.col), std::min(anchor_.row, current_.row),
            std::max(anchor_.col, current_.col), std::max(anchor_.row, current_.row)};
}

void TStringGrid::SetSelection(const TGridRect& rect)
{
    // The corners may come in any order. Each is clamped on its own, so a block reaching into the
    // fixed area is cut to its data part.
    anchor_ = ClampToData({std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom)});
    current_ = ClampToData({std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom)});
    Notify(TGridChange::Position);
}

void TStringGrid::SetDefaultColWidth(int32_t width)
{
    defaultColWidth_ = width;
    // Widths set for single columns are lost here.
    std::fill(colWidths_.begin(), colWidths_.end(), width);
    Notify(TGridChange::Layout);
}

int32_t TStringGrid::ColWidths(int32_t col) const
{
    return col >= 0 && col < colCount_ ? colWidths_[static_cast<size_t>(col)] : defaultColWidth_;
}

void TStringGrid::SetColWidths(int32_t col, int32_t width)
{
    if (col < 0 || col >= colCount_)
        return;
    colWidths_[static_cast<size_t>(col)] = width;
    Notify(TGridChange::Layout);
}

void TStringGrid::SetDefaultRowHeight(int32_t height)
{
    defaultRowHeight_ = height;
    std::fill(rowHeights_.begin(), rowHeights_.end(), height);
    Notify(TGridChange::Layout);
}

int32_t TStringGrid::RowHeights(int32_t row) const
{
    return row >= 0 && row < rowCount_ ? rowHeights_[static_cast<size_t>(row)] : defaultRowHeight_;
}

void TStringGrid::SetRowHeights(int32_t row, int32_t height)
{
    if (row < 0 || row >= rowCount_)
        return;
    rowHeights_[static_cast<size_t>(row)] = height;
    Notify(TGridChange::Layout);
}

void TStringGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    Notify(TGridChange::Layout);
}

void TStringGrid::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Notify(TGridChange::Layout);
}

void TStringGrid::MoveRow(int32_t fromIndex, int32_t toIndex)
{
    if (fromIndex < 0 || fromIndex >= rowCount_ || toIndex < 0 || toIndex >= rowCount_
        || fromIndex == toIndex)
        return;
    // A row is one contiguous run of cells, so rotating whole runs moves it without touching other
    // rows. Moving row 1 to 3 in A B C D E rotates B C D to C D B and gives A C D B E; the heights
    // rotate the same way.
    const auto rowStart = [this](int32_t row) { return cells_.begin() + Index(0, row); };
    if (fromIndex < toIndex) {
        std::rotate(rowStart(fromIndex), rowStart(fromIndex + 1), rowStart(toIndex + 1));
        std::rotate(rowHeights_.begin() + fromIndex, rowHeights_.begin() + fromIndex + 1,
                    rowHeights_.begin() + toIndex + 1);
    } else {
        std::rotate(rowStart(toIndex), rowStart(fromIndex), rowStart(fromIndex + 1));
        std::rotate(rowHeights_.begin() + toIndex, rowHeights_.begin() + fromIndex,
                    rowHeights_.begin() + fromIndex + 1);
    }
    // Maps an old row number to the new one. For a move from 1 to 3, row 1 becomes 3, rows 2 and 3
    // become 1 and 2, and the others stay.
    const auto follow = [fromIndex, toIndex](int32_t row) {
        if (row == fromIndex)
            return toIndex;
        if (fromIndex < toIndex && row > fromIndex && row <= toIndex)
            return row - 1;
        if (fromIndex > toIndex && row >= toIndex && row < fromIndex)
            return row + 1;
        return row;
    };
    current_.row = follow(current_.row);
    anchor_.row = follow(anchor_.row);
    // The followed row may have landed in the fixed area, where the current cell must not be.
    ClampPosition();
    Notify(TGridChange::Content);
    Notify(TGridChange::Position);
}

void TStringGrid::DeleteRow(int32_t row)
{
    if (row < 0 || row >= rowCount_)
        return;
    if (rowCount_ == 1) {
        // A grid keeps at least one row: deleting the last one empties it.
        SetRows(0, {});
        rowHeights_[0] = defaultRowHeight_;
        return;
    }
    // The row goes to the end first because Resize cuts rows off there. The hook therefore hears
    // of the move before the new size, and of the size alone when the last row is deleted.
    MoveRow(row, rowCount_ - 1);
    SetRowCount(rowCount_ - 1);
}

bool TStringGrid::Contains(int32_t col, int32_t row) const
{
    return col >= 0 && col < colCount_ && row >= 0 && row < rowCount_;
}

void TStringGrid::Resize(int32_t colCount, int32_t rowCount)
{
    if (colCount == colCount_ && rowCount == rowCount_)
        return;
    if (colCount == colCount_) {
        // Rows come and go at the end of the row-major cells.
        cells_.resize(static_cast<size_t>(colCount) * static_cast<size_t>(rowCount));
    } else {
        // A new column count changes the index of cells, so they are copied one by one: with 5
        // columns cut to 3, the cell at column 2, row 1 moves from index 7 to 5. Index still uses
        // the old colCount_, so the members change only after this loop.
        std::vector<QString> cells(static_cast<size_t>(colCount * rowCount));
        for (int32_t row = 0; row < std::min(rowCount, rowCount_); ++row)
            for (int32_t col = 0; col < std::min(colCount, colCount_); ++col)
                cells[static_cast<size_t>(row * colCount + col)] =
                    std::move(cells_[static_cast<size_t>(Index(col, row))]);
        cells_ = std::move(cells);
    }
    colWidths_.resize(static_cast<size_t>(colCount), defaultColWidth_);
    rowHeights_.resize(static_cast<size_t>(rowCount), defaultRowHeight_);
    colCount_ = colCount;
    rowCount_ = rowCount;
    // The fixed counts shrink before ClampPosition, since std::clamp needs its lower bound not to
    // exceed the upper.
    fixedCols_ = std::min(fixedCols_, colCount_ - 1);
    fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
    ClampPosition();
    Notify(TGridChange::Size);
}

TStringGrid::TCell TStringGrid::ClampToData(TCell cell) const
{
    return {std::clamp(cell.col, fixedCols_, colCount_ - 1), std::clamp(cell.row, fixedRows_, rowCount_ - 1)};
}

void TStringGrid::ClampPosition()
{
    current_ = ClampToData(current_);
    anchor_ = ClampToData(anchor_);
}

void TStringGrid::ResetPosition()
{
    // The first cell outside the fixed area. Position is reported here, before the Layout that the
    // callers send.
    current_ = {fixedCols_, fixedRows_};
    anchor_ = current_;
    Notify(TGridChange::Position);
}

void TStringGrid::Notify(TGridChange change, int32_t col, int32_t row) const
{
    if (hook_)
        hook_(change, col, row);
}

std::function<int32_t(const QString&)>& GridTextWidthHook()
{
    // A local static is created on first use, so the hook can be set from other static
    // initialisers.
    static std::function<int32_t(const QString&)> hook;
    return hook;
}

int32_t GridTextWidth(const QString& text)
{
    if (GridTextWidthHook())
        return GridTextWidthHook()(text);
    // Counts UTF-16 units: a text of 10 gives 70 pixels.
    return static_cast<int32_t>(text.size()) * kSzerokoscZnakuBezOkna;
}
