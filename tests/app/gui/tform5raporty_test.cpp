// The main window's report and tool commands with the real windows: the
// parameter report reads the schedule window's variant list and decimal
// places and shows in the report window, a Gantt chart drawn from a file
// brings up the schedule window, the data update reaches the navigation
// panel's check and the coverage report tells where it was saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanformreport.h"
#include "files/otwieraniedanych.h"
#include "files/plikzorv.h"
#include "generation/przebiegreharmonogramowania.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "platform/scripteddialogs.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thzlecenie.h"
#include "support/kontrolkiokna.h"
#include "support/oknoglownefixture.h"
#include "support/testenvironment.h"
#include "views/ganttharmonogramu.h"

namespace {

// Triggers the main window's actions and checks what the user then sees: report lines, message
// texts, the chart's series, window visibility. SetUp registers the program's windows and TearDown
// takes the global hooks out again. Tests that need schedules call ModelZHarmonogramami, which
// leaves form 3 open; Wybierz then moves its variant list, an action writes the report, and Raport
// reads it back from form 6 as lines. The other tests open the main window with Otworz and set up
// dialog answers or hooks before the trigger that uses them.
class PoleceniaRaportow : public zorv::test::OknoGlowneTest {
protected:
    void SetUp() override
    {
        OknoGlowneTest::SetUp();
        ZarejestrujOknaProgramu();
    }
    void TearDown() override
    {
        // The data update test stores a lambda that captures a local list by reference. That list
        // is gone by now, so the hook is cleared before the base TearDown runs.
        HakKontrolaWszystkichDanych() = nullptr;
        // Both calls run after every test, also where ModelZHarmonogramami installed nothing.
        OdinstalujRysowanieGantta();
        UsunReHarmonogramowanie();
        OknoGlowneTest::TearDown();
    }

