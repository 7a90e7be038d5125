// The data-filling command of the programme and production-system windows:
// fills the model data behind the grid it was invoked on with names or
// random values and shows them again, in every open window that shows
// them.
#pragma once

class TStringGrid;

// By the grid, which must be one of an open window (any other does
// nothing; false then):
// - the stations grid: default station names, codes and work centres;
// - the processes grid: every process i (from 1) is named "Proces i" with
//   the symbol "Proc. i";
// - the orders grid: the orders' missing data;
// - the unit-time, set-up, cost and overlap matrices: that value of every
//   variant drawn anew, for the process the list box names (nothing
//   without one).
// The operation list and the alternatives grid are filled by the window
// itself. Returns whether the grid was one of these.
bool FillInGridData(TStringGrid& grid);
