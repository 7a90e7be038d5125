// The tab "ZTaGW Excel_WK" as a planner uses it: the order workbook opened
// into StringGrid_Excel, the orders taken from it as "Nadpisz" or "Dodaj"
// says, the grid saved as CSV and the model listed in it; a second click
// while an import pumps does nothing.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/obslugaT.h"
#include "app/stanform_db.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/pump.h"
#include "platform/skoroszyt.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "support/modelbuilder.h"
#include "support/oknodanychfixture.h"

namespace {

// Drives the Excel_WK tab through its real buttons and checks what reaches the client grid, the
// production programme and the dialog texts. SetUp builds a small model of processes on one
// workstation before the tab is shown, and the tests then fill StringGrid_Excel either from a
// written workbook or directly. Where a button asks for a file, WybierzPlik has to queue the
// answer before the click. The pump hook is shared by the whole program, so pompa_ keeps the one
// found at the start and TearDown puts it back.
class ZakladkaExcelWK : public zorv::test::OknoDanychTest {
protected:
    void SetUp() override
    {
        OknoDanychTest::SetUp();
        TStanowisko* ws = zorv::test::DodajStanowiska(*SystemProdukcyjny(), 1)[0];
        // Each process gets one operation with a single variant of time 10, all of them on the
        // same workstation.
        for (const char* id : {"P1", "P2", "P3", "P10", "P11", "P17", "P18", "P28", "P29"}) {
            TProcesTech& p = *ProgramProdukcji()->DodajProcesT(nullptr, false, false, true, -1);
            p.Id = QString::fromLatin1(id);
            p.DodajOperacje(false)->DodajUsunWariant(ws, true)->t = 10;
        }
        Pokaz("TabSheet_Excel");
        // SetPumpHook hands back the hook it replaces, so the current one is read by putting an
        // empty hook in for a moment and then setting it again.
        pompa_ = SetPumpHook({});
        SetPumpHook(pompa_);
    }
    void TearDown() override
    {
        // Done here as well as in the test, because a failed ASSERT can leave a test early and its
        // hook refers to that test's local variables.
        SetPumpHook(pompa_);
        OknoDanychTest::TearDown();
    }
    void Kliknij(const char* przycisk) const { KliknijNaStronie("TabSheet_Excel", przycisk); }
    // Two orders of Pr1 and Pr2 on sheet 1.
    QString Skoroszyt() const
    {
        TSkoroszyt s;
        TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Zlecenia"));
        a.UstawKomorke(1, 1, QStringLiteral("Nr"));
        const char* const wiersze[2][4] = {{"Z1", "4500", "Pr1", "MTO"}, {"Z2", "100", "Pr2", "ETO"}};
        // Sheet rows count from 1 and row 1 is the heading, so order w lands in row w + 2: Z1 in
        // row 2, Z2 in row 3. Columns not set here stay empty.
        for (int w = 0; w < 2; ++w) {
            a.UstawKomorke(w + 2, 1, QString::fromLatin1(wiersze[w][0]));
            a.UstawKomorke(w + 2, 2, QStringLiteral("05.05.2026"));
            a.UstawKomorke(w + 2, 4, QStringLiteral("20.05.2026"));
            a.UstawKomorke(w + 2, 6, QString::fromLatin1(wiersze[w][1]));
            a.UstawKomorke(w + 2, 8, QString::fromLatin1(wiersze[w][2]));
            a.UstawKomorke(w + 2, 9, QString::fromLatin1(wiersze[w][3]));
        }
        const QString plik = FolderPath(QStringLiteral("zlecenia.xlsx"));
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }
    TStanArkuszyKlienta& AK() const { return Okno<TStanForm_db>()->ArkuszeKlienta; }
    TPumpHook pompa_;
    static QStringList Nazwy()
    {
        QStringList l;
        for (const auto& z : ProgramProdukcji()->ListaZlecenP)
            l << z->Nazwa;
        return l;
    }
    void Opcja(int i) const
    {
        const QList<QRadioButton*> opcje = W<QGroupBox>("RadioGroup5")->findChildren<QRadioButton*>();
        ASSERT_EQ(opcje.size(), 2);
        // A radio button reacts on its indicator and text, not on its whole width, so the click
        // goes near the left edge at half height.
        QTest::mouseClick(opcje[i], Qt::LeftButton, {}, QPoint(4, opcje[i]->height() / 2));
    }
};

TEST_F(ZakladkaExcelWK, TheWorkbookFillsTheGridAndItsOrdersReplaceOrJoinTheEarlierOnes)
{
    const QString plik = Skoroszyt();
    WybierzPlik(plik);
    Kliknij("Button14");
    EXPECT_EQ(db->windowTitle(), QStringLiteral("Excel: "));
    // Cells takes the column first and the row second: Z2 from sheet row 3 stands in grid row 2.
    EXPECT_EQ(AK().StringGrid_Excel.Cells(1, 2), QStringLiteral("Z2"));
    EXPECT_EQ(W<QAbstractItemView>("StringGrid_Excel")->model()->rowCount(), 4);
    EXPECT_EQ(dialogi->Texts().last(), QStringLiteral("koniec wczytywania ") + plik);
    EXPECT_EQ(AK().RadioGroup5, 0);
    Kliknij("Button21");
    // The 4500 of Z1 is split into parts of 3000 and 1500, numbered 1 and 2, while the 100 of Z2
    // stays whole, so two workbook rows give three orders.
    EXPECT_EQ(Nazwy(), (QStringList{"Z1/1/MTO/3000kg", "Z1/2/MTO/1500kg", "Z2/1/ETO/100kg"}));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->StrategiaHarm, QStringLiteral("Backward"));
    EXPECT_EQ(dialogi->Texts().last(), QString::fromUtf8("zakończono wprowadzanie zleceń"));
    Opcja(1);
    EXPECT_EQ(AK().RadioGroup5, 1);
    // Option 1 adds the same three orders to those already there, 3 + 3 = 6; back on option 0 the
    // next import replaces all six with three.
    Kliknij("Button21");
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 6u);
    Opcja(0);
    EXPECT_EQ(AK().RadioGroup5, 0);
    Kliknij("Button21");
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 3u);
}

