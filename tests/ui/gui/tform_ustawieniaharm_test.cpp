/*
 * Checks that the schedule settings window and the settings held by O_S stay in step in both
 * directions. Tests usually write settings first and then call Pokaz, which opens a fresh window
 * filled from them; after that they click or type and read the settings back. One table pairs
 * check boxes with the settings they write, and several tests walk through it. Values that no
 * control can show are stored on purpose, to see whether they are kept or replaced.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform_ustawieniaharm.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/scripteddialogs.h"
#include "platform/textparsing.h"
#include "support/kontrolkiokna.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "ui/tform_ustawieniaharm.h"

namespace {

using zorv::test::ScriptedDialogs;

class OknoUstawienHarm : public zorv::test::CentralObjectTest {
protected:
    void TearDown() override
    {
        // Deleting is harmless when a test has already closed the window, because the QPointer has
        // then become null by itself.
        delete okno;
        CentralObjectTest::TearDown();
    }
    // Gives a new window filled from the settings as they stand now, so it can be called
    // repeatedly in a loop. The old window goes first, so two are never open together, and pending
    // events are run before the test looks at any control.
    void Pokaz()
    {
        delete okno;
        okno = new TForm_UstawieniaHarm;
        okno->show();
        QApplication::processEvents();
    }
    template <class T>
    T* W(const char* nazwa) const
    {
        return zorv::test::Kontrolka<T>(okno, nazwa);
    }
    QCheckBox* Pole(const char* nazwa) const { return W<QCheckBox>(nazwa); }
    QRadioButton* Radio(const char* grupa, int i) const
    {
        // Item i is the i-th radio button in child order, counted from 0. The index is not
        // checked, so it must be below the number of buttons in the group.
        return W<QGroupBox>(grupa)->findChildren<QRadioButton*>().at(i);
    }
    // The checked item of a group, -1 for none.
    int Zaznaczona(const char* grupa) const
    {
        const auto przyciski = W<QGroupBox>(grupa)->findChildren<QRadioButton*>();
        for (int i = 0; i < przyciski.size(); ++i)
            if (przyciski[i]->isChecked())
                return i;
        return -1;
    }
    // Column comes first here, but row comes first in the grid model's index: Komorka(1, 2) is the
    // symbol of the second weight, while index(1, 2) is the value of the first.
    QString Komorka(int col, int row) const
    {
        return Okno<TStanForm_UstawieniaHarm>()->SG_VariantsWeights.Cells(col, row);
    }
    void Wpisz(const char* nazwa, const QString& tekst)
    {
        auto* e = W<QLineEdit>(nazwa);
        e->clear();
        // Keys are sent one at a time, so the edit passes through each partial text. Nothing here
        // leaves the edit or presses Enter; the caller does that when it wants the text committed.
        // An empty text only clears the edit.
        QTest::keyClicks(e, tekst);
    }

    QPointer<TForm_UstawieniaHarm> okno;
};

Ustawienia_INI& Ini()
{
    // A reference to the live settings, so tests change them in place without a save step.
    return O_S->UstawieniaINI;
}

// Every box with the setting it writes, read and set independently of the
// window. Where a box writes two settings, setting it sets the stored one.
struct PoleUstawienia {
    const char* nazwa;
    std::function<bool()> wartosc;
    std::function<void(bool)> ustaw;
};

PoleUstawienia PoleIni(const char* nazwa, bool Ustawienia_INI::*pole)
{
    // The member pointer is captured by value and Ini() is called anew on each use, so a pair
    // never holds on to an old settings object.
    return {nazwa, [pole] { return Ini().*pole; }, [pole](bool v) { Ini().*pole = v; }};
}

bool JestRegula(const char* nazwa)
{
    const QByteArray n(nazwa);
    // Picks the rules by prefix and leaves out the one box that shares the prefix but is not
    // switched together with them. CheckBox_RemoveIdentical lacks the prefix, so it does not count
    // as a rule either.
    return n.startsWith("CheckBox_Alg_") && n != "CheckBox_Alg_Mrowkowy";
}

std::vector<PoleUstawienia> PolaUstawien()
{
    using U = Ustawienia_INI;
    // The last three entries are written out because a plain member does not describe them.
    // ForceBackward goes through its getter and setter. The other two read as true only when both
    // of their settings are true: with UseSetupTimes on and ShowSetupTimes off, CheckBox_tpz reads
    // false.
    return {
        PoleIni("CheckBox_Alg_list", &U::Algorithm_List),
        PoleIni("CheckBox_Alg_list_OP", &U::Algorithm_List_OP),
        PoleIni("CheckBox_Alg_RevList", &U::Algorithm_revList),
        PoleIni("CheckBox_Alg_MinPrior", &U::Algorithm_minPR),
        PoleIni("CheckBox_Alg_MaxPrior", &U::Algorithm_maxPR),
        PoleIni("CheckBox_Alg_EDD", &U::Algorithm_EDD),
        PoleIni("CheckBox_Alg_LDD", &U::Algorithm_LDD),
        PoleIni("CheckBox_Alg_ERD", &U::Algorithm_ERD),
        PoleIni("CheckBox_Alg_LRD", &U::Algorithm_LRD),
        PoleIni("CheckBox_Alg_LPT", &U::Algorithm_LPT),
        PoleIni("CheckBox_Alg_SPT", &U::Algorithm_SPT),
        PoleIni("CheckBox_Alg_Gupta", &U::Algorithm_Gupta),
        PoleIni("CheckBox_Alg_Palmer", &U::Algorithm_Palmer),
        PoleIni("CheckBox_Alg_Random", &U::Algorithm_Random),
        PoleIni("CheckBox_RemoveIdentical", &U::RandomUsunIdentyczneRozwiazania),
        PoleIni("CheckBox_Alg_Mrowkowy", &U::Algorithm_Mrowkowy),
        PoleIni("CheckBox_UseCalendars", &U::UseCalendars),
        PoleIni("CheckBox_PrzydzialOsobnychZasobow", &U::PrzydzialOsobnychZasobow),
        PoleIni("CheckBox_wyborWariantu_normalizacja", &U::WyborWariantow_Normalizacja),
        {"CheckBox_ForceBackward", [] { return O_S->ForceBackward(); }, [](bool v) { O_S->SetForceBackward(v); }},
        {"CheckBox_tpz", [] { return Ini().UseSetupTimes && O_S->ShowSetupTimes; },
         [](bool v) { Ini().UseSetupTimes = v; }},
        {"CheckBox_Pracownicy",
         [] { return Ini().UseHRPlanning && O_S->UstawieniaINI_wykresy.WszystkieZasobyNa1Gancie; },
         [](bool v) { Ini().UseHRPlanning = v; }},
    };
}

TEST_F(OknoUstawienHarm, EveryBoxWritesItsSettingBothWays)
{
    Pokaz();
    for (const PoleUstawienia& p : PolaUstawien()) {
        SCOPED_TRACE(p.nazwa);
        QCheckBox* pole = Pole(p.nazwa);
        // Two clicks cover both states from whichever one the window opened in, and bring the box
        // back to it.
        for (int klik = 0; klik < 2; ++klik) {
            pole->click();
            EXPECT_EQ(p.wartosc(), pole->isChecked());
        }
    }
    // Shown only: the box is disabled, so its setting is written from code.
    QCheckBox* operacje = Pole("CheckBox_RandomOperations");
    EXPECT_FALSE(operacje->isEnabled());
    // A disabled box ignores click(), but setChecked still changes it and sends its signal, so the
    // handler runs.
    operacje->setChecked(!operacje->isChecked());
    EXPECT_EQ(Ini().Random_Operacje, operacje->isChecked());
}

TEST_F(OknoUstawienHarm, ShowingFillsTheBoxesFromTheSettings)
{
    for (const bool stan : {true, false}) {
        SCOPED_TRACE(stan);
        for (const PoleUstawienia& p : PolaUstawien())
            p.ustaw(stan);
        Ini().Random_Operacje = stan;
        Pokaz();
        for (const PoleUstawienia& p : PolaUstawien()) {
            EXPECT_EQ(Pole(p.nazwa)->isChecked(), stan) << p.nazwa;
            // Reading the settings again shows that filling the boxes did not overwrite them. For
            // the two boxes with a second setting, the true round also needs that setting raised
            // during opening, since ustaw writes only the stored one.
            EXPECT_EQ(p.wartosc(), stan) << p.nazwa;
        }
        EXPECT_EQ(Pole("CheckBox_RandomOperations")->isChecked(), stan);
    }
}

// A box's handler runs when the window changes its state while showing,
// and only then.
TEST_F(OknoUstawienHarm, OpeningCarriesTheSetUpAndWorkerSettingsToTheChart)
{
    // The fields are the two stored settings, the two chart settings before opening, and the same
    // two expected afterwards.
    struct Przypadek {
        bool tpz;
        bool pracownicy;
        bool pokazTpzPrzed;
        bool wszystkieZasobyPrzed;
        bool pokazTpz;
        bool wszystkieZasoby;
    };
    // Both boxes start unticked, so only a stored true changes one and runs its handler. In the
    // second row nothing changes and the chart settings stay true although the stored ones are
    // false. In the last row only the worker box is ticked, so only its chart setting goes from
    // false to true.
    const Przypadek przypadki[] = {
        {true, true, false, false, true, true},
        {false, false, true, true, true, true},
        {true, false, false, true, true, true},
        {false, true, false, false, false, true},
    };
    for (const Przypadek& p : przypadki) {
        Ini().UseSetupTimes = p.tpz;
        Ini().UseHRPlanning = p.pracownicy;
        O_S->ShowSetupTimes = p.pokazTpzPrzed;
        O_S->UstawieniaINI_wykresy.WszystkieZasobyNa1Gancie = p.wszystkieZasobyPrzed;
        Pokaz();
        EXPECT_EQ(O_S->ShowSetupTimes, p.pokazTpz) << p.tpz;
        EXPECT_EQ(O_S->UstawieniaINI_wykresy.WszystkieZasobyNa1Gancie, p.wszystkieZasoby) << p.pracownicy;
    }
}

TEST_F(OknoUstawienHarm, TheParallelProcessOrderSelectsItsItemAndKeepsAnUnknownValue)
{
    struct Przypadek {
        const char* metoda;
        int pozycja;
    };
    // The match is exact, including case: "listaproc" is as unknown as "inna" or an empty text.
    // Each unknown value leaves the group at item 4, the same as "LuzCPM", and the stored text
    // must survive the opening.
    const Przypadek przypadki[] = {{"ListaProc", 0}, {"MaxTOstOp", 1}, {"Losowo", 2},     {"PriorytetOp", 3},
                                   {"LuzCPM", 4},    {"inna", 4},      {"listaproc", 4}, {"", 4}};
    for (const Przypadek& p : przypadki) {
        Ini().MetodaSortowaniaProcesowPoprzednikow = QString::fromLatin1(p.metoda);
        Pokaz();
        EXPECT_EQ(Zaznaczona("RadioGroup_MetdaWyboruProcesowRownoleglych"), p.pozycja) << p.metoda;
        EXPECT_EQ(Ini().MetodaSortowaniaProcesowPoprzednikow, QString::fromLatin1(p.metoda));
    }
    const char* const metody[] = {"ListaProc", "MaxTOstOp", "Losowo", "PriorytetOp", "LuzCPM"};
    // The group starts at "luz CPM": a click there changes nothing.
    for (int i = 0; i < 5; ++i) {
        // Going upwards matters. The last case left the setting empty with item 4 already checked,
        // so clicking 4 first would write nothing; reached from item 3 it is a real change and
        // writes "LuzCPM".
        Radio("RadioGroup_MetdaWyboruProcesowRownoleglych", i)->click();
        EXPECT_EQ(Ini().MetodaSortowaniaProcesowPoprzednikow, QString::fromLatin1(metody[i]));
    }
}

TEST_F(OknoUstawienHarm, TheOtherGroupsWriteAndShowTheirItem)
{
    struct Grupa {
        const char* nazwa;
        int32_t Ustawienia_INI::*pole;
        int pozycje;
    };
    const Grupa grupy[] = {{"RadioGroup_wyborWariantu", &Ustawienia_INI::SposobWyboruWariantuOperacji, 6},
                           {"RadioGroup_PriorytetKontynuacjiNaZasobie",
                            &Ustawienia_INI::OpcjaPriorytetuZasobuKtoryByl, 3}};
    for (const Grupa& g : grupy) {
        SCOPED_TRACE(g.nazwa);
        // The last item is stored first, 5 or 2 here, so the click on item 0 in the loop below is
        // a real change.
        Ini().*g.pole = g.pozycje - 1;
        Pokaz();
        EXPECT_EQ(Zaznaczona(g.nazwa), g.pozycje - 1);
        for (int i = 0; i < g.pozycje; ++i) {
            Radio(g.nazwa, i)->click();
            EXPECT_EQ(Ini().*g.pole, i);
        }
        // A stored value no item has is kept; the group shows its first state.
        Ini().*g.pole = 9;
        Pokaz();
        EXPECT_EQ(Ini().*g.pole, 9);
    }
    // Both settings now hold 9, so the last window shows the two starting states: the first group
    // has item 0 checked and the second has none.
    EXPECT_EQ(Zaznaczona("RadioGroup_wyborWariantu"), 0);
    EXPECT_EQ(Zaznaczona("RadioGroup_PriorytetKontynuacjiNaZasobie"), -1);
}

TEST_F(OknoUstawienHarm, AllSetsTheFourteenRulesAndLeavesTheAntAndJohnsonBoxes)
{
    // Switched on beforehand, so that unticking "all" would expose a handler that also cleared
    // this box.
    Ini().Algorithm_Mrowkowy = true;
    Pokaz();
    QCheckBox* johnson = Pole("CheckBox_Alg_Johnson");
    EXPECT_FALSE(johnson->isVisible());
    EXPECT_FALSE(johnson->isEnabled());
    for (const bool stan : {true, false}) {
        // The box starts unticked, so the first click ticks it and the second unticks it; the
        // assertion stops the test if that order ever changes.
        Pole("CheckBox10")->click();
        ASSERT_EQ(Pole("CheckBox10")->isChecked(), stan);
        int reguly = 0;
        for (const PoleUstawienia& p : PolaUstawien()) {
            if (!JestRegula(p.nazwa))
                continue;
            ++reguly;
            EXPECT_EQ(p.wartosc(), stan) << p.nazwa;
            EXPECT_EQ(Pole(p.nazwa)->isChecked(), stan) << p.nazwa;
        }
        // Guards the loop itself: if the table or the prefix test changed, fewer rules would be
        // compared without any other check failing.
        EXPECT_EQ(reguly, 14);
        EXPECT_TRUE(Ini().Algorithm_Mrowkowy);
        EXPECT_TRUE(Pole("CheckBox_Alg_Mrowkowy")->isChecked());
        EXPECT_FALSE(johnson->isChecked());
    }
}

TEST_F(OknoUstawienHarm, UnreadableWeightsGetTheirReplacementsAtOnce)
{
    // Three different weights, so a value shown in the wrong row is noticed.
    Ini().WyborWariantu_t = 3;
    Ini().WyborWariantu_tpz = 4;
    Ini().WyborWariantu_koszt = 5;
    Pokaz();
    const QStringList naglowek{"Parametr operacji", "Symbol", "Waga"};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(Komorka(c, 0), naglowek[c]);
    EXPECT_EQ(Komorka(0, 1), "Czas jednostkowy (t)");
    EXPECT_EQ(Komorka(0, 2), "tpz");
    EXPECT_EQ(Komorka(0, 3), "Koszt operacji");
    EXPECT_EQ(Komorka(1, 2), "ws = 4");
    EXPECT_EQ(Komorka(2, 3), "5");

    auto* siatka = W<TStringGridView>("SG_VariantsWeights");
    auto* model = siatka->GridModel();
    EXPECT_FALSE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable) << "the symbols are not edited";
    EXPECT_TRUE(model->flags(model->index(1, 2)) & Qt::ItemIsEditable);

    // "Zapisz", then Enter in the grid.
    const std::function<void()> zapisy[] = {[this] { W<QAbstractButton>("Button1")->click(); },
                                            [siatka] { QTest::keyClick(siatka, Qt::Key_Return); }};
    for (const auto& zapisz : zapisy) {
        for (int r = 1; r <= 3; ++r)
            model->setData(model->index(r, 2), QStringLiteral("abc"));
        zapisz();
        // Unreadable text turns into 1 for the unit time weight and 0 for the other two. The
        // symbols and the values in the grid must show the replacements straight after the save.
        EXPECT_EQ(Ini().WyborWariantu_t, 1);
        EXPECT_EQ(Ini().WyborWariantu_tpz, 0);
        EXPECT_EQ(Ini().WyborWariantu_koszt, 0);
        EXPECT_EQ(Komorka(1, 1), "wt = 1");
        EXPECT_EQ(Komorka(1, 2), "ws = 0");
        EXPECT_EQ(Komorka(1, 3), "wk = 0");
        EXPECT_EQ(Komorka(2, 1), "1");
        EXPECT_EQ(Komorka(2, 3), "0");
        model->setData(model->index(1, 2), QStringLiteral("7"));
        // Negative weights are accepted as typed: -2 is stored and its symbol becomes "wk = -2".
        model->setData(model->index(3, 2), QStringLiteral("-2"));
        zapisz();
        EXPECT_EQ(Ini().WyborWariantu_t, 7);
        EXPECT_EQ(Ini().WyborWariantu_koszt, -2);
        EXPECT_EQ(Komorka(1, 3), "wk = -2");
    }
}

TEST_F(OknoUstawienHarm, TheFormulaFollowsNormalisation)
{
    // The space at the end belongs to the label's text; without it the comparison fails.
    const QString normalizowany = QStringLiteral("W = wt * t/t_max + ws * tpz/tpz_max + wk * k/k_max ");
    const QString zwykly = QStringLiteral("W = wt * t + ws * tpz + wk * k ");
    Ini().WyborWariantow_Normalizacja = true;
    Pokaz();
    auto* wzor = W<QLabel>("Label_wzorWyboruWariantu");
    EXPECT_EQ(wzor->text(), normalizowany);
    Pole("CheckBox_wyborWariantu_normalizacja")->click();
    EXPECT_FALSE(Ini().WyborWariantow_Normalizacja);
    EXPECT_EQ(wzor->text(), zwykly);
    // The refill from the settings ticks the box and changes the label.
    Ini().WyborWariantow_Normalizacja = true;
    FillVariantWeightsGrid();
    EXPECT_TRUE(Pole("CheckBox_wyborWariantu_normalizacja")->isChecked());
    EXPECT_EQ(wzor->text(), normalizowany);
}

// A whole number is taken as it is typed; any other text waits until the
// planner leaves the edit, then becomes 0 (a search until stopped), which
// the edit shows and the planner is told.
TEST_F(OknoUstawienHarm, TheIterationEditKeepsAnIntegerAndShowsIt)
{
    Ini().RandomLiczbaIteracji = 250;
    Pokaz();
    QLineEdit* e = W<QLineEdit>("Edit_RandomLiczbaIteracji");
    EXPECT_EQ(e->text(), "250");
    struct Przypadek {
        const char* wpisane;
        int32_t liczba;
        const char* pokazane;
    };
    // "3x" passes through the valid 3 while being typed, yet must end as 0 once committed. "-7"
    // passes through "-", which is no number, and must still be accepted without a message.
    const Przypadek przypadki[] = {{"", 0, "0"},     {"-", 0, "0"},     {"12", 12, "12"},
                                   {"x", 0, "0"},    {"-7", -7, "-7"},  {"3x", 0, "0"},
                                   {"300", 300, "300"}};
    for (const Przypadek& p : przypadki) {
        const QString wpisane = QString::fromLatin1(p.wpisane);
        int32_t v = 0;
        // Decides which behaviour is expected: a readable number is stored while typing and raises
        // no message, other text raises exactly one.
        const bool liczba = TryStrToInt(wpisane, v);
        // No case expects 99, so a result that matches must have been written by the edit.
        // Clearing the dialogs likewise limits the texts counted below to this case.
        Ini().RandomLiczbaIteracji = 99;
        zorv::test::ScriptedDialogs().Clear();
        Wpisz("Edit_RandomLiczbaIteracji", wpisane);
        EXPECT_EQ(e->text(), wpisane) << "typing is never interrupted";
        if (liczba) {
            EXPECT_EQ(Ini().RandomLiczbaIteracji, p.liczba) << p.wpisane << ": taken as typed";
        }
        // Enter stands for leaving the edit: it is the moment when text that is not a number is
        // replaced and reported.
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(Ini().RandomLiczbaIteracji, p.liczba) << p.wpisane;
        EXPECT_EQ(e->text(), p.pokazane) << p.wpisane;
        const QStringList teksty = zorv::test::ScriptedDialogs().Texts();
        if (liczba) {
            EXPECT_TRUE(teksty.isEmpty()) << p.wpisane;
            continue;
        }
        ASSERT_EQ(teksty.size(), 1) << p.wpisane;
        EXPECT_EQ(teksty.front(), QStringLiteral("\"liczba iteracji\": wpisano \"") + wpisane
                                      + QStringLiteral("\", dozwolona wartość: liczba całkowita (0 lub mniej: "
                                                       "przeszukiwanie do zatrzymania); obowiązuje \"0\"."));
    }
    // Text never left is checked by the window's start button, which then
    // does not start.
    e->setText(QStringLiteral("abc"));
    zorv::test::ScriptedDialogs().Clear();
    W<QPushButton>("BitBtn_GenerateSchedules")->click();
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().size(), 1);
    EXPECT_EQ(e->text(), "0");
}

TEST_F(OknoUstawienHarm, AReopenedWindowStartsFromTheInitialStates)
{
    Pokaz();
    // These clicks move controls away from their starting states, so anything carried over to the
    // next window would show up below.
    Pole("CheckBox10")->click();
    Pole("CheckBox_UseCalendars")->click();
    Radio("RadioGroup_MetdaWyboruProcesowRownoleglych", 1)->click();
    Radio("RadioGroup_PriorytetKontynuacjiNaZasobie", 2)->click();
    okno->close();
    // Qt may put off the deletion of a closed window until events are processed, so they are run
    // before the pointer is checked.
    QApplication::processEvents();
    EXPECT_TRUE(okno.isNull()) << "freed on close";
    EXPECT_EQ(Okno<TStanForm_UstawieniaHarm>(), nullptr);

    // Built without being shown, so the controls still have their starting states and are not yet
    // filled from the settings.
    okno = new TForm_UstawieniaHarm;
    for (const PoleUstawienia& p : PolaUstawien()) {
        // The fourteen rules and the calendar box start ticked and the rest of the table unticked,
        // even though the clicks above had changed some of them.
        EXPECT_EQ(Pole(p.nazwa)->isChecked(), JestRegula(p.nazwa) || QByteArray(p.nazwa) == "CheckBox_UseCalendars")
            << p.nazwa;
    }
    EXPECT_FALSE(Pole("CheckBox10")->isChecked());
    EXPECT_EQ(Zaznaczona("RadioGroup_wyborWariantu"), 0);
    EXPECT_EQ(Zaznaczona("RadioGroup_MetdaWyboruProcesowRownoleglych"), 4);
    EXPECT_EQ(Zaznaczona("RadioGroup_PriorytetKontynuacjiNaZasobie"), -1);
}

TEST_F(OknoUstawienHarm, TheGenerateButtonGoesThroughTheEntry)
{
    Pokaz();
    // The remark is set just before the click and must come back as the only dialog text, so a
    // second message would fail the comparison too.
    O_S->Uwagi = QStringLiteral("Ustawienia przyjęte z pliku.");
    W<QAbstractButton>("BitBtn_GenerateSchedules")->click();
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{O_S->Uwagi});
}

} // namespace
