// Orders from a client's bill of materials, over the process templates
// built from the templates fixture: copies scaled by quantity under one
// planning process per order, and the lines that cannot be taken. Orders
// from an operations workbook into a new model.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <map>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "generation/przebiegreharmonogramowania.h"
#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tskladnikprocesunieplanowany.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/komorkaarkusza.h"
#include "platform/regionalsettings.h"
#include "platform/scripteddialogs.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/wzorcekelu.h"
#include "spreadsheet/zleceniazpliku.h"
#include "support/programfolder.h"
#include "support/sprawdzeniaharmonogramu.h"
#include "support/testenvironment.h"

namespace {

// A line by column number; a TDateTime in column 15 is written as a date.
using TLiniaZZP = std::map<int, QString>;

// The keys are sheet columns, counted from 1. Columns 10 and 11 together name the template, so
// "10" and "P1" select process 10_P1. Column 5 becomes the name of the copy. Column 15, the date,
// is left for the tests to add.
TLiniaZZP LiniaZZP(const QString& zlecenie, const QString& ilosc, const QString& k10, const QString& k11)
{
    return {{1, zlecenie}, {2, "S-" + zlecenie}, {3, ilosc}, {4, "Rama"}, {5, "Kopia " + k10},
            {6, "opis"},   {9, QString::fromUtf8("cięcie")},  {10, k10},   {11, k11}};
}

// Headers in row 1, the lines from row 2, dates by row in their column.
void WypelnijArkuszZZP(TArkuszPamieci& a, const std::vector<TLiniaZZP>& linie, int kolumnaDat,
                       const std::map<int, TDateTime>& daty)
{
    // Headers fill columns 1 to 15, so the sheet has its full width even when there are no lines.
    for (int c = 1; c <= 15; ++c)
        a.UstawKomorke(1, c, QStringLiteral("k%1").arg(c));
    for (std::size_t w = 0; w < linie.size(); ++w)
        for (const auto& [c, t] : linie[w])
            a.UstawKomorke(static_cast<int>(w) + 2, c, t);
    // Keys in daty are sheet rows, so 2 means linie[0]. Dates are written after the texts and
    // would replace a text in the same cell.
    for (const auto& [w, d] : daty)
        a.UstawWartosc(w, kolumnaDat, TKomorkaArkusza::ZDatyCzasu(d));
}

// Flattens the variant times operation by operation, so a process with two single-variant
// operations gives two numbers.
QList<int> CzasyZZP(const TProcesTech& p)
{
    QList<int> t;
    for (const auto& op : p.ListaOperacjiTechnol)
        for (const auto& w : op->ListaWariantow)
            t << w->t;
    return t;
}

class ZleceniaZPliku : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // Installed for the whole test and taken out again in TearDown, before the base class
        // clears up.
        ZainstalujReHarmonogramowanie();
        ReportWindowHook() = [this](const QString& t) { raport << t; };
        // An order copies process templates, so these have to exist first: the fixture workbook is
        // read into the grid, and the grid is then built into the model.
        PobierzDane_zPliku_xls_Kelu_StanowiskaProcesy(
            stan, stan.StringGrid_Kelu, QStringLiteral(ZORV_TEST_DATA "/xlsx/klient_procesy_kelu.xlsx"));
        TworzenieStrukturZExcela_Kelu(stan, stan.StringGrid_Kelu);
        // Drops the messages and report lines of the template build, so that a test finds only
        // those of its own import.
        zorv::test::ScriptedDialogs().Clear();
        raport.clear();
    }
    void TearDown() override
    {
        ReportWindowHook() = nullptr;
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }
    // Sheet 1: headers, then the lines; dates by row in column 15.
    QString Bom(const std::vector<TLiniaZZP>& linie, const std::map<int, TDateTime>& daty = {},
                const QString& nazwa = QStringLiteral("bom.xlsx"))
    {
        TSkoroszyt s;
        WypelnijArkuszZZP(s.DodajArkusz(QStringLiteral("BOM")), linie, 15, daty);
        const QString plik = FolderPath(nazwa);
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }
    bool Wczytaj(const QString& plik) { return PobierzDane_Zlecenia_zPliku_xls_Kelu_BOM_v2_bezposrednia(stan, plik); }
    static QStringList Komunikaty() { return zorv::test::ScriptedDialogs().Texts(); }
    // The process an order points to directly is its planning process; the copies made from the
    // lines hang below it as predecessors. The order must already have its process, as both
    // pointers are followed unchecked.
    static const TProcesTech& Plan(const TZlecenieProd& z) { return *z.wProcesuZ->wProcesuT; }

    TStanArkuszyKlienta stan;
    QStringList raport;
};

