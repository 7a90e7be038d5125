// The simulator's workbook of a schedule: the order in which the orders
// were scheduled and their operations planned, the orders each workstation
// processes in turn, and per order the workstations its main process visits
// with their step numbers and unit times. Every value is a text.
//
// A schedule without orders, inserted work fields or workstations gets the
// sheets' fixed cells and nothing beyond them.
#pragma once
#include <QStringList>

class THarm_RS;
class TArkuszPamieci;
class TSkoroszyt;

// Through the export frame: "Utworzono plik: ", no window, no gauge.
void ExportFlexSimWorkbook(const THarm_RS& wh);

// The workbook of the displayed schedule, else the message "Nie wybrano
// harmonogramu do zapisu sekwencji.".
void FlexSimWyswietlanego();

// Tabs left to right: "Tj", "Marszruty", "Kolejność na zasobach",
// "Kolejność planowania operacji", "Kolejność Zleceń". EEksportSkoroszytu
// for an operation of a main process without variants.
void BudujSkoroszytFlexSim(const THarm_RS& wh, TSkoroszyt& skoroszyt);

// "Kolejność Zleceń": a column per scheduled order.
void WriteOrderSequenceSheet(const THarm_RS& wh, TArkuszPamieci& arkusz);
// "Kolejność planowania operacji": a column per work field, in the order
// the fields were inserted.
void WriteOperationPlanningSequenceSheet(const THarm_RS& wh, TArkuszPamieci& arkusz);
// "Kolejność na zasobach": a row per scheduled workstation.
void WriteSequenceOnResourcesSheet(const THarm_RS& wh, TArkuszPamieci& arkusz);
// "Marszruty" and "Tj": a row per scheduled order, a column per model
// workstation, the step number or the unit time of its main process there.
void WriteRoutingMatrixSheet(const THarm_RS& wh, TArkuszPamieci& arkusz);
void WriteProcessingTimeMatrixSheet(const THarm_RS& wh, TArkuszPamieci& arkusz);
