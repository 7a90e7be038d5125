// The user's recent actions in the work trace: an application-wide event
// filter that traces key shortcuts, clicks and menu commands, follows the
// window that has the focus and the model being worked on. Tracing never
// blocks an event: its own failures are ignored. It also takes the
// failures that reach the event loop and shows them in the report window.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>

class QAction;
class QEvent;
class QKeyEvent;
class QMenu;
class QWidget;
class QWindow;

class TObslugaRaportu : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application and as the failure hook of the
    // event loop; the destructor puts the previous hook back.
    TObslugaRaportu();
    ~TObslugaRaportu() override;

    // A failure that reached the event loop: traced, then shown in the
    // report window; while that window is open, only the standard message.
    void OnExceptionHook(const std::exception& wyjatek);
    // Opens the report window without a failure, unless it is open.
    void ReportMenuClick();
    bool OknoOtwarte() const { return FOknoOtwarte; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void OnMessageHook(QObject* obiekt, QEvent* zdarzenie);
    void OnActiveFormChangeHook(QWindow* okno);
    void MenuCommand(QAction* akcja);
    void PodlaczMenu(QObject* obiekt);
    // A key or button event travels up to the parents that ignore it; it is
    // traced at its first receiver only.
    bool Pierwszy(QObject* obiekt, const QEvent* zdarzenie);

    std::function<void(const std::exception&)> FPoprzedniOnException;
    QString FOstatniModel;
    bool FOknoOtwarte = false;
    const QEvent* ostatnie_ = nullptr;
    quint64 czas_ = 0;
    QPointer<QWidget> odbiorca_;
};

// "klawisz: " + the shortcut + " w " + the control's description, for keys
// held with Ctrl or Alt and for F1 to F12, Enter, Esc and Delete.
void TraceKey(const QKeyEvent& klawisz, QWidget* kontrolka);
// "klik: " + the control's description.
void TraceClick(QWidget* kontrolka);
// "Okno.Nazwa (Klasa)" and, for buttons, their caption in quotes (a tool
// button without a caption: its hint); empty for no control.
QString ControlDescription(QWidget* kontrolka);
// The captions from the top menu down to the item, joined by " > ",
// without the hotkey marks.
QString MenuItemPath(const QAction* akcja);
