// The orders of an ERP build: a closing joint process for an order whose
// operations end in several processes, then one programme order per final
// process and one blocked order per operation already planned.
#pragma once

class TDaneWejsciowe;

// For each input order with two or more final processes: a process "<Id>xP"
// of one operation, on a virtual workstation ("wirtualny", Symbol "w",
// capacity 65535), that follows them all.
bool ProcesyT_Wirtalon_UzupelnianieStruktur(const TDaneWejsciowe& dane);

// The programme's orders. False when it failed (the input dumped, the run
// log noted and written beside the program's current folder).
bool ZleceniaP_JSON_Wirtalon(const TDaneWejsciowe& dane);
