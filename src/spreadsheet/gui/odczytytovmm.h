// The line's workbook commands in the external-data window: the reading
// buttons of the tab "Tov MM", each with its data kind, "Perła na
// stanowiskach" and "Opis cyklu" there, and "Pobierz sekwencję zleceń" on
// the tab "Import xls"; the grids the readers fill shown in place of their
// placeholders, and the handler's gauge, caption and column-fit hooks
// filled while the window lives.
#pragma once

class QWidget;

void PodlaczOdczytyTovMM(QWidget* okno);
