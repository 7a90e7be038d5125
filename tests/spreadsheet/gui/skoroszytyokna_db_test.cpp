// The workbook commands of the external-data window and of the main menu,
// driven on the real widgets with scripted dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/stanform_db.h"
#include "model/tbc_block.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/ksiegarezerwacji.h"
#include "platform/czytnikxlsx.h"
#include "platform/tstringgrid.h"
#include "schedule/thistoriars.h"
#include "support/modelbuilder.h"
#include "support/oknoglownefixture.h"

namespace {

// Fixture that opens the main window, creates the external-data window as number 12 and keeps a
// pointer to it in db. A test calls Model when it needs a displayed schedule, queues a path with
// Plik and then clicks. The written workbook is read back and compared by its first sheet, and the
// closing message by the last dialog text.
class SkoroszytyOknaDb : public zorv::test::OknoGlowneTest {
protected:
    void SetUp() override
    {
        OknoGlowneTest::SetUp();
        // The windows have to be registered before number 12 can be created below.
        ZarejestrujOknaProgramu();
        Otworz();
        // As the exports open it.
        ASSERT_TRUE(UtworzFormeJesliNieMa(12, true));
        db = FormaNr(12);
    }
    void TearDown() override
    {
        // The history is detached first, because wh_ owns the schedule it points at and the next
        // step destroys it.
        if (HistoriaRS())
            HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        wh_.reset();
        OknoGlowneTest::TearDown();
    }
    QPushButton* P(const char* nazwa) const { return zorv::test::Kontrolka<QPushButton>(db, nazwa); }
    void Kliknij(const char* nazwa) const
    {
        ASSERT_TRUE(P(nazwa)->isEnabled()) << nazwa;
        QTest::mouseClick(P(nazwa), Qt::LeftButton);
    }
    void Plik(const QString& plik) const
    {
        // One call queues one answer, so each command that opens a file dialog needs its own call
        // before the click.
        TDialogAnswer odp;
        odp.Files = {plik};
        odp.FilterIndex = 4;
        dialogi->Answer(odp);
    }
    // A workstation "M1" with one block and a displayed schedule of one
    // order on it.
    void Model()
    {
        TStanowisko* ws = zorv::test::DodajStanowiska(*SystemProdukcyjny(), 1)[0];
        ws->Id = QStringLiteral("M1");
        TBC_Block* b = DodajBC_Blok(nullptr, ws->ListaBC_Historia);
        // A fixed number by which the block is recognised after its way through a workbook.
        b->Block_Id = 7;
        b->Block_typeInt = TBC_Block::Rezerwacja;
        b->wOkresu->SetPoczatekInt(10);
        b->wOkresu->SetKoniecInt(20);
        ProgramProdukcji()->DodajZlecenieP(zorv::test::DodajProces(*ProgramProdukcji(), {2}, ws), nullptr, true);
        // The schedule is created after the workstation and the order, so that it can take them
        // in. The history gets only the bare pointer; wh_ keeps the object alive.
        wh_ = HistoriaRS()->UtworzHarmonogramRS(nullptr);
        HistoriaRS()->WyswietlanyHarmonogram = wh_.get();
    }
    static QString PierwszyArkusz(const QString& plik)
    {
        // On a failed read the error text is returned in place of the sheet name, so the caller's
        // comparison fails and prints the reason.
        QString blad;
        const auto s = CzytajXlsx(plik, blad);
        return s ? s->NazwaArkusza(1) : blad;
    }

