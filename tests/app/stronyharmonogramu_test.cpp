// The schedule window's smaller commands: the chart size asked for, the
// title comment, the resources box, the worker view without a schedule and
// a grid edit marking the data as not applied.
#include <gtest/gtest.h>

#include "app/dezaktualizacjadanych.h"
#include "app/obslugaT.h"
#include "app/stronyharmonogramu.h"
#include "generation/tbaza_kryteriow.h"
#include "schedule/thistoriars.h"
#include "support/ganttharmonogramufixture.h"
#include "support/testenvironment.h"
#include "views/ganttharmonogramu.h"

namespace {

using zorv::test::ScriptedDialogs;

// Adds to the Gantt fixture the drawing hook and scripted dialog answers, so that the window's
// commands run without a planner at the screen.
class StronyHarmonogramu : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        // Lets a redraw requested by a command reach the real drawing routine; the title test
        // reads the chart afterwards.
        HakRysujGantta() = [](THarm_RS& wh, bool calosc) { RysujGantta(&wh, calosc); };
    }
    void TearDown() override
    {
        // The hooks outlive a test, and one of them may hold a reference to a test's local
        // counter, so both are emptied before the base class tears down.
        HakRysujGantta() = nullptr;
        HakDezaktualizacjaElementuNawigacji() = nullptr;
        GanttHarmonogramuTest::TearDown();
    }
    // Prepares the reply to one dialog; przyjete false stands for a dialog that was dismissed with
    // the text still in it.
    static void Odpowiedz(const QString& tekst, bool przyjete = true)
    {
        TDialogAnswer odp;
        odp.Text = tekst;
        odp.Accepted = przyjete;
        ScriptedDialogs().Answer(odp);
    }
};

TEST_F(StronyHarmonogramu, TheChartSizeTakesTwoNumbersElseKeepsTheWindow)
{
    struct Przypadek {
        const char* szerokosc;
        const char* wysokosc;
        bool przyjete;
        QSize wynik;
    };
    const QSize teraz(700, 500);
    // An accepted 800 by 300 gives 830 by 450, so 30 is added to the width and 150 to the height.
    // One unreadable or empty number is enough to return the present 700 by 500.
    const Przypadek przypadki[] = {
        {"800", "300", true, QSize(830, 450)}, {"", "300", true, teraz},  {"abc", "300", true, teraz},
        {"800", "x", true, teraz},              {"800", "300", false, teraz},
    };
    for (const Przypadek& p : przypadki) {
        Odpowiedz(QString::fromLatin1(p.szerokosc), p.przyjete);
        Odpowiedz(QString::fromLatin1(p.wysokosc), p.przyjete);
        EXPECT_EQ(StatusBar1DblClick(teraz), p.wynik) << p.szerokosc << " " << p.wysokosc;
        // Removes any answer a case left unused, which the next case would otherwise receive as
        // its own.
        ScriptedDialogs().Clear();
    }
}

TEST_F(StronyHarmonogramu, TheTitleClickTakesTheCommentAndDrawsItOnTheTitle)
{
    Chart1ClickTitle();
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty()) << "no displayed schedule, nothing asked";
    HistoriaRS()->WyswietlanyHarmonogram = &wh_;
    Odpowiedz(QStringLiteral("zmiana B"));
    Chart1ClickTitle();
    EXPECT_EQ(wh_.Komentarz, QStringLiteral("zmiana B"));
    EXPECT_TRUE(Chart().Title.Text.join(QLatin1Char(' ')).contains(QStringLiteral("zmiana B")));
    // The new text is offered but not accepted, so the earlier comment must survive.
    Odpowiedz(QStringLiteral("inna"), false);
    Chart1ClickTitle();
    EXPECT_EQ(wh_.Komentarz, QStringLiteral("zmiana B"));
}

TEST_F(StronyHarmonogramu, WorkerViewWithoutAScheduleTellsThePlanner)
{
    Button13Click();
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("Harmonogram nie został jeszcze wygenerowany.")});
}

TEST_F(StronyHarmonogramu, AGridEditMarksTheNavigationElementAndTheRatingsStale)
{
    int oznaczenia = 0;
    HakDezaktualizacjaElementuNawigacji() = [&oznaczenia] { ++oznaczenia; };
    ASSERT_NE(BazaKryteriow(), nullptr);
    // Set beforehand, since the last check would otherwise pass even if the call did nothing.
    BazaKryteriow()->OcenyWyznaczone = true;
    RPX_DezaktualizacjaDanychZeSG();
    EXPECT_EQ(oznaczenia, 1);
    EXPECT_FALSE(BazaKryteriow()->OcenyWyznaczone);
}

} // namespace
