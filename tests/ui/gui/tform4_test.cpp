// The evaluation window off screen, opened through the window registry on a
// list of three schedules whose orders end at 30, 10 and 20, rated by two
// experts (the second selecting two criteria only): the ratings page, the
// experts and criteria, the criteria groups and the pairwise comparison.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/gui/rejestrokien.h"
#include "app/obslugaT.h"
#include "app/stanform4.h"
#include "app/stanform_k3.h"
#include "app/stronyoceny.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/formatfloat.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/random.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "support/kontrolkiokna.h"
#include "support/ocenafixture.h"
#include "support/oknaprogramutestu.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::Kontrolka;

// Drives the evaluation window through mouse, key and combo events, or by writing into its grids,
// and checks both the grid texts and the rating data behind them. SetUp adds schedules, experts
// and a drawing hook to the base fixture's model; Otworz must then run before a widget helper,
// because the lookups start from okno_. Sort direction, experts and criteria live outside the
// window and are reached through the static accessors. The derived fixture opens the comparison
// page with three criteria, so its matrix can be checked cell by cell.
class OknoOceny : public zorv::test::OcenaTest {
protected:
    void SetUp() override
    {
        OcenaTest::SetUp();
        // A schedule's number is its place in this list plus one: the one ending at 30 is 1, at 10
        // is 2, at 20 is 3. The ends are out of order on purpose of the sorting tests, which need
        // rows that move.
        for (const int32_t koniec : {30, 10, 20})
            HarmonogramZKoncami({koniec});
        Baza().DodajEksperta();
        Baza().DodajEksperta();
        TEkspert& drugi = Ekspert(1);
        // The chosen criteria are plain pointers to objects the expert's full list owns, so they
        // hold only as long as those entries do. Two choices give this expert two criterion
        // columns, against sixteen for the first.
        drugi.ListaWybranychKryteriow = {drugi.ListaWszystkichKryteriow[0].get(),
                                         drugi.ListaWszystkichKryteriow[3].get()};
        // The hook records which schedule was to be drawn. It captures this, so it must not
        // outlive the fixture.
        HakRysujGantta() = [this](THarm_RS& wh, bool) { narysowany_ = &wh; };
        ZarejestrujOknaProgramu();
    }
    void TearDown() override
    {
        // Windows are closed while the hook and the model are still there; the hook is cleared
        // next, and the base fixture ends the model last.
        zorv::test::ZamknijOknaProgramuTestu();
        HakRysujGantta() = nullptr;
        OcenaTest::TearDown();
    }

    // Opens the window as the main window's command does.
    QWidget* Otworz()
    {
        // True comes back only when the window is created, so a second Otworz in one test would
        // fail here. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(UtworzFormeJesliNieMa(4, true));
        okno_ = FormaNr(4);
        QApplication::processEvents();
        return okno_;
    }
    static TBaza_Kryteriow& Baza() { return *BazaKryteriow(); }
    // The index is not checked; tests assert the list's size before they reach for an added
    // expert.
    static TEkspert& Ekspert(std::size_t i) { return *Baza().ListaEkspertow[i]; }
    static TStanForm4& Stan() { return *Okno<TStanForm4>(); }
    static TListaHarmonogramow& Blh() { return HistoriaRS()->BiezacaListaHarmonogramow(); }
    QStringList Texts() const { return zorv::test::ScriptedDialogs().Texts(); }

