// The tab "Tabele DB" of the external-data window brought to life: its
// buttons, the table lists, the mapping grids with the lists laid over
// their cells, and the grid of a table's rows, all bound to the window's
// state. The window's RozlaczPolaczenie lets go of the database.
#pragma once
#include <memory>

class QWidget;
class TStanForm_db;

// Finds the tab's controls in okno by their names, replaces the grid
// placeholders with views of the state's grids and connects them.
void ZakladkaTabeleDB(QWidget* okno, const std::shared_ptr<TStanForm_db>& stan);
