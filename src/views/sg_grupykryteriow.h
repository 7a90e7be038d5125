// The criteria groups page of the evaluation window: SG_GrupyKryteriow, a
// row per group (position, name, Idi and its sixteen switches as
// "Tak"/"Nie"), shown and taken back through one column table.
#pragma once

class TBaza_Kryteriow;
class TStringGrid;

// With groups: 19 columns ("Poz.", "Nazwa", "Id (!)", "CMax" ... "YvLpc")
// and a row per group. The columns are fitted in every case.
void GrupyKryteriowOcenyDoSG(const TBaza_Kryteriow& baza, TStringGrid& sg);
// Each group takes its row back (rows the grid lacks leave their groups
// alone): the name, Idi (1 when not a whole number) and the switches
// (true for a text beginning with t, y or 1, in any case); then the grid
// is drawn again.
void GrupyKryteriowOcenyZeSG(TBaza_Kryteriow& baza, TStringGrid& sg);
