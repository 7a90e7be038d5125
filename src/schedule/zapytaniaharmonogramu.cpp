/*
 * Answers questions about a schedule's resources: the model data behind them, the fields they
 * hold, their load, and where their work begins and ends; it also numbers a process's fields.
 * Interval load is summed from the slots of the complements and relies on fields ordered by start,
 * while PracaOd and PracaDo sort the list themselves. The load of the whole axis is remembered
 * with the resource's change stamp, and DodajDoObciazenia carries it forward by one complement
 * instead of a new walk.
 */
#include "schedule/zapytaniaharmonogramu.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "platform/rounding.h"
#include "schedule/flagaustawienia.h"
#include "schedule/sortowania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/uzupelnieniahpola.h"
#include "schedule/uzupelnieniapol.h"

namespace {

// Returned when there is no work: a minimum taken over several resources is not disturbed by this
// value, nor a maximum of non-negative ends by kBrakKonca.
constexpr int32_t kBrakPoczatku = std::numeric_limits<int32_t>::max();
constexpr int32_t kBrakKonca = -1;

bool ZajetoscLiczySie(const TTermin& termin, bool zTpz)
{
    return termin.Typ == 1 || (termin.Typ == 2 && zTpz);
}

constexpr int64_t kKoniecCalosci = std::numeric_limits<int32_t>::max();

// The part of a work slot (or set-up slot, with zTpz) inside pocz..koniec.
int64_t ZajetoscWPrzedziale(const TTermin& termin, bool zTpz, int64_t pocz, int64_t koniec)
{
    // Slots that only touch the interval count nothing. For the interval 20..50, a work slot
    // 10..30 gives 30 - 20 = 10, and one ending at 20 gives 0.
    if (termin.Tzak <= pocz || termin.Trozp >= koniec || !ZajetoscLiczySie(termin, zTpz))
        return 0;
    return std::min<int64_t>(termin.Tzak, koniec) - std::max<int64_t>(termin.Trozp, pocz);
}

struct TObciazenie {
    int64_t suma = 0;
    // A slot starting at koniec or later was met: the walk may stop there.
    bool doKoncaOsi = false;
};

// The walk of ObciazenieWPrzedziale. Summed in 64 bits: a resource of
// several places can hold more than 32 bits of time in one interval.
TObciazenie ObciazenieZasobu(const THZasob& whz, bool zTpz, int64_t pocz, int64_t koniec)
{
    TObciazenie o;
    // The lowest value keeps fields without slots at the front of the list from ending the walk.
    int64_t ostatniPoczatek = std::numeric_limits<int64_t>::min();
    const std::size_t n = whz.ListaHPol.size();
    for (std::size_t i = 0; i < n; ++i) {
        DlaUzupelnienPola(whz, *whz.ListaHPol[i], [&](const TUzupelnienieHPola* wuz) {
            for (const TTermin* termin : wuz->ListaZajmowanychTerminow) {
                ostatniPoczatek = termin->Trozp;
                o.doKoncaOsi = o.doKoncaOsi || termin->Trozp >= koniec;
                o.suma += ZajetoscWPrzedziale(*termin, zTpz, pocz, koniec);
            }
        });
        // The fields come by start: past koniec nothing more counts.
        if (i + 1 < n && ostatniPoczatek >= koniec)
            break;
    }
    return o;
}

} // namespace

// Null for a resource that is neither a workstation nor a worker; the queries below then give a
// null string.
const ZASOB* ZasobModelu(const THZasob& whz)
{
    if (const auto* whs = dynamic_cast<const THStanowisko*>(&whz))
        return whs->wStanowiska;
    if (const auto* whp = dynamic_cast<const THPracownik*>(&whz))
        return whp->wPracownika;
    return nullptr;
}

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
    // A dynamic_cast of a null pointer gives null, so a resource without a model object falls
    // through to the last return.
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

bool JestHPoleWHarmonogramie(const THarm_RS& wh, const THZasob& whz, const THPole& whpo)
{
    // The short search below is right only while the skipped front of the list cannot hold this
    // field. A placed field, or a last removal stamp not older than the schedule's look-through
    // stamp, therefore calls for the whole list.
    if (whpo.Ustawione || TFlagaUstawienia::StempelOstatniegoZdjecia() >= wh.StempelPrzegladuNieustawionych)
        return JestHPole(whz, &whpo);
    const TListaHPol& pola = whz.ListaHPol;
    // The count may exceed a list that has shrunk since: with 8 looked through and 5 left, the
    // search starts at the end and finds nothing.
    const auto od = pola.begin() + static_cast<std::ptrdiff_t>(std::min(pola.Przejrzanych(), pola.size()));
    const bool jest = std::find(od, pola.end(), &whpo) != pola.end();
    TSprawdzanie& sprawdzanie = SprawdzanieHPolaNaZasobie();
    // With sprawdzaj on, the full search is made as well and disagreements are counted; the short
    // search's answer is still the one returned.
    if (sprawdzanie.sprawdzaj) {
        ++sprawdzanie.porownane;
        if (jest != JestHPole(whz, &whpo))
            ++sprawdzanie.bledne;
    }
    return jest;
}

TSprawdzanie& SprawdzanieHPolaNaZasobie()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

// Adds the fields' own durations, not their slots on this resource, so it can differ from the
// slot-based load below.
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
    return ClampToInt32(ObciazenieZasobu(whz, zTpz, pocz, koniec).suma);
}

int32_t ObciazenieCalkowite(const THZasob& whz)
{
    THZasob::TObciazenieZapamietane& z = whz.ObciazenieZapamietane;
    // Without przyrostowe the walk stopped at a slot at the end of the
    // axis, and what it reaches depends on the order of the fields, which
    // the stamp does not follow.
    if (!ObciazenieDoPrzyrostu(whz)) {
        const TObciazenie o = ObciazenieZasobu(whz, true, 0, kKoniecCalosci);
        // A sum whose walk met the end of the axis is stored too, but marked not przyrostowe, so
        // the next call walks again.
        z = {whz.StempelZmian(), o.suma, !o.doKoncaOsi};
    }
    return ClampToInt32(z.suma);
}

bool ObciazenieDoPrzyrostu(const THZasob& whz)
{
    const THZasob::TObciazenieZapamietane& z = whz.ObciazenieZapamietane;
    // Stamp 0 stands for nothing remembered, even if the resource's own stamp is 0.
    return z.przyrostowe && z.stempel != 0 && z.stempel == whz.StempelZmian();
}

// The old stamp is not tested here: the caller must know the sum was current before this
// complement was added, because the last step takes on the present stamp and would make a stale
// sum pass as current. With a sum of 40, a work slot 100..115 makes it 55.
void DodajDoObciazenia(const THZasob& whz, const TUzupelnienieHPola& wuz)
{
    THZasob::TObciazenieZapamietane& z = whz.ObciazenieZapamietane;
    for (const TTermin* termin : wuz.ListaZajmowanychTerminow) {
        // Such a slot can cut a full walk short, so a sum carried past it might not match a fresh
        // one; the remembered load is reset instead.
        if (termin->Trozp >= kKoniecCalosci) {
            z = {};
            return;
        }
        z.suma += ZajetoscWPrzedziale(*termin, true, 0, kKoniecCalosci);
    }
    z.stempel = whz.StempelZmian();
}

int32_t PracaOd(THZasob& whz)
{
    // Sorting changes the order of the resource's own list, which is why whz is not const here.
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
    // Searched from the back, so the non-break field last in start order decides, through the last
    // slot of its last complement.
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
