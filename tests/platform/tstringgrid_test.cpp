/*
 * Exercises TStringGrid as a plain object: a test builds a grid, changes its size, cells,
 * selection or row order, and compares what the getters return afterwards. The labels from
 * LabelledGrid name the place where a cell started, so after a move or a delete the text shows
 * which row went where. The settings depend on one another: the counts bound the fixed area, and
 * both bound the current cell and the selection.
 */
#include <gtest/gtest.h>

#include "platform/tstringgrid.h"

namespace {

// A grid whose cell (c, r) reads "c,r".
TStringGrid LabelledGrid(int32_t cols, int32_t rows)
{
    TStringGrid grid(QStringLiteral("SG_Test"));
    // The counts come first because a write outside the grid is ignored; labels beyond the initial
    // 5 by 5 would be lost.
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            grid.SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    return grid;
}

QStringList FirstColumn(const TStringGrid& grid)
{
    return grid.Cols(0);
}

TEST(TStringGrid, StartsLikeTheOriginalControl)
{
    TStringGrid grid(QStringLiteral("SG_Stanowiska"));
    EXPECT_EQ(grid.Name(), QStringLiteral("SG_Stanowiska"));
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.ColWidths(0), TStringGrid::kDefaultColWidth);
    EXPECT_EQ(grid.RowHeights(0), TStringGrid::kDefaultRowHeight);
}

TEST(TStringGrid, CellsOutsideTheGridReadEmptyAndIgnoreWrites)
{
    TStringGrid grid = LabelledGrid(3, 3);
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("2,1"));
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}}) {
        EXPECT_EQ(grid.Cells(c, r), QString()) << c << "," << r;
        grid.SetCells(c, r, QStringLiteral("x"));
    }
    // Growing to 4 by 4 makes (3, 0) and (0, 3) real cells, which shows that the writes made there
    // earlier were dropped and not kept.
    grid.SetColCount(4);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Cells(3, 0), QString());
    EXPECT_EQ(grid.Cells(0, 3), QString());
}

TEST(TStringGrid, ResizingKeepsCellsAndDropsCutOnes)
{
    TStringGrid grid = LabelledGrid(4, 4);
    grid.SetColWidths(1, 120);
    grid.SetColCount(2);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Rows(2), (QStringList{"0,2", "1,2"}));
    EXPECT_EQ(grid.ColWidths(1), 120);

    // Cells cut off above come back empty, not with their old labels, and column 3 gets the
    // default width.
    grid.SetColCount(4);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Rows(1), (QStringList{"0,1", "1,1", "", ""}));
    EXPECT_EQ(grid.Rows(3), (QStringList{"", "", "", ""}));
    EXPECT_EQ(grid.ColWidths(3), TStringGrid::kDefaultColWidth);
}

TEST(TStringGrid, CountsBelowOneBecomeOne)
{
    TStringGrid grid;
    grid.SetRowCount(0);
    grid.SetColCount(-3);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.ColCount(), 1);
}

TEST(TStringGrid, FixedAreaStaysBelowTheCounts)
{
    TStringGrid grid;
    // Five rows allow at most 4 fixed ones, so that one data row remains.
    grid.SetFixedRows(7);
    EXPECT_EQ(grid.FixedRows(), 4);
    grid.SetFixedCols(-1);
    EXPECT_EQ(grid.FixedCols(), 0);

    grid.SetRowCount(2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Row(), 1);
}

TEST(TStringGrid, ChangingTheFixedAreaMovesToTheFirstDataCell)
{
    TStringGrid grid;
    grid.SetSelection({2, 2, 3, 4});
    // With two fixed rows the current cell goes to (1, 2), and with no fixed columns it then goes
    // to (0, 2); the selection shrinks to that one cell.
    grid.SetFixedRows(2);
    grid.SetFixedCols(0);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Selection(), (TGridRect{0, 2, 0, 2}));
}

TEST(TStringGrid, CurrentCellStaysInTheDataArea)
{
    TStringGrid grid;
    grid.SetRow(0);
    EXPECT_EQ(grid.Row(), 1);
    grid.SetRow(99);
    EXPECT_EQ(grid.Row(), 4);
    grid.SetCol(-5);
    EXPECT_EQ(grid.Col(), 1);

    grid.SetRow(4);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Row(), 2);
}

TEST(TStringGrid, SelectionRunsFromAnchorToCurrentCell)
{
    TStringGrid grid;
    // The corners are put in order, and the lower right one, (3, 4), becomes the current cell.
    grid.SetSelection({3, 4, 2, 1});
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 3, 4}));
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 4);

    grid.SetSelection({0, 0, 9, 9});
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 4, 4}));

    // SetRow keeps column 4 and collapses the selection to the single cell (4, 2).
    grid.SetRow(2);
    EXPECT_EQ(grid.Selection(), (TGridRect{4, 2, 4, 2}));

    grid.SetSelection({1, 1, 4, 4});
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 4, 2}));
}

TEST(TStringGrid, RowsAndColsFillAndTruncate)
{
    TStringGrid grid = LabelledGrid(3, 3);
    grid.SetRows(1, {"a"});
    EXPECT_EQ(grid.Rows(1), (QStringList{"a", "", ""}));
    grid.SetCols(2, {"p", "q", "r", "s"});
    EXPECT_EQ(grid.Cols(2), (QStringList{"p", "q", "r"}));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_TRUE(grid.Rows(3).isEmpty());
    EXPECT_TRUE(grid.Cols(-1).isEmpty());
}

