#include "coverage/tmapaterminow.h"

#include <QDir>
#include <QHashFunctions>
#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/pump.h"
#include "platform/safewrite.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpole.h"

namespace {

constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

// The superior workstation of a dependent group, or nullptr.
const TStanowisko* ZasobNadrzedny(const TPTGrupy* wptg)
{
    if (!wptg || !wptg->wHGrupyK || !wptg->wHGrupyK->wGrupyKompetencji)
        return nullptr;
    return wptg->wHGrupyK->wGrupyKompetencji->ZasobNadrzedny;
}

// A candidate of the map with its place and the hash of its resource's Id.
struct TWpisZasobu {
    std::size_t skrot = 0;
    int32_t pozycja = 0;
    TPTZasobu* zasob = nullptr;
};

// Every candidate of the map in map order, with its place: the entries of one
// resource end up side by side, the last in map order first. Only which
// entries share an Id matters, not how the Ids follow each other: they are
// ordered by the hash first, which spares comparing most of them.
void ZasobyWedlugIdOdKonca(const TMapaTerminow& mapa, std::vector<TWpisZasobu>& zbior)
{
    zbior.clear();
    for (const auto& wptg : mapa.ListaPTGrup)
        for (const auto& wptz : wptg->ListaPTZasobow)
            zbior.push_back({qHash(wptz->IdZasobu), static_cast<int32_t>(zbior.size()), wptz.get()});
    std::sort(zbior.begin(), zbior.end(), [](const TWpisZasobu& a, const TWpisZasobu& b) {
        if (a.skrot != b.skrot)
            return a.skrot < b.skrot;
        const int porownanie = a.zasob->IdZasobu.compare(b.zasob->IdZasobu);
        return porownanie != 0 ? porownanie < 0 : a.pozycja > b.pozycja;
    });
}

bool TenSamZasob(const TWpisZasobu& a, const TWpisZasobu& b)
{
    return a.skrot == b.skrot && a.zasob->IdZasobu == b.zasob->IdZasobu;
}

void PowiazDuplikaty(const TMapaTerminow& mapa)
{
    // A lone candidate, as in every map of a job shop, has no duplicate.
    std::size_t kandydatow = 0;
    for (const auto& wptg : mapa.ListaPTGrup)
        kandydatow += wptg->ListaPTZasobow.size();
    if (kandydatow < 2)
        return;
    static std::vector<TWpisZasobu> zbior;
    ZasobyWedlugIdOdKonca(mapa, zbior);
    for (std::size_t od = 0; od < zbior.size();) {
        std::size_t ddo = od + 1;
        while (ddo < zbior.size() && TenSamZasob(zbior[ddo], zbior[od]))
            ++ddo;
        for (std::size_t i = od; i < ddo; ++i)
            for (std::size_t j = od; j < ddo; ++j)
                if (j != i)
                    zbior[i].zasob->ListaDuplikatow.push_back(zbior[j].zasob);
        od = ddo;
    }
    zbior.clear();
}

// The trace of the run goes to a file beside the program's work, so that the
// failure can be looked into; the map is used as far as it got.
void ZapiszSladBleduDuplikatow()
{
    ProcessMessages();
    if (O_S) {
        O_S->tslG << QStringLiteral("----------------------------------------- błąd ---------UZliDpl------------------");
        WriteFileSafely(QDir::current().filePath(QStringLiteral("tslg_.txt")),
                        (O_S->tslG.join(u'\n') + u'\n').toUtf8());
    }
    ProcessMessages();
}

// What a group reserved goes back to the candidates. Each reserved slot
// becomes a correction of capacity 0 and kind 0 that gives back exactly the
// units taken there: on the reserving group's own candidate the taken
// capacity falls by them, on a duplicate (whose taken capacity was never
// raised) only the free capacity rises.
void CofnijRezerwacje(TPTGrupy* wptg, bool zGrupamiZaleznymi)
{
    if (!wptg)
        return;
    for (const auto& rezerwacja : wptg->ListaRezerwacjiTerminow) {
        const bool wlasna = rezerwacja->wPTGrupy == wptg;
        for (TTermin& korekta : rezerwacja->ListaZarezerwowanychTerminow) {
            const int32_t zajete = korekta.Poj_Zajeta;
            korekta.Pojemnosc = 0;
            korekta.Typ = 0;
            korekta.Poj_Wolna = zajete;
            korekta.Poj_Zajeta = wlasna ? -zajete : 0;
        }
        if (TPTZasobu* wptz = rezerwacja->wPTZasobu) {
            if (TPTGrupy* grupa = wptz->wPTGrupy)
                grupa->UtrwalKopieZasobow();
            TElementListyPokrycia::DolaczListeTerminow_do_Listy_V2(rezerwacja->ListaZarezerwowanychTerminow,
                                                                   wptz->ListaPokryciaTerminow, 0, MaxInt);
            TElementListyPokrycia::UsunTerminyZ_Q0(wptz->ListaPokryciaTerminow);
        }
    }
    wptg->UsunPTRezerwacjeTerminow();
    if (!zGrupamiZaleznymi)
        return;
    // A dependent group follows only its superior workstation, one level down.
    for (const auto& wptz : wptg->ListaPTZasobow)
        if (wptz->wPTGrupyZaleznej && wptz->wPTGrupyZaleznej != wptg)
            CofnijRezerwacje(wptz->wPTGrupyZaleznej, false);
}

} // namespace

