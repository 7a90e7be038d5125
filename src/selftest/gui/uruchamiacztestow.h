// The launcher of the built-in tests in the program: in test mode the tests
// menu item that asks for a list and runs it on the open model; in any mode
// the command-line switches "/testy", "/testy=<list>" and "/zamknij", which
// run the tests 1,500 ms after start-up and, with "/zamknij", end the
// process with the number of failures as its exit code.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QMenu;
class QTimer;

class TUruchamiaczTestow : public QObject {
    Q_OBJECT
public:
    ~TUruchamiaczTestow() override;

    // The command-line run: the pending open of the model named on the
    // command line finished first.
    void RunnerTimerTick();
    // The menu item: a model with orders, the list, the run and its summary.
    // A second start while a run goes is refused: both would share the
    // model and the result folder.
    void TestsMenuClick();
    bool Trwa() const { return FTrwa; }

    QString FLista;
    bool FZamknij = false;
    QPointer<QTimer> FTimer;

private:
    bool FTrwa = false;
};

// Filled by the screenshot run, which adds its item to the tests menu.
std::function<void(QMenu*)>& OnTestsMenu();

// Creates the launcher once (a second call does nothing), adds the menu item
// to the owner in test mode and reads the command line; fills what the tests
// reach of the windows.
void InstallTestRunner(QMenu* wlasciciel);
// Frees the launcher and empties what it filled.
void UninstallTestRunner();
TUruchamiaczTestow* UruchamiaczTestow();
