// The commands of the evaluation window's pages: rating the current list
// on demand, showing and sorting the ratings, opening a rated schedule,
// the experts, the criteria groups and the importance matrix. Each acts on
// the criteria base and the window's core state; the window only shows the
// state again afterwards.
#pragma once
#include <cstdint>

#include "platform/tcolor.h"

class TBaza_Kryteriow;
class TStanForm4;
class TStringGrid;

// The window coming up: the criteria page in front, the headers, the
// experts grid and both expert combos.
void Form4Utworzenie(const TBaza_Kryteriow& baza, TStanForm4& okno);
// The window shown: the experts grid, the ratings' expert combo, the
// criteria of the expert edited and the criteria grid's columns fitted.
void Form4Pokazanie(const TBaza_Kryteriow& baza, TStanForm4& okno);

// --- "Wyniki" ---
// "Przelicz oceny": forgets the ratings and rates again.
void PrzeliczOceny(TBaza_Kryteriow& baza, TStanForm4& okno);
// Rates the current list when its ratings are not computed (after the
// edited expert's data were applied; "Sprawdź parametry eksperta" when
// they were not), then shows the ratings of the expert chosen in
// Combo_Oceny.
void Combo_OcenyChange(TBaza_Kryteriow& baza, TStanForm4& okno);
// The ratings of the expert chosen in Combo_Oceny again, and the sort
// combo filled from the columns they show: "Total", "Expert" and the
// symbols of the shown expert's criteria columns, so entry k always sorts
// by column k + 2.
void PokazOcenyEksperta(const TBaza_Kryteriow& baza, TStanForm4& okno);
// Sorts the ratings ascending by the column the sort combo names.
void ComboBox_SortowanieOcenChange(TStanForm4& okno);
// A press on cell (col, row) of the ratings grid: remembers the column and
// flips topMax; on the header row, except over "harmonogram", sorts by that
// column, descending when topMax is now set.
void SG_OcenioneWariantyHMouseDown(TBaza_Kryteriow& baza, TStanForm4& okno, int32_t col, int32_t row);
// The schedule window (which must be open) on its first page; with a
// current list, the entry numbered in column 0 of the ratings grid's current
// row chosen and drawn. False when no entry was chosen.
bool WybierzOcenionyHarmonogram(const TStanForm4& okno);

// --- "Eksperci" and "Kryteria ocen" ---
// "E+": a new expert with the standard criteria, then the lists again.
void DodajEksperta(TBaza_Kryteriow& baza, TStanForm4& okno);
// The criteria grid: only the weight column is editable.
void SG_KryteriaOcenySelectCell(TStanForm4& okno, int32_t col, int32_t row);
// Enter or Ctrl+S in the criteria grid: the edited expert takes its data
// from the grids and its criteria are shown again. False when the data
// were not valid (after the reading's own message).
bool SG_KryteriaOcenyZastosuj(TBaza_Kryteriow& baza, TStanForm4& okno);
// A change of the edited expert: its criteria and importance degrees.
void ComboBox_EksperciChange(const TBaza_Kryteriow& baza, TStanForm4& okno);

// --- "Grupy Kryteriów Oceny" ---
// "GR+": "Grupa kryteriów " with the number of groups before it as its
// identifier and every switch on.
void DodajGrupeKryteriow(TBaza_Kryteriow& baza, TStanForm4& okno);
// "GR-": the group of the current row, never one of the first two.
void UsunGrupeKryteriow(TBaza_Kryteriow& baza, TStanForm4& okno);
// "Domyślne".
void PrzywrocGrupyKryteriow(TBaza_Kryteriow& baza, TStanForm4& okno);
// The groups grid: the two fixed groups' rows are not editable.
void SG_GrupyKryteriowSelectCell(TStanForm4& okno, int32_t col, int32_t row);

// --- "Porównanie kryteriów" ---
// "wagi przez porównanie kryteriów".
void CheckBox2Click(TBaza_Kryteriow& baza, bool zaznaczony);
// "Losowo": a random matrix from the chosen degree set, then the weights.
void LosoweStopnieWaznosci(TStanForm4& okno);
// "Równe": one half in every criteria cell off the diagonal, then the
// weights.
void RowneStopnieWaznosci(TStanForm4& okno);
// "Ustaw": the matrix's last column into the criteria grid's "Waga".
void UstawWagiZMacierzy(TStanForm4& okno);
// A cell of the matrix chosen: editable above the diagonal but for "suma";
// then the matrix normalised and the weights worked out.
void SG_StopnieWaznosciSelectCell(TStanForm4& okno, int32_t col, int32_t row);
// Enter in the matrix.
void NormalizujStopnieWaznosci(TStanForm4& okno);

// --- Painting ---
// "Tak" switches of the groups grid.
constexpr TColor kKolorTak = 0x0098FB98;
// The background of a data cell of the groups grid: the two fixed groups'
// name and identifier in the fixed colour, switches pale green for "Tak"
// and in the fixed colour otherwise, the rest in the window colour.
TColor TloGrupyKryteriow(const TStringGrid& sg, int32_t col, int32_t row);
// The background of a data cell of the matrix: the fixed colour on and
// below the diagonal and in the two sum columns, else the window colour.
TColor TloStopniWaznosci(const TStringGrid& sg, int32_t col, int32_t row);