TEST_F(ZleceniaZPliku, AQuantityScalesTheCopyAndTheLineFillsItsComponent)
{
    // The template is looked up before the import and inspected again afterwards, to show that
    // scaling touches the copy alone.
    const TProcesTech* wzorzec = ProgramProdukcji()->ProcesById(QStringLiteral("10_P1"), false);
    ASSERT_NE(wzorzec, nullptr);
    const QList<int> czasyWzorca = CzasyZZP(*wzorzec);
    ASSERT_EQ(czasyWzorca, (QList<int>{450, 5}));
    Wczytaj(Bom({LiniaZZP("Z1", "4", "10", "P1")}, {{2, EncodeDate(2026, 5, 5)}}));
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u) << Komunikaty().join(u'|').toStdString();
    const TZlecenieProd& z = *ProgramProdukcji()->ListaZlecenP.front();
    EXPECT_EQ(z.Id, QStringLiteral("Z1"));
    EXPECT_EQ(z.Nazwa, QStringLiteral("Z1"));
    ASSERT_EQ(Plan(z).ListaPoprzednikowProcesu.size(), 1u);
    const TProcesTech& kopia = *Plan(z).ListaPoprzednikowProcesu.front();
    // Quantity 4 multiplies both unit times: 450 becomes 1800 and 5 becomes 20.
    EXPECT_EQ(CzasyZZP(kopia), (QList<int>{1800, 20}));
    EXPECT_EQ(CzasyZZP(*wzorzec), czasyWzorca);
    EXPECT_EQ(kopia.Nazwa, QStringLiteral("Kopia 10"));
    EXPECT_EQ(kopia.Symbol, QStringLiteral("Kopia 10"));
    ASSERT_EQ(kopia.ListaSkladnikowNieplanowanych.size(), 1u);
    const TSkladnikProcesuNieplanowany& s = *kopia.ListaSkladnikowNieplanowanych.front();
    // The line's remaining columns end up in the component attached to the copy: order, number,
    // quantity, main part, description and cutting, from columns 1, 2, 3, 4, 6 and 9.
    EXPECT_EQ(QStringList({s.Projekt, s.NumerS, QString::number(s.Ilosc), s.NazwaCzesciGlownej, s.Opis, s.DoWyciecia}),
              (QStringList{"Z1", "S-Z1", "4", "Rama", "opis", QString::fromUtf8("cięcie")}));
    // The planning process has a single operation, placed on "!sP", the workstation that the
    // template build adds.
    EXPECT_EQ(Plan(z).ListaOperacjiTechnol.size(), 1u);
    EXPECT_EQ(Plan(z).ListaOperacjiTechnol.front()->ListaWariantow.front()->wStanowiska->Id, QStringLiteral("!sP"));
    EXPECT_EQ(Komunikaty().last(), QString::fromUtf8("Zakończono wprowadzanie zleceń z: ") +
                                       FolderPath(QStringLiteral("bom.xlsx")));
    EXPECT_TRUE(raport.isEmpty());
    EXPECT_EQ(StanOknaGlownego().Caption, QStringLiteral("Kelu_test - ZoRV"));
}

