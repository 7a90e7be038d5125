// The grids of the open windows show the model by list position and are
// read back by position: after an operation has moved, copied, removed or
// recoloured what a grid shows, the grid is filled again, or its next
// reading would write old rows into other objects. The model asks for that
// through this hook, which the grid views fill (the model knows no window);
// with the hook empty nothing is shown.
#pragma once
#include <cstdint>
#include <functional>

// What an operation changed, and so which grids are filled again.
enum class TWidokModelu {
    // The production-system window.
    SystemProdukcyjny,
    // The workstations, wherever rows stand for them: the production-system
    // window, the test window's stations, the operation grids.
    Stanowiska,
    // The workers of the production-system window.
    Pracownicy,
    // The competence groups: the production-system window and the staff
    // grid of the shown operation.
    GrupyKompetencji,
    // The calendars and the selected calendar's periods.
    Kalendarze,
    // The orders of the programme and test windows, and the batches that
    // show their orders' data.
    Zlecenia,
    // The processes, their structure and the process shown in the
    // operation grids.
    Procesy,
    // The operation grids, for the process at an index.
    OperacjeProcesu,
};

// wiersz: the row to select in the view's list grid before it is filled,
// so the selection follows a moved object (-1 keeps the selection); for
// OperacjeProcesu the index of the process to show (-1: the one shown).
using THakOdswiezWidok = std::function<void(TWidokModelu widok, int32_t wiersz)>;
THakOdswiezWidok& HakOdswiezWidok();

void OdswiezWidok(TWidokModelu widok, int32_t wiersz = -1);

// Runs a command that changes many objects with the views held: what it
// asks to show again is gathered and each view is filled once when the
// outermost hold ends, in the order first asked, with the last row asked
// for it (a later -1 keeps an earlier row), also when the command throws.
// Filling a grid costs as much as the grid is long, so a view filled after
// every object made makes the command quadratic.
void WstrzymujacOdswiezanie(const std::function<void()>& polecenie);
