// A reaction to a disturbance: whether it applies to an event, what it
// changes in the model, and the schedule variants it makes once the change
// is in. The reaction base holds the two reactions below and asks each in
// turn (generation/tbazareakcji.h).
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

class THarm_RS;
class TZdarzenie;

class TReakcja {
public:
    // Not used by the reactions.
    THarm_RS* wh = nullptr;
    // The workstation of the event the reaction last worked on.
    QString IdStanowiska;
    QString Nazwa;
    QString kod;
    // Id, iP and the ratings are not filled by the reaction flow.
    uint16_t Id = 0;
    int16_t iP = 0;
    float OcenaZagregowana = 0;
    std::vector<float> OcenaCzastkowa;
    std::vector<float> OcenaCzastkowaWazona;

    // kod := a, Nazwa := b; c and d are not kept.
    TReakcja(const QString& a, const QString& b, const QString& c, int32_t d);
    virtual ~TReakcja() = default;
    TReakcja(const TReakcja&) = delete;
    TReakcja& operator=(const TReakcja&) = delete;

    // Whether the reaction applies to E. The base: never.
    virtual bool SprawdzWarunki(const TZdarzenie& E) const;
    // Makes the reaction's variants of E from the working schedule wh and
    // returns how many runs it made. The base makes none (0).
    virtual uint16_t Wariantowanie(const TZdarzenie& E, THarm_RS& wh);
    // Applies the reaction's change for E to the model. The base: none.
    virtual void Wykonaj(const TZdarzenie& E);

    // "TReakcja", "TR_M_WSTRZ", "TR_O_WSTRZ": messages name the reaction
    // by it and the base finds a reaction by it.
    virtual QString NazwaKlasy() const;

protected:
    // What both reactions do: the workstation of E noted, the change made,
    // then every chosen algorithm reschedules wh from the event table's
    // time on, and the variants become the history's current list. 1.
    uint16_t WariantyPoZmianie(const TZdarzenie& E, THarm_RS& wh);
};

// Stops the workstation of a machine breakdown for its expected duration.
class TR_M_WSTRZ : public TReakcja {
public:
    TR_M_WSTRZ();

    // The event is a "Machine Breakdown".
    bool SprawdzWarunki(const TZdarzenie& E) const override;
    uint16_t Wariantowanie(const TZdarzenie& E, THarm_RS& wh) override;
    // The workstation IdStanowiska gets an own period "MB", named by the
    // event's description, not working, from the event on for its expected
    // duration and starting at time zero at the earliest. A workstation
    // that does not exist is reported by the look-up and throws.
    void Wykonaj(const TZdarzenie& E) override;
    QString NazwaKlasy() const override;
};

// Reschedules around a disturbed operation without changing the model.
class TR_O_WSTRZ : public TReakcja {
public:
    TR_O_WSTRZ();

    // The event is an "Operation dist.".
    bool SprawdzWarunki(const TZdarzenie& E) const override;
    // The variants differ from wh only by the rescheduling.
    uint16_t Wariantowanie(const TZdarzenie& E, THarm_RS& wh) override;
    QString NazwaKlasy() const override;
};
