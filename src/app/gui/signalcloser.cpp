#include "app/gui/signalcloser.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "app/gui/tform5.h"
#include "app/obslugaT.h"

namespace {
int g_pipe[2] = {-1, -1};
bool g_bezPytan = false;

extern "C" void OnCloseSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
}

// A modal window answers as cancelled; one that refuses to close is left
// to the next turn. Ending on a signal, the main window's close is asked
// for again until it has run: a close asked for while another was asking
// its question does nothing by itself.
void OdrzucOknoModalne()
{
    if (QWidget* modalne = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modalne))
            dialog->reject();
        else
            modalne->close();
    }
    if (g_bezPytan && Form5 && O_S && !O_S->Zamykamy)
        Form5->close();
}
} // namespace

void InstallCloseSignals()
{
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void OdrzucajOknaModalne(QWidget* okno)
{
    if (okno->findChild<QTimer*>(QStringLiteral("OdrzucanieOkienModalnych")))
        return;
    auto* zegar = new QTimer(okno);
    zegar->setObjectName(QStringLiteral("OdrzucanieOkienModalnych"));
    zegar->setInterval(20);
    QObject::connect(zegar, &QTimer::timeout, zegar, OdrzucOknoModalne);
    zegar->start();
    QTimer::singleShot(0, zegar, OdrzucOknoModalne);
}

bool ZamykanieBezPytan()
{
    return g_bezPytan;
}

TSignalCloser::TSignalCloser(QObject* parent)
    : QObject(parent), notifier_(nullptr)
{
    if (g_pipe[1] < 0)
        return;
    notifier_ = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TSignalCloser::SignalArrived);
}

TSignalCloser::~TSignalCloser() = default;

void TSignalCloser::SignalArrived()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(g_pipe[1], &byte, 1);
    g_bezPytan = true;
    if (!Form5 || !O_S || O_S->Zamykamy)
        return;
    OdrzucajOknaModalne(Form5);
    Form5->close();
}
