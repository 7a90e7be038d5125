// The client-workbook tabs of the external-data window as a planner uses
// them: the buttons reach their reads, builds and copies, the copies land in
// the real editor windows, the Kelu tab tells whether its workbooks are
// there, and a grid click fits StringGrid_Excel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <utility>

#include "app/obslugaT.h"
#include "app/stanform_db.h"
#include "app/stanform_k1.h"
#include "app/stanoknaglownego.h"
#include "app/stanformzasoby.h"
#include "generation/przebiegreharmonogramowania.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/czytnikxlsx.h"
#include "platform/pump.h"
#include "platform/skoroszyt.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "schedule/thistoriars.h"
#include "support/oknodanychfixture.h"
#include "support/sprawdzeniaharmonogramu.h"

namespace {

// The client workbooks among the converted fixtures.
#define KLIENT_ZA(nazwa) QStringLiteral(ZORV_TEST_DATA "/xlsx/klient_" nazwa)

// Follows client workbooks through their tabs: a button reads a sheet into a grid held in
// ArkuszeKlienta, another builds the model from that grid or copies it into an editor window, and
// the tests check the grid, the model and the titles. Several tabs carry buttons of the same name,
// so each click names its page first. The order matters: the file answer is queued before the
// click, and the process sheet is read and built before orders are imported. Tests that change the
// pump hook or the current folder put them back themselves.
class ZakladkiArkuszy : public zorv::test::OknoDanychTest {
protected:
    QWidget* Strona(const char* nazwa) const { return W<QWidget>(nazwa); }
    TStanArkuszyKlienta& AK() const { return Okno<TStanForm_db>()->ArkuszeKlienta; }
};

TEST_F(ZakladkiArkuszy, TheButtonsOfExcelMPAndImportXlsReadSheetTwoAndBuildTheModel)
{
    // Both tabs have these two buttons, and both read into the same StringGrid_XLS_Procesy.
    for (const char* strona : {"TabSheet1", "TabSheet2"}) {
        SCOPED_TRACE(strona);
        WybierzPlik(KLIENT_ZA("dwa_arkusze.xlsx"));
        KliknijNaStronie(strona, "Button24");
        EXPECT_EQ(AK().StringGrid_XLS_Procesy.Cells(1, 1), QStringLiteral("W1"));
        // A different database name is set before each build, so the expected title in the second
        // round cannot be left over from the first.
        O_S->SetNazwaBazy(QStringLiteral("przed"));
        KliknijNaStronie(strona, "Button22");
        EXPECT_EQ(StanOknaGlownego().Caption, QStringLiteral("TPX_test - ZoRV"));
    }
    WybierzPlik(KLIENT_ZA("dwa_arkusze.xlsx"));
    KliknijNaStronie("TabSheet1", "Button23");
    // Sheet two is read into a separate grid on each tab, so the rows here and the cell checked
    // below belong to different grids.
    EXPECT_EQ(AK().StringGrid_XLS_Maszyny.RowCount(), 4);
    WybierzPlik(KLIENT_ZA("dwa_arkusze.xlsx"));
    KliknijNaStronie("TabSheet2", "Button25");
    EXPECT_EQ(AK().StringGrid_ImportXls.Cells(2, 2), QStringLiteral("Frezarka"));
    // The view shows the state's grid.
    auto* widok = zorv::test::Kontrolka<QAbstractItemView>(Strona("TabSheet2"), "StringGrid_ImportXls");
    // Checks the widget apart from the state: the view must have as many rows as the grid it
    // shows.
    EXPECT_EQ(widok->model()->rowCount(), 4);
    EXPECT_EQ(zorv::test::Kontrolka<QLabel>(db, "Label10")->text(), QStringLiteral("wczytano wiersz danych nr 2 / 3"));
}

TEST_F(ZakladkiArkuszy, TheProcessCommandsOfKeluAndUVReadTheSheetAndBuildTheTemplates)
{
    for (const char* strona : {"TabSheet_Kelu", "TabSheet_Perdun"}) {
        SCOPED_TRACE(strona);
        // Cut to two rows before each round, because both tabs read into the same grid and the
        // first round leaves its rows there.
        AK().StringGrid_Kelu.SetRowCount(2);
        WybierzPlik(KLIENT_ZA("procesy_kelu.xlsx"));
        KliknijNaStronie(strona, "Button_KeluProcOtworz");
        EXPECT_EQ(db->windowTitle(), QStringLiteral("Excel: "));
        EXPECT_EQ(AK().StringGrid_Kelu.Cells(6, 1), QStringLiteral("07:30:00"));
        O_S->SetNazwaBazy(QStringLiteral("przed"));
        KliknijNaStronie(strona, "Button29");
        EXPECT_EQ(StanOknaGlownego().Caption, QStringLiteral("KELU_test - ZoRV"));
        // Besides the title, a workstation created by the build proves that the model itself was
        // made.
        EXPECT_NE(SystemProdukcyjny()->StanowiskoById(QStringLiteral("!sP"), false), nullptr);
    }
    auto* podzielne = zorv::test::Kontrolka<QCheckBox>(Strona("TabSheet_Kelu"), "CheckBox_Kelu_operacjePodzielne");
    // setChecked sends the toggled signal as a click would, and through it the choice reaches the
    // state.
    podzielne->setChecked(true);
    EXPECT_TRUE(AK().CheckBox_Kelu_operacjePodzielne);
}

// A workbook of one sheet whose row 2 holds the cells by column.
QString SkoroszytZleceniaZA(const QString& plik, const QString& arkusz, const std::map<int, QString>& wiersz)
{
    // Row 1 gets a heading in column 1 alone, so the data begin in row 2. The map's key is the
    // column, counted from 1; columns missing from the map stay empty.
    TSkoroszyt s;
    TArkuszPamieci& a = s.DodajArkusz(arkusz);
    a.UstawKomorke(1, 1, QStringLiteral("nagłówek"));
    for (const auto& [c, t] : wiersz)
        a.UstawKomorke(2, c, t);
    EXPECT_TRUE(ZapiszXlsx(s, plik));
    return plik;
}

TEST_F(ZakladkiArkuszy, TheOrderButtonsOfKeluAndUVImportTheChosenWorkbook)
{
    // The process templates have to exist first, since the order row below refers to the process
    // "P1".
    WybierzPlik(KLIENT_ZA("procesy_kelu.xlsx"));
    KliknijNaStronie("TabSheet_Kelu", "Button_KeluProcOtworz");
    KliknijNaStronie("TabSheet_Kelu", "Button29");
    zorv::test::Kontrolka<QCheckBox>(Strona("TabSheet_Kelu"), "CheckBox_UsuwajWczesniejszeZlecenia_Kelu")->setChecked(true);
    EXPECT_TRUE(AK().CheckBox_UsuwajWczesniejszeZlecenia_Kelu);
    // Switched on before the import, so the check after it shows that the import itself switched
    // it off.
    O_S->Log_Rejestracja = true;
    // Order Z1 is described by four cells of row 2, in columns 1, 3, 10 and 11; its Id comes from
    // column 1.
    WybierzPlik(SkoroszytZleceniaZA(FolderPath(QStringLiteral("bom.xlsx")), QStringLiteral("BOM"),
                                {{1, "Z1"}, {3, "2"}, {10, "10"}, {11, "P1"}}));
    KliknijNaStronie("TabSheet_Kelu", "Button_wczytajZlecenia_z_BOM_Kelu");
    EXPECT_FALSE(O_S->Log_Rejestracja);
    EXPECT_EQ(db->windowTitle(), QStringLiteral("Excel: "));
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->Id, QStringLiteral("Z1"));
    zorv::test::Kontrolka<QCheckBox>(Strona("TabSheet_Perdun"), "CheckBox_PerDun_wczytajDaty")->setChecked(true);
    EXPECT_TRUE(AK().CheckBox_PerDun_wczytajDaty);
    O_S->Log_Rejestracja = true;
    WybierzPlik(SkoroszytZleceniaZA(FolderPath(QStringLiteral("operacje.xlsx")), QStringLiteral("DANE_OPERACJE"),
                                {{1, "P"}, {2, "10"}, {3, "W1"}, {7, "05.05.2026"}, {14, "2"}}));
    KliknijNaStronie("TabSheet_Perdun", "Button_wczytajZlecenia_Perdun");
    EXPECT_FALSE(O_S->Log_Rejestracja);
    // The list still has one order, now "P" from the second workbook, so Z1 was replaced and not
    // joined.
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->Id, QStringLiteral("P"));
    EXPECT_NE(SystemProdukcyjny()->StanowiskoById(QStringLiteral("W1"), false), nullptr);
}

