// The tab "TabSheet_FireDac" of the external-data window: "Button91" runs
// the CSV exchange pass. (The tab's ledger copies are the ledger tab's.)
#pragma once

class QWidget;

void PodlaczZakladkeFireDac(QWidget& okno);
