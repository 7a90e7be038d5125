// A string grid of the core as a Qt table model: every cell, the fixed
// heading rows and columns included, as the grid holds them. Edits go into
// the grid; the grid's changes come back through its change hook.
//
// The grid is held weakly: when the window state that owns it closes, the
// model shows nothing and never touches it again.
#pragma once
#include <QAbstractTableModel>
#include <memory>

#include "platform/tstringgrid.h"

class TStringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TStringGridModel(std::weak_ptr<TStringGrid> grid, QObject* parent = nullptr);
    ~TStringGridModel() override;

    std::shared_ptr<TStringGrid> Grid() const { return grid_.lock(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool IsFixed(const QModelIndex& index) const;

signals:
    // The grid's current cell moved, or its sizes or layout changed.
    void GridPositionChanged();
    void GridLayoutChanged();

private:
    void OnGridChange(TGridChange change, int32_t col, int32_t row);

    std::weak_ptr<TStringGrid> grid_;
};
