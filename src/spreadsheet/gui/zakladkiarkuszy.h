// The client-workbook tools of the external-data window: the tabs "Excel
// M + P", "Import xls" and "ZTaGW Excel_WK" (zakladkaexcelwk.h), the
// process and order commands of "Kelu xls" and "UV", the
// coloured file labels of "Kelu xls" and the grid click that fits
// StringGrid_Excel. The controls are found on the window's pages by name,
// bound to the window's state, enabled and connected.
#pragma once
#include <memory>

class QTabWidget;
class QWidget;
class TStanForm_db;

void PowiazZakladkiArkuszy(QWidget* okno, QTabWidget* PageControl1, const std::shared_ptr<TStanForm_db>& stan);
