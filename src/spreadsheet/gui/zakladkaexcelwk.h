// The tab "ZTaGW Excel_WK" of the external-data window: the order workbook
// read into StringGrid_Excel ("1. Otwórz plik xls"), the orders made from it
// ("2. Pobierz zlecenia"), the grid saved as a ";" text ("Zapisz do CSV
// ' ;'"), the model listed in it ("Dane do Tabeli"), and the radio group
// "Zlecenia " that chooses whether new orders replace the earlier ones.
#pragma once

class QTabWidget;
class QWidget;
class TStanForm_db;

// Finds the tab's controls by name, enables and connects them.
void PodlaczZakladkeExcelWK(QWidget* okno, QTabWidget* PageControl1, TStanForm_db& stan);
