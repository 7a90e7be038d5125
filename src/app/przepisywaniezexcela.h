// The three copy commands of "Import xls": columns of the read sheet's grid
// into the grids of the production-system editor (window 2) and the
// programme editor (window 1), both opened through the window registry
// first. The editors' own read-back turns the copied cells into model data.
#pragma once
#include <cstdint>
#include <functional>

class TStringGrid;

// Opens window nr through the window registry (creating and showing it when
// it does not exist). The windowed program fills it; headless, the
// window's record is opened instead.
std::function<void(uint16_t nr)>& HakOtwarciaOknaRejestru();

// "-> Stanowiska": every cell of SG_Stanowiska from row and column 1 that SG
// also has is copied; no model object changes until the editor applies.
// Always false.
bool PrzepisywanieTabelki_StanowiskaZExcela(const TStringGrid& SG);

// "-> Procesy + t1op": columns 1 and 2 into SG_ProcesyT, the processes read
// back from it, then every variant of the first operation of process i
// gets the integer of SG's column 3, row i + 1 (1 when it is none); a
// process without operations is passed over. Always false.
bool PrzepisywanieTabelki_Procesy_it1op_ZExcela(const TStringGrid& SG);

// "-> Operacje": columns 1 and 2 into SG_OpisProcesow_ListaOperacji, then the
// process selected in ListBox_ProcesyT read back and shown again. Always
// false.
bool PrzepisywanieTabelki_Operacje_ZExcela(const TStringGrid& SG);