    void Kliknij(const char* przycisk) const
    {
        QTest::mouseClick(Kontrolka<QPushButton>(okno_, przycisk), Qt::LeftButton);
        QApplication::processEvents();
    }
    TStringGridView* Widok(const char* siatka) const { return Kontrolka<TStringGridView>(okno_, siatka); }
    QPoint Srodek(const char* siatka, int col, int row) const
    {
        // Arguments come column first, as in the grid's Cells, while index() takes the row first,
        // hence the swap. Row 0 is the heading and belongs to the viewport, so a heading is
        // pressed like any other cell.
        TStringGridView* w = Widok(siatka);
        return w->visualRect(w->GridModel()->index(row, col)).center();
    }
    void Nacisnij(const char* siatka, int col, int row) const
    {
        QTest::mouseClick(Widok(siatka)->viewport(), Qt::LeftButton, {}, Srodek(siatka, col, row));
        QApplication::processEvents();
    }
    void Enter(const char* siatka) const
    {
        QTest::keyClick(Widok(siatka), Qt::Key_Return);
        QApplication::processEvents();
    }
    void Wybierz(const char* combo, int i) const
    {
        // The combo signals a change only when the index differs from the current one; choosing
        // the entry already shown does not.
        Kontrolka<QComboBox>(okno_, combo)->setCurrentIndex(i);
        QApplication::processEvents();
    }
    void Strona(int i) const
    {
        Kontrolka<QTabWidget>(okno_, "PageControl2")->setCurrentIndex(i);
        QApplication::processEvents();
    }
    // The numbers in column 0 of the ratings grid, top down.
    static QStringList Numery() { return Stan().SG_OcenioneWariantyH.Cols(0).mid(1); }
    static QStringList Kolumna(int c) { return Stan().SG_OcenioneWariantyH.Cols(c).mid(1); }
    static bool Rosnaco(const QStringList& teksty, bool rosnaco)
    {
        for (qsizetype i = 1; i < teksty.size(); ++i) {
            const double a = QString(teksty[i - 1]).replace(u',', u'.').toDouble();
            const double b = QString(teksty[i]).replace(u',', u'.').toDouble();
            if (rosnaco ? a > b : a < b)
                return false;
        }
        return true;
    }

    QWidget* okno_ = nullptr;
    // The last schedule handed to the drawing hook, not owned; null until something is drawn.
    THarm_RS* narysowany_ = nullptr;
};

TEST_F(OknoOceny, OpensOnTheCriteriaPageWithHeadersExpertsAndCombos)
{
    Otworz();
    EXPECT_EQ(okno_->windowTitle(), "Ocena wielokryterialna");
    EXPECT_EQ(okno_->pos(), QPoint(20, 60));
    auto* strony = Kontrolka<QTabWidget>(okno_, "PageControl2");
    EXPECT_EQ(strony->tabText(strony->currentIndex()), "Kryteria ocen");
    EXPECT_EQ(Stan().SG_Eksperci.Rows(0), (QStringList{"Id", "Ekspert", "Znaczenie opinii"}));
    EXPECT_EQ(Stan().SG_Eksperci.Cols(1).mid(1), (QStringList{"Ekspert 1", "Ekspert 2"}));
    EXPECT_EQ(Stan().SG_KryteriaOceny.Rows(0), (QStringList{"Id", "Minimalizacja", "Waga"}));
    // One heading row and sixteen criteria.
    EXPECT_EQ(Stan().SG_KryteriaOceny.RowCount(), 17);
    EXPECT_EQ(Stan().SG_OcenioneWariantyH.Rows(0).mid(1, 3), (QStringList{"harmonogram", "Całkowita", "Eksperta"}));
    for (const char* combo : {"ComboBox_Eksperci", "Combo_Oceny"}) {
        auto* c = Kontrolka<QComboBox>(okno_, combo);
        ASSERT_EQ(c->count(), 2) << combo;
        EXPECT_EQ(c->itemText(1), "Ekspert 2") << combo;
        EXPECT_EQ(c->currentIndex(), 0) << combo;
    }
    EXPECT_FALSE(UtworzFormeJesliNieMa(4, true)) << "the window exists at most once";
}

TEST_F(OknoOceny, WithoutSchedulesRatingShowsTheMessage)
{
    // Emptied before the window opens, so the rating button meets a list of no schedules and has
    // to answer with a message instead of rating.
    Blh().clear();
    Otworz();
    Kliknij("Button2");
    EXPECT_EQ(Texts(), QStringList{"Nie utworzno jeszcze harmonogramów! "});
    EXPECT_FALSE(Baza().OcenyWyznaczone);
}

