// The model built from the PDM document: workstations, each with its own
// calendar of cyclic and one-off periods; one process and one order per
// order of the document (to plan, or already in production), the process's
// operations on one workstation each. A missing element or a value that is
// no number throws EBladWirtaXML naming it; a date or time that is no date
// or time is named in a message and its period skipped, or its order date
// takes its fallback.
#pragma once
#include <QDomElement>
#include <QString>
#include <cstdint>

#include "platform/tdatetime.h"

class TStanowisko;
class TProcesTech;
class TOperacjaTech;
class TZlecenieProd;

// The workstations of "zasoby"; their number.
int32_t DaneZ_XML_Kalvetra(const QDomElement& dokument);
// One workstation of its "zasob" element, with its calendar.
void DaneZ_XML_Kalvetra(TStanowisko& s, const QDomElement& zasob);
// One process per order of "planowanie" and then "produkcja", operations
// sorted by their numbers.
void ProcesyT_XML_Kalvetra(const QDomElement& dokument);
// One process of its "zlecenie" element.
void DaneZ_XML_Kalvetra(TProcesTech& p, const QDomElement& zlecenie);
// One operation of its "operacja" element.
void DaneZ_XML_Kalvetra(TOperacjaTech& o, const QDomElement& operacja);
// One order per order of "planowanie" (to plan) and "produkcja" (blocked);
// the earliest release, at most the moment given.
TDateTime ZleceniaP_XML_Kalvetra(const QDomElement& dokument, TDateTime teraz);
// One order of its "zlecenie" element; its release.
TDateTime DaneZ_XML_Kalvetra(TZlecenieProd& z, const QDomElement& zlecenie, TDateTime dzis);
