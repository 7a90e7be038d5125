// The job cards of a schedule as a workbook: "Zlecenia" with the times of
// every scheduled order, then one sheet per scheduled workstation listing
// the work fields placed on it, the component each works on, where the
// piece goes next and when the work starts and ends.
//
// A workstation's sheet is named by its Id when the workbook accepts that
// name; otherwise by a valid, unique form of it, which the closing message
// reports. A process without unplanned components leaves the component
// cells of its rows empty.
#pragma once
#include <QStringList>

class THarm_RS;
class THStanowisko;
class TArkuszPamieci;
class TSkoroszyt;

// Through the export frame: the external-data window opened, its status bar
// and gauge per workstation sheet, "Zakończono tworzenie kart pracy: ".
void ExportJobCardsToExcel(const THarm_RS& wh);

// The job cards of the displayed schedule, else the message "Nie wybrano
// harmonogramu do zapisu kart pracy".
void KartyPracyWyswietlanego();

// The whole workbook; renamed sheets go to uwagi.
void BudujKartyPracy(const THarm_RS& wh, TSkoroszyt& skoroszyt, QStringList& uwagi);

void WriteJobCardSheet(const THarm_RS& wh, const THStanowisko& whs, TArkuszPamieci& arkusz);
void WriteOrderTimesSheet(const THarm_RS& wh, TArkuszPamieci& arkusz);
