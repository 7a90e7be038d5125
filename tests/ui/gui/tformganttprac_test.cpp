// The resource-charts window off screen: the Gantt page's controls over the
// drawn hand-made schedule, and the load charts of a schedule with a
// competence group and two workstations of one name, built, resized,
// painted (read back by pixels of a grab) and saved into a scripted folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/gui/rejestrokien.h"
#include "app/obslugaT.h"
#include "app/stronyharmonogramu.h"
#include "app/stanformganttprac.h"
#include "app/wykresyobciazenia.h"
#include "model/tgrupakompetencji.h"
#include "model/tstanowisko.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tchartwidget.h"
#include "platform/tchart.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thistoriars.h"
#include "schedule/thstanowisko.h"
#include "support/ganttharmonogramufixture.h"
#include "support/harmonogramfixture.h"
#include "support/kontrolkiokna.h"
#include "support/oknaprogramutestu.h"
#include "support/testenvironment.h"
#include "support/zajetoscfixture.h"
#include "ui/tformganttprac.h"
#include "views/ganttharmonogramu.h"
#include "views/ganttzasobow.h"

namespace {

using zorv::test::Kontrolka;

// Must differ from white, because Punkty tells busy points from idle ones by colour alone and
// writes "?" for a third colour.
constexpr TColor kKolor = 0x00336699;

// The points of a series: "x/y/k" in the series' colour, "x/y/w" in white.
QStringList Punkty(const TChartSeries& seria)
{
    QStringList punkty;
    for (int i = 0; i < seria.Count(); ++i) {
        const TColor kolor = seria.ValueColour(i);
        const QString k = kolor == clWhite ? QStringLiteral("w") : kolor == kKolor ? QStringLiteral("k") : QStringLiteral("?");
        punkty << QStringLiteral("%1/%2/%3").arg(seria.Value(i).X).arg(seria.Value(i).Y).arg(k);
    }
    return punkty;
}

TEST(PunktyObciazenia, EachIntervalGivesItsStartAndItsEnd)
{
    // Each interval gives two points at its own height. In "0-5 5-10:1 10-30:3" x = 5 therefore
    // appears twice, as 5/0 and 5/1, and x = 10 as 10/1 and 10/3, which makes the profile step
    // straight up instead of sloping. An empty list gives no points.
    const struct {
        const char* zajetosc;
        bool kalendarz; // the busy interval is closed by the calendar
        QStringList punkty;
    } przypadki[] = {
        {"0-10:2", false, {"0/2/k", "10/2/k"}},
        {"0-5 5-10:1 10-30:3", false, {"0/0/w", "5/0/w", "5/1/k", "10/1/k", "10/3/k", "30/3/k"}},
        {"0-5 5-10:1 10-30", false, {"0/0/w", "5/0/w", "5/1/k", "10/1/k", "10/0/w", "30/0/w"}},
        {"0-5 5-10:2", true, {"0/0/w", "5/0/w", "5/0/w", "10/0/w"}},
        {"4-6:0/2", false, {"4/0/w", "6/0/w"}},
        {"", false, {}},
    };
    for (const auto& p : przypadki) {
        TListaZajetosci lista = zorv::test::Zajetosc(QString::fromLatin1(p.zajetosc));
        // Only busy intervals get the calendar flag. With it, "5-10:2" must come out as 5/0 and
        // 10/0 in white, as idle time, although its load of 2 is still recorded in the interval.
        if (p.kalendarz)
            for (auto& przedzial : lista)
                if (przedzial->LiczbaZajPrzezOp > 0)
                    przedzial->OdKalendarza = true;
        TChart chart;
        TChartSeries& seria = chart.AddSeries(TSeriesKind::Area, QStringLiteral("s"));
        // Set before the points are added, since busy points are expected to carry the series' own
        // colour.
        seria.SeriesColour = kKolor;
        DodajPunktyObciazenia(seria, lista);
        EXPECT_EQ(Punkty(seria), p.punkty) << p.zajetosc;
    }
}

TEST(NazwyPlikowWykresow, TitlesAreSafeAndClashesNumbered)
{
    // Dots, slashes and colons in a title become underscores, so "../Piec: 2" turns into "___Piec_
    // 2". The third title repeats the first and gets "_2"; the fourth differs from it only in the
    // case of one letter, still counts as a clash and gets "_3", which keeps the files apart on a
    // file system that ignores case. An empty title leaves just the prefix and the time stamp.
    const QStringList nazwy = NazwyPlikowWykresow(
        QStringLiteral("/tmp/w/"),
        {QStringLiteral("wszystkie grupy"), QStringLiteral("../Piec: 2"), QStringLiteral("wszystkie grupy"),
         QStringLiteral("Wszystkie grupy"), QString()},
        QStringLiteral("20260102_030405"), QStringLiteral(".bmp"));
    EXPECT_EQ(nazwy, (QStringList{"/tmp/w/ResourceLoad_wszystkie grupy_20260102_030405.bmp",
                                  "/tmp/w/ResourceLoad____Piec_ 2_20260102_030405.bmp",
                                  "/tmp/w/ResourceLoad_wszystkie grupy_20260102_030405_2.bmp",
                                  "/tmp/w/ResourceLoad_Wszystkie grupy_20260102_030405_3.bmp",
                                  "/tmp/w/ResourceLoad__20260102_030405.bmp"}));
    // The path of the result stays the given folder, so no title, not even one starting with
    // "../", leads out of it.
    for (const QString& n : nazwy)
        EXPECT_EQ(QFileInfo(n).path(), "/tmp/w") << n.toStdString();
}

// The displayed schedule: one order of 5 pieces of 3 units placed 10-25 on
// the first of two workstations, both named "Piec/1", and one competence
// group "Spawacze". ChartPrac shows 0-40.
class WykresyObciazenia : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        const auto stanowiska = zorv::test::DodajStanowiska(System(), 2);
        // Two equal names on purpose: the titles and the saved file names of both workstations
        // clash, and the charts have to stay separate all the same.
        for (TStanowisko* ws : stanowiska)
            ws->Nazwa = QStringLiteral("Piec/1");
        TGrupaKompetencji* grupa = zorv::test::DodajGrupe(System(), 1);
        grupa->Nazwa = QStringLiteral("Spawacze");
        grupa->KolorNaGancie = clGreen;
        // 5 pieces of 3 units take 15 units, which is exactly the span from 10 to 25.
        auto jedna = zorv::test::HarmonogramJednejOperacji(stanowiska, ZlecenieP({3}, stanowiska[0]), 5, 10, 25);
        wh_ = std::move(jedna.wh);
        wh_->ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(grupa));
        // The history gets a bare pointer while wh_ stays the owner, so the pointer has to be
        // cleared before wh_ is released.
        HistoriaRS()->WyswietlanyHarmonogram = wh_.get();
        okno_ = std::make_unique<TFormGanttPrac>();
        okno_->setAttribute(Qt::WA_DeleteOnClose, false);
        okno_->resize(700, 500);
        okno_->show();
        // The range is set through the window's state, hence only after the window is made. The
        // load charts are later expected to show the same 0 to 40.
        Stan().ChartPrac.BottomAxis().SetMinMax(0, 40);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The order matters: first the window that shows the schedule, then the history's pointer
        // to it, and only then the schedule itself.
        okno_.reset();
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        wh_.reset();
        HarmonogramTest::TearDown();
    }

    // Dereferences the lookup without a check, so it may be called only while a window with its
    // state exists.
    static TStanFormGanttPrac& Stan() { return *Okno<TStanFormGanttPrac>(); }
    void Kliknij(const char* przycisk) const
    {
        QTest::mouseClick(Kontrolka<QPushButton>(okno_.get(), przycisk), Qt::LeftButton);
        // Lets pending layout, resize and paint events run, so that sizes and pixels read after a
        // click are the final ones.
        QApplication::processEvents();
    }
    QStringList Tytuly() const
    {
        QStringList tytuly;
        for (const auto& w : Stan().WykresyObciazenia)
            tytuly << PierwszaLiniaTytulu(*w);
        return tytuly;
    }

    std::unique_ptr<THarm_RS> wh_;
    std::unique_ptr<TFormGanttPrac> okno_;
};

