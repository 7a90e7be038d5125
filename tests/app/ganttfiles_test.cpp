// The Gantt chart from a text file and the disturbance list file.
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include "app/ganttfiles.h"
#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "platform/cp1250codec.h"
#include "schedule/ttablicazdarzen.h"
#include "support/ganttfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::CentralObjectTest;
using zorv::test::GanttChartTest;
using zorv::test::ScriptedDialogs;

// Works on series 1 of the schedule window's chart, which holds the bars read from a file. Chart()
// and Bars() dereference the window state without a test, so they may be called only once a
// drawing has opened it.
class GanttFiles : public GanttChartTest {
protected:
    // Returns the path so that the call can stand directly inside a drawing call. The file object
    // closes at the end of this function, so the bytes are on disk before the drawing reads them.
    // An existing file of that name is replaced.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = FolderPath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static TChart& Chart() { return Okno<TStanForm_k3>()->Chart1; }
    static TChartSeries& Bars() { return Chart().Series(1); }
};

// A bar line holds row, label, start, end and colour number, each closed by a semicolon. The tags
// !t, !v and !h set the chart title and the titles of the row and time axes.
const QByteArray kExample = EncodeCp1250(QStringLiteral("!tPlan tygodnia\r\n"
                                                       "!vStanowiska\r\n"
                                                       "!hCzas [min]\r\n"
                                                       "   // a remark after blanks\r\n"
                                                       "2;Zlecenie Z1;5;15;1;\r\n"));

TEST_F(GanttFiles, TheExampleFileGivesTitlesOneBarAndItsAxes)
{
    ASSERT_EQ(Okno<TStanForm_k3>(), nullptr);
    DrawGanttFromTextFile(Write(QStringLiteral("a.har1"), kExample));
    ASSERT_NE(Okno<TStanForm_k3>(), nullptr) << "drawn into the window's state";
    EXPECT_EQ(Chart().Title.Text, QStringList{QStringLiteral("Plan tygodnia")});
    EXPECT_EQ(Chart().LeftAxis().Title, QStringLiteral("Stanowiska"));
    EXPECT_EQ(Chart().BottomAxis().Title, QStringLiteral("Czas [min]"));
    ASSERT_EQ(Bars().Count(), 1);
    const TChartValue& bar = Bars().Value(0);
    EXPECT_EQ(bar.Y, 2);
    EXPECT_EQ(bar.X, 5);
    EXPECT_EQ(bar.EndX, 15);
    EXPECT_EQ(bar.Label, QStringLiteral("Zlecenie Z1"));
    // Colour numbers in the file start at 1 and the palette at 0, so colour 1 is the first palette
    // entry, blue. The row axis below ends half a row past the highest row: 2 gives 2.5.
    EXPECT_EQ(Bars().ValueColour(0), clBlue);
    EXPECT_EQ(Chart().LeftAxis().Minimum(), 0.5);
    EXPECT_EQ(Chart().LeftAxis().Maximum(), 2.5);
    EXPECT_EQ(Chart().BottomAxis().Minimum(), 0);
    EXPECT_EQ(Chart().BottomAxis().Maximum(), 100);
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());

    // Drawn again without field colours: the bar is white, and it replaces
    // the bars drawn before.
    O_S->UstawieniaINI_wykresy.KoloryPol = false;
    DrawGanttFromTextFile(Write(QStringLiteral("a.har1"), kExample));
    ASSERT_EQ(Bars().Count(), 1);
    EXPECT_EQ(Bars().ValueColour(0), clWhite);
}

// The bars read from a file start from empty tables: no height, order or
// colour of a drawing before them sizes or dims them.
TEST_F(GanttFiles, TheBarsStartFromEmptyTables)
{
    DrawGanttFromTextFile(Write(QStringLiteral("a.har1"), kExample));
    // The first drawing records no sizes, so this is the default half height, which the second
    // drawing has to reach again.
    const int wysokosc = GanttBarHalfHeight(Bars(), 0);
    // Two orders only compared by address, never read.
    char zlecenia[2] = {};
    SetGanttBarSize(1, 0, 0.05);
    SetGanttBarOrderColour(1, 0, reinterpret_cast<THZlecenie*>(&zlecenia[0]), clRed);
    // Selects a different order from the one recorded for bar 0, which dims the bar. The assertion
    // below proves that the old state has an effect before the redraw has to remove it.
    SelectedGanttOrders() = {reinterpret_cast<THZlecenie*>(&zlecenia[1])};
    ASSERT_TRUE(IsGanttBarDimmed(1, 0));
    DrawGanttFromTextFile(Write(QStringLiteral("a.har1"), kExample));
    EXPECT_EQ(GanttBarHalfHeight(Bars(), 0), wysokosc);
    EXPECT_FALSE(IsGanttBarDimmed(1, 0));
    for (int k = 0; k < kGanttSeriesCount; ++k) {
        EXPECT_TRUE(GanttBarSizes()[k].empty()) << k;
        EXPECT_TRUE(GanttBarOrders()[k].empty()) << k;
    }
    // The selection holds addresses inside the local array, so it is emptied before that array
    // goes out of scope.
    SelectedGanttOrders().clear();
}

