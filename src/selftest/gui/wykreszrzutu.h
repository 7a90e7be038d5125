// A chart of the schedule window rendered for the documentation: off
// screen, at the given pixel size, with documentation font sizes, an
// optional traced order, rows and time range; a text dump beside the
// picture gives the pixel rows and bars for callouts. Every setting changed
// for the picture is given back.
#pragma once
#include <QString>

class QObject;

// Writes <katalog><plik> (PNG) and its dump (".txt"); true with the detail,
// or false with the reason.
bool CaptureChart(QObject* wykres, const QString& parametry, const QString& katalog, const QString& plik,
                  QString& opis);
