// The database tab "Tabele DB" of the external-data window, headless: the
// open database session, the mapping grids, the rows of the table looked
// at, and the commands of the tab. The session lives while the window does;
// closing the window, closing the program and a stopped computation let go
// of it, and the next read opens the same file again.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/sesjabazy.h"
#include "platform/tstringgrid.h"

class TStanForm_db;

struct TTabeleDB {
    std::shared_ptr<TSesjaBazy> Baza;
    // The mapping: tables, and the columns of the table selected.
    TStringGrid StringGrid1{QStringLiteral("StringGrid1")};
    TStringGrid StringGrid2{QStringLiteral("StringGrid2")};
    // The rows of the table looked at: field names in row 0.
    TStringGrid DBGrid1{QStringLiteral("DBGrid1")};
    // The database's tables ("Select table") and a table's columns ("Select
    // column"). The tables also go to the shared "select table" list.
    QStringList ComboBox2;
    QStringList ComboBox3;
    // The window caption the last open left; empty while none was tried.
    QString Caption;
};

// "1. Otwórz plik bazy": the caption "Database: None"; the file chosen in
// OpenDialog1 becomes O_S.NazwaPlikuBazy and is opened; its tables fill
// the table lists, the caption becomes the file name and the mapping file
// beside it is read. A file that cannot be opened is named in a message and
// leaves no database open.
void OtworzPlikBazy(TStanForm_db& s);
// "2. Plik .conf": the mapping file chosen in the main window's open dialog
// (filter 9) is read.
void CzytajPlikKonf(TStanForm_db& s);
// "& conf": the mapping is written beside the open database.
void ZapiszPlikKonf(TStanForm_db& s);
// A table chosen in "select table": its rows into DBGrid1, columns fitted;
// an empty name only empties the grid. True when the table was read.
bool PokazTabeleDB(TStanForm_db& s, const QString& tabela);
// "Select table" changed: the table shown, its columns into ComboBox3.
void ComboBox2Change(TStanForm_db& s, const QString& tabela);
// A table or column name chosen over the current cell of the table or the
// column grid goes into that cell and into the mapping; an empty one
// changes nothing.
void ComboBox2Exit(TStanForm_db& s, const QString& wybrana);
void ComboBox3Exit(TStanForm_db& s, const QString& wybrana);
// A cell of the table grid selected: the mapping of that row's table shown.
void StringGrid1SelectCell(TStanForm_db& s, int wiersz);
// Double click in the table grid: false, after "Nie połączono z bazą
// danych!" when no database was opened; otherwise whether the current cell
// takes a table name (column 1).
bool StringGrid1DblClick(TStanForm_db& s);
// Double click in the column grid: when the table grid's current row names
// a table and the current cell is in column 1, the table is shown and its
// columns fill ComboBox3; true then.
bool StringGrid2DblClick(TStanForm_db& s);
// Each column of a rows grid as wide as its title or its widest value,
// plus 8 pixels.
void AutoFitDBGridColumns(TStringGrid& g);
// "3. Pobierz dane": OpenDialog1's filter index 1, then the generic import
// from the open database with the mapping in force, in place of the open
// model. Without a database "Nie połączono z bazą danych!" and nothing
// changes. True when the model was imported.
bool PobierzDaneDB(TStanForm_db& s);
// The open dispatcher's reader of ".ado": the generic import into the
// emptied model from the database open in the external-data window; with
// that window closed or no database open, a message and false (the
// dispatcher then keeps the open model). The name serves no other purpose.
bool CzytajDaneADO(const QString& plik);
// The main window's "Dane: ADO (*.mdf)": with a database open in the
// external-data window, the question "Czy nadpisać dane w bazie: <file>?";
// OK saves the model into it and says "Dane zostały zapisane." when the
// save succeeded; Cancel says "niezapisane". Without a database "Database
// is not connected"; an Access file is refused as read-only before the
// question.
void ZapiszDaneDoBazyDB();
// The session on O_S.NazwaPlikuBazy, opened again when it was let go;
// throws EBazaDanych "Nie połączono z bazą danych!" when no file was opened.
TSesjaBazy& SesjaTabelDB(TTabeleDB& t);
// Lets go of the database (the window's RozlaczPolaczenie).
void RozlaczBazeDB(TStanForm_db& s);
