#include "schedule/relacjetypu2.h"

#include "model/toperacjatech.h"
#include "platform/rounding.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/wyszukiwanie.h"

namespace {

constexpr int32_t RelacjaWiazaca = 2;

bool Zwiazana(const THPole& whpo)
{
    const TOperacjaTech* ot = OperacjaTechHPola(whpo);
    return ot && ot->Relacja_z_Nastepna == RelacjaWiazaca;
}

// Along a chain of bound operations the walk goes on in a loop; only where
// a field has several successors does it descend into all but the last, so
// a long chain does not deepen the stack.
int64_t Rezerwacja(THPole* pole, const ZASOB* wZasobu, const TGrupaKompetencji* wGrupyKompetencji)
{
    int64_t suma = 0;
    while (pole && Zwiazana(*pole)) {
        THPole* ostatni = nullptr;
        DlaHPolNastepnych(*pole, [&](THPole& S) {
            if (const TOperacjaTech* ot = OperacjaTechHPola(S))
                suma += ot->CzasOperacjiNaZasobie(wZasobu, wGrupyKompetencji, true, LiczbaSztukHPola(S));
            if (ostatni)
                suma += Rezerwacja(ostatni, wZasobu, wGrupyKompetencji);
            ostatni = &S;
        });
        pole = ostatni;
    }
    return suma;
}

bool Wspolne(THPole* pole, const TStanowisko* wSt)
{
    while (pole && Zwiazana(*pole)) {
        bool wspolne = true;
        THPole* ostatni = nullptr;
        DlaHPolNastepnych(*pole, [&](THPole& S) {
            if (!wspolne)
                return;
            const TOperacjaTech* ot = OperacjaTechHPola(S);
            wspolne = ot && ot->WariantByWStanowiska(wSt) && (!ostatni || Wspolne(ostatni, wSt));
            ostatni = &S;
        });
        if (!wspolne)
            return false;
        pole = ostatni;
    }
    return true;
}

} // namespace

int32_t CzasRezerwacjiDlaRelacjiTypu2(THarm_RS&, THPole& whpo, const ZASOB* wZasobu,
                                      const TGrupaKompetencji* wGrupyKompetencji)
{
    return ClampToInt32(Rezerwacja(&whpo, wZasobu, wGrupyKompetencji));
}

bool StanowiskoWspolneDlaRelacjiTypu2(THarm_RS&, THPole& whpo, const TStanowisko* wSt)
{
    return Wspolne(&whpo, wSt);
}
