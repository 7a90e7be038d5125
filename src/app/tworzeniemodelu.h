// "Utwórz" of the model generator: the counts read from the generator
// window's edits, the settings saved, the package started with a new random
// model, and the model prepared for scheduling. The window reads its
// controls into the order below and selects its pages afterwards.
#pragma once
#include <QString>
#include <cstdint>

struct TZamowienieModelu {
    // The count edits' texts; a text that is not an integer keeps the
    // central object's current count.
    QString LStanowisk;
    QString LProcesow;
    QString LOperacjiMin;
    QString LOperacji;
    QString LZlecen;
    QString LGrupPracownikow;
    QString LPracownikow;
    // "Kalendarz szczegółowy" with the number of 8-hour shifts.
    bool KalendarzSzczegolowy = false;
    uint16_t LiczbaZmian = 1;
};

// Step one of the creation: the counts stored as the edits give them, each
// at least 1, the maximum operations at least the minimum.
void ZapiszLiczbyGeneratora(const TZamowienieModelu& zamowienie);

// The counts stored (each at least 1; the maximum operations at least the
// minimum), the settings saved, the package "RPX" started; then, only when
// a model was built and Stop is clear, the model named "bez nazwy", its
// first calendar made a standard week of the shifts asked for, every
// navigation node marked valid unchecked, and the List rule and the random
// search switched on. True when the model was built and prepared.
bool UtworzModelZGeneratora(const TZamowienieModelu& zamowienie);
