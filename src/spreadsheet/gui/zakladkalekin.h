// The tab "Lekin" of the external-data window: the main window's machine
// and job file reads, the listing of the data read into Memo2 and "Dalej"
// (a model from them, the programme window on its first operations page).
#pragma once

class QWidget;

void PodlaczZakladkeLekin(QWidget& okno);
