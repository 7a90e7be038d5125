// The data checks: a disturbance typed into the main window's disturbance
// grid before it becomes an event, and loops in the programme window's
// process-structure grid before the processes are taken from it. One
// instance, a model singleton of the central object (F_K()).
//
// The disturbance grid holds its values in column 1: 0 type, 1 workstation,
// 2 order, 3 process, 4 operation, 5 begin time, 6 duration (integers of
// time units), 7 the operation's Gantt number, 8 description. In the
// structure grid process i has row i and column i, and "x" or "X" in column
// c, row r means that process r comes before process c.
#pragma once
#include <cstdint>
#include <vector>

class THarm_RS;
class TStringGrid;

class TF_K {
public:
    // The rows of the processes on the current path of the loop search.
    std::vector<uint16_t> ListaK;

    // Whether the grid's disturbance may join the event table. Refused
    // (False, after the message that says why): an empty type, a missing
    // workstation, an operation disturbance without order or process, a
    // begin time of 0 or a duration that is not positive, a begin time
    // before the table's current time, an event already entered, and an
    // operation disturbance that no field of the last accepted schedule
    // runs at that time (also when there is no accepted schedule).
    bool KontrolaZaklocenia();
    // An event of the table with the grid's type, workstation, order,
    // process, operation (exact texts) and begin time.
    bool ZaklocenieJuzJest() const;
    // A machine breakdown always; an operation disturbance when wh has a
    // field of that operation running at the begin time (never without wh).
    bool ZaklocenieWystapi(const THarm_RS* wh) const;

    // Whether the structure grid holds a loop; the first one is reported
    // ("Pętla - proces " and the column's header). False while the
    // programme window is closed or the programme holds at most one
    // process. Each process is searched at most once, so a deep layered
    // structure answers at once.
    bool WystepowaniePetliWStrukturzeProcesow();
    // The steps of that search. CzyJestPetla walks from process `kolumna`
    // (the last of the path ListaK) to its predecessors and theirs: a loop
    // when one is on the path. Processes the same search found free of
    // loops before are not walked again.
    bool CzyJestPetla(const TStringGrid& sg, uint16_t kolumna);
    // Whether w is on the path.
    bool CzyJestNaLiscie(uint16_t w) const;

private:
    enum class TStanProcesu : uint8_t { Nieodwiedzony, NaSciezce, BezPetli };

    TStanProcesu Stan(int32_t w) const;
    void UstawStan(int32_t w, TStanProcesu stan);

    std::vector<TStanProcesu> stany_;
};
