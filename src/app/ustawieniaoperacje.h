// Presets and defaults of the settings records, and the ant-colony settings
// in their grid. The central object's operations of the same names forward
// here.
#pragma once
#include "app/ustawienia.h"

class TStringGrid;

// Random (losowo) or uniform generator data; BrakNawrotow stays as it is.
void UstawienieParametrowGeneratoraDanych(Ustawienia_Generator& ust, bool losowo);

void AlgMrowkowySetDefalutValues(Ustawienia_INI_Mrowki& ust);

// Heading row and one row per parameter: name, value (reals in the regional
// number format).
void AlgMrowkowyValuesToSG(const Ustawienia_INI_Mrowki& ust, TStringGrid& sg);
// Reads column 1 back; a cell that is not a number of its field's kind
// leaves that field as it was.
void AlgMrowkowyValuesFromSG(Ustawienia_INI_Mrowki& ust, const TStringGrid& sg);
