// The chart model behind every chart picture: series, four axes, a title,
// margins, zoom and pan with a history, pages of points, a repaint hold and
// an after-paint hook. It knows where everything lands in pixels at its
// client size, so the bar under a pixel, a bar's rectangle and the overlays
// are computed here and the window only paints what the model says.
//
// Text sizes are estimated from font sizes (a character is 0.6 of the font's
// pixel height wide), so the layout is the same with or without a display.
#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/chartcanvas.h"
#include "platform/tchartaxis.h"
#include "platform/tchartseries.h"
#include "platform/tcolor.h"

enum class TZoomDirection { Horizontal, Vertical, Both };

struct TChartTitle {
    QStringList Text;
    bool Visible = true;
    int FontSize = 10;
};

// The list of the series' titles and colours over the plot.
struct TChartLegend {
    bool Visible = false;
    int FontSize = 8;
};

// Kept for the settings that show the chart in depth; it is painted flat.
struct TChart3D {
    bool View3D = false;
    int Chapter3DPercent = 15;
    int Elevation = 345;
    int Rotation = 345;
    int Perspective = 15;
    int Zoom = 100;
    int HorizOffset = 0;
    int VertOffset = 0;
    bool Orthogonal = true;
};

// Which directions a drag with the panning button moves the chart.
enum class TChartPanning { None, Horizontal, Vertical, Both };

// A bar or point found under a pixel.
struct TChartHit {
    TChartSeries* Series = nullptr;
    int Index = -1;
};

class TChart {
public:
    TChart();
    ~TChart();
    TChart(const TChart&) = delete;
    TChart& operator=(const TChart&) = delete;

    // --- Series ---
    TChartSeries& AddSeries(TSeriesKind kind, const QString& name);
    // Frees every series; no axis takes its labels from one any more.
    void RemoveAllSeries();
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    TChartSeries& Series(int index) const { return *series_[static_cast<std::size_t>(index)]; }
    // The series' position in the list, -1 when it is not this chart's.
    int SeriesIndex(const TChartSeries* series) const;
    TChartSeries* SeriesByName(const QString& name) const;

    // --- Axes, title, look ---
    TChartAxis& Axis(TAxisKind kind) const { return *axes_[static_cast<std::size_t>(kind)]; }
    TChartAxis& LeftAxis() const { return Axis(TAxisKind::Left); }
    TChartAxis& RightAxis() const { return Axis(TAxisKind::Right); }
    TChartAxis& TopAxis() const { return Axis(TAxisKind::Top); }
    TChartAxis& BottomAxis() const { return Axis(TAxisKind::Bottom); }
    TChartTitle Title;
    TChartLegend Legend;
    TChart3D View3D;
    TColor Colour = clWhite;
    // Kept for the look settings; the painting does not use them yet.
    bool Monochrome = false;
    bool BackGradient = false;
    TChartPanning AllowPanning = TChartPanning::Both;
    int MarginLeft = 4;
    int MarginTop = 4;
    int MarginRight = 8;
    int MarginBottom = 4;

    // --- Size and layout ---
    QSize ClientSize() const { return size_; }
    void SetClientSize(QSize size);
    // The rectangle inside the axes.
    QRect PlotRect() const;
    // Where the title's lines go (empty when none is shown).
    QRect TitleRect() const;
    // Pixel height of a font of this size, and the estimated width of a text.
    static int FontHeight(int fontSize);
    static int TextWidth(const QString& text, int fontSize);

    // --- Geometry of points ---
    // The index range [first, last) of a series' points on the current page.
    int FirstShown(const TChartSeries& series) const;
    int LastShown(const TChartSeries& series) const;
    // The pixel rectangle of a Gantt bar or a bar, after the pointer-style
    // callback; a line or area point gives a small square around it.
    QRect ValueRect(TChartSeries& series, int index) const;
    // The last drawn point of the series under the pixel, or -1.
    int Clicked(TChartSeries& series, QPoint pixel) const;
    // The last drawn point of all active series under the pixel.
    TChartHit HitTest(QPoint pixel) const;
    // The axis whose label band or title holds the pixel, or nullptr.
    TChartAxis* AxisAt(QPoint pixel) const;

