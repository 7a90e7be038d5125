#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/gui/qtdialogservice.h"

namespace {

// Waits (without blocking the event loop) for the message box the service
// opens, hands it to inspect, and closes it with the button that inspect
// returns. A box that never shows ends the wait after a few seconds.
void WhenMessageBoxShows(std::function<QAbstractButton*(QMessageBox&)> inspect)
{
    auto* poll = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && clock->elapsed() < 5000)
            return;
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (!box)
            return;
        const QPointer<QMessageBox> alive(box);
        QAbstractButton* button = inspect(*box);
        if (!alive)
            return;
        if (button)
            button->click();
        else
            box->reject();
    });
    poll->start(10);
}

QList<QMessageBox::StandardButton> StandardButtonsOf(const QMessageBox& box)
{
    QList<QMessageBox::StandardButton> result;
    for (QAbstractButton* button : box.buttons())
        result.append(box.standardButton(button));
    std::sort(result.begin(), result.end());
    return result;
}

TEST(QtDialogService, MessageBoxShowsTheRequestedButtonsAndAnswersTheClickedOne)
{
    TQtDialogService service;
    QList<QMessageBox::StandardButton> shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool yesIsDefault = false;
    WhenMessageBoxShows([&](QMessageBox& box) {
        shown = StandardButtonsOf(box);
        icon = box.icon();
        yesIsDefault = box.defaultButton() == box.button(QMessageBox::Yes);
        return box.button(QMessageBox::No);
    });
    const TModalResult result =
        service.MessageDlg(QStringLiteral("Usunąć?"), TMsgDlgType::mtConfirmation, mbYesNoCancel);

    EXPECT_EQ(result, TModalResult::mrNo);
    EXPECT_EQ(shown, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No,
                                                          QMessageBox::Cancel}));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(yesIsDefault);
}

TEST(QtDialogService, AllButtonAndIconOfAnError)
{
    TQtDialogService service;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenMessageBoxShows([&](QMessageBox& box) -> QAbstractButton* {
        icon = box.icon();
        for (QAbstractButton* button : box.buttons())
            if (box.standardButton(button) == QMessageBox::NoButton)
                return button;
        return nullptr;
    });
    const TModalResult result =
        service.MessageDlg(QStringLiteral("Błąd"), TMsgDlgType::mtError, mbAll | mbCancel);

    EXPECT_EQ(result, TModalResult::mrAll);
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(QtDialogService, ClosedWithoutAButtonIsCancel)
{
    TQtDialogService service;
    WhenMessageBoxShows([](QMessageBox&) -> QAbstractButton* { return nullptr; });
    EXPECT_EQ(service.MessageDlg(QStringLiteral("?"), TMsgDlgType::mtWarning, mbOKCancel),
              TModalResult::mrCancel);
}

// A window that closes itself for good while one of the service's dialogs
// runs over it takes the dialog with it; the service must answer Cancel
// rather than free the dialog a second time.
TEST(QtDialogService, ParentDeletedWhileTheDialogRunsIsCancel)
{
    TQtDialogService service;
    auto* parent = new QWidget;
    parent->show();
    parent->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(parent));
    WhenMessageBoxShows([parent](QMessageBox& box) -> QAbstractButton* {
        EXPECT_EQ(box.parentWidget(), parent);
        delete parent;
        return nullptr;
    });
    EXPECT_EQ(service.MessageDlg(QStringLiteral("?"), TMsgDlgType::mtWarning, mbOKCancel),
              TModalResult::mrCancel);
}

} // namespace
