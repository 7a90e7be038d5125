// Start-up and shut-down of the program's units: each unit prepares its
// global state in the order of the sequence and releases it in reverse order.
#pragma once
#include <QString>
#include <functional>
#include <vector>

class TUnitSequence {
public:
    using TStep = std::function<void()>;

    // Appends a unit; either step may be empty.
    void Add(const QString& name, TStep initialize, TStep finalize);
    // Initialises every unit in order.
    void InitializeAll();
    // Finalises the initialised units in reverse order; safe to call twice.
    void FinalizeAll();

    ~TUnitSequence();

private:
    struct TUnit {
        QString Name;
        TStep Initialize;
        TStep Finalize;
    };
    std::vector<TUnit> units_;
    size_t initialized_ = 0;
};
