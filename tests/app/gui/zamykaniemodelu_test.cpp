// The commands that put the open model away (open, close, exit, a new model
// from the generator, a start with a package) and what they ask first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/interfacelanguage.h"
#include "app/interfejs.h"
#include "app/stanyokien.h"
#include "app/stanform_k1.h"
#include "files/pakietzorv.h"
#include "files/plikzorv.h"
#include "files/pobierzdane2.h"
#include "files/zmianymodelu.h"
#include "generation/przebiegreharmonogramowania.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "support/oknoglownefixture.h"
#include "ui/tform9.h"
#include "ui/tformproblemyharm.h"
#include "views/ganttharmonogramu.h"

namespace {

QByteArray Bajty(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const zorv::test::LicznikiGeneratora kMalyModel{.zasoby = 2, .zlecenia = 3, .procesy = 2, .operacjeMin = 1, .operacjeMax = 2,
                                    .grupyPracownikow = 1, .pracownicy = 1};

class ZamykanieModelu : public zorv::test::OknoGlowneTest {
protected:
    // The questions are checked in Polish, whatever language an earlier
    // test left in force.
    void SetUp() override
    {
        OknoGlowneTest::SetUp();
        CurrentInterfaceLanguage = QStringLiteral("POL");
        O_S->Language = CurrentInterfaceLanguage;
    }
    void TearDown() override
    {
        OknaPlikuZorv() = {};
        OknoGlowneTest::TearDown();
        CurrentInterfaceLanguage.clear();
    }
    // A new model from the generator, the package's own windows standing
    // aside so that the dialog service answers.
    void NowyModel()
    {
        NowyModelZGeneratora(kMalyModel);
        OknaPlikuZorv() = {};
        ASSERT_EQ(O_S->SymbolPakietu, "RPX");
        dialogi->Clear();
    }
    static void Edytuj() { ProgramProdukcji()->ListaZlecenP.front()->Nazwa = QStringLiteral("zmienione"); }
    static bool Edytowany() { return ProgramProdukcji()->ListaZlecenP.front()->Nazwa == QLatin1String("zmienione"); }
    // The questions asked whether to save, in order.
    QStringList PytaniaOZapis() const
    {
        QStringList p;
        for (const TDialogRecord& r : dialogi->Records())
            if (r.Text.startsWith(QStringLiteral("Zapisać zmiany w modelu")))
                p << r.Text;
        return p;
    }
    void KliknijUtworz()
    {
        QWidget* generator = FormaNr(9);
        ASSERT_NE(generator, nullptr);
        zorv::test::Kontrolka<QPushButton>(generator, "Button1")->click();
    }
};

// A run from the tool bar, with the programme editor open and its update
// ticked, changes nothing a save would keep and marks no data changed: the
// commands that close the model ask nothing afterwards.
TEST_F(ZamykanieModelu, AGenerationRunAloneLeavesNothingToSave)
{
    ZainstalujPrzebiegZOknami();
    NowyModelZaplanowany();
    ASSERT_EQ(O_S->SymbolPakietu, "RPX");
    ASSERT_NE(Okno<TStanForm_k1>(), nullptr);
    EXPECT_TRUE(Okno<TStanForm_k1>()->CheckBox1.Checked());
    ASSERT_NE(O_S->GUI, nullptr);
    for (const TWezelNawigacji& w : O_S->GUI->Wezly())
        EXPECT_NE(w.ImageIndex, kObrazekZmienione) << w.Caption.toStdString();
    EXPECT_FALSE(ModelMaNiezapisaneZmiany());
    dialogi->Clear();
    Akcja("MenuPlik_Zamknij")->trigger();
    EXPECT_TRUE(PytaniaOZapis().isEmpty());
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty());
    OdinstalujPrzebiegZOknami();
}

// Over an edited model each command asks; Anuluj changes nothing, not even
// the dialog that would follow.
TEST_F(ZamykanieModelu, AnulujKeepsEverything)
{
    NowyModel();
    EXPECT_TRUE(PytaniaOZapis().isEmpty()) << "a model just made";
    Edytuj();
    const struct {
        const char* opis;
        std::function<void()> polecenie;
    } polecenia[] = {
        {"open", [this] { Akcja("BazSWSPP1")->trigger(); }},
        {"open from the tool bar", [this] { Akcja("ToolButton1")->trigger(); }},
        {"close", [this] { Akcja("MenuPlik_Zamknij")->trigger(); }},
        {"exit", [this] { Akcja("Zakocz1")->trigger(); }},
        {"window close", [this] { okno->close(); }},
        {"new model", [this] { KliknijUtworz(); }},
    };
    for (const auto& p : polecenia) {
        SCOPED_TRACE(p.opis);
        dialogi->Clear();
        dialogi->AnswerButton(TModalResult::mrCancel);
        p.polecenie();
        ASSERT_EQ(dialogi->Records().size(), 1);
        EXPECT_EQ(dialogi->Records()[0].Text, QStringLiteral("Zapisać zmiany w modelu bez nazwy?"));
        EXPECT_EQ(dialogi->Records()[0].Buttons, mbYesNoCancel);
        EXPECT_EQ(O_S->SymbolPakietu, "RPX");
        EXPECT_EQ(O_S->NazwaBazy(), "bez nazwy");
        EXPECT_TRUE(Edytowany());
        EXPECT_TRUE(okno->isVisible());
        EXPECT_FALSE(O_S->Zamykamy);
    }
}

// Tak saves and goes on; the model just saved, and the model just opened,
// ask nothing; Nie goes on without saving.
TEST_F(ZamykanieModelu, TakSavesNieDiscards)
{
    NowyModel();
    Edytuj();
    const QString pakiet = FolderPath("plan.zorv");
    dialogi->AnswerButton(TModalResult::mrYes);
    TDialogAnswer nazwa;
    nazwa.Files = {pakiet};
    dialogi->Answer(nazwa);
    Akcja("MenuPlik_Zamknij")->trigger();
    EXPECT_EQ(PytaniaOZapis().size(), 1);
    ASSERT_TRUE(QFile::exists(pakiet));
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty()) << "closed once saved";

