/*
 * Shows a core string grid in a Qt table and keeps the current cell the same on both sides. Model
 * signals bring in widths and position, while currentChanged sends the user's moves back, with
 * syncing_ stopping the echo. Key presses and finished edits end in Zmiana, which marks the data,
 * and Zastosuj, which applies it, in that order.
 */
#include "platform/gui/tstringgridview.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>

#include "platform/gui/tstringgridmodel.h"

void InstallGridTextMeasure(const QFont& font)
{
    // The lambda owns its copy of the metrics, so the hook does not depend on the life of the font
    // or of a view.
    GridTextWidthHook() = [metrics = QFontMetrics(font)](const QString& text) {
        return static_cast<int32_t>(metrics.horizontalAdvance(text));
    };
}

TStringGridView* WidokZamiast(QWidget* miejsce, std::weak_ptr<TStringGrid> siatka)
{
    if (!miejsce || !miejsce->parentWidget() || !miejsce->parentWidget()->layout())
        return nullptr;
    auto* widok = new TStringGridView(std::move(siatka), miejsce->parentWidget());
    widok->setObjectName(miejsce->objectName());
    // replaceWidget hands back the old layout item, which the caller must delete; the placeholder
    // widget itself is not freed with it and goes separately.
    delete miejsce->parentWidget()->layout()->replaceWidget(miejsce, widok);
    delete miejsce;
    return widok;
}

TStringGridView::TStringGridView(std::weak_ptr<TStringGrid> grid, QWidget* parent)
    : QTableView(parent), model_(new TStringGridModel(std::move(grid), this))
{
    // A measure already installed stays, so a later view does not replace it with its own font.
    if (!GridTextWidthHook())
        InstallGridTextMeasure(font());
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    if (const auto g = model_->Grid())
        setObjectName(g->Name());
    connect(model_, &TStringGridModel::GridLayoutChanged, this, &TStringGridView::ShowGridLayout);
    connect(model_, &TStringGridModel::GridPositionChanged, this, &TStringGridView::ShowGridPosition);
    ShowGridLayout();
    ShowGridPosition();
}

bool TStringGridView::JestZastosowaniem(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // On Windows AltGr arrives as Ctrl+Alt, so AltGr+S, a letter on the Polish keyboard, must not
    // count as Ctrl+S.
    const bool ctrlS = event.key() == Qt::Key_S && (event.modifiers() & Qt::ControlModifier)
                       && !(event.modifiers() & Qt::AltModifier);
    return enter || ctrlS;
}

// While a cell is edited, an apply key first ends the edit: Enter through
// the delegate, which commits and closes the editor on its own, Ctrl+S
// here; closing the editor then marks and applies. Applying before the
// commit would refill the grid under the editor and lose the text; so
// would marking, when the mark refits the columns (a change of the grid
// gives the open editor the cell's old text again).
void TStringGridView::keyPressEvent(QKeyEvent* event)
{
    if (!JestZastosowaniem(*event)) {
        Zmiana();
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
    if (state() != EditingState) {
        Zmiana();
        Zastosuj();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (QWidget* editor = indexWidget(currentIndex()); editor && !enter) {
        // The text goes through the model into the grid first; the closeEditor call below then
        // does the marking and applying, so neither is repeated here.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    }
}

void TStringGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Other endings, such as Escape with RevertModelCache or Tab with EditNextItem, close the
    // editor without applying.
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        Zmiana();
        Zastosuj();
    }
}

void TStringGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    const auto g = model_->Grid();
    // While ShowGridPosition moves the current cell, syncing_ is set, and the grid's own position
    // is not written back to it.
    if (syncing_ || !g || !current.isValid())
        return;
    syncing_ = true;
    // A selection of one cell, column before row: column 2, row 5 gives {2, 5, 2, 5}.
    g->SetSelection({current.column(), current.row(), current.column(), current.row()});
    syncing_ = false;
}

void TStringGridView::mousePressEvent(QMouseEvent* event)
{
    // The table handles the press first, so the callback runs after the current cell has moved.
    QTableView::mousePressEvent(event);
    if (OnMouseDown)
        OnMouseDown();
}

void TStringGridView::Zmiana() const
{
    if (OnZmiana)
        OnZmiana();
}

void TStringGridView::Zastosuj() const
{
    if (OnZastosuj)
        OnZastosuj();
}

void TStringGridView::ShowGridLayout()
{
    const auto g = model_->Grid();
    if (!g)
        return;
    for (int32_t c = 0; c < g->ColCount(); ++c)
        setColumnWidth(c, g->ColWidths(c));
}

void TStringGridView::ShowGridPosition()
{
    const auto g = model_->Grid();
    if (syncing_ || !g)
        return;
    syncing_ = true;
    setCurrentIndex(model_->index(g->Row(), g->Col()));
    syncing_ = false;
}
