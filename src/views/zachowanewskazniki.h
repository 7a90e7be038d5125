// A view only shows what the measures say: the measures that record their
// result in a schedule (wskaznikiOceny) leave it as it was once the view is
// done with the schedule.
#pragma once
#include "schedule/tharm_rs.h"

class TZachowaneWskazniki {
public:
    explicit TZachowaneWskazniki(THarm_RS& wh) : wh_(wh), zapis_(wh.wskaznikiOceny) {}
    ~TZachowaneWskazniki() { wh_.wskaznikiOceny = zapis_; }
    TZachowaneWskazniki(const TZachowaneWskazniki&) = delete;
    TZachowaneWskazniki& operator=(const TZachowaneWskazniki&) = delete;

private:
    THarm_RS& wh_;
    RZbiorWskaznikow zapis_;
};
