// The process templates built from the processes-by-workstations grid, and
// the grids a malformed sheet gives.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "model/procedury.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/zapisxlsx.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/strukturyzexcela.h"
#include "spreadsheet/wzorcekelu.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

// Headers: marker, name, number, symbol, notes, then workstations from F.
const QStringList kNaglowkiWK{"0", "Znak", "Nazwa", "Nr", "Symbol", "Opis", "M1", "M2", "M3", "M4", "M5", ""};

// A process row: times by column from 6 on.
QStringList WierszWK(const QString& nr, const QString& symbol, const std::map<int, QString>& czasy)
{
    // The indexes are grid columns: 0 is the grid's own marker column, 1 to 5 hold the sheet's A
    // to E, and times begin at 6, which is column F.
    QStringList w{QString(), QStringLiteral("x"), QStringLiteral("Wyrób ") + nr, nr, symbol, QString()};
    // Padding to the width of the header list, 12 columns, makes w[c] valid for c up to 11. A time
    // given for a higher column would fall outside the row.
    while (w.size() < kNaglowkiWK.size())
        w << QString();
    for (const auto& [c, t] : czasy)
        w[c] = t;
    return w;
}

void WypelnijWK(TStringGrid& sg, const QStringList& naglowki, const std::vector<QStringList>& wiersze)
{
    sg.SetColCount(static_cast<int>(naglowki.size()));
    // One row for the headers and one empty row at the end, so two processes make a grid of four
    // rows.
    sg.SetRowCount(static_cast<int>(wiersze.size()) + 2);
    sg.SetRows(0, naglowki);
    for (std::size_t r = 0; r < wiersze.size(); ++r)
        sg.SetRows(static_cast<int>(r) + 1, wiersze[r]);
    // The last row is blanked explicitly because tests fill the same grid several times, and an
    // earlier, longer filling could leave its texts there.
    sg.SetRows(static_cast<int>(wiersze.size()) + 1, QStringList(naglowki.size(), QString()));
}

// Gives one "workstation=time" text per variant, such as "M1=10", in list order. Each variant must
// already have its workstation, as the pointer is followed unchecked.
QStringList StanowiskaWariantowWK(const TOperacjaTech& op)
{
    QStringList s;
    for (const auto& w : op.ListaWariantow)
        s << w->wStanowiska->Id + QStringLiteral("=") + QString::number(w->t);
    return s;
}

class WzorceKelu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // Collects the lines meant for the report window in raport. The hook captures the fixture,
        // so TearDown removes it before the fixture is gone.
        ReportWindowHook() = [this](const QString& t) { raport << t; };
    }
    void TearDown() override
    {
        ReportWindowHook() = nullptr;
        CentralObjectTest::TearDown();
    }
    // Use it only for an id the build must have produced, because the result is a reference and
    // cannot stand for a missing process.
    const TProcesTech& Proces(const QString& id) const
    {
        const TProcesTech* p = ProgramProdukcji()->ProcesById(id, false);
        EXPECT_NE(p, nullptr) << id.toStdString();
        return *p;
    }
    TStanArkuszyKlienta stan;
    QStringList raport;
};

TEST_F(WzorceKelu, HeadersFromColumnFBecomeWorkstationsBesideThePlanningOne)
{
    QStringList naglowki = kNaglowkiWK;
    // Index 7 is the second workstation. The line break inside its header has to become a space in
    // the workstation's id, "M2 prasa".
    naglowki[7] = QStringLiteral("M2\nprasa");
    WypelnijWK(stan.StringGrid_Kelu, naglowki, {});
    // The call returns false even here, where the closing message checked at the end shows that
    // the build was completed.
    EXPECT_FALSE(TworzenieStrukturZExcela_Kelu(stan, stan.StringGrid_Kelu));
    QStringList ids;
    for (const auto& ws : SystemProdukcyjny()->ListaStanowisk) {
        ids << ws->Id;
        EXPECT_EQ(ws->wKalendarza, BazaKalendarzy()->ListaKalendarzy.front().get());
    }
    // Workstations keep the column order. The empty header in the last column makes none, and the
    // planning workstation "!sP" is appended after the rest.
    EXPECT_EQ(ids, (QStringList{"M1", "M2 prasa", "M3", "M4", "M5", "!sP"}));
    const TStanowisko& plan = *SystemProdukcyjny()->ListaStanowisk.back();
    // The planning workstation differs from ordinary ones by its capacity, 65535 against 1.
    EXPECT_EQ(plan.Pojemnosc, 65535);
    EXPECT_EQ(plan.Nazwa, QStringLiteral("St. Planistyczne"));
    EXPECT_EQ(plan.Kod, QStringLiteral("Plan"));
    EXPECT_EQ(plan.Workcenter, QStringLiteral("Plan"));
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.front()->Pojemnosc, 1);
    EXPECT_EQ(StanOknaGlownego().Caption, QStringLiteral("KELU_test - ZoRV"));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{QString::fromUtf8("zakończono tworzenie wzorców procesów")});
}

