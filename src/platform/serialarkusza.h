// Spreadsheet date serials and the program's TDateTime, converted here and
// nowhere else.
//
// In the 1900 system a serial counts days from 1900-01-01 as 1 and takes
// 1900 for a leap year: serial 60 is a 29 February that never was. From
// serial 61 (1900-03-01) on, serial and TDateTime are the same number; below
// it the serial is one day behind. A serial below 1 is a time of day alone
// and stays as it is. In the 1904 system serial 0 is 1904-01-01.
#pragma once
#include "platform/tdatetime.h"

// Serial 60 gives 1900-03-01, the day after the 28th.
TDateTime SerialNaDateCzas(double serial, bool system1904 = false);
// The 1900-system serial of a moment (the inverse of the above).
double DateCzasNaSerial(TDateTime wartosc);
