#include "app/gui/klawiszeglownego.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/gui/tform5.h"
#include "app/obslugaT.h"

namespace {

bool DziesietnyKlawiatury(const QKeyEvent& k)
{
    return (k.modifiers() & Qt::KeypadModifier) && (k.key() == Qt::Key_Period || k.key() == Qt::Key_Comma);
}

} // namespace

TKlawiszeGlownego::TKlawiszeGlownego(TForm5* form) : QObject(form), form_(form)
{
    qApp->installEventFilter(this);
}

TKlawiszeGlownego::~TKlawiszeGlownego()
{
    qApp->removeEventFilter(this);
}

// A key not taken goes on to the parents of its control, so Esc may pass
// here more than once; Ctrl with the decimal key is taken here.
bool TKlawiszeGlownego::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != form_)
        return false;
    const auto& klawisz = static_cast<const QKeyEvent&>(*event);
    if (klawisz.key() == Qt::Key_Escape && O_S) {
        O_S->Stop = true;
        return false;
    }
    if ((klawisz.modifiers() & Qt::ControlModifier) && DziesietnyKlawiatury(klawisz)) {
        form_->Nowyharmonogramowaniewwarunkachzakloce1Click();
        return true;
    }
    return false;
}