TPTGrupy* TMapaTerminow::DodajPTGrupy(THGrupaKompetencji* whgk, TKompetencja* wk, const THPole* whpo)
{
    TWpisMapy<TPTGrupy> wpis = zapasGrup_.Wez();
    TPTGrupy* wptg = wpis.get();
    wptg->wHGrupyK = whgk;
    wptg->wk = wk;
    if (whgk) {
        if (const TGrupaKompetencji* grupa = whgk->wGrupyKompetencji) {
            wptg->Zalezna = grupa->Zalezna;
            wptg->Id_Zewnetrzny = grupa->Id_zewnetrzny;
        }
    } else if (whpo && whpo->wWariantu) {
        wptg->Id_Zewnetrzny = whpo->wWariantu->ID_zewnetrzny;
    }
    ListaPTGrup.push_back(std::move(wpis));
    return wptg;
}

void TMapaTerminow::UzupelnijListyDuplikatownaPTZasobach()
{
    try {
        PowiazDuplikaty(*this);
    } catch (const std::exception&) {
        ZapiszSladBleduDuplikatow();
    }
}

TPTZasobu* TMapaTerminow::wPTZasobu(const QString& id) const
{
    for (const auto& wptg : ListaPTGrup)
        if (TPTZasobu* wptz = wptg->wPTZasobu(id))
            return wptz;
    return nullptr;
}

void TMapaTerminow::UsunPTGrupyZalezneOdUsunietychPTZasobow(std::vector<TKompetencja*>& lwk,
                                                           bool korygujListewybranychZasobow)
{
    for (std::size_t i = ListaPTGrup.size(); i-- > 0;) {
        TPTGrupy* wptg = ListaPTGrup[i].get();
        if (!wptg->Zalezna)
            continue;
        const TStanowisko* nadrzedny = ZasobNadrzedny(wptg);
        if (nadrzedny && wPTZasobu(nadrzedny->Id) && !wptg->ListaPTZasobow.empty())
            continue;
        while (!wptg->ListaPTZasobow.empty()) {
            TPTZasobu* wptz = wptg->ListaPTZasobow.back().get();
            wptg->UsunPTzasob(wptz);
        }
        // No workstation may keep following a group that is gone.
        for (const auto& inna : ListaPTGrup)
            for (const auto& wptz : inna->ListaPTZasobow)
                if (wptz->wPTGrupyZaleznej == wptg)
                    wptz->wPTGrupyZaleznej = nullptr;
        TWpisMapy<TPTGrupy> wyjeta = std::move(ListaPTGrup[i]);
        ListaPTGrup.erase(ListaPTGrup.begin() + static_cast<std::ptrdiff_t>(i));
        if (korygujListewybranychZasobow) {
            const TGrupaKompetencji* grupa = wptg->wHGrupyK ? wptg->wHGrupyK->wGrupyKompetencji : nullptr;
            const auto wymaganie = std::find_if(lwk.rbegin(), lwk.rend(), [&](const TKompetencja* wk) {
                return wk && wk->wGrupyKompetencji == grupa;
            });
            if (wymaganie != lwk.rend())
                lwk.erase(std::next(wymaganie).base());
        }
    }
}

void TMapaTerminow::UsunPTRezerwacjeTerminow(bool TylkoWGrupachNOK)
{
    for (const auto& wptg : ListaPTGrup) {
        if (!TylkoWGrupachNOK) {
            wptg->UsunPTRezerwacjeTerminow();
            continue;
        }
        if (wptg->OK)
            continue;
        wptg->UsunPTRezerwacjeTerminow();
        for (const auto& wptz : wptg->ListaPTZasobow)
            if (wptz->wPTGrupyZaleznej)
                wptz->wPTGrupyZaleznej->UsunPTRezerwacjeTerminow();
    }
}

