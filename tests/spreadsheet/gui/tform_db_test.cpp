// The external-data window as a planner uses it, opened from the main
// window, on the real widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/oknopostepu.h"
#include "app/stanform_db.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/tabelapamieci.h"
#include "exchange/postepimportu.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "spreadsheet/UGeneratorWzorca.h"
#include "spreadsheet/unit2DM.h"
#include "support/oknodanychfixture.h"

namespace {

// Fixture for the window's own behaviour: its tabs, the owner key, the reading of a template into
// staging tables, the building of a model from them, and the progress display. WczytajWzorzec has
// to succeed before a model can be built, as the build button refuses to work without a good read.
// Wybierz then picks a staging table for the grid, and Widoczne reports which tabs are shown.
class OknoDb : public zorv::test::OknoDanychTest {
protected:
    // The staging tables exist apart from the window, so they are emptied before it opens and
    // again in TearDown; otherwise rows of one test could show up in the next.
    void PrzedOtwarciem() override { DataModule1().OproznijTabele(); }
    void TearDown() override
    {
        // Removed first, because a test left early by a failed ASSERT may leave a hook that refers
        // to its dead local variables.
        SetPumpHook(nullptr);
        DataModule1().OproznijTabele();
        OknoDanychTest::TearDown();
    }
    // Unlike a check of the state, this says nothing when the button is disabled; the test has to
    // prove the effect of the click itself.
    void Kliknij(const char* nazwa) const { QTest::mouseClick(W<QPushButton>(nazwa), Qt::LeftButton); }
    TStanForm_db& Stan() const { return *Okno<TStanForm_db>(); }
    // The generated template, chosen in the dialog of "1. Wczytaj XLS".
    void WczytajWzorzec()
    {
        const QString plik = FolderPath(QStringLiteral("wzorzec.xlsx"));
        ASSERT_TRUE(ZapiszXlsx(*BudujWzorzec(), plik));
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        dialogi->Answer(odpowiedz);
        Kliknij("Button_LoadXLS");
        // ASSERT leaves only this helper, so a test goes on after a failed read and its later
        // checks may fail as a consequence.
        ASSERT_TRUE(O_S->bXLSWczytanyOK);
    }
    void Wybierz(const char* tag) const
    {
        auto* combo = W<QComboBox>("ComboBox_Arkusze");
        // findText gives -1 for a missing entry, which the next check turns into a failure with
        // the tag's name.
        const int i = combo->findText(QString::fromLatin1(tag));
        ASSERT_GE(i, 0) << tag;
        combo->setCurrentIndex(i);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand once the index is in place.
        emit combo->activated(i);
    }
    QStringList Widoczne() const
    {
        auto* zakladki = W<QTabWidget>("PageControl1");
        QStringList w;
        // Collects object names in tab order, not captions.
        for (int i = 0; i < zakladki->count(); ++i)
            if (zakladki->isTabVisible(i))
                w << zakladki->widget(i)->objectName();
        return w;
    }
};

// The nine tabs that stay visible under every key tried below; the other seven of the sixteen are
// hidden unless their key is given.
const char* const kStale[] = {"TabSheet_ObslugaXLS", "TabSheet_Lekin", "TabSheet_Excel", "TabSheet1",
                              "TabSheet2", "TabSheet_BC_Interface", "TabSheet_FlexSim", "Tov_MM",
                              "TabSheet_tabeleDB"};

// The extra tabs go to the end and not to their place in the window, so both lists have to be
// sorted before they are compared.
QStringList StaleZ(std::initializer_list<const char*> dodatkowe)
{
    QStringList l;
    for (const char* z : kStale)
        l << QString::fromLatin1(z);
    for (const char* z : dodatkowe)
        l << QString::fromLatin1(z);
    return l;
}

TEST_F(OknoDb, SixteenTabsInOrderWithTheirCaptions)
{
    EXPECT_EQ(db->windowTitle(), QString::fromUtf8("ZoRV interfejs danych zewnętrznych"));
    EXPECT_TRUE(okno->isMaximized());
    // The object name comes first and the caption second; they differ for most tabs, and the last
    // tab shows its object name as its caption.
    const std::pair<const char*, const char*> zakladki[] = {
        {"TabSheet_ObslugaXLS", "ObslugaXLS"},     {"TabSheet_Wendax", "Wendax"},
        {"TabSheet_wirtaS", "WirtaLon"},           {"Tabsheet_Interfejs_YV", "Interfejs_YV"},
        {"TabSheet_DQF", "DQF"},                   {"TabSheet_Lekin", "Lekin"},
        {"TabSheet_Excel", "ZTaGW Excel_WK"},      {"TabSheet1", "Excel M + P"},
        {"TabSheet2", "Import xls"},               {"TabSheet_Kelu", "Kelu xls"},
        {"TabSheet_Perdun", "UV"},                 {"TabSheet_BC_Interface", "BC_Interface"},
        {"TabSheet_FlexSim", "FlexSim"},           {"Tov_MM", "Tov MM"},
        {"TabSheet_tabeleDB", "Tabele DB"},        {"TabSheet_FireDac", "TabSheet_FireDac"}};
    auto* strony = W<QTabWidget>("PageControl1");
    // ASSERT, because the loop below takes widgets by index and a missing page would give a null
    // pointer.
    ASSERT_EQ(strony->count(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(strony->widget(i)->objectName(), QString::fromLatin1(zakladki[i].first));
        EXPECT_EQ(strony->tabText(i), QString::fromLatin1(zakladki[i].second));
    }
    // The tools whose commands are still to come stand disabled; the
    // template road and the window's own controls work.
    EXPECT_TRUE(W<QPushButton>("Button1")->isEnabled()) << "the database import";
    EXPECT_EQ(W<QPushButton>("Button2")->text(), QString::fromUtf8("1. Otwórz plik bazy"));
    EXPECT_EQ(W<QLineEdit>("Edit_Takt")->text(), QStringLiteral("240"));
    EXPECT_EQ(W<QLineEdit>("Edit_BC_vT1")->text(), QStringLiteral("0,3"));
    EXPECT_EQ(W<QLineEdit>("LabeledEdit3")->text(), QStringLiteral("450"));
    for (const char* nazwa : {"Button_LoadXLS", "Button_TworzenieModeluTrad", "Button4", "Button_ZapiszWlascicielaDoINI"})
        EXPECT_TRUE(W<QPushButton>(nazwa)->isEnabled()) << nazwa;
    EXPECT_EQ(W<QPushButton>("Button_LoadXLS")->text(), QStringLiteral("1. Wczytaj XLS"));
    EXPECT_EQ(W<QPushButton>("Button_TworzenieModeluTrad")->text(), QStringLiteral("2. Utworz model"));
    EXPECT_TRUE(W<QCheckBox>("CheckBox_PokazDaneFD_w_SG")->isChecked());
    // The timer must rest until something starts it, or it would overwrite the status line with no
    // work going on.
    EXPECT_FALSE(W<QTimer>("Timer1")->isActive());
    EXPECT_EQ(W<QTimer>("Timer1")->interval(), 500);
}

TEST_F(OknoDb, TheOwnerKeyShowsItsTabAndHidesTheOtherKeyedOnes)
{
    auto* strony = W<QTabWidget>("PageControl1");
    // The key is case-sensitive: "wendax" opens its tab and "Wendax" counts as unknown. "xls"
    // reveals no further tab but moves to TabSheet_ObslugaXLS, while an empty or unknown key
    // leaves the current tab as it was.
    const struct {
        const char* klucz;
        QStringList widoczne;
        const char* aktywna;
    } przypadki[] = {
        {"wendax", StaleZ({"TabSheet_Wendax"}), "TabSheet_Wendax"},
        {"Wendax", StaleZ({}), "TabSheet_Lekin"},
        {"xls", StaleZ({}), "TabSheet_ObslugaXLS"},
        {"", StaleZ({}), "TabSheet_Lekin"},
        {"abc", StaleZ({}), "TabSheet_Lekin"},
        {"kelu", StaleZ({"TabSheet_Kelu"}), "TabSheet_Kelu"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.klucz);
        // Each case starts from a tab that no key hides, so ending on it means that the key
        // switched nothing.
        strony->setCurrentWidget(W<QWidget>("TabSheet_Lekin"));
        W<QLineEdit>("Edit_WlascicielDanych")->setText(QString::fromLatin1(p.klucz));
        QStringList widoczne = Widoczne();
        widoczne.sort();
        QStringList oczekiwane = p.widoczne;
        oczekiwane.sort();
        EXPECT_EQ(widoczne, oczekiwane);
        EXPECT_EQ(strony->currentWidget()->objectName(), QString::fromLatin1(p.aktywna));
    }
}

TEST_F(OknoDb, OkStoresFortyCharactersOfTheKeyInTheCodePageAndTheIniFile)
{
    auto* klucz = W<QLineEdit>("Edit_WlascicielDanych");
    klucz->clear();
    // 50 characters; the Chinese one is outside the code page.
    const QString wpisany = QString::fromUtf8("Zażółć日") + QString(43, u'x');
    klucz->setText(wpisany);
    Kliknij("Button_ZapiszWlascicielaDoINI");
    // 6 letters, one question mark for the character that cannot be encoded and 33 of the 43 x
    // make 40 characters.
    const QString oczekiwany = QString::fromUtf8("Zażółć?") + QString(33, u'x');
    EXPECT_EQ(O_S->Zakladka, oczekiwany);
    // Only the plain ASCII start of the value is compared, so the check does not depend on the
    // bytes of the Polish letters.
    EXPECT_TRUE(ReadIni().contains("Zakladka=Za"));
    // With the field emptied, the value compared below can only come from the file.
    O_S->Zakladka.clear();
    O_S->OpenINI_0();
    EXPECT_EQ(O_S->Zakladka, oczekiwany);
}

TEST_F(OknoDb, CtrlAInTheJsonMemoSelectsAllAndIsConsumed)
{
    auto* memo = W<QPlainTextEdit>("Memo1");
    memo->setPlainText(QStringLiteral("{\"a\": 1}\n{\"b\": 2}"));
    QKeyEvent klawisz(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    // sendEvent returns what the receiver reported, so true means that the key was handled.
    EXPECT_TRUE(QApplication::sendEvent(memo, &klawisz));
    // Lengths are compared and not texts, because selectedText puts a paragraph separator where
    // toPlainText has a newline.
    EXPECT_EQ(memo->textCursor().selectedText().size(), memo->toPlainText().size());
    // On Windows AltGr arrives as Ctrl+Alt, and AltGr+A types a Polish letter, so this combination
    // must not select the text.
    QKeyEvent zAlt(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    // Moving the cursor drops the selection made above, which would otherwise fail the last check.
    memo->moveCursor(QTextCursor::End);
    QApplication::sendEvent(memo, &zAlt);
    EXPECT_TRUE(memo->textCursor().selectedText().isEmpty());
}

TEST_F(OknoDb, ATemplateReadShowsEachStagingTableInTheGrid)
{
    WczytajWzorzec();
    auto* combo = W<QComboBox>("ComboBox_Arkusze");
    ASSERT_EQ(combo->count(), 6);
    EXPECT_TRUE(W<QPlainTextEdit>("Memo_OdczytXLS")->toPlainText().contains(QStringLiteral("Pomyślnie wczytano plik")));
    EXPECT_EQ(W<QLabel>("Label_StanPostepu")->text(), QStringLiteral("Wczytywanie: 100%"));
    Wybierz("#OPERACJE#");
    const TStringGrid& g = Stan().OdczytXLS.StringGrid_FDMemTable;
    const TTabelaPamieci& op = DataModule1().FDMemTable_Operacje;
    // One column for each field of the staging table; the rows are its records plus the heading.
    ASSERT_EQ(g.ColCount(), static_cast<int>(op.Pola().size()));
    ASSERT_EQ(g.RowCount(), op.LiczbaRekordow() + 1);
    // Cells takes the column first: column 0 holds the row number in the workbook and column 2 the
    // Id.
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("Wiersz_Excel"));
    EXPECT_EQ(g.Cells(2, 0), QStringLiteral("Id"));
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("1"));
    for (int k = 0; k < g.ColCount(); ++k) {
        // Each column is as wide as its widest text, heading included, plus 8, but at least 10: a
        // text of 30 gives 38, and an empty column gives 10 and not 8.
        int32_t szerokosc = 0;
        for (int r = 0; r < g.RowCount(); ++r)
            szerokosc = std::max(szerokosc, GridTextWidth(g.Cells(k, r)));
        EXPECT_EQ(g.ColWidths(k), std::max(10, szerokosc + 8)) << k;
    }
    // The table is emptied behind the window's back, so the choice below has to read it anew and
    // shrink the grid from its former size to one cell with a placeholder.
    DataModule1().FDMemTable_Zlecenia.Oproznij();
    Wybierz("#ZLECENIA#");
    EXPECT_EQ(g.ColCount(), 1);
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("(brak danych)"));
}

TEST_F(OknoDb, BuildingTheModelNamesItInTheMainWindowsCaption)
{
    WczytajWzorzec();
    dialogi->Clear();
    Kliknij("Button_TworzenieModeluTrad");
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("XLS_FD_Import - ZoRV"));
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3u);
    EXPECT_TRUE(W<QPlainTextEdit>("Memo_OdczytXLS")->toPlainText().contains(QStringLiteral("Zakończono tworzenie modelu")));
    // Building the model must not close the window.
    EXPECT_TRUE(db->isVisible());
}

