// The canvas a chart hands to its after-paint hook: enough to draw overlays
// (lines, rectangle outlines, ellipses) over the painted chart in chart
// pixels. The window paints through QPainter; the recording canvas keeps
// what was drawn, so overlays are computed and checked without a window.
#pragma once
#include <QRect>
#include <vector>

#include "platform/tcolor.h"

enum class TChartPenStyle { Solid, Dash, Dot, DashDotDot };

struct TChartPen {
    TColor Colour = clBlack;
    int Width = 1;
    TChartPenStyle Style = TChartPenStyle::Solid;

    bool operator==(const TChartPen&) const = default;
};

class TChartCanvas {
public:
    virtual ~TChartCanvas() = default;
    // The pen of the shapes that follow.
    virtual void SetPen(const TChartPen& pen) = 0;
    // Shapes are outlines: the brush is clear.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void Rectangle(const QRect& rect) = 0;
    virtual void Ellipse(const QRect& rect) = 0;
};

enum class TChartShapeKind { Line, Rectangle, Ellipse };

// One shape drawn, with the pen in force. A line runs from the rectangle's
// top-left corner to its bottom-right one.
struct TChartShape {
    TChartShapeKind Kind = TChartShapeKind::Line;
    QRect Rect;
    TChartPen Pen;
};

class TRecordingCanvas : public TChartCanvas {
public:
    void SetPen(const TChartPen& pen) override { pen_ = pen; }
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(const QRect& rect) override;
    void Ellipse(const QRect& rect) override;

    const std::vector<TChartShape>& Shapes() const { return shapes_; }
    void Clear() { shapes_.clear(); }

private:
    TChartPen pen_;
    std::vector<TChartShape> shapes_;
};
