#include "coverage/czaswykorzystany.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "coverage/telementlistypokrycia.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"

namespace {

using L = TElementListyPokrycia;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

bool MaCzasWykorzystany(const THPole& whpo)
{
    return !whpo.JestPrzerwa() && whpo.wWariantu;
}

// A complement of the same order operation in the same process through
// the same group: its work counts as booked for whpo.
bool TaSamaPraca(const TUzupelnienieHPola& wuz, const THPole& whpo, const THGrupaKompetencji* whgk)
{
    const THPole* pole = wuz.whPole;
    return pole && !pole->JestPrzerwa() && pole->wOperacjiZ == whpo.wOperacjiZ
        && pole->wHProcesu == whpo.wHProcesu && wuz.whGrupyKompetencji == whgk;
}

bool TenSamTpz(const TUzupelnienieHPola& wuz, const THPole& whpo)
{
    const THPole* pole = wuz.whPole;
    return pole && !pole->JestPrzerwa() && pole->wWariantu && pole->wWariantu->wOpTech == whpo.wWariantu->wOpTech
        && pole->wHProcesu == whpo.wHProcesu && HZlecenieHPola(*pole) == HZlecenieHPola(whpo);
}

// f(const TUzupelnienieHPola&) for every complement of whz that may hold
// booked work or set-up of whpo's operation: both need the same process,
// so only the complements of that process are read, in the resource's
// order.
template <class F>
void DlaUzupelnienProcesu(const THZasob& whz, const THPole& whpo, F&& f)
{
    whz.ListaUzupelnienHPol.DlaProcesu(whpo.wHProcesu, std::forward<F>(f));
}

// One resource of a sum over a group, with the variant whose coefficient
// scales its work (none for a worker: 1) and whether its work is shared
// among the resources engaged.
struct TZasobSumy {
    const THZasob* zasob = nullptr;
    const TWariantOperacji* wariant = nullptr;
    bool wydajnoscAuto = false;
};

// Copies the resource's slots of whpo's work into `kopie`, the work
// scaled by the coefficient when work is asked for. The coefficient is
// worked out only for a resource that holds such slots: mostly none does.
void KopiujTerminy(const TZasobSumy& z, const THPole& whpo, const THGrupaKompetencji* whgk, bool TpzNieTj,
                   TListaTerminow& kopie)
{
    kopie.clear();
    std::optional<double> wsp;
    DlaUzupelnienProcesu(*z.zasob, whpo, [&](const TUzupelnienieHPola& wuz) {
        if (!TaSamaPraca(wuz, whpo, whgk))
            return;
        if (!wsp)
            wsp = z.wariant ? WspZamiennej(whpo, z.wariant) : 1.0;
        for (const auto& t : wuz.ListaZajmowanychTerminow) {
            kopie.push_back(*t);
            if (!TpzNieTj && *wsp != 1.0) {
                kopie.back().tjZuzyty = ClampToInt32(RoundHalfEven(*wsp * t->tjZuzyty));
                kopie.back().tjZuzytyR = CalkowiteGdyBliskie(*wsp * t->tjZuzytyR);
            }
        }
    });
    // The join takes lists in time order.
    if (!kopie.empty())
        L::SortowanieBabelkoweTerminow_Trozp(kopie);
}

} // namespace

int32_t CzasTrwaniaWykorzystany(const THZasob& whz, const THPole& whpo, const THGrupaKompetencji* whgk)
{
    if (!MaCzasWykorzystany(whpo))
        return 0;
    int32_t suma = 0;
    DlaUzupelnienProcesu(whz, whpo, [&](const TUzupelnienieHPola& wuz) {
        if (TaSamaPraca(wuz, whpo, whgk))
            suma += wuz.TjSum();
    });
    return suma;
}

namespace {

int32_t TpzUzupelnienia(const TUzupelnienieHPola& wuz)
{
    int32_t suma = 0;
    for (const auto& t : wuz.ListaZajmowanychTerminow)
        if (t->Typ == 2)
            suma += t->Tzak - t->Trozp;
    return suma;
}

// Both sums of one workstation in one reading of its complements, each
// added up in the order the sums alone take.
TCzasyWykorzystane CzasyWykorzystane(const THZasob& whz, const THPole& whpo)
{
    TCzasyWykorzystane c;
    DlaUzupelnienProcesu(whz, whpo, [&](const TUzupelnienieHPola& wuz) {
        if (TaSamaPraca(wuz, whpo, nullptr))
            c.tj += wuz.TjSum();
        if (TenSamTpz(wuz, whpo))
            c.tpz += TpzUzupelnienia(wuz);
    });
    return c;
}

} // namespace

int32_t CzasTpzWykorzystany(const THZasob& whz, const THPole& whpo)
{
    if (!MaCzasWykorzystany(whpo))
        return 0;
    int32_t suma = 0;
    DlaUzupelnienProcesu(whz, whpo, [&](const TUzupelnienieHPola& wuz) {
        if (TenSamTpz(wuz, whpo))
            suma += TpzUzupelnienia(wuz);
    });
    return suma;
}

