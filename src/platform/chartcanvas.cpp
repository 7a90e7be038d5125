/*
 * Records each shape with a copy of the current pen, so a later SetPen leaves the shapes already
 * drawn unchanged.
 */
#include "platform/chartcanvas.h"

#include <QPoint>

void TRecordingCanvas::Line(int x1, int y1, int x2, int y2)
{
    shapes_.push_back({TChartShapeKind::Line, QRect(QPoint(x1, y1), QPoint(x2, y2)), pen_});
}

void TRecordingCanvas::Rectangle(const QRect& rect)
{
    shapes_.push_back({TChartShapeKind::Rectangle, rect, pen_});
}

void TRecordingCanvas::Ellipse(const QRect& rect)
{
    shapes_.push_back({TChartShapeKind::Ellipse, rect, pen_});
}
