// The problems window's content: entries taken from a schedule's problems,
// the detail and export texts, the option in the settings file, and
// locating an entry's operation on the schedule chart.
#include <gtest/gtest.h>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanformproblemyharm.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tzlecenieprod.h"
#include "platform/tdatetime.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"
#include "schedule/tuzupelnieniehpola.h"
#include "support/ganttharmonogramufixture.h"
#include "support/harmonogramfixture.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "views/ganttharmonogramu.h"

namespace {

using zorv::test::ScriptedDialogs;

// Adds each comparison as 0 or 1. The records are not cleared here, so the tests compare running
// totals: 1, then 2, then 3.
int LiczbaSygnalow()
{
    int n = 0;
    for (const TDialogRecord& r : ScriptedDialogs().Records())
        n += r.Kind == TDialogKind::Beep;
    return n;
}

// One-minute units from midnight of 5 March 2024 make the expected moments easy to work out by
// hand.
class WpisyProblemow : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
        O_S->SetCzasZero(EncodeDateTime(2024, 3, 5, 0, 0, 0, 0));
    }
};

TEST_F(WpisyProblemow, AnEntryTakesTheOperationAsCodeAndNameAndTheMomentAsADate)
{
    // Minute 870 is 14 * 60 + 30, hence 14:30, and 1440 is a full day, hence midnight of the 6th.
    // A time of -1 gives an empty text. A name equal to the code is not repeated, and without a
    // code the operation's id, 17, is shown and the name is dropped.
    const struct {
        const char* kod;
        const char* nazwa;
        int32_t czas;
        const char* operacja;
        const char* kiedy;
    } przypadki[] = {
        {"OP1", "Toczenie", 870, "OP1 Toczenie", "05.03.2024 14:30"},
        {"OP1", "OP1", 0, "OP1", "05.03.2024 00:00"},
        {"OP1", "", -1, "OP1", ""},
        {"", "Toczenie", 1440, "17", "06.03.2024 00:00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.operacja);
        TProblemHarm problem;
        problem.Waga = 2;
        problem.Kod = QStringLiteral("ERR3");
        problem.IdZlecenia = QStringLiteral("Z1");
        problem.IdOperacji = QStringLiteral("17");
        problem.KodOperacji = QString::fromUtf8(p.kod);
        problem.NazwaOperacji = QString::fromUtf8(p.nazwa);
        problem.IdStanowiska = QStringLiteral("S2");
        problem.Czas = p.czas;
        problem.Opis = QStringLiteral("opis");
        const TWpisProblemu w = WpisProblemu(problem);
        EXPECT_EQ(w.Operacja, QString::fromUtf8(p.operacja));
        EXPECT_EQ(w.Kiedy, QString::fromUtf8(p.kiedy));
        EXPECT_EQ(w.Waga, 2);
        EXPECT_EQ(w.Kod, "ERR3");
        EXPECT_EQ(w.IdZlecenia, "Z1");
        EXPECT_EQ(w.Stanowisko, "S2");
        EXPECT_EQ(w.Opis, "opis");
    }
}

TEST_F(WpisyProblemow, AScheduleLoadsItsProblemsInOrderWithTheCountsAndTitle)
{
    THarm_RS wh;
    wh.KomentarzKrotki = QStringLiteral("bardzo długi komentarz harmonogramu, dłuższy niż pięćdziesiąt znaków");
    // Weight 1 counts as an error and 2 as a warning; the other two, 3 and 7, both count as
    // information. That gives 2, 1 and 2 in the checks below.
    for (const int32_t waga : {3, 1, 2, 1, 7}) {
        wh.ListaProblemow.push_back(std::make_unique<TProblemHarm>());
        wh.ListaProblemow.back()->Waga = waga;
    }
    TStanFormProblemyHarm stan;
    stan.Ustaw(&wh);
    ASSERT_EQ(stan.FWpisy.size(), 5u);
    EXPECT_EQ(stan.FWpisy[1].Waga, 1);
    EXPECT_EQ(stan.FWpisy[4].Waga, 7);
    EXPECT_EQ(stan.FBledy, 2);
    EXPECT_EQ(stan.FOstrzezenia, 1);
    EXPECT_EQ(stan.FInformacje, 2);
    // The limit covers the whole title, including the H put before the comment, so at most 49
    // characters of the comment fit.
    EXPECT_EQ(stan.FTytul.size(), 50);
    EXPECT_TRUE(stan.FTytul.startsWith(QStringLiteral("Hbardzo")));
    // The result holds positions in FWpisy, not entries. A new state shows errors and warnings but
    // hides information, so positions 0 and 4 are missing until the boxes are switched below.
    EXPECT_EQ(stan.WidoczneWpisy(), (std::vector<int>{1, 2, 3}));
    stan.cbBledy = false;
    stan.cbInformacje = true;
    EXPECT_EQ(stan.WidoczneWpisy(), (std::vector<int>{0, 2, 4}));

    // A null schedule empties the entries, the title and the counts, and leaves the bare caption,
    // so nothing from the previous schedule lingers.
    stan.Ustaw(nullptr);
    EXPECT_TRUE(stan.FWpisy.empty());
    EXPECT_TRUE(stan.FTytul.isEmpty());
    EXPECT_EQ(stan.FBledy + stan.FOstrzezenia + stan.FInformacje, 0);
    EXPECT_EQ(stan.Caption(), QStringLiteral("Problemy harmonogramu"));
    EXPECT_EQ(stan.TekstPanelu(), QString());
}

TEST_F(WpisyProblemow, TheDetailTellsCauseHintAndDoubleClickOnlyWhenGiven)
{
    TStanFormProblemyHarm stan;
    stan.FWpisy.resize(2);
    stan.FWpisy[0].Opis = QStringLiteral("Operacja nie zmieściła się");
    stan.FWpisy[0].Przyczyna = QStringLiteral("brak zasobu");
    stan.FWpisy[0].Podpowiedz = QStringLiteral("dodaj zasób");
    // The double-click line depends on this id, because without it there is no operation to
    // locate. The second entry has none and gets only its description.
    stan.FWpisy[0].IdOperacji = QStringLiteral("5");
    stan.FWpisy[1].Opis = QStringLiteral("Zlecenie po terminie");
    EXPECT_EQ(stan.Szczegoly(0), QStringLiteral("Operacja nie zmieściła się\nPrzyczyna: brak zasobu\n"
                                                "Co zrobić: dodaj zasób\n"
                                                "(dwuklik - zaznaczenie operacji na wykresie Gantta)"));
    EXPECT_EQ(stan.Szczegoly(1), QStringLiteral("Zlecenie po terminie"));
    // Position 2 is one past the last entry and -1 lies before the first; both give an empty text
    // instead of reading outside the list.
    EXPECT_EQ(stan.Szczegoly(2), QString());
    EXPECT_EQ(stan.Szczegoly(-1), QString());
}

// Each exported entry stays on one line whatever its texts hold; hidden
// weights stay out.
TEST_F(WpisyProblemow, TheExportIsOneTabSeparatedLinePerVisibleEntry)
{
    TStanFormProblemyHarm stan;
    stan.FTytul = QStringLiteral("H1.2;ACO[Z1]");
    TWpisProblemu blad;
    blad.Waga = 1;
    blad.IdZlecenia = QStringLiteral("Z1");
    blad.Operacja = QStringLiteral("OP1 Toczenie");
    blad.Stanowisko = QStringLiteral("S1");
    blad.Kiedy = QStringLiteral("05.03.2024 14:30");
    blad.Opis = QStringLiteral("a\tb");
    // A carriage return and a line feed are each replaced by a space, so the expected text has two
    // spaces between linia1 and linia2.
    blad.Przyczyna = QStringLiteral("linia1\r\nlinia2");
    blad.Podpowiedz = QStringLiteral("x\ny");
    TWpisProblemu informacja;
    // Placed between the two visible entries, so leaving it out must not disturb the order or add
    // an empty line.
    informacja.Waga = 3;
    informacja.Opis = QStringLiteral("ukryta");
    TWpisProblemu ostrzezenie;
    ostrzezenie.Waga = 2;
    ostrzezenie.Opis = QStringLiteral("uwaga");
    stan.FWpisy = {blad, informacja, ostrzezenie};
    // The literals break after \x85 and \xBC because a hex escape takes in all hex digits that
    // follow, and the d and e of the words are such digits. An entry with empty fields still gets
    // all seven tabs, which keeps its columns in place.
    const QByteArray oczekiwany = "\xEF\xBB\xBF"
                                  "Problemy harmonogramu - H1.2;ACO[Z1]\r\n"
                                  "Waga\tZlecenie\tOperacja\tStanowisko\tKiedy\tOpis\tPrzyczyna\tCo zrobi\xC4\x87\r\n"
                                  "B\xC5\x82\xC4\x85" "d\tZ1\tOP1 Toczenie\tS1\t05.03.2024 14:30\ta b\tlinia1  linia2\tx y\r\n"
                                  "Ostrze\xC5\xBC" "enie\t\t\t\t\tuwaga\t\t\r\n";
    EXPECT_EQ(stan.PlikEksportu(), oczekiwany);
    // The three-byte mark at the start belongs only to the file, so the text version is compared
    // without it.
    EXPECT_EQ(stan.TekstEksportu().toUtf8(), oczekiwany.mid(3));
}

class OpcjaOtwierania : public zorv::test::CentralObjectTest {};

TEST_F(OpcjaOtwierania, ReadsTrueUnlessTheFileSaysOtherwise)
{
    // Of these values only 0 switches the option off. A missing key and a word such as nie both
    // read as true.
    const struct {
        const char* ini;
        bool wartosc;
    } przypadki[] = {
        {"", true},
        {"[Okna]\r\nProblemyHarmonogramuAuto=0\r\n", false},
        {"[Okna]\r\nProblemyHarmonogramuAuto=nie\r\n", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ini);
        WriteIni(p.ini);
        EXPECT_EQ(CzytajProblemyAuto(), p.wartosc);
    }
}

TEST_F(OpcjaOtwierania, AWriteKeepsTheOtherKeysAndIsSkippedForSettingsFromInputData)
{
    WriteIni("[Ogolne]\r\nJezyk=POL\r\n[Okna]\r\nUklad=2\r\n");
    ZapiszProblemyAuto(false);
    // The new key goes at the end of its own section, and the other section and key keep their
    // text and order.
    EXPECT_EQ(ReadIni(), "[Ogolne]\r\nJezyk=POL\r\n[Okna]\r\nUklad=2\r\nProblemyHarmonogramuAuto=0\r\n");
    // With this flag raised the write of true is skipped, so the 0 stored just before is still
    // what is read.
    O_S->UstawieniaNadpisaneZDanychWejsciowych = true;
    ZapiszProblemyAuto(true);
    EXPECT_FALSE(CzytajProblemyAuto());
}

// Locating an entry works on the schedule displayed in the history, so the fixture makes wh_ that
// schedule and records the class name of each window that gets shown.
class LokalizacjaOperacji : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        HistoriaRS()->WyswietlanyHarmonogram = &wh_;
        PokazOknoHook() = [this](TStanOkna& okno) { pokazane_ << okno.ClassName(); };
    }
    void TearDown() override
    {
        // The hook captures this and has to go before the fixture does.
        PokazOknoHook() = nullptr;
        GanttHarmonogramuTest::TearDown();
    }
    // The entry of order A's second operation.
    TWpisProblemu WpisA1() const
    {
        TWpisProblemu w;
        w.Waga = 1;
        // The order and the operation's id are both needed to find the bars: the same operation id
        // under order B matches none in a later test.
        w.IdZlecenia = zA_->Id;
        w.IdOperacji = PoleA(1).wOperacjiZ->wOperacjiTech->Id;
        return w;
    }
    TChartAxis& Os() const { return Chart().BottomAxis(); }
    const auto& Znaki() const { return wh_.ListaZaznaczonychNaGancie_Whut; }

    QStringList pokazane_;
};

