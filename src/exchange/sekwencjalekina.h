// LEKIN sequence files: a schedule written as one that LEKIN can show, and
// the schedules of one read back into a list.
#pragma once
#include <QByteArray>
#include <QString>

#include "platform/dialogservice.h"

class THarm_RS;
class TDane_Wejsciowe;

// The file of one schedule: its short caption, a random colour, and per
// scheduled workstation its code and the production order ("P" + instance
// number) of each of its fields that is not a break. Windows-1250, CR LF.
QByteArray TekstSEQ_FormatLekina(const THarm_RS& wh);
// Writes that text; the target is replaced only once the whole file is
// written. False, with the reason, on failure.
bool ZapisSEQ_FormatLekina(const THarm_RS& wh, const QString& plik, QString* blad = nullptr);
// Asks for the file (the dialog on its "*.seq" entry, 6) and writes there;
// a failure is shown.
void ZapiszDaneSEQ_FormatLekina(const THarm_RS& wh, TFileDialogRequest& dialog);

// Appends the schedules of a sequence file, each with its machines, to the
// LEKIN data and lists all their names in the table combo. A file that
// cannot be read adds nothing, is shown and gives false.
bool CzytajSEQ_FormatLekina(TDane_Wejsciowe& dane, const QString& plik);
// Asks for the file (the dialog on its "Lekin seq file" entry, 6) and reads
// it; then, read or not, the batches are numbered and the schedules shown.
void PobierzDaneSEQ_FormatLekina(TDane_Wejsciowe& dane, TFileDialogRequest& dialog);
