// The tab "Wendax" of the external-data window as a planner uses it: the
// panels' choices reach the window's record (clicked through the buttons'
// own click, as the long panels may lie outside the scrolled view), the
// three import buttons build their models from the database opened on
// "Tabele DB", the progress timer shows an import while it runs, a click
// during an import does nothing, and the two report buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/obslugaT.h"
#include "app/stanform_db.h"
#include "app/stanformreport.h"
#include "model/tprogramprodukcji.h"
#include "platform/pump.h"
#include "support/bazywendax.h"
#include "support/oknodanychfixture.h"

namespace {

namespace t = zorv::test;

// Runs the "Wendax" tab against a small SQLite database written for each test, checking the
// recorded options, the three imports, the progress timer and the reports. SetUp creates the
// tables, makes the test folder the current one and hands the database path straight to the
// program's state, so no file dialog is needed. The tests then click buttons and read the model,
// the short comment in O_S and the dialog texts. The pump hook, the current folder and the
// database name outlive a window, so TearDown resets all three.
class ZakladkaWendax : public t::OknoDanychTest {
protected:
    void SetUp() override
    {
        OknoDanychTest::SetUp();
        if (HasFatalFailure())
            return;
        Pokaz("TabSheet_Wendax");
        // The reports are saved in the current folder.
        poprzedni = QDir::currentPath();
        QDir::setCurrent(FolderPath(QString()));
        plik = FolderPath(QStringLiteral("wendax.sqlite"));
        t::TTabelaKlienta stanowiska = t::StanowiskaPrezentacji({{"M1", "Tokarka", "Tokarka Ćma", "Kowal"}});
        // The three extra columns and the three values below are matched by position: "Oznacz"
        // gets "ST1", "Opis" gets "Stół" and "Pojemność" gets 1.
        stanowiska.Kolumny << "Oznacz" << "Opis" << QString::fromUtf8("Pojemność");
        stanowiska.Wiersze[0] << "ST1" << QString::fromUtf8("Stół") << 1;
        // Four report records go in, which is why the report import is expected to build four
        // processes.
        t::UtworzBazeKlienta(plik, {t::Stanowiska2012({{11, "S1", "Piła", "", "M", 1}}),
                                    t::RaportyWendax(QStringLiteral("WENDAX_2012_ALL_grupy"),
                                                     std::vector<t::TRaportWendax>(4)),
                                    stanowiska, t::Marszruty({{"R", "Rama", "Z1", 10, "Spawanie", "M1", 0.5}}),
                                    t::Bom({{"R", ".0"}}), t::Montaz({t::TMontazWendax{}})});
        // The path is kept in two places, the program's state and the tab's own dialog record, and
        // both are set to the same file.
        O_S->NazwaPlikuBazy = plik;
        Stan().OdczytXLS.OpenDialog1.FileName = plik;
    }
    void TearDown() override
    {
        SetPumpHook({});
        O_S->NazwaPlikuBazy.clear();
        // The current folder is put back before the base fixture is torn down, so the process no
        // longer stands in the test's folder.
        QDir::setCurrent(poprzedni);
        OknoDanychTest::TearDown();
    }
    TStanForm_db& Stan() const { return *Okno<TStanForm_db>(); }
    void Klik(const char* przycisk) const { QTest::mouseClick(W<QPushButton>(przycisk), Qt::LeftButton); }
    QRadioButton* Pozycja(const char* grupa, const char* napis) const
    {
        // The buttons are found by caption, so a test does not depend on their order. An unknown
        // caption records a failure and returns null, which the callers do not check, so captions
        // must match the window exactly.
        for (QRadioButton* p : W<QGroupBox>(grupa)->findChildren<QRadioButton*>())
            if (p->text() == QString::fromUtf8(napis))
                return p;
        ADD_FAILURE() << napis;
        return nullptr;
    }

