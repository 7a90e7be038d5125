// Saving a picture of every schedule of a list: the current list (each
// file named by its algorithm and short description) or the history of
// changes (numbered "#000"). The folder and format are asked once; the
// progress window's bar follows; the chosen schedule is drawn again at the
// end.
#pragma once
#include <QString>
#include <functional>

// The picture filter, by filter index from 1: the two metafile formats
// stand as SVG and PDF.
extern const char* const kFiltrSeriiWykresow;

// Writes the drawn chart to the file in the format of the filter index;
// false when it failed.
using TZapisWykresu = std::function<bool(const QString& plik, int filtr)>;

// The name of schedule i's picture without its extension.
QString NazwaPlikuSerii(const QString& podstawa, bool historia, int i, const QString& algorytm,
                        const QString& opis);

// False when the dialog was cancelled or a picture could not be written.
bool ZapiszSerieWykresow(bool historia, const TZapisWykresu& zapisz);
