/*
 * Checks the test window, whose four grids show orders, the process instances of an order, the
 * operations of an instance and the variants of an operation. ZleceniaDoSG2 fills them starting
 * from the first order, and ZleceniaZeSG2 reads the lower three back into whatever is selected
 * above them. Selection is therefore shared state: after choosing another order or operation, the
 * dependent grids must be shown again before their cells are edited. As in the orders window, the
 * edited column decides whether a release comes from its count or from its date and time.
 */
#include <gtest/gtest.h>

#include "app/stanform_k1.h"
#include "app/stanform_testowy.h"
#include "views/sg_zleceniatest.h"
#include "model/tprogramprodukcji.h"
#include "support/testenvironment.h"
#include "support/zleceniafixture.h"

using namespace zorv::test;

namespace {

class SGZlecenTest : public ZleceniaTest {
protected:
    void SetUp() override
    {
        ZleceniaTest::SetUp();
        okno = &OtworzOkno<TStanForm_testowy>();
    }

    TStanForm_testowy* okno = nullptr;
};

TEST_F(SGZlecenTest, TheOrdersAreShownWithTheFirstInstancesOperationsAndVariants)
{
    ZleceniaDoSG2(Program());
    const TStringGrid& zlecenia = okno->SG_ZleceniaP_Produkcyjne;
    EXPECT_EQ(zlecenia.Rows(0), QStringList({"Id", "Nazwa", "Proces Gł.", "Strategia", "Liczba szt.", "Szt.w partii",
                                             "Przepływ", "Rozp.(int.)", "Rozp.(Data)", "Rozp.(Godz)", "Termin (int.)",
                                             "Termin (Data)", "Termin (Godz)", "Priorytet", "Kara", "Kolor", "Status",
                                             "GrKryt"}));
    EXPECT_EQ(zlecenia.Rows(2), QStringList({"Z2", "Rama", diament.srodek.front()->Id, "Backward", "1", "1",
                                             "Szeregowy", "120", "01.01.2024", "02:00:00", "1440", "02.01.2024",
                                             "00:00:00", "5", "1", "clBlue", "b", "1"}));
    EXPECT_EQ(okno->LabeL_ZleceniaProd.Text(), QStringLiteral("Zlecenia prod. (2)"));

    const TStringGrid& procesy = okno->SG_ProcesyZ_ZlecenProdukcyjnych;
    EXPECT_EQ(procesy.RowCount(), 4);
    EXPECT_EQ(procesy.Cells(3, 1), diament.dol->Id);

    // The expected operation values are taken from the model instead of being written out, so the
    // test checks which field stands in which column and not how the times are computed.
    const TOperacjaZlec& oz = *kolo->ListaProcesowZ.front()->ListaOperacjiZ.front();
    const TStringGrid& operacje = okno->SG_OperacjeZ_ProcesowZ;
    EXPECT_EQ(operacje.Rows(0), QStringList({"ID", "Zlecenie", "Proces", "Operacja", "Release", "DueDate", "ProcesT",
                                             "DataStart_Min", "DataStart_Max", "Krytyczna", "ES", "EF", "LS", "LF",
                                             "Luz", "CPM_Krytyczna", "Pkt kontrolny", "IdGrupyWiodącej",
                                             "DataStopMax", "uwagi"}));
    EXPECT_EQ(operacje.RowCount(), 2);
    EXPECT_EQ(operacje.Rows(1),
              QStringList({QString::number(oz.NrInstancji), "Z1", diament.dol->Id, oz.wOperacjiTech->Id,
                           QString::number(oz.ReleaseDate), QString::number(oz.DueDate), diament.dol->Id,
                           QString::number(oz.DataStartMin()), QString::number(oz.DataStartMax), "nie",
                           QString::number(oz.ES), QString::number(oz.EF), QString::number(oz.LS),
                           QString::number(oz.LF), QString::number(oz.Luz), oz.CzyKrytyczna ? "tak" : "nie",
                           QString::number(oz.PunktKontrolny), QString::number(oz.IdGrupyWiodacej),
                           QString::number(oz.wOperacjiTech->WirtaLonDataStopMax), oz.Uwagi}));

    const TStringGrid& warianty = okno->SG_WariantyOperacjiZ;
    EXPECT_EQ(warianty.Rows(0), QStringList({"M", "Zlec.", "Proc.", "T", "Tpz", "-", "-", "-"}));
    EXPECT_EQ(warianty.Rows(1), QStringList({ws->Id, "Z1", diament.dol->Id, "1", "0", "", "", ""}));
}

TEST_F(SGZlecenTest, InstancesOperationsAndVariantsOfTheSelectedOrderAreReadBack)
{
    ZleceniaDoSG2(Program());
    TProcesZlec& pz = *kolo->ListaProcesowZ.front();
    TOperacjaZlec& oz = *pz.ListaOperacjiZ.front();
    TStringGrid& procesy = okno->SG_ProcesyZ_ZlecenProdukcyjnych;
    procesy.SetCells(2, 1, QStringLiteral("Instancja"));
    procesy.SetCells(5, 1, QStringLiteral("30"));
    // The due count is typed but must not be read, because no due column was edited; the release
    // count 30 above is read.
    procesy.SetCells(8, 1, QStringLiteral("999"));
    procesy.SetCells(11, 1, QStringLiteral("4"));
    // Filled are column 7 (earliest start), 8 (latest start), 9 (critical), 16 (control point, not
    // a number here), 17 (group) and 18 (latest stop).
    okno->SG_OperacjeZ_ProcesowZ.SetRows(1, {"", "", "", "", "", "", "", "5", "50", "tak", "", "", "", "", "", "",
                                             "x", "2", "300", ""});
    okno->SG_WariantyOperacjiZ.SetCells(3, 1, QStringLiteral("7"));
    okno->SG_WariantyOperacjiZ.SetCells(4, 1, QStringLiteral("abc"));
    const int32_t due = pz.DueDate();

    ZleceniaZeSG2(Program());
    EXPECT_EQ(pz.Nazwa, QStringLiteral("Instancja"));
    EXPECT_EQ(pz.ReleaseDate(), 30);
    EXPECT_EQ(pz.DueDate(), due);
    // Unlike in the orders window, the batch quantity is taken back here.
    EXPECT_EQ(pz.IloscWsadu, 4);
    EXPECT_EQ(oz.DataStartMin(), 5);
    EXPECT_EQ(oz.DataStartMax, 50);
    EXPECT_TRUE(oz.Krytyczna);
    // Marking an operation "tak" sets its own flag and also makes it the critical operation of the
    // order, so the two have to agree.
    EXPECT_EQ(kolo->wOperacjiZ_Krytycznej, &oz);
    EXPECT_EQ(oz.PunktKontrolny, -1);
    EXPECT_EQ(oz.IdGrupyWiodacej, 2);
    // This value is stored in the technological operation that the instance refers to, not in the
    // instance, so whatever shares that operation sees the change.
    EXPECT_EQ(oz.wOperacjiTech->WirtaLonDataStopMax, 300);
    EXPECT_EQ(oz.ListaWariantowOZ.front()->T, 7);
    EXPECT_EQ(oz.ListaWariantowOZ.front()->Tpz, 0);
    // Neither the "x" nor the "abc" brings up a notice; they turn into -1 and 0 silently, while
    // the orders window reports such cells.
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(SGZlecenTest, AnInstanceReleaseComesFromItsDateWhenADateCellIsEdited)
{
    ZleceniaDoSG2(Program());
    TProcesZlec& pz = *kolo->ListaProcesowZ.front();
    TStringGrid& procesy = okno->SG_ProcesyZ_ZlecenProdukcyjnych;
    procesy.SetCells(5, 1, QStringLiteral("30"));
    procesy.SetCells(7, 1, QStringLiteral("06:00:00"));
    // The edit in the date column makes the count 30 void. 02.01.2024 at 06:00 is one day and six
    // hours after time zero, 1440 + 360 minutes.
    ZleceniaTest::Edytuj(procesy, 6, 1, QStringLiteral("02.01.2024"));
    ZleceniaZeSG2(Program());
    EXPECT_EQ(pz.ReleaseDateDT(), EncodeDateTime(2024, 1, 2, 6, 0, 0, 0));
    EXPECT_EQ(pz.ReleaseDate(), 1440 + 360);
}

TEST_F(SGZlecenTest, OnlyTheSelectedOperationReadsItsVariants)
{
    // The new process has two operations with times 3 and 4, so the time alone tells whose
    // variants are on show.
    TProcesTech* p = DodajProces(Program(), {3, 4}, ws);
    TZlecenieProd* z = Program().DodajZlecenieP(p, nullptr, true);
    ZleceniaDoSG2(Program());
    okno->SG_ZleceniaP_Produkcyjne.SetRow(3);
    // The steps depend on each other: the new order's operations must be in the grid before row 2
    // can be selected, as the first order has only one, and the click then shows the variants of
    // that second operation.
    PokazPodprocesyZlecenia2(Program(), 2);
    okno->SG_OperacjeZ_ProcesowZ.SetRow(2);
    SG_ProcesyZ_ZlecenProdukcyjnychClick(Program());
    TProcesZlec& pz = *z->ListaProcesowZ.front();
    EXPECT_EQ(okno->SG_WariantyOperacjiZ.Cells(3, 1), QStringLiteral("4"));

    okno->SG_WariantyOperacjiZ.SetCells(3, 1, QStringLiteral("9"));
    ZleceniaZeSG2(Program());
    // The first operation keeps its 3, which shows that the variant grid is written to the
    // selected operation alone.
    EXPECT_EQ(pz.ListaOperacjiZ[0]->ListaWariantowOZ.front()->T, 3);
    EXPECT_EQ(pz.ListaOperacjiZ[1]->ListaWariantowOZ.front()->T, 9);
}

TEST_F(SGZlecenTest, TheVariantsOfAnOperationGoIntoAnyGrid)
{
    TOperacjaZlec& oz = *rama->ListaProcesowZ.front()->ListaOperacjiZ.front();
    // A grid that belongs to no window will do, because the function sets up the columns itself.
    TStringGrid sg;
    EXPECT_EQ(WariantyOpZ_DoSG(oz, sg), 0);
    EXPECT_EQ(sg.ColCount(), 8);
    EXPECT_EQ(sg.Rows(1).mid(0, 3), QStringList({ws->Id, "Z2", oz.wProcesZlec->wProcesuT->Id}));
}

TEST_F(SGZlecenTest, TheInstanceGridSetsTheProgrammeWindowsLabelWhenItIsOpen)
{
    OtworzOkno<TStanForm_k1>();
    ZleceniaDoSG2(Program());
    // The label belongs to another window. It is updated as a side effect of filling this window's
    // instance grid and names the order shown there.
    EXPECT_EQ(Okno<TStanForm_k1>()->Label14.Text(), QStringLiteral("Procesy w zleceniu (3) : Z1, Kolo"));
}

TEST_F(SGZlecenTest, NothingHappensWithTheWindowClosed)
{
    ZamknijOkno<TStanForm_testowy>();
    ZleceniaDoSG2(Program());
    ZleceniaZeSG2(Program());
    PokazPodprocesyZlecenia2(Program(), 0);
    SG_ProcesyZ_ZlecenProdukcyjnychClick(Program());
    // The operation is taken from the model, so the calls get valid data and the closed window is
    // the only reason for them to do nothing.
    TOperacjaZlec& oz = *kolo->ListaProcesowZ.front()->ListaOperacjiZ.front();
    DaneDoSG(oz, 0);
    DaneZeSG(oz, 0, 0);
    EXPECT_EQ(Okno<TStanForm_testowy>(), nullptr);
}

} // namespace