TEST_F(ZakladkiArkuszy, ASecondOrderImportIsKeptOutWhileOneRuns)
{
    WybierzPlik(KLIENT_ZA("procesy_kelu.xlsx"));
    KliknijNaStronie("TabSheet_Kelu", "Button_KeluProcOtworz");
    KliknijNaStronie("TabSheet_Kelu", "Button29");
    dialogi->Clear();
    WybierzPlik(SkoroszytZleceniaZA(FolderPath(QStringLiteral("bom.xlsx")), QStringLiteral("BOM"),
                                    {{1, "Z1"}, {3, "2"}, {10, "10"}, {11, "P1"}}));
    // std::exchange sets the flag and gives back its old value, so the clicks are made on the
    // first pump alone, and pumps caused by them return at once.
    bool kliknieto = false;
    const TPumpHook poprzednia = SetPumpHook([&] {
        if (std::exchange(kliknieto, true))
            return;
        KliknijNaStronie("TabSheet_Kelu", "Button_wczytajZlecenia_z_BOM_Kelu");
        KliknijNaStronie("TabSheet_Perdun", "Button_wczytajZlecenia_Perdun");
    });
    KliknijNaStronie("TabSheet_Kelu", "Button_wczytajZlecenia_z_BOM_Kelu");
    // Put back before the local flag goes out of scope, as the hook holds it by reference.
    SetPumpHook(poprzednia);
    EXPECT_TRUE(kliknieto);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    // Each import asks for a file, so a single OpenFile record means the two nested clicks were
    // turned away before their dialog.
    const auto pytania = std::count_if(dialogi->Records().begin(), dialogi->Records().end(),
                                       [](const TDialogRecord& r) { return r.Kind == TDialogKind::OpenFile; });
    EXPECT_EQ(pytania, 1);
}