TEST_F(OknoOceny, RatingFillsOneRowPerScheduleWithTheChosenDecimals)
{
    Otworz();
    Kliknij("Button2");
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(u'|').toStdString();
    EXPECT_TRUE(Baza().OcenyWyznaczone);
    EXPECT_EQ(Kontrolka<QTabWidget>(okno_, "PageControl2")->currentIndex(), TStanForm4::kTabSh_Oceny);
    EXPECT_EQ(Numery(), (QStringList{"1", "2", "3"}));
    // Four leading columns (number, schedule, total, expert) and one for each of the first
    // expert's sixteen criteria.
    EXPECT_EQ(Stan().SG_OcenioneWariantyH.ColCount(), 4 + 16);
    const QRegularExpression cztery(QStringLiteral("^\\d+,\\d{4}$"));
    for (const QString& t : Kolumna(2))
        EXPECT_TRUE(cztery.match(t).hasMatch()) << t.toStdString();
    // Kept for the end of the test, where switching the weights off and on again must bring back
    // the same texts.
    const QStringList wazone = Kolumna(2);

    Kontrolka<QSpinBox>(okno_, "SpinEdit_MiejscPoPrzec")->setValue(1);
    const QRegularExpression jedna(QStringLiteral("^\\d+,\\d$"));
    for (const QString& t : Kolumna(2))
        EXPECT_TRUE(jedna.match(t).hasMatch()) << t.toStdString();

    // Four decimals are restored first, since both comparisons below are made on texts and would
    // fail on rounding alone.
    Kontrolka<QSpinBox>(okno_, "SpinEdit_MiejscPoPrzec")->setValue(4);
    Kontrolka<QCheckBox>(okno_, "CheckBox_ZWagami")->setChecked(false);
    EXPECT_EQ(Kolumna(2)[0], FormatFloat(QStringLiteral("0.0000"), Baza().OcenaHZagr[0].Czastkowa));
    Kontrolka<QCheckBox>(okno_, "CheckBox_ZWagami")->setChecked(true);
    EXPECT_EQ(Kolumna(2), wazone);
}

TEST_F(OknoOceny, TheSortComboFollowsTheShownExpertsColumns)
{
    Otworz();
    Kliknij("Button2");
    auto* sortowanie = Kontrolka<QComboBox>(okno_, "ComboBox_SortowanieOcen");
    EXPECT_EQ(sortowanie->count(), 2 + 16);
    // The second expert has two chosen criteria, so the grid shrinks to 4 + 2 = 6 columns and the
    // combo to 2 + 2 = 4 entries.
    Wybierz("Combo_Oceny", 1);
    const TStringGrid& sg = Stan().SG_OcenioneWariantyH;
    ASSERT_EQ(sg.ColCount(), 6);
    ASSERT_EQ(sortowanie->count(), 4);
    EXPECT_EQ(sortowanie->itemText(0), "Total");
    EXPECT_EQ(sortowanie->itemText(1), "Expert");
    EXPECT_EQ(sortowanie->itemText(2), Ekspert(1).ListaWszystkichKryteriow[0]->Symbol);
    EXPECT_EQ(sortowanie->itemText(3), Ekspert(1).ListaWszystkichKryteriow[3]->Symbol);
    // Number and schedule name are not offered for sorting, so entry n sorts grid column n + 2:
    // entry 0 is the total in column 2, entry 3 the last criterion in column 5.
    for (int wpis = 0; wpis < 4; ++wpis) {
        Wybierz("ComboBox_SortowanieOcen", wpis);
        EXPECT_TRUE(Rosnaco(Kolumna(wpis + 2), true)) << wpis << ": " << Kolumna(wpis + 2).join(u' ').toStdString();
    }
}

