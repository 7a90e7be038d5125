// A picture per schedule of the current list or of the history, written by
// a stand-in writer that records each file: names inside the chosen folder,
// numbering, progress and the closing message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/obslugaT.h"
#include "app/stanform9.h"
#include "app/seriawykresow.h"
#include "schedule/thistoriars.h"
#include "support/ganttharmonogramufixture.h"
#include "support/testenvironment.h"
#include "views/ganttharmonogramu.h"

namespace {

// Draws for real but writes one-byte files, so the tests can look at names, order and progress
// without depending on picture formats.
class SeriaWykresow : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        // The hook notes the schedule and then passes it on to RysujGantta, so the chart is still
        // drawn for each picture while narysowane_ keeps the order.
        HakRysujGantta() = [this](THarm_RS& wh, bool) {
            narysowane_.push_back(&wh);
            RysujGantta(&wh, true);
        };
        // A fatal failure here makes the framework skip the test body, so nothing is written when
        // the temporary folder could not be made.
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override
    {
        HakRysujGantta() = nullptr;
        ZamknijOkno<TStanForm9>();
        GanttHarmonogramuTest::TearDown();
    }

    // Queues the reply to the file dialog, so it has to be called before Zapisz.
    void Odpowiedz(const QString& plik, int filtr)
    {
        TDialogAnswer odp;
        odp.Files = QStringList{plik};
        odp.FilterIndex = filtr;
        zorv::test::ScriptedDialogs().Answer(odp);
    }
    bool Zapisz(bool historia)
    {
        // The progress bar is read on entry to the writer, so a value tells how much was done
        // before that picture. The path is recorded even if opening the file then fails.
        return ZapiszSerieWykresow(historia, [this](const QString& plik, int) {
            if (TStanForm9* okno = Okno<TStanForm9>())
                postep_.push_back(okno->ProgressBar1.Position());
            QFile f(plik);
            pliki_ << plik;
            return f.open(QIODevice::WriteOnly) && f.write("p") == 1;
        });
    }

    QTemporaryDir dir_;
    QStringList pliki_;
    std::vector<int> postep_;
    std::vector<THarm_RS*> narysowane_;
};

TEST_F(SeriaWykresow, OnePicturePerScheduleOfTheListNamedInsideTheFolder)
{
    TListaHarmonogramow lista;
    // The first comment would climb out of the chosen folder if it went into the name unchanged,
    // and the slash in the algorithm's name would add a subfolder. The checks below expect EDD/x
    // to become EDD_x.
    for (const char* komentarz : {"a/../../b", "zwykły"}) {
        lista.push_back(HistoriaRS()->UtworzHarmonogramRS(&wh_));
        lista.back()->KomentarzKrotki = QString::fromUtf8(komentarz);
        lista.back()->NazwaAlgorytmu = QStringLiteral("EDD/x");
    }
    HistoriaRS()->SetBiezacaListaHarmonogramow(std::move(lista));
    Odpowiedz(dir_.filePath(QStringLiteral("wykres.png")), 4);
    EXPECT_TRUE(Zapisz(false));
    ASSERT_EQ(pliki_.size(), 2);
    for (const QString& plik : pliki_) {
        EXPECT_TRUE(plik.endsWith(QStringLiteral(".png")));
        // Comparing the parent folder, not just the start of the path, also catches a picture that
        // landed in a subfolder.
        EXPECT_EQ(QFileInfo(plik).absolutePath(), QDir(dir_.path()).absolutePath()) << plik.toStdString();
        EXPECT_TRUE(QFileInfo(plik).fileName().startsWith(QStringLiteral("wykres EDD_x "))) << plik.toStdString();
        EXPECT_TRUE(QFile::exists(plik));
    }
    // Before the first of two pictures 0 are done, before the second 1 of 2, which is 50.
    EXPECT_EQ(postep_, (std::vector<int>{0, 50}));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), QStringLiteral("Zapis zakończony!"));
    EXPECT_EQ(narysowane_.size(), 2u);
}

TEST_F(SeriaWykresow, HistoryPicturesAreNumberedAndCancelWritesNothing)
{
    for (int i = 0; i < 3; ++i)
        HistoriaRS()->HistoriaZmianHarmonogramu.push_back(HistoriaRS()->UtworzHarmonogramRS(&wh_));
    Odpowiedz(dir_.filePath(QStringLiteral("h.bmp")), 3);
    EXPECT_TRUE(Zapisz(true));
    // The number has three digits, starts at 000 and goes between the chosen base name and its
    // extension.
    const QStringList oczekiwane{dir_.filePath(QStringLiteral("h000.bmp")), dir_.filePath(QStringLiteral("h001.bmp")),
                                 dir_.filePath(QStringLiteral("h002.bmp"))};
    EXPECT_EQ(pliki_, oczekiwane);
    // Thirds are rounded to the nearest whole: 33.3 gives 33 and 66.7 gives 67.
    EXPECT_EQ(postep_, (std::vector<int>{0, 33, 67}));

    // The list gathers over calls, so it is emptied to show that the cancelled run adds no file.
    pliki_.clear();
    zorv::test::ScriptedDialogs().AnswerCancel();
    EXPECT_FALSE(Zapisz(true));
    EXPECT_TRUE(pliki_.isEmpty());
}

} // namespace
