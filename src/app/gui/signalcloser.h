// SIGTERM, SIGINT and SIGHUP end the program the ordinary way, so a session
// that ends or a terminal that closes still stops running work and saves the
// settings. The handler only writes a byte to a pipe; the main window is
// closed from the event loop, also from the loop of a question still open
// while the window is being made, and no question is asked on the way out.
#pragma once
#include <QObject>

class QSocketNotifier;
class QTimer;
class QWidget;

// Installs the handlers; call first thing, so an early signal is kept.
void InstallCloseSignals();

// The program is ending: every modal window, open now or shown later, is
// answered as cancelled (a close asked for while a question was open).
// Works while `okno` lives.
void OdrzucajOknaModalne(QWidget* okno);

// A signal asked the program to end: the main window closes without
// asking whether to save.
bool ZamykanieBezPytan();

class TSignalCloser : public QObject {
    Q_OBJECT
public:
    // Closes the main window (Form5, while it exists) when a signal has
    // arrived (also one that came earlier). Make it before the main window,
    // so a signal that comes while the window is made is seen.
    explicit TSignalCloser(QObject* parent = nullptr);
    ~TSignalCloser() override;

private:
    void SignalArrived();

    QSocketNotifier* notifier_;
};
