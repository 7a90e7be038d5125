// The experts with their criteria' weights as report lines in the report
// window (the main window's listings "wg ekspertów" and "wg kryteriów").
#pragma once

class TBaza_Kryteriow;

// With experts: "Ekspert; waga;" and the first expert's criterion names,
// each followed by ";", then a line per expert: its name, its weight
// ("0.00") and each criterion's weight (shortest text), each followed by
// ";". Nothing without experts.
void EksperciDoMemo(const TBaza_Kryteriow& baza);
// The same listing.
void KryteriaDoMemo(const TBaza_Kryteriow& baza);
