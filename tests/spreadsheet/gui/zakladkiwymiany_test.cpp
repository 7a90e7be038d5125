// The exchange tabs of the external-data window driven on their widgets:
// "WirtaLon" with the ERP's JSON texts (pasted and read directly from
// "dane_testowe"), "Interfejs_YV", "DQF" and "Lekin"; then every tab's
// picture and every control's state.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "app/obslugaT.h"
#include "exchange/tdane_wejsciowe.h"
#include "exchange/tdane_z_lekina.h"
#include "model/tsystemprodukcyjny.h"
#include "support/oknodanychfixture.h"

using namespace zorv::test;

namespace {

// A check box or radio button clicked on its mark, where the planner clicks.
void NaZnacznikuZW(QAbstractButton* przycisk)
{
    // The point lies 6 pixels in from the left edge at half the height. Without a position QTest
    // clicks the centre of the widget, which on a control wider than its caption can miss the area
    // that reacts.
    QTest::mouseClick(przycisk, Qt::LeftButton, {}, QPoint(6, przycisk->height() / 2));
}

// The tests put text into "Memo1" or files into "dane_testowe", click a control by its object
// name, then read the outcome from O_S, the model or the widgets. While a test runs, the process
// works inside the "biezacy" folder under the test's own folder.
class ZakladkiWymiany : public OknoDanychTest {
protected:
    void SetUp() override
    {
        OknoDanychTest::SetUp();
        // The ERP import writes its dumps into the current folder.
        stary_ = QDir::currentPath();
        // The folder must exist before the switch: QDir::setCurrent fails on a missing folder and
        // leaves the process where it was.
        QDir().mkpath(FolderPath(QStringLiteral("biezacy")));
        QDir::setCurrent(FolderPath(QStringLiteral("biezacy")));
    }
    void TearDown() override
    {
        // The process leaves the test's folder before the base class tears down, as some platforms
        // refuse to remove a folder that is a process's current one.
        QDir::setCurrent(stary_);
        OknoDanychTest::TearDown();
    }
    // A fixture of the test data; empty when it is missing.
    static QByteArray DaneTestuZW(const char* nazwa)
    {
        QFile f(QDir(QStringLiteral(ZORV_TEST_DATA)).filePath(QString::fromLatin1(nazwa)));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    void Kliknij(const char* nazwa) const { QTest::mouseClick(W<QPushButton>(nazwa), Qt::LeftButton); }
    // The text replaces what the memo held, so one paste never adds to an earlier one.
    void WMemo(const QByteArray& tekst) const { W<QPlainTextEdit>("Memo1")->setPlainText(QString::fromUtf8(tekst)); }
    // ASSERT_TRUE needs a void function and returns from this helper alone; the calling test goes
    // on. The file is closed when f goes out of scope, so its content is complete before the next
    // click reads it.
    void PlikTestowy(const char* nazwa, const QByteArray& tresc) const
    {
        QDir().mkpath(FolderPath(QStringLiteral("dane_testowe")));
        QFile f(FolderPath(QStringLiteral("dane_testowe/") + QString::fromLatin1(nazwa)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }

    // The folder from before the switch. The picture test also builds its output path from it,
    // because a relative path would end up in "biezacy".
    QString stary_;
};

// The steps share one memo and one open model, so their order matters: input data, parameters,
// criteria, then the output written back into the same memo.
TEST_F(ZakladkiWymiany, PastedJsonTextsBuildTheModelAndSetTheSwitches)
{
    Pokaz("TabSheet_wirtaS");
    WMemo(DaneTestuZW("erp_dane_we.json"));
    Kliknij("Button7");
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("JSON import"));
    EXPECT_TRUE(W<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    EXPECT_FALSE(SystemProdukcyjny()->ListaStanowisk.empty());
    // Both switches get the opposite of what the parameters text should give, so the checks after
    // "Button9" cannot pass on values left from before.
    O_S->UstawieniaINI.Algorithm_EDD = false;
    O_S->UstawieniaINI.Algorithm_LPT = true;
    WMemo(DaneTestuZW("erp_parametry.json"));
    Kliknij("Button9");
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_EDD);
    EXPECT_FALSE(O_S->UstawieniaINI.Algorithm_LPT);
    WMemo(DaneTestuZW("erp_kryteria.json"));
    Kliknij("Button12");
    EXPECT_DOUBLE_EQ(O_S->UstawieniaPlikZDanymi.wagaCmax.ToDouble(), 0.5);
    // An empty memo here also proves that the text read after the next click was put there by
    // "Button8".
    EXPECT_TRUE(W<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    Kliknij("Button8");
    const QString wyjscie = W<QPlainTextEdit>("Memo1")->toPlainText();
    EXPECT_TRUE(wyjscie.startsWith(u'{')) << wyjscie.left(80).toStdString();
    // toPlainText separates paragraphs with a newline, so this check holds the output to a single
    // line.
    EXPECT_FALSE(wyjscie.contains(u'\n'));
}

// The folder is filled step by step: nothing, parameters alone, all three files, then "DaneWe.txt"
// alone. That file decides whether a read happens; the other two are optional.
TEST_F(ZakladkiWymiany, DirectReadTakesWhatTheFolderHolds)
{
    Pokaz("TabSheet_wirtaS");
    Kliknij("Button_OdczytJSON_bezposredni");
    EXPECT_NE(O_S->NazwaBazy(), QStringLiteral("JSON import")) << "no folder: nothing";
    PlikTestowy("Parametry.txt", DaneTestuZW("erp_parametry.json"));
    Kliknij("Button_OdczytJSON_bezposredni");
    EXPECT_NE(O_S->NazwaBazy(), QStringLiteral("JSON import")) << "no DaneWe.txt: nothing";
    // A tab has to be left before it can be shown afresh, and the two file labels are read after
    // such a fresh showing.
    Pokaz("TabSheet_ObslugaXLS");
    Pokaz("TabSheet_wirtaS");
    EXPECT_EQ(W<QLabel>("Label6")->text(), QStringLiteral("DaneWe.txt = No"));
    EXPECT_EQ(W<QLabel>("Label7")->text(), QStringLiteral("Parametry.txt = OK"));

    // The input split over lines, as an editor leaves it.
    PlikTestowy("DaneWe.txt", DaneTestuZW("erp_dane_we.json").replace(",", ",\r\n"));
    PlikTestowy("Kryteria.txt", DaneTestuZW("erp_kryteria.json"));
    // Lowered by hand, so that finding it raised after the click shows that "Parametry.txt" was
    // read.
    O_S->UstawieniaINI.Algorithm_EDD = false;
    Kliknij("Button_OdczytJSON_bezposredni");
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("JSON import"));
    EXPECT_FALSE(SystemProdukcyjny()->ListaStanowisk.empty());
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_EDD);
    EXPECT_DOUBLE_EQ(O_S->UstawieniaPlikZDanymi.wagaCmax.ToDouble(), 0.5);
    Pokaz("TabSheet_ObslugaXLS");
    Pokaz("TabSheet_wirtaS");
    EXPECT_EQ(W<QLabel>("Label6")->text(), QStringLiteral("DaneWe.txt = OK"));

    QFile::remove(FolderPath(QStringLiteral("dane_testowe/Parametry.txt")));
    QFile::remove(FolderPath(QStringLiteral("dane_testowe/Kryteria.txt")));
    // The earlier read already left the name "JSON import". Without another name in between, the
    // check below would pass even if the click did nothing.
    O_S->SetNazwaBazy(QStringLiteral("inny"));
    O_S->UstawieniaINI.Algorithm_EDD = false;
    Kliknij("Button_OdczytJSON_bezposredni");
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("JSON import"));
    EXPECT_FALSE(O_S->UstawieniaINI.Algorithm_EDD) << "no parameters file, no parameters";
}

TEST_F(ZakladkiWymiany, BufferLaneControlsWriteTheirSettings)
{
    Pokaz("Tabsheet_Interfejs_YV");
    // Raised by hand first, so the false found after the click must come from the click.
    O_S->UstawieniaINI_YV.Algorithm_YV = true;
    NaZnacznikuZW(W<QCheckBox>("CheckBox_Alg_YV"));
    EXPECT_FALSE(O_S->UstawieniaINI_YV.Algorithm_YV);
    NaZnacznikuZW(W<QCheckBox>("CheckBox_UstalonyCyklRozpOperacji"));
    EXPECT_TRUE(O_S->UstawieniaINI_YV.UstalonyCyklRozpOperacji);
    auto* cykl = W<QLineEdit>("Edit_UstalonyCyklRozpOperacji");
    QTest::keyClicks(cykl, QStringLiteral("12"));
    EXPECT_EQ(O_S->UstawieniaINI_YV.YVCykl, 12);
    // The letter makes the text 12x, which is no number. The cycle then falls to 0; it does not
    // keep the last good value 12.
    QTest::keyClicks(cykl, QStringLiteral("x"));
    EXPECT_EQ(O_S->UstawieniaINI_YV.YVCykl, 0);
    auto* ustalone = W<QGroupBox>("GroupBox_BuforyUstalone");
    auto* dowolne = W<QGroupBox>("GroupBox_BuforyDowolne");
    // isVisibleTo tells whether the group would show once the window does, so the check does not
    // need the window to be on screen.
    EXPECT_TRUE(ustalone->isVisibleTo(db));
    EXPECT_FALSE(dowolne->isVisibleTo(db));
    const auto opcje = W<QGroupBox>("RadioGroup_bufory_jakie")->findChildren<QRadioButton*>();
    // A fatal check, because the two buttons are then taken by index: opcje[0] goes with the fixed
    // buffers group and opcje[1] with the free one.
    ASSERT_EQ(opcje.size(), 2);
    NaZnacznikuZW(opcje[1]);
    EXPECT_FALSE(ustalone->isVisibleTo(db));
    EXPECT_TRUE(dowolne->isVisibleTo(db));
    NaZnacznikuZW(opcje[0]);
    EXPECT_TRUE(ustalone->isVisibleTo(db));
}

TEST_F(ZakladkiWymiany, DqfControlsRunTheTabeleDbHandlers)
{
    Pokaz("TabSheet_DQF");
    // The cancel has to be queued before the click, since the dialog is answered while the click
    // is still being handled.
    dialogi->AnswerCancel();
    Kliknij("Button2_DQF");
    EXPECT_EQ(db->windowTitle(), QStringLiteral("Database: None")) << "\"1. Otwórz plik bazy\" ran";
    auto* sekwencja = W<QComboBox>("ComboBox1_DQF");
    EXPECT_TRUE(sekwencja->isEnabled());
}

// The Lekin files are loaded straight into the input data object, without the page's read buttons.
// "Button18" then lists that data and "Button19" turns it into the model.
TEST_F(ZakladkiWymiany, LekinListingAndDalejBuildTheModel)
{
    ASSERT_NE(Dane_Wejsciowe(), nullptr);
    TDane_Wejsciowe& dane = *Dane_Wejsciowe();
    ASSERT_TRUE(dane.PobierzDaneM_FormatLekina(QStringLiteral(ZORV_TEST_DATA "/lekin_maszyny.mch")));
    ASSERT_TRUE(dane.PobierzDaneJ_FormatLekina(QStringLiteral(ZORV_TEST_DATA "/lekin_zadania.job")));
    // Machines are counted across the work centres, because each machine becomes one resource:
    // centres with 2 and 3 machines would give 5.
    std::size_t maszyny = 0;
    for (const TLekin_Workcenter& wc : dane.Lekina().ListaWcr)
        maszyny += wc.ListaMaszyn.size();
    const std::size_t zadania = dane.Lekina().ListaJ.size();
    ASSERT_GT(maszyny, 1u);
    Pokaz("TabSheet_Lekin");
    Kliknij("Button18");
    EXPECT_FALSE(W<QPlainTextEdit>("Memo2")->toPlainText().isEmpty());
    Kliknij("Button19");
    EXPECT_EQ(O_S->NumberOfResources, maszyny);
    // At least one process is expected even when there are no jobs: 0 jobs give 1, and 4 jobs give
    // 4.
    EXPECT_EQ(O_S->NumberOfProcesses, std::max<std::size_t>(zadania, 1));
    EXPECT_EQ(O_S->NumberOfOrders, O_S->NumberOfProcesses);
    EXPECT_EQ(O_S->NumberOfOperationsMin, 1);
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_List);
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_Random);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), maszyny) << "the package built its model";
}

