/*
 * Checks how TUIState works out the form, frame, page, grid and cell around one widget. The
 * fixture builds a fresh widget tree for each test; the tests hand widgets straight to UpdateFrom,
 * with no keyboard focus involved, and read the getters back.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "app/gui/tuistate.h"
#include "platform/gui/tstringgridview.h"

namespace {

// A form holding a frame with a tab widget whose second page holds a grid
// and an edit; a button sits on the form itself.
class StanInterfejsu : public testing::Test {
protected:
    void SetUp() override
    {
        siatka->SetColCount(4);
        siatka->SetRowCount(5);
        auto* uklad = new QVBoxLayout(&forma);
        ramka = new TFrame(&forma);
        uklad->addWidget(ramka);
        zakladki = new QTabWidget(ramka);
        zakladki->addTab(new QWidget, QStringLiteral("pierwsza"));
        strona = new QWidget;
        // The first page added stays the current one, so strona is never the tab widget's current
        // page: the tests expect it because the widget lies on it.
        zakladki->addTab(strona, QStringLiteral("druga"));
        widok = new TStringGridView(siatka, strona);
        edycja = new QLineEdit(strona);
        naFormie = new QLineEdit(&forma);
        uklad->addWidget(naFormie);
    }

    // Declared first and so destroyed last; as the Qt parent it deletes the widgets that the raw
    // pointers below refer to.
    QWidget forma;
    std::shared_ptr<TStringGrid> siatka = std::make_shared<TStringGrid>(QStringLiteral("SG_Test"));
    TFrame* ramka = nullptr;
    QTabWidget* zakladki = nullptr;
    QWidget* strona = nullptr;
    TStringGridView* widok = nullptr;
    QLineEdit* edycja = nullptr;
    QLineEdit* naFormie = nullptr;
    TUIState stan;
};

TEST_F(StanInterfejsu, SiatkaWZakladceWRamce)
{
    // Row 3, column 2: two different numbers, so swapped coordinates would fail below.
    widok->setCurrentIndex(widok->model()->index(3, 2));
    stan.UpdateFrom(widok);
    EXPECT_EQ(stan.ActiveForm(), &forma);
    EXPECT_EQ(stan.ActiveFrame(), ramka);
    EXPECT_EQ(stan.ActivePage(), strona);
    EXPECT_EQ(stan.ActivePage2(), nullptr);
    EXPECT_EQ(stan.ActiveStringGrid(), widok);
    EXPECT_EQ(stan.ActiveControl(), widok);
    EXPECT_EQ(stan.ActiveCol(), 2);
    EXPECT_EQ(stan.ActiveRow(), 3);
}

TEST_F(StanInterfejsu, BezSiatkiMinusJeden)
{
    stan.UpdateFrom(widok);
    // Same page and frame but no grid: the grid and cell from the previous call must not linger.
    stan.UpdateFrom(edycja);
    EXPECT_EQ(stan.ActivePage(), strona);
    EXPECT_EQ(stan.ActiveFrame(), ramka);
    EXPECT_EQ(stan.ActiveStringGrid(), nullptr);
    EXPECT_EQ(stan.ActiveCol(), -1);
    EXPECT_EQ(stan.ActiveRow(), -1);
    stan.UpdateFrom(naFormie);
    EXPECT_EQ(stan.ActiveForm(), &forma);
    EXPECT_EQ(stan.ActiveFrame(), nullptr);
    EXPECT_EQ(stan.ActivePage(), nullptr);
    stan.UpdateFrom(nullptr);
    EXPECT_EQ(stan.ActiveForm(), nullptr);
    EXPECT_EQ(stan.ActiveControl(), nullptr);
}

} // namespace
