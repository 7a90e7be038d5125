#include "ui/pozycjamenuokna.h"

#include <QAction>
#include <QSignalBlocker>
#include <QWidget>

TPozycjaMenuOkna::TPozycjaMenuOkna(const QWidget* glowne, const char* nazwa)
    : pozycja_(glowne ? glowne->findChild<QAction*>(QString::fromLatin1(nazwa)) : nullptr)
{
    if (pozycja_)
        pozycja_->setChecked(true);
}

// The item's handlers are not run: the main window may be half gone.
TPozycjaMenuOkna::~TPozycjaMenuOkna()
{
    if (!pozycja_)
        return;
    const QSignalBlocker cisza(pozycja_.data());
    pozycja_->setChecked(false);
}
