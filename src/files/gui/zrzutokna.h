// The picture of the main window that a problem report carries, and the
// check that warns when the picture shows nothing.
#pragma once
#include <QImage>
#include <QString>

class QWidget;

// The window as a 24-bit picture of its size; a null image when there is
// no window, it is minimised or hidden, or it has no area.
QImage MainWindowSnapshot(const QWidget* okno);
// Takes the main window's picture into the report's snapshot (PNG) and
// returns it; a null image, and no snapshot, when there is none.
QImage ZrobZrzutOknaGlownego();

// Whether the picture looks like one colour: the centre pixel compared with
// 100 pixels spread over the picture. A null image counts as uniform.
bool IsUniformImage(const QImage& obraz);

// The warning a full report's result text ends with when its picture is
// missing or of one colour; empty when the picture is fine.
QString UwagaZrzutu(const QImage& zrzut);

// A report without a failure with the main window's picture, for the
// built-in tests: a full report's result text ends with the warning when
// the picture is missing or of one colour. The writer's result.
bool WriteReportWithSnapshot(bool anonimowy, const QString& plik, QString& wynik);
