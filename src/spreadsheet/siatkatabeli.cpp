/*
 * Shows a staging table of the data module in a string grid. ComboBox_ArkuszeChange turns the
 * chosen tag into a table, fills the grid from it and then fits the columns, in that order because
 * the widths are measured from the cell texts.
 */
#include "spreadsheet/siatkatabeli.h"

#include <algorithm>

#include "platform/tabelapamieci.h"
#include "platform/tstringgrid.h"
#include "spreadsheet/stanodczytuxls.h"
#include "spreadsheet/unit2DM.h"

const TTabelaPamieci* GetMemTableByTag(const TDataModule1& modul, const QString& tag)
{
    // The result points into modul itself, so it is valid as long as the module lives. Tags are
    // compared exactly, letter case included.
    const std::pair<const char*, const TTabelaPamieci*> tabele[] = {
        {"#ZASOBY#", &modul.FDMemTable_Zasoby},     {"#PRACOWNICY#", &modul.FDMemTable_Pracownicy},
        {"#OPERACJE#", &modul.FDMemTable_Operacje}, {"#RELACJE#", &modul.FDMemTable_Relacje},
        {"#GRUPY_P#", &modul.FDMemTable_GrupyP},    {"#ZLECENIA#", &modul.FDMemTable_Zlecenia}};
    for (const auto& [znacznik, tabela] : tabele)
        if (tag == QLatin1String(znacznik))
            return tabela;
    return nullptr;
}

void WypelnijGridZMemTable(TStringGrid& grid, const TTabelaPamieci* tabela)
{
    // The fixed rows and columns are dropped first, so that shrinking the grid to one cell cannot
    // clash with a header left from the previous table.
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    if (!tabela || tabela->Pusta()) {
        grid.SetColCount(1);
        grid.SetRowCount(1);
        grid.SetCells(0, 0, QStringLiteral("(brak danych)"));
        return;
    }
    const int pol = static_cast<int>(tabela->Pola().size());
    grid.SetColCount(pol);
    grid.SetRowCount(tabela->LiczbaRekordow() + 1);
    // The header row is fixed only when a row stands below it, since a grid needs at least one row
    // that scrolls.
    if (grid.RowCount() > 1)
        grid.SetFixedRows(1);
    for (int k = 0; k < pol; ++k)
        grid.SetCells(k, 0, tabela->Pola()[static_cast<std::size_t>(k)].Nazwa);
    for (int r = 0; r < tabela->LiczbaRekordow(); ++r)
        for (int k = 0; k < pol; ++k)
            grid.SetCells(k, r + 1, tabela->TekstWartosci(r, k));
}

void AutoFitGrid(TStringGrid& grid)
{
    for (int k = 0; k < grid.ColCount(); ++k) {
        int32_t szerokosc = 0;
        for (int r = 0; r < grid.RowCount(); ++r)
            szerokosc = std::max(szerokosc, GridTextWidth(grid.Cells(k, r)));
        // A column of width 0 gives 8 and is raised to 10, while a widest text of 40 gives 48.
        grid.SetColWidths(k, std::max(10, szerokosc + 8));
    }
}

void ComboBox_ArkuszeChange(TStanOdczytuXLS& stan, const TDataModule1& modul, const QString& tag)
{
    const TTabelaPamieci* tabela = GetMemTableByTag(modul, tag);
    if (!tabela)
        return;
    WypelnijGridZMemTable(stan.StringGrid_FDMemTable, tabela);
    AutoFitGrid(stan.StringGrid_FDMemTable);
}