// A bill of materials imported on "Kelu xls", scheduled by a rule, and the
// job cards of that schedule written from the same tab.
TEST_F(ZakladkiArkuszy, TheJobCardsOfAnImportedBillOfMaterialsAreWrittenFromKelu)
{
    WybierzPlik(KLIENT_ZA("procesy_kelu.xlsx"));
    KliknijNaStronie("TabSheet_Kelu", "Button_KeluProcOtworz");
    KliknijNaStronie("TabSheet_Kelu", "Button29");
    WybierzPlik(SkoroszytZleceniaZA(FolderPath(QStringLiteral("bom.xlsx")), QStringLiteral("BOM"),
                                {{1, "Z1"}, {3, "2"}, {10, "10"}, {11, "P1"}}));
    KliknijNaStronie("TabSheet_Kelu", "Button_wczytajZlecenia_z_BOM_Kelu");
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    // Installs the rescheduling for this test and removes it in the destructor, which also runs
    // when one of the ASSERTs below returns early.
    struct TDriverZA {
        TDriverZA() { ZainstalujReHarmonogramowanie(); }
        ~TDriverZA() { UsunReHarmonogramowanie(); }
    } sterownik;
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow();
    const QString karty = FolderPath(QStringLiteral("karty.xlsx"));
    bool zapisane = false;
    // Called with the schedules of one algorithm after another. The cards are written once, for
    // the first algorithm that gives any schedule; empty lists are passed over.
    zorv::test::ZKazdymAlgorytmem([&](const QString&, const TListaHarmonogramow& tl) {
        if (zapisane || tl.empty())
            return;
        zapisane = true;
        // The history gets a plain pointer to a schedule owned by the list, so it is cleared again
        // before the callback returns and the list can go.
        HistoriaRS()->WyswietlanyHarmonogram = tl.front().get();
        WybierzPlik(karty);
        KliknijNaStronie("TabSheet_Kelu", "Button30");
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    });
    // If no algorithm gave a schedule, no file was written and the checks below would have nothing
    // to read.
    ASSERT_TRUE(zapisane);
    QString blad;
    const auto skoroszyt = CzytajXlsx(karty, blad);
    ASSERT_NE(skoroszyt, nullptr) << blad.toStdString();
    EXPECT_EQ(skoroszyt->NazwaArkusza(1), QStringLiteral("Zlecenia"));
    // The first sheet lists the orders, so job cards exist only if at least one more sheet follows
    // it.
    EXPECT_GT(skoroszyt->LiczbaArkuszy(), 1);
    EXPECT_TRUE(dialogi->Texts().last().startsWith(QString::fromUtf8("Zakończono tworzenie kart pracy: ") + karty))
        << dialogi->Texts().last().toStdString();
}

