// The readable dump of an ERP input tree, written beside an import for
// diagnosis: one line per row, "Tak"/"Nie" for flags, the per-cent values in
// the user's decimal form, Windows-1250, CR LF.
#pragma once
#include <QString>
#include <QStringList>

class TDaneWejsciowe;
class TGrupa;

// The lines of one group: its own line, a line per resource and, under a
// resource with a dependent group, that group's lines (label "wGrupa
// zależna ", the indent three times over).
void DescribeInputGroup(const TGrupa& grupa, QStringList& linie, const QString& etykieta, const QString& wciecie);

// The lines of the whole dump of a tree (none for a missing tree).
QStringList OpisDanychWejsciowych(const TDaneWejsciowe* dane);

// Writes the lines of a dump to the named file in Windows-1250 with CR LF,
// making its folder when missing. A dump that cannot be written is noted in
// the run log ("nie zapisano zrzutu " + opis + ...) and ends nothing: false.
bool ZapiszZrzutAPS(const QStringList& linie, const QString& nazwaPliku, const QString& opis);

// Writes the dump to the named file, making its folder when missing. A dump
// that cannot be written is noted in the run log and ends nothing: false.
bool WriteApsInputDump(const TDaneWejsciowe* dane, const QString& nazwaPliku);