TEST_F(OknoDb, WithoutAGoodReadTheBuildSaysSoAndChangesNothing)
{
    dialogi->Clear();
    // Caption and workstation count are taken before the click, so that a refused build can be
    // shown to leave both alone.
    const QString tytul = okno->windowTitle();
    const std::size_t stanowisk = SystemProdukcyjny()->ListaStanowisk.size();
    Kliknij("Button_TworzenieModeluTrad");
    EXPECT_EQ(dialogi->Texts(), QStringList{QString::fromUtf8("Plik XLS nie został poprawnie wczytany")});
    EXPECT_EQ(okno->windowTitle(), tytul);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), stanowisk);
}

TEST_F(OknoDb, ClicksWhileTheReadPumpsDoNothing)
{
    bool wPompie = false;
    int klikniec = 0;
    // The hook acts once. The counter rises before the two clicks, so pump calls made within them
    // return at once, and the final value of 1 shows that the reading did pump.
    SetPumpHook([&] {
        if (wPompie || klikniec > 0)
            return;
        wPompie = true;
        ++klikniec;
        W<QPushButton>("Button_LoadXLS")->click();
        W<QPushButton>("Button_TworzenieModeluTrad")->click();
        wPompie = false;
    });
    WczytajWzorzec();
    SetPumpHook(nullptr);
    EXPECT_EQ(klikniec, 1);
    int plikow = 0;
    // A second open-file record would mean that the click from within the pump had started another
    // read.
    for (const TDialogRecord& r : dialogi->Records())
        plikow += r.Kind == TDialogKind::OpenFile;
    EXPECT_EQ(plikow, 1);
    // The build refuses with this message when no file has been read, so its absence shows that
    // the nested click did not even reach that check.
    EXPECT_FALSE(dialogi->Texts().contains(QString::fromUtf8("Plik XLS nie został poprawnie wczytany")));
    EXPECT_NE(okno->windowTitle(), QStringLiteral("XLS_FD_Import - ZoRV"));
}

