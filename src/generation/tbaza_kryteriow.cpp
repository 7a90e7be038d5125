/*
 * Rates schedules by the experts' weighted opinions and finds the best value of a single measure
 * over a list. A set is rated in two passes: each expert first rates the whole list for itself,
 * then these ratings are added up by index into OcenaHZagr, whose entry i belongs to schedule i.
 * The base owns its experts and groups, and both rating calls turn a standard exception into a
 * message. The best-of methods use only the list they are given.
 */
#include "generation/tbaza_kryteriow.h"

#include <exception>

#include "generation/miaryoceny.h"
#include "platform/dialogservice.h"
#include "schedule/pamieczakonczenzlecen.h"

std::function<void(bool)>& HakWagiPrzezPorownanie()
{
    // A local static is built at the first call, so another file's start-up code can fill the slot
    // whatever the order in which files are initialised.
    static std::function<void(bool)> hak;
    return hak;
}

void TBaza_Kryteriow::SetWeightByCompareCriteria(bool value)
{
    // Stored before the hook is told, so a hook that reads the value back sees the new one; the
    // hook runs even when the value did not change.
    PCompareCriteria = value;
    if (const auto& hak = HakWagiPrzezPorownanie())
        hak(value);
}

TBaza_Kryteriow::~TBaza_Kryteriow()
{
    Czyszczenie();
}

bool TBaza_Kryteriow::UsunListeEkspertow()
{
    // Popping from the back fixes the order of destruction, which a vector's clear() leaves open.
    while (!ListaEkspertow.empty())
        ListaEkspertow.pop_back();
    return true;
}

void TBaza_Kryteriow::Czyszczenie()
{
    UsunListeEkspertow();
    OcenaHZagr.clear();
    while (!ListaGrupKryteriowOceny.empty())
        ListaGrupKryteriowOceny.pop_back();
}

TEkspert* TBaza_Kryteriow::DodajEksperta()
{
    // With two experts in the list the new one is "Ekspert 3". The returned pointer stays valid
    // while the list grows, since only the owning pointers move.
    const QString nazwa = QStringLiteral("Ekspert ") + QString::number(ListaEkspertow.size() + 1);
    ListaEkspertow.push_back(std::make_unique<TEkspert>(nazwa));
    return ListaEkspertow.back().get();
}

float TBaza_Kryteriow::SumaWagEkspertow() const
{
    float suma = 0;
    for (const auto& ekspert : ListaEkspertow)
        suma += ekspert->Waga;
    return suma;
}

// A failed expert leaves no part sum behind: a partial, undivided sum would
// rank the schedule by whichever experts came first.
float TBaza_Kryteriow::OcenianieJednegoHarmonogramu(THarm_RS& wh)
{
    if (ListaEkspertow.empty())
        return 0;
    const TPamiecZakonczenZlecen zakonczenia;
    try {
        long double suma = 0;
        for (const auto& ekspert : ListaEkspertow)
            suma += static_cast<long double>(ekspert->OcenianieJednegoHarmonogramu(wh)) * ekspert->Waga;
        // The divisor is the number of experts, not the sum of weights: ratings 0.5 and 1 with
        // weights 1 and 3 give (0.5 + 3) / 2 = 1.75.
        return static_cast<float>(suma / static_cast<long double>(ListaEkspertow.size()));
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("ERR:TBaza_Kryteriow.OcenianieJednegoHarmonogramu"));
        return 0;
    }
}

void TBaza_Kryteriow::OcenianieZbioruHarmonogramow(const TListaHarmonogramow* lista)
{
    // Emptied before the check, so a missing or empty list leaves no ratings of an earlier set.
    OcenaHZagr.clear();
    if (!lista || lista->empty())
        return;
    OcenaHZagr.assign(lista->size(), OCENA_H{});
    const TPamiecZakonczenZlecen zakonczenia;
    try {
        for (const auto& ekspert : ListaEkspertow)
            ekspert->OcenianieZbioruHarmonogramow(*lista);
        // Without experts this is 0, but then the inner loop that divides by it has no turn.
        const long double ekspertow = static_cast<long double>(ListaEkspertow.size());
        const long double sumaWag = SumaWagEkspertow();
        for (std::size_t i = 0; i < lista->size(); ++i)
            for (const auto& ekspert : ListaEkspertow) {
                // Weights 1 and 3 give shares 0.25 and 0.75. If the experts' aggregates are 0.8
                // and 0.4 in both kinds, the plain rating is 0.8 * 1 / 2 + 0.4 * 3 / 2 = 1 and the
                // weighted one 0.2 + 0.3 = 0.5.
                const long double udzial = sumaWag == 0 ? 0 : ekspert->Waga / sumaWag;
                OCENA_H& ocena = OcenaHZagr[i];
                ocena.Czastkowa =
                    static_cast<float>(ocena.Czastkowa + ekspert->Waga * ekspert->OcenaHZagrE[i].Czastkowa / ekspertow);
                ocena.CzastkowaWazona =
                    static_cast<float>(ocena.CzastkowaWazona + udzial * ekspert->OcenaHZagrE[i].CzastkowaWazona);
            }
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("błąd TBaza_Kryteriow.OcenianieHarmonogramow"));
    }
}