void TMapaTerminow::UsunTerminyPrzedOd(int32_t od)
{
    for (const auto& wptg : ListaPTGrup)
        wptg->UsunTerminyPrzedOd(od);
}

void TMapaTerminow::UsunTerminyPoDdo(int32_t ddo)
{
    for (const auto& wptg : ListaPTGrup)
        wptg->UsunTerminyPoDdo(ddo);
}

bool TMapaTerminow::TworzenieKopiiListPokryciaTerminow(bool TylkoGrupNOK, bool leniwie)
{
    for (const auto& wptg : ListaPTGrup)
        if (!TylkoGrupNOK || !wptg->OK)
            wptg->UtworzKopieWGrupie(leniwie);
    return true;
}

void TMapaTerminow::UtrwalOdlozoneKopie()
{
    for (const auto& wptg : ListaPTGrup)
        wptg->UtrwalKopieWGrupie();
}

void TMapaTerminow::SprawdzKopieListPokryciaTerminow(bool TylkoGrupNOK) const
{
    TSprawdzanie& sprawdzanie = SprawdzanieKopiiMapy();
    if (!sprawdzanie.sprawdzaj)
        return;
    ++sprawdzanie.porownane;
    for (const auto& wptg : ListaPTGrup)
        if ((!TylkoGrupNOK || !wptg->OK) && !wptg->KopiaZgodna()) {
            ++sprawdzanie.bledne;
            return;
        }
}

bool TMapaTerminow::TworzenieKopiiKoncowejListPokryciaTerminow()
{
    ListaPokryciaTerminow_KopiaKoncowa = ListaPokryciaTerminow;
    for (const auto& wptg : ListaPTGrup)
        wptg->UtworzKopieKoncowaWGrupie();
    return true;
}

void TMapaTerminow::Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze()
{
    Przywroc_ListePokryciaTerminow_ZKopii(ListaPokryciaTerminow_KopiaKoncowa);
    for (const auto& wptg : ListaPTGrup)
        wptg->PrzywrocKopieKoncowaWGrupie();
}

bool TMapaTerminow::KopiaKoncowaZgodna() const
{
    return KopiaKoncowaRowna()
           && std::all_of(ListaPTGrup.begin(), ListaPTGrup.end(), [](const auto& g) { return g->KopiaKoncowaZgodna(); });
}

void TMapaTerminow::CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(TPTGrupy* wptg)
{
    CofnijRezerwacje(wptg, true);
}

void TMapaTerminow::CofnijTerminWGrupieZaleznejIZasobieNadrzednym(const TTermin& wTerminu, const TPTGrupy* wptgZal)
{
    // A copy: wTerminu may be a slot of one of the lists cut here.
    const TTermin wycinany = wTerminu;
    const TStanowisko* nadrzedny = ZasobNadrzedny(wptgZal);
    for (const auto& wptg : ListaPTGrup) {
        if (wptg->OK)
            continue;
        for (const auto& wptz : wptg->ListaPTZasobow) {
            if (wptg.get() != wptgZal && !(nadrzedny && wptz->IdZasobu == nadrzedny->Id))
                continue;
            UsunTerminZlisty(wptz->ListaPokryciaTerminow, wycinany);
            // A lazy copy is cut along with the working list.
            if (wptz->KopiaWLiscie())
                UsunTerminZlisty(wptz->ListaPokryciaTerminow_Kopia, wycinany);
        }
    }
}

void TMapaTerminow::Wyczysc() noexcept
{
    WyczyscElement();
    static constexpr TStanMapyTerminow kNowy{};
    static_cast<TStanMapyTerminow&>(*this) = kNowy;
    for (TWpisMapy<TPTGrupy>& wptg : ListaPTGrup)
        zapasGrup_.Wloz(std::move(wptg));
    ListaPTGrup.clear();
}

TMapaTerminow* UtworzMapeTerminow(THarm_RS& wh)
{
    ZwolnijMapeTerminow(wh);
    wh.MapaTerminow = NowyWpisMapy<TMapaTerminow>().release();
    return wh.MapaTerminow;
}

void ZwolnijMapeTerminow(THarm_RS& wh)
{
    TWpisMapy<TMapaTerminow> zwalniana(wh.MapaTerminow);
    wh.MapaTerminow = nullptr;
}
