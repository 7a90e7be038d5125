/*
 * Drives the TForm_testowy window as a user would, pressing its buttons and grid cells by widget
 * name, then checks both the window's state object and the production model behind it. The fixture
 * opens the window on Program() and System() and swaps in a dialog service with prepared answers,
 * which must be queued before the click that asks for them. Grids are filled by Button_Odswiez, so
 * tests that click cells press it first. Expected row counts include the heading row.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/stanform_k1.h"
#include "app/stanform_testowy.h"
#include "app/stanform_zleceniadoharm.h"
#include "model/tmacierztpz.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/scripteddialogs.h"
#include "support/kontrolkiokna.h"
#include "support/zleceniafixture.h"
#include "ui/otwarteokno.h"
#include "ui/tform_testowy.h"
#include "ui/tform_zleceniadoharm.h"

namespace {

class OknoTestowe : public zorv::test::ZleceniaTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the window exists only while the
        // base's data is in place.
        ZleceniaTest::SetUp();
        auto d = std::make_unique<TScriptedDialogs>();
        // The plain pointer is taken before the move, because d is empty afterwards. It owns
        // nothing and must not be used once TearDown has put the previous service back.
        dialogi = d.get();
        poprzednie = SetDialogService(std::move(d));
        okno = new TForm_testowy(Program(), System());
        // Closing must not delete the window: TearDown deletes okno itself, and a deletion on
        // close would leave it a dangling pointer.
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->show();
    }
    void TearDown() override
    {
        // Only the test that presses Button3 opens this window. Elsewhere the lookup is expected
        // to give null, and deleting null does nothing; the same holds for okno after a test has
        // reset it.
        delete OtwarteOkno<TForm_ZleceniaDoHarm>();
        delete okno;
        // The earlier service returns after both windows are gone, so their destructors still run
        // with the scripted one installed.
        SetDialogService(std::move(poprzednie));
        ZleceniaTest::TearDown();
    }

    template <class T>
    T* Kontrolka(const char* nazwa) const
    {
        // The full qualification is needed: inside the class a plain Kontrolka would find this
        // one-argument member and not the helper that takes the window.
        return zorv::test::Kontrolka<T>(okno, nazwa);
    }
    void Kliknij(const char* nazwa) const { QTest::mouseClick(Kontrolka<QPushButton>(nazwa), Qt::LeftButton); }
    // The pointer is dereferenced unchecked, so call this only while the window is alive.
    TStanForm_testowy& Stan() const { return *Okno<TStanForm_testowy>(); }
    // A click on a cell of the grid, as the user makes it.
    void KliknijKomorke(const char* siatka, int wiersz, int kolumna = 0) const
    {
        auto* widok = Kontrolka<TStringGridView>(siatka);
        widok->window()->activateWindow();
        // The model index takes row then column, whereas Cells and SetCells take column then row.
        // Row 0 is the heading, so data starts at row 1.
        const QModelIndex i = widok->GridModel()->index(wiersz, kolumna);
        // Scrolling comes first: the rectangle of a cell outside the visible area would put the
        // click where no cell can receive it. The rectangle is in viewport coordinates, which is
        // why the viewport gets the click.
        widok->scrollTo(i);
        QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, widok->visualRect(i).center());
    }
    // Queues one text answer. Answers are used in the order they were queued, so a button that
    // asks for a name and then a size needs two calls in that order.
    void Wpisz(const char* nazwa) const
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Text = QString::fromUtf8(nazwa);
        dialogi->Answer(odpowiedz);
    }

    TScriptedDialogs* dialogi = nullptr;
    std::unique_ptr<TDialogService> poprzednie;
    TForm_testowy* okno = nullptr;
};

TEST_F(OknoTestowe, RefreshFillsTheOrdersRelationsAndWorkstations)
{
    Kliknij("Button_Odswiez");
    EXPECT_EQ(Kontrolka<QLabel>("LabeL_ZleceniaProd")->text(), QStringLiteral("Zlecenia prod. (2)"));
    EXPECT_EQ(Stan().SG_ZleceniaP_Produkcyjne.Cells(1, 1), QStringLiteral("Kolo"));
    const auto relacje = static_cast<int>(Program().ListaRelacjiMiedzyOperacjami.size());
    // The grid keeps one row under its heading even when there is nothing to list: 0 relations
    // give 2 rows, 3 relations give 4.
    EXPECT_EQ(Stan().StringGrid_RelacjeOperacji.RowCount(), std::max(relacje, 1) + 1);
    EXPECT_TRUE(Kontrolka<QLabel>("Label_RelacjeOperacji")->text().startsWith(QStringLiteral("Relacje operacji (")));
    EXPECT_EQ(Stan().SG_Stanowiska_Test.RowCount(), 2);
    EXPECT_EQ(Stan().SG_Stanowiska_Test.Cells(1, 1), ws->Nazwa);
}

TEST_F(OknoTestowe, RefreshWithoutOrdersLeavesOneEmptyRow)
{
    Program().ListaZlecenP.clear();
    Kliknij("Button_Odswiez");
    EXPECT_EQ(Kontrolka<QLabel>("LabeL_ZleceniaProd")->text(), QStringLiteral("Zlecenia prod. (0)"));
    const TStringGrid& sg = Stan().SG_ZleceniaP_Produkcyjne;
    // A failed count stops the test here, because the loop below reads row 1.
    ASSERT_EQ(sg.RowCount(), 2);
    for (int c = 0; c < sg.ColCount(); ++c)
        EXPECT_EQ(sg.Cells(c, 1), QString()) << c;
}

TEST_F(OknoTestowe, ClicksRunFromOrderToProcessToOperationToVariants)
{
    Kliknij("Button_Odswiez");
    // Row 2 is the second order, rama. Choosing it before kolo in row 1 means the process grid has
    // to be refilled for a different order, not just filled once.
    KliknijKomorke("SG_ZleceniaP_Produkcyjne", 2);
    EXPECT_EQ(Stan().SG_ProcesyZ_ZlecenProdukcyjnych.RowCount(), static_cast<int>(rama->ListaProcesowZ.size()) + 1);
    EXPECT_EQ(Stan().SG_ProcesyZ_ZlecenProdukcyjnych.Cells(0, 1), rama->Id);

    KliknijKomorke("SG_ZleceniaP_Produkcyjne", 1);
    KliknijKomorke("SG_ProcesyZ_ZlecenProdukcyjnych", 1);
    const TProcesZlec& pz = *kolo->ListaProcesowZ.front();
    EXPECT_EQ(Stan().SG_OperacjeZ_ProcesowZ.RowCount(), static_cast<int>(pz.ListaOperacjiZ.size()) + 1);

    // The variants grid is rebuilt from its headings on the click.
    TStringGrid& warianty = Stan().SG_WariantyOperacjiZ;
    // The old text stands in a heading cell, so a click that rewrote only the rows below would
    // leave it there and fail the next check.
    warianty.SetCells(0, 0, QStringLiteral("stare"));
    KliknijKomorke("SG_OperacjeZ_ProcesowZ", 1);
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    EXPECT_EQ(warianty.Rows(0), (QStringList{"M", "Zlec.", "Proc.", "T", "Tpz", "-", "-", "-"}));
    const TOperacjaZlec& oz = *pz.ListaOperacjiZ.front();
    EXPECT_EQ(warianty.RowCount(), static_cast<int>(oz.ListaWariantowOZ.size()) + 1);
    EXPECT_EQ(warianty.Cells(0, 1), ws->Id);
}

TEST_F(OknoTestowe, EnterInTheProcessGridAndUpdateReadTheGridsBack)
{
    // The order processes are read back while the programme window is open.
    OtworzOkno<TStanForm_k1>();
    Kliknij("Button_Odswiez");
    KliknijKomorke("SG_ZleceniaP_Produkcyjne", 1);
    auto* procesy = Kontrolka<TStringGridView>("SG_ProcesyZ_ZlecenProdukcyjnych");
    // Index (1, 2) is row 1, column 2, the process name. The edit reaches the model object only
    // when Enter is pressed in the grid, which the check after the key press confirms.
    ASSERT_TRUE(procesy->GridModel()->setData(procesy->GridModel()->index(1, 2), QStringLiteral("Nowa"), Qt::EditRole));
    procesy->setFocus();
    QTest::keyClick(procesy, Qt::Key_Return);
    EXPECT_EQ(kolo->ListaProcesowZ.front()->Nazwa, QStringLiteral("Nowa"));

    TStringGrid& stanowiska = Stan().SG_Stanowiska_Test;
    // Written straight into the state's grid, without the view; the button then has to copy it to
    // the workstation.
    stanowiska.SetCells(1, 1, QStringLiteral("Tokarka"));
    Kliknij("Button_Aktualizacja");
    EXPECT_EQ(ws->Nazwa, QStringLiteral("Tokarka"));
}

TEST_F(OknoTestowe, CriticalPathsBreakFieldsAndTheOrdersForSchedulingWindow)
{
    // A negative mark is put in every operation beforehand, so one that the button fails to
    // calculate still holds -7 and fails the check for 0 or more.
    for (const auto& z : Program().ListaZlecenP)
        for (const auto& pz : z->ListaProcesowZ)
            for (const auto& oz : pz->ListaOperacjiZ)
                oz->EF = -7;
    Kliknij("Button11");
    for (const auto& z : Program().ListaZlecenP)
        for (const auto& pz : z->ListaProcesowZ)
            for (const auto& oz : pz->ListaOperacjiZ)
                EXPECT_GE(oz->EF, 0) << z->Id.toStdString();

    Kliknij("Button1");
    EXPECT_EQ(Kontrolka<QPlainTextEdit>("Memo1")->toPlainText(),
              QStringLiteral("Liczba HPolP: ") + QString::number(System().ListaHPolPZbiorcza.size()));

    Kliknij("Button3");
    TForm_ZleceniaDoHarm* partie = OtwarteOkno<TForm_ZleceniaDoHarm>();
    ASSERT_NE(partie, nullptr);
    // A second press must give back the window already open; comparing the pointers shows that no
    // new one took its place.
    Kliknij("Button3");
    EXPECT_EQ(OtwarteOkno<TForm_ZleceniaDoHarm>(), partie);
    EXPECT_TRUE(JestForma(QStringLiteral("TForm_ZleceniaDoHarm")));
}

TEST_F(OknoTestowe, AMatrixOfANonNumericSizeHasFiveGroupsAndGroupButtonsChangeOneAtATime)
{
    // Without a matrix the group buttons do nothing.
    Kliknij("Button9");
    Kliknij("Button5");
    EXPECT_TRUE(System().ListaMacierzyTpz.empty());

    Wpisz("Malowanie");
    // The size is not a number, so the matrix falls back to 5 groups, which makes 6 grid rows with
    // the heading.
    Wpisz("duzo");
    Kliknij("Button7");
    // Stops the test if no matrix was added, since front() on an empty list is undefined.
    ASSERT_EQ(System().ListaMacierzyTpz.size(), 1u);
    TMacierzTpz& m = *System().ListaMacierzyTpz.front();
    EXPECT_EQ(m.Nazwa, QStringLiteral("Malowanie"));
    EXPECT_EQ(m.ListaGrupTpz.size(), 5u);
    EXPECT_EQ(Kontrolka<QListWidget>("ListBox1")->count(), 1);
    EXPECT_EQ(Stan().StringGrid_MacierzTpz.RowCount(), 6);
    EXPECT_EQ(Kontrolka<QLabel>("Label5")->text(), QStringLiteral("Liczba grup: 5"));

    Kliknij("Button5");
    EXPECT_EQ(m.ListaGrupTpz.size(), 6u);
    EXPECT_EQ(Stan().StringGrid_MacierzTpz.RowCount(), 7);
    const TGrupaTpz* pierwsza = m.ListaGrupTpz.front().get();
    // Counts the groups down from 6: the first press must leave 5 and the last one 0. The loop
    // ends at n = 0, before the unsigned counter could wrap.
    for (std::size_t n = 6; n > 0; --n) {
        Kliknij("Button9");
        EXPECT_EQ(m.ListaGrupTpz.size(), n - 1);
    }
    // With no groups left, a further removal changes nothing, and the next addition starts again
    // from one.
    Kliknij("Button9");
    EXPECT_TRUE(m.ListaGrupTpz.empty());
    Kliknij("Button5");
    EXPECT_EQ(m.ListaGrupTpz.size(), 1u);
    EXPECT_NE(pierwsza, nullptr);
}

TEST_F(OknoTestowe, CancellingTheNameAddsNoMatrix)
{
    dialogi->AnswerCancel();
    Kliknij("Button7");
    EXPECT_TRUE(System().ListaMacierzyTpz.empty());
}

TEST_F(OknoTestowe, UpdateReadsTheMatrixGridBackAndChangesNothingUnedited)
{
    Wpisz("M");
    Wpisz("2");
    Kliknij("Button7");
    TStringGrid& sg = Stan().StringGrid_MacierzTpz;
    // Joins the heading and the two group rows. The grid is captured by reference, so a later call
    // reads its current contents, while przed keeps a copy.
    const auto wiersze = [&] { return sg.Rows(0) + sg.Rows(1) + sg.Rows(2); };
    const QStringList przed = wiersze();
    Kliknij("Button6");
    // Shown again from the model: the same as before.
    auto* lista = Kontrolka<QListWidget>("ListBox1");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    EXPECT_EQ(wiersze(), przed);

    sg.SetCells(1, 2, QStringLiteral("42"));
    Kliknij("Button6");
    // The cell is blanked after saving, so the 42 seen after the list click can only have come
    // from the matrix and not from text left in the grid.
    sg.SetCells(1, 2, QString());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    EXPECT_EQ(sg.Cells(1, 2), QStringLiteral("42"));
    EXPECT_EQ(System().ListaMacierzyTpz.front()->ListaGrupTpz.size(), 2u);
}

TEST_F(OknoTestowe, TheTestChartGetsItsFiveSeriesTitleAndAxes)
{
    TChart& chart = Stan().Chart1;
    EXPECT_EQ(chart.SeriesCount(), 4);
    Kliknij("Button10");
    ASSERT_EQ(chart.SeriesCount(), 5);
    // Titles and axes are matched by position, so the order of the series is checked too. Series 0
    // and 2 differ from the rest in having no visible pointer, and only series 2 has ordered X
    // values.
    const char* tytuly[] = {"Series_label_right", "Series_Przerwy", "Series_label_left", "Series4_tpz",
                            "Series2_dane"};
    const TAxisKind osie[] = {TAxisKind::Right, TAxisKind::Right, TAxisKind::Left, TAxisKind::Right,
                              TAxisKind::Right};
    for (int i = 0; i < 5; ++i) {
        const TChartSeries& s = chart.Series(i);
        EXPECT_EQ(s.Title, QString::fromLatin1(tytuly[i])) << i;
        EXPECT_EQ(s.Kind(), TSeriesKind::Gantt) << i;
        EXPECT_EQ(s.VertAxis, osie[i]) << i;
        EXPECT_EQ(s.XValuesOrdered(), i == 2) << i;
        EXPECT_EQ(s.PointerVisible, i != 0 && i != 2) << i;
        EXPECT_EQ(s.PointerVertSize, 11) << i;
        if (i == 1 || i >= 3) {
            EXPECT_EQ(s.SeriesColour, clWhite) << i;
            EXPECT_TRUE(s.Marks.Visible) << i;
            EXPECT_FALSE(s.Marks.Frame) << i;
        }
    }
    EXPECT_FALSE(chart.Series(0).Marks.Visible);
    EXPECT_EQ(chart.Title.Text, QStringList{QStringLiteral("Wykres Gantta")});
    EXPECT_EQ(chart.Colour, clWhite);
    EXPECT_EQ(chart.BottomAxis().ValueFormat, QStringLiteral("0"));
    EXPECT_EQ(chart.BottomAxis().Increment, 1);
    EXPECT_EQ(chart.BottomAxis().LabelsFontSize, 12);
    EXPECT_TRUE(chart.LeftAxis().Inverted());
    EXPECT_EQ(chart.LeftAxis().ValueFormat, QStringLiteral("#.#"));
    // Addresses are compared: the left axis must take its labels from this very series, not from
    // an equal one.
    EXPECT_EQ(chart.LeftAxis().LabelsSource, &chart.Series(2));
    EXPECT_FALSE(chart.RightAxis().Automatic());
    EXPECT_DOUBLE_EQ(chart.RightAxis().Minimum(), -0.54);
    EXPECT_DOUBLE_EQ(chart.RightAxis().Maximum(), 8.46);
    EXPECT_TRUE(chart.RightAxis().Inverted());
    EXPECT_FALSE(chart.RightAxis().LabelsVisible);
    EXPECT_FALSE(chart.TopAxis().Visible);
    EXPECT_FALSE(chart.TopAxis().Automatic());
    EXPECT_EQ(Kontrolka<QWidget>("Chart1")->toolTip(), QStringLiteral("gantt chart"));

    // Set up twice, it still has five series.
    Kliknij("Button10");
    EXPECT_EQ(chart.SeriesCount(), 5);
}

TEST_F(OknoTestowe, ClosingFreesTheWindowsState)
{
    delete okno;
    // Reset so that TearDown does not delete the window a second time.
    okno = nullptr;
    EXPECT_FALSE(JestForma(QStringLiteral("TForm_testowy")));
}

} // namespace