TEST_F(OknoOceny, HeaderPressesSortBothWaysAndEveryPressFlipsTheDirection)
{
    Otworz();
    Kliknij("Button2");
    // Everything below counts flips from this false: heading 1 makes it true, heading 2 false
    // (rising), heading 2 again true (falling), a data cell false, heading 2 true once more.
    ASSERT_FALSE(Baza().topMax);
    const QStringList przed = Numery();
    Nacisnij("SG_OcenioneWariantyH", 1, 0);
    EXPECT_EQ(Numery(), przed) << "\"harmonogram\" does not sort";
    EXPECT_TRUE(Baza().topMax);
    EXPECT_EQ(Baza().KolumnaSortowanie, 1);

    Nacisnij("SG_OcenioneWariantyH", 2, 0);
    EXPECT_FALSE(Baza().topMax);
    EXPECT_TRUE(Rosnaco(Kolumna(2), true)) << Kolumna(2).join(u' ').toStdString();
    const QStringList rosnace = Numery();
    Nacisnij("SG_OcenioneWariantyH", 2, 0);
    EXPECT_TRUE(Baza().topMax);
    EXPECT_TRUE(Rosnaco(Kolumna(2), false)) << Kolumna(2).join(u' ').toStdString();
    EXPECT_NE(Numery(), rosnace);

    const QStringList malejace = Numery();
    // Column 3, row 2 is a data cell: the direction flips but the rows stay. The next heading
    // press therefore flips back to falling and gives the same order as before.
    Nacisnij("SG_OcenioneWariantyH", 3, 2);
    EXPECT_FALSE(Baza().topMax) << "a data cell flips the direction too";
    EXPECT_EQ(Numery(), malejace) << "without sorting";
    Nacisnij("SG_OcenioneWariantyH", 2, 0);
    EXPECT_TRUE(Baza().topMax);
    EXPECT_EQ(Numery(), malejace);
}

TEST_F(OknoOceny, DoubleClickOpensTheNumberedScheduleAlsoAfterSorting)
{
    Otworz();
    Kliknij("Button2");
    // Starting from false, the first press sorts falling and the second rising, so the rows end in
    // rising order of the total.
    Nacisnij("SG_OcenioneWariantyH", 2, 0);
    Nacisnij("SG_OcenioneWariantyH", 2, 0);
    // The heading takes row 0, so a number found at index 0 stands in grid row 1.
    const int wiersz = static_cast<int>(Numery().indexOf(QStringLiteral("3"))) + 1;
    // Were schedule 3 still in row 3, a window opened by row instead of by number would pass
    // unnoticed.
    ASSERT_NE(wiersz, 3) << "the sort moved schedule 3: " << Numery().join(u' ').toStdString();
    // A double click is a press, then the second press as the double click.
    Nacisnij("SG_OcenioneWariantyH", 1, wiersz);
    // The press just made fell on a data cell, which flips the direction without moving rows, so
    // wiersz still points at schedule 3.
    QTest::mouseDClick(Widok("SG_OcenioneWariantyH")->viewport(), Qt::LeftButton, {},
                       Srodek("SG_OcenioneWariantyH", 1, wiersz));
    QApplication::processEvents();
    ASSERT_NE(FormaNr(3), nullptr);
    EXPECT_TRUE(FormaNr(3)->isVisible());
    TStanForm_k3& harmonogram = *Okno<TStanForm_k3>();
    EXPECT_EQ(harmonogram.PageControl1_ActivePageIndex, 0);
    // The combo's index equals the schedule's number, 3, while the list counts from zero and holds
    // the same schedule at 2.
    EXPECT_EQ(harmonogram.ComboBox_Warianty.ItemIndex(), 3);
    EXPECT_EQ(HistoriaRS()->WyswietlanyHarmonogram, Blh()[2].get());
    EXPECT_EQ(narysowany_, Blh()[2].get());
}