TEST_F(ZakladkiArkuszy, KeluShowsItsWorkbooksInGreenOrSaysInRedWhichAreMissing)
{
    const QString biezacy = QDir::currentPath();
    // One folder holds _Kelu_dane with the process workbook, and "pusty" holds nothing. No
    // bom.xlsx is made in either, so Label12 is red in both cases.
    QDir folder(FolderPath(QString()));
    ASSERT_TRUE(folder.mkpath(QStringLiteral("_Kelu_dane")) && folder.mkpath(QStringLiteral("pusty")));
    QFile::copy(KLIENT_ZA("procesy_kelu.xlsx"), FolderPath(QStringLiteral("_Kelu_dane/Kelu_procesy.xlsx")));
    auto* zakladki = zorv::test::Kontrolka<QTabWidget>(db, "PageControl1");
    // Made visible first, since the tab has to be selectable in the loop below.
    zakladki->setTabVisible(zakladki->indexOf(Strona("TabSheet_Kelu")), true);
    const auto etykieta = [&](const char* nazwa) { return zorv::test::Kontrolka<QLabel>(Strona("TabSheet_Kelu"), nazwa); };
    const auto kolor = [&](const char* nazwa) { return etykieta(nazwa)->palette().color(QPalette::WindowText); };
    const QColor zielony(0, 128, 0);
    const QColor czerwony(255, 0, 0);
    const struct {
        const char* biezacy;
        const char* procesy;
        QColor kolorProcesow;
    } przypadki[] = {{"", "Kelu_procesy.xlsx = OK", zielony},
                     {"pusty", "brak pliku: Kelu_procesy.xlsx w: _Kelu_dane\\", czerwony}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.biezacy);
        // The workbooks are looked for relative to the current folder, so changing it is enough to
        // make the same file found or missing.
        QDir::setCurrent(FolderPath(QString::fromLatin1(p.biezacy)));
        // The labels are filled when the tab is entered, and selecting the page already shown
        // would send no signal, so each round leaves for another page and comes back.
        zakladki->setCurrentIndex(0);
        zakladki->setCurrentWidget(Strona("TabSheet_Kelu"));
        EXPECT_EQ(etykieta("Label11")->text(), QString::fromLatin1(p.procesy));
        EXPECT_EQ(kolor("Label11"), p.kolorProcesow);
        EXPECT_EQ(etykieta("Label12")->text(), QStringLiteral("brak pliku: bom.xlsx  w: _Kelu_dane\\"));
        EXPECT_EQ(kolor("Label12"), czerwony);
    }
    QDir::setCurrent(biezacy);
}