TEST_F(WykresyObciazenia, RefreshBuildsAChartPerGroupAndWorkstationWithTheSummaries)
{
    Kliknij("Button1");
    // The order of the charts is fixed: the groups, their summary, the workstations, their
    // summary. With one group and two workstations the summaries land at indexes 1 and 4, and the
    // index checks in these tests rest on that.
    EXPECT_EQ(Tytuly(), (QStringList{"Spawacze", "wszystkie grupy", "Piec/1", "Piec/1", "wszystkie grupy"}));
    ASSERT_EQ(okno_->WykresyObciazenia().size(), 5U);
    const auto& wykresy = Stan().WykresyObciazenia;
    for (std::size_t i = 0; i < wykresy.size(); ++i) {
        const TChart& w = *wykresy[i];
        const bool zbiorczy = i == 1 || i == 4;
        EXPECT_EQ(w.View3D.View3D, zbiorczy) << i;
        EXPECT_EQ(w.Legend.Visible, zbiorczy) << i;
        EXPECT_EQ(w.BottomAxis().Minimum(), 0) << i;
        EXPECT_EQ(w.BottomAxis().Maximum(), 40) << i;
        EXPECT_EQ(w.BottomAxis().LabelsFontSize, 8) << i;
        // Widget i shows the very chart object held at index i of the state, not a copy, so both
        // lists have to stay in step.
        EXPECT_EQ(okno_->WykresyObciazenia()[i]->Chart(), &w) << i;
        EXPECT_EQ(okno_->WykresyObciazenia()[i]->height(), 200) << i;
    }
    // A summary has one series for each item it sums up: one group here, two workstations in the
    // chart at index 4.
    EXPECT_EQ(wykresy[1]->SeriesCount(), 1);
    EXPECT_EQ(wykresy[4]->SeriesCount(), 2);
    EXPECT_EQ(wykresy[0]->Series(0).SeriesColour, clGreen);
    // A workstation keeps its colour in the summary, so a reader can match the summary's series
    // with the single charts.
    EXPECT_EQ(wykresy[4]->Series(0).SeriesColour, wykresy[2]->Series(0).SeriesColour);
    EXPECT_NE(wykresy[2]->Series(0).SeriesColour, wykresy[3]->Series(0).SeriesColour)
        << "each workstation its own palette colour";
    // The busy workstation's profile: idle, one unit 10-25, idle to the end
    // of its list, whose last interval contributes its end too.
    const TChartSeries& piec = wykresy[2]->Series(0);
    // The workstation's colour comes from the palette and is neither white nor kKolor, so Punkty
    // marks its busy points with "?". A load of 1 from 10 to 25 therefore reads "10/1/?" and
    // "25/1/?".
    const QStringList punkty = Punkty(piec);
    EXPECT_TRUE(punkty.contains(QStringLiteral("10/1/?")) && punkty.contains(QStringLiteral("25/1/?")))
        << punkty.join(u' ').toStdString();
    const TListaZajetosci& lista = wh_->ListaHStanowisk[0]->ListaZajetosci;
    EXPECT_EQ(piec.Count(), 2 * static_cast<int>(lista.size()));
    // After the loop this holds the end of the last interval, which must be the x of the last
    // point in the series.
    int32_t koniecListy = 0;
    for (const auto& przedzial : lista)
        koniecListy = przedzial->tZak;
    EXPECT_EQ(piec.Value(piec.Count() - 1).X, koniecListy);

    // Without a displayed schedule the page is emptied.
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    // A refresh with no schedule has to drop the charts of the previous one, both from the state
    // and from the window.
    Kliknij("Button1");
    EXPECT_TRUE(Stan().WykresyObciazenia.empty());
    EXPECT_TRUE(okno_->WykresyObciazenia().empty());
}