TEST_F(OknoOceny, ExpertsAreAddedRemovedAndRenamedByRow)
{
    Otworz();
    Strona(TStanForm4::kTabSh_Eksperci);
    TStringGridView* widok = Widok("SG_Eksperci");
    EXPECT_FALSE(widok->verticalHeader()->sectionsMovable());
    EXPECT_EQ(widok->dragDropMode(), QAbstractItemView::NoDragDrop);
    EXPECT_FALSE(widok->dragEnabled());

    Kliknij("Button_DodajEksperta");
    ASSERT_EQ(Baza().ListaEkspertow.size(), 3U);
    EXPECT_EQ(Ekspert(2).Nazwa, "Ekspert 3");
    EXPECT_EQ(Ekspert(2).ListaWszystkichKryteriow.size(), 16U);
    EXPECT_EQ(Stan().SG_Eksperci.RowCount(), 4);
    EXPECT_EQ(Kontrolka<QComboBox>(okno_, "Combo_Oceny")->count(), 3);
    EXPECT_EQ(Kontrolka<QComboBox>(okno_, "ComboBox_Eksperci")->itemText(2), "Ekspert 3");

    // SetCells changes only the grid's text; the expert gets the name when Enter is sent. Column
    // comes first, so (1, 1) is the name of the first expert.
    Stan().SG_Eksperci.SetCells(1, 1, QStringLiteral("Kierownik"));
    Enter("SG_Eksperci");
    EXPECT_EQ(Ekspert(0).Nazwa, "Kierownik");
    EXPECT_EQ(Kontrolka<QComboBox>(okno_, "ComboBox_Eksperci")->itemText(0), "Kierownik");
    Stan().SG_Eksperci.SetCells(1, 3, QStringLiteral("Technolog"));
    // The event is sent straight to the view, so the test does not depend on which widget really
    // has the focus off screen.
    QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widok, &wyjscie);
    EXPECT_EQ(Ekspert(2).Nazwa, "Technolog") << "read back on leaving the grid";

    // Row 2 is the expert at index 1, named E2 in the question. Once it is gone, the renamed third
    // expert moves down to index 1.
    Stan().SG_Eksperci.SetRow(2);
    Kliknij("Button_UsunEksperta");
    EXPECT_EQ(Texts(), QStringList{"Would you like to DELETE the Expert from position E2?"});
    ASSERT_EQ(Baza().ListaEkspertow.size(), 2U);
    EXPECT_EQ(Ekspert(1).Nazwa, "Technolog");
    // The first press takes the list from two to one; the second must leave that one in place.
    Kliknij("Button_UsunEksperta");
    Kliknij("Button_UsunEksperta");
    EXPECT_EQ(Baza().ListaEkspertow.size(), 1U) << "the last expert stays";
}

TEST_F(OknoOceny, CriteriaWeightsApplyOnEnterAndInvalidDataStopTheRating)
{
    Otworz();
    Nacisnij("SG_KryteriaOceny", 1, 2);
    // The press takes column then row, index() row then column, so both name column 1 of the
    // second criterion. Only the weight in column 2 may be edited.
    EXPECT_FALSE(Widok("SG_KryteriaOceny")->GridModel()->flags(Widok("SG_KryteriaOceny")->GridModel()->index(2, 1)) &
                 Qt::ItemIsEditable);
    Nacisnij("SG_KryteriaOceny", 2, 2);
    EXPECT_TRUE(Widok("SG_KryteriaOceny")->GridModel()->flags(Widok("SG_KryteriaOceny")->GridModel()->index(2, 2)) &
                Qt::ItemIsEditable);
    // Row 2 is the criterion at index 1. One half is exact in binary, so the weight can be
    // compared without a tolerance.
    Stan().SG_KryteriaOceny.SetCells(2, 2, QStringLiteral("0,5"));
    Enter("SG_KryteriaOceny");
    EXPECT_EQ(Ekspert(0).ListaWszystkichKryteriow[1]->Waga, 0.5);

    // No Enter follows, so the bad text is still in the grid when the rating is asked for and must
    // stop it.
    Stan().SG_Eksperci.SetCells(2, 1, QStringLiteral("abc"));
    Strona(TStanForm4::kTabSh_Oceny);
    Kliknij("Button2");
    EXPECT_EQ(Texts(), (QStringList{"błąd: BAZA_KRYTERIOW.Ekspert_AktualizujDane", "Sprawdź parametry eksperta"}));
    EXPECT_FALSE(Baza().OcenyWyznaczone);
}