    QWidget* db = nullptr;
    // Owner of the displayed schedule; empty in tests that do not call Model.
    std::unique_ptr<THarm_RS> wh_;
};

TEST_F(SkoroszytyOknaDb, WithoutADisplayedScheduleTheExportsSaySo)
{
    // No file answer is queued for these three clicks: each command must end with its message and
    // leave no file question behind.
    Kliknij("Button35");
    Kliknij("Button30");
    Kliknij("Button30_UV");
    EXPECT_EQ(dialogi->Texts(), (QStringList{"Nie wybrano harmonogramu do zapisu sekwencji.",
                                             "Nie wybrano harmonogramu do zapisu kart pracy",
                                             "Nie wybrano harmonogramu do zapisu kart pracy"}));
    EXPECT_FALSE(P("Button36")->isEnabled());
}

TEST_F(SkoroszytyOknaDb, TheScheduleExportsWriteTheirWorkbooks)
{
    Model();
    // The button, the file, its first sheet and the closing message.
    const struct {
        const char *przycisk, *plik, *arkusz, *komunikat;
    } przypadki[] = {
        {"Button35", "flexsim.xlsx", "Tj", "Utworzono plik: "},
        {"Button30", "karty.xlsx", "Zlecenia", "Zakończono tworzenie kart pracy: "},
        {"Button30_UV", "karty_uv.xlsx", "Zlecenia", "Zakończono tworzenie kart pracy: "},
    };
    // All three exports run on the same schedule, so none of them may use it up or stop the next
    // one.
    for (const auto& p : przypadki) {
        const QString plik = FolderPath(QString::fromLatin1(p.plik));
        Plik(plik);
        Kliknij(p.przycisk);
        EXPECT_EQ(PierwszyArkusz(plik), QString::fromLatin1(p.arkusz)) << p.przycisk;
        // The message must be the last one and carry the full path, which ties it to this pass of
        // the loop.
        EXPECT_EQ(dialogi->Texts().last(), QString::fromUtf8(p.komunikat) + plik) << p.przycisk;
    }
    // The progress bar has to return to zero once the work is done.
    EXPECT_EQ(zorv::test::Kontrolka<QProgressBar>(db, "Gauge1")->value(), 0);
}

TEST_F(SkoroszytyOknaDb, SaveBCAndReadBCCarryTheLedgersThroughAWorkbook)
{
    Model();
    const QString plik = FolderPath(QStringLiteral("bc.xlsx"));
    Plik(plik);
    Kliknij("Button41");
    EXPECT_EQ(PierwszyArkusz(plik), QStringLiteral("Competences details"));
    EXPECT_EQ(zorv::test::Kontrolka<QProgressBar>(db, "Gauge1")->value(), 0);

    TStanowisko* ws = SystemProdukcyjny()->ListaStanowisk.front().get();
    // With the ledger emptied, the block found below can only come from the workbook.
    ws->ListaBC_Historia.clear();
    Plik(plik);
    Kliknij("Button37");
    EXPECT_EQ(db->windowTitle(), QStringLiteral("Excel: "));
    // ASSERT guards the access to the first element in the next line.
    ASSERT_EQ(ws->ListaBC_Historia.size(), 1u);
    EXPECT_EQ(ws->ListaBC_Historia[0]->Block_Id, 7);
    EXPECT_EQ(dialogi->Texts().last(), QStringLiteral("koniec wczytywania ") + plik);
    auto* siatka = zorv::test::Kontrolka<QTableView>(db, "SG_BC");
    // One heading row and one row for the single block.
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->index(1, 2).data().toString(), QStringLiteral("M1"));
    EXPECT_EQ(siatka->model()->index(0, 2).data().toString(), QStringLiteral("Resoruce"));

    Plik(plik);
    Kliknij("Button33");
    EXPECT_EQ(db->windowTitle(), QStringLiteral("BC interface "));
    // This button adds to the ledger without emptying it: the block read before stays and the same
    // file brings it a second time, so 1 becomes 2.
    EXPECT_EQ(ws->ListaBC_Historia.size(), 2u);
    // The filter chosen in the scripted answer must be kept by the dialog object of the window.
    EXPECT_EQ(Okno<TStanForm_db>()->OdczytXLS.OpenDialog1.FilterIndex, 4);
}

TEST_F(SkoroszytyOknaDb, TheMainMenuWritesTheSimulatorWorkbook)
{
    // The command stays enabled without a schedule and answers with a message, so the same action
    // can be tried before and after Model.
    QAction* polecenie = Akcja("xlsFlexsim1");
    ASSERT_TRUE(polecenie->isEnabled());
    polecenie->trigger();
    EXPECT_EQ(dialogi->Texts().last(), QStringLiteral("Nie wybrano harmonogramu do zapisu sekwencji."));
    Model();
    const QString plik = FolderPath(QStringLiteral("menu.xlsx"));
    Plik(plik);
    polecenie->trigger();
    EXPECT_EQ(PierwszyArkusz(plik), QStringLiteral("Tj"));
}

} // namespace