TEST_F(GanttFiles, LabelsAreReadInTheWindowsCodePage)
{
    const QString polish = QStringLiteral("Łódź żółć ĘŚ");
    DrawGanttFromTextFile(Write(QStringLiteral("pl.har1"), EncodeCp1250(QStringLiteral("1;%1;0;10;3;\n").arg(polish))));
    ASSERT_EQ(Bars().Count(), 1);
    EXPECT_EQ(Bars().Value(0).Label, polish);
    EXPECT_EQ(Bars().ValueColour(0), clMaroon);
}

TEST_F(GanttFiles, TitleTagsAreTakenOneAfterAnother)
{
    // The rest of the line after !t becomes the title, here "!vRows", and is then looked at for a
    // further tag, so the row axis gets "Rows". A line with an unknown tag adds no bar, even with
    // all the fields of one.
    DrawGanttFromTextFile(Write(QStringLiteral("t.har1"), "!t!vRows\n!hTime\n!xIgnored;1;2;3;4;\n"));
    EXPECT_EQ(Chart().Title.Text, QStringList{QStringLiteral("!vRows")});
    EXPECT_EQ(Chart().LeftAxis().Title, QStringLiteral("Rows"));
    EXPECT_EQ(Chart().BottomAxis().Title, QStringLiteral("Time"));
    EXPECT_EQ(Bars().Count(), 0);
}

TEST_F(GanttFiles, MalformedFilesEndWithADefinedChart)
{
    const QByteArray longLabel(10 * 1024 * 1024, 'x');
    const struct {
        const char* name;
        QByteArray bytes;
        int bars;
        double rowsTo; // the row axis's maximum
        // A bar line with bad fields still gives a bar. Colour numbers 1 to 14 pick a palette
        // entry; anything else, such as 0, 15, -3 or "1x", gives white, and so does a 1 without
        // its closing semicolon. The row axis reaches at least 1.5, so row -4 and an empty file
        // both give 0.5 to 1.5. The binary case states its length of 17 because its first byte is
        // a zero that would otherwise end the text.
        TColor colour; // of bar 0
    } cases[] = {
        {"no semicolon", "2 label 5 15 1", 1, 1.5, clWhite},
        {"letters in numbers", "x;L;a5;15;1;", 1, 1.5, clBlue},
        {"row in letters only", "3;L;1;2;1x;\n", 1, 3.5, clWhite},
        {"colour 0", "1;L;1;2;0;", 1, 1.5, clWhite},
        {"colour 15", "1;L;1;2;15;", 1, 1.5, clWhite},
        {"colour 14", "1;L;1;2;14;", 1, 1.5, clFuchsia},
        {"negative colour", "1;L;1;2;-3;", 1, 1.5, clWhite},
        {"no last semicolon", "1;L;1;2;1", 1, 1.5, clWhite},
        {"negative row", "-4;L;1;2;1;", 1, 1.5, clBlue},
        {"empty", "", 0, 1.5, 0},
        {"comments only", "// one\n/two\n   /three\n\n", 0, 1.5, 0},
        {"binary bytes", QByteArray("\x00\x01\xff;\x80\x81;\x98\r\r\n\xfe;;;;;", 17), 2, 1.5, clWhite},
        {"one 10 MB line", "1;" + longLabel + ";1;2;1;", 1, 1.5, clBlue},
    };
    for (const auto& c : cases) {
        ScriptedDialogs().Clear();
        DrawGanttFromTextFile(Write(QStringLiteral("bad.har1"), c.bytes));
        EXPECT_TRUE(ScriptedDialogs().Records().isEmpty()) << c.name;
        ASSERT_EQ(Bars().Count(), c.bars) << c.name;
        // Without bars there is no colour to read, so the colour 0 in those cases is a mere
        // filler.
        if (c.bars > 0) {
            EXPECT_EQ(Bars().ValueColour(0), c.colour) << c.name;
        }
        EXPECT_EQ(Chart().LeftAxis().Minimum(), 0.5) << c.name;
        EXPECT_EQ(Chart().LeftAxis().Maximum(), c.rowsTo) << c.name;
        EXPECT_EQ(Chart().BottomAxis().Maximum(), 100) << c.name;
    }
}