TCzasyWykorzystane CzasyLacznieWykorzystaneNaHStanowiskach(const THarm_RS& wh, const THPole& whpo)
{
    TCzasyWykorzystane wynik;
    if (!MaCzasWykorzystany(whpo))
        return wynik;
    for (const TWariantOperacji* ww : wh.ListaWybranychWariantow) {
        const THStanowisko* whs = HStanowiskoWariantu(wh, ww);
        if (!whs)
            continue;
        const TCzasyWykorzystane c = CzasyWykorzystane(*whs, whpo);
        wynik.tj += c.tj;
        wynik.tpz = std::max(wynik.tpz, c.tpz);
    }
    return wynik;
}

int32_t CzasTrwaniaLacznieWykorzystanyNaHStanowiskach(const THarm_RS& wh, const THPole& whpo, bool TpzNieTj)
{
    const TCzasyWykorzystane c = CzasyLacznieWykorzystaneNaHStanowiskach(wh, whpo);
    return TpzNieTj ? c.tpz : c.tj;
}

namespace {

// The sum of CzasTrwaniaLacznieWykorzystanyNaHZasobach_2; zarezerwowane
// tells whether any resource held a slot of the operation.
int32_t SumaNaHZasobach(const THarm_RS& wh, const THGrupaKompetencji* whgk, const THPole& whpo, bool TpzNieTj,
                        double& TjZuzytyR, bool& zarezerwowane, std::vector<THStanowisko*>* stanowiska = nullptr)
{
    TjZuzytyR = 0.0;
    zarezerwowane = false;
    if (whpo.JestPrzerwa() || (!whgk && !whpo.wWariantu))
        return 0;
    const TOperacjaTech* op = OperacjaTechHPola(whpo);
    // Working storage kept from call to call.
    thread_local TListaTerminow kopie;
    thread_local TListaTerminow polaczone;
    polaczone.clear();
    bool wydajnoscAuto = false;
    const auto dolacz = [&](const TZasobSumy& z) {
        KopiujTerminy(z, whpo, whgk, TpzNieTj, kopie);
        zarezerwowane = zarezerwowane || !kopie.empty();
        // Nothing joined to nothing leaves nothing: the common case of a
        // field whose work is not booked yet.
        if (!kopie.empty() || !polaczone.empty())
            L::DolaczListeTerminow_do_Listy_V2(kopie, polaczone, 0, kMaxInt);
        wydajnoscAuto = z.wydajnoscAuto;
    };
    if (whgk) {
        const TKompetencja* wk = op ? op->KompetencjaByWGrupyKompetencji(whgk->wGrupyKompetencji) : nullptr;
        for (const THPracownik* whp : whgk->ListaWybranychHPracownikow)
            if (whp)
                dolacz({whp, nullptr, wk && wk->WydajnoscAuto});
    } else {
        for (const TWariantOperacji* ww : wh.ListaWybranychWariantow) {
            THStanowisko* whs = HStanowiskoWariantu(wh, ww);
            if (stanowiska)
                stanowiska->push_back(whs);
            if (whs)
                dolacz({whs, ww, ww->wOpTech && ww->wOpTech->WydajnoscAuto});
        }
    }
    int64_t wynik = 0;
    for (const TTermin& t : polaczone) {
        if (TpzNieTj) {
            if (t.Typ == 2)
                wynik += static_cast<int64_t>(t.Tzak) - t.Trozp;
            continue;
        }
        if (t.Typ != 1)
            continue;
        const int64_t waga = wydajnoscAuto ? t.Poj_Zajeta : 1;
        wynik += waga * t.tjZuzyty;
        TjZuzytyR += static_cast<double>(waga) * t.tjZuzytyR;
    }
    if (!whgk && !TpzNieTj && ZamiennaWJednostkachOperacji(op))
        TjZuzytyR = CalkowiteGdyBliskie(TjZuzytyR);
    polaczone.clear();
    return ClampToInt32(wynik);
}

} // namespace

int32_t CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(const THarm_RS& wh, const THGrupaKompetencji* whgk,
                                                    const THPole& whpo, bool TpzNieTj, double& TjZuzytyR)
{
    bool zarezerwowane = false;
    return SumaNaHZasobach(wh, whgk, whpo, TpzNieTj, TjZuzytyR, zarezerwowane);
}

TCzasyNaHZasobach CzasyLacznieWykorzystaneNaHZasobach_2(const THarm_RS& wh, const THGrupaKompetencji* whgk,
                                                       const THPole& whpo, std::vector<THStanowisko*>* stanowiska)
{
    TCzasyNaHZasobach c;
    bool zarezerwowane = false;
    c.tj = SumaNaHZasobach(wh, whgk, whpo, false, c.tjR, zarezerwowane, stanowiska);
    // Both sums read the same slots: where none was found, no set-up is
    // booked either.
    if (zarezerwowane) {
        double tpzR = 0.0;
        c.tpz = SumaNaHZasobach(wh, whgk, whpo, true, tpzR, zarezerwowane);
    }
    return c;
}