TEST_F(OknoOceny, CriteriaGroupsAddRemoveAndRestore)
{
    Otworz();
    Strona(TStanForm4::kTabSheet_GrupyKryteriowOceny);
    EXPECT_EQ(Stan().SG_GrupyKryteriow.RowCount(), 5);
    Kliknij("Button7");
    // Four groups exist at the start; the new one goes to the end with Idi 4, its index in the
    // list, and appears in grid row 5. Its sixteen criterion cells begin at column 3 and are all
    // switched on.
    ASSERT_EQ(Baza().ListaGrupKryteriowOceny.size(), 5U);
    EXPECT_EQ(Baza().ListaGrupKryteriowOceny.back()->Idi, 4);
    EXPECT_EQ(Stan().SG_GrupyKryteriow.Rows(5).mid(3), QStringList(16, QStringLiteral("Tak")));
    EXPECT_FALSE(Kontrolka<QPushButton>(okno_, "Button6")->isVisible());

    // Groups in rows 1 and 2 cannot be deleted, so the count stays at five for both.
    for (const int wiersz : {1, 2}) {
        Stan().SG_GrupyKryteriow.SetRow(wiersz);
        Kliknij("Button8");
        EXPECT_EQ(Baza().ListaGrupKryteriowOceny.size(), 5U) << wiersz;
    }
    Nacisnij("SG_GrupyKryteriow", 1, 2);
    EXPECT_FALSE(Stan().SG_GrupyKryteriow.Options() & goEditing) << "the fixed groups are not editable";
    // Editing is switched for the whole grid by the cell pressed, so the press has to come before
    // the options are read. Row 5 is the added group.
    Nacisnij("SG_GrupyKryteriow", 1, 5);
    EXPECT_TRUE(Stan().SG_GrupyKryteriow.Options() & goEditing);
    Stan().SG_GrupyKryteriow.SetRow(5);
    Kliknij("Button8");
    EXPECT_EQ(Baza().ListaGrupKryteriowOceny.size(), 4U);

    // Two additions raise the count from four to six, and restoring brings it back to four.
    Kliknij("Button7");
    Kliknij("Button7");
    Kliknij("Button5");
    EXPECT_EQ(Baza().ListaGrupKryteriowOceny.size(), 4U);
    EXPECT_EQ(Stan().SG_GrupyKryteriow.RowCount(), 5);
}

TEST_F(OknoOceny, TheGroupsGridPaintsTakPaleGreen)
{
    Otworz();
    Strona(TStanForm4::kTabSheet_GrupyKryteriowOceny);
    // Pixels can be read only from cells in view, so the window is widened and its layout settled
    // before the grab.
    okno_->resize(1400, 500);
    QApplication::processEvents();
    const TStringGrid& sg = Stan().SG_GrupyKryteriow;
    // The colours expected below follow from these texts, so the test stops here if the starting
    // groups differ.
    ASSERT_EQ(sg.Cells(3, 2), "Tak");
    ASSERT_EQ(sg.Cells(3, 1), "Nie");
    TStringGridView* widok = Widok("SG_GrupyKryteriow");
    const QImage obraz = widok->viewport()->grab().toImage();
    // Takes column then row and reads two pixels in from the left edge at half height, beside the
    // text and off the cell's border.
    const auto piksel = [&](int c, int r) {
        const QRect k = widok->visualRect(widok->GridModel()->index(r, c));
        return obraz.pixelColor(k.left() + 2, k.center().y());
    };
    EXPECT_EQ(piksel(3, 2), QColor(152, 251, 152));
    EXPECT_EQ(piksel(3, 1), ToQColor(clBtnFace));
    EXPECT_EQ(piksel(1, 3), ToQColor(clWindow));
}

