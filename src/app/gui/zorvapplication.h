// The application object: an exception that escapes a command ends at the
// event loop boundary as a message, never as the end of the program.
#pragma once
#include <QApplication>
#include <exception>
#include <functional>

class TZorvApplication : public QApplication {
public:
    TZorvApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one delivery of the event loop; an exception escaping it goes to the
// failure hook, or without one into the work trace and a message. False
// when the delivery failed.
bool DeliverAtBoundary(const std::function<bool()>& delivery);
// What the boundary does with an exception; the problem report fills it.
std::function<void(const std::exception&)>& ApplicationExceptionHook();
// The platform's standard failure message: the exception's text.
void ShowStandardFailure(const std::exception& wyjatek);
