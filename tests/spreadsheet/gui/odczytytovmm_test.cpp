// The line's workbook commands on the real external-data window, with
// scripted dialogs: a crane line read from workbooks into orders that every
// rule schedules, the order table of the displayed schedule, and the
// independent order sequence of the tab "Import xls".
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "generation/przebiegreharmonogramowania.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tzlecenieprod.h"
#include "platform/arkuszpamieci.h"
#include "platform/czytnikxlsx.h"
#include "platform/pump.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"
#include "schedule/thistoriars.h"
#include "support/oknodanychfixture.h"
#include "support/sprawdzeniaharmonogramu.h"

namespace {

// Fixture for tests that work the line's commands with workbooks made on the spot. Zapisz fills a
// workbook in memory and saves it in the test folder, Kliknij hands that path to the scripted file
// dialog and presses the button, and Zapisany goes the other way, pressing an export button and
// reading the written file back. The tests then compare the model, the grids and the dialog texts.
class OdczytyTovMM : public zorv::test::OknoDanychTest {
protected:
    void SetUp() override
    {
        OknoDanychTest::SetUp();
        ZainstalujReHarmonogramowanie();
        // A fatal failure in the base SetUp leaves only that function, so without this test Pokaz
        // would go on to a window that may not have opened.
        if (!HasFatalFailure())
            Pokaz("Tov_MM");
    }
    void TearDown() override
    {
        // The history holds a bare pointer to the schedule that wh_ owns. It is cleared before wh_
        // is reset, so that it does not point at a destroyed schedule while the window is taken
        // down.
        if (HistoriaRS())
            HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        wh_.reset();
        UsunReHarmonogramowanie();
        OknoDanychTest::TearDown();
    }
    QString Zapisz(const char* nazwa, const std::function<void(TSkoroszyt&)>& wypelnij) const
    {
        TSkoroszyt s;
        wypelnij(s);
        const QString plik = FolderPath(QString::fromLatin1(nazwa));
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; the path
        // comes back even when saving failed.
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }
    void Kliknij(const char* przycisk, const QString& plik) const
    {
        // An empty path queues no answer, for commands that are expected to open no file dialog.
        if (!plik.isEmpty()) {
            TDialogAnswer odp;
            odp.Files = {plik};
            odp.FilterIndex = 4;
            dialogi->Answer(odp);
        }
        // A mouse click on a disabled button does nothing, so the state is checked first and the
        // failure names the button. ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(W<QPushButton>(przycisk)->isEnabled()) << przycisk;
        QTest::mouseClick(W<QPushButton>(przycisk), Qt::LeftButton);
    }
    // The export's file given to the save dialog, its closing message, and
    // the workbook read back.
    std::unique_ptr<TSkoroszyt> Zapisany(const char* przycisk, const char* nazwa) const
    {
        const QString plik = FolderPath(QString::fromLatin1(nazwa));
        Kliknij(przycisk, plik);
        EXPECT_EQ(dialogi->Texts().last(), QString::fromUtf8("Zakończono tworzenie kart pracy: ") + plik);
        QString blad;
        auto s = CzytajXlsx(plik, blad);
        EXPECT_TRUE(s) << blad.toStdString();
        // The result is null when the file could not be read, so callers assert it before they
        // dereference it.
        return s;
    }
    // Version 1 with its crane templates, the assembly times of A1 and A2
    // and a sequence of three vehicles, each through its button.
    void LiniaSuwnic()
    {
        // The line is built first, because the three workbooks that follow are read into it.
        Kliknij("Button66", QString());
        Kliknij("Button61", Zapisz("petla.xlsx", [](TSkoroszyt& s) {
                    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Petla"));
                    // The 27 rows get values from 5 to 11, for example 7 in row 23 (23 % 7 = 2)
                    // and 5 in row 28, so no cell is zero.
                    for (int w = 23; w <= 49; ++w)
                        a.UstawLiczbe(w, 11, 5 + w % 7);
                }));
        Kliknij("Button65", Zapisz("czasy.xlsx", [](TSkoroszyt& s) {
                    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Czasy"));
                    // Row 1 is the heading; below it the type stands in column 1 and its time in
                    // column 5, 30 for A1 and 45 for A2.
                    a.UstawKomorke(1, 1, QStringLiteral("FZGTYP"));
                    a.UstawKomorke(2, 1, QStringLiteral("A1"));
                    a.UstawLiczbe(2, 5, 30);
                    a.UstawKomorke(3, 1, QStringLiteral("A2"));
                    a.UstawLiczbe(3, 5, 45);
                }));
        Kliknij("Button68", Zapisz("sekwencja.xlsx", [](TSkoroszyt& s) {
                    // This empty sheet comes first, so the reading has to find the sequence on the
                    // second sheet.
                    s.DodajArkusz(QStringLiteral("Opis"));
                    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Sekwencja"));
                    for (int w = 2; w <= 4; ++w) {
                        a.UstawKomorke(w, 1, QStringLiteral("DK%1").arg(w - 1));
                        a.UstawKomorke(w, 2, QStringLiteral("Z%1").arg(w - 1));
                        // Even rows get A2 and odd ones A1, so DK1 in row 2 is an A2, DK2 an A1
                        // and DK3 an A2.
                        a.UstawKomorke(w, 7, w % 2 ? QStringLiteral("A1") : QStringLiteral("A2"));
                    }
                }));
    }