TEST(TStringGrid, DefaultSizesResetEveryColumnAndRow)
{
    TStringGrid grid;
    grid.SetColWidths(2, 200);
    grid.SetRowHeights(3, 40);
    EXPECT_EQ(grid.ColWidths(2), 200);
    EXPECT_EQ(grid.RowHeights(3), 40);
    grid.SetDefaultColWidth(100);
    grid.SetDefaultRowHeight(17);
    EXPECT_EQ(grid.ColWidths(2), 100);
    EXPECT_EQ(grid.RowHeights(3), 17);
    EXPECT_EQ(grid.ColWidths(99), 100);
    // A new column takes the default set above, 100, not the built-in kDefaultColWidth.
    grid.SetColCount(7);
    EXPECT_EQ(grid.ColWidths(6), 100);
}

TEST(TStringGrid, MoveRowShiftsTheRowsBetween)
{
    struct Case {
        int32_t from, to;
        QStringList order;
    };
    // Moving 1 to 3 shifts rows 2 and 3 up by one; moving 4 to 1 shifts rows 1 to 3 down. A grid
    // of five has no row 5, so the last case changes nothing.
    const Case cases[] = {
        {1, 3, {"0,0", "0,2", "0,3", "0,1", "0,4"}},
        {4, 1, {"0,0", "0,4", "0,1", "0,2", "0,3"}},
        {2, 2, {"0,0", "0,1", "0,2", "0,3", "0,4"}},
        {2, 5, {"0,0", "0,1", "0,2", "0,3", "0,4"}},
    };
    for (const Case& c : cases) {
        TStringGrid grid = LabelledGrid(2, 5);
        grid.SetRowHeights(c.from, 33);
        grid.MoveRow(c.from, c.to);
        EXPECT_EQ(FirstColumn(grid), c.order) << c.from << "->" << c.to;
        // Finds where the row landed by its label in column 0, then checks that the cell beside it
        // travelled along.
        EXPECT_EQ(grid.Rows(grid.Cols(0).indexOf(QStringLiteral("0,%1").arg(c.from))).value(1),
                  QStringLiteral("1,%1").arg(c.from));
        if (c.to < 5) {
            EXPECT_EQ(grid.RowHeights(c.to), 33);
        }
    }
}

TEST(TStringGrid, CurrentRowFollowsItsData)
{
    TStringGrid grid = LabelledGrid(2, 5);
    grid.SetRow(2);
    grid.MoveRow(2, 4);
    EXPECT_EQ(grid.Row(), 4);
    // Taking row 1 out from above the current row shifts that row from 4 to 3, and it still shows
    // "0,2".
    grid.MoveRow(1, 4);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Cells(0, grid.Row()), QStringLiteral("0,2"));
}

TEST(TStringGrid, DeleteRowMovesTheRestUp)
{
    TStringGrid grid = LabelledGrid(2, 4);
    grid.SetRow(3);
    grid.DeleteRow(1);
    EXPECT_EQ(FirstColumn(grid), (QStringList{"0,0", "0,2", "0,3"}));
    EXPECT_EQ(grid.Cells(0, grid.Row()), QStringLiteral("0,3"));

    // The current row 2 is the last one and goes away, so the position falls back to row 1.
    grid.DeleteRow(2);
    EXPECT_EQ(FirstColumn(grid), (QStringList{"0,0", "0,2"}));
    EXPECT_EQ(grid.Row(), 1);

    grid.DeleteRow(5);
    EXPECT_EQ(grid.RowCount(), 2);
}

TEST(TStringGrid, DeletingTheOnlyRowEmptiesIt)
{
    TStringGrid grid = LabelledGrid(2, 1);
    grid.DeleteRow(0);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Rows(0), (QStringList{"", ""}));
}

TEST(TStringGrid, HookHearsEveryKindOfChange)
{
    TStringGrid grid;
    QList<std::tuple<TGridChange, int32_t, int32_t>> heard;
    grid.SetChangeHook([&](TGridChange change, int32_t col, int32_t row) { heard.append({change, col, row}); });

    grid.SetCells(2, 3, QStringLiteral("x"));
    grid.SetCells(9, 9, QStringLiteral("ignored"));
    // The write to (9, 9) is outside the grid, so it must not reach the hook either.
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard.first(), std::make_tuple(TGridChange::Cell, 2, 3));

    // Returns the kinds heard since the list was last cleared and empties it, so a check can't
    // pass on an earlier event. The checks use contains, which lets a call report further kinds as
    // well.
    const auto kinds = [&] {
        QList<TGridChange> result;
        for (const auto& entry : heard)
            result.append(std::get<0>(entry));
        heard.clear();
        return result;
    };
    heard.clear();
    grid.SetRowCount(8);
    EXPECT_TRUE(kinds().contains(TGridChange::Size));
    grid.SetRows(1, {"a"});
    EXPECT_TRUE(kinds().contains(TGridChange::Content));
    grid.SetRow(3);
    EXPECT_TRUE(kinds().contains(TGridChange::Position));
    grid.SetColWidths(0, 10);
    EXPECT_TRUE(kinds().contains(TGridChange::Layout));
    grid.MoveRow(1, 2);
    EXPECT_TRUE(kinds().contains(TGridChange::Content));
}

} // namespace