TEST_F(ZakladkiArkuszy, AClickOnAnyClientGridFitsStringGridExcelOnly)
{
    TStanArkuszyKlienta& ak = AK();
    // The same long text goes into both grids, so a fitted column would have the same width in
    // each and the two can be told apart by the checks below.
    ak.StringGrid_Excel.SetCells(1, 1, QString(40, u'x'));
    ak.StringGrid_Kelu.SetCells(1, 1, QString(40, u'x'));
    const std::pair<const char*, const char*> siatki[] = {
        {"TabSheet_Excel", "StringGrid_Excel"},  {"TabSheet1", "StringGrid_XLS_Maszyny"},
        {"TabSheet1", "StringGrid_XLS_Procesy"}, {"TabSheet2", "StringGrid_ImportXls"},
        {"TabSheet2", "StringGrid5"},            {"TabSheet_Kelu", "StringGrid_Kelu"},
        {"TabSheet_Perdun", "StringGrid_Per_Dun"}};
    for (const auto& [strona, nazwa] : siatki) {
        SCOPED_TRACE(nazwa);
        // Narrowed again in each round; otherwise the width left by the first click would satisfy
        // the later checks.
        ak.StringGrid_Excel.SetColWidths(1, 5);
        auto* s = zorv::test::Kontrolka<QAbstractScrollArea>(Strona(strona), nazwa);
        ASSERT_TRUE(s->isEnabled());
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        // The fitted width is the text's own width plus 10. The Kelu grid keeps its width even in
        // the round where it is the one clicked.
        EXPECT_EQ(ak.StringGrid_Excel.ColWidths(1), GridTextWidth(QString(40, u'x')) + 10);
        EXPECT_NE(ak.StringGrid_Kelu.ColWidths(1), GridTextWidth(QString(40, u'x')) + 10);
    }
}

// A process without operations, in the editor's model.
class KopieDoEdytorow : public ZakladkiArkuszy {
protected:
    void SetUp() override
    {
        ZakladkiArkuszy::SetUp();
        TSystemProdukcyjny& sp = *SystemProdukcyjny();
        TProgramProdukcji& pp = *ProgramProdukcji();
        for (const char* id : {"S1", "S2"}) {
            TStanowisko* ws = sp.DodajStanowisko(nullptr, nullptr);
            ws->Id = QString::fromLatin1(id);
            ws->Nazwa = QStringLiteral("Nazwa ") + ws->Id;
        }
        // Three processes, with the middle one left empty. The first operation has variants of
        // time 3 and 4, the second a single one of time 5, so a changed time can be traced to its
        // operation.
        for (int i = 0; i < 3; ++i) {
            TProcesTech& p = *pp.DodajProcesT(nullptr, true, false, true, -1);
            if (i == 1)
                continue;
            TOperacjaTech& op = *p.DodajOperacje(true);
            op.DodajUsunWariant(sp.ListaStanowisk[0].get(), true)->t = 3;
            op.DodajUsunWariant(sp.ListaStanowisk[1].get(), true)->t = 4;
            p.DodajOperacje(true)->DodajUsunWariant(sp.ListaStanowisk[0].get(), true)->t = 5;
        }
    }
    void Zrodlo(const std::vector<QStringList>& wiersze) const
    {
        // The copies read this grid, so it is filled directly without a workbook. Row 0 is the
        // heading and column 0 the row number, so the content starts at column 1.
        TStringGrid& sg = AK().StringGrid_ImportXls;
        sg.SetRowCount(static_cast<int>(wiersze.size()));
        sg.SetColCount(4);
        for (std::size_t r = 0; r < wiersze.size(); ++r)
            sg.SetRows(static_cast<int>(r), wiersze[r]);
    }
};

