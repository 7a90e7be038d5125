/*
 * Exercises the tone menu behind MenuTonacji(), one object shared by the tests. ShowToneMenu or
 * Przygotuj fills the menu and stores a callback; triggering an action then stands in for a user's
 * click, and the callback records tone and colour in wywolania. The last tone and base colour are
 * kept outside the QMenu, so they outlast the widget. The fixture therefore calls FreeToneMenu
 * before and after each test, so that no choice carries over.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <vector>

#include "model/gui/menutonacji.h"
#include "model/procedury.h"
#include "support/testenvironment.h"

namespace {

struct TWywolanie {
    int32_t Tonacja;
    TColor KolorBazowy;
    bool operator==(const TWywolanie&) const = default;
};

class MenuTonacjiTest : public testing::Test {
protected:
    void SetUp() override { FreeToneMenu(); }
    void TearDown() override
    {
        FreeToneMenu();
        // The language hook is global as well; left set, it would turn the captions of later tests
        // English.
        InterfaceLanguageHook() = nullptr;
    }

    // The returned callback keeps a pointer to the fixture and must not be called after the test
    // ends.
    TKoloryTonacjiProc Zapisuj()
    {
        return [this](int32_t tonacja, TColor kolor) { wywolania.push_back({tonacja, kolor}); };
    }

    // The item actions of the menu, separators left out.
    static std::vector<QAction*> Pozycje()
    {
        std::vector<QAction*> pozycje;
        // Separators have to be left out: one without data reads as 0 through toInt, and
        // Pozycja(0) would find it before the real tone 0.
        for (QAction* a : MenuTonacji().Menu->actions())
            if (!a->isSeparator())
                pozycje.push_back(a);
        return pozycje;
    }

    static QAction* Pozycja(int32_t tonacja)
    {
        for (QAction* a : Pozycje())
            if (a->data().toInt() == tonacja)
                return a;
        return nullptr;
    }

    static std::vector<int32_t> Zaznaczone()
    {
        // All ticked tones are gathered, so a second tick left behind would show up.
        std::vector<int32_t> tony;
        for (QAction* a : Pozycje())
            if (a->isChecked())
                tony.push_back(a->data().toInt());
        return tony;
    }

    std::vector<TWywolanie> wywolania;
};

TEST_F(MenuTonacjiTest, FirstShowHasTheItemsInOrderAndNothingTicked)
{
    ShowToneMenu(Zapisuj());
    QMenu& menu = *MenuTonacji().Menu;
    EXPECT_EQ(menu.objectName(), QStringLiteral("Menu"));
    const QList<QAction*> akcje = menu.actions();
    ASSERT_EQ(akcje.size(), 10);
    EXPECT_TRUE(akcje[8]->isSeparator());
    EXPECT_EQ(akcje[0]->text(), QStringLiteral("Pastelowe"));
    EXPECT_EQ(akcje[7]->text(), QStringLiteral("Od wybranego koloru..."));
    EXPECT_EQ(akcje[9]->text(), QStringLiteral("Losowe (jak dotąd)"));
    std::vector<int32_t> tony;
    for (QAction* a : Pozycje()) {
        EXPECT_TRUE(a->isCheckable());
        tony.push_back(a->data().toInt());
    }
    // Tone numbers do not follow the places: 5, the chosen colour, is eighth, and 0, the random
    // one, comes last after the separator.
    EXPECT_EQ(tony, (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8, 5, 0}));
    EXPECT_TRUE(Zaznaczone().empty());
    // Tone 0 is a real item, so -1 marks that nothing has been chosen yet.
    EXPECT_EQ(MenuTonacji().OstatniaTonacja, -1);
    EXPECT_EQ(MenuTonacji().OstatniKolorBazowy, clSkyBlue);
    menu.hide();
}

TEST_F(MenuTonacjiTest, EnglishCaptionsWhenTheInterfaceIsEnglish)
{
    InterfaceLanguageHook() = [] { return QStringLiteral("ENG"); };
    MenuTonacji().Przygotuj(Zapisuj());
    EXPECT_EQ(Pozycja(2)->text(), QStringLiteral("Vivid"));
    EXPECT_EQ(Pozycja(0)->text(), QStringLiteral("Random (as before)"));
}

TEST_F(MenuTonacjiTest, ChoosingAToneCallsBackAndTicksItNextTime)
{
    MenuTonacji().Przygotuj(Zapisuj());
    Pozycja(3)->trigger();
    // Tone 3 needs no base colour: the callback gets 0 and no dialog opens.
    EXPECT_EQ(wywolania, (std::vector<TWywolanie>{{3, 0}}));
    EXPECT_EQ(MenuTonacji().OstatniaTonacja, 3);

    MenuTonacji().Przygotuj(Zapisuj());
    EXPECT_EQ(Zaznaczone(), std::vector<int32_t>{3});
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
}

TEST_F(MenuTonacjiTest, ChosenColourToneAsksFromTheLastColourAndKeepsTheChoice)
{
    MenuTonacji().Przygotuj(Zapisuj());
    TDialogAnswer kolor;
    kolor.Colour = RGBToColor(10, 20, 30);
    zorv::test::ScriptedDialogs().Answer(kolor);
    Pozycja(5)->trigger();

    ASSERT_EQ(zorv::test::ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Records()[0].Kind, TDialogKind::Colour);
    EXPECT_EQ(wywolania, (std::vector<TWywolanie>{{5, RGBToColor(10, 20, 30)}}));
    EXPECT_EQ(MenuTonacji().OstatniKolorBazowy, RGBToColor(10, 20, 30));
    EXPECT_EQ(MenuTonacji().OstatniaTonacja, 5);
}

TEST_F(MenuTonacjiTest, CancellingTheColourDialogChangesNothing)
{
    MenuTonacji().Przygotuj(Zapisuj());
    // Gives the menu an earlier choice, so the checks can tell a kept tone 1 from a reset to -1.
    Pozycja(1)->trigger();
    wywolania.clear();

    MenuTonacji().Przygotuj(Zapisuj());
    zorv::test::ScriptedDialogs().AnswerCancel();
    Pozycja(5)->trigger();

    EXPECT_TRUE(wywolania.empty());
    EXPECT_EQ(MenuTonacji().OstatniaTonacja, 1);
    EXPECT_EQ(MenuTonacji().OstatniKolorBazowy, clSkyBlue);
    MenuTonacji().Przygotuj(Zapisuj());
    EXPECT_EQ(Zaznaczone(), std::vector<int32_t>{1});
}

TEST_F(MenuTonacjiTest, ChoiceWithoutCallbackOnlyRemembersTheTone)
{
    // With no callback there is nothing to call, but the choice must still be stored.
    MenuTonacji().Przygotuj(nullptr);
    Pozycja(7)->trigger();
    EXPECT_EQ(MenuTonacji().OstatniaTonacja, 7);
}

TEST_F(MenuTonacjiTest, ShowingAgainReplacesTheCallbackAndTheItems)
{
    std::vector<int32_t> stare;
    ShowToneMenu([&stare](int32_t t, TColor) { stare.push_back(t); });
    ShowToneMenu(Zapisuj());
    EXPECT_EQ(MenuTonacji().Menu->actions().size(), 10);
    Pozycja(0)->trigger();
    EXPECT_TRUE(stare.empty());
    EXPECT_EQ(wywolania, (std::vector<TWywolanie>{{0, 0}}));
    MenuTonacji().Menu->hide();
}

TEST_F(MenuTonacjiTest, CallbackMayShowTheMenuAgain)
{
    MenuTonacji().Przygotuj([this](int32_t t, TColor k) {
        wywolania.push_back({t, k});
        // Runs while trigger() and the stored callback are still executing, so the handler has to
        // bear its callback and items being replaced under it.
        MenuTonacji().Przygotuj(Zapisuj());
    });
    Pozycja(4)->trigger();
    EXPECT_EQ(wywolania, (std::vector<TWywolanie>{{4, 0}}));
}

// A window sweep that deletes every top-level widget takes the menu with it;
// the next show makes a new one with the last choice ticked, and freeing the
// program's menu afterwards deletes nothing twice.
TEST_F(MenuTonacjiTest, AMenuDeletedByAWindowSweepIsMadeAgain)
{
    ShowToneMenu(Zapisuj());
    Pozycja(3)->trigger();
    // Menu is a guarded pointer and turns null by itself when the widget is deleted from outside.
    delete MenuTonacji().Menu.data();
    ASSERT_TRUE(MenuTonacji().Menu.isNull());
    ShowToneMenu(Zapisuj());
    ASSERT_FALSE(MenuTonacji().Menu.isNull());
    EXPECT_EQ(MenuTonacji().Menu->actions().size(), 10);
    EXPECT_EQ(Zaznaczone(), (std::vector<int32_t>{3}));
    Pozycja(6)->trigger();
    EXPECT_EQ(wywolania, (std::vector<TWywolanie>{{3, 0}, {6, 0}}));
    MenuTonacji().Menu->hide();
    delete MenuTonacji().Menu.data();
    // The menu is already gone here, and TearDown frees once more after this.
    FreeToneMenu();
}

} // namespace
