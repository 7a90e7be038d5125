/*
 * Keeps the full string in QLabel and cuts it only while painting, so a change of width needs no
 * new text. The size hints hold the layout's demands down, and paintEvent replaces QLabel's own
 * drawing with the cut text.
 */
#include "platform/gui/etykietaskracana.h"

#include <QPainter>
#include <algorithm>

namespace {
// The width a label asks for at least, and at most when laid out.
constexpr int kZnakowNajmniej = 4;
constexpr int kZnakowNajwyzej = 40;
} // namespace

TEtykietaSkracana::TEtykietaSkracana(QWidget* parent) : QLabel(parent)
{
}

void TEtykietaSkracana::UstawTekst(const QString& tekst)
{
    if (tekst == text())
        return;
    setText(tekst);
    setToolTip(tekst);
    update();
}

QString TEtykietaSkracana::TekstWidoczny() const
{
    // A label narrower than its margins would give a negative width, which counts as 0.
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, contentsRect().width() - 2 * margin()));
}

QSize TEtykietaSkracana::minimumSizeHint() const
{
    const QSize h = QLabel::minimumSizeHint();
    return {fontMetrics().averageCharWidth() * kZnakowNajmniej, h.height()};
}

QSize TEtykietaSkracana::sizeHint() const
{
    const QSize h = QLabel::sizeHint();
    // Short texts keep their natural width; at 7 pixels a character, longer ones stop at 280.
    return {std::min(h.width(), fontMetrics().averageCharWidth() * kZnakowNajwyzej), h.height()};
}

void TEtykietaSkracana::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(r, static_cast<int>(alignment()) | Qt::TextSingleLine, TekstWidoczny());
}
