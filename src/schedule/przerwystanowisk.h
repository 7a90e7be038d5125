// The break listing of the production system's workstations: for each
// workstation its break fields, by their labels, and the lengths of its
// break records. The model's classes own the breaks; the labels are the
// schedule's, so the listing lives here.
#pragma once
#include <QStringList>

class TStanowisko;
class TSystemProdukcyjny;

// Appends "Stanowisko: <Id>", a line "whpoP:<label>" per break field
// (pattern "0,1,3") and a line "wprz:<length>" per break record.
void OpisListyWhpoP(const TStanowisko& ws, QStringList& tsl);
// "przerwy ze stanowisk", then the lines of OpisListyWhpoP for every
// workstation in list order.
QStringList PrzerwyStanowisk(const TSystemProdukcyjny& sp);
