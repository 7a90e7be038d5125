#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <utility>

// A modal dialog lives on the heap under a guard: its parent (usually the
// active window) may close and delete itself while the dialog runs, taking the
// dialog with it, and a dialog on the stack would then be freed twice.
template <class Dialog>
class TDialogNaStercie {
public:
    template <class... Args>
    explicit TDialogNaStercie(Args&&... args) : dialog_(new Dialog(std::forward<Args>(args)...))
    {
    }
    explicit TDialogNaStercie(std::unique_ptr<Dialog> gotowy) : dialog_(gotowy.release()) {}
    ~TDialogNaStercie() { delete dialog_.data(); }
    TDialogNaStercie(const TDialogNaStercie&) = delete;
    TDialogNaStercie& operator=(const TDialogNaStercie&) = delete;

    // True only when the dialog was accepted and still exists to be read.
    bool Wykonaj() { return dialog_->exec() == QDialog::Accepted && dialog_; }
    bool Istnieje() const { return !dialog_.isNull(); }
    Dialog* operator->() const { return dialog_.data(); }
    Dialog& operator*() const { return *dialog_; }

private:
    QPointer<Dialog> dialog_;
};