TEST_F(ZleceniaZPliku, LinesOfOneOrderShareItsPlanningProcessAndItsEarliestDate)
{
    // Fixes the day.month.year format for the test, so "03.05.2026" is read as 3 May on any
    // machine.
    const TScopedFormatSettings regionalne(PolishFormatSettings());
    std::vector<TLiniaZZP> linie{LiniaZZP("Z7", "1", "10", "P1"), LiniaZZP("Z7", "2", "11", "P3"),
                                 LiniaZZP("Z7", "", "10", "P1")};
    // A date as text in the user's format counts like a date cell.
    linie[1][15] = QStringLiteral("03.05.2026");
    // The three dates are 5 May as a cell, 3 May as text and 7 May at 13:00. The earliest lies on
    // the middle line, so neither taking the first nor the last line would give the expected
    // release.
    Wczytaj(Bom(linie, {{2, EncodeDate(2026, 5, 5)}, {4, EncodeDateTime(2026, 5, 7, 13, 0, 0, 0)}}));
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u) << Komunikaty().join(u'|').toStdString();
    const TZlecenieProd& z = *ProgramProdukcji()->ListaZlecenP.front();
    EXPECT_EQ(z.ReleaseDateDT(), EncodeDate(2026, 5, 3));
    // The due date falls 14 days after the release.
    EXPECT_EQ(z.DueDateDT(), EncodeDate(2026, 5, 17));
    EXPECT_EQ(Plan(z).ListaPoprzednikowProcesu.size(), 3u);
    // Time zero moves to the earliest release in the model. Release times are counted from it,
    // which makes the order's own value 0.
    EXPECT_EQ(O_S->CzasZero(), EncodeDate(2026, 5, 3));
    EXPECT_EQ(z.ReleaseDate(), 0);
    // An empty quantity counts 1.
    EXPECT_EQ(CzasyZZP(*Plan(z).ListaPoprzednikowProcesu[2]), (QList<int>{450, 5}));
}

TEST_F(ZleceniaZPliku, UnknownKeysAreReportedAndEmptyKeysSkipped)
{
    // The first line lacks half of its key and is passed over without a word. The second has a
    // full key with no matching template and is reported. Neither leaves an order behind, and
    // neither stops the third.
    std::vector<TLiniaZZP> linie{LiniaZZP("Z1", "1", "", "P1"), LiniaZZP("Z2", "3", "99", "P9"),
                                 LiniaZZP("Z3", "1", "10", "P1")};
    const QString plik = Bom(linie, {{2, EncodeDate(2026, 5, 5)}, {3, EncodeDate(2026, 5, 5)}, {4, EncodeDate(2026, 5, 5)}});
    Wczytaj(plik);
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->Id, QStringLiteral("Z3"));
    // The report has one heading with the file path and then one entry per unknown key. Row 3 is
    // the sheet row of Z2, the second line below the headers.
    EXPECT_EQ(raport, (QStringList{QStringLiteral("Podczas wczytywania pliku ") + plik +
                                       QString::fromUtf8(" znaleziono następujące błędy:"),
                                   QStringLiteral("Wiersz 3. Z2 | S-Z2 | 3, kol. 10 i 11. Nie znaleziono wzorca "
                                                  "procesu 99, P9: ")}));
}

TEST_F(ZleceniaZPliku, TheTickedBoxDeletesEarlierOrders)
{
    Wczytaj(Bom({LiniaZZP("Z1", "1", "10", "P1")}, {{2, EncodeDate(2026, 5, 5)}}, QStringLiteral("a.xlsx")));
    const QString drugi = Bom({LiniaZZP("Z2", "1", "10", "P1")}, {{2, EncodeDate(2026, 5, 6)}}, QStringLiteral("b.xlsx"));
    // Without the box the new order joins the old one, hence two.
    Wczytaj(drugi);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 2u);
    stan.CheckBox_UsuwajWczesniejszeZlecenia_Kelu = true;
    // Reads the same file again with the box ticked. Both earlier orders go, including the Z2 from
    // the previous read, so one order remains and not two or three.
    Wczytaj(drugi);
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->Id, QStringLiteral("Z2"));
}

TEST_F(ZleceniaZPliku, WithoutThePlanningWorkstationTheImportIsRefused)
{
    // Swaps the prepared model for a fresh one that has no "!sP" workstation. The counts are taken
    // after the swap, so they describe the new model and must not change.
    O_S->RPX_LikwidacjaStrukturObiektowych();
    O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 0, 0);
    const std::size_t procesow = ProgramProdukcji()->ListaProcesowT.size();
    const std::size_t zlecen = ProgramProdukcji()->ListaZlecenP.size();
    Wczytaj(Bom({LiniaZZP("Z1", "1", "10", "P1")}));
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), procesow);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), zlecen);
    // The refusal is the only message: there is no closing text, and the message names the
    // workstation that is needed.
    ASSERT_EQ(Komunikaty().size(), 1);
    EXPECT_TRUE(Komunikaty().front().contains(QStringLiteral("!sP")));
}

