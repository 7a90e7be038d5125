// The report commands of the main window's menu "Raporty", its schedule
// submenu and the model coverage report. Their output goes to the report
// window (or a report file); a command that needs a schedule nobody chose
// says so, or does nothing, as each states.
//
// The chosen schedule is the item index i of the schedule window's variant
// list: 0 stands for the latest schedule of the change history, i >= 1 for
// entry i - 1 of the current list. While that window is closed i counts as
// 0, and the decimal places as the window's default.
#pragma once
#include <QStringList>
#include <cstdint>

class THarm_RS;

// i as above; 0 also while the list selects nothing.
int32_t WybranyIndeksHarmonogramu();
// The decimal places of the schedule window's edit, 0 .. 10.
int32_t MiejscaPoPrzecinkuRaportow();
// Entry i - 1 of the current list; nullptr for i < 1 or past its end.
THarm_RS* WybranyHarmonogramListy(int32_t i);

// Menu "Raporty".
void Kalendarze1Click();
// An empty line, "Lista kalendarzy zasobów:" and the busy lists of the
// displayed schedule's resources, in one update; nothing without one.
void kalendarzezzasobw1Click();
// "Zlecenia i procesy:" and every order with its processes, in one update.
void Wszystkie1Click();
void Samezlecenia1Click();
void wgkryteriw1Click();
void wgekspertw1Click();
void Inne1Click();
void Infsystemowe1Click();

// Submenu "Harmonogram".
void byMachines1Click();
void wgStanowisksameoperacje1Click();
void byWorkers1Click();
void wgPracownikwsameoperacje1Click();
void byOrders1Click();
void Kolejnooperacji1Click();
void Kolejnoprocesw1Click();
void Zleceniazgodnodat1Click();
void Stanowiskazgodnodat1Click();
// The parameter report of the displayed schedule, from i = 2 on.
void Szczegy1Click();
void mniParametrylistyharmonogramow1Click();
void Listaharmonogramw1Click();
void rappracown1Click();
void Obcieniestanowisk1Click();
void Listaocenharmonogramw1Click();

// The lines of the parameter report of wh over its scheduled orders, with
// the decimal places given: an empty line, "Schedule " and the short
// description, the line of measures and one line per order.
QStringList ParametryHarmonogramu(THarm_RS& wh, int32_t miejsca);
// "List of schedules:" and, for each schedule of the current list, five
// spaces and its full description.
QStringList ListaHarmonogramow();

// The coverage report's four lines: "MODEL;" with the model's full name,
// the type check's and the instance walk's reports, and the "KATALOG;" line
// naming the folder the model files were dumped into.
QStringList RaportPokryciaModelu();
// Those lines saved as a report file; returns the file's full path (empty
// when it could not be written, which was then told).
QString testPokrycieModelu1Click();
