// Text reports saved as files: under the user's Documents folder in
// "ZoRV/Raporty", named after the data set's short comment and the moment,
// in Windows-1250 with CR LF line ends. An earlier report is never
// overwritten: a name already taken gets "_2", "_3", ... before ".txt".
#pragma once
#include <QString>
#include <QStringList>

#include "platform/tdatetime.h"

// Year, month, day, "_", hour, minute, second, each in decimal without
// leading zeros, directly after each other ("2024111_905").
QString ZnacznikCzasuRaportu(TDateTime moment);

// The comment made a safe file-name part, "_", the stamp of the moment and
// ".txt".
QString NazwaPlikuRaportu(const QString& komentarz, TDateTime moment);

// The reports folder "ZoRV/Raporty" under the Documents folder, with every
// missing folder on its path made; the current folder when the Documents
// folder is unknown or the folder cannot be made.
QString FolderRaportow();

// Saves the lines as a report of that comment and moment and returns the
// file's full path. Throws EInOutError when it cannot be written.
QString ZapiszRaport(const QStringList& linie, const QString& komentarz, TDateTime moment);

// Saves the lines as the file at sciezka, in Windows-1250 with CR LF line
// ends, replacing what it held. Throws EInOutError when it cannot be
// written.
void ZapiszLinie(const QString& sciezka, const QStringList& linie);

// Makes the folder Sciezka/katalog (one level) unless it exists; throws
// EInOutError when that fails.
void UtworzKatalogJesliNieMa(const QString& Sciezka, const QString& katalog);

// A stamp for file names: ZnacznikCzasuRaportu of now, "_" and the reading
// of a high-resolution counter.
QString BiezacyDataCzasToString();
