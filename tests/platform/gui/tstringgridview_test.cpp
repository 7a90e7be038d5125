/*
 * Lays a Qt view and its model over a TStringGrid and checks that each follows the other. The
 * fixture builds a 3 by 3 grid that allows editing, puts a view on it and counts the view's change
 * and apply callbacks. Tests then act on one side and read the other, sending keys and mouse
 * presses to the widgets as Qt events. Column fitting measures text through a global hook, which
 * has to be emptied after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>
#include <typeinfo>

#include "app/gui/autofitgrid.h"
#include "app/stringgridroutines.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"

namespace {

class WidokSiatki : public testing::Test {
protected:
    void SetUp() override
    {
        grid = std::make_shared<TStringGrid>(QStringLiteral("SG_Test"));
        grid->SetRowCount(3);
        grid->SetColCount(3);
        // Row 0 and column 0 act as headings, so editable cells start at (1, 1). The third row
        // stays empty for tests to fill.
        grid->SetRows(0, {"", "A", "B"});
        grid->SetRows(1, {"1", "a1", "b1"});
        grid->SetOptions(grid->Options() | goEditing);
        view = std::make_unique<TStringGridView>(grid);
        view->OnZmiana = [this] { ++zmiany; };
        view->OnZastosuj = [this] { ++zastosowania; };
    }
    // The hook is global and outlives the fixture; a measuring function left in it would carry
    // over into the next test.
    void TearDown() override { GridTextWidthHook() = nullptr; }

    // sendEvent delivers before it returns, so the counters can be read right after a call. Only
    // the press is sent, with no release.
    void Nacisnij(QWidget* cel, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(cel, &press);
    }

    // The fixture holds the only strong reference. One test drops it and expects the grid to be
    // gone, so the view must not keep the grid alive.
    std::shared_ptr<TStringGrid> grid;
    std::unique_ptr<TStringGridView> view;
    int zmiany = 0;
    int zastosowania = 0;
};

TEST_F(WidokSiatki, ShowsEveryCellByNameAndEditsOnlyDataCells)
{
    TStringGridModel* m = view->GridModel();
    EXPECT_EQ(view->objectName(), QStringLiteral("SG_Test"));
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("A"));
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);

    EXPECT_TRUE(m->setData(m->index(1, 2), QStringLiteral("nowe")));
    // The model is asked by row, then column, but the grid by column, then row: index(1, 2) and
    // Cells(2, 1) are the same cell.
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("nowe"));

    grid->SetOptions(grid->Options() & ~goEditing);
    EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
}

TEST_F(WidokSiatki, FollowsTheGridsCellsSizesWidthsAndCurrentCell)
{
    TStringGridModel* m = view->GridModel();
    grid->SetCells(1, 2, QStringLiteral("a2"));
    EXPECT_EQ(m->data(m->index(2, 1)).toString(), QStringLiteral("a2"));
    grid->SetRowCount(5);
    EXPECT_EQ(m->rowCount(), 5);
    grid->SetColWidths(1, 77);
    EXPECT_EQ(view->columnWidth(1), 77);

    grid->SetRow(2);
    EXPECT_EQ(view->currentIndex().row(), 2);
    // Row 3 exists only because the row count was raised to 5 above.
    view->setCurrentIndex(m->index(3, 2));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(WidokSiatki, AKeyMarksDataChangedAndEnterOrCtrlSWithoutAltApplies)
{
    Nacisnij(view.get(), Qt::Key_Down);
    EXPECT_EQ(zmiany, 1);
    EXPECT_EQ(zastosowania, 0);
    Nacisnij(view.get(), Qt::Key_Return);
    EXPECT_EQ(zastosowania, 1);
    Nacisnij(view.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(zastosowania, 2);
    Nacisnij(view.get(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(zastosowania, 2);
    // All four presses count as changes, the applying ones and the Ctrl+Alt+S that applied nothing
    // included.
    EXPECT_EQ(zmiany, 4);
}

// Ends an edit of cell (1, 1) with the key and returns the cell texts each
// apply saw.
QStringList EdytujIZakoncz(TStringGridView& view, TStringGrid& grid, int key, Qt::KeyboardModifiers mods)
{
    QStringList widziane;
    // Recording the cell's text at the moment of the apply shows both how often it fired and
    // whether the edit had reached the grid by then.
    view.OnZastosuj = [&] { widziane << grid.Cells(1, 1); };
    view.show();
    const QModelIndex i = view.GridModel()->index(1, 1);
    view.setCurrentIndex(i);
    view.edit(i);
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(i));
    // The marker text makes the caller's comparison fail readably instead of going on with a null
    // editor.
    if (!editor)
        return {QStringLiteral("no editor")};
    editor->setText(QStringLiteral("edytowane"));
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(editor, &press);
    // Qt's delegate queues the commit of a line edit on Enter, so pending events must run before
    // the result is read.
    QApplication::processEvents();
    view.OnZastosuj = nullptr;
    return widziane;
}

TEST_F(WidokSiatki, AnApplyKeyEndingAnEditAppliesOnceWithTheTextInTheGrid)
{
    EXPECT_EQ(EdytujIZakoncz(*view, *grid, Qt::Key_Return, Qt::NoModifier), QStringList({"edytowane"}));
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("edytowane"));
    // Emptied so that the second edit cannot pass on the text left by the first.
    grid->SetCells(1, 1, QString());
    EXPECT_EQ(EdytujIZakoncz(*view, *grid, Qt::Key_S, Qt::ControlModifier), QStringList({"edytowane"}));
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("edytowane"));
}

TEST_F(WidokSiatki, AGoneGridLeavesAnEmptyViewAndAGoneViewLeavesTheGridAlone)
{
    std::weak_ptr<TStringGrid> slaba = grid;
    grid.reset();
    EXPECT_TRUE(slaba.expired());
    EXPECT_EQ(view->GridModel()->rowCount(), 0);
    EXPECT_FALSE(view->GridModel()->setData(view->GridModel()->index(0, 0), QStringLiteral("x")));

    auto inna = std::make_shared<TStringGrid>();
    {
        TStringGridView krotki(inna);
    }
    // The view died with the block above; the write must work without reaching for it.
    inna->SetCells(1, 1, QStringLiteral("bez widoku"));
    EXPECT_EQ(inna->Cells(1, 1), QStringLiteral("bez widoku"));
}

TEST_F(WidokSiatki, FittingColumnsMeasuresWithTheViewsFont)
{
    // Nothing in this test sets the hook, so it must have been filled by the time the fixture's
    // view stands.
    ASSERT_TRUE(GridTextWidthHook());
    const QFontMetrics metryka(view->font());
    AutoFitGridColumns(*grid);
    EXPECT_EQ(grid->ColWidths(1), metryka.horizontalAdvance(QStringLiteral("a1")) + 10);
}

TEST_F(WidokSiatki, TheMouseDownActionFitsTheSendersColumnsAndTakesNothingButAGridView)
{
    // Seven pixels a character makes the widths independent of fonts: "a1" gives 2 * 7 + 10 = 24
    // and "1" gives 7 + 10 = 17.
    GridTextWidthHook() = [](const QString& text) { return static_cast<int32_t>(text.size()) * 7; };
    view->OnMouseDown = [this] { AutoFitGridOnMouseDown(view.get()); };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    EXPECT_EQ(grid->ColWidths(1), 24);
    EXPECT_EQ(grid->ColWidths(0), 17);

    QObject inny;
    EXPECT_THROW(AutoFitGridOnMouseDown(&inny), std::bad_cast);
    EXPECT_THROW(AutoFitGridOnMouseDown(nullptr), std::bad_cast);
}

} // namespace
