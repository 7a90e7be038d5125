// A disturbance taken in from the schedule window and one of its variants
// accepted: one accepted schedule running an order from 40 to 70 on the
// first workstation, a breakdown of it at 50, and stand-in algorithms
// making two variants of the copy they get.
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/wariantyharmonogramu.h"
#include "generation/tbazareakcji.h"
#include "model/tstanowisko.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/thistoriars.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/wyszukiwanie.h"
#include "support/testenvironment.h"
#include "support/ukladaniefixture.h"
#include "support/zaklocenia.h"
#include "views/odswiezanieokien.h"

namespace {

// Sets up the accepted schedule, the open window and the waiting breakdown, so that a test only
// has to call the click handlers and read the window's fields.
class ZdarzeniaHarmonogramu : public zorv::test::UkladanieTest {
protected:
    void SetUp() override
    {
        UkladanieTest::SetUp();
        // One operation of time 30 on the first workstation, which is why the field is placed from
        // 40 to 70 below.
        TZlecenieProd* z = Zlecenie({{{{ws_[0], 30}}}});
        z->StrategiaHarm = QStringLiteral("Forward");
        THPole* pole = &HPole(z, 0);
        zorv::test::Umiesc(*HStanowiskoWariantu(Harmonogram(), pole->wWariantu), *pole, 40, 70);
        // wh_ is moved into the history here, so whatever is built through wh_ has to be finished
        // before this line.
        HistoriaRS()->HistoriaZmianHarmonogramu.push_back(std::move(wh_));
        // Asked for only after the push, since the history must already hold the schedule it
        // refers to.
        HistoriaRS()->WyswietlanyHarmonogram = HistoriaRS()->HarmonogramOdniesienia();
        ZainstalujOdswiezanieOkien();
        okno_ = &OtworzOkno<TStanForm_k3>();
        TSlotyReharmonogramowania& sloty = SlotyReharmonogramowania();
        sloty.TworzenieListyAlgorytmow = [] {};
        // Both variants are copies of the first schedule handed in and differ only in Komentarz,
        // which later tells which one was accepted.
        sloty.Harmonogramowanie = [](const std::vector<THarm_RS*>& tl, bool) {
            TListaHarmonogramow warianty;
            for (int i = 1; i <= 2; ++i) {
                warianty.push_back(UtworzKopieHarmonogramu(*tl.front()));
                warianty.back()->Komentarz = QStringLiteral("wariant %1").arg(i);
            }
            return warianty;
        };
        // The time lies inside the order's run and before the breakdown at 50. The accepted
        // variant is later expected to be in force from this 45.
        UstawCzas(45);
        TStringGrid sg;
        zorv::test::Wpisz(sg, zorv::test::Awaria(ws_[0]->Id, 50, 20));
        TablicaZdarzen()->DodajZdarzenie(sg);
        TablicaZdarzen()->SortujZdarzenia();
    }
    void TearDown() override
    {
        // The window refreshing installed in SetUp is removed before the base class takes its own
        // state down.
        UsunOdswiezanieOkien();
        UkladanieTest::TearDown();
    }

    TStanForm_k3* okno_ = nullptr;
};

// Follows one event through both clicks: the first builds the variants and leaves the event open,
// the second accepts one, adds it to the history and closes the event. The window's enabled flags
// swap over at each step.
TEST_F(ZdarzeniaHarmonogramu, TheNextEventBuildsVariantsAndSelectThisVariantAcceptsTheFirst)
{
    WprowadzZdarzenieClick();
    ASSERT_NE(BiezaceZdarzenie, nullptr);
    EXPECT_FALSE(BiezaceZdarzenie->Zalatwione) << "handled only once a variant is accepted";
    // Three entries for two variants: entry 0 is the prompt, so entry 1 stands for "wariant 1".
    EXPECT_EQ(okno_->ComboBox_Warianty.Count(), 3);
    EXPECT_TRUE(okno_->ComboBox_WariantyEnabled);
    EXPECT_TRUE(okno_->ZastosujWariantEnabled);
    EXPECT_FALSE(okno_->WprowadzZdarzenieEnabled);
    EXPECT_FALSE(okno_->SpinEdit_historiaH_Enabled);

    okno_->ComboBox_Warianty.SetItemIndex(1);
    ZastosujWariantClick();
    // A reference, not a copy, so the size check after the second click sees the history as it is
    // then.
    const TListaHarmonogramow& historia = HistoriaRS()->HistoriaZmianHarmonogramu;
    ASSERT_EQ(historia.size(), 2u);
    EXPECT_EQ(historia.back()->Komentarz, QStringLiteral("wariant 1"));
    EXPECT_EQ(historia.back()->ObowiazujeOd, 45);
    EXPECT_TRUE(BiezaceZdarzenie->Zalatwione);
    EXPECT_EQ(okno_->ComboBox_Warianty.Count(), 0);
    EXPECT_FALSE(okno_->ComboBox_WariantyEnabled);
    EXPECT_FALSE(okno_->ZastosujWariantEnabled);
    // Positions count from 0, so 1 is the newly accepted schedule, the second of two.
    EXPECT_EQ(okno_->SpinEdit_historiaH_Value, 1);
    EXPECT_TRUE(okno_->SpinEdit_historiaH_Enabled);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().filter(QStringLiteral("wybierz harmonogram")).isEmpty());

    // The event is handled now: a second acceptance is refused.
    okno_->ComboBox_Warianty.Add(QStringLiteral("Wybierz harmonogram"));
    // The list was emptied by the first acceptance and now holds only the prompt. The click must
    // leave the history at two schedules and show the message.
    ZastosujWariantClick();
    EXPECT_EQ(historia.size(), 2u);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), QStringLiteral("wybierz harmonogram"));
}

} // namespace
