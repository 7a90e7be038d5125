/*
 * Takes a snapshot of the interface around one widget. A single walk up its parents fills each
 * field that is still empty, so the nearest match wins. Stan() owns the one state; before
 * UtworzUIState and after ZwolnijUIState, UIState() returns null.
 */
#include "app/gui/tuistate.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <memory>

#include "platform/gui/tstringgridview.h"

namespace {

std::unique_ptr<TUIState>& Stan()
{
    static std::unique_ptr<TUIState> stan;
    return stan;
}

// QTabWidget keeps its pages in an internal QStackedWidget, so a page is recognised by its parent
// and grandparent, not by its own type.
bool JestStronaZakladek(const QWidget* w)
{
    const QWidget* stos = w->parentWidget();
    return qobject_cast<const QStackedWidget*>(stos) && stos->parentWidget()
           && qobject_cast<const QTabWidget*>(stos->parentWidget());
}

template <class T>
void PierwszyZ(QPointer<T>& pole, QWidget* w)
{
    if (!pole)
        pole = qobject_cast<T*>(w);
}

} // namespace

void TUIState::Update()
{
    UpdateFrom(QApplication::focusWidget());
}

void TUIState::UpdateFrom(QWidget* c)
{
    activeControl_ = c;
    activeForm_ = nullptr;
    activeFrame_ = nullptr;
    activePage_ = nullptr;
    activeStringGrid_ = nullptr;
    // The walk goes on past the window to its parents, so a frame or grid in the window that owns
    // a dialog can still be found.
    for (QWidget* w = c; w; w = w->parentWidget()) {
        if (!activeForm_ && w->isWindow())
            activeForm_ = w;
        PierwszyZ(activeFrame_, w);
        if (!activePage_ && JestStronaZakladek(w))
            activePage_ = w;
        if (!activeStringGrid_)
            activeStringGrid_ = qobject_cast<TStringGridView*>(w);
    }
    const QModelIndex komorka = activeStringGrid_ ? activeStringGrid_->currentIndex() : QModelIndex();
    activeCol_ = activeStringGrid_ ? komorka.column() : -1;
    activeRow_ = activeStringGrid_ ? komorka.row() : -1;
}

TUIState* UIState()
{
    return Stan().get();
}

void UtworzUIState()
{
    Stan() = std::make_unique<TUIState>();
}

void ZwolnijUIState()
{
    Stan().reset();
}
