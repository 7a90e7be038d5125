// The resource-ledger tab "BC_Interface" of the external-data window
// brought to life: its resource list, the block, reservation and rating
// grids bound to the window's record, its buttons, edits, labels and check
// box, and the copies of ledger controls on the tabs "Tov MM" and
// "TabSheet_FireDac", which run the same commands on this tab's controls.
#pragma once
#include <memory>

class QWidget;
class TStanForm_db;

// Finds the tab's controls in okno by name, replaces the grid placeholders
// with views of the record's grids, builds the copies and connects all.
void PodlaczZakladkeBC(QWidget& okno, const std::shared_ptr<TStanForm_db>& stan);
