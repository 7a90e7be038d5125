// Paints a chart model with QPainter at the model's client size: title,
// axes with labels, the series' bars, lines and areas with their marks, and
// then the after-paint hook on a canvas over the same painter.
#pragma once
#include <QColor>
#include <QImage>
#include <QSize>

#include "platform/tchart.h"

class QPainter;

QColor ToQColor(TColor colour);

// Paints the whole client area.
void PaintChart(QPainter& painter, TChart& chart);

// Paints the chart at the given size into a 24-bit picture; the chart's own
// client size stays as it was.
QImage RenderChart(TChart& chart, QSize size);