TEST_F(ZleceniaZPliku, TheOrdersScheduleWithEveryRule)
{
    Wczytaj(Bom({LiniaZZP("Z1", "2", "10", "P1"), LiniaZZP("Z1", "1", "11", "P3"), LiniaZZP("Z2", "3", "10", "P1")},
                {{2, EncodeDate(2026, 5, 5)}, {3, EncodeDate(2026, 5, 6)}, {4, EncodeDate(2026, 5, 4)}}));
    // Three lines make two orders because the first two share Z1. The check is fatal, since
    // scheduling an incomplete model would say nothing useful.
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 2u) << Komunikaty().join(u'|').toStdString();
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow();
}

// Malformed workbooks: a clear message, no half-built order, the rows
// before a bad cell kept, no hang.
TEST_F(ZleceniaZPliku, MalformedWorkbooks)
{
    const TScopedFormatSettings regionalne(PolishFormatSettings());
    struct Przypadek {
        const char* nazwa;
        std::vector<TLiniaZZP> linie;
        std::size_t zlecen;
        const char* komunikat;
    };
    TLiniaZZP zlaData = LiniaZZP("Z2", "1", "10", "P1");
    // The trailing letter keeps the text from being read as a date. The error must name sheet row
    // 3, column 15.
    zlaData[15] = QStringLiteral("2026/05/31x");
    TLiniaZZP zlaIlosc = LiniaZZP("Z2", "-5", "10", "P1");
    // A cell merged over the key columns keeps its text in the first only.
    TLiniaZZP scalona = LiniaZZP("Z2", "1", "", "");
    const std::vector<Przypadek> przypadki{
        {"header only", {}, 0, "Zakończono"},
        {"date as text in another format", {LiniaZZP("Z1", "1", "10", "P1"), zlaData}, 1, "wiersz:3kolumna:15"},
        {"negative quantity", {LiniaZZP("Z1", "1", "10", "P1"), zlaIlosc}, 1, "wiersz:3kolumna:3"},
        {"merged key cells", {scalona}, 0, "Zakończono"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The cases share one model, so earlier orders are removed first, and the process count is
        // taken only after that.
        ProgramProdukcji()->UsunWszystkieZleceniaP();
        zorv::test::ScriptedDialogs().Clear();
        const std::size_t procesow = ProgramProdukcji()->ListaProcesowT.size();
        // No dates are passed, so the good line has an empty date cell and must still be accepted.
        Wczytaj(Bom(p.linie));
        EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), p.zlecen);
        // A kept line adds its copy and its planning process, nothing more.
        EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), procesow + 2 * p.zlecen);
        ASSERT_FALSE(Komunikaty().isEmpty());
        EXPECT_TRUE(Komunikaty().front().startsWith(QString::fromUtf8(p.komunikat)))
            << Komunikaty().join(u'|').toStdString();
    }
}

