// The random sequence of the random searches: the scheduled orders of a
// schedule reshuffled by the program's generator, and the predecessor
// processes of each order with them, so that a run from a given seed
// repeats exactly.
#pragma once

class THarm_RS;

// For each position i of ListaHZlecen in turn: a draw j from 0 to n - 1;
// the order at i moves to position j (taken out and put in again, not
// exchanged). Then every order's process lists are reshuffled
// (SortujListyHProcesow) in the new sequence.
void LosowaKolejnoscHZlecen(THarm_RS& wh);
