/*
 * Checks the cell painting that TMalowanieKomorek installs on a string grid view, by grabbing the
 * view's picture and counting pixels of exact colours inside cell rectangles. Each test gets its
 * grid and view from one fixture method, which sets a colour rule by column and row and passes on
 * the test's options. Grabbing does the painting, and painting also grows rows, so heights and
 * rectangles that depend on the text must be read after a grab.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "platform/gui/chartpainter.h"
#include "platform/gui/malowaniekomorek.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"

namespace {

// A 3 x 3 grid with one fixed row and column: the rule paints (1,1) red,
// (2,1) yellow with a green text of its own choosing, the rest white.
class MalowanieKomorek : public testing::Test {
protected:
    // The argument is the text of cell (2,2); the other cells are the same in each test. The
    // caller owns the view, while the fixture keeps a share in the grid.
    std::unique_ptr<TStringGridView> Widok(const QString& tekst22, TOpcjeMalowania opcje = {})
    {
        auto grid = std::make_shared<TStringGrid>(QStringLiteral("SG_Malowanie"));
        grid->SetRowCount(3);
        grid->SetColCount(3);
        // Three columns of 120 make 360 pixels, which fits the 400-pixel view, so the sampled
        // cells are not scrolled out of sight.
        for (int32_t c = 0; c < 3; ++c)
            grid->SetColWidths(c, 120);
        grid->SetRows(0, {"", "A", "B"});
        grid->SetRows(1, {"1", "xx", "yy"});
        grid->SetRows(2, {"2", "pierwsza\ndruga", tekst22});
        grids_.push_back(grid);
        auto view = std::make_unique<TStringGridView>(grid);
        TMalowanieKomorek::Zainstaluj(
            *view,
            [](int32_t col, int32_t row) {
                // Gives the background alone and leaves the text colour to be derived from it,
                // while the yellow cell below names both.
                if (col == 1 && row == 1)
                    return TMalowanieKomorek::TloKomorki(clRed);
                if (col == 2 && row == 1)
                    return TWygladKomorki{clYellow, clGreen, false};
                return TMalowanieKomorek::TloKomorki(clWhite);
            },
            std::move(opcje));
        view->resize(400, 200);
        view->show();
        return view;
    }

    // Grabs the viewport and not the whole view, because visualRect answers in viewport
    // coordinates.
    static QImage Obraz(TStringGridView& view) { return view.viewport()->grab().toImage(); }

    static QRect Komorka(TStringGridView& view, int col, int row)
    {
        // The helper takes column then row, the order the grid uses, while a Qt model index wants
        // the row first.
        return view.visualRect(view.GridModel()->index(row, col));
    }

    // Pixels of exactly this colour inside the cell's text rectangle.
    static int Piksele(const QImage& obraz, QRect komorka, TColor kolor)
    {
        const QRgb szukany = ToQColor(kolor).rgb();
        int ile = 0;
        // Leaves out the cell's margins, so grid lines and neighbouring cells are not counted.
        // Blended edge pixels of the letters do not match the exact colour either.
        const QRect tekst = komorka.adjusted(4, 2, -4, -2);
        for (int y = tekst.top(); y <= tekst.bottom(); ++y)
            for (int x = tekst.left(); x <= tekst.right(); ++x)
                ile += obraz.pixel(x, y) == szukany;
        return ile;
    }

    // How wide the text of that colour runs in the cell.
    static int Szerokosc(const QImage& obraz, QRect komorka, TColor kolor)
    {
        const QRgb szukany = ToQColor(kolor).rgb();
        // Each bound starts at the opposite edge, so the first match sets both. With no match the
        // result is negative, which a check for more than 0 catches.
        int lewy = komorka.right(), prawy = komorka.left();
        for (int y = komorka.top(); y <= komorka.bottom(); ++y)
            for (int x = komorka.left(); x <= komorka.right(); ++x)
                if (obraz.pixel(x, y) == szukany) {
                    lewy = std::min(lewy, x);
                    prawy = std::max(prawy, x);
                }
        return prawy - lewy;
    }

    static QRgb Tlo(const QImage& obraz, QRect komorka)
    {
        // A point near the bottom right corner, away from the short text at the left.
        return obraz.pixel(komorka.right() - 3, komorka.bottom() - 1);
    }

    // Fixture members outlive the locals of a test body, so each grid lasts at least as long as
    // the view made on it.
    std::vector<std::shared_ptr<TStringGrid>> grids_;
};

TEST_F(MalowanieKomorek, DataCellsTakeTheRuleAndFixedCellsAreBlackOnTheFixedColour)
{
    auto view = Widok(QStringLiteral("z"));
    const QImage obraz = Obraz(*view);

    const QRect czerwona = Komorka(*view, 1, 1);
    EXPECT_EQ(Tlo(obraz, czerwona), ToQColor(clRed).rgb());
    // The text is the background's complement: cyan on red.
    EXPECT_GT(Piksele(obraz, czerwona, clAqua), 0);

    const QRect zolta = Komorka(*view, 2, 1);
    EXPECT_EQ(Tlo(obraz, zolta), ToQColor(clYellow).rgb());
    EXPECT_GT(Piksele(obraz, zolta, clGreen), 0);
    // Blue is the complement of yellow. Finding none shows that the rule's own green replaced the
    // derived colour.
    EXPECT_EQ(Piksele(obraz, zolta, clBlue), 0);

    // The rule would answer white for these two cells, so the button colour shows that fixed cells
    // do not follow it.
    for (const QRect stala : {Komorka(*view, 1, 0), Komorka(*view, 0, 1)}) {
        EXPECT_EQ(Tlo(obraz, stala), ToQColor(clBtnFace).rgb());
        EXPECT_GT(Piksele(obraz, stala, clBlack), 0);
    }
    // Nothing is drawn in the 4-pixel margin left of the text.
    const QRect biala = Komorka(*view, 2, 2);
    for (int y = biala.top(); y <= biala.bottom(); ++y)
        for (int x = biala.left(); x < biala.left() + 4; ++x)
            ASSERT_EQ(obraz.pixel(x, y), ToQColor(clWhite).rgb()) << x << "," << y;
}

TEST_F(MalowanieKomorek, ATwoLineTextGrowsItsRowInTheViewAndTheGrid)
{
    auto view = Widok(QStringLiteral("z"));
    const int jednaLinia = view->rowHeight(1);
    // Grabbed for its effect alone: painting is what measures the text and grows the row.
    Obraz(*view);
    const int dwieLinie = view->rowHeight(2);
    // Half a line of slack allows for padding in the row's starting height.
    EXPECT_GT(dwieLinie, jednaLinia + view->fontMetrics().height() / 2);
    EXPECT_EQ(view->GridModel()->Grid()->RowHeights(2), dwieLinie);
    // Both lines are now inside the row: the second line's text is painted.
    const QImage obraz = Obraz(*view);
    QRect komorka = Komorka(*view, 1, 2);
    // Skips the top inset and the height of the first line, so black pixels found below belong to
    // the second.
    komorka.setTop(komorka.top() + 2 + view->fontMetrics().height());
    EXPECT_GT(Piksele(obraz, komorka, clBlack), 0);
}

TEST_F(MalowanieKomorek, AnAmpersandIsDrawnLiterallyUnlessTheGridUsesMnemonics)
{
    // With mnemonics on, a pair of ampersands is drawn as one, so eight become four.
    const QString ampersandy(8, QLatin1Char('&'));
    auto literalny = Widok(ampersandy);
    auto mnemonik = Widok(ampersandy, {clBtnFace, true, {}});
    const int osiem = Szerokosc(Obraz(*literalny), Komorka(*literalny, 2, 2), clBlack);
    const int cztery = Szerokosc(Obraz(*mnemonik), Komorka(*mnemonik, 2, 2), clBlack);
    EXPECT_GT(cztery, 0);
    // The literal text should be about twice as wide. Asking for more than one and a half times
    // leaves room for letter spacing: for a width of 40 the other must exceed 60.
    EXPECT_GT(osiem, cztery * 3 / 2);
}

TEST_F(MalowanieKomorek, NothingIsPaintedWhileTheWindowSaysNot)
{
    bool rysuj = false;
    // The condition is asked again at painting time, so changing the variable takes effect without
    // installing anything anew. The variable is declared before the view and so outlives it.
    auto view = Widok(QStringLiteral("z"), {clBtnFace, false, [&rysuj] { return rysuj; }});
    EXPECT_NE(Tlo(Obraz(*view), Komorka(*view, 1, 1)), ToQColor(clRed).rgb());
    rysuj = true;
    EXPECT_EQ(Tlo(Obraz(*view), Komorka(*view, 1, 1)), ToQColor(clRed).rgb());
}

} // namespace