TEST_F(WykresyObciazenia, TheWorkstationChartIsColouredWhereBusyAndWhiteWhereIdle)
{
    Kliknij("Button1");
    // Index 2 is the first workstation, the one that carries the operation.
    TChartWidget* widok = okno_->WykresyObciazenia()[2];
    TChart& w = *widok->Chart();
    const QImage obraz = widok->grab().toImage();
    // Height 0.5 lies between idle (0) and the load of one unit (1), so the sampled row crosses
    // the filled area where the workstation is busy and the background where it is idle.
    const int y = w.LeftAxis().CalcPosValue(0.5);
    const QColor kolor = ToQColor(w.Series(0).SeriesColour);
    // 17 lies inside the busy span 10 to 25, while 5 and 32 lie on either side of it and still
    // within the axis range of 0 to 40.
    EXPECT_EQ(obraz.pixelColor(w.BottomAxis().CalcPosValue(17), y), kolor);
    EXPECT_EQ(obraz.pixelColor(w.BottomAxis().CalcPosValue(5), y), QColor(Qt::white));
    EXPECT_EQ(obraz.pixelColor(w.BottomAxis().CalcPosValue(32), y), QColor(Qt::white));
}

TEST_F(WykresyObciazenia, HeightAndTitleApplyToEveryChart)
{
    Kliknij("Button1");
    // The scroll bar's value is the chart height in pixels and applies at once to the charts
    // already built, as does the title box below.
    Kontrolka<QScrollBar>(okno_.get(), "ScrollBar1")->setValue(120);
    Kontrolka<QCheckBox>(okno_.get(), "CheckBox1")->setChecked(false);
    QApplication::processEvents();
    for (TChartWidget* widok : okno_->WykresyObciazenia()) {
        EXPECT_EQ(widok->height(), 120);
        EXPECT_EQ(widok->Chart()->ClientSize().height(), 120);
        EXPECT_FALSE(widok->Chart()->Title.Visible);
    }
    // The font size is checked after a rebuild. The second click also shows that new charts take
    // over the height of 120 and the hidden title instead of going back to 200 and a visible one.
    Kontrolka<QSpinBox>(okno_.get(), "SpinEdit_fontSize")->setValue(11);
    Kliknij("Button1");
    EXPECT_EQ(Stan().WykresyObciazenia.front()->LeftAxis().LabelsFontSize, 11);
    EXPECT_EQ(okno_->WykresyObciazenia().front()->height(), 120);
    EXPECT_FALSE(Stan().WykresyObciazenia.front()->Title.Visible);
}