    // Owns the displayed schedule for as long as the history points at it.
    std::unique_ptr<THarm_RS> wh_;
};

TEST_F(OdczytyTovMM, ACraneLineReadThroughTheButtonsSchedulesUnderEveryRuleAndWritesItsOrderTable)
{
    LiniaSuwnic();
    // ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 3u);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->Nazwa, QStringLiteral("DK1"));
    EXPECT_EQ(dialogi->Texts().last(), QStringLiteral("koniec wczytywania ") + FolderPath(QStringLiteral("sekwencja.xlsx")));
    EXPECT_EQ(db->windowTitle(), QStringLiteral("Excel: "));
    // Cells takes the column first and counts from 0, so this is column 7 of the sheet in the
    // first row under the heading, the type of DK1.
    EXPECT_EQ(ObslugaMM().Okno.SG_tovMM_Perla->Cells(6, 1), QStringLiteral("A2"));
    EXPECT_NE(W<QTableView>("SG_tovMM_Perla"), nullptr);
    EXPECT_NE(W<QTableView>("SG_tovMM_CzasyMontazu"), nullptr);
    // The callback adds a condition of this test to the shared checks: the comment of a schedule
    // handed to it must not contain "ERR".
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow([](const THarm_RS& wh) {
        EXPECT_FALSE(wh.Komentarz.contains(QStringLiteral("ERR"))) << wh.Komentarz.toStdString();
    });

    // The order table of the displayed schedule.
    wh_ = zorv::test::ZaplanujRegulaA3();
    ASSERT_TRUE(wh_);
    HistoriaRS()->WyswietlanyHarmonogram = wh_.get();
    const auto s = Zapisany("Button51", "perla.xlsx");
    ASSERT_TRUE(s);
    const TArkuszPamieci& a = *s->Arkusz(1);
    EXPECT_EQ(a.Komorka(1, 2), QString::fromUtf8("Stół"));
    // One heading row and one row for each of the three orders.
    EXPECT_EQ(a.OstatniWiersz(), 4);
    // toInt gives 0 for a text that is not a number, so this also proves that the cell holds a
    // number.
    EXPECT_GT(a.Komorka(2, 2).toInt(), 0);
}

TEST_F(OdczytyTovMM, WithoutADisplayedSchedulePerlaSaysSoAndOpisCykluWritesTheFirstOrder)
{
    LiniaSuwnic();
    // Drops the messages of the readings above, so that the whole list can be compared below.
    dialogi->Clear();
    // No file answer is queued: the command has to stop at its message before it asks for a file.
    Kliknij("Button51", QString());
    EXPECT_EQ(dialogi->Texts(), QStringList{QStringLiteral("Nie wybrano harmonogramu do zapisu sekwencji.")});
    const auto s = Zapisany("Button67", "cykl.xlsx");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Arkusz(1)->Komorka(2, 2), QStringLiteral("DK1"));
}

TEST_F(OdczytyTovMM, PobierzSekwencjeZlecenFillsStringGrid5)
{
    Pokaz("TabSheet2");
    const QString plik = Zapisz("procesy.xlsx", [](TSkoroszyt& s) {
        TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Procesy"));
        a.UstawKomorke(1, 1, QStringLiteral("poz."));
        a.UstawKomorke(1, 2, QStringLiteral("Proces"));
        a.UstawLiczbe(1, 3, 2);
        a.UstawLiczbe(2, 1, 1);
        // The process is stored as text and the position as a number; the grid must show both as
        // text.
        a.UstawKomorke(2, 2, QStringLiteral("7"));
        a.UstawLiczbe(3, 1, 2);
        a.UstawKomorke(3, 2, QStringLiteral("8"));
    });
    // A line build clicked while the reading pumps stays out.
    int klikniec = 0;
    const std::size_t stanowisk = SystemProdukcyjny()->ListaStanowisk.size();
    // The hook refers to local variables, so it has to be removed before the test returns.
    SetPumpHook([&] {
        // The counter rises before the click, so a pump call made from within that click does not
        // click again.
        if (klikniec++ == 0)
            W<QPushButton>("Button66")->click();
    });
    Kliknij("Button90", plik);
    SetPumpHook(nullptr);
    // Proves that the reading pumped at all; otherwise the unchanged workstation count below would
    // say nothing about the blocked click.
    EXPECT_GT(klikniec, 0);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), stanowisk);
    const TStringGrid& sg = *ObslugaMM().Okno.StringGrid5;
    ASSERT_EQ(sg.RowCount(), 3);
    // Row 0 is the heading, so row 2 of the grid is row 3 of the sheet.
    EXPECT_EQ(sg.Rows(2), (QStringList{"2", "8"}));
    auto* widok = W<QTableView>("StringGrid5");
    ASSERT_NE(widok, nullptr);
    EXPECT_EQ(widok->model()->rowCount(), 3);
    // The Qt model takes the row first, the reverse of Cells.
    EXPECT_EQ(widok->model()->index(2, 1).data().toString(), QStringLiteral("8"));
}

} // namespace
