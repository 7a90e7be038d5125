// How workbook files spell cell addresses and characters XML cannot carry.
#pragma once
#include <QString>
#include <QStringView>

// "A" for 1, "Z" for 26, "AA" for 27, "XFD" for 16384.
QString NazwaKolumny(int kolumna);
// "B3" as row 3, column 2. False for anything else, also for a reference
// beyond XFD1048576 or a row 0.
bool CzytajAdres(QStringView adres, int& wiersz, int& kolumna);
QString Adres(int wiersz, int kolumna);

// _xHHHH_ stands for the character of that code; "_x005F_" keeps a literal
// underscore before a text that would read as an escape.
QString OdkodujX(const QString& tekst);
// Control characters XML cannot carry, and underscores that would start an
// escape, written as escapes.
QString ZakodujX(const QString& tekst);
