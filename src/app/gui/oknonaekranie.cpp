#include "app/gui/oknonaekranie.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/ukladokien.h"

namespace {

QMargins RozniceRamki(const QWidget* okno)
{
    const QRect zewn = okno->frameGeometry();
    const QRect wewn = okno->geometry();
    return {wewn.left() - zewn.left(), wewn.top() - zewn.top(), zewn.right() - wewn.right(),
            zewn.bottom() - wewn.bottom()};
}

// Fits every window as it is shown; the window's own show handler and the
// platform see the fitted geometry.
class TPilnowanieEkranu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Show && obiekt->isWidgetType()) {
            auto* okno = static_cast<QWidget*>(obiekt);
            if (JestOknem(okno) && !okno->isMaximized() && !okno->isFullScreen()) {
                ZmiescNaEkranie(okno);
                // Once more after windows that place themselves as they show.
                QMetaObject::invokeMethod(
                    okno,
                    [okno] {
                        if (okno->isVisible() && !okno->isMaximized() && !okno->isFullScreen())
                            ZmiescNaEkranie(okno);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

QPointer<TPilnowanieEkranu>& Pilnowanie()
{
    static QPointer<TPilnowanieEkranu> pilnowanie;
    return pilnowanie;
}

} // namespace

QRect DostepnyObszarEkranu(const QWidget* okno)
{
    const QScreen* ekran = okno ? okno->screen() : nullptr;
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect();
}

QMargins RamkaOkna(const QWidget* okno)
{
    const QMargins wlasna = RozniceRamki(okno);
    if (!wlasna.isNull() || !Form5 || Form5 == okno)
        return wlasna;
    return RozniceRamki(Form5);
}

void UmiescOkno(QWidget* okno, const QRect& ramka, const QRect& obszar)
{
    const QRect ekran = DostepnyObszarEkranu(okno);
    if (ekran.isEmpty())
        return;
    const QMargins m = RamkaOkna(okno);
    const QSize brzeg(m.left() + m.right(), m.top() + m.bottom());
    // A window with a layout cannot be made smaller than the layout allows.
    const QSize minimum = okno->layout() ? okno->minimumSize().expandedTo(okno->minimumSizeHint()) : okno->minimumSize();
    const QRect r = WObszarze(ramka, minimum + brzeg, obszar, ekran);
    const QSize klient = r.size() - brzeg;
    if (klient != okno->size())
        okno->resize(klient);
    // A window's position is its frame's. A shown window whose frame the
    // window manager has not reported yet is moved by its client area: the
    // platform would take the frame's position for the client's, and the
    // title bar would end above the screen.
    const bool ramkaNieznana = okno->testAttribute(Qt::WA_WState_Created) && RozniceRamki(okno).isNull();
    const QPoint pozycja = ramkaNieznana ? r.topLeft() + QPoint(m.left(), m.top()) : r.topLeft();
    if (pozycja != okno->pos())
        okno->move(pozycja);
}

void ZmiescNaEkranie(QWidget* okno)
{
    const QRect ekran = DostepnyObszarEkranu(okno);
    UmiescOkno(okno, okno->geometry().marginsAdded(RamkaOkna(okno)), ekran);
}

void PokazNaWierzchu(QWidget* okno)
{
    if (okno->isMinimized())
        okno->showNormal();
    else
        okno->show();
    okno->raise();
    okno->activateWindow();
}

void ZainstalujPilnowanieEkranu()
{
    if (!Pilnowanie() && qApp) {
        Pilnowanie() = new TPilnowanieEkranu(qApp);
        qApp->installEventFilter(Pilnowanie());
    }
}

void UsunPilnowanieEkranu()
{
    delete Pilnowanie();
}
