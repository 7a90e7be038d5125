// The generated schedules as text, line by line, so that two generation runs
// can be compared: a line per schedule with its figures, then the short
// description of every field of its orders' processes.
#pragma once
#include <QString>

class THistoriaRS;

// "(brak HistoriaRS)" without a history; otherwise "harmonogramow=<n>", then
// "H<NrHist>.<Nr>;<algorithm>;poprawny=<True|False>;Cmax=..;Fmax=..;ocena=.."
// per schedule followed by "  " + OpisShort of each field; every line ends
// with CR LF.
QString ScheduleListing(const THistoriaRS* historia);
