// A journal of the fields whose start changes, or that a schedule lets go
// of, while it is open on this thread. A list kept in order by the fields'
// starts reads it to learn whether its order may no longer hold, instead of
// reading every field's start again.
//
// Journals nest: a field is noted in every journal open on the thread.
#pragma once
#include <vector>

class THPole;

class TDziennikZmianHPol {
public:
    TDziennikZmianHPol();
    ~TDziennikZmianHPol();
    TDziennikZmianHPol(const TDziennikZmianHPol&) = delete;
    TDziennikZmianHPol& operator=(const TDziennikZmianHPol&) = delete;

    // The fields noted since the journal was opened or last emptied, in the
    // order noted, a field as often as it was noted.
    const std::vector<const THPole*>& Zmienione() const { return zmienione_; }
    void Oproznij() { zmienione_.clear(); }

    // Notes the field in every open journal (THPole::SettRozp when the start
    // changes, ZapomnijHPole before the field is let go of).
    static void Zanotuj(const THPole* pole);

private:
    std::vector<const THPole*> zmienione_;
    TDziennikZmianHPol* poprzedni_ = nullptr;
};
