/*
 * Keeps the processes of one scheduled order and derives its state, processing time, start and
 * completion from them. Processes come in through DodajHProces; only once all are listed can they
 * be linked, since each predecessor is looked up in that same list. Start and processing time are
 * recounted at every call, while Cj first asks for a remembered completion.
 */
#include "schedule/thzlecenie.h"

#include <algorithm>
#include <limits>

#include "model/polamodelu.h"
#include "model/tprocesszlec.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "schedule/licznikihistoriirs.h"
#include "schedule/pamieczakonczenzlecen.h"
#include "schedule/wyszukiwanie.h"

THZlecenie::THZlecenie(TZlecenieProd*, int32_t LSztuk)
    : LiczbaSztuk(LSztuk)
{
    ++LicznikiHistoriiRS().LiczbaHZlecen;
}

void THZlecenie::SetZablokowane(bool value)
{
    Blokada = value;
    // Reaches only the fields present now; one added later keeps its own flag.
    for (const auto& proces : ListaHProcesow)
        for (const auto& pole : proces->ListaHPol)
            pole->Zablokowane = value;
}

void THZlecenie::KopiujZ(const THZlecenie& whz)
{
    // Sets the flag alone, not through SetZablokowane: the fields of this order's processes keep
    // their locks.
    Blokada = whz.Blokada;
    LiczbaSztuk = whz.LiczbaSztuk;
    wZleceniaP = whz.wZleceniaP;
    NrPartiiTr = whz.NrPartiiTr;
    MetodaHarm = whz.MetodaHarm;
    HwPrzod = whz.HwPrzod;
    PokazNaGancie = whz.PokazNaGancie;
}

THProces* THZlecenie::DodajHProces(TProcesZlec* wpZ, const THProces* whp)
{
    auto proces = std::make_unique<THProces>(wpZ, whp);
    proces->wProcesuZ = wpZ;
    ListaHProcesow.push_back(std::move(proces));
    // The pointer stays valid while the list grows, as the vector moves only the owning pointers.
    return ListaHProcesow.back().get();
}

THProces* THZlecenie::ZnajdzHProces(const TProcesZlec* wpz) const
{
    for (const auto& proces : ListaHProcesow)
        if (proces->wProcesuZ == wpz)
            return proces.get();
    return nullptr;
}

void THZlecenie::RejestracjaPoprzednikowINastepnikowWHProcesach()
{
    // Walks from last to first, so successors are listed in reverse: if B and C both follow A, A
    // gets C, then B. The links are appended without clearing, so a second run would double them.
    for (auto it = ListaHProcesow.rbegin(); it != ListaHProcesow.rend(); ++it) {
        THProces* proces = it->get();
        if (!proces->wProcesuZ)
            continue;
        for (const TProcesZlec* poprzednikZ : proces->wProcesuZ->ListaPoprzednikowProcesuZ) {
            THProces* poprzednik = ZnajdzHProces(poprzednikZ);
            // A nil link would be followed by every walk over the process
            // structure: report the gap and leave it out.
            if (!poprzednik) {
                ShowMessage(QStringLiteral("THZlecenie.RejestracjaPoprzednikowINastepnikowWHProcesach:  whp1 = nil"));
                continue;
            }
            proces->ListaPoprzednikowHProcesu.push_back(poprzednik);
            poprzednik->ListaNastepnikowHProcesu.push_back(proces);
        }
    }
}

// Returns -1 for finished, -2 for not begun, else the percentage done, rounded down. A finished
// process adds its whole time, a started one its progress: with times 60 (finished) and 40
// (progress 20), 80 * 100 / 100 gives 80.
int32_t THZlecenie::StanRealizacji() const
{
    // Nothing of an order without processes has been done.
    if (ListaHProcesow.empty())
        return -2;
    int32_t suma = 0;
    for (const auto& proces : ListaHProcesow) {
        const int32_t stan = proces->StanRealizacji();
        if (stan == -1)
            suma += proces->ProcessingTimeRzeczywisty();
        else if (stan > 0)
            suma += proces->ZaawansowanieRealizacji();
    }
    const int32_t calosc = ProcessingTimeRzeczywisty();
    // A sum of 0 gives -2, unless the whole time is 0 too: then the two are equal and the result
    // is -1.
    if (suma <= 0 || suma == calosc)
        return suma == calosc ? -1 : -2;
    return suma * 100 / calosc;
}

QString THZlecenie::StanRealizacjiToSTR() const
{
    return StanRealizacjiTekst(StanRealizacji(), QStringLiteral("Stan:"), ResStr("oczekuje"), ResStr("realizowane"),
                               ResStr("zakonczone"));
}

int32_t THZlecenie::ProcessingTimeRzeczywisty() const
{
    int32_t suma = 0;
    for (const auto& proces : ListaHProcesow)
        suma += proces->ProcessingTimeRzeczywisty();
    return suma;
}

void THZlecenie::ZglosBrakProcesow() const
{
    // Without a describing function the message ends after its prefix.
    const auto& opis = OpisHZleceniaWKomunikatach();
    ShowMessage(QStringLiteral("ListaHProcesow.Count = 0 : ") + (opis ? opis(*this) : QString()));
}

namespace {

int32_t ZakonczenieProcesow(const THZlecenie& whz)
{
    // Starting from 0 keeps the result from being negative.
    int32_t cj = 0;
    for (const auto& proces : whz.ListaHProcesow)
        cj = std::max(cj, proces->Cj());
    return cj;
}

} // namespace

int32_t THZlecenie::Cj() const
{
    // An order without processes tells so at every reading.
    if (ListaHProcesow.empty()) {
        ZglosBrakProcesow();
        return 0;
    }
    if (const int32_t* zapamietane = ZapamietaneZakonczenie(*this)) {
        const int32_t cj = *zapamietane;
        // When checking is on, the completion is also recounted and a difference counted as an
        // error; the remembered value is returned either way.
        if (TSprawdzanie& sprawdzanie = SprawdzanieZakonczenZlecen(); sprawdzanie.sprawdzaj) {
            ++sprawdzanie.porownane;
            if (cj != ZakonczenieProcesow(*this))
                ++sprawdzanie.bledne;
        }
        return cj;
    }
    const int32_t cj = ZakonczenieProcesow(*this);
    ZapamietajZakonczenie(*this, cj);
    return cj;
}

int32_t THZlecenie::TerminRozpoczeciaReczywisty() const
{
    int32_t start = std::numeric_limits<int32_t>::max();
    for (const auto& proces : ListaHProcesow)
        start = std::min(start, proces->CzasRozpoczecia(false));
    return start;
}

#define POLE(field) Field<THZlecenie>(#field, "THZlecenie", &THZlecenie::field)

const TFieldTable<THZlecenie>& THZlecenie::Pola()
{
    // Built at the first call and shared by all later ones.
    static const TFieldTable<THZlecenie> pola = {
        POLE(Priorytet),
        POLE(NrPartiiTr),
        POLE(LiczbaSztuk),
        POLE(MetodaHarm),
        POLE(HwPrzod),
        POLE(PokazNaGancie),
        POLE(Blokada),
    };
    return pola;
}
#undef POLE