TEST_F(GanttFiles, AFileThatCannotBeReadIsReportedAndAMissingOneLeavesTheBars)
{
    DrawGanttFromTextFile(Write(QStringLiteral("a.har1"), kExample));
    ASSERT_EQ(Bars().Count(), 1);
    DrawGanttFromTextFile(FolderPath(QStringLiteral("missing.har1")));
    EXPECT_EQ(Bars().Count(), 1);
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());
    // The axes are set up even though no file was read: the row axis drops from the example's 2.5
    // to the 1.5 of a chart without rows, while the old bar stays.
    EXPECT_EQ(Chart().LeftAxis().Maximum(), 1.5);

    // A folder exists but is no file.
    DrawGanttFromTextFile(QFileInfo(FolderPath(QStringLiteral("x"))).absolutePath());
    // Unlike the missing file, a folder gives one message and leaves the chart without bars.
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts().front().startsWith(
        QStringLiteral("Nie udalo sie pobrac wszystkich wymaganych danych z pliku\r\nEInOutError: ")));
    EXPECT_EQ(Bars().Count(), 0);
}

// Saves the grid's columns 1 to 4 to a file. Row 0 and column 0 carry no data, and with five rows
// the grid has room for four disturbances.
class DisturbanceList : public CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        okno_ = &OtworzOkno<TStanForm_k3>();
        okno_->SG_ListaZaklocen.SetColCount(6);
        okno_->SG_ListaZaklocen.SetRowCount(5);
        path_ = FolderPath(QStringLiteral("lista.zak"));
    }
    void Row(int r, std::array<const char*, 4> cells)
    {
        for (int c = 0; c < 4; ++c)
            okno_->SG_ListaZaklocen.SetCells(c + 1, r, QString::fromLatin1(cells[static_cast<std::size_t>(c)]));
    }
    QByteArray File() const
    {
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    TStanForm_k3* okno_ = nullptr;
    QString path_;
};

TEST_F(DisturbanceList, ThreeRowsGiveFortyEightLittleEndianBytes)
{
    Row(1, {"1", "2", "3", "4"});
    Row(2, {"-7", "2147483647", "0", " 12"});
    Row(3, {"$10", "5", "6", "7"});
    okno_->SG_ListaZaklocen.SetCells(5, 2, QStringLiteral("not written"));
    // The event table's count decides how many rows are written, not the grid, which has a fourth,
    // empty row. Three rows of four 4-byte numbers make 48 bytes.
    TablicaZdarzen()->LiczbaInstancjiZaklocen = 3;
    ASSERT_TRUE(SaveDisturbanceList(path_));
    const QByteArray bytes = File();
    ASSERT_EQ(bytes.size(), 48);
    // The number from row r, column c starts at byte 16(r - 1) + 4(c - 1), so row 3, column 1 is
    // at 32. Its text "$10" is hexadecimal and gives 16; the blank before 12 is accepted.
    auto at = [&](int offset) { return qFromLittleEndian<int32_t>(bytes.constData() + offset); };
    EXPECT_EQ(at(0), 1);
    EXPECT_EQ(at(12), 4);
    EXPECT_EQ(at(16), -7); // row 2, column 1
    // -7 is FFFFFFF9 in 32 bits, and the lowest byte comes first.
    EXPECT_EQ(static_cast<unsigned char>(bytes[16]), 0xF9u);
    EXPECT_EQ(at(20), 2147483647);
    EXPECT_EQ(at(28), 12);
    EXPECT_EQ(at(32), 16);
    EXPECT_EQ(at(44), 7);
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());
    LoadDisturbanceList(); // reads nothing
}

TEST_F(DisturbanceList, ATextCellLeavesThePreviousFileAsItWas)
{
    Row(1, {"1", "2", "3", "4"});
    TablicaZdarzen()->LiczbaInstancjiZaklocen = 1;
    ASSERT_TRUE(SaveDisturbanceList(path_));
    const QByteArray before = File();
    Row(2, {"5", "M1", "Z1", "P1"});
    TablicaZdarzen()->LiczbaInstancjiZaklocen = 2;
    // Row 1 is valid and the bad cell is in row 2, so the whole save has to fail without leaving a
    // half-written file in place of the old one.
    EXPECT_FALSE(SaveDisturbanceList(path_));
    EXPECT_EQ(File(), before);
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts().front().contains(QStringLiteral("'M1'")));
    // A row past the grid is empty text, not a number.
    TablicaZdarzen()->LiczbaInstancjiZaklocen = 9;
    EXPECT_FALSE(SaveDisturbanceList(path_));
    EXPECT_EQ(File(), before);
    // No disturbances: an empty file.
    TablicaZdarzen()->LiczbaInstancjiZaklocen = 0;
    // The text cells are still in row 2, but a count of 0 means that no row is read, so the save
    // succeeds and empties the file.
    EXPECT_TRUE(SaveDisturbanceList(path_));
    EXPECT_EQ(File(), QByteArray());
    // Without the window nothing is written.
    ZamknijOkno<TStanForm_k3>();
    // Removed first, so that a file found afterwards could only come from the refused save.
    QFile::remove(path_);
    EXPECT_FALSE(SaveDisturbanceList(path_));
    EXPECT_FALSE(QFile::exists(path_));
}

} // namespace
