// The base of the scheduling algorithms: an algorithm's code, name and
// description, and the two operations through which the generation uses it:
// building schedules from a given schedule, and giving the keys by which
// the list-driven placing orders two candidate fields. A schedule refers to
// the algorithm that builds it (THarm_RS::Algorytm).
//
// The class's name is data (NazwaKlasy), never the run-time type: the
// progress texts show it, and the rescheduling driver and the common final
// procedure choose by it.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "schedule/thistoriars.h"

class THPole;
class THProces;

// The keys of two candidate fields: the second goes in front of the first
// when w1 is greater than w2.
struct TKluczePorownania {
    int32_t w1 = 0;
    int32_t w2 = 0;
};

// A comparer of two scheduled processes: negative, 0 or positive, for the
// list sort (an ascending comparer puts the smaller key first).
using TPorownanieHProcesow = int32_t (*)(const THProces* a, const THProces* b);

class TAlgorytm {
public:
    // "A1", "A12", ...: the rescheduling run tells the random search by it.
    QString Code;
    // Copied into each schedule's NazwaAlgorytmu.
    QString Name;
    QString Description;
    // Rating fields of the algorithm; the generation run does not fill them.
    float OcenaZagregowana = 0;
    std::vector<float> OcenaCzastkowa;
    std::vector<float> OcenaCzastkowaWazona;

    TAlgorytm(const QString& KodA, const QString& NazwaA, const QString& OpisA);
    virtual ~TAlgorytm() = default;
    TAlgorytm(const TAlgorytm&) = delete;
    TAlgorytm& operator=(const TAlgorytm&) = delete;

    // Builds schedules from wh and appends every finished one to tl. An
    // algorithm that keeps wh itself moves it into tl; otherwise wh stays
    // with the caller, who frees it. The base builds nothing: False.
    virtual bool Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl);

    // The keys of two candidate fields. Forward (wprzod) the fields' fixed
    // starts, whpo1's then whpo2's; backward whpo2's end, then whpo1's. So
    // fields end sorted by ascending start forward, by descending end
    // backward.
    virtual TKluczePorownania PorownanieOperacji(const THPole& whpo1, const THPole& whpo2, bool wprzod) const;

    // The class's name: "TAlgorytm" here, "A_1", "A_1_OP", ... in the
    // algorithms.
    virtual QString NazwaKlasy() const;

    // What every algorithm does first: "Algorytm " and the class name
    // appended to the progress text, the name into the schedule.
    void ProceduryInicjujace(THarm_RS& wh) const;

    // What every algorithm does last with each schedule it keeps: the name
    // into the schedule; the fields of every scheduled workstation and
    // worker sorted by start and their touching slots joined (competence
    // groups stay as they are); the rating of the criteria base as
    // OcenaPorownawcza; the fingerprint, unless odcisk is false (a search
    // fingerprints only what its ranked list may keep); the schedule listed
    // among the history's deterministic results (ListaHarmonogramowTymczasowa2)
    // unless the algorithm is a random search ("A_12", "A_OP"); its validity
    // up to its makespan over the placed orders not of status 'b'.
    void WspolnaProcedura(THarm_RS& wh, bool odcisk = true) const;

    // Sorts the tree of predecessor processes of whp0. With opcja
    // "ListaProc": whp0's predecessors by AComparer, then in their new
    // order the tree of each, by the setting
    // MetodaSortowaniaProcesowPoprzednikow, depth first. Any other opcja:
    // the predecessors of whp0, and of each of them, by that setting's rule
    // (two levels; AComparer is not used). A process met again through a
    // loop in the links, or through a second path, is not entered again.
    // Always True.
    bool SortowanieDrzewaHProcesow(TPorownanieHProcesow AComparer, THProces& whp0, const QString& opcja) const;
};
