/*
 * Drives the progress display of a schedule search by calling the timer procedure by hand, so no
 * test waits for a real timer. A test puts figures into the central object, points into the shared
 * buffer and schedules behind two global pointers, then ticks and reads the labels and chart
 * series of the progress window, or the global rate text when that window is closed. Ticks 1, 11
 * and 21 act as the turn of a second and refresh the rates; the ticks between leave them alone.
 * The last tests cover the start and end of a run, which reset and release the same state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/postepgeneratora.h"
#include "app/stanform9.h"
#include "app/stanform_k3.h"
#include "app/zegaryobliczen.h"
#include "generation/bufor.h"
#include "generation/wynikiwyszukiwania.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "support/programfolder.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A fresh central object, the progress window open, a clock that the test
// moves, and the run's globals and hooks back to rest afterwards.
class PostepGeneratora : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below already write to O_S.
        CentralObjectTest::SetUp();
        teraz_ = EncodeDateTime(2024, 3, 1, 10, 0, 0, 0);
        ZegarObliczen() = [this] { return teraz_; };
        // Start and clock agree, so the elapsed time is zero until a test moves teraz_.
        O_S->StartSymulacji = teraz_;
        okno_ = &OtworzOkno<TStanForm9>();
    }

    void TearDown() override
    {
        // The clock hook captures this, and BestSchedule and WorstSchedule may still point at
        // schedules local to a test body that has returned, so all of them are cleared before the
        // base tears down.
        ZegarObliczen() = nullptr;
        HakiPostepu() = {};
        ZegaryDataModule1() = {};
        BestSchedule = nullptr;
        WorstSchedule = nullptr;
        ProgressTickCount = 0;
        ProgressRateText.clear();
        CentralObjectTest::TearDown();
    }

    // Ticks until the tick count reaches n.
    void TykDo(int32_t n)
    {
        // n is a total, not a number of further ticks: TykDo(11) after TykDo(10) makes one call,
        // and a count already at n makes none. The loop ends only because ProceduraTimera raises
        // the count.
        while (ProgressTickCount < n)
            ProceduraTimera();
    }

    // A lone carriage return parts the lines of a label.
    static QStringList Wiersze(const TStanTekstu& etykieta) { return etykieta.Text().split(QLatin1Char('\r')); }

    // What follows the label on its line, blanks trimmed.
    static QString Po(const TStanTekstu& etykieta, const QString& nazwa)
    {
        for (const QString& wiersz : Wiersze(etykieta))
            if (const auto i = wiersz.indexOf(nazwa); i >= 0)
                return wiersz.mid(i + nazwa.size()).trimmed();
        // A missing line gives this marker, so it can't be mistaken for a label that is there with
        // an empty value.
        return QStringLiteral("<brak wiersza>");
    }

    // Drops the colour, so positions compare as plain pairs and colours are checked apart.
    static QList<std::pair<double, double>> XY(const TStanSerii& seria)
    {
        QList<std::pair<double, double>> xy;
        for (const TPunktSerii& p : seria.Punkty())
            xy.append({p.x, p.y});
        return xy;
    }

    TDateTime teraz_;
    TStanForm9* okno_ = nullptr;
};

TEST_F(PostepGeneratora, TheFirstSecondComputesThenTheRatesComeInDigitGroups)
{
    const QString srednia = QStringLiteral("średnia liczba rozwiązań/sek:");
    const QString biezaca = QStringLiteral("bieżąca liczba rozwiązań/sek:");
    O_S->li = 100;
    // 26 h 3 min 4 s after the start, which has to show as 1 day and 02:03:04.
    teraz_ = IncMilliSecond(O_S->StartSymulacji, ((24 + 2) * 60 + 3) * 60000 + 4000);
    ProceduraTimera();
    EXPECT_EQ(Wiersze(okno_->Label3)[0], "Czas obliczeń: 1 dni, 02:03:04obliczanie...");
    EXPECT_EQ(Po(okno_->Label3, biezaca), "100");
    O_S->li = 12345678;
    TykDo(10);
    EXPECT_EQ(Po(okno_->Label3, biezaca), "100") << "kept between seconds";
    // Tick 11 completes one second: the average is 12345678 / 1 and the current rate 12345678 -
    // 100 = 12345578.
    TykDo(11);
    EXPECT_EQ(Wiersze(okno_->Label3).size(), 3);
    EXPECT_EQ(Po(okno_->Label3, srednia), "12 345 678");
    EXPECT_EQ(Po(okno_->Label3, biezaca), "12 345 578");
    O_S->li = 12345978;
    // Two seconds by the tick count: 12345978 / 2 = 6172989 on average, and 12345978 - 12345678 =
    // 300 for the last one. teraz_ has not moved since the first tick, so the divisor comes from
    // the ticks and not from the clock.
    TykDo(21);
    EXPECT_EQ(Po(okno_->Label3, srednia), "6 172 989");
    EXPECT_EQ(Po(okno_->Label3, biezaca), "300");
}

TEST_F(PostepGeneratora, WithoutABestScheduleTheStatisticsSayStillComputing)
{
    O_S->li = 1234;
    ProceduraTimera();
    const QStringList wiersze = Wiersze(okno_->Label2);
    ASSERT_EQ(wiersze.size(), 3);
    EXPECT_THAT(wiersze[0].toStdString(), StartsWith("[trwa obliczanie] Liczba przeanalizowanych rozwiązań: "));
    EXPECT_EQ(Po(okno_->Label2, QStringLiteral("rozwiązań:")), "1 234");
    EXPECT_EQ(wiersze[1], "najlepsze: 0 brak(Cmax:0)");
    EXPECT_EQ(wiersze[2], "najgorsze: 0 brak(Cmax:0)");
}

TEST_F(PostepGeneratora, TheStatisticsShowTheBestAndTheWorstSchedule)
{
    // 0.5 and 0.25 are exact in a float, so the texts below need no rounding, only the decimal
    // comma.
    THarm_RS najlepszy;
    najlepszy.OcenaPorownawcza = 0.5f;
    najlepszy.wskaznikiOceny.Cmax = 120;
    THarm_RS najgorszy;
    najgorszy.OcenaPorownawcza = 0.25f;
    najgorszy.wskaznikiOceny.Cmax = 300;
    BestSchedule = &najlepszy;
    WorstSchedule = &najgorszy;
    int wykresy = 0;
    HakiPostepu().PokazWykres = [&] { ++wykresy; };
    ProceduraTimera();
    const QString tekst = okno_->Label2.Text();
    EXPECT_THAT(tekst.toStdString(), StartsWith("Liczba przeanalizowanych rozwiązań: "));
    // The carriage returns on both sides pin this to the whole middle line.
    EXPECT_THAT(tekst.toStdString(),
                HasSubstr(("\rnajlepsze: 0,5 " + OpisShort(najlepszy, 60) + "(Cmax:120)\r").toStdString()));
    EXPECT_THAT(tekst.toStdString(), HasSubstr(("najgorsze: 0,25 " + OpisShort(najgorszy, 60) + "(Cmax:300)").toStdString()));
    EXPECT_EQ(wykresy, 1);

    // The rest of the statistics stay; the change is looked for at tick 11, the next turn of a
    // second.
    WorstSchedule = nullptr;
    TykDo(11);
    EXPECT_THAT(okno_->Label2.Text().toStdString(), HasSubstr("najgorsze: 0 brak(Cmax:0)"));
}

TEST_F(PostepGeneratora, AScheduleNoLongerAliveCountsAsNone)
{
    auto wh = std::make_unique<THarm_RS>();
    BestSchedule = wh.get();
    // BestSchedule keeps the address of a destroyed object. The tick has to find that out without
    // reading through the pointer, and must not ask for the chart.
    wh.reset();
    int wykresy = 0;
    HakiPostepu().PokazWykres = [&] { ++wykresy; };
    ProceduraTimera();
    EXPECT_THAT(okno_->Label2.Text().toStdString(), StartsWith("[trwa obliczanie] "));
    EXPECT_EQ(wykresy, 0);
}

TEST_F(PostepGeneratora, EveryTickShowsTheStageWithItsDetailsAndPosition)
{
    O_S->CoJestTerazWykonywane = QStringLiteral("Harmonogramowanie - start");
    O_S->CoJestTerazWykonywane_szczegoly = QStringLiteral("zlecenie Z1");
    O_S->_poz = 3;
    O_S->_count = 7;
    TykDo(2);
    EXPECT_EQ(okno_->Label_CoJestGrane.Text(), "Harmonogramowanie - start, zlecenie Z1 [3/7]");
}

TEST_F(PostepGeneratora, FiveBufferedPointsWaitForTheSecondSixGoAtOnce)
{
    // Uses up the first tick, which empties the buffer however few points it holds and would hide
    // the waiting tested here.
    TykDo(1);
    O_S->li = 10;
    // The ratings come out as 9, 8, 10, 9, 8.
    for (int32_t i = 1; i <= 5; ++i)
        Bufor()->DodajPunkt(i, 10 - i % 3);
    TykDo(2);
    // A bar's x is its place in the series counted from 2, not the point's own number.
    EXPECT_EQ(XY(okno_->Series2), (QList<std::pair<double, double>>{{2, 9}, {3, 8}, {4, 10}, {5, 9}, {6, 8}}));
    EXPECT_EQ(okno_->Series2.Punkty().front().kolor, RGBToColor(0, 255, 0));
    // 5 new points over 10 solutions: x times 0.5.
    EXPECT_EQ(XY(okno_->Series3), (QList<std::pair<double, double>>{{0.5, 9}, {1.5, 10}}));
    EXPECT_EQ(okno_->Series3.Punkty().front().kolor, RGBToColor(0, 0, 255));
    // The running minima are 9 at point 1, 8 at point 2 and 8 again at point 5, since an equal
    // rating counts as a new minimum; halved, the x values are 0.5, 1 and 2.5.
    EXPECT_EQ(XY(okno_->Series4), (QList<std::pair<double, double>>{{0.5, 9}, {1, 8}, {2.5, 8}}));
    EXPECT_EQ(okno_->Series4.Punkty().front().kolor, RGBToColor(255, 0, 0));
    // Drawing does not empty the buffer: five points are shown at tick 2 and still held at tick
    // 10.
    TykDo(10);
    EXPECT_EQ(Bufor()->Lista.size(), 5u);
    TykDo(11);
    EXPECT_TRUE(Bufor()->Lista.empty());
    EXPECT_EQ(Bufor()->ListaMax.size(), 2u) << "the running maxima stay";

    // A sixth point is enough for tick 12, in the middle of a second, to empty the buffer.
    for (int32_t i = 1; i <= 6; ++i)
        Bufor()->DodajPunkt(i, i);
    TykDo(12);
    EXPECT_EQ(okno_->Series2.Punkty().size(), 6u);
    EXPECT_TRUE(Bufor()->Lista.empty());
}

// A search faster than the chart: the chart gets a bounded number of
// points whatever the buffer holds, the newest bars and the lines spread
// over their whole length.
TEST_F(PostepGeneratora, AFloodedBufferGivesTheChartAtMostFiveHundredPointsASeries)
{
    struct TPrzypadek {
        int32_t punktow;
        std::size_t slupkow;
    };
    for (const TPrzypadek& p : {TPrzypadek{3, 3}, TPrzypadek{500, 500}, TPrzypadek{20000, 500}}) {
        // Clears the running maxima and minima too; they outlive an ordinary emptying and would
        // add to the next case's lines.
        Bufor()->Czyszczenie();
        // li grows from case to case, so the scale differs: counted from zero, the last case has
        // 20000 points over 20503 solutions.
        O_S->li += p.punktow;
        // Every rating equal: each point is a running maximum and minimum.
        for (int32_t i = 1; i <= p.punktow; ++i)
            Bufor()->DodajPunkt(i, 7);
        ProceduraTimera();
        SCOPED_TRACE(p.punktow);
        const auto& slupki = okno_->Series2.Punkty();
        ASSERT_EQ(slupki.size(), p.slupkow);
        // With 20000 points only the newest 500 become bars, yet their x still runs from 2 to 501.
        EXPECT_EQ(slupki.front().x, 2);
        EXPECT_EQ(slupki.back().x, static_cast<double>(p.slupkow + 1));
        for (const TStanSerii* linia : {&okno_->Series3, &okno_->Series4}) {
            const auto& punkty = linia->Punkty();
            ASSERT_EQ(punkty.size(), p.slupkow);
            const double skala = static_cast<double>(p.punktow) / O_S->li;
            EXPECT_DOUBLE_EQ(punkty.front().x, skala * 1);
            EXPECT_DOUBLE_EQ(punkty.back().x, skala * p.punktow) << "the newest point is drawn";
        }
    }
}

TEST_F(PostepGeneratora, WithoutTheWindowTheTickStillCountsAndLetsGoOfThePoints)
{
    // okno_ dangles from here on and must not be used in this test.
    ZamknijOkno<TStanForm9>();
    Bufor()->DodajPunkt(1, 1);
    TykDo(1);
    EXPECT_THAT(ProgressRateText.toStdString(), StartsWith("obliczanie...\rbieżąca liczba rozwiązań/sek:"));
    EXPECT_TRUE(Bufor()->Lista.empty());
}

TEST_F(PostepGeneratora, StartResetsTheRunAndShowsTheGeneratorLayoutEndStopsTheTick)
{
    ZamknijOkno<TStanForm9>();
    // Every value the start has to reset is first given something other than its rest state, so a
    // skipped reset shows.
    O_S->Stop = true;
    O_S->li = 5;
    O_S->oldLi = 4;
    ProgressTickCount = 30;
    THarm_RS wh;
    BestSchedule = &wh;
    WorstSchedule = &wh;
    QStringList pokazane;
    PokazOknoHook() = [&](TStanOkna& okno) { pokazane << okno.ClassName(); };
    // Moves the clock off the time set in SetUp; otherwise the check of StartSymulacji would pass
    // without the start writing it.
    teraz_ = IncMinute(teraz_, 5);

    EXPECT_TRUE(GeneratorStart());
    // The hook refers to the local list and TearDown above does not clear it. It also has to be
    // gone before GeneratorEnd brings up another window.
    PokazOknoHook() = nullptr;
    // The window was closed above, so it is looked up again instead of taken from okno_.
    TStanForm9* okno = Okno<TStanForm9>();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(pokazane, QStringList{"TForm9"});
    EXPECT_EQ(O_S->ShowForm9_Wersja(), "OknoGeneratora");
    EXPECT_TRUE(ZegaryDataModule1().Timer1.Enabled());
    EXPECT_FALSE(O_S->Stop);
    EXPECT_EQ(O_S->li, 0);
    EXPECT_EQ(O_S->oldLi, 0);
    EXPECT_EQ(ProgressTickCount, 0);
    EXPECT_EQ(BestSchedule, nullptr);
    EXPECT_EQ(WorstSchedule, nullptr);
    EXPECT_EQ(O_S->StartSymulacji, teraz_);

    int konce = 0;
    HakiPostepu().KoniecGeneratora = [&] { ++konce; };
    EXPECT_TRUE(GeneratorEnd());
    EXPECT_FALSE(ZegaryDataModule1().Timer1.Enabled());
    EXPECT_NE(Okno<TStanForm_k3>(), nullptr);
    EXPECT_EQ(konce, 1);
}

TEST_F(PostepGeneratora, StartClearsTheFourSeries)
{
    // The window stays open here, and the checks through okno_ hold only because the start reuses
    // it.
    for (TStanSerii* seria : {&okno_->Series1, &okno_->Series2, &okno_->Series3, &okno_->Series4})
        seria->Assign({{1, 2, 0}});
    GeneratorStart();
    for (const TStanSerii* seria : {&okno_->Series1, &okno_->Series2, &okno_->Series3, &okno_->Series4})
        EXPECT_TRUE(seria->Punkty().empty());
}

} // namespace
