// The commands of the developer test window that need no window: they fill
// its core state (TStanForm_testowy) through the grid views and do nothing
// while that state is not open.
#pragma once
#include <QStringList>
#include <cstdint>

class TProgramProdukcji;
class TSystemProdukcyjny;

// The orders, the relations between operations and the workstations.
void OdswiezOknoTestowe(TProgramProdukcji& pp, TSystemProdukcyjny& sp);
// The selected order's processes and the workstations read back.
void AktualizujOknoTestowe(TProgramProdukcji& pp, TSystemProdukcyjny& sp);
// The critical path and slack of every order, in list order.
void ObliczSciezkiKrytyczne(TProgramProdukcji& pp);
// "Liczba HPolP: " and the count of the system's break fields, then the Id
// of each field's break.
QStringList ListaHPolP(const TSystemProdukcyjny& sp);

// Asks for a name and a size (a size that is no integer gives 5), adds the
// matrix, lists the matrices and shows the new one. Nothing when a question
// is cancelled.
void DodajMacierzTpzZPytaniem(TSystemProdukcyjny& sp);
// Shows the matrix selected in the list.
void PokazWybranaMacierzTpz(TSystemProdukcyjny& sp);
// Adds a set-up group to the selected matrix (o > 0) or removes its last
// one (o < 0), then shows it again. Nothing without a selected matrix, and
// no removal from a matrix without groups.
void ZmienLiczbeGrupTpz(TSystemProdukcyjny& sp, int32_t o);
