/*
 * Sends keys, clicks and menu commands to a small window and compares the lines that
 * TObslugaRaportu adds to the work trace. The trace is shared program state: SetUp creates it
 * before the object that writes to it, and TearDown releases it after that object is gone. Slad()
 * reads it back without the time stamps, so whole lists can be compared. MenuItemPath and
 * ControlDescription, which give the same wording as the traced lines, are also called directly.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/obslugaT.h"
#include "files/gui/obslugaraportu.h"
#include "files/sladpracy.h"
#include "oknoraportufixture.h"
#include "support/programfolder.h"

namespace {

// A small window with a grid, buttons and a menu, the trace and the event
// filter started for each test.
class ObslugaRaportu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        UtworzSladPracy();
        okno_ = std::make_unique<QWidget>();
        // The window's object name is the first part of each control's description in the trace.
        okno_->setObjectName(QStringLiteral("OknoTestowe"));
        auto* uklad = new QVBoxLayout(okno_.get());
        auto* pasek = new QMenuBar(okno_.get());
        uklad->setMenuBar(pasek);
        QMenu* plik = pasek->addMenu(QStringLiteral("&Plik"));
        QMenu* eksport = plik->addMenu(QStringLiteral("&Eksport"));
        csv_ = eksport->addAction(QStringLiteral("Do &CSV"));
        csv_->setObjectName(QStringLiteral("mniCsv"));
        siatka_ = Dodaj<QTableWidget>(uklad, QStringLiteral("Siatka"));
        siatka_->setRowCount(2);
        siatka_->setColumnCount(2);
        przycisk_ = Dodaj<QPushButton>(uklad, QStringLiteral("btnZapisz"));
        // One ampersand marks the shortcut letter and a doubled one stands for a real "&", so the
        // traced caption has to read "Zapisz & zamknij".
        przycisk_->setText(QStringLiteral("&Zapisz && zamknij"));
        narzedzie_ = Dodaj<QToolButton>(uklad, QStringLiteral("tbOdswiez"));
        // This button has no text of its own, so its tool tip has to serve as the caption in the
        // trace.
        narzedzie_->setToolTip(QStringLiteral("Odśwież"));
        okno_->resize(300, 300);
        okno_->show();
        // A fatal failure here keeps the test body from running, but TearDown is still called;
        // resetting the empty obsluga_ then does nothing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno_.get()));
        // Started last, so that building the window and its controls goes by before anything is
        // watched; most tests compare the trace in full.
        obsluga_ = std::make_unique<TObslugaRaportu>();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the watcher goes first, while the window and the trace it works
        // with still exist.
        obsluga_.reset();
        okno_.reset();
        ZwolnijSladPracy();
        CentralObjectTest::TearDown();
    }

    template <class T>
    T* Dodaj(QVBoxLayout* uklad, const QString& nazwa)
    {
        // The window is the parent and owns the control, so the raw pointers kept by the fixture
        // hold until okno_ is reset.
        auto* widget = new T(okno_.get());
        widget->setObjectName(nazwa);
        uklad->addWidget(widget);
        return widget;
    }

    static QStringList Slad() { return zorv::test::SladBezCzasu(); }

    std::unique_ptr<QWidget> okno_;
    std::unique_ptr<TObslugaRaportu> obsluga_;
    QTableWidget* siatka_ = nullptr;
    QPushButton* przycisk_ = nullptr;
    QToolButton* narzedzie_ = nullptr;
    QAction* csv_ = nullptr;
};

TEST_F(ObslugaRaportu, ShortcutsAndCommandKeysAreTracedLettersAreNot)
{
    const QString siatka = QStringLiteral(" w OknoTestowe.Siatka (QTableWidget)");
    // A letter alone or with Shift is typing and leaves no line, while Ctrl or Alt makes it a
    // shortcut. F5, Esc, Del and Return are traced without a modifier, and pressing just Ctrl or
    // Shift is not.
    const struct {
        Qt::Key klawisz;
        Qt::KeyboardModifiers zmiana;
        QString slad; // empty: nothing traced
    } przypadki[] = {
        {Qt::Key_S, Qt::ControlModifier, QStringLiteral("klawisz: Ctrl+S") + siatka},
        {Qt::Key_A, Qt::NoModifier, QString()},
        {Qt::Key_A, Qt::ShiftModifier, QString()},
        {Qt::Key_F5, Qt::NoModifier, QStringLiteral("klawisz: F5") + siatka},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("klawisz: Esc") + siatka},
        {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("klawisz: Del") + siatka},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("klawisz: Return") + siatka},
        {Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("klawisz: Alt+Shift+X") + siatka},
        {Qt::Key_Control, Qt::ControlModifier, QString()},
        {Qt::Key_Shift, Qt::ShiftModifier, QString()},
    };
    for (const auto& p : przypadki) {
        // Starts each case with an empty trace, since the comparison allows just the line of that
        // case.
        UtworzSladPracy();
        QTest::keyClick(siatka_, p.klawisz, p.zmiana);
        const QStringList oczekiwane = p.slad.isEmpty() ? QStringList() : QStringList{p.slad};
        EXPECT_EQ(Slad(), oczekiwane) << p.slad.toStdString();
    }
}

TEST_F(ObslugaRaportu, AKeyPassedOnToTheParentsIsTracedOnce)
{
    // A push button does not use F5, so Qt offers the key to its parent next and the filter can
    // meet it twice. The one line must name the button, which got the key first.
    QTest::keyClick(przycisk_, Qt::Key_F5);
    EXPECT_EQ(Slad(), QStringList{QStringLiteral(R"(klawisz: F5 w OknoTestowe.btnZapisz (QPushButton) "Zapisz & zamknij")")});
}

TEST_F(ObslugaRaportu, AClickIsTracedOnceWithTheCaption)
{
    QTest::mouseClick(przycisk_, Qt::LeftButton);
    QTest::mouseClick(narzedzie_, Qt::LeftButton);
    // The right button must add nothing: three clicks, two lines.
    QTest::mouseClick(przycisk_, Qt::RightButton);
    EXPECT_EQ(Slad(), (QStringList{
                          QStringLiteral(R"(klik: OknoTestowe.btnZapisz (QPushButton) "Zapisz & zamknij")"),
                          QStringLiteral(R"(klik: OknoTestowe.tbOdswiez (QToolButton) "Odśwież")"),
                      }));
}

TEST_F(ObslugaRaportu, AMenuCommandIsTracedOnceWithItsPath)
{
    // trigger() runs the command without a mouse, so the line has to come from the action itself
    // and not from a click on the menu.
    csv_->trigger();
    // The path joins the menu titles from the outermost one down, without their ampersands; the
    // action's object name follows in brackets.
    EXPECT_EQ(Slad(), QStringList{QStringLiteral("menu: Plik > Eksport > Do CSV [mniCsv]")});
    EXPECT_EQ(MenuItemPath(csv_), QStringLiteral("Plik > Eksport > Do CSV"));
}

TEST_F(ObslugaRaportu, AnActivatedWindowIsTraced)
{
    QWidget drugie;
    drugie.setObjectName(QStringLiteral("OknoDrugie"));
    drugie.show();
    drugie.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&drugie));
    // Looks for the one line instead of comparing the whole trace, so lines about other windows do
    // not matter.
    EXPECT_TRUE(Slad().contains(QStringLiteral("okno: OknoDrugie (QWidget)"))) << Slad().join(u'|').toStdString();
}

TEST_F(ObslugaRaportu, AnotherModelIsTracedOnceUntilItsNameChanges)
{
    // The name changes behind the watcher's back; it is noticed at the next event. Three events
    // follow, and the model line may appear just once, ahead of the first click's own line.
    O_S->NazwaBazyZeSciezka = QStringLiteral("/dane/a.zorv");
    QTest::mouseClick(przycisk_, Qt::LeftButton);
    QTest::keyClick(siatka_, Qt::Key_B);
    QTest::mouseClick(przycisk_, Qt::LeftButton);
    const QStringList slad = Slad();
    EXPECT_EQ(slad.count(QStringLiteral("model: /dane/a.zorv")), 1);
    EXPECT_EQ(slad.front(), QStringLiteral("model: /dane/a.zorv")) << "the first event checks the model";
}

TEST_F(ObslugaRaportu, ControlsAreDescribedByWindowNameClassAndCaption)
{
    auto* pole = new QCheckBox(QStringLiteral("&Bez nazw"), okno_.get());
    pole->setObjectName(QStringLiteral("chkBezNazw"));
    // A null control gives an empty text and the window itself gives its name and class alone. A
    // child gets the window's name in front, and a quoted caption without the ampersand if it has
    // one; the grid has none.
    const struct {
        QWidget* kontrolka;
        QString opis;
    } przypadki[] = {
        {nullptr, QString()},
        {okno_.get(), QStringLiteral("OknoTestowe (QWidget)")},
        {siatka_, QStringLiteral("OknoTestowe.Siatka (QTableWidget)")},
        {pole, QStringLiteral(R"(OknoTestowe.chkBezNazw (QCheckBox) "Bez nazw")")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ControlDescription(p.kontrolka), p.opis);
}

} // namespace
