// What the descriptions of a scheduled order and process read, taken at
// one moment: the build record keeps them and formats its lines when read
// (see Opis and OpisZFaktow in opisyharmonogramu.h).
#pragma once
#include <QString>
#include <cstdint>

// An order's.
struct TFaktyOpisuHZlecenia {
    QString zlecenie;
    QString nazwa;
    QString nazwaProcesu;
    QString procesGlowny;
    int32_t NrPartiiTr = 0;
    int32_t BgnDate = 0;
    int32_t DueDate = 0;
    int32_t stan = 0;
    bool maZlecenie = false;
};
// A process's.
struct TFaktyOpisuHProcesu {
    QString proces;
    QString zlecenie;
    QString poprzedniki;
    QString nastepniki;
    int32_t Luz = 0;
    int32_t ES = 0;
    int32_t EF = 0;
    int32_t LS = 0;
    int32_t LF = 0;
    int32_t NajwczesniejszaDataRozpoczecia = 0;
    int32_t NajpozniejszaDataZakonczenia = 0;
    int32_t CzasRozpoczecia = 0;
    int32_t CzasZakonczenia = 0;
    int32_t stan = 0;
    bool maMiaryLuzu = false;
    bool Ustawiony = false;
};
