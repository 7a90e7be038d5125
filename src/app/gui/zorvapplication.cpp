/*
 * Guards event delivery: notify passes the event through DeliverAtBoundary, which turns an
 * escaping exception into a report and the result false. The hook is one shared function object;
 * while it is empty, the exception is traced and shown instead.
 */
#include "app/gui/zorvapplication.h"

#include "files/raportwyjatku.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"

TZorvApplication::TZorvApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TZorvApplication::notify(QObject* receiver, QEvent* event)
{
    return DeliverAtBoundary([&] { return QApplication::notify(receiver, event); });
}

std::function<void(const std::exception&)>& ApplicationExceptionHook()
{
    static std::function<void(const std::exception&)> hak;
    return hak;
}

void ShowStandardFailure(const std::exception& wyjatek)
{
    MessageDlg(QString::fromUtf8(wyjatek.what()), TMsgDlgType::mtError, mbOK);
}

bool DeliverAtBoundary(const std::function<bool()>& delivery)
{
    try {
        return delivery();
    } catch (const std::exception& e) {
        // A copy: the hook may be replaced while it runs.
        const auto hak = ApplicationExceptionHook();
        if (hak) {
            try {
                // A hook that fails must not let its own exception out; the first exception is
                // then shown, not the hook's.
                hak(e);
            } catch (...) {
                ShowStandardFailure(e);
            }
        } else {
            TraceException(e);
            ShowStandardFailure(e);
        }
    } catch (...) {
        MessageDlg(ResStr("Nieznany wyjątek"), TMsgDlgType::mtError, mbOK);
    }
    return false;
}