TEST_F(WzorceKelu, ASerialRowMakesTwoOperationsTheSecondWithEveryFurtherWorkstation)
{
    // The box decides whether operations are marked as resumable; the next test leaves it alone
    // and expects false.
    stan.CheckBox_Kelu_operacjePodzielne = true;
    // Times are turned into minutes: "00:10:00" becomes 10 and "01:05:00" becomes 65. The first
    // time makes operation OpM1. The zero in column 7 is passed over, and the remaining two become
    // variants of a single second operation, OpM3, named after the first of them.
    WypelnijWK(stan.StringGrid_Kelu, kNaglowkiWK,
               {WierszWK("1", "P1", {{6, "00:10:00"}, {7, "00:00:00"}, {8, "01:05:00"}, {10, "00:05:00"}})});
    TworzenieStrukturZExcela_Kelu(stan, stan.StringGrid_Kelu);
    const TProcesTech& p = Proces(QStringLiteral("1_P1"));
    EXPECT_EQ(p.Symbol, QStringLiteral("P1"));
    EXPECT_EQ(p.Nazwa, QString::fromUtf8("Wyrób 1"));
    ASSERT_EQ(p.ListaOperacjiTechnol.size(), 2u);
    EXPECT_EQ(p.ListaOperacjiTechnol[0]->Id, QStringLiteral("OpM1"));
    EXPECT_EQ(p.ListaOperacjiTechnol[0]->Nazwa, QStringLiteral("Operacja_OpM1"));
    EXPECT_EQ(StanowiskaWariantowWK(*p.ListaOperacjiTechnol[0]), QStringList{"M1=10"});
    EXPECT_EQ(p.ListaOperacjiTechnol[1]->Id, QStringLiteral("OpM3"));
    EXPECT_EQ(StanowiskaWariantowWK(*p.ListaOperacjiTechnol[1]), (QStringList{"M3=65", "M5=5"}));
    EXPECT_TRUE(p.ListaOperacjiTechnol[0]->Resumability);
}

TEST_F(WzorceKelu, AnAssembledRowMakesSubProcessesBeforeItsMainOperation)
{
    // The same kind of row is split differently here: the time under M1 moves into a sub-process
    // of its own, and the main process keeps M3 with 30 minutes.
    WypelnijWK(stan.StringGrid_Kelu, kNaglowkiWK,
               {WierszWK("X", "P3", {{6, "00:20:00"}, {8, "00:30:00"}, {11, "00:40:00"}})});
    TworzenieStrukturZExcela_Kelu(stan, stan.StringGrid_Kelu);
    const TProcesTech& x = Proces(QStringLiteral("X_P3"));
    // The sub-process id is the main id between "---" and a running number; its name is formed the
    // same way from the main name.
    const TProcesTech& pod = Proces(QStringLiteral("---X_P3-1"));
    EXPECT_EQ(pod.Nazwa, QString::fromUtf8("---Wyrób X-1"));
    // The link must exist in both directions, the sub-process as predecessor and the main process
    // as successor. The const_cast is needed only to compare with lists of non-const pointers.
    EXPECT_EQ(x.ListaPoprzednikowProcesu, std::vector<TProcesTech*>{const_cast<TProcesTech*>(&pod)});
    EXPECT_EQ(pod.ListaNastepnikowProcesu, std::vector<TProcesTech*>{const_cast<TProcesTech*>(&x)});
    ASSERT_EQ(pod.ListaOperacjiTechnol.size(), 1u);
    EXPECT_EQ(pod.ListaOperacjiTechnol[0]->Id, QStringLiteral("OpM1"));
    EXPECT_EQ(StanowiskaWariantowWK(*pod.ListaOperacjiTechnol[0]), QStringList{"M1=20"});
    ASSERT_EQ(x.ListaOperacjiTechnol.size(), 1u);
    EXPECT_EQ(x.ListaOperacjiTechnol[0]->Id, QStringLiteral("OpM3"));
    EXPECT_FALSE(x.ListaOperacjiTechnol[0]->Resumability);
    // Column 11 has an empty header: not a workstation, listed.
    EXPECT_EQ(StanowiskaWariantowWK(*x.ListaOperacjiTechnol[0]), QStringList{"M3=30"});
    ASSERT_EQ(raport.size(), 2);
    EXPECT_EQ(raport[1], QString::fromUtf8("wiersz 1, kolumna 11, nagłówek \"\""));
}

