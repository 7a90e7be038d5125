/*
 * Drives the report window with simulated mouse and key events and checks the text it shows, the
 * files it writes and the messages it raises. The fixture gives each test a fresh temporary folder
 * and makes it current, because saving the memo writes there. Dialogs go to a scripted service
 * that records their texts and hands out answers queued beforehand. Text reaches the window
 * through AppendToReportWindow or its own buttons and is mostly read back from the Memo1 widget.
 * Tests open the window themselves, since several need O_S or the report text set before it
 * exists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/obslugaT.h"
#include "app/oknoraportu.h"
#include "app/stanformreport.h"
#include "app/stringgridroutines.h"
#include "platform/scripteddialogs.h"
#include "schedule/thistoriars.h"
#include "support/kontrolkiokna.h"
#include "support/harmonogramfixture.h"
#include "ui/tformreport.h"

namespace {

class OknoRaportu : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The current folder belongs to the whole process, so it is remembered here and put back
        // in TearDown for the tests that follow.
        biezacy = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // The raw pointer is taken before ownership moves into the dialog service, so tests can
        // still queue answers and read texts. It is usable until TearDown puts the previous
        // service back.
        auto d = std::make_unique<TScriptedDialogs>();
        dialogi = d.get();
        poprzednie = SetDialogService(std::move(d));
    }
    void TearDown() override
    {
        // The history holds a plain pointer to a schedule this fixture owns, so the pointer is
        // cleared before reset() frees the object.
        if (HistoriaRS())
            HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        harmonogram.reset();
        // Deleting null does nothing, so this also suits a test that opened no window, or that
        // deleted its window and set okno to null.
        delete okno;
        SetDialogService(std::move(poprzednie));
        // Leaves the temporary folder before the fixture's destructor removes it; some systems
        // refuse to delete a directory that is current.
        QDir::setCurrent(biezacy);
        HarmonogramTest::TearDown();
    }

    // Overwrites okno without freeing what it held, so a test that opens a second window deletes
    // the first one itself.
    TFormReport* Otworz()
    {
        okno = new TFormReport;
        // Closing must not free the window, because okno still points to it and TearDown deletes
        // it.
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->show();
        return okno;
    }
    template <class T>
    T* Kontrolka(const char* nazwa) const
    {
        // The qualified name is needed: inside the class the plain name finds this member template
        // instead of the helper. The lookup starts from okno, so a window has to be open.
        return zorv::test::Kontrolka<T>(okno, nazwa);
    }
    QString Tekst() const { return Kontrolka<QPlainTextEdit>("Memo1")->toPlainText(); }
    void Kliknij(const char* nazwa) const { QTest::mouseClick(Kontrolka<QPushButton>(nazwa), Qt::LeftButton); }
    // The fixture keeps ownership while the history gets only the address. The returned reference
    // lets a test change the displayed schedule later without selecting it again.
    THarm_RS& Wyswietlany(const QString& uwagi)
    {
        harmonogram = HistoriaRS()->UtworzHarmonogramRS(nullptr);
        harmonogram->Uwagi = uwagi;
        HistoriaRS()->WyswietlanyHarmonogram = harmonogram.get();
        return *harmonogram;
    }

    QTemporaryDir folder;
    QString biezacy;
    TScriptedDialogs* dialogi = nullptr;
    std::unique_ptr<TDialogService> poprzednie;
    std::unique_ptr<THarm_RS> harmonogram;
    TFormReport* okno = nullptr;
};

TEST_F(OknoRaportu, ShowsLinesAppendedBeforeAndAfterItOpensAndClearsThem)
{
    // No window exists yet, so this line has to wait and appear once one opens.
    AppendToReportWindow(QStringLiteral("przed"));
    Otworz();
    // The dump frames its lines with "Raport:" and "/Raport.", so two lines become four in the
    // expected text.
    TO_S::ZrzutDoMemo({QStringLiteral("a"), QStringLiteral("b")});
    AppendToReportWindow(QStringLiteral("po"));
    EXPECT_EQ(Tekst(), QStringLiteral("przed\nRaport:\na\nb\n/Raport.\npo"));

    Kliknij("Button1");
    EXPECT_EQ(Tekst(), QString());
    // The state behind the window must be emptied too; a blank widget alone would already satisfy
    // the check above.
    EXPECT_TRUE(Okno<TStanFormReport>()->Memo1.Lines().isEmpty());
    // Cleared and filled again within one update: only the new lines show.
    TStanMemo& memo = Okno<TStanFormReport>()->Memo1;
    // Two old lines give way to three new ones. A view that only added the surplus over the old
    // count would show 1, 2, z instead of x, y, z.
    AppendToReportWindow(QStringList{QStringLiteral("1"), QStringLiteral("2")});
    memo.BeginUpdate();
    memo.Clear();
    for (const char* s : {"x", "y", "z"})
        memo.Append(QString::fromLatin1(s));
    memo.EndUpdate();
    EXPECT_EQ(Tekst(), QStringLiteral("x\ny\nz"));
}

TEST_F(OknoRaportu, ClosingFreesTheWindowAndItsText)
{
    Otworz();
    AppendToReportWindow(QStringLiteral("linia"));
    delete okno;
    // Set to null so that TearDown does not delete the same window twice.
    okno = nullptr;
    EXPECT_FALSE(JestForma(QStringLiteral("TFormReport")));
}

TEST_F(OknoRaportu, WrappingShowsOnlyTheVerticalScrollBar)
{
    Otworz();
    auto* memo = Kontrolka<QPlainTextEdit>("Memo1");
    auto* zawijanie = Kontrolka<QCheckBox>("CheckBox2");
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QTest::mouseClick(zawijanie, Qt::LeftButton);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QTest::mouseClick(zawijanie, Qt::LeftButton);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(OknoRaportu, SavesTheMemoInWindows1250WithCrLfInTheCurrentFolder)
{
    Otworz();
    AppendToReportWindow(QStringList{QStringLiteral("Zażółć gęślą jaźń"), QString(), QStringLiteral("koniec")});
    // The file name carries the second of saving, so the time is taken on both sides of the click.
    // If the clock ticks over in between, the name matches either przed or po.
    const TDateTime przed = Now();
    Kliknij("Button2");
    const TDateTime po = Now();

    QString nazwa;
    for (const TDateTime t : {przed, po})
        if (QFile::exists(folder.filePath(NazwaPlikuRaportuOkna(t))))
            nazwa = NazwaPlikuRaportuOkna(t);
    ASSERT_FALSE(nazwa.isEmpty()) << folder.path().toStdString();
    EXPECT_TRUE(nazwa.startsWith(QStringLiteral("Raport_zorv_")));
    QFile plik(folder.filePath(nazwa));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // Each Polish letter takes a single byte, for example ż is BF and ś is 9C. The empty middle
    // line keeps its own CR LF, and the last line ends with one as well.
    EXPECT_EQ(plik.readAll(), QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1\r\n\r\nkoniec\r\n"));
    ASSERT_EQ(dialogi->Texts().size(), 1);
    EXPECT_EQ(dialogi->Texts().first(), QStringLiteral("Raport został zapisany w bieżącym katalogu, w pliku: ")
                                            + QDir::currentPath() + QLatin1Char('/') + nazwa);
}

TEST_F(OknoRaportu, FileNamesFollowTheirPatterns)
{
    const TDateTime t = EncodeDateTime(2024, 3, 7, 9, 5, 2, 0);
    // The day comes first with leading zeros, and the time is split by commas; the trace file
    // below uses dots in the same place.
    EXPECT_EQ(NazwaPlikuRaportuOkna(t), QStringLiteral("Raport_zorv_07.03.2024_09,05,02.txt"));
    O_S->SciezkaDoTemp = folder.path();
    O_S->tslG = QStringList{QStringLiteral("ślad")};
    EXPECT_EQ(ZapiszTslG(t), QStringLiteral("raport został zapisany w pliku: ") + folder.path()
                                 + QStringLiteral("/_Raporty/zorv_tslg_07.03.2024_09.05.02.txt"));
}

TEST_F(OknoRaportu, AnUnwritableTargetEndsInAMessageNamingThePath)
{
    Otworz();
    AppendToReportWindow(QStringLiteral("x"));
    // A folder in the way of the file name, for this second and the next.
    const TDateTime teraz = Now();
    // s runs from 0 to 2, so a click up to two seconds after teraz still meets a directory of the
    // same name, and a directory cannot be opened for writing as a file.
    for (int s = 0; s < 3; ++s)
        ASSERT_TRUE(QDir(folder.path()).mkdir(NazwaPlikuRaportuOkna(IncSecond(teraz, s))));
    Kliknij("Button2");
    ASSERT_EQ(dialogi->Texts().size(), 1);
    EXPECT_TRUE(dialogi->Texts().first().contains(folder.path() + QStringLiteral("/Raport_zorv_")))
        << dialogi->Texts().first().toStdString();
    EXPECT_FALSE(dialogi->Texts().first().startsWith(QStringLiteral("Raport został")));
}

TEST_F(OknoRaportu, TheTestPanelShowsOnlyInTestMode)
{
    // The mode is set before each opening, and a new window is built for the second case, so the
    // check concerns what the window does when it opens.
    O_S->TrybTestowy = false;
    Otworz();
    EXPECT_FALSE(Kontrolka<QWidget>("Panel_tslG")->isVisible());
    delete okno;
    O_S->TrybTestowy = true;
    Otworz();
    EXPECT_TRUE(Kontrolka<QWidget>("Panel_tslG")->isVisible());
    // The job-card export is there to call.
    EXPECT_TRUE(Kontrolka<QPushButton>("Button_KartyPracyDoXLS")->isEnabled());
}

TEST_F(OknoRaportu, JobCardsOfTheDisplayedSchedule)
{
    O_S->TrybTestowy = true;
    Otworz();
    Kliknij("Button_KartyPracyDoXLS");
    EXPECT_EQ(Tekst(), QStringLiteral("nie wybrano harmonogramu"));
    Wyswietlany(QString());
    const QString plik = folder.filePath(QStringLiteral("karty.xlsx"));
    // The answer is queued before the click, because the file dialog runs inside the click and
    // takes its answer from there.
    TDialogAnswer odp;
    odp.Files = {plik};
    dialogi->Answer(odp);
    Kliknij("Button_KartyPracyDoXLS");
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_EQ(dialogi->Texts().last(), QStringLiteral("Zakończono tworzenie kart pracy: ") + plik);
}

TEST_F(OknoRaportu, RemarksAndRecordOfTheDisplayedSchedule)
{
    O_S->TrybTestowy = true;
    Otworz();
    Kliknij("Button3");
    Kliknij("Button7");
    // Each of the two buttons reports the missing schedule for itself, hence the same line twice.
    EXPECT_EQ(Tekst(), QStringLiteral("nie wybrano harmonogramu\nnie wybrano harmonogramu"));

    Kliknij("Button1");
    THarm_RS& wh = Wyswietlany(QString());
    Kliknij("Button3");
    EXPECT_TRUE(Tekst().endsWith(QStringLiteral(", brak uwag."))) << Tekst().toStdString();

    Kliknij("Button1");
    wh.Uwagi = QStringLiteral("za mało stanowisk");
    // Cleared first so that the record holds exactly two steps. With the heading and the remark
    // that makes the four lines expected below.
    wh.ZapisUkladaniaHarmonogramu.clear();
    wh.ZapisUkladaniaHarmonogramu << QStringLiteral("krok 1") << QStringLiteral("krok 2");
    Kliknij("Button3");
    Kliknij("Button7");
    const QStringList linie = Tekst().split(QLatin1Char('\n'));
    ASSERT_EQ(linie.size(), 4);
    EXPECT_TRUE(linie[0].endsWith(QStringLiteral(", uwagi: ")));
    EXPECT_EQ(linie.mid(1), (QStringList{QStringLiteral("za mało stanowisk"), QStringLiteral("krok 1"),
                                         QStringLiteral("krok 2")}));
}

TEST_F(OknoRaportu, TheTraceListIsReadClearedAndSavedWithoutMovingTheCurrentFolder)
{
    O_S->TrybTestowy = true;
    // A folder apart from the current one, so that a trace file saved in the wrong place is
    // noticed by the last check on folder. It starts empty, so _Raporty has to be created by the
    // save.
    QTemporaryDir temp;
    O_S->SciezkaDoTemp = temp.path();
    O_S->tslG = QStringList{QStringLiteral("ślad 1"), QStringLiteral("ślad 2")};
    Otworz();
    Kliknij("Button5");
    EXPECT_EQ(Tekst(), QStringLiteral("Raport:\nślad 1\nślad 2\n/Raport."));

    const QString przed = QDir::currentPath();
    Kliknij("Button6");
    EXPECT_EQ(QDir::currentPath(), przed);
    const QStringList pliki = QDir(temp.filePath(QStringLiteral("_Raporty"))).entryList(QDir::Files);
    ASSERT_EQ(pliki.size(), 1);
    EXPECT_TRUE(pliki.first().startsWith(QStringLiteral("zorv_tslg_")));
    QFile plik(temp.filePath(QStringLiteral("_Raporty/") + pliki.first()));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), QByteArray("\x9clad 1\r\n\x9clad 2\r\n"));
    ASSERT_EQ(dialogi->Texts().size(), 1);
    EXPECT_EQ(dialogi->Texts().first(),
              QStringLiteral("raport został zapisany w pliku: ") + temp.path() + QStringLiteral("/_Raporty/") + pliki.first());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // Clearing comes last because showing and saving both need the lines.
    Kliknij("Button4");
    EXPECT_TRUE(O_S->tslG.isEmpty());
}

TEST_F(OknoRaportu, AKeyInTheMinutesEditShowsItsTextAsADuration)
{
    O_S->TrybTestowy = true;
    Otworz();
    auto* edit = Kontrolka<QLineEdit>("Edit1");
    auto* etykieta = Kontrolka<QLabel>("Label1");
    // A day is 1440 minutes, so 1500 leaves 60 and gives 1 day 1h 0m, while 2880 is exactly 2
    // days. Below one day the day part is left out, and text that is no number counts as one
    // minute.
    const std::pair<const char*, const char*> przypadki[] = {
        {"1500", "1 dni 1h 0m"}, {"abc", "0h 1m"}, {"59", "0h 59m"}, {"2880", "2 dni 0h 0m"}};
    for (const auto& [tekst, czas] : przypadki) {
        // The End key leaves the text as it is, so the text before and after the key is the same;
        // a typed digit would leave the label one key behind.
        edit->setText(QString::fromLatin1(tekst));
        // The label reads the text from before the key.
        QTest::keyClick(edit, Qt::Key_End);
        EXPECT_EQ(etykieta->text(), QString::fromUtf8(czas)) << tekst;
    }
}

TEST_F(OknoRaportu, TheWindowListNamesEveryOpenWindowAndTheActiveOne)
{
    O_S->TrybTestowy = true;
    Otworz();
    // Never shown, so it must be listed with "Visible: False".
    QWidget inne;
    inne.setObjectName(QStringLiteral("Inne"));
    inne.setWindowTitle(QStringLiteral("Inne okno"));
    AppendToReportWindow(QStringLiteral("stare"));
    Kliknij("Button8");
    const QStringList linie = Tekst().split(QLatin1Char('\n'));
    // Four lines are not windows: the heading, the blank line, the frames heading and the closing
    // line. With two windows the memo has 6 lines and the heading says 2.
    EXPECT_EQ(linie.first(), QStringLiteral("=== FORMY === (%1)").arg(linie.size() - 4));
    EXPECT_FALSE(linie.contains(QStringLiteral("stare")));
    EXPECT_TRUE(linie.contains(QStringLiteral("Visible: False Form: Inne/QWidget, Caption: Inne okno")));
    EXPECT_TRUE(linie.contains(QStringLiteral("Visible: True Form: FormReport/TFormReport, Caption: Raporty")));
    EXPECT_EQ(linie.mid(linie.size() - 3),
              (QStringList{QString(), QStringLiteral("=== RAMKI (Frames) w Form5 ==="), QStringLiteral("--- KONIEC ---")}));

    // Calls the list builder with made-up entries, because which window is active depends on the
    // desktop and no frame is listed above. The active mark follows the caption without a space.
    const QStringList z = ListaOkien({{true, QStringLiteral("A"), QStringLiteral("TA"), QStringLiteral("a"), true}},
                                     {QStringLiteral("TFrame4")});
    EXPECT_EQ(z, (QStringList{QStringLiteral("=== FORMY === (1)"),
                              QStringLiteral("Visible: True Form: A/TA, Caption: a<== ACTIVE"), QString(),
                              QStringLiteral("=== RAMKI (Frames) w Form5 ==="), QStringLiteral("Frame: TFrame4"),
                              QStringLiteral("--- KONIEC ---")}));
}

TEST_F(OknoRaportu, CtrlASelectsTheWholeReport)
{
    Otworz();
    AppendToReportWindow(QStringList{QStringLiteral("jeden"), QStringLiteral("dwa")});
    auto* memo = Kontrolka<QPlainTextEdit>("Memo1");
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    // QTextCursor separates paragraphs in the selected text with U+2029, not with a newline.
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("jeden") + QChar(0x2029) + QStringLiteral("dwa"));
}

} // namespace
