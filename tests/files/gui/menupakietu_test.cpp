/*
 * Checks how the package commands are added to an existing File menu and how the open dialog's
 * filter is changed to match. The fixture builds a small menu with one open item, a save submenu
 * and a close item, and replaces the report item hook with one that notes the position it is
 * given. The tests then call InstallPackageMenuItems and compare object names, captions, the
 * filter and the noted positions. Two table tests at the end call PozycjaRaportuWMenuPlik and
 * FiltrZPakietem directly and need no fixture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/obslugaT.h"
#include "files/gui/menupakietu.h"
#include "files/otwieraniedanych.h"
#include "files/plikzorv.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

// Turns a menu into a list that can be compared in one step. A separator gives "-" and an action
// without an object name gives an empty string, which is how a submenu shows up here: its name is
// set on the QMenu, not on its action.
QStringList Nazwy(const QMenu& menu)
{
    QStringList nazwy;
    for (const QAction* a : menu.actions())
        nazwy << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return nazwy;
}

QAction* Dodaj(QMenu& menu, const char* nazwa, const QString& tekst = QStringLiteral("x"))
{
    QAction* a = menu.addAction(tekst);
    a->setObjectName(QString::fromLatin1(nazwa));
    return a;
}

// Before the install the File menu holds the open item at 0, the save submenu at 1, a separator at
// 2 and the close item at 3; the expected positions are counted from this.
class MenuPakietu : public CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        plik_ = pasek_.addMenu(QStringLiteral("&Plik"));
        plik_->setObjectName(QStringLiteral("MenuG_Pliki"));
        otworz_ = Dodaj(*plik_, "BazSWSPP1", QStringLiteral("stary tytul"));
        zapisz_ = plik_->addMenu(QStringLiteral("Zapisz jako"));
        zapisz_->setObjectName(QStringLiteral("MenuPlik_Zapisz"));
        Dodaj(*zapisz_, "ZorvBasemro1");
        Dodaj(*zapisz_, "ZapiszCSV1");
        plik_->addSeparator();
        Dodaj(*plik_, "MenuPlik_Zamknij");
        dialog_.Filter = FiltrOpenDialog2();
        // QList::value gives null for an index past the end, and insertAction with a null action
        // appends, so a negative or too large position puts the item last.
        HakAddReportMenuItem() = [this](QMenu* menu, int pozycja) {
            pozycje_ << pozycja;
            QAction* a = new QAction(QStringLiteral("Zapisz raport dla autora..."), menu);
            a->setObjectName(QStringLiteral("mniRaportDlaAutoraPlik"));
            menu->insertAction(pozycja >= 0 ? menu->actions().value(pozycja) : nullptr, a);
        };
    }
    void TearDown() override
    {
        // The hook is global and its lambda holds this fixture's pointer, so it is emptied before
        // the fixture goes away.
        HakAddReportMenuItem() = {};
        OknaPlikuZorv() = {};
        CentralObjectTest::TearDown();
    }

    QMenuBar pasek_;
    QMenu* plik_ = nullptr;
    QMenu* zapisz_ = nullptr;
    QAction* otworz_ = nullptr;
    TFileDialogRequest dialog_;
    QList<int> pozycje_;
};

TEST_F(MenuPakietu, InstallsTheItemsOnceInPolish)
{
    // The second pass must find everything in place: the same lists again, and still a single
    // noted position.
    for (int raz = 0; raz < 2; ++raz) {
        SCOPED_TRACE(raz);
        InstallPackageMenuItems(plik_, zapisz_, otworz_, &dialog_);
        EXPECT_EQ(Nazwy(*zapisz_), (QStringList{"mniZapiszJakoZorv", "ZorvBasemro1", "ZapiszCSV1"}));
        EXPECT_EQ(zapisz_->actions()[0]->text(), QStringLiteral("Model ZoRV - pełny (*.zorv)..."));
        EXPECT_EQ(zapisz_->actions()[1]->text(), QStringLiteral("Plik .mro (dla starszych wersji programu)..."));
        EXPECT_EQ(zapisz_->actions()[2]->text(), QStringLiteral("x"));
        // The separator at 2 stands right before the close item, so the report item goes in at 2
        // and pushes both down by one.
        EXPECT_EQ(Nazwy(*plik_), (QStringList{"BazSWSPP1", "", "mniRaportDlaAutoraPlik", "-", "MenuPlik_Zamknij"}));
        EXPECT_EQ(pozycje_, QList<int>{2});
        EXPECT_EQ(otworz_->text(), QStringLiteral("format ZoRV (*.zorv; *.mro + *.mro!)"));
        EXPECT_TRUE(dialog_.Filter.startsWith(
            QStringLiteral("Model ZoRV (*.zorv; *.mro + *.mro!)|*.zorv;*.mro|*.zak (lista zakłóceń)|*.zak|")))
            << dialog_.Filter.toStdString();
        // 27 bars part 28 pieces, that is 14 pairs of caption and mask; the same count in the
        // second pass shows that no pair was added again.
        EXPECT_EQ(dialog_.Filter.count(u'|'), 27);
    }
    EXPECT_TRUE(OknaPlikuZorv().UstawieniaZPliku && OknaPlikuZorv().RaportOdczytu);
}

TEST_F(MenuPakietu, EnglishCaptionsAndAbsentMenus)
{
    O_S->Language = QStringLiteral("ENG");
    InstallPackageMenuItems(nullptr, zapisz_, otworz_, &dialog_);
    EXPECT_EQ(zapisz_->actions()[0]->text(), QStringLiteral("ZoRV model - full (*.zorv)..."));
    EXPECT_EQ(zapisz_->actions()[1]->text(), QStringLiteral(".mro file (for older program versions)..."));
    EXPECT_EQ(otworz_->text(), QStringLiteral("ZoRV format (*.zorv; *.mro + *.mro!)"));
    EXPECT_TRUE(dialog_.Filter.startsWith(QStringLiteral("ZoRV model (*.zorv; *.mro + *.mro!)|*.zorv;*.mro|")));
    EXPECT_TRUE(pozycje_.isEmpty());
    // Each argument may be null; getting through the call is the whole check.
    InstallPackageMenuItems(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(MenuPakietu, TheSaveItemSavesAsAPackage)
{
    InstallPackageMenuItems(plik_, zapisz_, otworz_, &dialog_);
    // With no model symbol the command ends in a message, which the scripted dialogs record.
    O_S->SymbolPakietu.clear();
    zapisz_->actions()[0]->trigger();
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("Brak otwartego modelu do zapisania.")});
}

TEST(PozycjaRaportuTest, BeforeTheLastCloseItemAndItsSeparator)
{
    // The last close item decides. In the final row it stands at 3 with a separator at 2, so the
    // answer is 2 and the close item at 0 is passed over. Without a close item the answer is -1.
    const struct {
        QStringList Pozycje;
        int Wynik;
    } przypadki[] = {
        {{}, -1},
        {{"a", "b"}, -1},
        {{"MenuPlik_Zamknij"}, 0},
        {{"a", "MenuPlik_Zamknij"}, 1},
        {{"a", "-", "MenuPlik_Zamknij"}, 1},
        {{"-", "MenuPlik_Zamknij"}, 0},
        {{"MenuPlik_Zamknij", "a", "-", "MenuPlik_Zamknij", "b"}, 2},
    };
    for (const auto& p : przypadki) {
        QMenu menu;
        for (const QString& n : p.Pozycje) {
            if (n == QLatin1String("-"))
                menu.addSeparator();
            else
                menu.addAction(n)->setObjectName(n);
        }
        EXPECT_EQ(PozycjaRaportuWMenuPlik(menu), p.Wynik) << p.Pozycje.join(u',').toStdString();
    }
}

TEST(FiltrZPakietemTest, OnlyAFilterWithoutPackagesChanges)
{
    // The first pair is replaced and the rest kept, unless the filter already names .zorv in
    // either letter case. A text without bars and an empty filter come back as they were.
    const struct {
        QString Filtr;
        QString Wynik;
    } przypadki[] = {
        {QStringLiteral("A|*.mro|B|*.x"), QStringLiteral("Model ZoRV (*.zorv; *.mro + *.mro!)|*.zorv;*.mro|B|*.x")},
        {QStringLiteral("A|*.ZORV;*.mro"), QStringLiteral("A|*.ZORV;*.mro")},
        {QStringLiteral("tylko tekst"), QStringLiteral("tylko tekst")},
        {QString(), QString()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FiltrZPakietem(p.Filtr), p.Wynik) << p.Filtr.toStdString();
}

} // namespace
} // namespace zorv::test
