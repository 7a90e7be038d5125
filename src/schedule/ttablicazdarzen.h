// The disturbance event table: one for the whole run. It keeps the events
// (a machine breakdown stops a workstation for a while, an operation
// disturbance interrupts one operation) in order of occurrence, picks the
// next one to bring into the system, accepts or rejects it against the
// displayed schedule and hands an accepted one to the reaction base.
//
// It also keeps the current time of the rescheduling world, in time units
// (Czas) and as a date-time (CzasDT); writing either updates the other and
// the main window's displays of the current time. Starts computed after a
// disturbance are not earlier than Czas.
//
// Ownership: the table owns its events; BiezaceZdarzenie, the fields and
// schedules only refer to them.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/opisklas.h"
#include "platform/tdatetime.h"

class TStringGrid;
class TTablicaZdarzen;

// One disturbance, as the main window's disturbance grid described it.
class TZdarzenie : private TObiektRejestrowany<TZdarzenie> {
public:
    static TOpisKlasy OpisKlasy();

    int32_t CzasWystapienia = 0;
    int32_t PrzewCzasTrwZakl = 0;
    bool Zalatwione = false;
    // "Machine Breakdown" or "Operation dist." (resource texts).
    QString TypZaklocenia;
    QString Opis;
    // "D" and the event's number.
    QString IdZakl;
    QString IdHStanowiska;
    QString IdHZlecenia;
    QString IdHProcesu;
    // The operation's Kod.
    QString IdOperacji;
    QString KodReakcji;

    // From column 1 of the disturbance grid: type, workstation, order,
    // process, operation, occurrence and duration (integers, 0 when not
    // one) in rows 0 to 6, the description in row 8.
    TZdarzenie(int32_t IdZaklocenia, const TStringGrid& SG_Disturbance);
    // A blank event (all fields zero or empty), as the model reader makes it.
    TZdarzenie() = default;
};

// The event being brought into the system, or nullptr. It always points
// into the event table.
extern TZdarzenie* BiezaceZdarzenie;

// What the table shows in windows and hands on; the application and the
// reaction base fill these while they exist, and an empty slot does nothing.
struct TPowiazaniaTablicyZdarzen {
    // The main window's displays of the current time.
    std::function<void(const TTablicaZdarzen&)> PokazCzas;
    // The schedule window's menu item "nowe Zdarzenie" on (True) or off.
    std::function<void(bool)> WprowadzZdarzenieEnabled;
    // The reaction base builds the schedule variants of BiezaceZdarzenie.
    std::function<void()> TworzenieListyWariantowH;
};
TPowiazaniaTablicyZdarzen& PowiazaniaTablicyZdarzen();
// Switches "nowe Zdarzenie" through its slot.
void WprowadzZdarzenieEnabled(bool wlaczone);

class TTablicaZdarzen : private TObiektRejestrowany<TTablicaZdarzen> {
public:
    static TOpisKlasy OpisKlasy();

    // Events entered since creation; Czyszczenie keeps it, so numbering
    // goes on.
    int32_t LiczbaInstancjiZaklocen = 0;
    int32_t Ofset = 0;
    QStringList ListaTypowZaklocen;
    // Owned, ascending by CzasWystapienia after every addition.
    std::vector<std::unique_ptr<TZdarzenie>> ListaZdarzen;
    bool WprowadzanieZdarzeniaDoSystemu = false;

    // Czas := 0 through the property, so CzasDT is time zero and the
    // display is written. While the table lives it is the programme's
    // event-table time and tells when a disturbance is over.
    TTablicaZdarzen();
    ~TTablicaZdarzen();
    TTablicaZdarzen(const TTablicaZdarzen&) = delete;
    TTablicaZdarzen& operator=(const TTablicaZdarzen&) = delete;

    // Frees the events, last first, and forgets the current event; the
    // time and the event count stay.
    void Czyszczenie();

    // The next event from the grid: the count goes up, the event takes its
    // number and joins the end of the list. The list is not sorted here.
    TZdarzenie& DodajZdarzenie(const TStringGrid& SG_Disturbance);
    // Ascending by occurrence; equal times keep their order of entry.
    void SortujZdarzenia();

    // The first event not handled. Nil silently from an empty table, with
    // the message "TTablicaZdarzen.ZnajdzZdarzenieNiez = false" when all
    // are handled. When it is the last event, or there is none, "nowe
    // Zdarzenie" is switched off.
    TZdarzenie* ZnajdzZdarzenieNiez();
    // BiezaceZdarzenie := the next event; when there is one and it is
    // accepted the reaction base builds its variants (True). Otherwise
    // False, and the reaction base is not called.
    bool ZdarzenieDoSystemu();
    // Whether the current event stands against the displayed schedule: a
    // machine breakdown always, an operation disturbance only when that
    // schedule runs the operation at that time. A rejected event is marked
    // handled and reported by its position ("zdarzenie nr <n> nie zostało
    // uwzględnione"), also without a displayed schedule.
    bool ZdarzenieNieOdrzucone();

    // "...", one line per event (or "There are no Events!"), "...".
    QStringList ListaZdarzenDoMemo() const;

    int32_t Czas() const { return czas_; }
    // CzasDT := time zero plus v time units.
    void SetCzas(int32_t v);
    TDateTime CzasDT() const { return czas_dt; }
    // Czas := the whole time units between time zero and d (a distance,
    // never negative).
    void SetCzasDT(TDateTime d);
    // "(<Czas>) <CzasDT as a date-time text>".
    QString OpisCzasu() const;

private:
    void PokazCzas() const;
    int32_t PozycjaZdarzenia(const TZdarzenie* E) const;

    int32_t czas_ = 0;
    TDateTime czas_dt;
};
