#include "coverage/zapisnazasobie.h"

#include "coverage/budowalistzajetosci.h"
#include "schedule/thzasob.h"
#include "schedule/zapytaniaharmonogramu.h"

TZapisNaZasobie PrzedZapisem(const THZasob& whz, const THPole& pole)
{
    TZapisNaZasobie z{ListaZajetosciAktualna(whz), ObciazenieDoPrzyrostu(whz)};
    if (!z.lista && !z.obciazenie)
        return z;
    bool maUzupelnienie = false;
    whz.ListaUzupelnienHPol.DlaPola(&pole, [&maUzupelnienie](const TUzupelnienieHPola&) { maUzupelnienie = true; });
    if (maUzupelnienie || JestHPole(whz, &pole))
        return {};
    return z;
}

void PoZapisie(THZasob& whz, const TUzupelnienieHPola& wuz, const TZapisNaZasobie& przed)
{
    if (przed.lista)
        PotwierdzListeZajetosci(whz);
    if (przed.obciazenie)
        DodajDoObciazenia(whz, wuz);
}