TEST_F(WykresyObciazenia, SavingWritesOneFilePerChartUnderDistinctSafeNames)
{
    Kliknij("Button1");
    QTemporaryDir katalog;
    const struct {
        const char* przycisk;
        const char* rozszerzenie;
    } formaty[] = {{"Button2", "bmp"}, {"Button3", "svg"}, {"Button4", "pdf"}};
    for (const auto& f : formaty) {
        // Each format starts with an empty dialog record, because the checks below count exactly
        // two entries: the folder question and the closing message.
        zorv::test::ScriptedDialogs().Clear();
        TDialogAnswer folder;
        folder.Text = katalog.path();
        zorv::test::ScriptedDialogs().Answer(folder);
        Kliknij(f.przycisk);
        const QStringList pliki =
            QDir(katalog.path()).entryList({QStringLiteral("*.") + QLatin1String(f.rozszerzenie)}, QDir::Files);
        // The three formats share one folder, so the listing is filtered by extension. Five charts
        // must give five files although they have only three different titles; without numbering,
        // files would overwrite each other.
        ASSERT_EQ(pliki.size(), 5) << pliki.join(u' ').toStdString();
        // The slash in "Piec/1" becomes an underscore in the file name, and both workstations have
        // to be there.
        EXPECT_EQ(pliki.filter(QStringLiteral("ResourceLoad_Piec_1_")).size(), 2);
        EXPECT_EQ(pliki.filter(QStringLiteral("ResourceLoad_wszystkie grupy_")).size(), 2);
        EXPECT_EQ(pliki.filter(QStringLiteral("ResourceLoad_Spawacze_")).size(), 1);
        for (const QString& p : pliki)
            EXPECT_GT(QFileInfo(katalog.filePath(p)).size(), 0) << p.toStdString();
        ASSERT_EQ(zorv::test::ScriptedDialogs().Records().size(), 2);
        EXPECT_EQ(zorv::test::ScriptedDialogs().Records().front().Kind, TDialogKind::Folder);
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().back(), "pliki zapisano w katalogu: " + katalog.path() + "/");
    }
    // The summary of groups is saved last, so it holds the numbered name.
    const QStringList bmp = QDir(katalog.path()).entryList({QStringLiteral("ResourceLoad_wszystkie*.bmp")});
    ASSERT_EQ(bmp.size(), 2);
    // Loading the file as an image proves that it is a readable bitmap, which the size check above
    // does not.
    const QImage zbiorczyGrup(katalog.filePath(bmp.filter(QStringLiteral("_2.bmp")).front()));
    EXPECT_FALSE(zbiorczyGrup.isNull());
}

