// One entry of a schedule's problem list: weight (1 error, 2 warning,
// 3 information), the start of the field concerned (-1 when none), the code
// and the texts that name the order, operation and workstation.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/fielddescriptor.h"

class TOperacjaZlec;

class TProblemHarm {
public:
    int32_t Waga = 0;
    int32_t Czas = 0;
    // After a merge several codes joined by ", ".
    QString Kod;
    QString IdZlecenia;
    QString IdOperacji;
    QString KodOperacji;
    QString NazwaOperacji;
    QString IdStanowiska;
    QString Opis;
    QString Przyczyna;
    QString Podpowiedz;
    TOperacjaZlec* wOperacjiZ = nullptr;

    static const TFieldTable<TProblemHarm>& Pola();
};