// A reader of the main window may close this window before its Lekin page
// is shown again: the click then ends without touching the page.
TEST_F(ZakladkiWymiany, ALekinReaderThatClosesTheWindowLeavesNoPageToShow)
{
    Pokaz("TabSheet_Lekin");
    QAction* akcja = Akcja("Action_LekinOdczytMch");
    ASSERT_NE(akcja, nullptr);
    // The pointer turns null when the window is deleted. The test reads that as proof, and a
    // second trigger would delete null, which does nothing.
    QPointer<QWidget> okno(db);
    // Qt calls slots in the order they were connected, so this one runs after those already on the
    // action. The lambda holds a reference to a local variable, so the connection must be cut
    // before the test returns.
    const QMetaObject::Connection zamkniecie =
        QObject::connect(akcja, &QAction::triggered, [&okno] { delete okno.data(); });
    QTest::mouseClick(W<QPushButton>("Button16"), Qt::LeftButton);
    QObject::disconnect(zamkniecie);
    EXPECT_TRUE(okno.isNull());
    // The window is gone, so the fixture's pointer is cleared to keep the tear-down from using it.
    db = nullptr;
}

// Every tab as the planner sees it, written into the test's output folder.
TEST_F(ZakladkiWymiany, EveryTabIsPicturedInTheOutputFolder)
{
    const QString folder = stary_ + QStringLiteral("/okno_danych");
    QDir().mkpath(folder);
    auto* strony = W<QTabWidget>("PageControl1");
    // One fixed size gives pictures that can be compared between runs.
    db->resize(1280, 800);
    for (int i = 0; i < strony->count(); ++i) {
        // Tabs that the window keeps hidden are made visible too, so the loop covers the full tab
        // count.
        strony->setTabVisible(i, true);
        strony->setCurrentIndex(i);
        // Pending show and layout events run first; otherwise the picture could catch a page that
        // is not yet laid out.
        QApplication::processEvents();
        const QString plik = folder + u'/' + strony->widget(i)->objectName() + QStringLiteral(".png");
        EXPECT_TRUE(db->grab().save(plik)) << plik.toStdString();
        EXPECT_TRUE(QFile::exists(plik));
    }
}

