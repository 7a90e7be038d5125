/*
 * Carries an edit of one scheduled field from the details grid into the schedule. The edit passes
 * guards in turn: the field must be changeable, something must differ, and a new start is bounded
 * before it is stored. Only then do the rescheduling slots run, whereas the placement check and
 * the Gantt redraw follow with or without an edit.
 */
#include "schedule/zmianacechhpola.h"

#include <algorithm>

#include "model/toperacjatech.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/terminygraniczne.h"
#include "schedule/walidacjaharmonogramu.h"
#include "schedule/wyszukiwanie.h"

namespace {

bool MoznaZmienic(const THPole* F)
{
    return F && !F->JestPrzerwa() && F->StanRealizacji() == -2;
}

// A fixed start within the earliest start the field's bounds allow.
void UstawStalyStart(THarm_RS& wh, THPole& F, int32_t czasTRozp)
{
    // Zero drops the fixed start and leaves tRozp alone here, so no bound has to be computed.
    if (czasTRozp == 0) {
        F.skorygowanyTRozp = 0;
        return;
    }
    const int32_t m = UstalMinTRozp(wh, F, true).TBegin;
    const TZlecenieProd* z = ZleceniePHPola(F);
    const bool wPrzod = z && z->StrategiaHarm == QLatin1String("Forward");
    // With an earliest start of 500, a request for 300 becomes 500 under Forward; under another
    // strategy, or without an order, a request for 700 becomes 500.
    F.skorygowanyTRozp = wPrzod ? std::max(czasTRozp, m) : std::min(czasTRozp, m);
    F.SettRozp(F.skorygowanyTRozp);
}

void Zmien(THarm_RS& wh, THPole& F, const QString& IdNowegoStanowiska, int32_t czasTRozp, int32_t tjRed)
{
    const THStanowisko* S = HStanowiskoByIDStanowiska(wh, IdNowegoStanowiska);
    if (S == F.wHStanowiska && czasTRozp == F.tRozp() && tjRed == F.tjRed)
        return;
    if (S != F.wHStanowiska) {
        const TOperacjaTech* ot = OperacjaTechHPola(F);
        F.wWariantuWymuszonego = ot ? ot->WariantByIdStanowiska(IdNowegoStanowiska) : nullptr;
        F.MozliwaZmianaWariantu = false;
    }
    if (czasTRozp != F.tRozp())
        UstawStalyStart(wh, F, czasTRozp);
    if (tjRed != F.tjRed)
        F.tjRed = tjRed;
    const TSlotyReharmonogramowania& sloty = SlotyReharmonogramowania();
    // The new values must be in the field by now, since the rescheduling called last works from
    // them.
    WywolajSlot(sloty.HPolaNieUstawioneOd, wh, F);
    WywolajSlot(sloty.UsunZaznaczeniaNaGancie, wh);
    WywolajSlot(sloty.ReHarmonogramowanie, wh, true);
}

} // namespace

bool ZmienCechyWyswietlanegoHPola(THarm_RS& wh, const QString& IdNowegoStanowiska,
                                  [[maybe_unused]] const QString& ZmianaWariantu, int32_t czasTRozp, int32_t tjRed)
{
    if (THPole* F = wh.HPoleZmieniane; MoznaZmienic(F))
        Zmien(wh, *F, IdNowegoStanowiska, czasTRozp, tjRed);
    const bool ok = SprawdzPoprawnoscRozstawieniaHPol(wh);
    if (!ok)
        ShowMessage(QStringLiteral("sprawdzPoprawnosc RozstawieniaHPol - błąd"));
    WywolajSlot(HakRysujGantta(), wh, false);
    return ok;
}
