// The disturbance event table: one for the whole run. It keeps the current
// time of the rescheduling world, in time units (Czas) and as a date-time
// (CzasDT); writing either updates the other and the main window's display
// of the current time. Starts computed after a disturbance are not earlier
// than Czas.
//
// The events themselves (their list, adding, picking the next one and
// accepting it) join this unit with the disturbance handling.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/tdatetime.h"

// Shows the current time ("(units) date-time") where the application wants
// it: the main window's status bar.
std::function<void(const QString&)>& HakPokazCzasuTablicyZdarzen();

class TTablicaZdarzen {
public:
    int32_t LiczbaInstancjiZaklocen = 0;
    int32_t Ofset = 0;
    bool WprowadzanieZdarzeniaDoSystemu = false;

    // Czas := 0 through the property, so CzasDT is time zero and the
    // display is written. While the table lives it is the programme's
    // event-table time.
    TTablicaZdarzen();
    ~TTablicaZdarzen();
    TTablicaZdarzen(const TTablicaZdarzen&) = delete;
    TTablicaZdarzen& operator=(const TTablicaZdarzen&) = delete;

    // Empties the table with the model; the time and the event count stay.
    void Czyszczenie();

    int32_t Czas() const { return czas_; }
    // CzasDT := time zero plus v time units.
    void SetCzas(int32_t v);
    TDateTime CzasDT() const { return czas_dt; }
    // Czas := the whole time units between time zero and d (a distance,
    // never negative).
    void SetCzasDT(TDateTime d);

private:
    void PokazCzas() const;

    int32_t czas_ = 0;
    TDateTime czas_dt;
};