TEST_F(ZakladkaExcelWK, ZapiszDoCsvWritesTheGridsBytes)
{
    TStringGrid& sg = AK().StringGrid_Excel;
    sg.SetRowCount(2);
    sg.SetColCount(3);
    sg.SetRows(0, {"0", "Nr", "Linia"});
    sg.SetRows(1, {"1", "Z 1", QString::fromUtf8("Pr1;ł")});
    const QString plik = FolderPath(QStringLiteral("siatka.csv"));
    WybierzPlik(plik);
    Kliknij("BitBtn3");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Fields holding a space or a semicolon are quoted and the others are not, lines end in CR LF,
    // and "ł" is written as the single byte B3 instead of the two bytes of UTF-8.
    EXPECT_EQ(f.readAll(), QByteArray("0;Nr;Linia\r\n1;\"Z 1\";\"Pr1;\xB3\"\r\n"));
}

TEST_F(ZakladkaExcelWK, DaneDoTabeliListsTheModelInTheGrid)
{
    AK().StringGrid_Excel.SetColCount(12);
    Kliknij("btn_ExportDanychDoSG");
    const TStringGrid& sg = AK().StringGrid_Excel;
    EXPECT_TRUE(sg.Cols(0).contains(QStringLiteral("#Parametry czasowe")));
    EXPECT_GT(sg.RowCount(), 10);
    EXPECT_EQ(W<QAbstractItemView>("StringGrid_Excel")->model()->rowCount(), sg.RowCount());
}

TEST_F(ZakladkaExcelWK, ASecondClickDuringAnImportDoesNothing)
{
    WybierzPlik(Skoroszyt());
    Kliknij("Button14");
    dialogi->Clear();
    // The import pumps after each order: a planner clicking again meanwhile.
    int klikniec = 0;
    // The counter rises before the clicks, so pumping caused by them does not click again. The
    // lambda holds klikniec by reference and must be taken out before the test ends.
    SetPumpHook([&] {
        if (klikniec++ == 0) {
            Kliknij("Button21");
            Kliknij("Button14");
        }
    });
    Kliknij("Button21");
    SetPumpHook(pompa_);
    EXPECT_GT(klikniec, 0);
    // Three orders and one closing text show that the nested clicks neither imported the orders a
    // second time nor read the workbook again.
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 3u);
    EXPECT_EQ(dialogi->Texts(), QStringList(QString::fromUtf8("zakończono wprowadzanie zleceń")));
}

} // namespace