TEST_F(WzorceKelu, ARowWithoutOperationsGetsTheMessageAndThePlaceholder)
{
    const struct {
        const char* symbol;
        std::map<int, QString> czasy;
        const char* stanowisko;
    } przypadki[] = {{"Q9", {}, "!sP"}, {"P1", {{7, "00:00:00"}}, "!sP"}, {"P3", {{9, "00:07:00"}}, "M4"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.symbol);
        // The messages are cleared for each case because the check below looks at the first text
        // in the list.
        zorv::test::ScriptedDialogs().Clear();
        WypelnijWK(stan.StringGrid_Kelu, kNaglowkiWK, {WierszWK("7", QString::fromLatin1(p.symbol), p.czasy)});
        TworzenieStrukturZExcela_Kelu(stan, stan.StringGrid_Kelu);
        const QString id = QStringLiteral("7_") + QString::fromLatin1(p.symbol);
        const TProcesTech& proc = Proces(id);
        ASSERT_EQ(proc.ListaOperacjiTechnol.size(), 1u);
        const TOperacjaTech& op = *proc.ListaOperacjiTechnol[0];
        EXPECT_EQ(op.Id, QStringLiteral("xxxxOp xxx"));
        EXPECT_EQ(op.Nazwa, QStringLiteral("xxxx Operacja_xxxxOp xxx"));
        EXPECT_EQ(StanowiskaWariantowWK(op), QStringList{QString::fromLatin1(p.stanowisko) + QStringLiteral("=1")});
        const QStringList teksty = zorv::test::ScriptedDialogs().Texts();
        ASSERT_FALSE(teksty.isEmpty());
        EXPECT_EQ(teksty[0], QString::fromUtf8("Brakuje czasów operacji w procesie:\n") + id + QString::fromUtf8(" - Wyrób 7"));
    }
}

// Sheets a client may well send: each gives a message or the templates'
// plain result, and never a crash or a hang.
TEST_F(WzorceKelu, MalformedSheetsGiveMessagesOrThePlainResult)
{
    // Keeps the six leading columns, which hold no workstation, and then adds 200 of them. With
    // the planning workstation that makes the expected 201.
    QStringList duze = kNaglowkiWK.mid(0, 6);
    for (int i = 0; i < 200; ++i)
        duze << QStringLiteral("S%1").arg(i);
    const struct {
        const char* nazwa;
        QStringList naglowki;
        std::vector<QStringList> wiersze;
        int procesow;
        int stanowisk;
    } przypadki[] = {
        {"one column", {"0", "Znak"}, {{"1", "x"}}, 1, 1},
        {"headers only", kNaglowkiWK, {}, 0, 6},
        {"texts in time columns", kNaglowkiWK, {WierszWK("1", "P1", {{6, "jutro"}, {7, "12"}})}, 1, 6},
        {"200 workstation columns", duze, {WierszWK("1", "P1", {{6, "00:01:00"}})}, 1, 201},
        {"a duplicate process id", kNaglowkiWK, {WierszWK("1", "P1", {{6, "00:01:00"}}), WierszWK("1", "P1", {{7, "00:02:00"}})}, 2, 6},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        WypelnijWK(stan.StringGrid_Kelu, p.naglowki, p.wiersze);
        TworzenieStrukturZExcela_Kelu(stan, stan.StringGrid_Kelu);
        // The cases share one model. After the wide sheet with 201 workstations the next case
        // expects 6 again, so a build has to replace what the previous one left.
        EXPECT_EQ(static_cast<int>(ProgramProdukcji()->ListaProcesowT.size()), p.procesow);
        EXPECT_EQ(static_cast<int>(SystemProdukcyjny()->ListaStanowisk.size()), p.stanowisk);
        // Placeholder operations are covered as well: whatever the sheet held, a variant must have
        // a workstation for later code to follow.
        for (const auto& proc : ProgramProdukcji()->ListaProcesowT)
            for (const auto& op : proc->ListaOperacjiTechnol)
                for (const auto& w : op->ListaWariantow)
                    EXPECT_NE(w->wStanowiska, nullptr);
    }
}

// The processes sheet of one column, through the reader and the build.
TEST_F(WzorceKelu, AOneColumnProcessesWorkbookIsReadAndBuiltIntoThePlanningWorkstationOnly)
{
    TSkoroszyt s;
    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Procesy"));
    a.UstawKomorke(1, 1, QStringLiteral("Znak"));
    a.UstawKomorke(2, 1, QStringLiteral("x"));
    const QString plik = FolderPath(QStringLiteral("jedna.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(s, plik));
    PobierzDane_zPliku_xls_Kelu_StanowiskaProcesy(stan, stan.StringGrid_Kelu, plik);
    // The grid adds its own column 0 in front, so one sheet column gives a width of two.
    EXPECT_EQ(stan.StringGrid_Kelu.ColCount(), 2);
    TworzenieStrukturZExcela_Kelu(stan, stan.StringGrid_Kelu);
    ASSERT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 1u);
    // The row has only its mark, with no number, symbol or name, and still makes a process.
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 1u);
}

} // namespace
