// The tab "DQF" of the external-data window: "read *.skk" and "Load input
// sequence" run "1. Otwórz plik bazy" and "select table" of "Tabele DB",
// which act on that tab's controls.
#pragma once

class QWidget;

void PodlaczZakladkeDQF(QWidget& okno);