TEST_F(ZleceniaZPliku, UnreadableFilesAndEmptySheetsLeaveTheModel)
{
    TSkoroszyt pusty;
    pusty.DodajArkusz(QStringLiteral("BOM"));
    const QString bezWierszy = FolderPath(QStringLiteral("pusty.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(pusty, bezWierszy));
    TSkoroszyt daleki;
    // The only cell lies in row 10002 and column 20, beyond the 15 columns of a line. The reader
    // therefore meets thousands of rows with nothing in them.
    daleki.DodajArkusz(QStringLiteral("BOM")).UstawKomorke(10002, 20, QStringLiteral("x"));
    const QString pusteWiersze = FolderPath(QStringLiteral("daleki.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(daleki, pusteWiersze));
    const QString nieXlsx = FolderPath(QStringLiteral("zly.xlsx"));
    {
        // The file object lives only in this block, so the text is written out and the file closed
        // before the import opens it.
        QFile f(nieXlsx);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("to nie jest skoroszyt");
    }
    // The last path was never written, which covers a missing file.
    for (const QString& plik : {bezWierszy, pusteWiersze, nieXlsx, FolderPath(QStringLiteral("brak.xlsx"))}) {
        SCOPED_TRACE(plik.toStdString());
        zorv::test::ScriptedDialogs().Clear();
        Wczytaj(plik);
        EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
        ASSERT_FALSE(Komunikaty().isEmpty());
        // An unusable source is answered either with a message containing the path or with one
        // that starts with "Nie wczytano"; both count as a clear answer.
        EXPECT_TRUE(Komunikaty().front().contains(plik) || Komunikaty().front().startsWith("Nie wczytano"))
            << Komunikaty().join(u'|').toStdString();
    }
}

// An operations row: process, operation, workstation, set-up and unit
// times; the workstation is named "Nazwa " + its id.
TLiniaZZP OperacjaZZP(const QString& proces, const QString& op, const QString& ws, const QString& tpz,
                      const QString& t)
{
    // Times are passed as text in columns 13 and 14, so their decimal separator is read by the
    // regional settings. Column 7, the start date, is filled separately.
    return {{1, proces}, {2, op}, {3, ws}, {4, "Op " + op}, {13, tpz}, {14, t}, {15, "Nazwa " + ws}};
}

// Needs no templates beforehand, since this import makes processes, workstations and orders from
// the rows themselves.
class OperacjeZPliku : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        ZainstalujReHarmonogramowanie();
    }
    void TearDown() override
    {
        zorv::test::ScriptedDialogs().Clear();
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }
    QString Operacje(const std::vector<TLiniaZZP>& linie, const std::map<int, TDateTime>& daty = {},
                     const QString& arkusz = QStringLiteral("DANE_OPERACJE"))
    {
        TSkoroszyt s;
        // A sheet placed in front of the data makes the import find its sheet by name and not by
        // position.
        s.DodajArkusz(QStringLiteral("Opis"));
        // Here the dates go to column 7, while order lines have theirs in column 15.
        WypelnijArkuszZZP(s.DodajArkusz(arkusz), linie, 7, daty);
        const QString plik = FolderPath(QStringLiteral("operacje.xlsx"));
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }
    bool Wczytaj(const QString& plik) { return PobierzDane_Zlecenia_zPliku_xls_Perdun(stan, plik); }
    static QStringList Komunikaty() { return zorv::test::ScriptedDialogs().Texts(); }
    TStanArkuszyKlienta stan;
};

TEST_F(OperacjeZPliku, RowsOfAProcessMakeItsOperationsWorkstationsAndOneOrder)
{
    const TScopedFormatSettings regionalne(PolishFormatSettings());
    // The middle row has no process and is skipped, so workstation W9 must not appear. Fractions
    // round up: set-up 0,5 becomes 1 and unit time 2,1 becomes 3. An empty set-up time counts as
    // 0.
    Wczytaj(Operacje({OperacjaZZP("P", "10", "W1", "0,5", "2,1"), OperacjaZZP("", "x", "W9", "1", "1"),
                      OperacjaZZP("P", "20", "W2", "", "4")}));
    TProcesTech* p = ProgramProdukcji()->ProcesById(QStringLiteral("P"), false);
    ASSERT_NE(p, nullptr) << Komunikaty().join(u'|').toStdString();
    EXPECT_EQ(p->Nazwa, QStringLiteral("P"));
    ASSERT_EQ(p->ListaOperacjiTechnol.size(), 2u);
    const TOperacjaTech& op1 = *p->ListaOperacjiTechnol[0];
    // The code records the sheet row of the operation: 2 for the first and 4 for the second, as
    // the skipped row still counts.
    EXPECT_EQ(QStringList({op1.Id, op1.Kod, op1.Nazwa}), (QStringList{"10", ".xls poz. 2", "Op 10"}));
    EXPECT_EQ(op1.ListaWariantow.front()->t, 3);
    EXPECT_EQ(op1.ListaWariantow.front()->tpz, 1);
    const TOperacjaTech& op2 = *p->ListaOperacjiTechnol[1];
    EXPECT_EQ(op2.Kod, QStringLiteral(".xls poz. 4"));
    EXPECT_EQ(op2.ListaWariantow.front()->wStanowiska->Id, QStringLiteral("W2"));
    EXPECT_EQ(op2.ListaWariantow.front()->tpz, 0);
    const TStanowisko* w1 = SystemProdukcyjny()->StanowiskoById(QStringLiteral("W1"), false);
    ASSERT_NE(w1, nullptr);
    // Only the workstation's name comes from column 15; its code and work centre repeat the id,
    // and its capacity is 1.
    EXPECT_EQ(QStringList({w1->Nazwa, w1->Kod, w1->Workcenter, QString::number(w1->Pojemnosc)}),
              (QStringList{"Nazwa W1", "W1", "W1", "1"}));
    EXPECT_EQ(SystemProdukcyjny()->StanowiskoById(QStringLiteral("W9"), false), nullptr);
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->Id, QStringLiteral("P"));
    // The order uses the imported process itself, with no copy and no planning process between
    // them.
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->wProcesuZ->wProcesuT, p);
    EXPECT_EQ(StanOknaGlownego().Caption, QStringLiteral("Kelu_test - ZoRV"));
}

