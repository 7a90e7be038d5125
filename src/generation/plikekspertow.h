// The experts' text file: one value a line, CR LF, Windows-1250, numbers
// written with the regional decimal separator and read with either a comma
// or a point, so a file moves between machines of both settings.
//
// Written (first line "wersja=1"): the number of experts, the number n of
// criteria of an expert, then per expert its name and its weight as the
// shortest decimal text, and per criterion its name, its weight and its n
// importance degrees, each with two decimals ("0.00").
//
// Read: that layout, and the older one without the version line: the
// number of experts, n, then per expert its name (its weight stays 1) and
// per criterion its name, a line of no use, the transformation parameters
// a, g1, g2 and b, its weight and its n importance degrees. Each expert
// read starts as a new expert with the sixteen standard criteria; the file
// overwrites them in order (criteria beyond the sixteenth are read and
// dropped).
#pragma once
#include <QStringList>
#include <memory>
#include <vector>

#include "generation/tekspert.h"

class TBaza_Kryteriow;

// The lines of the file for the base's experts.
QStringList TekstEkspertow(const TBaza_Kryteriow& baza);
// The experts of a file's lines, in either layout; throws EConvertError
// when a count or a number is not one or the lines end too soon.
std::vector<std::unique_ptr<TEkspert>> EksperciZTekstu(const QStringList& linie);

// Asks for the file in the save dialog and writes the experts; False when
// cancelled or after "Nie udalo sie zapisac kryteriów :(" when the file
// cannot be written (a file that was there stays as it was).
bool ZapisEkspertowDoPliku(const TBaza_Kryteriow& baza);
// Asks for the file in the open dialog and replaces all experts by the
// file's, with "Gproc.DodanoEksperta"; False when cancelled or after "Nie
// udalo sie pobrac danych do bazy kryteriów" when the file cannot be read,
// and then the experts stay as they were.
bool DaneEkspertowZPliku(TBaza_Kryteriow& baza);
