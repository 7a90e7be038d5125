// SIGTERM, SIGINT and SIGHUP close the main window the ordinary way, so a
// session that ends or a terminal that closes still stops running work and
// saves the settings. The handler only writes a byte to a pipe; the window
// is closed from the event loop.
#pragma once
#include <QObject>

class QSocketNotifier;
class QWidget;

// Installs the handlers; call first thing, so an early signal is kept.
void InstallCloseSignals();

class TSignalCloser : public QObject {
    Q_OBJECT
public:
    // Closes window when a signal has arrived (also one that came earlier).
    explicit TSignalCloser(QWidget* window);

private:
    void SignalArrived();

    QWidget* window_;
    QSocketNotifier* notifier_;
};