TEST_F(OperacjeZPliku, DecimalsFollowTheRegionalSeparatorAndRoundUp)
{
    const struct {
        TFormatSettings ustawienia;
        // The same value is written with the separator of each setting. Both have to be read as
        // 2.1 and rounded up to 3, where ordinary rounding would give 2.
        const char* czas;
    } przypadki[] = {{PolishFormatSettings(), "2,1"}, {EnglishFormatSettings(), "2.1"}};
    for (const auto& p : przypadki) {
        const TScopedFormatSettings regionalne(p.ustawienia);
        Wczytaj(Operacje({OperacjaZZP("P", "10", "W1", "0", QString::fromLatin1(p.czas))}));
        const TProcesTech* proces = ProgramProdukcji()->ProcesById(QStringLiteral("P"), false);
        ASSERT_NE(proces, nullptr) << Komunikaty().join(u'|').toStdString();
        EXPECT_EQ(proces->ListaOperacjiTechnol.front()->ListaWariantow.front()->t, 3) << p.czas;
    }
}

TEST_F(OperacjeZPliku, StartDatesReleaseTheOrdersOnlyWhenTicked)
{
    const std::vector<TLiniaZZP> linie{OperacjaZZP("P", "10", "W1", "0", "1"), OperacjaZZP("P", "20", "W2", "0", "1")};
    // The dates lie well in the past, so a time zero taken from the rows cannot be mistaken for
    // one taken from the clock.
    const std::map<int, TDateTime> daty{{2, EncodeDate(2020, 5, 5)}, {3, EncodeDate(2020, 5, 8)}};
    // Without the box time zero stays where the import set it, now.
    const TDateTime przed = DateOf(Now());
    Wczytaj(Operacje(linie, daty));
    EXPECT_GE(O_S->CzasZero(), przed);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->ReleaseDate(), 0);
    stan.CheckBox_PerDun_wczytajDaty = true;
    // The same rows are imported a second time and still give one order: the import starts from a
    // new model and does not add to the old one.
    Wczytaj(Operacje(linie, daty));
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    const TZlecenieProd& z = *ProgramProdukcji()->ListaZlecenP.front();
    // The last row releases the order; time zero goes to the earliest row.
    EXPECT_EQ(z.ReleaseDateDT(), EncodeDate(2020, 5, 8));
    // Due 14 days after the release, counted from 8 May and not from time zero.
    EXPECT_EQ(z.DueDateDT(), EncodeDate(2020, 5, 22));
    EXPECT_EQ(O_S->CzasZero(), EncodeDate(2020, 5, 5));
}

TEST_F(OperacjeZPliku, TheOrdersScheduleWithEveryRule)
{
    stan.CheckBox_PerDun_wczytajDaty = true;
    // The two processes use W1 and W2 in opposite order, so they compete for both workstations
    // when they are scheduled.
    Wczytaj(Operacje({OperacjaZZP("P", "10", "W1", "5", "20"), OperacjaZZP("P", "20", "W2", "0", "15"),
                      OperacjaZZP("Q", "10", "W2", "3", "7"), OperacjaZZP("Q", "20", "W1", "0", "9")},
                     {{2, EncodeDate(2026, 5, 5)}, {3, EncodeDate(2026, 5, 5)}, {4, EncodeDate(2026, 5, 6)},
                      {5, EncodeDate(2026, 5, 6)}}));
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 2u) << Komunikaty().join(u'|').toStdString();
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow();
}

