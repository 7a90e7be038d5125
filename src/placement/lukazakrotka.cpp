#include "placement/lukazakrotka.h"

#include "app/obslugaT.h"
#include "coverage/czaswykorzystany.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/wyszukiwanie.h"

namespace {

// The listing's rules that the answer rests on hold for the operation: it
// runs in one piece, waits for no next operation on its workstation, and
// the run log, which would show the trial, is off.
bool RegulyListowania(const THPole& whpo, const TOperacjaTech* op)
{
    if (!op || op->Preemption || op->Resumability || op->Relacja_z_Nastepna == 2 || whpo.JestPrzerwa())
        return false;
    return !O_S || !O_S->Log_Rejestracja;
}

} // namespace

TLukaZaKrotka LukaZaKrotka(const THarm_RS& wh, const THPole& whpo, int32_t od, int32_t ddo)
{
    TLukaZaKrotka wynik;
    const TOperacjaTech* op = OperacjaTechHPola(whpo);
    if (od >= ddo || !RegulyListowania(whpo, op))
        return wynik;
    const int64_t okno = int64_t{ddo} - od;
    const int64_t sztuk = LiczbaSztukHPola(whpo);
    double zuzytaR = 0.0;
    const int64_t tjZuzyty = CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh, nullptr, whpo, false, zuzytaR);
    const int64_t tpzZuzyty = CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh, nullptr, whpo, true, zuzytaR);
    for (TWariantOperacji* v : wh.ListaWybranychWariantow) {
        if (!v || !v->wStanowiska)
            continue;
        wynik.wariant = v;
        if (!HStanowiskoByIDStanowiska(wh, v->wStanowiska->Id))
            continue;
        // A pre-planned or timeless variant gets a fixed slot; an
        // interchangeable unit counts its work otherwise.
        if ((v->wOpTech && v->wOpTech->WirtaLonZaplanowana) || v->t <= 0 || WspZamiennej(whpo, v) != 1.0)
            return {};
        const int64_t tj = ClampToInt32(int64_t{v->t} * sztuk - tjZuzyty);
        const int64_t tpz = ClampToInt32(int64_t{v->EwentualnyTpz()} - tpzZuzyty);
        if (tpz > 0 || tj <= okno)
            return {};
    }
    wynik.zaKrotka = true;
    return wynik;
}

TSprawdzanieLuk& SprawdzanieLuk()
{
    static TSprawdzanieLuk sprawdzanie;
    return sprawdzanie;
}
