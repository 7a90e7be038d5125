// Any string grid of the program as a ";"-separated text file.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class TStringGrid;

// The row's cells joined by ";": a cell with a blank or another character up
// to 32, a ";" or a double quote is quoted, its quotes doubled; a row of one
// empty cell is two double quotes.
QString WierszCsv(const QStringList& komorki);
// The chosen name, with ".csv" appended unless the file name already ends
// in exactly ".csv" (letter case counts).
QString NazwaPlikuCsv(const QString& wybrana);

// Asks for a file and writes every row of the grid (fixed rows included) in
// Windows-1250 with CR LF line ends; nothing for a null grid or on cancel.
// Throws EInOutError when the file cannot be written.
void SaveGridAsCsv(const TStringGrid* grid);

// Shows (true) and takes back (false) the hourglass cursor; the windowed
// program fills it, headless it is empty.
std::function<void(bool)>& HakKursoraKlepsydry();
