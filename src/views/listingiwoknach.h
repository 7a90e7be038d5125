// The schedule listings that write into windows themselves: the schedule
// by workers, appended to the report window, and the schedule by orders
// in a grid, one row per field.
#pragma once

class THarm_RS;
class TStringGrid;

// The title, the caption and, for each worker, "Pracownik: <worker>" and
// one line per complement of each placed operation field (and of each
// break with zPrzerwami) on it, in start order; the workers' field lists
// stay sorted by start. One update of the report window.
void ZajetoscPracownikowDoR2(THarm_RS& wh, bool zPrzerwami);

// 12 columns, the headings and one row per field of the orders' processes
// in list order, numbered from 1; rows are added as needed, and rows past
// the last field keep what they held.
void HarmonogramDoSGByOrders(const THarm_RS& wh, TStringGrid& sg);
