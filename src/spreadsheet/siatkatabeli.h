// A staging table shown in a grid: the table of a sheet tag, the grid
// filled with the table's field names and records, and the columns fitted.
#pragma once
#include <QString>

class TDataModule1;
class TStringGrid;
class TTabelaPamieci;
struct TStanOdczytuXLS;

// "#ZASOBY#", "#PRACOWNICY#", "#OPERACJE#", "#RELACJE#", "#GRUPY_P#" and
// "#ZLECENIA#" name their tables; any other tag none.
const TTabelaPamieci* GetMemTableByTag(const TDataModule1& modul, const QString& tag);
// Row 0 the field names, then a row per record; a missing or empty table
// gives one cell "(brak danych)".
void WypelnijGridZMemTable(TStringGrid& grid, const TTabelaPamieci* tabela);
// Every column as wide as its widest text + 8, at least 10.
void AutoFitGrid(TStringGrid& grid);
// The combo box of sheet tags: the chosen tag's table in the read's grid,
// columns fitted; a tag of no table changes nothing.
void ComboBox_ArkuszeChange(TStanOdczytuXLS& stan, const TDataModule1& modul, const QString& tag);
