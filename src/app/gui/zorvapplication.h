// The application object: an exception that escapes a command ends at the
// event loop boundary as a message, never as the end of the program.
#pragma once
#include <QApplication>

class TZorvApplication : public QApplication {
public:
    TZorvApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
