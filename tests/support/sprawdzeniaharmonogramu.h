// Checks of a finished schedule made apart from its own validation, and a
// run of every algorithm of the base, for tests of the generation.
#pragma once
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>

#include "schedule/thistoriars.h"

class THarm_RS;

namespace zorv::test {

// Every field of the schedule is placed.
void KazdePoleUstawione(const THarm_RS& wh);

// No field starts before the fields of the earlier operations of its
// process end (the process lists its fields operation by operation).
void NicPrzedPoprzednikami(const THarm_RS& wh);

// At no moment do the slots booked on a workstation or worker (work and
// set-up of operation fields) take more units than it has.
void NieWiecejNizPojemnosci(const THarm_RS& wh);

// Every priority rule switched on, the searches (random, ant colony, buffer
// lanes) off.
void TylkoRegulyPriorytetowe();

// sprawdz(name, schedules) for the schedules that each algorithm of the
// base makes from a fresh schedule of the programme; the number of
// algorithms.
std::size_t ZKazdymAlgorytmem(const std::function<void(const QString&, const TListaHarmonogramow&)>& sprawdz);

// A model built by an import, scheduled by every priority rule without the
// workers' plan (after the stages a generation run goes through before its
// algorithms): every schedule valid, every field placed, and whatever
// dodatkowo checks of each.
void KazdaRegulaPlanujePoprawnieBezPracownikow(const std::function<void(const THarm_RS&)>& dodatkowo = {});
// The same with human-resource planning on or off.
void KazdaRegulaPlanujePoprawnie(bool zPracownikami, const std::function<void(const THarm_RS&)>& dodatkowo = {});

// The programme scheduled by the rule A_3 (the rescheduling driver
// installed); the run's temporary list emptied.
std::unique_ptr<THarm_RS> ZaplanujRegulaA3();

} // namespace zorv::test
