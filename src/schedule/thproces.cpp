/*
 * Derives the dates, state, progress and time span of a scheduled process from its list of fields.
 * The constructor fixes the dates, either from another scheduled process or from the order, and
 * leaves the field list empty. The other methods read the fields at each call, so their answers
 * follow later changes; several rely on the list being in operation order, since they look only at
 * its first or last entry.
 */
#include "schedule/thproces.h"

#include <algorithm>

#include "model/polamodelu.h"
#include "model/tprocesszlec.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/rounding.h"
#include "platform/resourcestrings.h"
#include "schedule/licznikihistoriirs.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"

THProces::THProces(TProcesZlec* wpz, const THProces* whp)
{
    // With whp given, wpz is not read and may be null; otherwise it must be set. Fields and links
    // to other processes are not copied.
    if (whp) {
        wProcesuZ = whp->wProcesuZ;
        NajwczesniejszaDataRozpoczecia = whp->NajwczesniejszaDataRozpoczecia;
        NajpozniejszaDataZakonczenia = whp->NajpozniejszaDataZakonczenia;
    } else {
        wProcesuZ = wpz;
        const TZlecenieProd* zlecenie = wpz->wZleceniaP;
        // The process cannot start before either release: 10 for the process and 25 for the order
        // give 25.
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
    // A percentage needs a first field that is no longer waiting, a last field not yet finished
    // and a non-zero total to divide by. Integer division drops the fraction.
    if (b >= -1 && a != -1 && c != 0)
        return ZaawansowanieRealizacji() * 100 / c;
    // A process under way whose total is 0 also lands here and reports -2.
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

// Every field is examined, as the last need not end latest: ends of 300 and 280 give 300, where
// CzasZakonczenia gives 280.
int32_t THProces::Cj() const
{
    int32_t cj = 0;
    for (const auto& pole : ListaHPol)
        cj = std::max(cj, pole->tZakonczenia());
    return cj;
}

int32_t THProces::CzasRozpoczecia(bool UwzglTpzPierwszejOperacji) const
{
    if (ListaHPol.empty())
        return 0;
    const THPole& pierwsze = *ListaHPol.front();
    const TUzupelnienieHPola* wuz = wh ? ZnajdzUzupelnienieHPola(*wh, pierwsze) : nullptr;
    // Without a schedule, a complement or a slot, the field's own start serves.
    int32_t start = wuz && !wuz->ListaZajmowanychTerminow.empty() ? wuz->ListaZajmowanychTerminow.front()->Trozp
                                                                     : pierwsze.tRozp();
    // Break fields have no variant. A start of 100 with a set-up of 30 gives 70, and saturation
    // keeps an extreme start from wrapping round.
    if (UwzglTpzPierwszejOperacji && pierwsze.wWariantu)
        start = SaturatingAddInt32(start, -pierwsze.wWariantu->EwentualnyTpz());
    return start;
}

int32_t THProces::CzasZakonczenia() const
{
    return ListaHPol.empty() ? 0 : ListaHPol.back()->tZakonczenia();
}

bool THProces::Ustawiony() const
{
    return std::all_of(ListaHPol.begin(), ListaHPol.end(), [](const auto& pole) { return pole->Ustawione; });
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
#undef POLE
