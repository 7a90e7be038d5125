// A headless grid of texts: the state of a window's string grid, kept in the
// core so model code can fill and read it without a window. A Qt view binds
// to it through the change hook.
//
// Addressing is Cells(col, row). Unlike the grids this mirrors, nothing here
// throws on a bad index: reading outside the grid gives an empty text or the
// default size, writing outside it is ignored, and the current cell is kept
// inside the non-fixed area.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

struct TGridRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool operator==(const TGridRect&) const = default;
};

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goRowSelect = 1u << 5,
    goEditing = 1u << 6,
    goTabs = 1u << 7,
    goColSizing = 1u << 8,
};
using TGridOptions = unsigned;
constexpr TGridOptions kDefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

// What changed: one cell (col and row given), many cells, the counts or fixed
// area, the current cell or selection, or sizes and options.
enum class TGridChange { Cell, Content, Size, Position, Layout };
using TGridChangeHook = std::function<void(TGridChange change, int32_t col, int32_t row)>;

class TStringGrid {
public:
    static constexpr int32_t kDefaultColWidth = 64;
    static constexpr int32_t kDefaultRowHeight = 24;

    explicit TStringGrid(const QString& name = QString());

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    int32_t RowCount() const { return rowCount_; }
    int32_t ColCount() const { return colCount_; }
    // Counts below 1 become 1. Cells cut off are dropped; the fixed area and
    // the current cell shrink to fit.
    void SetRowCount(int32_t count);
    void SetColCount(int32_t count);

    int32_t FixedRows() const { return fixedRows_; }
    int32_t FixedCols() const { return fixedCols_; }
    // Clamped to 0 .. count - 1. The current cell and selection move to the
    // first non-fixed cell.
    void SetFixedRows(int32_t count);
    void SetFixedCols(int32_t count);

    QString Cells(int32_t col, int32_t row) const;
    void SetCells(int32_t col, int32_t row, const QString& text);

    // All cells of a row or column. Setting takes the texts in order, fills
    // the rest with empty texts and drops texts beyond the grid.
    QStringList Rows(int32_t row) const;
    void SetRows(int32_t row, const QStringList& texts);
    QStringList Cols(int32_t col) const;
    void SetCols(int32_t col, const QStringList& texts);

    // The current cell. Setting moves the selection to that one cell.
    int32_t Col() const { return current_.col; }
    int32_t Row() const { return current_.row; }
    void SetCol(int32_t col);
    void SetRow(int32_t row);

    // The selected block between the anchor and the current cell. Setting
    // puts the anchor at its top left and the current cell at its bottom
    // right.
    TGridRect Selection() const;
    void SetSelection(const TGridRect& rect);

    int32_t DefaultColWidth() const { return defaultColWidth_; }
    // Resets every column to the new width.
    void SetDefaultColWidth(int32_t width);
    int32_t ColWidths(int32_t col) const;
    void SetColWidths(int32_t col, int32_t width);

    int32_t DefaultRowHeight() const { return defaultRowHeight_; }
    // Resets every row to the new height.
    void SetDefaultRowHeight(int32_t height);
    int32_t RowHeights(int32_t row) const;
    void SetRowHeights(int32_t row, int32_t height);

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);

    // Whether the user may work in the grid; its cells stay readable.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Moves a row to another position, the rows between shifting by one; the
    // current cell stays on the same data.
    void MoveRow(int32_t fromIndex, int32_t toIndex);
    // Removes a row; the rows below move up.
    void DeleteRow(int32_t row);

    // Called after every change; an empty hook is fine.
    void SetChangeHook(TGridChangeHook hook) { hook_ = std::move(hook); }

private:
    struct TCell {
        int32_t col = 0;
        int32_t row = 0;
    };

    bool Contains(int32_t col, int32_t row) const;
    int32_t Index(int32_t col, int32_t row) const { return row * colCount_ + col; }
    void Resize(int32_t colCount, int32_t rowCount);
    TCell ClampToData(TCell cell) const;
    void ClampPosition();
    void ResetPosition();
    void Notify(TGridChange change, int32_t col = -1, int32_t row = -1) const;

    QString name_;
    int32_t rowCount_ = 5;
    int32_t colCount_ = 5;
    int32_t fixedRows_ = 1;
    int32_t fixedCols_ = 1;
    std::vector<QString> cells_;  // row by row
    TCell current_{1, 1};
    TCell anchor_{1, 1};
    int32_t defaultColWidth_ = kDefaultColWidth;
    int32_t defaultRowHeight_ = kDefaultRowHeight;
    std::vector<int32_t> colWidths_;
    std::vector<int32_t> rowHeights_;
    TGridOptions options_ = kDefaultGridOptions;
    bool enabled_ = true;
    TGridChangeHook hook_;
};

// Text width in pixels as the grid's font measures it. The windowed program
// fills the hook with its font metrics; headless, every character counts
// kSzerokoscZnakuBezOkna pixels.
constexpr int32_t kSzerokoscZnakuBezOkna = 7;
std::function<int32_t(const QString&)>& GridTextWidthHook();
int32_t GridTextWidth(const QString& text);
