#include "app/gui/tform5.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "app/plikini.h"
#include "app/stanoknaglownego.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/random.h"

TForm5* Form5 = nullptr;

namespace {
constexpr int kClientWidth = 1226;
constexpr int kClientHeight = 768;
constexpr std::array<int, TStanOknaGlownego::kLiczbaPaneli> kPanelWidths = {30, 200, 160, 250, 250, 50};
} // namespace

TForm5::TForm5(QWidget* parent)
    : QMainWindow(parent)
{
    Form5 = this;
    setObjectName(QStringLiteral("Form5"));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("PanelGlownyAlClient"));
    setCentralWidget(client);
    BuildStatusBar();
    resize(kClientWidth, kClientHeight);
    CentreOnScreen();
    StanOknaGlownego().OnChange = [this] { ShowState(); };
    FormCreate();
    ShowState();
}

TForm5::~TForm5()
{
    StanOknaGlownego().OnChange = nullptr;
    if (Form5 == this)
        Form5 = nullptr;
}

void TForm5::FormCreate()
{
    O_S->KonstruktoryRPX();
    O_S->OpenINI_0();
    SetMainStatusText(0, O_S->TrybTestowy ? QStringLiteral("TT") : QStringLiteral("Info"));
    O_S->RozmiarListyH = 100;
    O_S->SciezkaDoTemp = QDir::currentPath();
    Randomize();
    TStanOknaGlownego& stan = StanOknaGlownego();
    stan.Polski1Checked = CurrentInterfaceLanguage == QLatin1String("POL");
    stan.English1Checked = CurrentInterfaceLanguage == QLatin1String("ENG");
    stan.Changed();
}

// Closing is always allowed: running work sees the stop flag after one pass
// of the message loop; the settings are kept when a model is open.
void TForm5::FormClose()
{
    O_S->Zamykamy = true;
    if (O_S->SymbolPakietu == QLatin1String("RPX")) {
        try {
            O_S->INI_Save();
        } catch (const EIniWriteError& e) {
            MessageDlg(e.Message(), TMsgDlgType::mtError, mbOK);
        }
    }
    O_S->Stop = true;
    ProcessMessages();
}

void TForm5::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TForm5::BuildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    for (size_t i = 0; i < statusPanels_.size(); ++i) {
        statusPanels_[i] = new QLabel(statusBar());
        statusPanels_[i]->setFixedWidth(kPanelWidths[i]);
        statusBar()->addWidget(statusPanels_[i]);
    }
}

void TForm5::ShowState()
{
    const TStanOknaGlownego& stan = StanOknaGlownego();
    setWindowTitle(stan.Caption);
    for (size_t i = 0; i < statusPanels_.size(); ++i)
        statusPanels_[i]->setText(stan.StatusPanels[i]);
}

void TForm5::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