TEST_F(WykresyObciazenia, ACancelledFolderWritesNothing)
{
    Kliknij("Button1");
    QTemporaryDir katalog;
    zorv::test::ScriptedDialogs().AnswerCancel();
    Kliknij("Button2");
    EXPECT_TRUE(QDir(katalog.path()).entryList(QDir::Files).isEmpty());
    // A single record means that the cancelled folder question was not followed by the message
    // about saved files.
    ASSERT_EQ(zorv::test::ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Records().front().Caption, "Katalog zapisu wykresów obciążenia");
}

TEST_F(WykresyObciazenia, TheScheduleWindowsLoadButtonBuildsTheChartsToo)
{
    // No button of this window is pressed; the free function called by the schedule window must
    // build the same five charts in the window already open.
    Button13Click();
    EXPECT_EQ(Tytuly(), (QStringList{"Spawacze", "wszystkie grupy", "Piec/1", "Piec/1", "wszystkie grupy"}));
    EXPECT_EQ(okno_->WykresyObciazenia().size(), 5U);
}

// The Gantt page over the drawn hand-made schedule.
class StronaGantta : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        ZainstalujRysowanieGanttaPrac();
        // A known colour for order A lets the test find that order's bars in the series and again
        // in the painted picture.
        zA_->KolorNaGancie = clRed;
        // Here the schedule is a member of the base fixture, so the history's pointer has to be
        // cleared in TearDown before the base releases it.
        HistoriaRS()->WyswietlanyHarmonogram = &wh_;
        okno_ = std::make_unique<TFormGanttPrac>();
        okno_->setAttribute(Qt::WA_DeleteOnClose, false);
        okno_->resize(800, 500);
        okno_->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        okno_.reset();
        OdinstalujRysowanieGanttaPrac();
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        GanttHarmonogramuTest::TearDown();
    }
    static TStanFormGanttPrac& Stan() { return *Okno<TStanFormGanttPrac>(); }

    std::unique_ptr<TFormGanttPrac> okno_;
};

