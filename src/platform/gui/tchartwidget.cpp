/*
 * Connects a borrowed chart model to Qt's events. SetChart ties the two: a repaint request from
 * the model schedules update(), and paintEvent then draws through PaintChart. Mouse input becomes
 * hit tests, callbacks or zooms, with a middle-button drag carried from press to release in
 * dragStart_ and dragging_.
 */
#include "platform/gui/tchartwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/gui/chartpainter.h"

namespace {
// One wheel notch zooms in or out by a tenth.
constexpr double kWheelZoom = 110.0;
} // namespace

TChartWidget::TChartWidget(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // widget, also without a chart.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TChartWidget::~TChartWidget() { SetChart(nullptr); }

void TChartWidget::SetChart(TChart* chart)
{
    // The old model's callback captures this widget, so it is cleared before the pointer goes; the
    // destructor relies on this too.
    if (chart_)
        chart_->OnRepaint = nullptr;
    chart_ = chart;
    if (chart_) {
        chart_->OnRepaint = [this] { update(); };
        chart_->SetClientSize(size());
    }
    update();
}

void TChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!chart_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    PaintChart(painter, *chart_);
}

void TChartWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (chart_)
        chart_->SetClientSize(size());
}

void TChartWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::MiddleButton) {
        dragStart_ = at;
        dragging_ = true;
        return;
    }
    if (!chart_)
        return;
    const TChartHit hit = chart_->HitTest(at);
    // The first match wins even when its callback is unset: a click on a series never falls
    // through to the background handler.
    if (hit.Series) {
        if (OnClickSeries)
            OnClickSeries(*hit.Series, hit.Index, event->button(), at);
    } else if (TChartAxis* axis = chart_->AxisAt(at)) {
        if (OnClickAxis)
            OnClickAxis(*axis, event->button(), at);
    } else if (chart_->TitleRect().contains(at)) {
        if (OnClickTitle)
            OnClickTitle(event->button(), at);
    } else if (OnClickBackground) {
        OnClickBackground(event->button(), at);
    }
}

void TChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !dragging_)
        return;
    dragging_ = false;
    const QPoint end = event->position().toPoint();
    // A drag is dropped only when both directions fall short: 12 by 3 pixels zooms, 9 by 9 does
    // not.
    if (!chart_ || !AllowZoom || (std::abs(end.x() - dragStart_.x()) < kMinimumDrag &&
                    std::abs(end.y() - dragStart_.y()) < kMinimumDrag))
        return;
    chart_->ZoomRect(QRect(dragStart_, end));
    if (OnZoom)
        OnZoom();
}

void TChartWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnDoubleClick)
        OnDoubleClick(event->position().toPoint());
}

void TChartWidget::wheelEvent(QWheelEvent* event)
{
    if (!chart_ || event->angleDelta().y() == 0)
        return;
    if (OnWheel) {
        OnWheel(event->angleDelta().y() > 0);
        return;
    }
    // Down is the reciprocal of up: 110 and about 90.9 percent multiply to 1.
    chart_->ZoomPercent(event->angleDelta().y() > 0 ? kWheelZoom : 100.0 * 100.0 / kWheelZoom);
    if (OnZoom)
        OnZoom();
}

void TChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event->position().toPoint());
}