    TDialogAnswer otwierany;
    otwierany.Files = {pakiet};
    dialogi->Clear();
    dialogi->Answer(otwierany);
    Akcja("BazSWSPP1")->trigger();
    ASSERT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_TRUE(Edytowany()) << "the edit was saved";
    EXPECT_TRUE(PytaniaOZapis().isEmpty());
    EXPECT_FALSE(ModelMaNiezapisaneZmiany()) << "a model just opened";

    ProgramProdukcji()->ListaZlecenP.front()->Nazwa = QStringLiteral("niezapisane");
    const QByteArray zapisany = Bajty(pakiet);
    dialogi->Clear();
    dialogi->AnswerButton(TModalResult::mrNo);
    Akcja("MenuPlik_Zamknij")->trigger();
    EXPECT_EQ(PytaniaOZapis(), QStringList{QStringLiteral("Zapisać zmiany w modelu plan.zorv?")});
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty());
    EXPECT_EQ(Bajty(pakiet), zapisany);
}

// A save cancelled after Tak keeps the model open: nothing is lost.
TEST_F(ZamykanieModelu, ASaveCancelledAfterTakKeepsTheModel)
{
    NowyModel();
    Edytuj();
    dialogi->AnswerButton(TModalResult::mrYes);
    dialogi->AnswerCancel();
    okno->close();
    EXPECT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(O_S->Zamykamy);
}

// An unapplied edit in a data grid counts as a change.
TEST_F(ZamykanieModelu, AnEditNotYetAppliedCounts)
{
    NowyModel();
    ASSERT_NE(O_S->GUI, nullptr);
    EXPECT_FALSE(ModelMaNiezapisaneZmiany());
    // The orders' node is the one selected; a key in its grid marks it.
    O_S->GUI->DezaktualizacjaBiezacegoElementu();
    EXPECT_TRUE(ModelMaNiezapisaneZmiany());
}

// Started with a package whose settings differ from those in force, the
// program asks about them while its main window is being made; a close of
// the main window then answers the question and ends the start-up: the
// program would not enter its loop.
TEST_F(ZamykanieModelu, ACloseWhileTheStartQuestionIsOpenEndsTheStart)
{
    zorv::test::UstawLicznikiGeneratora(kMalyModel);
    O_S->WyborPakietu(QStringLiteral("RPX"));
    O_S->UstawieniaINI.RandomLiczbaIteracji = 4321;
    const QString pakiet = FolderPath("plan.zorv");
    QString wynik;
    ASSERT_TRUE(SaveModelPackage(pakiet, wynik)) << wynik.toStdString();
    O_S->RPX_Zamknij();
    O_S->UstawieniaINI.RandomLiczbaIteracji = 1;

    bool pytanie = false;
    QElapsedTimer czas;
    czas.start();
    QTimer zegar;
    zegar.setInterval(20);
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        QWidget* modalne = QApplication::activeModalWidget();
        if (modalne && modalne->objectName() == QLatin1String("OknoUstawieniaZorv") && Form5 && !pytanie) {
            pytanie = true;
            Form5->close();
        } else if (modalne && czas.elapsed() > 10000) {
            modalne->close(); // the test fails rather than waits
        }
    });
    zegar.start();
    okno = new TForm5({pakiet}, TCzytnikiStartu{OpenModelPackageAtStart, PobierzDane2});
    zegar.stop();
    EXPECT_TRUE(pytanie);
    EXPECT_TRUE(O_S->Zamykamy);
    EXPECT_LT(czas.elapsed(), 5000);
    EXPECT_NE(O_S->UstawieniaINI.RandomLiczbaIteracji, 4321) << "the question was answered as cancelled";
}

} // namespace
