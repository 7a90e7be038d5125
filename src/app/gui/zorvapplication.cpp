#include "app/gui/zorvapplication.h"

#include <exception>

#include "files/raportwyjatku.h"
#include "platform/dialogservice.h"

TZorvApplication::TZorvApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TZorvApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        TraceException(e);
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtError, mbOK);
    } catch (...) {
        MessageDlg(QStringLiteral("Nieznany wyjątek"), TMsgDlgType::mtError, mbOK);
    }
    return false;
}
