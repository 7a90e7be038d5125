/*
 * Checks routines that fit, clear, number and sort string grids, others that complete and weigh an
 * importance matrix held in such a grid, and two that write text to windows. Siatka and Macierz
 * build a grid from literal rows, a routine changes it in place, and the result is compared by row
 * or by column. Cells takes the column first and the row second, which matters when reading the
 * matrix cases. The hooks for text width and for showing a window are global, so a test that fills
 * one empties it again before it ends.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "app/stanform_k3.h"
#include "app/stanformreport.h"
#include "app/stringgridroutines.h"
#include "platform/random.h"
#include "support/programfolder.h"

namespace {

// A grid of the given rows (row 0 included), each a list of cells.
TStringGrid Siatka(const std::vector<QStringList>& wiersze)
{
    TStringGrid sg;
    sg.SetRowCount(static_cast<int32_t>(wiersze.size()));
    // The first row sets the column count, so wiersze must hold at least one row: front() of an
    // empty vector is undefined.
    sg.SetColCount(static_cast<int32_t>(wiersze.front().size()));
    for (std::size_t r = 0; r < wiersze.size(); ++r)
        sg.SetRows(static_cast<int32_t>(r), wiersze[r]);
    return sg;
}

QStringList Kolumna(const TStringGrid& sg, int32_t col)
{
    return sg.Cols(col);
}

TEST(AutoFitGridColumns, EachColumnGetsItsWidestTextPlusTen)
{
    // Row 0 counts too: the heading "Nazwa" with 5 characters outweighs "abc", while "22" with 2
    // characters sets column 0. With the hook empty, the width is the number of characters times a
    // constant.
    TStringGrid sg = Siatka({{"", "Nazwa"}, {"1", "abc"}, {"22", ""}});
    AutoFitGridColumns(sg);
    EXPECT_EQ(sg.ColWidths(0), 2 * kSzerokoscZnakuBezOkna + 10);
    EXPECT_EQ(sg.ColWidths(1), 5 * kSzerokoscZnakuBezOkna + 10);

    TStringGrid pusta;
    AutoFitGridColumns(pusta);
    for (int32_t c = 0; c < pusta.ColCount(); ++c)
        EXPECT_EQ(pusta.ColWidths(c), 10);
}

TEST(AutoFitGridColumns, MeasuresThroughTheHookWhenItIsFilled)
{
    GridTextWidthHook() = [](const QString& s) { return static_cast<int32_t>(s.size()) * 100; };
    TStringGrid sg = Siatka({{"abc"}});
    AutoFitGridColumns(sg);
    // Emptied before the check, since a hook left in place would go on measuring 100 per character
    // in later tests. The expected width is 3 * 100 + 10 = 310.
    GridTextWidthHook() = nullptr;
    EXPECT_EQ(sg.ColWidths(0), 310);
}

// The corner to clear from, and what column 1 and row 2 of the 3 x 2 grid must hold afterwards.
struct PrzypadekCzyszczenia {
    uint16_t r0;
    uint16_t c0;
    QStringList kolumna1;
    QStringList wiersz2;
};

class ClearGridFromTest : public testing::TestWithParam<PrzypadekCzyszczenia> {};

TEST_P(ClearGridFromTest, EmptiesTheRegionFromTheGivenCornerAndKeepsTheSizes)
{
    const auto& p = GetParam();
    TStringGrid sg = Siatka({{"a", "b"}, {"c", "d"}, {"e", "f"}});
    ClearGridFrom(sg, p.r0, p.c0);
    EXPECT_EQ(sg.RowCount(), 3);
    EXPECT_EQ(sg.ColCount(), 2);
    EXPECT_EQ(Kolumna(sg, 1), p.kolumna1);
    EXPECT_EQ(sg.Rows(2), p.wiersz2);
}

// From corner (1, 1) the cells "d" and "f" go, while row 0 and column 0 stay. The last two cases
// start just past the grid, at row 3 of rows 0 to 2 and at column 2 of columns 0 and 1, and must
// change nothing.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ClearGridFromTest,
    testing::Values(PrzypadekCzyszczenia{1, 1, {"b", "", ""}, {"e", ""}},
                    PrzypadekCzyszczenia{0, 0, {"", "", ""}, {"", ""}},
                    PrzypadekCzyszczenia{3, 0, {"b", "d", "f"}, {"e", "f"}},
                    PrzypadekCzyszczenia{0, 2, {"b", "d", "f"}, {"e", "f"}}));

TEST(MarkNonNumericGridCells, DashesEveryDataCellThatIsNotANonNegativeInteger)
{
    // The same "-3" stands in row 0, in column 0 and in a data cell, and only the data cell
    // becomes "-". An empty cell and the fraction "1,5" are dashed as well, while "0" and "17"
    // stay.
    TStringGrid sg = Siatka({{"x", "-3", "x"}, {"-3", "-3", "0"}, {"", "x", "17"}, {"h", "", "1,5"}});
    MarkNonNumericGridCells(sg);
    EXPECT_EQ(sg.Rows(0), QStringList({"x", "-3", "x"}));
    EXPECT_EQ(Kolumna(sg, 0), QStringList({"x", "-3", "", "h"}));
    EXPECT_EQ(sg.Rows(1), QStringList({"-3", "-", "0"}));
    EXPECT_EQ(sg.Rows(2), QStringList({"", "-", "17"}));
    EXPECT_EQ(sg.Rows(3), QStringList({"h", "-", "-"}));
}

TEST(ResetGrid, SizesClearsAndLabelsOnlyWhenAsked)
{
    TStringGrid sg = Siatka({{"h", "H"}, {"w", "x"}});
    // Without labelling, the old headings in row 0 and column 0 survive and the data cell "x" is
    // emptied; the label prefixes are ignored.
    ResetGrid(sg, 3, 3, false, QStringLiteral("W"), QStringLiteral("K"));
    EXPECT_EQ(sg.RowCount(), 3);
    EXPECT_EQ(sg.ColCount(), 3);
    EXPECT_EQ(sg.Rows(0), QStringList({"h", "H", ""}));
    EXPECT_EQ(sg.Cells(0, 1), QStringLiteral("w"));
    EXPECT_EQ(sg.Cells(1, 1), QString());

    // With labelling, numbering starts at 1 beside the corner, and the corner cell keeps its "h".
    ResetGrid(sg, 3, 3, true, QStringLiteral("W"), QStringLiteral("K"));
    EXPECT_EQ(sg.Rows(0), QStringList({"h", "K1", "K2"}));
    EXPECT_EQ(Kolumna(sg, 0), QStringList({"h", "W1", "W2"}));
}

TEST(NumberGrid, RowsAndColumnsGetTheirCountAndPrefixedNumbers)
{
    TStringGrid sg;
    // Three numbered rows make four with the heading row. The 10 is an offset: the first number is
    // 10 + 1 = 11.
    NumberGridRows(sg, 3, 10, QStringLiteral("E"));
    NumberGridColumns(sg, 2, QStringLiteral("K"));
    EXPECT_EQ(sg.RowCount(), 4);
    EXPECT_EQ(sg.ColCount(), 3);
    EXPECT_EQ(Kolumna(sg, 0), QStringList({"", "E11", "E12", "E13"}));
    EXPECT_EQ(sg.Rows(0), QStringList({"", "K1", "K2"}));
}

struct PrzypadekSortowania {
    const char* opis;
    QStringList klucze; // column 1 of rows 1..; column 0 names the rows
    // How many data rows, counted from the top, take part in the sort; 0 stands for all of them.
    // With 2, the keys 3, 2, 1, 0 give b, a, c, d, and with 1 nothing can move.
    uint16_t n;
    // 0 sorts ascending and 1 descending; the case with 2 leaves the order as it was.
    uint8_t mode;
    QStringList wynik; // names of the rows after sorting
    // The expected return value: false once a key is neither empty nor a number, even though the
    // other rows may still have been moved.
    bool dobreKlucze;
};

// GoogleTest finds this overload by argument-dependent look-up and prints the case's description
// instead of its raw bytes.
void PrintTo(const PrzypadekSortowania& p, std::ostream* os)
{
    *os << p.opis;
}

class SortGridRowsTest : public testing::TestWithParam<PrzypadekSortowania> {};

TEST_P(SortGridRowsTest, SortsByTheKeyColumnAndNeverLeavesAScratchRow)
{
    const auto& p = GetParam();
    std::vector<QStringList> wiersze{{"", "klucz"}};
    // Column 0 names the rows a, b, c by their starting position, so the order after sorting can
    // be read from that column alone.
    for (int i = 0; i < p.klucze.size(); ++i)
        wiersze.push_back({QString(QChar('a' + i)), p.klucze[i]});
    TStringGrid sg = Siatka(wiersze);

    EXPECT_EQ(SortGridRows(sg, 1, p.n, p.mode), p.dobreKlucze);
    EXPECT_EQ(sg.RowCount(), static_cast<int32_t>(wiersze.size()));
    EXPECT_EQ(Kolumna(sg, 0).mid(1), p.wynik);
    EXPECT_EQ(sg.Rows(0), QStringList({"", "klucz"}));
}

// Keys are read with a decimal comma and compared as numbers, so -1, "1,5", 2, 3 comes out as d,
// b, c, a. An empty or unreadable key acts as a barrier: with 3, "", 2, 1 the 3 cannot get past
// row b, while 2 and 1 behind it still change places. The two kinds differ only in the return
// value.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SortGridRowsTest,
    testing::Values(PrzypadekSortowania{"ascending", {"3", "1,5", "2", "-1"}, 0, 0, {"d", "b", "c", "a"}, true},
                    PrzypadekSortowania{"descending", {"3", "1,5", "4", "-1"}, 0, 1, {"c", "a", "b", "d"}, true},
                    PrzypadekSortowania{"other mode", {"3", "1", "2"}, 0, 2, {"a", "b", "c"}, true},
                    PrzypadekSortowania{"last rows stay", {"3", "2", "1", "0"}, 2, 0, {"b", "a", "c", "d"}, true},
                    PrzypadekSortowania{"two rows, n 0", {"2", "1"}, 0, 0, {"b", "a"}, true},
                    PrzypadekSortowania{"two rows, n 1", {"2", "1"}, 1, 0, {"a", "b"}, true},
                    PrzypadekSortowania{"empty key stops passing", {"3", "", "2", "1"}, 0, 0, {"a", "b", "d", "c"},
                                        true},
                    PrzypadekSortowania{"bad key", {"3", "x", "2", "1"}, 0, 0, {"a", "b", "d", "c"}, false},
                    PrzypadekSortowania{"bad key first", {"x", "3", "1"}, 0, 0, {"a", "c", "b"}, false}));

TEST(DecimalsMask, IsZeroPointAndKZeros)
{
    EXPECT_EQ(DecimalsMask(3), QStringLiteral("0.000"));
    EXPECT_EQ(DecimalsMask(0), QStringLiteral("0."));
}

TEST(ZeroValueArray, LeavesTheCallersArrayAlone)
{
    // A changeable array, as the callers hold it: one taken by reference
    // would come back zeroed.
    std::vector<double> tablica{1.5, 2.5};
    ZeroValueArray(tablica);
    EXPECT_EQ(tablica, (std::vector<double>{1.5, 2.5}));
}

// The 3 x 3 matrix with its two sum columns.
TStringGrid Macierz(const std::vector<QStringList>& wartosci)
{
    // Six columns: the name, three degrees and two sums. Each row passed in must therefore bring
    // exactly three values, to which the name and two empty cells are added.
    std::vector<QStringList> wiersze{{"", "K1", "K2", "K3", "suma", "suma ważona"}};
    for (std::size_t r = 0; r < wartosci.size(); ++r)
        wiersze.push_back(QStringList{QStringLiteral("K%1").arg(r + 1)} + wartosci[r] + QStringList{"", ""});
    return Siatka(wiersze);
}

TEST(CheckImportanceDegrees, MendsShorthandsAndRangeAndCompletesEachPair)
{
    // The cells above the diagonal lead. "7" is mended to "0,75" and its mirror cell becomes 1 -
    // 0,75 = "0,25"; "3" is cut to "1" with "0" opposite, and "-1" is raised to "0" with "1"
    // opposite.
    TStringGrid sg = Macierz({{"-------", "7", "3"}, {"", "-------", "-1"}, {"", "", "-------"}});
    EXPECT_TRUE(CheckImportanceDegrees(sg));
    EXPECT_EQ(sg.Cells(2, 1), QStringLiteral("0,75"));
    EXPECT_EQ(sg.Cells(1, 2), QStringLiteral("0,25"));
    EXPECT_EQ(sg.Cells(3, 1), QStringLiteral("1"));
    EXPECT_EQ(sg.Cells(1, 3), QStringLiteral("0"));
    EXPECT_EQ(sg.Cells(3, 2), QStringLiteral("0"));
    EXPECT_EQ(sg.Cells(2, 3), QStringLiteral("1"));
}

TEST(ComputeImportanceWeights, WritesRowSumsAndTheirShares)
{
    // The dashes on the diagonal add nothing. The row sums 1,5 and 0,5 and 1 total 3, which gives
    // the shares 0,5 and 0,166667 and 0,333333.
    TStringGrid sg = Macierz({{"-------", "1", "0,5"}, {"0", "-------", "0,5"}, {"0,5", "0,5", "-------"}});
    EXPECT_TRUE(ComputeImportanceWeights(sg));
    EXPECT_EQ(Kolumna(sg, 4).mid(1), QStringList({"1,5", "0,5", "1"}));
    EXPECT_EQ(Kolumna(sg, 5).mid(1), QStringList({"0,5", "0,166667", "0,333333"}));
}

TEST(ComputeImportanceWeights, WritesNoWeightForAZeroTotalOrANonNumber)
{
    // A total of zero would mean dividing by zero, so the weight column stays empty and the result
    // is false.
    TStringGrid zera = Macierz({{"-------", "0", "0"}, {"0", "-------", "0"}, {"0", "0", "-------"}});
    EXPECT_FALSE(ComputeImportanceWeights(zera));
    EXPECT_EQ(Kolumna(zera, 5).mid(1), QStringList({"", "", ""}));

    // One unreadable degree in the first row keeps the sums of the other two rows from being
    // written as well.
    TStringGrid zle = Macierz({{"-------", "x", "0"}, {"0", "-------", "0"}, {"0", "0", "-------"}});
    EXPECT_FALSE(ComputeImportanceWeights(zle));
    EXPECT_EQ(Kolumna(zle, 4).mid(1), QStringList({"", "", ""}));
}

TEST(RandomImportanceDegrees, DrawsFromTheModesSetAndCompletesEachPair)
{
    // A fixed seed makes the draws repeatable from run to run.
    RandSeed = 7;
    TStringGrid sg = Macierz({{"-------", "", ""}, {"", "-------", ""}, {"", "", "-------"}});
    RandomImportanceDegrees(sg, 1);
    const QStringList dozwolone{"0", "0,25", "0,5", "0,75", "1"};
    for (int32_t r = 1; r <= 3; ++r) {
        // Walks the cells below the diagonal and pairs each with its mirror, so no pair is checked
        // twice.
        for (int32_t c = 1; c < r; ++c) {
            EXPECT_TRUE(dozwolone.contains(sg.Cells(c, r))) << sg.Cells(c, r).toStdString();
            EXPECT_DOUBLE_EQ(sg.Cells(c, r).replace(',', '.').toDouble() + sg.Cells(r, c).replace(',', '.').toDouble(),
                             1.0);
        }
    }
    TStringGrid bez = Macierz({{"-------", "", ""}, {"", "-------", ""}, {"", "", "-------"}});
    RandomImportanceDegrees(bez, 2);
    EXPECT_EQ(bez.Cells(1, 2), QString());
}

using OutputRoutines = zorv::test::CentralObjectTest;

TEST_F(OutputRoutines, AReportLineOpensTheReportWindowAndIsAppended)
{
    int pokazane = 0;
    // The hook captures a local counter by reference, so it has to be emptied before the test
    // returns. It runs once per appended line, also when the window is already open.
    PokazOknoHook() = [&](TStanOkna& okno) {
        EXPECT_EQ(okno.ClassName(), QStringLiteral("TFormReport"));
        ++pokazane;
    };
    AppendToReportWindow(QStringLiteral("a"));
    AppendToReportWindow(QStringLiteral("b"));
    PokazOknoHook() = nullptr;
    ASSERT_NE(Okno<TStanFormReport>(), nullptr);
    EXPECT_EQ(Okno<TStanFormReport>()->Memo1.Lines(), QStringList({"a", "b"}));
    EXPECT_EQ(pokazane, 2);
}

TEST_F(OutputRoutines, TheScheduleStatusTextNeedsTheScheduleWindow)
{
    // With the window closed the text is dropped, and the call does not open the window.
    SetScheduleStatusText(QStringLiteral("x"));
    EXPECT_EQ(Okno<TStanForm_k3>(), nullptr);
    OtworzOkno<TStanForm_k3>();
    SetScheduleStatusText(QStringLiteral("y"));
    EXPECT_EQ(Okno<TStanForm_k3>()->StatusBar1.Panels(0), QStringLiteral("y"));
}

} // namespace
