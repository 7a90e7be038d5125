/*
 * Runs the start steps forwards and the release steps backwards over one counter, initialized_.
 */
#include "app/unitsequence.h"

void TUnitSequence::Add(const QString& name, TStep initialize, TStep finalize)
{
    units_.push_back({name, std::move(initialize), std::move(finalize)});
}

void TUnitSequence::InitializeAll()
{
    // A step that throws leaves its unit uncounted, so FinalizeAll skips it.
    for (; initialized_ < units_.size(); ++initialized_)
        if (units_[initialized_].Initialize)
            units_[initialized_].Initialize();
}

void TUnitSequence::FinalizeAll()
{
    while (initialized_ > 0) {
        // Lowered before the step, so no unit is finalised twice.
        --initialized_;
        if (units_[initialized_].Finalize)
            units_[initialized_].Finalize();
    }
}

TUnitSequence::~TUnitSequence()
{
    FinalizeAll();
}
