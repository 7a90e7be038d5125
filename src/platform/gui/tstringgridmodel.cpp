/*
 * Translates between Qt's table calls and a weakly held string grid. Reads and edits lock the grid
 * for the length of one call and go straight to it, so no cell text is kept here. In the other
 * direction the grid's change hook calls OnGridChange, which turns each kind of change into model
 * signals and the two grid signals.
 */
#include "platform/gui/tstringgridmodel.h"

#include <QBrush>
#include <QPalette>

TStringGridModel::TStringGridModel(std::weak_ptr<TStringGrid> grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(std::move(grid))
{
    if (auto g = grid_.lock())
        g->SetChangeHook([this](TGridChange change, int32_t col, int32_t row) { OnGridChange(change, col, row); });
}

TStringGridModel::~TStringGridModel()
{
    // The hook captures this model, and the grid may outlive it, so the hook is emptied here.
    if (auto g = grid_.lock())
        g->SetChangeHook({});
}

int TStringGridModel::rowCount(const QModelIndex& parent) const
{
    const auto g = grid_.lock();
    // A table has no child rows: a valid parent, which is a cell, gets 0.
    return g && !parent.isValid() ? g->RowCount() : 0;
}

int TStringGridModel::columnCount(const QModelIndex& parent) const
{
    const auto g = grid_.lock();
    return g && !parent.isValid() ? g->ColCount() : 0;
}

bool TStringGridModel::IsFixed(const QModelIndex& index) const
{
    const auto g = grid_.lock();
    return !g || index.row() < g->FixedRows() || index.column() < g->FixedCols();
}

QVariant TStringGridModel::data(const QModelIndex& index, int role) const
{
    const auto g = grid_.lock();
    if (!g || !index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return g->Cells(index.column(), index.row());
    if (role == Qt::BackgroundRole && IsFixed(index))
        return QPalette().brush(QPalette::Button);
    return {};
}

bool TStringGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const auto g = grid_.lock();
    if (!g || !index.isValid() || role != Qt::EditRole)
        return false;
    // No dataChanged is emitted here; views hear of the edit through the grid's change hook.
    g->SetCells(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags TStringGridModel::flags(const QModelIndex& index) const
{
    const auto g = grid_.lock();
    if (!g || !index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (IsFixed(index))
        return f;
    f |= Qt::ItemIsSelectable;
    if (g->Options() & goEditing)
        f |= Qt::ItemIsEditable;
    return f;
}

void TStringGridModel::OnGridChange(TGridChange change, int32_t col, int32_t row)
{
    switch (change) {
    case TGridChange::Cell: {
        // The grid names the column first, Qt the row: column 2, row 5 becomes index(5, 2).
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
        break;
    }
    case TGridChange::Content:
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        break;
    case TGridChange::Size:
        // A reset makes an attached view drop its current index, so the layout and position
        // signals must follow it to restore widths and the current cell.
        beginResetModel();
        endResetModel();
        emit GridLayoutChanged();
        emit GridPositionChanged();
        break;
    case TGridChange::Layout:
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        emit GridLayoutChanged();
        break;
    case TGridChange::Position:
        emit GridPositionChanged();
        break;
    }
}