    // --- Zoom, pan, pages ---
    TZoomDirection ZoomDirection = TZoomDirection::Both;
    // Zooms around the centre: 100 is no change, above it zooms in.
    void ZoomPercent(double percent);
    // Zooms to the values under a pixel rectangle.
    void ZoomRect(const QRect& pixels);
    // Back to the ranges before the last zoom; nothing when none is left.
    void UndoZoom();
    bool Zoomed() const { return !zoomHistory_.empty(); }
    // Shifts the axes of the zoom direction by percent of their ranges.
    void PanPercent(double percent);
    // 0 shows every point; else points are shown that many per page.
    int MaxPointsPerPage() const { return pointsPerPage_; }
    void SetMaxPointsPerPage(int count);
    int Page() const { return page_; }
    int NumPages() const;
    void SetPage(int page);
    void NextPage() { SetPage(page_ + 1); }
    void PreviousPage() { SetPage(page_ - 1); }

    // --- Repaints ---
    // Every change asks for a repaint; while automatic repaint is off the
    // requests wait and turning it back on gives one repaint.
    bool AutoRepaint() const { return autoRepaint_; }
    void SetAutoRepaint(bool on);
    // A change of what is painted but not of where (a colour).
    void Repaint();
    // A change of where things are painted (ranges, sizes, points).
    void Invalidate();
    // How many repaints were asked of the window.
    int RepaintCount() const { return repaintCount_; }
    std::function<void()> OnRepaint;
    // Called with the painted chart's canvas.
    std::function<void(TChartCanvas&)> OnAfterDraw;
    void AfterDraw(TChartCanvas& canvas) const;

    // Data changed: automatic ranges and labels are found again.
    void DataChanged();

private:
    friend class TChartAxis;
    struct Layout;
    struct SavedRange {
        double Minimum;
        double Maximum;
        bool Automatic;
    };
    using SavedRanges = std::array<SavedRange, 4>;

    const Layout& CurrentLayout() const;
    void ComputeLayout(Layout& layout) const;
    bool ZoomsAxis(const TChartAxis& axis) const;
    SavedRanges SaveRanges() const;
    // The data range of the series on an axis; false when it has none.
    bool DataRange(const TChartAxis& axis, double& lo, double& hi) const;
    // The range in force of an axis.
    void EffectiveRange(const TChartAxis& axis, double& lo, double& hi) const;
    // The labels of an axis over [lo, hi] along that many pixels.
    std::vector<TAxisLabel> AxisLabels(const TChartAxis& axis, double lo, double hi, int pixels) const;
    std::vector<TAxisLabel> PlainAxisLabels(const TChartAxis& axis, double lo, double hi, int pixels) const;
    // The pixel band beside the plot that an axis's labels and title take.
    int AxisBand(const TChartAxis& axis, double lo, double hi, int pixels) const;

    std::vector<std::unique_ptr<TChartSeries>> series_;
    std::array<std::unique_ptr<TChartAxis>, 4> axes_;
    QSize size_{400, 250};
    std::vector<SavedRanges> zoomHistory_;
    int pointsPerPage_ = 0;
    int page_ = 1;
    bool autoRepaint_ = true;
    bool repaintPending_ = false;
    int repaintCount_ = 0;
    mutable std::unique_ptr<Layout> layout_;
};

// Holds automatic repaint off for a scope; on leaving, restores it (one
// repaint follows when changes waited), also when an exception passes.
class TChartRepaintHold {
public:
    explicit TChartRepaintHold(TChart& chart);
    ~TChartRepaintHold();
    TChartRepaintHold(const TChartRepaintHold&) = delete;
    TChartRepaintHold& operator=(const TChartRepaintHold&) = delete;

private:
    TChart& chart_;
    bool was_;
};
