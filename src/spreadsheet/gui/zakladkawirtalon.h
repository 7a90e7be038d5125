// The tab "WirtaLon" of the external-data window: the ERP's JSON texts
// pasted into its memo Memo1 and read, the output written into it, the
// model written as an input text, the direct read of "dane_testowe" and
// the tab's file labels when it is shown.
#pragma once

class QTabWidget;
class QWidget;

void PodlaczZakladkeWirtaLon(QWidget& okno, QTabWidget* PageControl1);
