/*
 * Maps a measure chosen at run time to its function and finds the least value of that measure over
 * a list of schedules. Each value is computed afresh from the schedule's own orders.
 */
#include "generation/miaryoceny.h"

#include "generation/miaryharmonogramu.h"

// The schedule is not const because Cmax, CSr, Fmax and FSr write their result into its
// wskaznikiOceny.
long double WartoscMiary(THarm_RS& wh, TMiaraOceny miara)
{
    const TWidokHZlecen zlecenia(wh.ListaHZlecen);
    switch (miara) {
    case TMiaraOceny::Cmax:
        return Cmax(wh, zlecenia);
    case TMiaraOceny::CSr:
        return CSr(wh, zlecenia);
    case TMiaraOceny::Fmax:
        return Fmax(wh, zlecenia);
    case TMiaraOceny::FSr:
        return FSr(wh, zlecenia);
    case TMiaraOceny::Lmax:
        return Lmax(zlecenia);
    case TMiaraOceny::LSr:
        return LSr(zlecenia);
    case TMiaraOceny::Tmax:
        return Tmax(zlecenia);
    case TMiaraOceny::TSr:
        return TSr(zlecenia);
    case TMiaraOceny::Emax:
        return Emax(zlecenia);
    case TMiaraOceny::ESr:
        return ESr(zlecenia);
    case TMiaraOceny::U:
        return U(zlecenia);
    case TMiaraOceny::Ksum:
        return Ksum(zlecenia);
    case TMiaraOceny::KLat:
        return KLat(zlecenia);
    case TMiaraOceny::KTar:
        return KTar(zlecenia);
    case TMiaraOceny::KEar:
        return KEar(zlecenia);
    case TMiaraOceny::YV_LPC:
        return YV_LPC(zlecenia);
    }
    // Reached when miara matches no case above.
    return 0;
}

long double NajmniejszaWartosc(const TListaHarmonogramow& lista, TMiaraOceny miara)
{
    if (lista.empty())
        return 0;
    // Starting from the first schedule rather than 0 matters: values 7, 4 and 9 give 4, where a
    // start of 0 would win.
    long double najmniejsza = WartoscMiary(*lista.front(), miara);
    for (std::size_t i = 1; i < lista.size(); ++i) {
        const long double w = WartoscMiary(*lista[i], miara);
        if (w < najmniejsza)
            najmniejsza = w;
    }
    return najmniejsza;
}
