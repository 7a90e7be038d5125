// The schedule-details window ("Szczegóły harmonogramu"): its order grid,
// row i for the displayed schedule's order i - 1, with the show flag of
// each order on the Gantt chart.
#pragma once
#include "app/stanyokien.h"

class TStanFormScheduleDetails : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TFormScheduleDetails";

    TStanFormScheduleDetails();

    TStringGrid SG_HZlecenia{QStringLiteral("SG_HZlecenia")};
};
