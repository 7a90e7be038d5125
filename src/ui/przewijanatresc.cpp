/*
 * Wraps content in a scroll area and sizes the window so that the content fits without scrolling.
 */
#include "ui/przewijanatresc.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

QScrollArea* PrzewijanaTresc(QBoxLayout* uklad, QWidget* tresc, const QString& nazwa)
{
    auto* przewijanie = new QScrollArea(uklad->parentWidget());
    przewijanie->setObjectName(nazwa);
    przewijanie->setWidgetResizable(true);
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidget(tresc);
    uklad->addWidget(przewijanie, 1);
    return przewijanie;
}

void RozmiarWedlugTresci(QWidget* okno, const QBoxLayout* uklad, const QWidget* tresc, int reszta)
{
    const QMargins m = uklad->contentsMargins();
    // Without this width a vertical bar would take room from the content and bring a horizontal
    // bar with it.
    const int pasek = okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The layout may report a negative spacing, which counts as 0.
    okno->resize(tresc->sizeHint().width() + m.left() + m.right() + pasek,
                 tresc->sizeHint().height() + m.top() + m.bottom() + std::max(0, uklad->spacing()) + reszta);
}
