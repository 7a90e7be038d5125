/*
 * Checks how the progress window picks its layout, shows progress and reacts to a stop or to Esc.
 * The tests call free functions or set the layout name on O_S, then read the outcome from the
 * window state. Hooks count pumped messages and display ends and record which windows were shown.
 * The hooks and timers outlive a single test, so they are installed after the base set-up and
 * reset before the base tear-down.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/obslugaT.h"
#include "app/oknopostepu.h"
#include "app/postepgeneratora.h"
#include "app/stanform9.h"
#include "app/stanform_db.h"
#include "app/zegaryobliczen.h"
#include "platform/pump.h"
#include "support/programfolder.h"

namespace {

class OknoPostepu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        SetPumpHook([this] { ++pompowania_; });
        PokazOknoHook() = [this](TStanOkna& okno) { pokazane_ << okno.ClassName(); };
        HakiPostepu().KoniecGeneratora = [this] { ++konce_; };
    }

    void TearDown() override
    {
        // The hooks capture this, so they must be gone before the test object is; a later call
        // would otherwise write to dead counters.
        SetPumpHook(nullptr);
        PokazOknoHook() = nullptr;
        HakiPostepu() = {};
        ZegaryDataModule1() = {};
        CentralObjectTest::TearDown();
    }

    int pompowania_ = 0;
    int konce_ = 0;
    QStringList pokazane_;
};

TEST_F(OknoPostepu, EachLayoutShowsItsPanelsBorderAndCaption)
{
    const struct {
        const char* wersja;
        TRamkaOkna ramka;
        const char* caption;
        bool panel1, panel2, panel3, pasek;
        const char* wysokosc;
    } przypadki[] = {
        {"ProgressBar", TRamkaOkna::Brak, "", false, false, true, false, "Panel3"},
        {"OknoGeneratora", TRamkaOkna::Dialog, "Generowanie harmonogramów", true, false, false, true, "Panel1"},
        {"OknoParametrowHPola", TRamkaOkna::Dialog, "Edycja operacji", false, true, false, false, "Panel2"},
        {"OknoGeneratoraDanych", TRamkaOkna::Dialog, "Generowanie danych losowych", false, false, false, false,
         "Panel2"},
    };
    for (const auto& p : przypadki) {
        // Closing the window first makes sure the state read below was opened in this round and
        // not left by the previous layout.
        ZamknijOkno<TStanForm9>();
        O_S->SetShowForm9_Wersja(QString::fromLatin1(p.wersja));
        const TStanForm9* okno = Okno<TStanForm9>();
        ASSERT_NE(okno, nullptr) << p.wersja;
        const TUkladForm9& u = okno->Uklad;
        EXPECT_EQ(u.BorderStyle, p.ramka) << p.wersja;
        EXPECT_EQ(u.TransparentColor, p.ramka == TRamkaOkna::Brak) << p.wersja;
        EXPECT_EQ(u.Caption, QString::fromUtf8(p.caption)) << p.wersja;
        // The extra parentheses are needed: the preprocessor splits macro arguments at commas
        // inside braces.
        EXPECT_EQ((std::array{u.Panel1Visible, u.Panel2Visible, u.Panel3Visible, u.PanelProgressBarVisible}),
                  (std::array{p.panel1, p.panel2, p.panel3, p.pasek}))
            << p.wersja;
        EXPECT_EQ(u.PanelWysokosci, p.wysokosc) << p.wersja;
        EXPECT_EQ(O_S->ShowForm9_Wersja(), p.wersja);
    }
    EXPECT_EQ(pokazane_, QStringList(4, QStringLiteral("TForm9"))) << "every layout ends by showing the window";
}

TEST_F(OknoPostepu, AnUnknownLayoutChangesNoLayoutButIsRemembered)
{
    // A known layout goes first, so Panel3 can only still be there if the unknown name left the
    // layout alone.
    O_S->SetShowForm9_Wersja(QStringLiteral("ProgressBar"));
    O_S->SetShowForm9_Wersja(QStringLiteral("Inne"));
    EXPECT_EQ(Okno<TStanForm9>()->Uklad.PanelWysokosci, "Panel3");
    EXPECT_EQ(O_S->ShowForm9_Wersja(), "Inne");
}

TEST_F(OknoPostepu, TheBarAndTheGaugeShowTheirPositionAndText)
{
    F9ProgressBarPosition(40, QStringLiteral("zapis"));
    EXPECT_EQ(pompowania_, 1) << "pending messages are processed even while the window is closed";
    // From here the window is open. With the call made while it was closed, the two calls below
    // bring the count to 3, one pump per call.
    TStanForm9& okno = OtworzOkno<TStanForm9>();
    F9ProgressBarPosition(40, QStringLiteral("zapis"));
    F9GaugePosition(7, QStringLiteral("operacje"));
    EXPECT_EQ(okno.ProgressBar1.Position(), 40);
    EXPECT_EQ(okno.Label1.Text(), "zapis");
    EXPECT_EQ(okno.Gauge1.Position(), 7);
    EXPECT_EQ(okno.Label5.Text(), "operacje (7)");
    EXPECT_EQ(pompowania_, 3);
}

TEST_F(OknoPostepu, StopEndsTheDisplayOnlyWhenNoOtherAlgorithmFollows)
{
    int rozlaczenia = 0;
    OtworzOkno<TStanForm_db>().RozlaczPolaczenie = [&] {
        // Checked inside the callback because only there is the order visible; afterwards both
        // counters would read 1 whichever step came first.
        EXPECT_EQ(konce_, 0) << "the connection goes before the display ends";
        ++rozlaczenia;
    };
    for (const bool next : {true, false}) {
        konce_ = 0;
        pompowania_ = 0;
        rozlaczenia = 0;
        // Stop is cleared and the timer switched on in each round, so what is seen afterwards is
        // the work of this call. With Next set the timer runs on; without it the timer is switched
        // off.
        O_S->Stop = false;
        O_S->Next = next;
        ZegaryDataModule1().Timer1.SetEnabled(true);
        StopOknaPostepu();
        EXPECT_TRUE(O_S->Stop) << next;
        EXPECT_EQ(pompowania_, 1) << next;
        EXPECT_EQ(konce_, next ? 0 : 1) << next;
        EXPECT_EQ(rozlaczenia, next ? 0 : 1) << next;
        EXPECT_EQ(ZegaryDataModule1().Timer1.Enabled(), next) << next;
    }
    // The counter still holds 1 from the round with Next false and is not reset here, so an
    // unchanged 1 proves that the last call disconnected nothing.
    ZamknijOkno<TStanForm_db>();
    O_S->Next = false;
    StopOknaPostepu();
    EXPECT_EQ(rozlaczenia, 1) << "without the external-data window nothing is disconnected";
}

TEST_F(OknoPostepu, EscOnlyStops)
{
    // With Next false StopOknaPostepu would pump once, end the display and switch the timer off.
    // Esc under the same conditions sets just the flag.
    O_S->Next = false;
    ZegaryDataModule1().Timer1.SetEnabled(true);
    EscOknaPostepu();
    EXPECT_TRUE(O_S->Stop);
    EXPECT_EQ(konce_, 0);
    EXPECT_EQ(pompowania_, 0);
    EXPECT_TRUE(ZegaryDataModule1().Timer1.Enabled());
}

} // namespace