TEST_F(KopieDoEdytorow, StanowiskaFillsOnlyTheCellsTheSourceHasAndChangesNoModelObject)
{
    Zrodlo({{"0", "A", "B", "C"}, {"1", "Nowe1", "Nazwa1", "K1"}});
    KliknijNaStronie("TabSheet2", "Button_xlsM");
    // The click must have opened the editor window, whose grid is read next.
    ASSERT_NE(FormaNr(2), nullptr);
    const TStringGrid& sg = Okno<TStanFormZasoby>()->SG_Stanowiska;
    // Source cells go to the same column and row of the editor's grid.
    EXPECT_EQ(sg.Cells(1, 1), QStringLiteral("Nowe1"));
    EXPECT_EQ(sg.Cells(3, 1), QStringLiteral("K1"));
    // Row 2 is beyond the source.
    EXPECT_EQ(sg.Cells(1, 2), QStringLiteral("Nazwa S2"));
    // The copy stays in the window's grid; the workstation keeps its name and its empty
    // Workcenter.
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[0]->Nazwa, QStringLiteral("Nazwa S1"));
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[0]->Workcenter, QString());
}

TEST_F(KopieDoEdytorow, ProcesyCopiesSymbolsAndNamesAndSetsTheFirstOperationsTimes)
{
    // Source row r belongs to process r - 1, and column 3 holds the time, empty in the last row.
    Zrodlo({{"0", "", "", ""}, {"1", "SA", "Proces A", "12"}, {"2", "SB", "Proces B", "7"}, {"3", "SC", "Proces C", ""}});
    KliknijNaStronie("TabSheet2", "Button27");
    ASSERT_NE(FormaNr(1), nullptr);
    const TProgramProdukcji& pp = *ProgramProdukcji();
    EXPECT_EQ(pp.ListaProcesowT[0]->Symbol, QStringLiteral("SA"));
    EXPECT_EQ(pp.ListaProcesowT[2]->Nazwa, QStringLiteral("Proces C"));
    // Both variants of the first operation, 3 and 4 before, take the 12 from the source, while the
    // second operation keeps its 5.
    for (const auto& w : pp.ListaProcesowT[0]->ListaOperacjiTechnol[0]->ListaWariantow)
        EXPECT_EQ(w->t, 12);
    EXPECT_EQ(pp.ListaProcesowT[0]->ListaOperacjiTechnol[1]->ListaWariantow[0]->t, 5);
    // The middle process has no operation to take the 7, and none is created for it.
    EXPECT_TRUE(pp.ListaProcesowT[1]->ListaOperacjiTechnol.empty());
    // An empty time does not leave the old 3 and 4 in place: both variants become 1.
    for (const auto& w : pp.ListaProcesowT[2]->ListaOperacjiTechnol[0]->ListaWariantow)
        EXPECT_EQ(w->t, 1);
}

TEST_F(KopieDoEdytorow, OperacjeReadsBackTheProcessSelectedInTheList)
{
    Zrodlo({{"0", "", "", ""}, {"1", "10", "Cięcie", ""}, {"2", "20", "Gięcie", ""}});
    // The first click opens the editor, which must exist before an entry of its list can be
    // selected.
    KliknijNaStronie("TabSheet2", "Button28");
    ASSERT_NE(FormaNr(1), nullptr);
    TStanForm_k1& k1 = *Okno<TStanForm_k1>();
    // Entry 2 is the third process, one of those with two operations, matching the two source
    // rows.
    k1.ListBox_ProcesyT.SetItemIndex(2);
    KliknijNaStronie("TabSheet2", "Button28");
    const TProcesTech& p = *ProgramProdukcji()->ListaProcesowT[2];
    // The names come from source column 2, "Cięcie" from row 1 and "Gięcie" from row 2, and reach
    // the model as well as the editor's grid.
    EXPECT_EQ(p.ListaOperacjiTechnol[0]->Nazwa, QString::fromUtf8("Cięcie"));
    EXPECT_EQ(p.ListaOperacjiTechnol[1]->Nazwa, QString::fromUtf8("Gięcie"));
    EXPECT_EQ(k1.SG_OpisProcesow_ListaOperacji.Cells(2, 1), QString::fromUtf8("Cięcie"));
}

} // namespace
