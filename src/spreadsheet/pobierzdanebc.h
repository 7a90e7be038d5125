// Reads a resource register back into the resources' ledgers and into the
// grid that shows it: each row of the sheet "BlockChain records" (the first
// sheet when the workbook has none of that name) becomes a block appended
// to the ledger of the workstation or worker it names.
//
// Every row is parsed whole before its block is made, so a bad row adds
// nothing: a row naming no known resource, or whose "BInt" or "EInt" is no
// integer, is skipped, the reading goes on to the end of the used range,
// and the skipped rows are listed once in the report window. A workbook
// that cannot be read or whose sheet lacks the 18 register columns changes
// nothing and says why.
//
// The rating range becomes the smallest start and the largest end read
// (0 and 0 for no block), and the block counter the largest of itself and
// every Block ID read, so the next new block cannot repeat an id. At the end
// the ledger settings go to the external-data window and "koniec
// wczytywania " with the file name is shown.
#pragma once
#include <QString>

class TStringGrid;

// True when the sheet was read (rows may have been skipped).
bool PobierzDane_BC(TStringGrid& SG, const QString& plik);

// The name of the register sheet.
inline const char* const kArkuszRejestruBC = "BlockChain records";