    // A generated model with its schedules, the schedule window open.
    void ModelZHarmonogramami()
    {
        NowyModelZGeneratora({.zasoby = 2, .zlecenia = 3, .procesy = 1, .operacjeMin = 2, .operacjeMax = 2,
                              .grupyPracownikow = 1, .pracownicy = 1});
        ZainstalujRysowanieGantta();
        ZainstalujReHarmonogramowanie();
        ASSERT_EQ(O_S->SymbolPakietu, "RPX");
        Akcja("ToolButton14")->trigger();
        // Two schedules are the minimum, because the parameter report test picks item 2 and reads
        // element 1 of this list.
        ASSERT_GE(HistoriaRS()->BiezacaListaHarmonogramow().size(), 2u);
        Akcja("zakadkiharmonogramowania1")->trigger();
        ASSERT_NE(FormaNr(3), nullptr);
    }
    // The variant list's item i picked as the planner picks it.
    void Wybierz(int i) const
    {
        // The item must exist: the combo box stops at its ends, so an index past the last item
        // would keep the first loop running. Going from item 1 to item 2 sends one Down key.
        auto* warianty = zorv::test::Kontrolka<QComboBox>(FormaNr(3), "ComboBox_Warianty");
        while (warianty->currentIndex() < i)
            QTest::keyClick(warianty, Qt::Key_Down);
        while (warianty->currentIndex() > i)
            QTest::keyClick(warianty, Qt::Key_Up);
        ASSERT_EQ(warianty->currentIndex(), i);
    }
    static QStringList Raport()
    {
        // An empty list means there is no report window. A window with an empty memo gives one
        // empty line instead, since splitting an empty text yields one element.
        QWidget* raport = FormaNr(6);
        if (!raport)
            return {};
        auto* memo = zorv::test::Kontrolka<QPlainTextEdit>(raport, "Memo1");
        return memo->toPlainText().split(QLatin1Char('\n'));
    }
    // What the run wrote into the report window is set aside.
    static void WyczyscRaport()
    {
        if (TStanFormReport* raport = Okno<TStanFormReport>())
            raport->Memo1.Clear();
    }
};

TEST_F(PoleceniaRaportow, TheParameterReportFollowsTheVariantListAndTheDecimalPlaces)
{
    ASSERT_NO_FATAL_FAILURE(ModelZHarmonogramami());
    WyczyscRaport();
    EXPECT_TRUE(Akcja("MenuG_Reports")->isVisible());
    // The first generated schedule gets no report, and opens no window.
    Wybierz(1);
    Akcja("Szczegy1")->trigger();
    EXPECT_EQ(FormaNr(6), nullptr);
    // Item 0 stands for no schedule, so item i is element i - 1 of the list: item 2 must display
    // element 1, which is compared by address below.
    Wybierz(2);
    zorv::test::Kontrolka<QSpinBox>(FormaNr(3), "SpinEdit_MiejscPoPrzec")->setValue(3);
    Akcja("Szczegy1")->trigger();
    ASSERT_NE(FormaNr(6), nullptr) << "the report window comes up with the report";
    const QStringList linie = Raport();
    // The heading is searched for, not expected on the first line, so the later checks count from
    // wherever it stands.
    const qsizetype naglowek = linie.indexOf(QRegularExpression(QStringLiteral("^Schedule .*")));
    ASSERT_GE(naglowek, 0) << linie.join(QLatin1Char('|')).toStdString();
    const THarm_RS& wh = *HistoriaRS()->WyswietlanyHarmonogram;
    EXPECT_EQ(&wh, HistoriaRS()->BiezacaListaHarmonogramow()[1].get());
    // The heading, the line of measures and one line per entry of ListaHZlecen, with nothing after
    // them: a heading at 0 and three entries make 5 lines.
    ASSERT_EQ(linie.size(), naglowek + 2 + static_cast<qsizetype>(wh.ListaHZlecen.size()));
    // The four values with a comma need exactly three digits after it, the 3 set in the spin box.
    // The \1 makes the second Cmax repeat the digits of the first.
    const QRegularExpression pomiary(QStringLiteral("^ Cmax= (\\d+); Csr= \\d+,\\d{3}; Fsr= \\d+,\\d{3}; Tsr= "
                                                    "\\d+,\\d{3}; Esr= \\d+,\\d{3}; Cmax= \\1; Fmax= \\d+; "
                                                    "Emax= \\d+; Tmax= \\d+$"));
    EXPECT_TRUE(pomiary.match(linie[naglowek + 1]).hasMatch()) << linie[naglowek + 1].toStdString();
    for (std::size_t k = 0; k < wh.ListaHZlecen.size(); ++k)
        EXPECT_TRUE(linie[naglowek + 2 + static_cast<qsizetype>(k)].startsWith(
            wh.ListaHZlecen[k]->wZleceniaP->Id + QStringLiteral(": Cj=")));
}

TEST_F(PoleceniaRaportow, AReportThatNeedsAChosenScheduleSaysSoAndOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(ModelZHarmonogramami());
    WyczyscRaport();
    Wybierz(0);
    // Drops messages recorded during the setup, so the comparison below sees only what this
    // command says.
    dialogi->Clear();
    Akcja("Obcieniestanowisk1")->trigger();
    EXPECT_EQ(dialogi->Texts(), QStringList{QStringLiteral("wybierz harmonogram")});
    EXPECT_EQ(FormaNr(6), nullptr);
    // The list of schedules needs no choice, so it works with item 0 still picked.
    Akcja("Listaharmonogramw1")->trigger();
    const QStringList linie = Raport();
    ASSERT_FALSE(linie.isEmpty());
    EXPECT_EQ(linie.front(), QStringLiteral("List of schedules:"));
    EXPECT_EQ(linie.size(), 1 + static_cast<qsizetype>(HistoriaRS()->BiezacaListaHarmonogramow().size()));
}

TEST_F(PoleceniaRaportow, AGanttFromAFileOpensTheScheduleWindowWithItsBars)
{
    Otworz();
    const QString plik = FolderPath(QStringLiteral("plan.har1"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("!tPlan\r\n1;A;0;10;2;\r\n2;B;5;15;3;\r\n");
    // Closing writes the buffered bytes out before the program reads the file.
    f.close();
    // Cancelled: nothing drawn, no window, the dialog left at filter 3.
    dialogi->AnswerCancel();
    Akcja("RysujGantta1")->trigger();
    EXPECT_EQ(OpenDialog2().FilterIndex, 3);
    EXPECT_EQ(FormaNr(3), nullptr);
    TDialogAnswer wybor;
    wybor.Files = {plik};
    wybor.FilterIndex = 3;
    dialogi->Answer(wybor);
    Akcja("RysujGantta1")->trigger();
    ASSERT_NE(FormaNr(3), nullptr);
    EXPECT_TRUE(FormaNr(3)->isVisible());
    ASSERT_NE(Okno<TStanForm_k3>(), nullptr);
    // One entry for each of the two data lines in the file.
    EXPECT_EQ(Okno<TStanForm_k3>()->Chart1.Series(1).Count(), 2);
    EXPECT_EQ(OpenDialog2().FileName, plik);
}

TEST_F(PoleceniaRaportow, TheDataUpdateButtonRunsTheFullCheck)
{
    Otworz();
    QList<bool> wywolania;
    // Set after Otworz, so calls made while opening are not recorded. Equality with a one-element
    // list then proves a single call, with true.
    HakKontrolaWszystkichDanych() = [&wywolania](bool dane) { wywolania << dane; };
    Akcja("ToolButton12")->setVisible(true);
    Akcja("ToolButton12")->trigger();
    EXPECT_EQ(wywolania, QList<bool>{true});
    // Without a navigation panel there is nothing to check.
    HakKontrolaWszystkichDanych() = nullptr;
    Akcja("ToolButton12")->trigger();
    EXPECT_TRUE(dialogi->Records().isEmpty());
}

// In test mode the item stands in the tests menu.
TEST_F(PoleceniaRaportow, TheCoverageReportTellsWhereItWasSaved)
{
    // The setting has to be on disk before Otworz, as the menu is examined right after opening.
    WriteIni("[Main]\r\nTest=1\r\n");
    Otworz();
    QAction* a = Akcja("testPokrycieModelu1");
    auto* testy = okno->findChild<QMenu*>(QStringLiteral("MenuG_Testy"));
    ASSERT_NE(testy, nullptr);
    EXPECT_TRUE(testy->actions().contains(a));
    a->setVisible(true);
    a->trigger();
    const QStringList teksty = dialogi->Texts();
    ASSERT_EQ(teksty.size(), 1);
    const QString prefiks = QStringLiteral("Raport został zapisany w pliku: ");
    ASSERT_TRUE(teksty.front().startsWith(prefiks)) << teksty.front().toStdString();
    // Everything after the prefix is taken as the path, so the message must end with the file name
    // or the open fails.
    QFile f(teksty.front().mid(prefiks.size()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("MODEL;"));
}

TEST_F(PoleceniaRaportow, TheReportWindowCommandsShowIt)
{
    Otworz();
    for (const char* nazwa : {"Oknoraportu1", "ToolButton_ShowRaport"}) {
        SCOPED_TRACE(nazwa);
        // The first command leaves the window visible. Hiding it makes the second command prove
        // that it shows the window itself.
        if (QWidget* raport = FormaNr(6))
            raport->hide();
        QAction* a = Akcja(nazwa);
        a->setVisible(true);
        // Triggering a disabled action does nothing, so this stops the test with a clearer failure
        // than a missing window would give.
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        ASSERT_NE(FormaNr(6), nullptr);
        EXPECT_TRUE(FormaNr(6)->isVisible());
    }
}

} // namespace
