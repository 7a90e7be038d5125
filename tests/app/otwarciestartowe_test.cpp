/*
 * Checks how a model named on the command line is opened at start-up. ArgumentModelu picks the
 * name out of the arguments, OtworzModelZParametru chooses a reader by the file ending and leaves
 * the path pending, and DokonczOtwarcieZParametru completes the opening once. Most tests use
 * recording readers that return a fixed answer, while the last one saves a package and opens it
 * with the program's own readers. PendingOpenPath is global, so it is cleared around each test.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "app/obslugaT.h"
#include "app/otwarciestartowe.h"
#include "app/stanoknaglownego.h"
#include "files/pakietzorv.h"
#include "files/plikzorv.h"
#include "files/pobierzdane2.h"
#include "platform/scripteddialogs.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

TEST(ArgumentModelu, PrzelacznikiTestowPominiete)
{
    // An empty model means that no name was found. The test switches are skipped in either letter
    // case, before or after the name, and with a value such as "=abc".
    struct Przypadek {
        QStringList argumenty;
        QString model;
    };
    const Przypadek przypadki[] = {
        {{}, {}},
        {{"m.zorv"}, "m.zorv"},
        {{"/testy", "m.mro"}, "m.mro"},
        {{"/TESTY=abc", "/Zamknij", "m.mro"}, "m.mro"},
        {{"m.mro", "/testy"}, "m.mro"},
        {{"/testy", "/zamknij"}, {}},
        // Only those switches: anything else is a name.
        {{"/inny", "m.mro"}, "/inny"},
        {{"/testyx"}, "/testyx"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(ArgumentModelu(p.argumenty), p.model) << p.argumenty.join(' ').toStdString();
}

// Which reader the start-up took, with what, and what it answered.
class OtwarcieStartowe : public zorv::test::CentralObjectTest {
protected:
    // The pending path is emptied here as well as in the tear-down, so a test does not depend on
    // what ran before it.
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        dialogi = &zorv::test::ScriptedDialogs();
        PendingOpenPath.clear();
    }
    void TearDown() override
    {
        PendingOpenPath.clear();
        // A test may install a hook that refers to its own local counter, so the hooks must not
        // survive the test body for long.
        HakiInterfejsuPakietu() = {};
        CentralObjectTest::TearDown();
    }

    // Builds the two readers, first the one for packages, then the one for file pairs. Each notes
    // the path it was given and returns wynik. The lambdas copy wynik because they are called
    // after this function has returned.
    TCzytnikiStartu Czytniki(bool wynik)
    {
        return {[this, wynik](const QString& p) {
                    pakiet << p;
                    return wynik;
                },
                [this, wynik](const QString& p) {
                    para << p;
                    return wynik;
                }};
    }

    QStringList pakiet;
    QStringList para;
    TScriptedDialogs* dialogi = nullptr;
};

TEST_F(OtwarcieStartowe, CzytnikWedlugKoncowki)
{
    struct Przypadek {
        QStringList argumenty;
        bool czyta;
        QStringList pakiet;
        QStringList para;
        QString pending;
        QString nazwa;
    };
    // The ending is compared without regard to case, yet the path is passed on as typed: M.ZORV
    // goes to the package reader and keeps its capitals in the name.
    const Przypadek przypadki[] = {
        {{}, true, {}, {}, {}, {}},
        {{"/x/m.zorv"}, true, {"/x/m.zorv"}, {}, "/x/m.zorv", "m.zorv"},
        {{"/x/M.ZORV"}, true, {"/x/M.ZORV"}, {}, "/x/M.ZORV", "M.ZORV"},
        {{"/x/m.mro"}, true, {}, {"/x/m.mro"}, "/x/m.mro", "m.mro"},
        // A pair that cannot be read leaves no model and nothing pending.
        {{"/x/m.mro"}, false, {}, {"/x/m.mro"}, {}, {}},
        {{"/testy", "/x/m.mro"}, true, {}, {"/x/m.mro"}, "/x/m.mro", "m.mro"},
        {{"/x/m.mro", "/testy"}, true, {}, {"/x/m.mro"}, "/x/m.mro", "m.mro"},
        {{"/testy"}, true, {}, {}, {}, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString() + (p.czyta ? " czyta" : " nie czyta"));
        pakiet.clear();
        para.clear();
        // Everything a successful opening sets is cleared for each case; otherwise a failed read
        // could pass on values from the case before.
        PendingOpenPath.clear();
        O_S->TrybOtwieraniaZParametrem = false;
        O_S->SymbolPakietu.clear();
        O_S->SetNazwaBazy(QString());
        O_S->NazwaBazyZeSciezka.clear();
        const QString P = ArgumentModelu(p.argumenty);
        // An empty name never reaches the opening function, so cases without a model check that
        // nothing was touched.
        const bool przeczytany = !P.isEmpty() && OtworzModelZParametru(P, Czytniki(p.czyta));
        EXPECT_EQ(pakiet, p.pakiet);
        EXPECT_EQ(para, p.para);
        EXPECT_EQ(PendingOpenPath, p.pending);
        EXPECT_EQ(przeczytany, !p.pending.isEmpty());
        EXPECT_EQ(O_S->TrybOtwieraniaZParametrem, !p.pending.isEmpty());
        EXPECT_EQ(O_S->NazwaBazyZeSciezka, p.pending);
        // A read model is named after its file; otherwise the names stay as
        // ZoRV.ini, read before the model, left them.
        if (!p.pending.isEmpty()) {
            EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
            EXPECT_EQ(O_S->NazwaBazy(), p.nazwa);
            EXPECT_EQ(StanOknaGlownego().Caption, p.nazwa + QStringLiteral(" - ZoRV"));
        }
    }
    // Holds for the failed read too: OtworzModelZParametru itself shows no message when a reader
    // answers false.
    EXPECT_TRUE(dialogi->Records().isEmpty()) << dialogi->Texts().join('\n').toStdString();
}

TEST_F(OtwarcieStartowe, DokonczenieRazIUkladaOkna)
{
    int ulozenia = 0;
    HakiInterfejsuPakietu().UlozOknaModelu = [&] { ++ulozenia; };
    ASSERT_TRUE(OtworzModelZParametru(FolderPath("m.mro"), Czytniki(true)));
    // While the read is pending the interface arranges no windows.
    O_S->RPX_ObslugaGui(false);
    EXPECT_EQ(ulozenia, 0);
    QStringList dokonczone;
    const auto dokoncz = [&](const QString& p) {
        dokonczone << p;
        FinishModelOpen(p);
    };
    // The first call hands over the path and clears it; the second finds nothing pending. That is
    // why there is one entry in the list and one arrangement of the windows.
    DokonczOtwarcieZParametru(dokoncz);
    DokonczOtwarcieZParametru(dokoncz);
    EXPECT_EQ(dokonczone, QStringList{FolderPath("m.mro")});
    EXPECT_TRUE(PendingOpenPath.isEmpty());
    EXPECT_FALSE(O_S->TrybOtwieraniaZParametrem);
    EXPECT_EQ(ulozenia, 1);
    EXPECT_TRUE(StanOknaGlownego().MenuPakietuVisible);
}

// The planner's settings of one session are those of its package and of
// ZoRV.ini alike: the package saved in that session and named at the next
// start is opened without a question about its settings.
TEST_F(OtwarcieStartowe, APackageOfTheLastSessionOpensWithoutAQuestion)
{
    WriteIni("[Main]\r\nTest=0\r\n");
    O_S->OpenINI_0();
    zorv::test::UstawLicznikiGeneratora({.zasoby = 2, .zlecenia = 3, .procesy = 2, .operacjeMin = 1, .operacjeMax = 2,
                                         .grupyPracownikow = 1, .pracownicy = 1});
    O_S->WyborPakietu(QStringLiteral("RPX"));
    // Both settings are changed before either save, so the package and ZoRV.ini hold the same
    // values. The flag is inverted rather than set, which makes it differ from its earlier value
    // whatever that was.
    O_S->UstawieniaINI.RandomLiczbaIteracji = 4321;
    O_S->UstawieniaINI.Algorithm_LPT = !O_S->UstawieniaINI.Algorithm_LPT;
    const QString plik = FolderPath("plan.zorv");
    QString wynik;
    ASSERT_TRUE(SaveModelPackage(plik, wynik)) << wynik.toStdString();
    ASSERT_TRUE(O_S->INI_Save());

    // The next start.
    ZwolnijO_S();
    UtworzO_S();
    O_S->KonstruktoryRPX();
    O_S->OpenINI_0();
    // Drops whatever was recorded during the first session, so that the check below concerns the
    // opening alone.
    dialogi->Clear();
    ASSERT_TRUE(OtworzModelZParametru(plik, {OpenModelPackageAtStart, PobierzDane2}));
    EXPECT_TRUE(dialogi->Records().isEmpty()) << dialogi->Texts().join('\n').toStdString();
    EXPECT_EQ(O_S->UstawieniaINI.RandomLiczbaIteracji, 4321);
}

} // namespace
