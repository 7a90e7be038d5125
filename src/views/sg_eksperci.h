// The experts page of the evaluation window and what hangs on its list of
// experts: the experts grid SG_Eksperci (name, weight) shown and taken
// back, the expert combo boxes, removing an expert, and the grids' headers
// as the experts require them.
#pragma once
#include <cstdint>

class TBaza_Kryteriow;
class TStanForm4;
class TStanListy;

// Headers and row labels of the window's grids: experts ("E1", ...),
// criteria and matrix for the first expert's criteria (when there is an
// expert), the ratings grid's "harmonogram", "Całkowita", "Eksperta".
void PrepareEvaluationGrids(const TBaza_Kryteriow& baza, TStanForm4& okno);
// The grids' headers, the experts grid and both expert combo boxes again.
void RefreshExpertLists(const TBaza_Kryteriow& baza, TStanForm4& okno);

// Row i + 1 of SG_Eksperci: expert i's name and weight ("0.00"); rows
// labelled "E1", "E2", ....
void EksperciDoSG(const TBaza_Kryteriow& baza, TStanForm4& okno);
// The experts' names in list order, the first chosen.
void EksperciDoCombo(const TBaza_Kryteriow& baza, TStanListy& combo);
// Every expert takes its name from its row (an expert the grid has no row
// for yet keeps its name), then ComboBox_Eksperci is refilled.
void Eksperci_ZeSG(TBaza_Kryteriow& baza, TStanForm4& okno);
// The expert at this position takes its weight from its row (a number in
// the regional format), then every criterion its data (AktualizujKryteria);
// the criteria grid is fitted when they all succeeded. False after
// "błąd: BAZA_KRYTERIOW.Ekspert_AktualizujDane" for a position outside the
// list or a weight that is not a number.
bool Ekspert_AktualizujDane(TBaza_Kryteriow& baza, TStanForm4& okno, int32_t pozycja);
// Asks "Would you like to DELETE the Expert from position E<row>?" for the
// current row of SG_Eksperci; on Yes removes that expert unless it is the
// last one, and refreshes the lists.
void UsunEksperta(TBaza_Kryteriow& baza, TStanForm4& okno);
// Every expert selects its criteria (once); the page "Wyniki" comes up with
// the experts in Combo_Oceny.
void ListaWybranychKryteriow_Tworzenie(TBaza_Kryteriow& baza, TStanForm4& okno);
