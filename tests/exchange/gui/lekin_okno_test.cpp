/*
 * Drives the main window and the schedule window through their menu actions and checks what the
 * actions leave in the global model, the input form's labels and written files. Each test
 * registers the program's windows, opens the main window, queues an answer for the next file
 * dialog and only then triggers the action that shows it. The first test reads machine and job
 * data; the second imports orders, generates schedules and writes the one selected in the variant
 * list.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>

#include "app/wariantyharmonogramu.h"
#include "exchange/tdane_wejsciowe.h"
#include "files/otwieraniedanych.h"
#include "generation/przebiegreharmonogramowania.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/cp1250codec.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thistoriars.h"
#include "support/modelmrofixture.h"
#include "support/oknoglownefixture.h"
#include "views/ganttharmonogramu.h"

using namespace zorv::test;

namespace {

class LekinOkno : public OknoGlowneTest {
protected:
    // The program's windows are unregistered before the base fixture takes its own part down.
    void TearDown() override
    {
        WyrejestrujOknaProgramu();
        OknoGlowneTest::TearDown();
    }
    // The answer has to be queued before the action is triggered, because the dialog is answered
    // inside trigger().
    void Odpowiedz(const QString& plik, int filtr) const
    {
        TDialogAnswer odp;
        odp.Files = {plik};
        odp.FilterIndex = filtr;
        dialogi->Answer(odp);
    }
    // The filter the action opens its dialog with.
    int FiltrAkcji(const char* akcja) const
    {
        // The index is preset to 1, so a result such as 5 must come from the action and not from
        // an earlier dialog. The cancelled dialog lets the action set its filter without reading a
        // file.
        OpenDialog2().FilterIndex = 1;
        dialogi->AnswerCancel();
        Akcja(akcja)->trigger();
        return OpenDialog2().FilterIndex;
    }
};

// The planner reads a machine file and a job file by the main window's
// actions: the records are kept and the empty model takes the file's name.
TEST_F(LekinOkno, TheActionsReadMachineAndJobFiles)
{
    ZarejestrujOknaProgramu();
    Otworz();
    EXPECT_EQ(FiltrAkcji("Action_LekinOdczytMch"), 5);
    Odpowiedz(QStringLiteral(ZORV_TEST_DATA "/lekin_maszyny.mch"), 5);
    Akcja("Action_LekinOdczytMch")->trigger();
    // The holder is dereferenced in the next checks, so a null ends the test here and prints the
    // dialog texts that may tell why.
    ASSERT_NE(Dane_Wejsciowe()->DaneLekina, nullptr) << dialogi->Texts().join(u'\n').toStdString();
    EXPECT_EQ(Dane_Wejsciowe()->DaneLekina->ListaWcr.size(), 3U);
    EXPECT_EQ(Dane_Wejsciowe()->Kontrolki.Label9, QStringLiteral("lekin_maszyny.mch=OK"));
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("lekin_maszyny.mch"));
    EXPECT_EQ(SystemProdukcyjny()->DaneZ, QStringLiteral("Lekina"));
    // The three machines read above are in DaneLekina; the model's own list of stations stays
    // empty.
    EXPECT_TRUE(SystemProdukcyjny()->ListaStanowisk.empty());

    EXPECT_EQ(FiltrAkcji("Action_LekinOdczytJob"), 14);
    Odpowiedz(QStringLiteral(ZORV_TEST_DATA "/lekin_zadania.job"), 14);
    Akcja("Action_LekinOdczytJob")->trigger();
    EXPECT_EQ(Dane_Wejsciowe()->DaneLekina->ListaJ.size(), 3U);
    // The machines stay with the holder, not with the model.
    EXPECT_EQ(Dane_Wejsciowe()->DaneLekina->ListaWcr.size(), 3U);
    EXPECT_EQ(Dane_Wejsciowe()->Kontrolki.Label8, QStringLiteral("lekin_zadania.job=OK"));
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("lekin_zadania.job"));
}

// A schedule of the variant list written from the schedule window's menu.
TEST_F(LekinOkno, TheScheduleWindowWritesTheScheduleItsListShows)
{
    // The set-up comes before Otworz(), and the import and generation below run on it.
    IniSzybkiejGeneracji();
    O_S->INI_Open();
    ZarejestrujOknaProgramu();
    ZainstalujRysowanieGantta();
    ZainstalujReHarmonogramowanie();
    Otworz();
    Odpowiedz(QStringLiteral(ZORV_TEST_DATA "/wirtalon_we.xml"), 12);
    Akcja("WirtaLONXML1")->trigger();
    ASSERT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX")) << dialogi->Texts().join(u'\n').toStdString();
    Akcja("ToolButton14")->trigger();
    // At least two schedules are needed because the combo box must offer an item with index 2
    // further down.
    ASSERT_GE(HistoriaRS()->BiezacaListaHarmonogramow().size(), 2U);
    ASSERT_NE(FormaNr(3), nullptr);
    auto* warianty = FormaNr(3)->findChild<QComboBox*>(QStringLiteral("ComboBox_Warianty"));
    ASSERT_NE(warianty, nullptr);
    ASSERT_GE(warianty->count(), 3);
    // The planner steps down the list to its third item.
    warianty->setCurrentIndex(0);
    // Real key presses go through the widget's own handling, as a user's would: from index 0 two
    // steps down end at 2.
    QTest::keyClick(warianty, Qt::Key_Down);
    QTest::keyClick(warianty, Qt::Key_Down);
    ASSERT_EQ(warianty->currentIndex(), 2);
    // Position 2 of the combo box is looked up in the same variant list, so the file can be
    // compared with the schedule the window shows.
    const THarm_RS* pokazany = HarmonogramPozycjiWariantow(2);
    ASSERT_NE(pokazany, nullptr);

    auto* zapisz = FormaNr(3)->findChild<QAction*>(QStringLiteral("Zapiszkolejnoscjakoseq1"));
    ASSERT_NE(zapisz, nullptr);
    EXPECT_TRUE(zapisz->isEnabled());
    const QString plik = FolderPath(QStringLiteral("wariant.seq"));
    Odpowiedz(plik, 6);
    zapisz->trigger();
    const QByteArray tekst = ZawartoscPliku(plik);
    // The file holds Windows-1250 bytes, so the expected description is encoded the same way
    // before the comparison.
    EXPECT_TRUE(tekst.startsWith("Schedule:             " + EncodeCp1250(OpisShort(*pokazany, 30)) + "\r\n"))
        << tekst.left(200).toStdString() << dialogi->Texts().join(u'\n').toStdString();
    EXPECT_TRUE(tekst.contains("\r\nTime:               1\r\n"));
    // TearDown of this class unregisters only the windows, so the test undoes its two installs
    // itself.
    OdinstalujRysowanieGantta();
    UsunReHarmonogramowanie();
}

} // namespace
