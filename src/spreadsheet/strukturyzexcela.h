// Models built from the grids the client workbooks were read into: the
// machines and processes workbooks of "Excel M + P" (work centres with a
// weekly calendar, processes of one operation per row, an order each), and
// the fresh model the LEKIN step starts from. The process templates of the
// processes-by-workstations sheet are in wzorcekelu.h. Each build replaces
// the open model.
#pragma once
#include <QString>
#include <cstdint>

class TStringGrid;
struct TStanArkuszyKlienta;

// The opening steps of a model from outside data: the JSON mode on, the run
// log line and its time base, time zero now in minutes, the model emptied
// and a skeleton of one calendar built. False when the skeleton was not
// built (a Stop left set, for the LEKIN step that keeps it).
bool OtwarcieModeluZArkusza(const QString& wpisLogu, bool zerujStop);

// The settings profile of a model built from a workbook: several machines
// allowed, the package "RPX", workers, calendars and set-up times used,
// positive periods kept to the calendar, the list size 100; the predecessor
// sort, the backward second pass and the calendar weeks as given. The
// order imports leave workers, calendars and set-up times unused
// (uzywajZasobow false).
void UstawProfilModeluZArkusza(const QString& metodaSortowania, bool forceBackward, int32_t liczbaTygodni,
                               bool uzywajZasobow = true);

// The settings both workbook builds leave (the INI file read afterwards
// overrides those it holds), the model name, the package interface and the
// navigation nodes marked without the data checks.
void ZamkniecieModeluZArkusza(const QString& nazwaModelu, bool uzywajZasobow = true);

// "Odczytano dane z wiersza: " ... into Label10 and the gauge at
// wiersz * 100 / the grid's row count.
void PostepBudowyZArkusza(TStanArkuszyKlienta& stan, const TStringGrid& SG, int32_t wiersz);

// The gauge at 100, the orders' process instances refreshed and the orders
// grid filled again, then the message.
void OdswiezenieZlecenZArkusza(TStanArkuszyKlienta& stan, const QString& komunikat);

// After the rows: the date-time twins, the gauge at 100, the orders' process
// instances refreshed and the orders grid filled again, then the message.
void ZakonczenieBudowyZArkusza(TStanArkuszyKlienta& stan, const QString& komunikat);

// The criteria groups back to the defaults, and "Grupa MTS " (5), "Grupa
// MTO " (6) and "Grupa ETO " (7) added with every switch on but bYvLpc.
void GrupyKryteriowRodzajowZlecen();

// "2. Import danych TPX - zlec.": the machines grid (rows from 2: work
// centre id in column 1, minutes a weekday in column 3, 60 when no integer)
// and the processes grid (rows from 2: process id in column 1, hours in
// column 2, work centre in column 4, description in column 9). A time that
// is no decimal number stops the build with a message naming the row and
// the cell; what was built so far stays. False then, true when the build
// went through.
bool TworzenieStrukturZExcela(TStanArkuszyKlienta& stan);

// "Dalej" of the LEKIN tab: a fresh model of one calendar. False, with the
// reason shown, when it could not be made.
bool WczytajDaneZeStrukturyLekina();
