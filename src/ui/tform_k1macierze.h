// The operation matrices of the programme window: a set-up time, cost,
// overlap or delay can only be edited where the operation has a unit time
// on that workstation (a variant), and the unit-time matrix marks the
// column of the operation whose field the schedule window is changing.
// The flow-shop page writes its columns into the unit times of the
// processes, one process per column.
#pragma once

class TForm_k1;

// Editing rules and painting of the five matrices, and the flow-shop page's
// limits and "write".
void UzupelnijMacierze(TForm_k1& okno);
// Switches the flow-shop option on and writes column c of the flow-shop
// grid into the diagonal of the unit times of process c - 1, for every
// column, applying each process.
void ZapiszFlowShop(TForm_k1& okno);
