/*
 * Drives the orders page of a running window by simulated clicks, keys and menu commands, then
 * compares three things: the program's order list, the text held by the grids and, in places, the
 * painted pixels. A base fixture opens the window and looks up the orders grid and the instances
 * grid; a derived one enlarges the list to ten orders and counts refresh requests. Model order i
 * stands in grid row i + 1, because row 0 holds the headings. Orders changed directly in the model
 * reach the grid through Wypelnij, while a typed cell reaches the model when it is applied.
 * Dialogs are answered from a script and recorded, and program hooks replaced by a test must not
 * outlive the locals they capture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <iostream>
#include <vector>

#include "app/hakoknagrafu.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/gui/rejestrokien.h"
#include "model/odswiezaniewidokow.h"
#include "platform/pump.h"
#include "model/gui/menutonacji.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "platform/scripteddialogs.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "support/czaswatku.h"
#include "support/kontrolkiokna.h"
#include "support/oknoprogramufixture.h"
#include "support/testenvironment.h"
#include "support/zrzutmodelu.h"
#include "ui/tform9.h"
#include "ui/tform_k1.h"
#include "views/odswiezanieokien.h"

namespace {

using zorv::test::Kontrolka;
using zorv::test::TCzasWatku;
using zorv::test::ScriptedDialogs;

// Fixture for the page with the window open and both grids found. The tests start from four
// orders, Alfa, Beta, Gamma and Delta, and reach them through zlecenia, whose pointers keep naming
// the same orders when the program's list is rearranged.
class StronaZlecen : public zorv::test::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        // As in the program: what the model changes, the grids show again.
        ZainstalujOdswiezanieOkien();
        // A fatal failure here leaves SetUp at once and GoogleTest then skips the test body, so no
        // body runs with the grid pointers still null. TearDown runs all the same.
        ASSERT_NE(Otworz(), nullptr);
        zlecen = Widok("SG_ZleceniaP");
        podprocesow = Widok("SG_ZleceniaPodprocesy");
    }
    // The program's one tone menu goes with the test that showed it.
    void TearDown() override
    {
        // The pump hook goes first: the Esc test leaves one that refers to locals of its finished
        // body, and a pump during the rest of the teardown would call it.
        SetPumpHook(nullptr);
        UsunOdswiezanieOkien();
        FreeToneMenu();
        OknoProgramuTest::TearDown();
    }

    // The names in list order, so that one comparison checks which orders exist, how many there
    // are and how they are arranged.
    QStringList Nazwy() const
    {
        QStringList n;
        for (const auto& z : Program().ListaZlecenP)
            n << z->Nazwa;
        return n;
    }
    void Klik(const char* przycisk) const
    {
        // The click is delivered synchronously; the processEvents after it lets posted events,
        // such as repaints, run before the caller looks at the result.
        QTest::mouseClick(Kontrolka<QAbstractButton>(okno, przycisk), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Takes the column first, then the row, the reverse of QModelIndex calls. Row 0 is the heading
    // row, so (15, 0) double-clicks a heading and (3, 2) a cell of the second order.
    void PodwojnyKlik(int col, int row) const
    {
        const QPoint p = Srodek(zlecen, col, row);
        QTest::mouseClick(zlecen->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(zlecen->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    // The item of the order submenu, chosen as the planner chooses it.
    void Polecenie(const char* podmenu, const QString& pozycja) const
    {
        for (QAction* a : Kontrolka<QMenu>(okno, podmenu)->actions()) {
            // The text must match exactly, accents and dots included. The first match is triggered
            // and ends the search; if nothing matches, the failure is recorded without stopping
            // the test, so the checks after it still run.
            if (a->text() == pozycja) {
                a->trigger();
                QApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << podmenu << " " << pozycja.toStdString();
    }
    // Pixels of the cell's inner rectangle that have the colour.
    static int Piksele(const QImage& obraz, const QRect& komorka, QRgb kolor)
    {
        int n = 0;
        // The margins keep grid lines and cell edges out of the count. As QRect's right() and
        // bottom() are inclusive, a 100 by 20 cell at (0, 0) is scanned for x 3 to 95 and y 2 to
        // 17, which is 1488 pixels. The match is exact, so blended edges of smoothed text do not
        // count.
        for (int y = komorka.top() + 2; y < komorka.bottom() - 1; ++y)
            for (int x = komorka.left() + 3; x < komorka.right() - 3; ++x)
                n += obraz.pixel(x, y) == kolor;
        return n;
    }
    // Pixels of the cell in the complement of its background (its
    // top-left inner pixel): the text's.
    static int PikseleTekstu(const QImage& obraz, const QRect& komorka)
    {
        // The sampled pixel lies outside the rectangle that Piksele scans, so text drawn there
        // cannot be taken for the background. A white cell gives black as the text colour, and a
        // red one (255, 0, 0) gives (0, 255, 255).
        const QRgb tlo = obraz.pixel(komorka.left() + 1, komorka.top() + 1);
        return Piksele(obraz, komorka, qRgb(255 - qRed(tlo), 255 - qGreen(tlo), 255 - qBlue(tlo)));
    }
    QImage Obraz(TStringGridView* widok) const
    {
        // A fixed size makes the pictures comparable between calls, and the events are processed
        // so that the new layout is in force before the grab. RGB32 has an opaque alpha in every
        // pixel, which lets Piksele compare directly with qRgb values.
        okno->resize(1400, 700);
        QApplication::processEvents();
        return widok->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRect Komorka(TStringGridView* widok, int col, int row) const
    {
        // visualRect answers in viewport coordinates for the present scroll position, hence the
        // scroll first. The rectangle fits a picture taken at that same position; if the view
        // scrolls in between, the two no longer belong together.
        widok->scrollTo(widok->model()->index(row, col));
        return widok->visualRect(widok->model()->index(row, col));
    }

    // Both grids are looked up in the window, not created here, so the fixture does not delete
    // them and must not use them once the window is gone.
    TStringGridView* zlecen = nullptr;
    TStringGridView* podprocesow = nullptr;
};

TEST_F(StronaZlecen, PaintsColoursStatusesGrowingRowsAndAmpersandsByPixels)
{
    // The same six ampersands go into an order name and a process name, since the two grids are
    // expected to draw them differently. The four-line name belongs to the fourth order, grid row
    // 4, whose height is compared with the one-line row 3.
    zlecenia[0]->Nazwa = QStringLiteral("&&&&&&");
    p3->Nazwa = QStringLiteral("&&&&&&");
    zlecenia[3]->Nazwa = QStringLiteral("1\n2\n3\n4");
    okno->Wypelnij();
    // This first picture is taken for its side effects: the window gets its final size and is
    // painted once before the row heights are read. The pixels are counted in the second picture.
    const QImage przed = Obraz(zlecen);
    EXPECT_GT(zlecen->rowHeight(4), zlecen->rowHeight(3) + 8);
    const QImage obraz = Obraz(zlecen);

    // The colour column in the order's colour with the complementary text.
    const QRect kolor = Komorka(zlecen, 17, 1);
    // A third of the whole cell is enough, because the text and the margins left out by Piksele
    // take their share of the area.
    EXPECT_GT(Piksele(obraz, kolor, qRgb(255, 0, 0)), kolor.width() * kolor.height() / 3);
    EXPECT_GT(Piksele(obraz, kolor, qRgb(0, 255, 255)), 5);
    // Red text for the locked order, silver for the one not considered.
    EXPECT_GT(Piksele(obraz, Komorka(zlecen, 1, 2), qRgb(255, 0, 0)), 5);
    EXPECT_EQ(Piksele(obraz, Komorka(zlecen, 1, 2), qRgb(192, 192, 192)), 0);
    EXPECT_GT(Piksele(obraz, Komorka(zlecen, 1, 3), qRgb(192, 192, 192)), 5);
    // Row 4 is the countercheck: an order that is not locked must have no red text, or the red
    // found in row 2 would prove nothing.
    EXPECT_EQ(Piksele(obraz, Komorka(zlecen, 1, 4), qRgb(255, 0, 0)), 0);

    // Six ampersands: three as mnemonics in the orders grid, six drawn
    // as they are in the instances grid (the process's name).
    const int mnemoniki = PikseleTekstu(obraz, Komorka(zlecen, 1, 1));
    const QImage instancje = Obraz(podprocesow);
    ASSERT_EQ(Stan().SG_ZleceniaPodprocesy.Cells(4, 1), QStringLiteral("&&&&&&"));
    const int doslowne = PikseleTekstu(instancje, Komorka(podprocesow, 4, 1));
    EXPECT_GT(mnemoniki, 10);
    // Six drawn characters should have about twice the pixels of three. The factor of one and a
    // half leaves room for differences in rendering: with 40 pixels in the orders grid, more than
    // 60 are needed here. Were both grids to treat the ampersand alike, the counts would be about
    // equal and this would fail.
    EXPECT_GT(doslowne, mnemoniki * 3 / 2);
    // The instance grid's first five columns have the fixed colour.
    const QRgb tloStale = instancje.pixel(Komorka(podprocesow, 4, 1).topLeft() + QPoint(1, 1));
    const QRgb tloDanych = instancje.pixel(Komorka(podprocesow, 5, 1).topLeft() + QPoint(1, 1));
    EXPECT_NE(tloStale, tloDanych);
    EXPECT_EQ(tloDanych, qRgb(255, 255, 255));
    (void)przed;
}

TEST_F(StronaZlecen, PackageCopiesComeInPackageOrder)
{
    struct TPrzypadek {
        const char* n;
        int razy;
    };
    // The number typed is how many copies are added to the package, not the final multiple. Three
    // orders with "2" become nine and the grid has ten rows; "x" is no number and counts as one
    // copy, giving six; "0" adds nothing.
    for (const TPrzypadek& p : {TPrzypadek{"2", 2}, TPrzypadek{"x", 1}, TPrzypadek{"0", 0}}) {
        // Cuts the list back to its first three orders, so each case starts from the same package
        // whatever the one before added.
        while (Program().ListaZlecenP.size() > 3)
            Program().UsunZlecenieP(3);
        okno->Wypelnij();
        const QStringList pakiet = Nazwy();
        Kontrolka<QLineEdit>(okno, "Edit_ZwielokrotnieniePakietuZlecen")->setText(QString::fromLatin1(p.n));
        Klik("Button6");
        QStringList oczekiwane = pakiet;
        for (int k = 0; k < p.razy; ++k)
            oczekiwane += pakiet;
        EXPECT_EQ(Nazwy(), oczekiwane) << p.n;
        EXPECT_EQ(zlecen->model()->rowCount(), oczekiwane.size() + 1) << p.n;
    }
}

// Ten orders, the package a planner multiplies.
class PakietZlecen : public StronaZlecen {
protected:
    // Adds six orders to the four of the base fixture, which makes the package of ten that the
    // expected totals rest on.
    void SetUp() override
    {
        StronaZlecen::SetUp();
        ZainstalujOknoPostepu();
        for (int i = 0; i < 6; ++i)
            Program().DodajZlecenieP(p3, nullptr, true);
        okno->Wypelnij();
        // Every request to show the orders again is counted on its way.
        const THakOdswiezWidok okna = HakOdswiezWidok();
        HakOdswiezWidok() = [this, okna](TWidokModelu widok, int32_t wiersz) {
            if (widok == TWidokModelu::Zlecenia)
                ++odswiezenZlecen;
            okna(widok, wiersz);
        };
        Kontrolka<QLineEdit>(okno, "Edit_ZwielokrotnieniePakietuZlecen")->setText(QStringLiteral("1000"));
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, the progress window before the page it was
        // added to.
        UsunOknoPostepu();
        StronaZlecen::TearDown();
    }
    int odswiezenZlecen = 0;
};

// Each copy showing the whole grid again made the command quadratic.
TEST_F(PakietZlecen, AThousandCopiesFillTheOrdersGridOnce)
{
    TCzasWatku czas;
    Klik("Button6");
    const qint64 ms = czas.elapsed();
    std::cout << "[ figure ] 1000 copies of a 10-order package: " << ms << " ms\n";
    // Ten orders and a thousand copies of ten make 10010, and the heading row makes 10011 grid
    // rows. The last row must show the name of the tenth order, as the last copy ends with the
    // package's last order.
    EXPECT_EQ(Program().ListaZlecenP.size(), 10010u);
    EXPECT_EQ(odswiezenZlecen, 1);
    EXPECT_EQ(zlecen->model()->rowCount(), 10011);
    EXPECT_EQ(Stan().SG_ZleceniaP.Cells(1, 10010), Program().ListaZlecenP[9]->Nazwa);
    // A quadratic copy takes minutes here.
    EXPECT_LT(ms, 20000);
}

// More than a few thousand new orders show the progress bar, which names
// Esc; Esc stops the copying between two orders, the copies made stay and
// are shown, and the model is left to other commands again.
TEST_F(PakietZlecen, ALongCopyShowsItsProgressAndEscStopsIt)
{
    QString tekst;
    bool widoczne = false;
    bool zajety = false;
    // Esc once the bar has reached the hundredth copy.
    SetPumpHook([&] {
        QWidget* postep = FormaNr(11);
        if (!tekst.isEmpty() || !postep)
            return;
        const QString etykieta = Kontrolka<QLabel>(postep, "Label1")->text();
        // The space after 100 matters: without it the labels for 1000 and above would match as
        // well.
        if (!etykieta.startsWith(QStringLiteral("Kopiowanie zleceń: 100 ")))
            return;
        tekst = etykieta;
        widoczne = postep->isVisible();
        zajety = IsBusy();
        QTest::keyClick(postep, Qt::Key_Escape);
    });
    Klik("Button6");
    EXPECT_EQ(tekst, QStringLiteral("Kopiowanie zleceń: 100 z 10000 (Esc - przerwij)"));
    EXPECT_TRUE(widoczne);
    EXPECT_TRUE(zajety);
    // The ten original orders and the hundred copied before Esc; the heading row makes 111. The
    // single refresh shows that a stopped copy also fills the grid once, at its end.
    EXPECT_EQ(Program().ListaZlecenP.size(), 110u);
    EXPECT_EQ(zlecen->model()->rowCount(), 111);
    EXPECT_EQ(odswiezenZlecen, 1);
    EXPECT_FALSE(FormaNr(11)->isVisible());
    EXPECT_FALSE(O_S->Stop);
    EXPECT_FALSE(IsBusy());
}

TEST_F(StronaZlecen, CopyGoesAfterTheCurrentRowAndRemovalKeepsTheLastOrder)
{
    // Row 2 is Beta, so the copy lands at index 2 and pushes Gamma to index 3. The pointer check
    // tells the copy from the order that stood there before.
    Stan().SG_ZleceniaP.SetRow(2);
    Klik("Button_Z_Add");
    ASSERT_EQ(Program().ListaZlecenP.size(), 5u);
    EXPECT_EQ(Nazwy()[0], QStringLiteral("Alfa"));
    EXPECT_EQ(Nazwy()[1], QStringLiteral("Beta"));
    EXPECT_EQ(Nazwy()[3], QStringLiteral("Gamma"));
    EXPECT_NE(Program().ListaZlecenP[2].get(), zlecenia[2]);

    // Removing asks the schedules about the order of the current row.
    std::vector<TZlecenieProd*> pytane;
    // Stands in for the schedules and records the order it is asked about; returning true lets the
    // removal go on. It refers to a local vector, so it is cleared at the end of the test.
    Program().Harmonogramy.UsunZlecenieZHarmonogramu = [&pytane](TZlecenieProd* z) {
        pytane.push_back(z);
        return true;
    };
    // After the insertion Gamma is in row 4, yet it is still zlecenia[2]. The removal may have
    // destroyed it by the time of the check, so its address is compared and nothing is read
    // through it.
    Stan().SG_ZleceniaP.SetRow(4);
    Klik("Button_Z_Remove");
    ASSERT_EQ(pytane.size(), 1u);
    EXPECT_EQ(pytane.front(), zlecenia[2]);
    EXPECT_EQ(Program().ListaZlecenP.size(), 4u);
    while (Program().ListaZlecenP.size() > 1)
        Klik("Button_Z_Remove");
    // One click more than there are orders to remove: the last order has to stay, with its row
    // under the headings.
    Klik("Button_Z_Remove");
    EXPECT_EQ(Program().ListaZlecenP.size(), 1u);
    EXPECT_EQ(zlecen->model()->rowCount(), 2);
    Program().Harmonogramy.UsunZlecenieZHarmonogramu = nullptr;
}

TEST_F(StronaZlecen, RemovingAStartedOrderAsksAndKeepsIt)
{
    THistoriaRS& historia = *HistoriaRS();
    historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr));
    // Every field of the schedule lies before the event-table time.
    const auto czas = Program().Harmonogramy.CzasTablicyZdarzen;
    Program().Harmonogramy.CzasTablicyZdarzen = [] { return 1000000; };
    Stan().SG_ZleceniaP.SetRow(2);
    Klik("Button_Z_Remove");
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // would skip a later restore.
    Program().Harmonogramy.CzasTablicyZdarzen = czas;
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records().front().Text,
              QStringLiteral("Zlecenie zostało już rozpoczęte\r- zostaną usunięte tylko zaplanowane operacje"));
    EXPECT_EQ(Nazwy(), (QStringList{"Alfa", "Beta", "Gamma", "Delta"}));
    historia.Czyszczenie();
}

TEST_F(StronaZlecen, TheSpinButtonsMoveTheSelectedOrder)
{
    // The selection has to travel with the order, or the later clicks would move another one. Beta
    // goes from row 2 to row 1, then down twice to row 3, passing Alfa and then Gamma.
    Stan().SG_ZleceniaP.SetRow(2);
    Klik("UpDown1_Gora");
    EXPECT_EQ(Nazwy(), (QStringList{"Beta", "Alfa", "Gamma", "Delta"}));
    EXPECT_EQ(Stan().SG_ZleceniaP.Row(), 1);
    Klik("UpDown1_Dol");
    Klik("UpDown1_Dol");
    EXPECT_EQ(Nazwy(), (QStringList{"Alfa", "Gamma", "Beta", "Delta"}));
    EXPECT_EQ(Stan().SG_ZleceniaP.Row(), 3);
}

TEST_F(StronaZlecen, StatusChangesTouchOnlyTheirStatus)
{
    struct TPrzypadek {
        const char* pozycja;
        const char* po;
    };
    // Each row is the whole result from the start "pbnp", so a command that also touched another
    // status would show. For example "b->n" turns the second letter alone and gives "pnnp".
    const TPrzypadek przypadki[] = {
        {"p->n", "nbnn"}, {"b->n", "pnnp"}, {"n->p", "pbpp"}, {"n->b", "pbbp"},
    };
    const char poczatek[] = "pbnp";
    for (const TPrzypadek& p : przypadki) {
        // The statuses are set afresh for each case. The bound of 4 leaves out the terminating
        // zero of the array.
        for (int i = 0; i < 4; ++i)
            zlecenia[i]->Status = QLatin1Char(poczatek[i]);
        Polecenie("ZmianaStatusowZlecen1", QString::fromLatin1(p.pozycja));
        QString statusy;
        for (const auto& z : Program().ListaZlecenP)
            statusy += z->Status;
        EXPECT_EQ(statusy, QString::fromLatin1(p.po)) << p.pozycja;
        EXPECT_EQ(Stan().SG_ZleceniaP.Cells(18, 2), QString(zlecenia[1]->Status)) << p.pozycja;
    }
}

TEST_F(StronaZlecen, BulkChangesReachEveryOrder)
{
    struct TPrzypadek {
        const char* podmenu;
        QString pozycja;
        std::function<bool(const TZlecenieProd&)> sprawdz;
    };
    // The order of the rows matters: within a submenu, each command after the first starts from a
    // different value that the one before gave to all orders, so a command doing nothing would
    // fail. Group 1 comes last, and the grid is checked for it after the loop.
    const std::vector<TPrzypadek> przypadki = {
        {"ZmianaStrategii1", "Wszystkie Backward",
         [](const TZlecenieProd& z) { return z.StrategiaHarm == QStringLiteral("Backward"); }},
        {"ZmianaStrategii1", "Wszystkie Forward",
         [](const TZlecenieProd& z) { return z.StrategiaHarm == QStringLiteral("Forward"); }},
        {"ZmianaPrzeplywu1", "Niezależny", [](const TZlecenieProd& z) { return z.RodzajPrzeplywu == 2; }},
        {"ZmianaPrzeplywu1", "Szereg.-Niezal", [](const TZlecenieProd& z) { return z.RodzajPrzeplywu == 3; }},
        {"ZmianaPrzeplywu1", "Szeregowy", [](const TZlecenieProd& z) { return z.RodzajPrzeplywu == 1; }},
        {"ZmianaGrupyKryteriowOceny1", "Wszystkie do grupy 0",
         [](const TZlecenieProd& z) { return z.IdGrupyKryteriowOceny == 0; }},
        {"ZmianaGrupyKryteriowOceny1", "Wszystkie do grupy 1",
         [](const TZlecenieProd& z) { return z.IdGrupyKryteriowOceny == 1; }},
    };
    // One order in each field is made to differ beforehand, so the commands start from a mixed
    // list.
    zlecenia[2]->StrategiaHarm = QStringLiteral("Backward");
    zlecenia[1]->RodzajPrzeplywu = 3;
    zlecenia[3]->IdGrupyKryteriowOceny = 4;
    for (const TPrzypadek& p : przypadki) {
        Polecenie(p.podmenu, p.pozycja);
        for (const auto& z : Program().ListaZlecenP)
            EXPECT_TRUE(p.sprawdz(*z)) << p.pozycja.toStdString() << " " << z->Nazwa.toStdString();
    }
    EXPECT_EQ(Stan().SG_ZleceniaP.Cells(19, 4), QStringLiteral("1"));
}

TEST_F(StronaZlecen, InputBoxAnswersSetGroupsAndDueDatesOrNothing)
{
    struct TPrzypadek {
        const char* podmenu;
        const char* pozycja;
        bool przyjete;
        const char* odpowiedz;
        int32_t termin;
        int32_t grupa;
    };
    // 100 and 3 are the values set before each case, so they mean "unchanged". A due date of "0",
    // "abc" or "-4" is refused, whereas a group that is no number, "siedem", becomes 1. A
    // cancelled box changes nothing, even with a usable number in it.
    const TPrzypadek przypadki[] = {
        {"ZmianaTerminowDyrektywnych1", "Wszystkich zleceń", true, "0", 100, 3},
        {"ZmianaTerminowDyrektywnych1", "Wszystkich zleceń", true, "abc", 100, 3},
        {"ZmianaTerminowDyrektywnych1", "Wszystkich zleceń", true, "-4", 100, 3},
        {"ZmianaTerminowDyrektywnych1", "Wszystkich zleceń", false, "40", 100, 3},
        {"ZmianaTerminowDyrektywnych1", "Wszystkich zleceń", true, "25", 25, 3},
        {"ZmianaGrupyKryteriowOceny1", "Wszystkie do grupy ...", true, "7", 100, 7},
        {"ZmianaGrupyKryteriowOceny1", "Wszystkie do grupy ...", true, "siedem", 100, 1},
        {"ZmianaGrupyKryteriowOceny1", "Wszystkie do grupy ...", false, "9", 100, 3},
    };
    for (const TPrzypadek& p : przypadki) {
        for (TZlecenieProd* z : zlecenia) {
            z->SetDueDate(100);
            z->IdGrupyKryteriowOceny = 3;
        }
        // The due date is held both as a number and as a date. This one belongs to 100, and the
        // check below requires the date to move exactly when the number does.
        const TDateTime dataPrzed = zlecenia[0]->DueDateDT();
        // Drops the records of the case before, so that exactly one dialog can be demanded of each
        // command.
        ScriptedDialogs().Clear();
        TDialogAnswer odpowiedz;
        odpowiedz.Accepted = p.przyjete;
        odpowiedz.Text = QString::fromLatin1(p.odpowiedz);
        ScriptedDialogs().Answer(odpowiedz);
        Polecenie(p.podmenu, QString::fromUtf8(p.pozycja));
        const QString opis = QString::fromLatin1(p.odpowiedz) + (p.przyjete ? "" : " (cancel)");
        ASSERT_EQ(ScriptedDialogs().Records().size(), 1) << opis.toStdString();
        for (TZlecenieProd* z : zlecenia) {
            EXPECT_EQ(z->DueDate(), p.termin) << opis.toStdString();
            EXPECT_EQ(z->IdGrupyKryteriowOceny, p.grupa) << opis.toStdString();
        }
        if (p.termin != 100)
            EXPECT_NE(zlecenia[0]->DueDateDT(), dataPrzed);
        else
            EXPECT_EQ(zlecenia[0]->DueDateDT(), dataPrzed);
    }
    EXPECT_EQ(ScriptedDialogs().Records().front().Caption,
              QStringLiteral("Zmiana Grup Kryteriow Oceny wszystkim zleceniom"));
}

TEST_F(StronaZlecen, HeaderDoubleClicksSortBothWaysAndAColumnWithoutKeyOnlyRefills)
{
    // With Alfa 3, Beta 1, Gamma 4 and Delta 2, the first double click sorts upwards to Beta,
    // Delta, Alfa, Gamma and leaves AdoZ false. The second reverses this and sets AdoZ.
    const int32_t priorytety[] = {3, 1, 4, 2};
    for (int i = 0; i < 4; ++i)
        zlecenia[i]->Priorytet = priorytety[i];
    okno->Wypelnij();
    PodwojnyKlik(15, 0);
    EXPECT_EQ(Nazwy(), (QStringList{"Beta", "Delta", "Alfa", "Gamma"}));
    EXPECT_EQ(Stan().SG_ZleceniaP.Cells(1, 1), QStringLiteral("Beta"));
    EXPECT_FALSE(okno->AdoZ);
    PodwojnyKlik(15, 0);
    EXPECT_EQ(Nazwy(), (QStringList{"Gamma", "Alfa", "Delta", "Beta"}));
    EXPECT_TRUE(okno->AdoZ);

    // "Nazwa proc." has no key: the order stays and the grid shows it
    // again (an unapplied edit goes).
    Stan().SG_ZleceniaP.SetCells(1, 1, QStringLiteral("nie zastosowane"));
    PodwojnyKlik(3, 0);
    EXPECT_EQ(Nazwy(), (QStringList{"Gamma", "Alfa", "Delta", "Beta"}));
    EXPECT_EQ(Stan().SG_ZleceniaP.Cells(1, 1), QStringLiteral("Gamma"));
}

TEST_F(StronaZlecen, TheInCellListRebuildsTheOrdersInstancesEvenForTheSameProcess)
{
    // A marker value: if it is still there after the choice, the order's instances were not
    // rebuilt. The old first instance is remembered for the same purpose, and its address alone is
    // used later.
    zlecenia[1]->CrPath = -7;
    const TProcesZlec* stara = zlecenia[1]->ListaProcesowZ.front().get();
    PodwojnyKlik(3, 2);
    auto* lista = Kontrolka<QComboBox>(okno, "ComboBox_ProcesZlecenia");
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->currentText(), QStringLiteral("Zespół"));
    EXPECT_EQ(lista->geometry(), zlecen->visualRect(zlecen->model()->index(2, 3)));
    // The entry already current is chosen again. QComboBox reports that through activated but not
    // through currentIndexChanged, so the rebuild has to hang on the former.
    emit lista->activated(lista->currentIndex());
    QApplication::processEvents();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_NE(zlecenia[1]->ListaProcesowZ.front().get(), stara);
    EXPECT_EQ(zlecenia[1]->ListaProcesowZ.size(), 3u);
    EXPECT_NE(zlecenia[1]->CrPath, -7);

    // Another process by its symbol: the order now makes P2 and its
    // predecessor.
    PodwojnyKlik(4, 2);
    ASSERT_TRUE(lista->isVisible());
    emit lista->activated(lista->findText(QStringLiteral("S2")));
    QApplication::processEvents();
    EXPECT_EQ(zlecenia[1]->ListaProcesowZ.front()->wProcesuT, p2);
    EXPECT_EQ(zlecenia[1]->ListaProcesowZ.size(), 2u);
    EXPECT_EQ(Stan().SG_ZleceniaP.Cells(4, 2), QStringLiteral("S2"));

    // Strategy and flow kind from their lists.
    PodwojnyKlik(8, 3);
    // The same combo box serves every column and is refilled when it opens, here with the three
    // flow kinds. Entry 1 stores the value 2, as the entries count from zero and the kinds from
    // one.
    ASSERT_EQ(lista->count(), 3);
    emit lista->activated(1);
    EXPECT_EQ(zlecenia[2]->RodzajPrzeplywu, 2);
    PodwojnyKlik(5, 3);
    emit lista->activated(lista->findText(QStringLiteral("Backward")));
    EXPECT_EQ(zlecenia[2]->StrategiaHarm, QStringLiteral("Backward"));
}

TEST_F(StronaZlecen, NewColoursComeFromTheToneMenuAndGreyScaleFromItsButton)
{
    Klik("Button2");
    for (const auto& z : Program().ListaZlecenP) {
        const TColor k = z->KolorNaGancie;
        // A colour is grey when its three low bytes are equal, as in 0x808080.
        EXPECT_TRUE((k & 0xFF) == ((k >> 8) & 0xFF) && (k & 0xFF) == ((k >> 16) & 0xFF)) << std::hex << k;
    }
    EXPECT_EQ(Stan().SG_ZleceniaP.Cells(17, 1), ColorToString(zlecenia[0]->KolorNaGancie));

    Klik("BitBtn3");
    QMenu* menu = MenuTonacji().Menu.data();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    const QList<QAction*> pozycje = menu->actions();
    ASSERT_GT(pozycje.size(), 2);
    pozycje[1]->trigger();
    // Triggering an action from code does not close its menu as a user's click would, so it is
    // hidden here.
    menu->hide();
    QApplication::processEvents();
    int szare = 0;
    for (const auto& z : Program().ListaZlecenP) {
        const TColor k = z->KolorNaGancie;
        szare += (k & 0xFF) == ((k >> 8) & 0xFF) && (k & 0xFF) == ((k >> 16) & 0xFF);
    }
    // One order with a real colour is enough, since a tone may also yield a grey by chance.
    EXPECT_LT(szare, 4);
    EXPECT_EQ(Stan().SG_ZleceniaP.Cells(17, 4), ColorToString(zlecenia[3]->KolorNaGancie));
}

TEST_F(StronaZlecen, TheColourDialogRecoloursTheOrderOfTheRow)
{
    TDialogAnswer kolor;
    kolor.Colour = 0x123456;
    ScriptedDialogs().Answer(kolor);
    // Row 3 is zlecenia[2]. Its neighbour is checked too, so a colour given to the wrong row would
    // show, and the cancelled dialog after it must leave the old green.
    PodwojnyKlik(17, 3);
    EXPECT_EQ(zlecenia[2]->KolorNaGancie, 0x123456u);
    EXPECT_EQ(zlecenia[1]->KolorNaGancie, 0x00FF00u);
    EXPECT_EQ(Stan().SG_ZleceniaP.Cells(17, 3), ColorToString(0x123456));
    ScriptedDialogs().AnswerCancel();
    PodwojnyKlik(17, 2);
    EXPECT_EQ(zlecenia[1]->KolorNaGancie, 0x00FF00u);
}

TEST_F(StronaZlecen, HeadersShowTheirHintsAndTheInformationBoxNamesLockedOrders)
{
    struct TPrzypadek {
        int col;
        int row;
        const char* zawiera;
    };
    // A null text means that no hint may be shown. Those cases come after the ones with hints, so
    // they also prove that an earlier hint is cleared when the mouse moves on.
    const TPrzypadek przypadki[] = {
        {0, 0, " Id zlecenia"},    {18, 0, "b - blokowane"}, {12, 0, "Termin dyrektywny"},
        {3, 0, nullptr},           {20, 0, nullptr},          {1, 2, nullptr},
    };
    okno->resize(1600, 600);
    for (const TPrzypadek& p : przypadki) {
        zlecen->scrollTo(zlecen->model()->index(p.row, p.col));
        QTest::mouseMove(zlecen->viewport(), Srodek(zlecen, p.col, p.row));
        QApplication::processEvents();
        if (p.zawiera)
            EXPECT_TRUE(zlecen->toolTip().contains(QString::fromUtf8(p.zawiera))) << p.col;
        else
            EXPECT_TRUE(zlecen->toolTip().isEmpty()) << p.col;
    }

    Klik("Button9");
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    const QString info = ScriptedDialogs().Records().front().Text;
    EXPECT_TRUE(info.startsWith(QStringLiteral("Zlecenia produkcyjne")));
    EXPECT_TRUE(info.contains(QStringLiteral("\"b\" - blokowane")));
    EXPECT_FALSE(info.contains(QStringLiteral("priorytetowe")));
    Klik("Button7");
    // The second box adds to the records, so its text is the last one, while the first box's is
    // still at the front.
    EXPECT_TRUE(ScriptedDialogs().Records().back().Text.contains(QStringLiteral("Data zakończenia = 0")));
}

TEST_F(StronaZlecen, TheInstancesPanelHidesAndItsGridAppliesByItself)
{
    auto* pole = Kontrolka<QCheckBox>(okno, "CheckBox_ZleceniaPodProcesy");
    ASSERT_TRUE(pole->isChecked());
    pole->click();
    EXPECT_FALSE(podprocesow->isVisible());
    pole->click();
    EXPECT_TRUE(podprocesow->isVisible());

    // Columns before the fifth are not edited.
    TStringGrid& sg = Stan().SG_ZleceniaPodprocesy;
    podprocesow->setCurrentIndex(podprocesow->model()->index(1, 2));
    EXPECT_FALSE(podprocesow->model()->flags(podprocesow->model()->index(1, 2)) & Qt::ItemIsEditable);
    podprocesow->setCurrentIndex(podprocesow->model()->index(1, 5));
    EXPECT_TRUE(podprocesow->model()->flags(podprocesow->model()->index(1, 5)) & Qt::ItemIsEditable);

    // Enter reads the row back without the navigation tree.
    const int32_t wezel = O_S->GUI->Zaznaczony();
    // Writes the cell as an edit not yet applied; the Return key sent to this grid then has to
    // carry it into the first instance.
    sg.SetCells(5, 1, QStringLiteral("30"));
    QTest::keyClick(podprocesow, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(zlecenia[0]->ListaProcesowZ.front()->ReleaseDate(), 30);
    EXPECT_EQ(O_S->GUI->Zaznaczony(), wezel);
}

TEST_F(StronaZlecen, AClickShowsTheOrdersInstancesAndRedrawsTheGraphWindow)
{
    int rysunki = 0;
    // The counter is a local, so the hook is removed before the checks. One click must cause
    // exactly one redraw.
    UtworziNarysujGrafZleceniaHook = [&rysunki] { ++rysunki; };
    zlecenia[2]->Nazwa = QStringLiteral("Trzecie");
    okno->Wypelnij();
    QTest::mouseClick(zlecen->viewport(), Qt::LeftButton, {}, Srodek(zlecen, 1, 3));
    QApplication::processEvents();
    UtworziNarysujGrafZleceniaHook = nullptr;
    EXPECT_EQ(rysunki, 1);
    // The text is read as a property, so the check does not depend on the class of the label.
    EXPECT_TRUE(Kontrolka<QWidget>(okno, "Label14")->property("text").toString().contains(QStringLiteral("Trzecie")));
}

TEST_F(StronaZlecen, OtherKeysLeaveTheOrdersElementAloneAndEnterAppliesIt)
{
    Aktywuj();
    O_S->GUI->KontrolaWszystkichDanych(false);
    QTest::mouseClick(zlecen->viewport(), Qt::LeftButton, {}, Srodek(zlecen, 1, 1));
    QApplication::processEvents();
    ASSERT_EQ(O_S->GUI->Wezly()[static_cast<std::size_t>(O_S->GUI->Zaznaczony())].Caption,
              QStringLiteral("Zlecenia produkcyjne"));
    const int32_t wezel = O_S->GUI->Zaznaczony();
    // Moving with an arrow key is no edit, so the tree node must still carry the image of applied
    // data.
    QTest::keyClick(zlecen, Qt::Key_Right);
    EXPECT_EQ(O_S->GUI->Wezly()[static_cast<std::size_t>(wezel)].ImageIndex, kObrazekZastosowane);
    Stan().SG_ZleceniaP.SetCells(1, 1, QStringLiteral("Omega"));
    // Ctrl+S in the grid takes the changed name over into the model.
    QTest::keyClick(zlecen, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(zlecenia[0]->Nazwa, QStringLiteral("Omega"));
}

TEST_F(StronaZlecen, FillingAndApplyingWithoutAnEditLeavesModelAndHistoryAlone)
{
    THistoriaRS& historia = *HistoriaRS();
    historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr));
    const THarm_RS* harmonogram = historia.HistoriaZmianHarmonogramu.back().get();
    const std::size_t biezacych = historia.BiezacaListaHarmonogramow().size();
    // A dump of the model to compare with at the end. The steps run twice, so the second pass also
    // works on whatever the first one left behind.
    const QStringList przed = zorv::test::ZrzutModelu();
    for (int i = 0; i < 2; ++i) {
        okno->Wypelnij();
        O_S->GUI->KontrolaDanych(2);
        Stan().SG_ZleceniaP.SetRow(1);
        QTest::keyClick(podprocesow, Qt::Key_Return);
    }
    EXPECT_EQ(zorv::test::RoznicaZrzutow(przed, zorv::test::ZrzutModelu()), QString());
    ASSERT_EQ(historia.HistoriaZmianHarmonogramu.size(), 1u);
    // The same object, not merely an equal one: a history cleared and rebuilt would pass the size
    // check but not this.
    EXPECT_EQ(historia.HistoriaZmianHarmonogramu.back().get(), harmonogram);
    EXPECT_EQ(historia.BiezacaListaHarmonogramow().size(), biezacych);
    historia.Czyszczenie();
}

// Cells an order cannot hold, typed and applied with Enter: each is told
// once (the cell, the text typed, what is allowed, what holds now) and the
// grid then shows the model. A count below one is refused and the order
// keeps its count; text that is no whole number reads as 1, the value the
// column gives it; an emptied name keeps the name.
TEST_F(StronaZlecen, CellsAnOrderCannotHoldAreToldAndTheModelKeepsWhatItCan)
{
    TZlecenieProd& z = *zlecenia[0];
    const struct {
        int col;
        const char* wpisany;
        const char* naglowek;
        const char* dozwolone;
        const char* wynik;
    } przypadki[] = {
        {6, "-5", "Liczba szt.", "liczba całkowita od 1", "300"},
        {6, "0", "Liczba szt.", "liczba całkowita od 1", "300"},
        {6, "abc", "Liczba szt.", "liczba całkowita od 1", "1"},
        {6, "", "Liczba szt.", "liczba całkowita od 1", "1"},
        {6, "1e12", "Liczba szt.", "liczba całkowita od 1", "1"},
        {6, "99999999999", "Liczba szt.", "liczba całkowita od 1", "1"},
        {7, "-1", "Szt.w partii", "liczba całkowita od 1", "20"},
        {1, "", "Nazwa", "tekst niepusty", "Alfa"},
        {15, "x", "Priorytet", "liczba całkowita", "0"},
    };
    // The model's value for a tested column as the grid would write it: 1 is the name, 6 and 7 the
    // two counts, and whatever remains, here 15, the priority.
    const auto wartosc = [&z](int col) {
        return col == 1 ? z.Nazwa : QString::number(col == 6 ? z.LiczbaSztuk_wZleceniu
                                                    : col == 7 ? z.LiczbaSztuk_wPartii
                                                               : z.Priorytet);
    };
    Aktywuj();
    for (const auto& p : przypadki) {
        // Every case starts from the same values. The priority of 4 differs from the 0 that "x"
        // gives, so a field left alone cannot pass for one that was set.
        z.Nazwa = QStringLiteral("Alfa");
        z.LiczbaSztuk_wZleceniu = 300;
        z.LiczbaSztuk_wPartii = 20;
        z.Priorytet = 4;
        okno->Wypelnij();
        ScriptedDialogs().Clear();
        Wpisz(zlecen, p.col, 1, QString::fromLatin1(p.wpisany));
        const QString opis = QStringLiteral("%1 \"%2\"").arg(p.col).arg(QString::fromLatin1(p.wpisany));
        EXPECT_EQ(wartosc(p.col), QString::fromUtf8(p.wynik)) << opis.toStdString();
        EXPECT_EQ(Stan().SG_ZleceniaP.Cells(p.col, 1), wartosc(p.col)) << "the grid shows the model";
        const QStringList teksty = ScriptedDialogs().Texts();
        ASSERT_EQ(teksty.size(), 1) << opis.toStdString() << ": " << teksty.join(" | ").toStdString();
        // The value named as holding is read from the model after the edit, so the message has to
        // agree with the outcome. For "-5" in the count it must name row 1 with the order's Id,
        // the column, the text "-5", what is allowed, and 300.
        for (const QString& czesc :
             {QStringLiteral("wiersz 1 (") + z.Id + QLatin1Char(')'),
              QStringLiteral("kolumna \"") + QString::fromUtf8(p.naglowek) + QLatin1Char('"'),
              QStringLiteral("wpisano \"") + QString::fromLatin1(p.wpisany) + QLatin1Char('"'),
              QString::fromUtf8(p.dozwolone), QStringLiteral("obowiązuje \"") + wartosc(p.col) + QLatin1Char('"')})
            EXPECT_TRUE(teksty.front().contains(czesc)) << opis.toStdString() << ": " << teksty.front().toStdString()
                                                        << " lacks " << czesc.toStdString();
    }
    // A good count is taken without a word.
    ScriptedDialogs().Clear();
    Wpisz(zlecen, 6, 1, QStringLiteral("250"));
    EXPECT_EQ(z.LiczbaSztuk_wZleceniu, 250);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

} // namespace
