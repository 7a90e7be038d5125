// The window of a chart model: paints it, keeps the model's client size at
// the widget's size and reports what the user does. Left and right clicks
// name the bar, the axis or the title under the pointer; the wheel zooms
// around the centre; dragging with the middle button at least 10 pixels
// zooms to the dragged rectangle.
//
// The model belongs to a core state and must outlive the widget or be
// replaced (SetChart(nullptr)) before it goes.
#pragma once
#include <QWidget>
#include <functional>

#include "platform/tchart.h"

class TChartWidget : public QWidget {
public:
    explicit TChartWidget(QWidget* parent = nullptr);
    ~TChartWidget() override;

    TChart* Chart() const { return chart_; }
    void SetChart(TChart* chart);

    std::function<void(TChartSeries&, int index, Qt::MouseButton, QPoint)> OnClickSeries;
    std::function<void(TChartAxis&, Qt::MouseButton, QPoint)> OnClickAxis;
    std::function<void(Qt::MouseButton, QPoint)> OnClickTitle;
    std::function<void(Qt::MouseButton, QPoint)> OnClickBackground;
    std::function<void(QPoint)> OnDoubleClick;
    // After a wheel or drag zoom.
    std::function<void()> OnZoom;
    // When set, the wheel calls it (up or down) instead of zooming.
    std::function<void(bool up)> OnWheel;
    std::function<void(QPoint)> OnMouseMove;
    // A drag with the middle button zooms only while this is on.
    bool AllowZoom = true;

    // The least drag that zooms, in pixels along either direction.
    static constexpr int kMinimumDrag = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TChart* chart_ = nullptr;
    QPoint dragStart_;
    bool dragging_ = false;
};