TEST_F(LokalizacjaOperacji, EveryProcessingBarOfTheOperationIsMarked)
{
    // A second complement of the field on the same workstation: two bars.
    TUzupelnienieHPola* druga = zorv::test::DodajUzupelnienie(*whs2_, PoleA(1), {{40, 44}});
    // The type is set before the redraw, because marks point at drawn bars and the chart has to
    // include this one.
    druga->ZmienTermin(0, [](TTermin& t) { t.Typ = 1; });
    RysujGantta(&wh_, true);
    // Emptied after the drawing, so that only windows shown by the locating itself are compared
    // below.
    pokazane_.clear();
    const int powtorzenia = Chart().RepaintCount();
    EXPECT_TRUE(ZaznaczOperacjeWpisu(WpisA1()));
    ASSERT_EQ(Znaki().size(), 2u);
    for (const auto& znak : Znaki()) {
        EXPECT_EQ(znak->whpo, &PoleA(1));
        EXPECT_EQ(znak->whs, whs2_);
        EXPECT_EQ(znak->whp, nullptr);
        // A mark finds its bar through the index that the term received when the chart was drawn,
        // within series 1.
        EXPECT_EQ(znak->ValueIndex, znak->wt->IdNaGancie);
        EXPECT_EQ(znak->SeriaDanychNaGancie, &Chart().Series(1));
    }
    // Two marks alone could be the same bar taken twice; different terms rule that out.
    EXPECT_NE(Znaki()[0]->wt, Znaki()[1]->wt);
    EXPECT_EQ(wh_.HPoleZmieniane, &PoleA(1));
    EXPECT_EQ(pokazane_, QStringList{"TForm_k3"});
    EXPECT_GT(Chart().RepaintCount(), powtorzenia);
    EXPECT_EQ(LiczbaSygnalow(), 0);
}

