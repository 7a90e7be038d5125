// A label whose text never widens its window: it asks for no more width
// than a few characters, paints as much of its text as the space allows
// with "..." where it is cut, and shows the whole text as its tool tip.
// text() stays the whole text.
#pragma once
#include <QLabel>

class TEtykietaSkracana : public QLabel {
public:
    explicit TEtykietaSkracana(QWidget* parent = nullptr);

    // The whole text, shown elided to the label's width.
    void UstawTekst(const QString& tekst);
    // What is painted at the current width.
    QString TekstWidoczny() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