    QString plik;
    QString poprzedni;
};

TEST_F(ZakladkaWendax, ThePanelsChoicesReachTheRecord)
{
    Pozycja("RadioGroup1", "11")->click();
    Pozycja("RadioGroup2", "pełny tpz na raport")->click();
    Pozycja("RadioGroup4", "Liczba")->click();
    Pozycja("RadioGroup3", "MAG")->click();
    // Cleared first, because the typed keys would otherwise join the default text.
    W<QLineEdit>("LabeledEdit1")->clear();
    QTest::keyClicks(W<QLineEdit>("LabeledEdit1"), QStringLiteral("42"));
    W<QCheckBox>("CheckBox1")->click();
    W<QCheckBox>("CheckBox7")->click();
    W<QCheckBox>("CheckBox_laczenieOperacji")->click();
    W<QLineEdit>("Edit8")->clear();
    QTest::keyClicks(W<QLineEdit>("Edit8"), QStringLiteral("25"));
    const TOpcjeWendax& o = Stan().Wendax;
    // The record holds the number of the chosen entry and not its caption: "11" is stored as 4.
    EXPECT_EQ(o.RadioGroup1, 4);
    EXPECT_EQ(o.RadioGroup2, 2);
    EXPECT_EQ(o.RadioGroup4, 1);
    EXPECT_EQ(o.RadioGroup3, 6);
    EXPECT_EQ(o.LabeledEdit1, QStringLiteral("42"));
    EXPECT_TRUE(o.CheckBox1);
    EXPECT_TRUE(o.CheckBox7);
    EXPECT_TRUE(o.CheckBox_laczenieOperacji);
    // Not clicked above, so it shows that the neighbouring boxes do not change with the others.
    EXPECT_FALSE(o.CheckBox4);
    EXPECT_EQ(o.Edit8, QStringLiteral("25"));
    EXPECT_EQ(W<QLineEdit>("LabeledEdit_wendax_duedate")->text(), QStringLiteral("500000"));
    EXPECT_EQ(W<QLineEdit>("Edit2")->text(), QStringLiteral("100"));
    EXPECT_TRUE(W<QLineEdit>("Edit3")->isEnabled());
}

TEST_F(ZakladkaWendax, TheThreeButtonsBuildTheirModels)
{
    // The imports run one after another on the same database, and after each the short comment and
    // the counts must belong to the latest one.
    Klik("Button5");
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 4u);
    EXPECT_TRUE(O_S->Komentarz_krotki.startsWith(QStringLiteral("GrSt.00_Baza.ALL")));
    EXPECT_EQ(Stan().OdczytXLS.OpenDialog1.FilterIndex, 1);
    Klik("Button6");
    EXPECT_EQ(O_S->Komentarz_krotki, QStringLiteral("Prezentacja"));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    W<QCheckBox>("CheckBox4")->click();
    // Edit2 goes from its default 100 to 3, and the import that follows leaves three orders.
    W<QLineEdit>("Edit2")->setText(QStringLiteral("3"));
    Klik("Button10");
    EXPECT_EQ(O_S->Komentarz_krotki, QStringLiteral("wendax.sqlite"));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 3u);
    EXPECT_EQ(Stan().TabeleDB.Baza, nullptr) << "the project lets go of the database";
    EXPECT_FALSE(W<QTimer>("Timer1")->isActive());
}

TEST_F(ZakladkaWendax, TheTimerShowsTheImportAndASecondClickDoesNothing)
{
    auto* Timer1 = W<QTimer>("Timer1");
    // With interval 0 the timer is due as soon as events are processed, so one processEvents call
    // in the hook is enough to refresh the status label.
    Timer1->setInterval(0);
    QString status;
    bool kliknieto = false;
    SetPumpHook([&] {
        // Waits for the moment when the operations are being read and the counter stands at 2, so
        // the status text can be compared word for word: 2 of 4 records.
        if (kliknieto || !O_S->CoJestTerazWykonywane.startsWith(QStringLiteral("Pobieranie operacji"))
            || O_S->_poz != 2)
            return;
        // Set before the clicks and the event processing, so a pump caused by them returns at
        // once.
        kliknieto = true;
        QCoreApplication::processEvents();
        status = W<QLabel>("StatusBar1Panel1")->text();
        Klik("Button6");
        Klik("Button5");
    });
    Klik("Button5");
    SetPumpHook({});
    // Without this check the test could pass although the hook never met its moment.
    ASSERT_TRUE(kliknieto);
    EXPECT_EQ(status, QStringLiteral(
                          "Pobieranie operacji/raportów v2 . Przeanalizowano 2 z 4 rekordów, utworzono: 1 instancji"));
    // The comment and the four processes still belong to Button5, so neither nested click replaced
    // the model.
    EXPECT_TRUE(O_S->Komentarz_krotki.startsWith(QStringLiteral("GrSt.")));
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 4u) << "the second click built nothing";
    EXPECT_FALSE(dialogi->Texts().join(u'|').contains(QStringLiteral("wczytano stanowiska")));
}

TEST_F(ZakladkaWendax, TheReportButtons)
{
    Klik("Button5");
    dialogi->Clear();
    Klik("Button3");
    const TStanFormReport* raport = Okno<TStanFormReport>();
    ASSERT_NE(raport, nullptr);
    // value() returns an empty string when the memo has fewer lines, so a missing report fails the
    // check and does not break the test.
    EXPECT_EQ(raport->Memo1.Lines().value(2),
              QStringLiteral("*********************** Raport Ogólny ***********************"));
    ASSERT_EQ(dialogi->Texts().size(), 1);
    EXPECT_TRUE(dialogi->Texts()[0].contains(QStringLiteral("Raport_zorv_")));
    // The path is cut out of the message from its first slash to the end, so nothing may follow
    // the file name in that text.
    EXPECT_TRUE(QFile::exists(dialogi->Texts()[0].mid(dialogi->Texts()[0].indexOf(u'/'))));
    dialogi->Clear();
    // Text that is no number must give one message naming the edit.
    W<QLineEdit>("Edit3")->setText(QStringLiteral("x"));
    Klik("Button11");
    ASSERT_EQ(dialogi->Texts().size(), 1);
    EXPECT_TRUE(dialogi->Texts()[0].contains(QStringLiteral("Edit3")));
    dialogi->Clear();
    W<QLineEdit>("Edit3")->setText(QStringLiteral("30"));
    Klik("Button11");
    // The interval appears in both units: 30 minutes are 30 / 60 = 0,5 hours, written with a
    // decimal comma.
    EXPECT_TRUE(raport->Memo1.Lines().contains(QStringLiteral("Uruchamianie pakietów zleceń co 30 min. (0,5h)")));
    EXPECT_EQ(dialogi->Texts().size(), 1);
}

} // namespace
