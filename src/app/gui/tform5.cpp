#include "app/gui/tform5.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>

#include "platform/random.h"

TForm5* Form5 = nullptr;

namespace {
constexpr int kClientWidth = 1226;
constexpr int kClientHeight = 768;
} // namespace

TForm5::TForm5(QWidget* parent)
    : QMainWindow(parent)
{
    Form5 = this;
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("ZoRV"));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("PanelGlownyAlClient"));
    setCentralWidget(client);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    resize(kClientWidth, kClientHeight);
    CentreOnScreen();
    FormCreate();
}

TForm5::~TForm5()
{
    if (Form5 == this)
        Form5 = nullptr;
}

// Start-up of the window. The model singletons and the start-up settings
// join here when the central object exists.
void TForm5::FormCreate()
{
    Randomize();
}

// Closing is always allowed; running work sees the stop flag once the
// central object exists.
void TForm5::FormClose()
{
}

void TForm5::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TForm5::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
