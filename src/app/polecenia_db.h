// The external-data window's own behaviour, headless: which client tabs the
// data-owner key shows, storing the key, what the window shows when it
// opens, and the progress of the database imports.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The keyed client tabs, in the order their keys are tried: key and the
// tab's object name. "TabSheet_ObslugaXLS" has a key but always shows.
struct TZakladkaKlucza {
    const char* Klucz;
    const char* Zakladka;
};
inline constexpr TZakladkaKlucza kZakladkiKluczy[] = {
    {"wendax", "TabSheet_Wendax"}, {"wirta", "TabSheet_wirtaS"},  {"Tadrel", "Tabsheet_Interfejs_YV"},
    {"DQF", "TabSheet_DQF"},       {"kelu", "TabSheet_Kelu"},     {"UV", "TabSheet_Perdun"},
    {"fd", "TabSheet_FireDac"},    {"xls", "TabSheet_ObslugaXLS"}};

struct TWidokZakladek {
    // The keyed client tabs that show; the others are hidden.
    QStringList Widoczne;
    // The tab the key makes the active page; empty for none.
    QString Aktywna;
};
// Keys compare exactly, letter case counting.
TWidokZakladek WidokZakladek(const QString& klucz);

// "OK": the key in the code page of the system's files (a character outside
// it becomes "?"), cut to 40 characters, into O_S.Zakladka; then the INI
// file is written.
void ZapiszWlascicielaDanych(const QString& tekst);

// The window shown: the start-up part of the INI file again and the ledger
// settings into the window's state. Returns the owner key to show.
QString PokazanieFormDb();

// The progress of a database import: O_S._poz of O_S._count in percent
// (nearest, halves to even; 0 while _count is 0), and the status text.
int32_t ProcentPostepuDb();
QString TekstPostepuDb();