TEST_F(OknoOceny, EachGridsMenuSavesThatGridAsCsv)
{
    Otworz();
    Strona(TStanForm4::kTabSh_Eksperci);
    // Declared before the QFile, so it is destroyed after it: the file is closed by the time the
    // directory is removed.
    QTemporaryDir katalog;
    TDialogAnswer plik;
    // The name is given without a suffix, while the file is looked for as eksperci.csv: saving has
    // to add the extension. The answer is queued before the menu entry asks for it.
    plik.Files = QStringList{katalog.filePath(QStringLiteral("eksperci"))};
    zorv::test::ScriptedDialogs().Answer(plik);
    // Emitting the signal stands in for a right click. The menu must open without blocking, or the
    // lines that trigger its entry would not be reached.
    emit Widok("SG_Eksperci")->customContextMenuRequested(QPoint(5, 5));
    auto* menu = Kontrolka<QMenu>(okno_, "PopupMenu1");
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), "Zapisz do *.csv");
    menu->actions().front()->trigger();
    menu->close();
    QFile csv(katalog.filePath(QStringLiteral("eksperci.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray naglowek = csv.readLine();
    // Fields are parted by semicolons, and the heading that contains a space is quoted.
    EXPECT_TRUE(naglowek.startsWith("Id;Ekspert;\"Znaczenie opinii\"")) << naglowek.toStdString();
}

class PorownanieKryteriow : public OknoOceny {
protected:
    void SetUp() override
    {
        OknoOceny::SetUp();
        // Cut before the window opens, so that its grids are built from three criteria. The matrix
        // then has 1 + 3 + 2 = 6 columns: row headings, the criteria, Suma and the weight.
        Ekspert(0).ListaWszystkichKryteriow.resize(3);
        Otworz();
        Strona(TStanForm4::kCompare_Criteria);
    }
    static TStringGrid& Macierz() { return Stan().SG_StopnieWaznosci; }
    void Zaznacz(bool on) const
    {
        Kontrolka<QCheckBox>(okno_, "CheckBox2")->setChecked(on);
        QApplication::processEvents();
    }
};

TEST_F(PorownanieKryteriow, TheCheckBoxEnablesTheMatrixAndItsControls)
{
    const char* kontrolki[] = {"SG_StopnieWaznosci", "ComboBox_StopnieWaznosci", "Button_DStopnieWaznosci",
                               "Button_SetStopnieWaznosci"};
    for (const char* k : kontrolki)
        EXPECT_FALSE(Kontrolka<QWidget>(okno_, k)->isEnabled()) << k;
    // Copying the weights stays available whether or not the comparison is switched on.
    EXPECT_TRUE(Kontrolka<QWidget>(okno_, "Button1")->isEnabled());
    Zaznacz(true);
    EXPECT_TRUE(Baza().WeightByCompareCriteria());
    for (const char* k : kontrolki)
        EXPECT_TRUE(Kontrolka<QWidget>(okno_, k)->isEnabled()) << k;
    Zaznacz(false);
    for (const char* k : kontrolki)
        EXPECT_FALSE(Kontrolka<QWidget>(okno_, k)->isEnabled()) << k;
}

TEST_F(PorownanieKryteriow, OnlyCellsAboveTheDiagonalOutsideSumaAreEditable)
{
    Zaznacz(true);
    ASSERT_EQ(Macierz().ColCount(), 6);
    // Criteria fill columns and rows 1 to 3. Cells (2, 1) and (3, 2) lie above the diagonal, (1,
    // 2) is the mirror of the first, (2, 2) is on the diagonal and (4, 1) is in Suma.
    const struct {
        int col;
        int row;
        bool edycja;
    } komorki[] = {{2, 1, true}, {3, 2, true}, {1, 2, false}, {2, 2, false}, {4, 1, false}};
    for (const auto& k : komorki) {
        Nacisnij("SG_StopnieWaznosci", k.col, k.row);
        EXPECT_EQ(static_cast<bool>(Macierz().Options() & goEditing), k.edycja) << k.col << "," << k.row;
    }
}

TEST_F(PorownanieKryteriow, EqualDegreesGiveEqualWeightsAndSetCopiesThem)
{
    Zaznacz(true);
    Kliknij("Button_SetStopnieWaznosci");
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(Macierz().Cells(c, r), r == c ? "-------" : "0,5") << c << "," << r;
    // With every pair at one half, no criterion outweighs another, so each gets 1/3, printed to
    // six decimals.
    EXPECT_EQ(Macierz().Cols(5).mid(1), QStringList(3, QStringLiteral("0,333333")));
    Kliknij("Button1");
    EXPECT_EQ(Stan().SG_KryteriaOceny.Cols(2).mid(1), QStringList(3, QStringLiteral("0,333333")));
}

TEST_F(PorownanieKryteriow, TypedDegreesAreNormalisedOnEnter)
{
    Zaznacz(true);
    // The text typed, the cell after Enter and its mirror across the diagonal. The two always add
    // up to 1: 7 becomes 0,75 and leaves 0,25, while 0,4 stays and leaves 0,6. Whole numbers are
    // not scaled by size, as 3 gives 1 but 7 only 0,75.
    const struct {
        const char* wpis;
        const char* komorka;
        const char* lustro;
    } przypadki[] = {{"7", "0,75", "0,25"}, {"5", "0,5", "0,5"}, {"2", "0,25", "0,75"},
                     {"3", "1", "0"},       {"-1", "0", "1"},    {"0,4", "0,4", "0,6"}};
    for (const auto& p : przypadki) {
        // Column 2, row 1 is above the diagonal; its mirror is column 1, row 2. Each case
        // overwrites the one before it.
        Macierz().SetCells(2, 1, QString::fromLatin1(p.wpis));
        Enter("SG_StopnieWaznosci");
        EXPECT_EQ(Macierz().Cells(2, 1), p.komorka) << p.wpis;
        EXPECT_EQ(Macierz().Cells(1, 2), p.lustro) << p.wpis;
    }
}

TEST_F(PorownanieKryteriow, RandomDegreesRepeatUnderOneSeedAndUseTheChosenSet)
{
    Zaznacz(true);
    // The cells off the diagonal of draws under seeds 1 .. 8.
    const auto losuj = [&](int zbior) {
        Wybierz("ComboBox_StopnieWaznosci", zbior);
        QSet<QString> wartosci;
        QStringList kolejne;
        for (uint32_t ziarno = 1; ziarno <= 8; ++ziarno) {
            // Set again before each draw, so a matrix depends on its seed alone and not on earlier
            // draws. Eight seeds with six cells off the diagonal give 48 texts.
            RandSeed = ziarno;
            Kliknij("Button_DStopnieWaznosci");
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c)
                    if (c != r) {
                        wartosci.insert(Macierz().Cells(c, r));
                        kolejne << Macierz().Cells(c, r);
                    }
        }
        return std::make_pair(wartosci, kolejne);
    };
    auto [piatki, kolejnePiatek] = losuj(1);
    // The ordered list is compared, since a set would hide values that changed places.
    EXPECT_EQ(losuj(1).second, kolejnePiatek) << "one seed, one matrix";
    // A quarter value exists only in the larger set, so finding one proves the combo's choice was
    // used. This has to come before subtract, which empties the set in place.
    EXPECT_TRUE(piatki.contains("0,25") || piatki.contains("0,75")) << "the five-value set is used";
    EXPECT_TRUE(piatki.subtract({"0", "0,25", "0,5", "0,75", "1"}).isEmpty());
    // An empty remainder means no value from outside the set was drawn, not that each of its
    // values was.
    auto trojki = losuj(0).first;
    EXPECT_TRUE(trojki.subtract({"0", "0,5", "1"}).isEmpty());
}

} // namespace