TEST_F(StronaGantta, OrdersAreDrawnOnChartPracAndNeedADisplayedSchedule)
{
    QTest::mouseClick(Kontrolka<QPushButton>(okno_.get(), "Button5"), Qt::LeftButton);
    QApplication::processEvents();
    TChartSeries& bary = Stan().Series1;
    ASSERT_GT(bary.Count(), 0);
    auto* widok = Kontrolka<TChartWidget>(okno_.get(), "ChartPrac");
    // The widget paints the chart kept in the state, so bar rectangles computed from the state are
    // valid positions in the grabbed image.
    EXPECT_EQ(widok->Chart(), &Stan().ChartPrac);
    int czerwone = 0;
    const QImage obraz = widok->grab().toImage();
    // Each bar of order A is sampled one pixel in from its top left corner, and one red hit is
    // enough to pass.
    for (int i = 0; i < bary.Count(); ++i)
        if (bary.ValueColour(i) == clRed) {
            const QRect r = Stan().ChartPrac.ValueRect(bary, i);
            czerwone += obraz.pixelColor(r.left() + 1, r.top() + 1) == QColor(Qt::red) ? 1 : 0;
        }
    EXPECT_GT(czerwone, 0) << "order A's bars painted in its colour";

    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    QTest::mouseClick(Kontrolka<QPushButton>(okno_.get(), "Button5"), Qt::LeftButton);
    // Without a schedule the button answers with this one message. That the list holds nothing
    // else also shows that the successful drawing before it raised no dialog.
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{"Harmonogram nie został jeszcze wygenerowany."});
}

TEST_F(StronaGantta, TheDateBoxRedrawsTheWorkerView)
{
    wh_.Komentarz = QStringLiteral("K");
    // Ticking the box has to redraw by itself, since no button is pressed here; the title, built
    // from the schedule's comment "K", proves that the drawing ran.
    Kontrolka<QCheckBox>(okno_.get(), "CheckBox_DateTimeFormat")->setChecked(true);
    EXPECT_TRUE(Stan().Series1.XValuesDateTime);
    EXPECT_TRUE(Stan().CheckBox_DateTimeFormat);
    ASSERT_FALSE(Stan().ChartPrac.Title.Text.isEmpty());
    EXPECT_TRUE(Stan().ChartPrac.Title.Text.front().startsWith(QStringLiteral("K Z1245 ")));
}

TEST_F(StronaGantta, DrawingTheWorkersOpensTheWindowThroughTheRegistry)
{
    // The fixture's window goes first, so the window found below can only come from the registry.
    okno_.reset();
    ZarejestrujOknaProgramu();
    ZainstalujOknoWykresow();
    // Drawing alone must create and show the window, which is then found under number 5 of the
    // registry.
    RysujGanttaPrac(wh_);
    QWidget* okno = FormaNr(5);
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), "Wykresy");
    EXPECT_EQ(Kontrolka<TChartWidget>(okno, "ChartPrac")->Chart(), &Stan().ChartPrac);
    UsunOknoWykresow();
    zorv::test::ZamknijOknaProgramuTestu();
}

TEST_F(StronaGantta, DisplayControlsSetTheChart)
{
    TChart& c = Stan().ChartPrac;
    TChartSeries& s = Stan().Series1;
    // Every box is set to one state and then to the other, so at least one of the two calls is a
    // real change whatever state it starts in; setting a box to the state it already has emits no
    // signal.
    const struct {
        const char* pole;
        bool stan;
        std::function<bool()> odczyt;
    } pola[] = {
        {"CheckBox7", true, [&] { return c.View3D.View3D; }},
        {"CheckBox_Gantt_ShowTitle", false, [&] { return c.Title.Visible || c.LeftAxis().TitleVisible; }},
        {"CheckBox3", false, [&] { return s.Marks.Visible; }},
        {"CheckBox4", true, [&] { return s.Marks.Transparent; }},
    };
    for (const auto& p : pola) {
        Kontrolka<QCheckBox>(okno_.get(), p.pole)->setChecked(p.stan);
        EXPECT_EQ(p.odczyt(), p.stan) << p.pole;
        Kontrolka<QCheckBox>(okno_.get(), p.pole)->setChecked(!p.stan);
        EXPECT_EQ(p.odczyt(), !p.stan) << p.pole;
    }
    Kontrolka<QSpinBox>(okno_.get(), "SpinEdit_wysokoscBara")->setValue(33);
    EXPECT_EQ(s.PointerVertSize, 33);
}

} // namespace
