/*
 * Turns a chart into the bytes of a picture file and passes them to a file or, as an image, to the
 * clipboard. PNG and BMP go through RenderChart and an image encoder, while SVG and PDF replay
 * PaintChart on a vector device. The whole picture is built in memory before WriteFileSafely is
 * called, so a failed encoding can be noticed before the target file is touched.
 */
#include "platform/gui/chartpictures.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "platform/gui/chartpainter.h"
#include "platform/safewrite.h"
#include "platform/tchart.h"

namespace {

QByteArray ImageBytes(const QImage& image, const char* format)
{
    // The buffer writes straight into this array, which stays empty when the encoder writes
    // nothing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Vector pictures are painted at the chart's size in pixels, which a PDF
// page takes as points.
QByteArray VectorPicture(TChart& chart, TChartPictureFormat format, QSize size)
{
    const QSize before = chart.ClientSize();
    const bool autoRepaint = chart.AutoRepaint();
    chart.SetAutoRepaint(false);
    chart.SetClientSize(size);
    // The chart's own answer sets the page size, so the page always matches what is painted.
    size = chart.ClientSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == TChartPictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        // Declared after the generator, the painter is destroyed first. That ends the painting and
        // completes the document in the buffer before the bytes are returned; the PDF branch
        // relies on the same order.
        QPainter painter(&svg);
        PaintChart(painter, chart);
    } else {
        QPdfWriter pdf(&buffer);
        // At 72 dots per inch one pixel is one point, so a chart of 400 by 300 fills a page of 400
        // by 300 points. This must be set before the painter starts.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
        // Without margins the painter's origin is the corner of the page.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        PaintChart(painter, chart);
    }
    chart.SetClientSize(before);
    chart.SetAutoRepaint(autoRepaint);
    return bytes;
}

} // namespace

QByteArray ChartPicture(TChart& chart, TChartPictureFormat format, QSize size)
{
    switch (format) {
    case TChartPictureFormat::Png:
        return ImageBytes(RenderChart(chart, size), "PNG");
    case TChartPictureFormat::Bmp:
        return ImageBytes(RenderChart(chart, size), "BMP");
    case TChartPictureFormat::Svg:
    case TChartPictureFormat::Pdf:
        break;
    }
    return VectorPicture(chart, format, size);
}

bool SaveChartPicture(TChart& chart, const QString& fileName, TChartPictureFormat format, QString* error)
{
    const QByteArray bytes = ChartPicture(chart, format, chart.ClientSize());
    // No bytes means the encoding failed; stopping here keeps an existing file from being replaced
    // by an empty one.
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("Nie można utworzyć obrazu wykresu.");
        return false;
    }
    return WriteFileSafely(fileName, bytes, error);
}

bool SaveChartAsPng(TChart& chart, const QString& fileName, QString* error)
{
    return SaveChartPicture(chart, fileName, TChartPictureFormat::Png, error);
}

bool SaveBitmapAsPng(const QImage& bitmap, const QString& fileName, QString* error)
{
    return WriteFileSafely(fileName, ImageBytes(bitmap, "PNG"), error);
}

bool SaveBitmapAsBmp(const QImage& bitmap, const QString& fileName, QString* error)
{
    return WriteFileSafely(fileName, ImageBytes(bitmap, "BMP"), error);
}

void CopyChartToClipboard(TChart& chart)
{
    QGuiApplication::clipboard()->setImage(RenderChart(chart, chart.ClientSize()));
}
