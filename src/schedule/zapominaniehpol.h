// Letting go of a field before it is freed: a join frees the split parts it
// merges, the removal of an order frees its fields, and nothing in the
// schedule nor any candidate list of a placing procedure may refer to such
// a field afterwards.
#pragma once
#include <vector>

class THarm_RS;
class THPole;

// The field leaves every resource of wh (its complements there are freed),
// the Gantt marks that name it or its slots, the insertion-order list, the
// separated, previous-list and changed field references, and every
// registered outside list. The field itself stays in its process.
void ZapomnijHPole(THarm_RS& wh, const THPole* pole);

// Registers an outside list of fields with the schedule while it lives, so
// that a field the schedule frees leaves the list as well. The list and the
// schedule must outlive the registration. Any join, also one inside a
// placement, may take entries out of a registered list: its holder takes
// an entry out by its value, never by a position found before.
class TZgloszenieListyHPol {
public:
    TZgloszenieListyHPol(THarm_RS& wh, std::vector<THPole*>& lista);
    ~TZgloszenieListyHPol();
    TZgloszenieListyHPol(const TZgloszenieListyHPol&) = delete;
    TZgloszenieListyHPol& operator=(const TZgloszenieListyHPol&) = delete;

private:
    THarm_RS& wh_;
    std::vector<THPole*>& lista_;
};