// The span of A's second operation is 10-25: 15 units, 18 at 1.2 times.
TEST_F(LokalizacjaOperacji, TheSpanComesIntoViewOnAUnitAxis)
{
    RysujGantta(&wh_, true);
    // The view starts a tenth of its width before the span. For a width of 18 that is 10 - 1.8 =
    // 8.2, ending at 26.2; for the kept width of 30 it is 10 - 3 = 7, ending at 37. A shown range
    // that already holds the whole span is left alone, even when it fits exactly.
    const struct {
        double min, max;
        double nowyMin, nowyMax;
    } przypadki[] = {
        {0, 5, 8.2, 26.2},     // shown range narrower than the span
        {12, 14, 8.2, 26.2},   // inside the span
        {30, 60, 7, 37},       // wide enough but elsewhere: its width kept
        {0, 100, 0, 100},      // shown already: unchanged
        {10, 25, 10, 25},      // exactly shown
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.min);
        Os().SetMinMax(p.min, p.max);
        // Set to -1 before each row, so a stored range that stays at -1 proves that nothing was
        // saved when the view did not move.
        GanttStoredRange() = {-1, -1};
        ZaznaczOperacjeWpisu(WpisA1());
        EXPECT_NEAR(Os().Minimum(), p.nowyMin, 1e-9);
        EXPECT_NEAR(Os().Maximum(), p.nowyMax, 1e-9);
        const bool zmieniony = p.nowyMin != p.min || p.nowyMax != p.max;
        EXPECT_NEAR(GanttStoredRange().Minimum, zmieniony ? p.nowyMin : -1, 1e-9);
        EXPECT_NEAR(GanttStoredRange().Maximum, zmieniony ? p.nowyMax : -1, 1e-9);
    }
}

