// The interface state remembered at the last idle: the focused control and
// the form, frame, tab sheet and string grid around it, with the grid's
// current cell. Work that pumps messages never goes idle, so during it this
// keeps what was focused before it began.
#pragma once
#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <cstdint>


// A reusable group of controls placed inside a form.
class TFrame : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class TUIState {
public:
    // Refreshed from the application's focused control.
    void Update();
    // Refreshed from c (none: everything empty).
    void UpdateFrom(QWidget* c);

    QWidget* ActiveForm() const { return activeForm_; }
    TFrame* ActiveFrame() const { return activeFrame_; }
    QWidget* ActiveControl() const { return activeControl_; }
    // The page of a tab widget the control sits on.
    QWidget* ActivePage() const { return activePage_; }
    QWidget* ActivePage2() const { return nullptr; }
    QTableView* ActiveStringGrid() const { return activeStringGrid_; }
    int32_t ActiveCol() const { return activeCol_; }
    int32_t ActiveRow() const { return activeRow_; }

private:
    QPointer<QWidget> activeForm_;
    QPointer<TFrame> activeFrame_;
    QPointer<QWidget> activeControl_;
    QPointer<QWidget> activePage_;
    QPointer<QTableView> activeStringGrid_;
    int32_t activeCol_ = -1;
    int32_t activeRow_ = -1;
};

// The one UI state of the process, from its unit's start-up to its end.
TUIState* UIState();
void UtworzUIState();
void ZwolnijUIState();
