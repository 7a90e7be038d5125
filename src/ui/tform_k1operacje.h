// The operations page of the programme window: choosing the process shown
// (list, combo and how the list names processes), the buttons that move,
// add, remove, sort and renumber its operations, reading the process back
// when the operation list is left, the competence groups of the current
// operation, and the pop-up submenus that change an attribute of every
// operation of one process or of all processes.
#pragma once
#include <cstdint>

class QHBoxLayout;
class TForm_k1;
class TPopupMenu_k1;

// Binds the page's list, combo, radio group and grids; the operation
// buttons go into pasek.
void UzupelnijStroneOperacji(TForm_k1& okno, QHBoxLayout* pasek);
// The process at the index in the list, the combo and the operation grids.
void PokazProcesOperacji(TForm_k1& okno, int32_t indeks);
// The items of "Zmiana relacji", "Zmien we wszystkich procesach" and
// "Zmien we wszystkich operacjach".
void DodajPoleceniaOperacji(TForm_k1& okno, const TPopupMenu_k1& popup);
