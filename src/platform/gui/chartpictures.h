// Chart pictures as files and on the clipboard: PNG, 24-bit BMP, and SVG
// and PDF in place of the two metafile formats. Files are written whole or
// not at all (the previous file stays on failure).
#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class TChart;

enum class TChartPictureFormat { Png, Bmp, Svg, Pdf };

// The bytes of a picture file of the chart painted at the given size.
QByteArray ChartPicture(TChart& chart, TChartPictureFormat format, QSize size);
// Writes the chart at its client size; on failure error says why.
bool SaveChartPicture(TChart& chart, const QString& fileName, TChartPictureFormat format,
                      QString* error = nullptr);
// The chart's client area as a PNG file.
bool SaveChartAsPng(TChart& chart, const QString& fileName, QString* error = nullptr);
// A picture as a PNG file.
bool SaveBitmapAsPng(const QImage& bitmap, const QString& fileName, QString* error = nullptr);
// A picture as a Windows bitmap file.
bool SaveBitmapAsBmp(const QImage& bitmap, const QString& fileName, QString* error = nullptr);
// The chart's client area as a picture on the clipboard.
void CopyChartToClipboard(TChart& chart);