namespace {

template <class T>
T Najmniejsza(const TListaHarmonogramow& lista, TMiaraOceny miara)
{
    // The cast does not check the range, so T has to be wide enough for the measure asked for.
    return static_cast<T>(NajmniejszaWartosc(lista, miara));
}

} // namespace

int32_t TBaza_Kryteriow::minCmax(const TListaHarmonogramow& lista)
{
    return Najmniejsza<int32_t>(lista, TMiaraOceny::Cmax);
}

float TBaza_Kryteriow::minCSr(const TListaHarmonogramow& lista)
{
    return Najmniejsza<float>(lista, TMiaraOceny::CSr);
}

int32_t TBaza_Kryteriow::minFmax(const TListaHarmonogramow& lista)
{
    return Najmniejsza<int32_t>(lista, TMiaraOceny::Fmax);
}

float TBaza_Kryteriow::minFSr(const TListaHarmonogramow& lista)
{
    return Najmniejsza<float>(lista, TMiaraOceny::FSr);
}

int32_t TBaza_Kryteriow::minLmax(const TListaHarmonogramow& lista)
{
    return Najmniejsza<int32_t>(lista, TMiaraOceny::Lmax);
}

float TBaza_Kryteriow::minLSr(const TListaHarmonogramow& lista)
{
    return Najmniejsza<float>(lista, TMiaraOceny::LSr);
}

int32_t TBaza_Kryteriow::minTmax(const TListaHarmonogramow& lista)
{
    return Najmniejsza<int32_t>(lista, TMiaraOceny::Tmax);
}

float TBaza_Kryteriow::minTSr(const TListaHarmonogramow& lista)
{
    return Najmniejsza<float>(lista, TMiaraOceny::TSr);
}

int32_t TBaza_Kryteriow::minEmax(const TListaHarmonogramow& lista)
{
    return Najmniejsza<int32_t>(lista, TMiaraOceny::Emax);
}

float TBaza_Kryteriow::minESr(const TListaHarmonogramow& lista)
{
    return Najmniejsza<float>(lista, TMiaraOceny::ESr);
}

float TBaza_Kryteriow::minU(const TListaHarmonogramow& lista)
{
    return Najmniejsza<float>(lista, TMiaraOceny::U);
}

// The full 64-bit total: kept as a 32-bit integer a large total would come
// back as another number.
int64_t TBaza_Kryteriow::minKsum(const TListaHarmonogramow& lista)
{
    return Najmniejsza<int64_t>(lista, TMiaraOceny::Ksum);
}

int32_t TBaza_Kryteriow::minKLat(const TListaHarmonogramow& lista)
{
    return Najmniejsza<int32_t>(lista, TMiaraOceny::KLat);
}

int32_t TBaza_Kryteriow::minKTar(const TListaHarmonogramow& lista)
{
    return Najmniejsza<int32_t>(lista, TMiaraOceny::KTar);
}

int32_t TBaza_Kryteriow::minKEar(const TListaHarmonogramow& lista)
{
    return Najmniejsza<int32_t>(lista, TMiaraOceny::KEar);
}

TOpisKlasy TBaza_Kryteriow::OpisKlasy()
{
    // A member must be named in this chain to be part of the description; as a static member, the
    // method can name the private PCompareCriteria too.
    return TBudowaOpisuKlasy<TBaza_Kryteriow>("TBaza_Kryteriow", "", "baza_wiedzy")
        .Pole(ZORV_POLE_KLASY(TBaza_Kryteriow, KolumnaSortowanie))
        .Pole(ZORV_POLE_KLASY(TBaza_Kryteriow, topMax))
        .Pole(ZORV_POLE_KLASY(TBaza_Kryteriow, OcenyWyznaczone))
        .Pole(ZORV_POLE_KLASY(TBaza_Kryteriow, ListaEkspertow))
        .Pole(ZORV_POLE_KLASY(TBaza_Kryteriow, ListaGrupKryteriowOceny))
        .Pole(ZORV_POLE_KLASY(TBaza_Kryteriow, OcenaHZagr))
        .Pole(ZORV_POLE_KLASY(TBaza_Kryteriow, PCompareCriteria))
        .Create(0)
        .Opis();
}