TEST_F(OknoDb, StopAndTheTimerShowTheImportsProgress)
{
    // Lowered first, so that the raised flag can only come from the button.
    O_S->Stop = false;
    Kliknij("Button4");
    EXPECT_TRUE(O_S->Stop);
    // The fields an import would update are filled by hand; the timer only reads and shows them.
    O_S->CoJestTerazWykonywane = QStringLiteral("Zlecenia");
    O_S->_poz = 3;
    O_S->_count = 8;
    O_S->_poz2 = 12;
    W<QTimer>("Timer1")->start();
    // Longer than the interval of 500, so the timer fires at least once.
    QTest::qWait(700);
    W<QTimer>("Timer1")->stop();
    EXPECT_EQ(W<QLabel>("StatusBar1Panel1")->text(),
              QString::fromUtf8("Zlecenia. Przeanalizowano 3 z 8 rekordów, utworzono: 12 instancji"));
    // 3 of 8 is 37.5 percent, shown rounded as 38.
    EXPECT_EQ(W<QProgressBar>("Gauge1")->value(), 38);
}

TEST_F(OknoDb, TheWindowsHooksLiveAsLongAsTheWindow)
{
    // The main window's command must find the open window and not create a second one.
    Akcja("ToolButton9")->trigger();
    EXPECT_EQ(FormaNr(12), db) << "one window";
    PokazStatusImportu(QStringLiteral("odczyt operacji"));
    EXPECT_EQ(W<QLabel>("StatusBar1Panel1")->text(), QStringLiteral("odczyt operacji"));
    int rozlaczen = 0;
    // The window has to install this callback itself; only then is it replaced by a counter that
    // shows whether the stop reaches it.
    ASSERT_TRUE(Stan().RozlaczPolaczenie);
    Stan().RozlaczPolaczenie = [&] { ++rozlaczen; };
    O_S->Next = false;
    StopOknaPostepu();
    EXPECT_EQ(rozlaczen, 1);
    db->close();
    // The deletion of the closed window is only posted, and no event loop runs here, so it is
    // delivered by hand. From here on db points at a destroyed window and may only be compared
    // through the lookups below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FormaNr(12), nullptr);
    EXPECT_EQ(Okno<TStanForm_db>(), nullptr);
    EXPECT_FALSE(PostepImportu().Status);
    // With the window gone its callback must be gone too: the stop runs without it and the count
    // stays at 1.
    StopOknaPostepu();
    EXPECT_EQ(rozlaczen, 1);
    // Takes back the false set above, because the settings outlive the window.
    O_S->Next = true;
}

} // namespace
