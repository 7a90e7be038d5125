#include "schedule/thproces.h"

#include <algorithm>

#include "model/polamodelu.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "platform/resourcestrings.h"
#include "schedule/licznikihistoriirs.h"

THProces::THProces(TProcesZlec* wpz, const THProces* whp)
{
    if (whp) {
        wProcesuZ = whp->wProcesuZ;
        NajwczesniejszaDataRozpoczecia = whp->NajwczesniejszaDataRozpoczecia;
        NajpozniejszaDataZakonczenia = whp->NajpozniejszaDataZakonczenia;
    } else {
        wProcesuZ = wpz;
        const TZlecenieProd* zlecenie = wpz->wZleceniaP;
        NajwczesniejszaDataRozpoczecia =
            zlecenie ? std::max(wpz->ReleaseDate(), zlecenie->ReleaseDate()) : wpz->ReleaseDate();
        NajpozniejszaDataZakonczenia = zlecenie ? zlecenie->DueDate() : 0;
    }
    ++LicznikiHistoriiRS().LiczbaHProcesow;
}

int32_t THProces::StanRealizacji() const
{
    if (ListaHPol.empty())
        return -2;
    const int32_t a = ListaHPol.back()->StanRealizacji();
    const int32_t b = ListaHPol.front()->StanRealizacji();
    const int32_t c = ProcessingTimeRzeczywisty();
    if (b >= -1 && a != -1 && c != 0)
        return ZaawansowanieRealizacji() * 100 / c;
    return a == -1 ? -1 : -2;
}

QString THProces::StanRealizacjiToSTR() const
{
    return StanRealizacjiTekst(StanRealizacji(), QStringLiteral("Stan:"), ResStr("oczekuje"), ResStr("realizowany"),
                               ResStr("zakonczony"));
}

int32_t THProces::ProcessingTimeRzeczywisty() const
{
    int32_t suma = 0;
    for (const auto& pole : ListaHPol)
        suma += pole->tZak - pole->tRozp();
    return suma;
}

int32_t THProces::ZaawansowanieRealizacji() const
{
    int32_t wynik = 0;
    for (const auto& pole : ListaHPol) {
        const int32_t stan = pole->StanRealizacji();
        if (stan == -1)
            wynik = pole->tZak;
        else if (stan > 0)
            wynik += CzasTablicyZdarzen() - pole->tRozp();
    }
    return wynik;
}

#define POLE(field) Field<THProces>(#field, "THProces", &THProces::field)

const TFieldTable<THProces>& THProces::Pola()
{
    static const TFieldTable<THProces> pola = {
        POLE(NajpozniejszaDataZakonczenia),
        POLE(NajwczesniejszaDataRozpoczecia),
        POLE(HwPrzod),
    };
    return pola;
}
