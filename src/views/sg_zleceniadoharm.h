// The orders chosen for scheduling in the scheduling-selection window: the
// batches grid both ways, the list box of batch names and one batch's
// processes. Rows stand for batches by position; nothing is done while the
// window is not open.
#pragma once

class TProgramProdukcji;
class TZlecenieDoHarm;

// Every batch into SG_ZleceniaDoHarmonogramowania, with its label.
void ZleceniaDoHarmDoSG(TProgramProdukcji& pp);
// Every batch from its row. The order's date and time columns are shown
// only; editing one keeps the batch's count of the same date from being
// read.
void ZleceniaDoHarmZeSG(TProgramProdukcji& pp);
// Every batch's display name into ListBox_ZleceniaDoHarm.
void ZaladujListeZlecenDoHarm(const TProgramProdukcji& pp);
// The batch's processes into SG_ProcesyDoHarm, with their label; their
// symbols and names read back.
void ProcesyDoHarmDoSG(TZlecenieDoHarm& zh);
void ProcesyDoHarmZeSG(TZlecenieDoHarm& zh);
