// A table view of a core string grid. The view carries the grid's name as
// its object name, its column widths, and its current cell both ways.
//
// Keys: any key pressed in the grid marks its data as changed (OnZmiana);
// Enter, or Ctrl+S without Alt, applies the data (OnZastosuj), also when
// Enter ends the editing of a cell, after the cell's text went into the
// grid.
#pragma once
#include <QTableView>
#include <functional>
#include <memory>

#include "platform/tstringgrid.h"

class TStringGridModel;

// Fills the grid routines' text measure with the metrics of this font (the
// default measure counts characters).
void InstallGridTextMeasure(const QFont& font);

class TStringGridView;

// The grid's view takes the place of a placeholder widget in its layout, with
// its object name; the placeholder is deleted. Null when the placeholder is
// missing or stands in no layout.
TStringGridView* WidokZamiast(QWidget* miejsce, std::weak_ptr<TStringGrid> siatka);

class TStringGridView : public QTableView {
    Q_OBJECT
public:
    explicit TStringGridView(std::weak_ptr<TStringGrid> grid, QWidget* parent = nullptr);

    TStringGridModel* GridModel() const { return model_; }

    std::function<void()> OnZmiana;
    std::function<void()> OnZastosuj;
    // A mouse button went down in the grid (AutoFitGridOnMouseDown, for
    // example).
    std::function<void()> OnMouseDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    static bool JestZastosowaniem(const QKeyEvent& event);
    void Zmiana() const;
    void Zastosuj() const;
    void ShowGridLayout();
    void ShowGridPosition();

    TStringGridModel* model_ = nullptr;
    bool syncing_ = false;
};
