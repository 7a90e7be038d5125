/*
 * Drives the window that builds a random production model, typing and clicking as a planner would,
 * and checks both what it shows and what it writes to O_S. A text is checked when its edit is left
 * or when Button1 is pressed; one that isn't accepted is replaced and reported in a dialog, whose
 * texts the tests read back and clear. A press of Button1 that replaces nothing hides the window
 * and builds the model, unless Stop is raised on the way. The fixture opens the window over known
 * counts, which the tests rely on as their starting point.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/obslugaT.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/pump.h"
#include "support/kontrolkiokna.h"
#include "support/licznikigeneratora.h"
#include "platform/scripteddialogs.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "ui/tform_generator.h"

namespace {

using zorv::test::Kontrolka;

// Owns one shown window for the length of a test and offers short ways to find its widgets by name
// and to type into them as a planner does.
class OknoGeneratora : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // Has to come before the window is made, since these counts are the texts it first shows.
        // The minimum of 4 and the 3 groups matter to later tests, which tell them from the
        // defaults of the edits.
        zorv::test::UstawLicznikiGeneratora({.zasoby = 5, .zlecenia = 10, .procesy = 5, .operacjeMin = 4,
                                             .operacjeMax = 5, .grupyPracownikow = 3, .pracownicy = 6});
        okno = std::make_unique<TForm_generator>();
        // The unique_ptr owns the window. If it deleted itself on closing, the reset in TearDown
        // would delete it a second time.
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->show();
    }
    void TearDown() override
    {
        okno.reset();
        // One test installs a hook that raises Stop; left in place, it would stop the tests that
        // follow as well.
        SetPumpHook(nullptr);
        CentralObjectTest::TearDown();
    }
    QLineEdit* Edit(const char* nazwa) const { return Kontrolka<QLineEdit>(okno.get(), nazwa); }
    // Types as a planner does: everything selected and deleted, then the
    // text key by key; the edit is not left.
    static void Pisz(QLineEdit* e, const QString& tekst)
    {
        // Selecting and deleting comes as keys too, so the edit sees the same events as from a
        // planner. With an empty tekst the edit just stays empty, which is how the tests try a
        // missing number.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, tekst);
    }
    // Types and leaves the edit with Enter.
    void Wpisz(const char* nazwa, const QString& tekst) const
    {
        Pisz(Edit(nazwa), tekst);
        QTest::keyClick(Edit(nazwa), Qt::Key_Return);
    }
    QCheckBox* Pole(const char* nazwa) const { return Kontrolka<QCheckBox>(okno.get(), nazwa); }
    // The index is the button's id in its group, not its place on the panel. QButtonGroup gives
    // null for an id it doesn't hold.
    QAbstractButton* Pozycja(const char* grupa, int i) const
    {
        return Kontrolka<QButtonGroup>(okno.get(), grupa)->button(i);
    }

    std::unique_ptr<TForm_generator> okno;
};

// The seven texts are the counts set in SetUp. The space at the end of the title is part of the
// text compared.
TEST_F(OknoGeneratora, ANewWindowShowsItsInitialCounts)
{
    const std::pair<const char*, const char*> liczniki[] = {
        {"Edit_LStanowisk", "5"}, {"Edit_LGrupPracownikow", "3"}, {"Edit_LPracownikow", "6"},
        {"Edit_LProcesow", "5"},  {"Edit_LOperacjiMin", "4"},     {"Edit_LOperacji", "5"},
        {"Edit_LZlecen", "10"}};
    for (const auto& [nazwa, tekst] : liczniki)
        EXPECT_EQ(Edit(nazwa)->text(), tekst) << nazwa;
    EXPECT_EQ(okno->windowTitle(), "Tworzenie nowego modelu środowiska produkcyjnego ");
    EXPECT_TRUE(Pole("CheckBox1")->isChecked());
}

// Counts are checked when the planner leaves the edit, never while typing:
// a count out of its range shows the edit's default, unreadable text the
// current count, and the planner is told which edit, what was typed, what
// is allowed and what holds now.
TEST_F(OknoGeneratora, ACountIsCheckedWhenLeftAndOutOfItsRangeFallsBackToItsDefault)
{
    // widoczny is the text after Enter. Out of range gives the default and not the count before:
    // the window opens with 3 groups, yet 101 shows 4. The limits themselves pass, as 100 and 1000
    // do. The rows share one window: 300 is accepted for Edit_LZlecen, but abc further down still
    // shows 10, so an accepted text alone doesn't become the current count.
    const struct {
        const char* edit;
        const char* wpisany;
        const char* widoczny;
        const char* napis; // nullptr: taken without a word
        const char* zakres;
    } przypadki[] = {
        {"Edit_LGrupPracownikow", "0", "4", "Liczba grup / kompetencji", "od 1 do 100"},
        {"Edit_LGrupPracownikow", "101", "4", "Liczba grup / kompetencji", "od 1 do 100"},
        {"Edit_LGrupPracownikow", "100", "100", nullptr, nullptr},
        {"Edit_LZlecen", "1001", "10", "Liczba zleceń", "od 1 do 1000"},
        {"Edit_LZlecen", "1000", "1000", nullptr, nullptr},
        {"Edit_LZlecen", "300", "300", nullptr, nullptr},
        {"Edit_LStanowisk", "1001", "5", "Liczba stanowisk", "od 1 do 1000"},
        {"Edit_LStanowisk", "1", "1", nullptr, nullptr},
        {"Edit_LStanowisk", "-3", "5", "Liczba stanowisk", "od 1 do 1000"},
        {"Edit_LPracownikow", "0", "6", "Liczba pracowników", "od 1 do 1000"},
        {"Edit_LProcesow", "-2", "5", "Liczba procesów technologicznych", "od 1 do 1000"},
        {"Edit_LOperacjiMin", "101", "5", "Liczba operacji w procesie", "od 1 do 100"},
        {"Edit_LZlecen", "", "10", "Liczba zleceń", "od 1 do 1000"},
        {"Edit_LZlecen", "abc", "10", "Liczba zleceń", "od 1 do 1000"},
    };
    for (const auto& p : przypadki) {
        QLineEdit* e = Edit(p.edit);
        // Starts from a text that no row expects, so a 5 or a 10 seen later must come from the
        // check and can't be left over from the row before.
        e->setText(QStringLiteral("7"));
        zorv::test::ScriptedDialogs().Clear();
        Pisz(e, QString::fromLatin1(p.wpisany));
        EXPECT_EQ(e->text(), QString::fromLatin1(p.wpisany)) << p.edit << ": typing is never interrupted";
        EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(e->text(), QString::fromLatin1(p.widoczny)) << p.edit << " " << p.wpisany;
        const QStringList teksty = zorv::test::ScriptedDialogs().Texts();
        // A null napis means the count was taken as typed, so there must be no message, and the
        // comparison of its text below doesn't apply.
        if (!p.napis) {
            EXPECT_TRUE(teksty.isEmpty()) << p.edit << " " << p.wpisany;
            continue;
        }
        ASSERT_EQ(teksty.size(), 1) << p.edit << " " << p.wpisany;
        // For 101 in Edit_LGrupPracownikow the message names "Liczba grup / kompetencji", quotes
        // 101, allows "od 1 do 100" and ends with "4", the text the edit now shows. The names
        // contain Polish letters and so go through fromUtf8; the ranges are plain ASCII.
        const QString oczekiwany = QStringLiteral("\"%1\": wpisano \"%2\", dozwolona wartość: liczba całkowita %3; "
                                                  "obowiązuje \"%4\".")
                                       .arg(QString::fromUtf8(p.napis), QString::fromUtf8(p.wpisany),
                                            QString::fromLatin1(p.zakres), QString::fromLatin1(p.widoczny));
        EXPECT_EQ(teksty.front(), oczekiwany);
    }
    // Two fallbacks follow one another here: the empty text gives way to the current count, and
    // that count of 0, being below 1, gives way to the default of 10.
    O_S->NumberOfOrders = 0;
    Wpisz("Edit_LZlecen", QString());
    EXPECT_EQ(Edit("Edit_LZlecen")->text(), "10") << "an empty edit with a current count of 0 is out of range";
}

// Leaving the edit for the next one checks it as Enter does.
TEST_F(OknoGeneratora, LeavingACountForTheNextEditChecksIt)
{
    // Keyboard focus moves between widgets only in an active window, so the test waits for that;
    // otherwise Tab might never make the edit lose its focus.
    okno->raise();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    QLineEdit* e = Edit("Edit_LStanowisk");
    e->setFocus();
    zorv::test::ScriptedDialogs().Clear();
    Pisz(e, QStringLiteral("x"));
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_FALSE(e->hasFocus());
    EXPECT_EQ(e->text(), "5");
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().size(), 1);
}

// The minimum is left first, so the maximum is checked against the new one. With 4 and 3 the
// maximum is raised to 4 and told; with 4 and 9 it stands; 101 is refused and shows 5; 7 and 7
// shows that equal counts are allowed. In that last row the minimum is left at 7 while the maximum
// still shows 5, and this alone brings no message.
TEST_F(OknoGeneratora, TheMaximumOperationsNeverFallBelowTheMinimum)
{
    const struct {
        const char* min;
        const char* max;
        const char* widoczny;
        bool komunikat;
    } przypadki[] = {{"4", "3", "4", true}, {"4", "9", "9", false}, {"2", "101", "5", true}, {"7", "7", "7", false}};
    for (const auto& p : przypadki) {
        zorv::test::ScriptedDialogs().Clear();
        Wpisz("Edit_LOperacjiMin", QString::fromLatin1(p.min));
        Wpisz("Edit_LOperacji", QString::fromLatin1(p.max));
        EXPECT_EQ(Edit("Edit_LOperacji")->text(), p.widoczny) << p.min << "-" << p.max;
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().size(), p.komunikat ? 1 : 0) << p.min << "-" << p.max;
    }
}

// A settings edit writes its field when left; text that is no whole number
// writes the field's default, which the edit then shows, and is told.
TEST_F(OknoGeneratora, SettingsEditsWriteTheirFieldsWhenLeft)
{
    // pole points to the member of Ustawienia_Generator that the edit writes, so one loop can
    // check them all. widoczny is the same value as wartosc, written as text.
    const struct {
        const char* edit;
        const char* wpisany;
        int32_t Ustawienia_Generator::*pole;
        int32_t wartosc;
        const char* widoczny;
    } przypadki[] = {
        {"Edit_DueDatePercent", "80", &Ustawienia_Generator::DueDatePercent, 80, "80"},
        {"Edit_DueDatePercent", "x", &Ustawienia_Generator::DueDatePercent, 50, "50"},
        {"Edit_TMin", "", &Ustawienia_Generator::Tmin, 1, "1"},
        {"Edit_TMax", "y", &Ustawienia_Generator::Tmax, 10, "10"},
        {"Edit_TMnoznik", "3", &Ustawienia_Generator::MnoznikT, 3, "3"},
        {"Edit_TpzMin", "-", &Ustawienia_Generator::TpzMin, 1, "1"},
        {"Edit_TpzMax", "z", &Ustawienia_Generator::TpzMax, 10, "10"},
        {"Edit_ParallelMin", "x", &Ustawienia_Generator::ParallelOpMin, 100, "100"},
        {"Edit_ParallelMax", "x", &Ustawienia_Generator::ParallelOpMax, 100, "100"},
        {"Edit_procentZer", "abc", &Ustawienia_Generator::ProcentZasAlternatywnych, 100, "100"},
        {"Edit_procentZer", "25", &Ustawienia_Generator::ProcentZasAlternatywnych, 25, "25"},
    };
    for (const auto& p : przypadki) {
        // No row expects -7. It shows first that typing writes nothing, and then that Enter does
        // write, even where the result is a default the field might have held already.
        O_S->UstGenDanych.*p.pole = -7;
        zorv::test::ScriptedDialogs().Clear();
        Pisz(Edit(p.edit), QString::fromLatin1(p.wpisany));
        EXPECT_EQ(O_S->UstGenDanych.*p.pole, -7) << p.edit << ": nothing is written while typing";
        QTest::keyClick(Edit(p.edit), Qt::Key_Return);
        EXPECT_EQ(O_S->UstGenDanych.*p.pole, p.wartosc) << p.edit << " " << p.wpisany;
        EXPECT_EQ(Edit(p.edit)->text(), p.widoczny) << p.edit << " " << p.wpisany;
        // A message is due just when the text was replaced: 80 stays 80 and brings none, x turns
        // into 50 and brings one. An empty text that becomes 1 counts as replaced too.
        const bool liczba = QString::fromLatin1(p.wpisany) == QString::fromLatin1(p.widoczny);
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().size(), liczba ? 0 : 1) << p.edit << " " << p.wpisany;
    }
    O_S->UstGenDanych.KosztOpMin = 3;
    Wpisz("Edit_KosztMin", QStringLiteral("9"));
    EXPECT_EQ(O_S->UstGenDanych.KosztOpMin, 3) << "the cost edits only show";
}

// "Utwórz" checks every edit first: a text left unchecked (never left) is
// replaced and told, and nothing is built until the planner presses again.
TEST_F(OknoGeneratora, CreateChecksTheEditsFirstAndBuildsNothingWhileOneWasReplaced)
{
    // setText puts the texts in without the edits ever being left, so the press of Button1 is the
    // first check they meet. One is unreadable, one is out of range, and one belongs to a settings
    // field and not to a count.
    Edit("Edit_LStanowisk")->setText(QStringLiteral("abc"));
    Edit("Edit_LZlecen")->setText(QStringLiteral("-3"));
    Edit("Edit_TMax")->setText(QStringLiteral("q"));
    zorv::test::ScriptedDialogs().Clear();
    QTest::mouseClick(Kontrolka<QPushButton>(okno.get(), "Button1"), Qt::LeftButton);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty()) << "no model was built";
    const QStringList teksty = zorv::test::ScriptedDialogs().Texts();
    ASSERT_EQ(teksty.size(), 1) << "one message for every replaced text";
    // The replaced texts share one message with a line for each: abc, -3 and q make three lines.
    EXPECT_EQ(teksty.front().split(QLatin1Char('\n')).size(), 3) << teksty.front().toStdString();
    EXPECT_EQ(Edit("Edit_LStanowisk")->text(), "5");
    EXPECT_EQ(Edit("Edit_LZlecen")->text(), "10");
    EXPECT_EQ(O_S->UstGenDanych.Tmax, 10);
    // The edits now hold their replacements, so the same press finds nothing to change and builds
    // with them: 5 workstations and 10 orders.
    QTest::mouseClick(Kontrolka<QPushButton>(okno.get(), "Button1"), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
    ASSERT_NE(SystemProdukcyjny(), nullptr);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 5u);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 10u);
}

// The overlap box shows the setting it stands for, in both states, and a
// click changes the setting.
TEST_F(OknoGeneratora, TheOverlapBoxShowsItsSetting)
{
    for (const bool ustawienie : {false, true}) {
        // The box takes its state from the setting when the window is shown, so the window is
        // hidden while the setting changes. The click then has to turn the setting to its
        // opposite.
        okno->hide();
        O_S->SetZazebianieOperacji(ustawienie);
        okno->show();
        EXPECT_EQ(Pole("CheckBox_Parallel_flow")->isChecked(), ustawienie);
        Pole("CheckBox_Parallel_flow")->click();
        EXPECT_EQ(O_S->ZazebianieOperacji(), !ustawienie);
    }
    TForm_generator nowe;
    O_S->SetZazebianieOperacji(false);
    nowe.show();
    EXPECT_FALSE(Kontrolka<QCheckBox>(&nowe, "CheckBox_Parallel_flow")->isChecked())
        << "a new window shows the setting, not its design state";
}

TEST_F(OknoGeneratora, BoxesAndGroupsWriteTheirSettings)
{
    // wartosc is a function because some settings are reached through a getter and not as a field,
    // and because it must read the value anew after a click. CheckBox_Generator_UtworzKalendarz
    // stands here twice since it writes two settings, UseCalendars and ShowBreaks.
    const struct {
        const char* pole;
        std::function<bool()> wartosc;
    } pola[] = {
        {"CheckBox_KosztyProporcjonalneDoTj", [] { return O_S->UstGenDanych.KosztyOdwrProporcjonalneDoTj; }},
        {"CheckBox_Parallel_flow", [] { return O_S->ZazebianieOperacji(); }},
        {"CheckBox_StanowiskaAlternatywne", [] { return O_S->AlternativeMachines(); }},
        {"CheckBox_JednakoweCzasyNaStanowiskachRownoleglych",
         [] { return O_S->UstGenDanych.JednakoweCzasyNaStanowiskachRownoleglych; }},
        {"CheckBox_Generator_BrakNawrotow", [] { return O_S->UstGenDanych.BrakNawrotow; }},
        {"CheckBox_Generator_OperacjePrzerywalne", [] { return O_S->UstGenDanych.OperacjePrzerywalne; }},
        {"CheckBox_Generator_OperacjePodzielne", [] { return O_S->UstGenDanych.OperacjePodzielne; }},
        {"CheckBox_Generator_UtworzKalendarz", [] { return O_S->UstawieniaINI.UseCalendars; }},
        {"CheckBox_Generator_UtworzKalendarz", [] { return O_S->UstawieniaINI_wykresy.ShowBreaks; }},
    };
    for (const auto& p : pola) {
        QCheckBox* c = Pole(p.pole);
        // Two clicks try both states whatever the box started with, and leave it as it was found,
        // so the rows don't depend on one another.
        for (int i = 0; i < 2; ++i) {
            c->click();
            EXPECT_EQ(p.wartosc(), c->isChecked()) << p.pole;
        }
    }
    Pozycja("RadioGroup_rodzajPrzeplywu", 1)->click();
    EXPECT_TRUE(O_S->FlowShop());
    Pozycja("RadioGroup_rodzajPrzeplywu", 0)->click();
    EXPECT_FALSE(O_S->FlowShop());
    Pozycja("RadioGroup_SchedulingStrategy", 1)->click();
    EXPECT_EQ(O_S->SchedulingStrategy, 1);
    // Set back by hand, so that a 1 can come only from the next click. That click is on id 2 of
    // the shift group, and yet the result is 1, the button still chosen in the strategy group.
    O_S->SchedulingStrategy = 0;
    Pozycja("RadioGroup_Generator_LiczbaZmian8h", 2)->click();
    EXPECT_EQ(O_S->SchedulingStrategy, 1) << "the shift group runs the strategy group's handler";
}

TEST_F(OknoGeneratora, ClearingParallelWorkstationsDisablesThePercentage)
{
    // Brings the box to a known state first, so that the click after it is sure to clear it. The
    // edit has to follow the box both ways, off and on again.
    Pole("CheckBox_StanowiskaAlternatywne")->setChecked(true);
    Pole("CheckBox_StanowiskaAlternatywne")->click();
    EXPECT_FALSE(Edit("Edit_procentZer")->isEnabled());
    EXPECT_FALSE(O_S->AlternativeMachines());
    Pole("CheckBox_StanowiskaAlternatywne")->click();
    EXPECT_TRUE(Edit("Edit_procentZer")->isEnabled());
}

// Clearing CheckBox1 sets the upper values to 1 and the percentage to 0, in the settings as well
// as in the edits. Ticking it again brings 10 and 40; that 40 isn't the 100 which Edit_procentZer
// falls back to on an unreadable text.
TEST_F(OknoGeneratora, ClearingRandomDataShowsTheUniformValues)
{
    Pole("CheckBox1")->click();
    ASSERT_FALSE(Pole("CheckBox1")->isChecked());
    const Ustawienia_Generator& u = O_S->UstGenDanych;
    EXPECT_EQ((std::array{u.Tmax, u.TpzMax, u.MnoznikT, u.KosztOpMax, u.ProcentZasAlternatywnych}),
              (std::array{1, 1, 1, 1, 0}));
    QStringList teksty;
    for (const char* e : {"Edit_TMax", "Edit_TpzMax", "Edit_TMnoznik", "Edit_KosztMax", "Edit_procentZer"})
        teksty << Edit(e)->text();
    EXPECT_EQ(teksty, (QStringList{"1", "1", "1", "1", "0"}));
    Pole("CheckBox1")->click();
    EXPECT_EQ(Edit("Edit_TMax")->text(), "10");
    EXPECT_EQ(Edit("Edit_procentZer")->text(), "40");
}

TEST_F(OknoGeneratora, ShowingTheWindowFillsItFromTheSettings)
{
    // The window is hidden while the settings change behind it, so the values checked below can
    // reach the widgets only through the show.
    okno->hide();
    Ustawienia_Generator& u = O_S->UstGenDanych;
    u.Tmin = 2;
    u.Tmax = 7;
    u.KosztOpMax = 12;
    u.DueDatePercent = 30;
    u.BrakNawrotow = true;
    u.KosztyOdwrProporcjonalneDoTj = false;
    O_S->SetAlternativeMachines(false);
    O_S->SetFlowShop(true);
    O_S->SchedulingStrategy = 1;
    okno->show();
    EXPECT_EQ(Edit("Edit_TMin")->text(), "2");
    EXPECT_EQ(Edit("Edit_TMax")->text(), "7");
    EXPECT_EQ(Edit("Edit_KosztMax")->text(), "12");
    EXPECT_EQ(Edit("Edit_DueDatePercent")->text(), "30");
    EXPECT_TRUE(Pole("CheckBox_Generator_BrakNawrotow")->isChecked());
    EXPECT_FALSE(Pole("CheckBox_KosztyProporcjonalneDoTj")->isChecked());
    EXPECT_FALSE(Pole("CheckBox_StanowiskaAlternatywne")->isChecked());
    // Loading the cleared box must also disable the percentage edit, just as a click on the box
    // does; otherwise the window would open with an edit that doesn't match its box.
    EXPECT_FALSE(Edit("Edit_procentZer")->isEnabled());
    EXPECT_TRUE(Pozycja("RadioGroup_rodzajPrzeplywu", 1)->isChecked());
    EXPECT_TRUE(Pozycja("RadioGroup_SchedulingStrategy", 1)->isChecked());
}

TEST_F(OknoGeneratora, HelpShowsItsIndentedLinesInAnInformationBox)
{
    zorv::test::ScriptedDialogs().Clear();
    QTest::mouseClick(Kontrolka<QPushButton>(okno.get(), "Button8"), Qt::LeftButton);
    const QStringList teksty = zorv::test::ScriptedDialogs().Texts();
    ASSERT_EQ(teksty.size(), 1);
    const QStringList linie = teksty.front().split(QLatin1Char('\n'));
    // split gives one part more than there are line breaks, so twenty breaks make 21 parts, and
    // the last of them is empty.
    ASSERT_EQ(linie.size(), 21) << "twenty lines, each ended by a line break";
    EXPECT_TRUE(linie[1].isEmpty());
    EXPECT_EQ(linie[2], "System produkcyjny");
    // Compared with its six leading spaces, so a box that trimmed the indents would fail here.
    EXPECT_EQ(linie[4], "      Liczba stanowisk: należy wprowadzić wartość > 0");
    EXPECT_TRUE(linie[3].startsWith(QStringLiteral("   System produkcyjny składa")));
    EXPECT_TRUE(linie.back().isEmpty());
}

TEST_F(OknoGeneratora, CreateBuildsTheModelOfTheCountsAndHidesTheWindow)
{
    Wpisz("Edit_LStanowisk", QStringLiteral("3"));
    Wpisz("Edit_LZlecen", QStringLiteral("5"));
    Wpisz("Edit_LProcesow", QStringLiteral("2"));
    // The order matters: the window opens with a minimum of 4, and a maximum of 3 checked against
    // that would be raised to 4. With the minimum lowered to 2 first, 3 is accepted.
    Wpisz("Edit_LOperacjiMin", QStringLiteral("2"));
    Wpisz("Edit_LOperacji", QStringLiteral("3"));
    QTest::mouseClick(Kontrolka<QPushButton>(okno.get(), "Button1"), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
    ASSERT_NE(SystemProdukcyjny(), nullptr);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3u);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 5u);
    EXPECT_EQ(O_S->NazwaBazy(), "bez nazwy");
    // Building the model also switches the List rule on, so a run can follow at once; the stopped
    // build in the next test leaves it off.
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_List);
}

TEST_F(OknoGeneratora, CreateWithStopPressedEndsAfterThePackageStart)
{
    // The hook raises Stop when the program pumps its messages, which here happens after the click
    // has begun the build. The window still hides, but no package symbol, no database name and no
    // List rule are left behind.
    SetPumpHook([] { O_S->Stop = true; });
    QTest::mouseClick(Kontrolka<QPushButton>(okno.get(), "Button1"), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty());
    EXPECT_TRUE(O_S->NazwaBazy().isEmpty());
    EXPECT_FALSE(O_S->UstawieniaINI.Algorithm_List);
}

} // namespace
