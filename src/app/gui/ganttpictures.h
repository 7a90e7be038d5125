// Saving a chart as a picture after asking for the file: SVG and PDF in
// place of the two metafile formats, then 24-bit BMP and PNG, in the
// positions of the save filter.
#pragma once

class TChart;

// The save filter of chart pictures, by filter index from 1.
extern const char* const kChartPictureFilter;

// Nothing is written when the dialog is cancelled or returns no name.
void ExportGanttPicture(TChart& chart);
