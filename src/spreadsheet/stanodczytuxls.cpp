/*
 * Constructs the read's state, handing the grid its member name.
 */
#include "spreadsheet/stanodczytuxls.h"

TStanOdczytuXLS::TStanOdczytuXLS() : StringGrid_FDMemTable(QStringLiteral("StringGrid_FDMemTable"))
{
}
