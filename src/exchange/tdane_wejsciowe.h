// The holder of the LEKIN data, one for the life of the central object:
// the machine and job records read so far, and the external-data window's
// controls those reads write.
#pragma once
#include <QString>
#include <memory>

#include "exchange/kontrolkilekina.h"
#include "exchange/tdane_z_lekina.h"

class TDane_Wejsciowe {
public:
    // Null until the first machine, job or sequence file is read.
    std::unique_ptr<TDane_z_Lekina> DaneLekina;
    TKontrolkiLekina Kontrolki;
    // Where the schedules listed last came from: "Lekina" after a sequence
    // file.
    QString SequenceSource;

    TDane_Wejsciowe();
    ~TDane_Wejsciowe();

    // The LEKIN data, made when there are none.
    TDane_z_Lekina& Lekina();

    // Read a machine or job file and append its records. A file that cannot
    // be read whole is named in a message, adds nothing and gives false; a
    // missing file gives false quietly.
    bool PobierzDaneM_FormatLekina(const QString& plik);
    bool PobierzDaneJ_FormatLekina(const QString& plik);
};

// The one holder: the central object makes it when it is made and frees it
// with itself; null outside that life.
TDane_Wejsciowe* Dane_Wejsciowe();
void UtworzDane_Wejsciowe();
void UsunDane_Wejsciowe();
