// Settings windows whose content scrolls on a screen too low for it, while
// their buttons stay in reach.
#pragma once

class QBoxLayout;
class QScrollArea;
class QString;
class QWidget;

// A frameless scroll area named `nazwa` that holds `tresc`, added to
// `uklad` with the stretch.
QScrollArea* PrzewijanaTresc(QBoxLayout* uklad, QWidget* tresc, const QString& nazwa);
// Opens `okno` as large as `tresc` and the `reszta` pixels of height that
// stand above or below it; the screen guard trims what the screen cannot hold.
void RozmiarWedlugTresci(QWidget* okno, const QBoxLayout* uklad, const QWidget* tresc, int reszta);
