// Moving time zero. Every dated time of the model is held twice, as a
// count of time units from time zero and as a date-time; when time zero
// moves, the date-times stay where they are in real time and every count is
// taken again from its date-time, all at once (PrzesunCzasZero).
//
// A reader that meets dates before time zero reports them to a
// TKorektaCzasuZero while it reads and applies it once, after its last row,
// so every row is read under the same time zero.
//
// Cyclic periods are not moved: their counts are places in the weekly
// pattern, which starts at time zero wherever it is.
#pragma once
#include <QString>
#include <functional>

#include "model/tokres.h"
#include "platform/tdatetime.h"

class TBazaKalendarzy;
class TSystemProdukcyjny;

// The parts of the model beside the calendar base that hold such times.
// Each slot is filled while its singleton exists and re-anchors its counts
// from their date-times under the current time zero.
struct TPrzeliczanieCzasow {
    // The resources' own breaks: PrzeliczCzasyZasobow of the system.
    std::function<void()> SystemProdukcyjny;
    // Orders, process instances and operation-instance limits.
    std::function<void()> ProgramProdukcji;
};
TPrzeliczanieCzasow& PrzeliczanieCzasow();

// Counts from date-times under the current time zero.
void PrzeliczCzasyOkresow(TListaOkresow& lista);
// The dated periods of every calendar.
void PrzeliczCzasyKalendarzy(TBazaKalendarzy& baza);
// The own breaks of every workstation and worker.
void PrzeliczCzasyZasobow(TSystemProdukcyjny& system);

// Sets time zero and re-anchors the calendar base (BazaKalendarzy()) and
// every filled slot.
void PrzesunCzasZero(TDateTime nowyCzasZero);

// The earliest date a reader met before time zero.
class TKorektaCzasuZero {
public:
    // Notes a start; only one before time zero (and before any noted) counts.
    void Zglos(TDateTime poczatek);
    // When a start was noted: moves time zero there and shows the message
    // followed by the new time zero; True then.
    bool Zastosuj(const QString& komunikat);
    // The same with the message made after the move, when it describes the
    // re-anchored model.
    bool Zastosuj(const std::function<QString()>& komunikat);

private:
    bool jest_ = false;
    TDateTime najwczesniejszy_;
};
