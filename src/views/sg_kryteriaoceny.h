// The criteria page of the evaluation window: the criteria of one expert
// in SG_KryteriaOceny (name, weight) and their importance degrees in the
// matrix SG_StopnieWaznosci, shown and taken back.
#pragma once
#include <cstdint>

class TBaza_Kryteriow;
class TEkspert;
class TKryterium_Oceny;
class TStanForm4;
class TStanListy;

// The headers and row labels of the criteria grid and the matrix for k
// criteria: "Id", "Minimalizacja", "Waga"; rows and matrix columns "K1" ..
// "Kk", then "suma" and "suma ważona", the diagonal "-------".
void PrzygotujSiatkiKryteriow(TStanForm4& okno, int32_t k);

// The criteria of the expert chosen in the combo: name, weight (its
// shortest text; empty for 0), and each degree of criterion i against j in
// cell (j + 1, i + 1) of the matrix ("0.00"), the matrix's weights worked
// out again after each row. Nothing without experts or with no expert
// chosen.
void PokazParametryKryteriow(const TBaza_Kryteriow& baza, TStanForm4& okno, const TStanListy& combo);

// The criterion takes its name and weight (0 when not a number) back from
// row `wiersz` of the criteria grid (a row the grid lacks changes nothing). While weights come from the matrix it
// then takes that row's weight from the matrix's last column ("0,5" or
// "0.5" written there first when empty) and its degrees from the row's
// other criteria cells; a cell that is not a number there shows "wagi
// kryteriów nie sa zdefiniowane!!! Prosze uzupelnic " and gives False.
bool Aktualizacja(TKryterium_Oceny& kryterium, int32_t wiersz, const TBaza_Kryteriow& baza, TStanForm4& okno);

// Every criterion of the expert from its row (position + 1), all of them
// even after one fails; True when all succeeded.
bool AktualizujKryteria(TEkspert& ekspert, const TBaza_Kryteriow& baza, TStanForm4& okno);