TEST_F(OperacjeZPliku, AnEmptySheetAndTenThousandEmptyRowsMakeNothing)
{
    // The value is the last used row: 0 leaves the sheet without a single cell, and 10002 puts one
    // far down.
    for (const int ostatni : {0, 10002}) {
        SCOPED_TRACE(ostatni);
        zorv::test::ScriptedDialogs().Clear();
        TSkoroszyt s;
        TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("DANE_OPERACJE"));
        if (ostatni > 0)
            a.UstawKomorke(ostatni, 20, QStringLiteral(" "));
        const QString plik = FolderPath(QStringLiteral("puste.xlsx"));
        ASSERT_TRUE(ZapiszXlsx(s, plik));
        Wczytaj(plik);
        EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
        EXPECT_TRUE(ProgramProdukcji()->ListaProcesowT.empty());
        ASSERT_FALSE(Komunikaty().isEmpty());
        // Finding no rows is not an error, so the import ends with its normal closing message.
        EXPECT_TRUE(Komunikaty().front().startsWith(QString::fromUtf8("Zakończono"))) << Komunikaty().join(u'|').toStdString();
    }
}

TEST_F(OperacjeZPliku, MalformedWorkbooks)
{
    const TScopedFormatSettings regionalne(PolishFormatSettings());
    struct Przypadek {
        const char* nazwa;
        std::vector<TLiniaZZP> linie;
        QString arkusz;
        std::size_t operacji;
        const char* komunikat;
    };
    const QString dane = QStringLiteral("DANE_OPERACJE");
    const TLiniaZZP dobra = OperacjaZZP("P", "10", "W1", "0", "1");
    TLiniaZZP zlaData = OperacjaZZP("P", "20", "W1", "0", "1");
    zlaData[7] = QStringLiteral("2026/05/31x");
    // The box has to be ticked for the case with the bad date, since only then do the start dates
    // matter.
    stan.CheckBox_PerDun_wczytajDaty = true;
    // operacji counts the operations kept from the rows before the bad cell: 0 if the first data
    // row fails and 1 if the second does. A row with nothing but its process stops at the empty
    // workstation in column 3.
    const std::vector<Przypadek> przypadki{
        {"text as unit time in the first row", {OperacjaZZP("P", "10", "W1", "0", "abc")}, dane, 0, "wiersz:2kolumna:14"},
        {"text as unit time later", {dobra, OperacjaZZP("P", "20", "W1", "0", "2 h")}, dane, 1, "wiersz:3kolumna:14"},
        {"negative set-up time", {dobra, OperacjaZZP("P", "20", "W1", "-1", "1")}, dane, 1, "wiersz:3kolumna:13"},
        {"header only", {}, dane, 0, "Zakończono"},
        {"no sheet DANE_OPERACJE", {dobra}, QStringLiteral("Operacje"), 0, "Nie wczytano"},
        {"a merged cell over the key columns", {dobra, {{1, "P"}}}, dane, 1, "wiersz:3kolumna:3"},
        {"date as text in another format", {dobra, zlaData}, dane, 1, "wiersz:3kolumna:7"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        zorv::test::ScriptedDialogs().Clear();
        ProgramProdukcji()->UsunWszystkieZleceniaP();
        Wczytaj(Operacje(p.linie, {}, p.arkusz));
        // The lookup may find nothing, and that counts as 0 operations. The case with headers only
        // follows one that kept an operation, so it also shows that the old process is gone.
        const TProcesTech* proces = ProgramProdukcji()->ProcesById(QStringLiteral("P"), false);
        EXPECT_EQ(proces ? proces->ListaOperacjiTechnol.size() : 0u, p.operacji);
        // Rows read before the error still get their order, so a stopped import leaves one order
        // if it kept an operation and none otherwise.
        EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), p.operacji > 0 ? 1u : 0u);
        ASSERT_FALSE(Komunikaty().isEmpty());
        EXPECT_TRUE(Komunikaty().front().startsWith(QString::fromUtf8(p.komunikat)))
            << Komunikaty().join(u'|').toStdString();
    }
}

} // namespace
