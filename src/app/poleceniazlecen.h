// The programme window's commands on all production orders at once, the
// sort keys and hints of the orders grid's headings and the texts of the
// orders page's information boxes. Every command changes the model only;
// the window shows the orders again afterwards.
#pragma once
#include <QChar>
#include <QString>
#include <cstdint>

class TProgramProdukcji;

// Every order's planning strategy becomes the text ("Forward", "Backward").
void ZmienStrategieZlecen(TProgramProdukcji& pp, const QString& strategia);
// Every order's flow kind (1 to 3).
void ZmienPrzeplywZlecen(TProgramProdukcji& pp, uint16_t rodzaj);
// An answer read as a whole number above 0 becomes every order's due date
// in time units (the date follows); 0, less or no number changes nothing.
// True when the dates changed.
bool ZmienTerminyZlecen(TProgramProdukcji& pp, const QString& odpowiedz);
// Every order whose status is z gets na; the others keep theirs.
void ZmienStatusyZlecen(TProgramProdukcji& pp, QChar z, QChar na);
// Every order's criteria group.
void ZmienGrupeKryteriowZlecen(TProgramProdukcji& pp, int32_t grupa);
// n copies of the whole package of orders, each in the package's order and
// appended at the end; the edit's text is read as n (1 when no number).
// The views are filled once at the end. More than a few thousand new
// orders show the progress bar, and Esc stops the copying between two
// orders (the copies made stay). Nothing while other work pumps messages.
void ZwielokrotnijPakietZlecen(TProgramProdukcji& pp, const QString& n);

// The sort key of an orders-grid column; empty for a column without one.
QString KluczSortowaniaZlecen(int32_t kolumna);
// The hint of an orders-grid heading; empty for a column without one.
QString PodpowiedzKolumnyZlecen(int32_t kolumna);
// The information boxes of the orders and of the process-instances grids.
QString InformacjaOZleceniach();
QString InformacjaOProcesachWZleceniu();