TEST_F(LokalizacjaOperacji, OnADateAxisTheEndsAreWholeUnitsFromTimeZero)
{
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
    const TDateTime zero = EncodeDateTime(2024, 3, 5, 6, 0, 0, 0);
    O_S->SetCzasZero(zero);
    // Switched on before the redraw, so the chart is drawn with dates on its axis.
    O_S->UstawieniaINI_wykresy.DateTimeFormat = true;
    RysujGantta(&wh_, true);
    // Shows units 0 to 5, the same start as the first row of the unit axis test, so the stored
    // range has to come out the same.
    Os().SetMinMax(zero.Value(), O_S->IncJednostkeCzasu(zero, 5).Value());
    ZaznaczOperacjeWpisu(WpisA1());
    EXPECT_NEAR(GanttStoredRange().Minimum, 8.2, 1e-9);
    EXPECT_NEAR(GanttStoredRange().Maximum, 26.2, 1e-9);
    // The stored range keeps the fractions 8.2 and 26.2, while the axis gets whole minutes: 8 and
    // 26 after six o'clock.
    EXPECT_DOUBLE_EQ(Os().Minimum(), EncodeDateTime(2024, 3, 5, 6, 8, 0, 0).Value());
    EXPECT_DOUBLE_EQ(Os().Maximum(), EncodeDateTime(2024, 3, 5, 6, 26, 0, 0).Value());

    // Shown already, in dates: nothing moves.
    Os().SetMinMax(zero.Value(), O_S->IncJednostkeCzasu(zero, 60).Value());
    // The axis now runs from unit 0 to 60 and so holds 10 to 25 entirely. The comparison has to be
    // made in units although the axis holds dates.
    ZaznaczOperacjeWpisu(WpisA1());
    EXPECT_DOUBLE_EQ(Os().Minimum(), zero.Value());
    EXPECT_DOUBLE_EQ(Os().Maximum(), O_S->IncJednostkeCzasu(zero, 60).Value());
}

