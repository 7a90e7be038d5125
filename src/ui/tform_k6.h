// The about window ("info"): a banner, a narrow picture column and a fixed
// text. A click anywhere on it, or its losing activation, closes it; it is
// freed on close, so the registry makes a new one next time.
#pragma once
#include <QWidget>

class TForm_k6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm_k6(QWidget* parent = nullptr);

    // The main window shown, this window closed, the main window's Timer2
    // stopped.
    void FormClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Losing activation counts once the window has had it.
    bool bylAktywny_ = false;
};

// Creates the about window with the main window as its popup parent.
QWidget* UtworzForm_k6(QWidget* glowne);
