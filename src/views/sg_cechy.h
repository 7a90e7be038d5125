// The details panel of the main window for a selection on a Gantt chart
// (TWhpoWuzTermin.OpisDoSG_Cechy): the features of the selected operation
// field (34 rows: workstation, order, process, operation, times, state and
// the selected slot) or break (6 rows), label and value, in SG_Cechy. The
// editable rows are recorded in the central object; the details page is
// shown. The schedule stays as it was.
#pragma once

class TWhpoWuzTermin;

void OpisDoSG_Cechy(const TWhpoWuzTermin& whut);