TEST_F(LokalizacjaOperacji, NoBarOfTheOperationBeepsAndClearsTheMarks)
{
    RysujGantta(&wh_, true);
    // Leaves one mark behind, so the checks below can tell a call that clears the marks from one
    // that returns before touching them.
    ASSERT_TRUE(ZaznaczOperacjeWpisu(WpisA1()));
    TWpisProblemu innegoZlecenia = WpisA1();
    innegoZlecenia.IdZlecenia = zB_->Id;
    TWpisProblemu bezOperacji = WpisA1();
    bezOperacji.IdOperacji.clear();

    // Without an operation: a beep, the marks stay.
    EXPECT_FALSE(ZaznaczOperacjeWpisu(bezOperacji));
    EXPECT_EQ(LiczbaSygnalow(), 1);
    EXPECT_EQ(Znaki().size(), 1u);

    // Here the id is given, so the search does run: the old mark is cleared even though no bar of
    // order B is found.
    EXPECT_FALSE(ZaznaczOperacjeWpisu(innegoZlecenia));
    EXPECT_EQ(LiczbaSygnalow(), 2);
    EXPECT_TRUE(Znaki().empty());

    // An order hidden on the chart has no bars to mark.
    hzA_->PokazNaGancie = false;
    // The flag takes effect on the bars only when the chart is drawn again.
    RysujGantta(&wh_, true);
    EXPECT_FALSE(ZaznaczOperacjeWpisu(WpisA1()));
    EXPECT_EQ(LiczbaSygnalow(), 3);
    EXPECT_TRUE(Znaki().empty());
    EXPECT_EQ(ScriptedDialogs().Records().back().Type, TMsgDlgType::mtInformation);
}

// These two cases stay silent, unlike a search that finds no bar, which beeps.
TEST_F(LokalizacjaOperacji, NothingHappensWithoutADisplayedScheduleOrItsWindow)
{
    RysujGantta(&wh_, true);
    pokazane_.clear();
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    EXPECT_FALSE(ZaznaczOperacjeWpisu(WpisA1()));
    // Put back before the window is closed, so the second refusal can come only from the missing
    // window.
    HistoriaRS()->WyswietlanyHarmonogram = &wh_;
    ZamknijOkno<TStanForm_k3>();
    EXPECT_FALSE(ZaznaczOperacjeWpisu(WpisA1()));
    EXPECT_TRUE(Znaki().empty());
    EXPECT_TRUE(pokazane_.isEmpty());
    EXPECT_EQ(LiczbaSygnalow(), 0);
}

} // namespace
