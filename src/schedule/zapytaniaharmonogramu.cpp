#include "schedule/zapytaniaharmonogramu.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "schedule/sortowania.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/uzupelnieniahpola.h"
#include "schedule/uzupelnieniapol.h"

namespace {

constexpr int32_t kBrakPoczatku = std::numeric_limits<int32_t>::max();
constexpr int32_t kBrakKonca = -1;

bool ZajetoscLiczySie(const TTermin& termin, bool zTpz)
{
    return termin.Typ == 1 || (termin.Typ == 2 && zTpz);
}

const ZASOB* ZasobModelu(const THZasob& whz)
{
    if (const auto* whs = dynamic_cast<const THStanowisko*>(&whz))
        return whs->wStanowiska;
    if (const auto* whp = dynamic_cast<const THPracownik*>(&whz))
        return whp->wPracownika;
    return nullptr;
}

} // namespace

QString IdZasobu(const THZasob& whz)
{
    const ZASOB* zasob = ZasobModelu(whz);
    return zasob ? zasob->Id : QString();
}

QString NazwaZasobu(const THZasob& whz)
{
    const ZASOB* zasob = ZasobModelu(whz);
    return zasob ? zasob->Nazwa : QString();
}

QString KodZasobu(const THZasob& whz)
{
    if (const auto* ws = dynamic_cast<const TStanowisko*>(ZasobModelu(whz)))
        return ws->Kod;
    if (const auto* wp = dynamic_cast<const TPracownik*>(ZasobModelu(whz)))
        return wp->Kod;
    return QString();
}

bool JestObciazony(const THZasob& whz)
{
    return std::any_of(whz.ListaHPol.begin(), whz.ListaHPol.end(), [](const THPole* p) { return !p->JestPrzerwa(); });
}

bool JestHPole(const THZasob& whz, const THPole* CzyJestWhpo)
{
    return std::find(whz.ListaHPol.begin(), whz.ListaHPol.end(), CzyJestWhpo) != whz.ListaHPol.end();
}

int32_t SumaryczneObciazenie(const THZasob& whz, bool zTpz)
{
    int32_t suma = 0;
    for (const THPole* pole : whz.ListaHPol)
        if (!pole->JestPrzerwa())
            suma += pole->tTrwaniaRzeczywisty(zTpz);
    return suma;
}

int32_t ObciazenieWPrzedziale(const THZasob& whz, bool zTpz, int64_t pocz, int64_t koniec)
{
    const TUzupelnieniaPol uzupelnienia = UzupelnieniaPol(whz);
    int32_t suma = 0;
    int64_t ostatniPoczatek = std::numeric_limits<int64_t>::min();
    const std::size_t n = whz.ListaHPol.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto it = uzupelnienia.find(whz.ListaHPol[i]);
        if (it != uzupelnienia.end())
            for (const TUzupelnienieHPola* wuz : it->second)
                for (const auto& termin : wuz->ListaZajmowanychTerminow) {
                    ostatniPoczatek = termin->Trozp;
                    if (termin->Tzak > pocz && termin->Trozp < koniec && ZajetoscLiczySie(*termin, zTpz))
                        suma += static_cast<int32_t>(std::min<int64_t>(termin->Tzak, koniec)
                                                     - std::max<int64_t>(termin->Trozp, pocz));
                }
        // The fields come by start: past koniec nothing more counts.
        if (i + 1 < n && ostatniPoczatek >= koniec)
            break;
    }
    return suma;
}

int32_t PracaOd(THZasob& whz)
{
    SortowanieHPolWgTRozp(whz);
    const auto& pola = whz.ListaHPol;
    const auto it = std::find_if(pola.begin(), pola.end(), [](const THPole* p) { return !p->JestPrzerwa(); });
    if (it == pola.end())
        return kBrakPoczatku;
    // A complement without a slot records no work: as if there were none.
    const std::vector<TUzupelnienieHPola*> uzupelnienia = ZnajdzUzupelnienieHPola(whz, **it);
    if (uzupelnienia.empty() || uzupelnienia.front()->ListaZajmowanychTerminow.empty())
        return kBrakPoczatku;
    return uzupelnienia.front()->ListaZajmowanychTerminow.front()->Trozp;
}

int32_t PracaDo(THZasob& whz)
{
    SortowanieHPolWgTRozp(whz);
    const auto& pola = whz.ListaHPol;
    const auto it = std::find_if(pola.rbegin(), pola.rend(), [](const THPole* p) { return !p->JestPrzerwa(); });
    if (it == pola.rend())
        return kBrakKonca;
    const std::vector<TUzupelnienieHPola*> uzupelnienia = ZnajdzUzupelnienieHPola(whz, **it);
    if (uzupelnienia.empty() || uzupelnienia.back()->ListaZajmowanychTerminow.empty())
        return kBrakKonca;
    return uzupelnienia.back()->ListaZajmowanychTerminow.back()->Tzak;
}

int32_t LiczbaPol(const THStanowisko& whs, bool zPrzerwami)
{
    if (zPrzerwami)
        return static_cast<int32_t>(whs.ListaHPol.size());
    return static_cast<int32_t>(
        std::count_if(whs.ListaHPol.begin(), whs.ListaHPol.end(), [](const THPole* p) { return !p->JestPrzerwa(); }));
}

int32_t NadajIndeksyGlobalneOperacjom(THProces& whp, int32_t indeksOstatniegoHPola)
{
    // A process without fields hands the number on unchanged, so numbering
    // several processes leaves no gap.
    for (const auto& pole : whp.ListaHPol)
        pole->indeksGlobalny = ++indeksOstatniegoHPola;
    return indeksOstatniegoHPola;
}
