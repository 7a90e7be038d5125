// The second pass with pushing ("drugi przebieg z dosuwaniem"): an order
// already placed gets selected fields moved towards the fields that follow
// them. Each is placed again backward, as late as its successors and the
// due dates allow, and put back forward from its former start when that
// would move it earlier.
#pragma once

class THarm_RS;
class THZlecenie;

// What the callers set before the pass: the main process's latest end :=
// the later of the order's completion and its due date.
void UstawKoniecDrugiegoPrzebiegu(THZlecenie& whz);

// Selection: every process gets the main process's latest end and is walked
// from its last field; the last part of an operation with a following field
// is chosen when its operation has Relacja_z_Nastepna 1, the order is a
// "Backward" one, or its relation to a following field has Typ 1. Its parts
// are joined into the last one, which is unplaced where allowed from the
// event time, gets its variant as the forced one and, when unplaced, joins
// the pass.
// Pushing, by descending end: while every step succeeded a field is placed
// backward (mark 'd', 'g' in a forward order); when that failed or moved it
// earlier than its former start S, it is put back forward from S by the
// group insertion (mark 'e', 'h'), the process's earliest start lowered to
// S when above it. After a failure the remaining fields go straight to the
// forward re-placement. True while every placement succeeded; an exception
// ends the pass with the result reached so far.
bool PrzesunHPolaNaBackward_WgCzasowZak(THarm_RS& wh, THZlecenie& whz);