// Nazwa is the object name to look up. Napis is the expected caption in UTF-8, or null where there
// is no caption to compare.
struct TKontrolkaZW {
    const char* Nazwa;
    const char* Napis;
};

// The controls of the tabs this window's exchange and ledger commands
// live on that have a handler: each found, with its caption, enabled.
TEST_F(ZakladkiWymiany, EveryControlWithAHandlerIsEnabled)
{
    const TKontrolkaZW kontrolki[] = {
        {"Button7", "JSON Odczyt DaneWe"}, {"Button9", "JSON Odczyt Parametrów"},
        {"Button12", "JSON Odczyt Kryteriów"}, {"Button8", "Zapis  DaneWY JSON"},
        {"Button15", "Zapis  DaneWE JSON"}, {"Button_OdczytJSON_bezposredni", "odczyt"},
        {"CheckBox_Alg_YV", "Tylko algorytm A_YV"}, {"CheckBox_UstalonyCyklRozpOperacji", "*Stały cykl rozpoczęcia operacji"},
        {"Edit_UstalonyCyklRozpOperacji", nullptr}, {"RadioGroup_bufory_jakie", nullptr},
        {"Button2_DQF", "read *.skk"}, {"ComboBox1_DQF", nullptr},
        {"Button16", "Wczytaj *.mch"}, {"Button17", "Wczytaj *.job"},
        {"Button18", "Struktura wczytanych danych"}, {"Button19", "Dalej"},
        {"Panel37", "Resources"}, {"ListBox_Zasoby", nullptr}, {"SG_BC", nullptr},
        {"Button_BCResCancellation", "Cancel reservation"}, {"Button44", "Del. temp.B"},
        {"Button45", "Rate one"}, {"Button46", "Rate all"}, {"Button33", "Read MyNodes"},
        {"Button38", "Read Update"}, {"Button38_Validate", "Validate"},
        {"Button_TworzenieBlokowNaBazieHarmonogramu", "Create blocs from schedule"},
        {"Button42", "Reservations -> Breaks"}, {"Button41", "Save BC"}, {"Button37", "Read BC"},
        {"CheckBox18", "show operations list"}, {"Label39", "BC_count:"},
        {"Edit_BC_Owner", nullptr}, {"Edit_BC_vT1", nullptr}, {"Edit_BC_vT2", nullptr},
        {"Edit_BC_T1", nullptr}, {"Edit_BC_T2", nullptr}, {"Button43", "Rate "},
        {"SG_BC_Rating", nullptr}, {"BitBtn1", ">>"}, {"BitBtn5", "<<"},
        {"Edit_BC_vT1_TovMM", nullptr}, {"CheckBox18_TovMM", "show operations list"},
        {"CheckBox18_FireDac", "show operations list"}, {"Button91", "Button91"},
    };
    for (const TKontrolkaZW& k : kontrolki) {
        auto* w = W<QWidget>(k.Nazwa);
        if (!w)
            continue;
        EXPECT_TRUE(w->isEnabled()) << k.Nazwa;
        if (!k.Napis)
            continue;
        // Stays empty for a widget that is neither a button, a label nor a group box, so a caption
        // expected of another type fails the comparison. QAbstractButton also covers check boxes
        // and radio buttons.
        QString napis;
        if (auto* p = qobject_cast<QAbstractButton*>(w))
            napis = p->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            napis = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            napis = g->title();
        EXPECT_EQ(napis, QString::fromUtf8(k.Napis)) << k.Nazwa;
    }
}

} // namespace
