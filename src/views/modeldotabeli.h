// The whole model listed section by section in a string grid, with the
// values spelled as in the native model file.
#pragma once

class TStringGrid;

// Fills the grid from row 0 on, adding rows as needed (the column count
// stays); a failure shows "błąd w zapisie danych do tabeli" and leaves what
// was written.
void ModelToGrid(TStringGrid& sg);
