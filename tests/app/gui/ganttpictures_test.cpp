// Chart pictures asked for through the save dialog, and the chart drawn from
// a text file as it is painted.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "app/ganttfiles.h"
#include "app/ganttseries.h"
#include "app/gui/ganttpictures.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "platform/gui/chartpainter.h"
#include "support/ganttfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::GanttChartTest;
using zorv::test::ScriptedDialogs;

class GanttPictures : public GanttChartTest {
protected:
    void SetUp() override
    {
        GanttChartTest::SetUp();
        QFile f(FolderPath(QStringLiteral("plan.har1")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Two bars, as the pixel test reads them: A on row 2 from 5 to 15 and B on row 1 from 50
        // to 90.
        f.write("!tPlan\n2;A;5;15;1;\n1;B;50;90;11;\n");
        // Closing flushes the text to disk before the chart is read from the same path.
        f.close();
        DrawGanttFromTextFile(f.fileName());
        chart_ = &Okno<TStanForm_k3>()->Chart1;
        // A fixed size makes the axis positions repeatable and gives the exported picture a known
        // size of 420 by 260.
        chart_->SetClientSize(QSize(420, 260));
    }
    // Queues the answer for the next save dialog. A null name gives an answer with no file at all.
    // The filter index counts from 1: SVG, PDF, BMP, then PNG as 4.
    void AnswerSave(const QString& name, int filterIndex)
    {
        TDialogAnswer answer;
        answer.Files = name.isNull() ? QStringList{} : QStringList{name};
        answer.FilterIndex = filterIndex;
        ScriptedDialogs().Answer(answer);
    }

    // Points into the state of the chart window; the fixture does not own it.
    TChart* chart_ = nullptr;
};

TEST_F(GanttPictures, TheChartFromTheFileIsPaintedInItsPaletteColours)
{
    const QImage image = RenderChart(*chart_, chart_->ClientSize());
    const TChartAxis& x = chart_->BottomAxis();
    const TChartAxis& y = chart_->RightAxis();
    // Beside the labels, which sit at the bars' centres.
    EXPECT_EQ(image.pixel(x.CalcPosValue(6), y.CalcPosValue(2) + 12), ToQColor(clBlue).rgb());
    // 52 lies just inside bar B, which starts at 50 and has its centre at 70. On row 2 the
    // position 70 is far past the end of bar A at 15, so the background shows there.
    EXPECT_EQ(image.pixel(x.CalcPosValue(52), y.CalcPosValue(1) + 12), ToQColor(clRed).rgb());
    EXPECT_EQ(image.pixel(x.CalcPosValue(70), y.CalcPosValue(2)), ToQColor(clWhite).rgb());
}

TEST_F(GanttPictures, ThePictureIsWrittenInTheChosenFormatAtTheClientSize)
{
    // A slash cannot be part of a file name; the picture is still expected at the path the dialog
    // answers.
    O_S->Komentarz_krotki = QStringLiteral("plan/tydzień");
    const QString png = FolderPath(QStringLiteral("wykres.png"));
    AnswerSave(png, 4);
    ExportGanttPicture(*chart_);
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(420, 260));
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records().front().Kind, TDialogKind::SaveFile);

    // Each file is recognised by its leading bytes, so a wrong format under the right extension
    // fails.
    const struct {
        int filter;
        const char* name;
        QByteArray start;
    } formats[] = {{1, "w.svg", "<?xml"}, {2, "w.pdf", "%PDF"}, {3, "w.bmp", "BM"}};
    for (const auto& f : formats) {
        const QString path = FolderPath(QString::fromLatin1(f.name));
        AnswerSave(path, f.filter);
        ExportGanttPicture(*chart_);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.name;
        EXPECT_TRUE(file.readAll().startsWith(f.start)) << f.name;
    }
}

TEST_F(GanttPictures, CancelOrAnEmptyNameWritesNothing)
{
    ScriptedDialogs().AnswerCancel();
    ExportGanttPicture(*chart_);
    AnswerSave(QString(), 4);
    ExportGanttPicture(*chart_);
    AnswerSave(QStringLiteral(""), 4);
    ExportGanttPicture(*chart_);
    EXPECT_EQ(QDir(QFileInfo(FolderPath(QStringLiteral("x"))).absolutePath())
                  .entryList(QStringList{QStringLiteral("*.png"), QStringLiteral("*.svg")}, QDir::Files)
                  .size(),
              0);
    // Three records prove that the dialog was shown each time, so it was the answers that kept
    // files from being written.
    EXPECT_EQ(ScriptedDialogs().Records().size(), 3);
}

} // namespace
