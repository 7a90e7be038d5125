#include "placement/bwdobliczaniepoczatkutpz.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/jednostkizamiennemapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/tmapaterminow.h"
#include "model/procedury.h"
#include "placement/czytpzbwdwgrupach.h"
#include "placement/przebiegitpz.h"
#include "platform/rounding.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"

namespace {

constexpr int32_t kMaxPowtorzen = 100;

using L = TElementListyPokrycia;

// One group's entry in the table of the call.
struct TWpisGrupy {
    const TPTGrupy* grupa = nullptr;
    // Its set-up is laid below this.
    int32_t granica = 0;
    // It still has work left after this placement.
    bool znacznik = false;
};

// Built at the start of every call; it keeps its storage from call to call.
std::vector<TWpisGrupy>& TablicaGrup()
{
    static std::vector<TWpisGrupy> tablica;
    return tablica;
}

class TObliczaniePoczatkuTpz : public TPrzebiegiTpz {
public:
    TObliczaniePoczatkuTpz(THarm_RS& wh, int32_t od, THPole& whpo, const TOperacjaTech* wo, int32_t koniec,
                           int32_t poczatekTj)
        : TPrzebiegiTpz(wh, whpo, wo, &TPTGrupy::PoczatekTpz, true, od, koniec), poczatekTj_(poczatekTj)
    {
        zalezneGdyBrakOtwartych_ = true;
        przywracajPozniejsze_ = true;
    }

    std::optional<int32_t> Oblicz(int32_t& LiczbaTpz);

private:
    // The table, by the groups' identity: it does not follow their order.
    int32_t IndeksElementuPokrycia(const TPTGrupy* g) const;
    int32_t PoleDlaElementuPokrycia(const TPTGrupy* g) const;
    bool ZnacznikDlaElementuPokrycia(const TPTGrupy* g) const;
    void ZbudujTabliceGrup();

    void PrzygotujGrupe(TPTGrupy& g) override;
    void PrzygotujGrupyNOK() override;
    bool MozeOtworzyc(const TPTGrupy& H) const override { return !ZnacznikDlaElementuPokrycia(&H); }
    void Powtorzenie() override;
    bool Powtarzaj(int32_t powtorzenia) override;
    void TerminySumy(TPTGrupy& G) override;
    void KrokTerminuSumy(TPTGrupy& G, TStanGrupyTpz& s);
    void KrokZasobu(TPTGrupy& G, TPTZasobu& R, TStanGrupyTpz& s, TStanZasobuTpz& z);
    void PolozTpz(TPTGrupy& G, TPTZasobu& R, std::size_t& j, const TStanGrupyTpz& s, TStanZasobuTpz& z);
    int32_t LiczbaTpzGrup() const;

    const int32_t poczatekTj_;
    bool osobno_ = false;
    // The position of the sum slot under way; cutting it inserts its
    // earlier part before it, which is the next sum slot.
    std::size_t k_ = 0;
    // The start of the set-up piece laid last in the group under way.
    int32_t a_ = kMaxInt;
};

std::optional<int32_t> TObliczaniePoczatkuTpz::Oblicz(int32_t& LiczbaTpz)
{
    osobno_ = CzyTpzBWDWGrupach(wh_, whpo_);
    ZbudujTabliceGrup();
    granicaUdana_ = poczatekTj_;
    Przebiegi();
    // With nothing computed the set-up starts where the work does.
    if (!bylyObliczenia_) {
        LiczbaTpz = 0;
        return poczatekTj_;
    }
    const int32_t poczatek = wiod_ ? wiod_->PoczatekTpz : granicaUdana_;
    DodajBiezacyTpz();
    if (!przebiegUdany_)
        return std::nullopt;
    LiczbaTpz = LiczbaTpzGrup();
    return poczatek;
}

int32_t TObliczaniePoczatkuTpz::IndeksElementuPokrycia(const TPTGrupy* g) const
{
    const std::vector<TWpisGrupy>& tablica = TablicaGrup();
    for (std::size_t i = 0; i < tablica.size(); ++i)
        if (tablica[i].grupa == g)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t TObliczaniePoczatkuTpz::PoleDlaElementuPokrycia(const TPTGrupy* g) const
{
    const int32_t i = osobno_ ? IndeksElementuPokrycia(g) : -1;
    return i < 0 ? poczatekTj_ : TablicaGrup()[static_cast<std::size_t>(i)].granica;
}

bool TObliczaniePoczatkuTpz::ZnacznikDlaElementuPokrycia(const TPTGrupy* g) const
{
    const int32_t i = osobno_ ? IndeksElementuPokrycia(g) : -1;
    return i >= 0 && TablicaGrup()[static_cast<std::size_t>(i)].znacznik;
}

void TObliczaniePoczatkuTpz::ZbudujTabliceGrup()
{
    std::vector<TWpisGrupy>& tablica = TablicaGrup();
    tablica.clear();
    for (const auto& g : mapa_.ListaPTGrup) {
        TWpisGrupy w{g.get(), poczatekTj_, false};
        if (osobno_) {
            w.granica = g->tj_BiezacyZuzyty > 0 ? g->PoczatekOp : ddo_;
            w.znacznik = MaksymalnyTjZDanych(*g, whpo_) - g->tj_ZuzytyR >= 1;
        }
        tablica.push_back(w);
    }
}

void TObliczaniePoczatkuTpz::PrzygotujGrupe(TPTGrupy& g)
{
    TPrzebiegiTpz::PrzygotujGrupe(g);
    g.OK = g.OK || ZnacznikDlaElementuPokrycia(&g);
}

// The work computation's reservations go; the slots keep what it took.
void TObliczaniePoczatkuTpz::PrzygotujGrupyNOK()
{
    mapa_.UsunPTRezerwacjeTerminow(false);
    mapa_.TworzenieKopiiListPokryciaTerminow(false, true);
}

void TObliczaniePoczatkuTpz::Powtorzenie()
{
    PoczatekPowtorzenia();
    mapa_.UsunPTRezerwacjeTerminow(true);
    WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    for (std::size_t i = 0; i < mapa_.ListaPTGrup.size(); ++i) {
        TPTGrupy& G = *mapa_.ListaPTGrup[i];
        // Apart, a group's set-up is not held to the others' time, and one
        // with no time for it lays none.
        KrokGrupy(G, {od_, ddo_, od_, PoleDlaElementuPokrycia(&G), !osobno_}, !osobno_);
        if (!P_)
            break;
    }
    Rozliczenie();
}

bool TObliczaniePoczatkuTpz::Powtarzaj(int32_t powtorzenia)
{
    if (powtorzenia >= kMaxPowtorzen && i2_ > 0 && P_)
        P_ = false;
    return i2_ > 0 && P_;
}

void TObliczaniePoczatkuTpz::TerminySumy(TPTGrupy& G)
{
    TStanGrupyTpz s;
    s.l = LiczbyZasobowGrupy(G, wo_);
    s.tpzDoPrzydzielenia = O_S && O_S->UstawieniaINI.UseSetupTimes ? G.maxTpz : 0;
    a_ = kMaxInt;
    for (std::size_t k = ListaSumyTerminow().size(); k-- > 0;) {
        k_ = k;
        KrokTerminuSumy(G, s);
        k = k_;
        if (k == 0 || s.tpzDoPrzydzielenia <= 0 || G.PoczatekTpz < granicaWspolna_ || !Ltdu2().empty())
            break;
    }
}

void TObliczaniePoczatkuTpz::KrokTerminuSumy(TPTGrupy& G, TStanGrupyTpz& s)
{
    s.PojMinZajetaWTerminie = 0;
    const TTermin& T = ListaSumyTerminow()[k_];
    if (T.Tzak > od_ && T.Trozp < PoleDlaElementuPokrycia(&G) && T.Tzak > T.Trozp) {
        s.tpzZuzytyWPrzedziale = 0;
        for (std::size_t r = 0; r < G.ListaPTZasobow.size(); ++r) {
            TStanZasobuTpz z;
            KrokZasobu(G, *G.ListaPTZasobow[r], s, z);
            G.PoczatekTpz = std::min(G.PoczatekTpz, a_);
            if (DoscZasobow(s, z))
                break;
        }
        OdejmijWPrzedziale(G, s);
    }
    // Too few units (a sum slot passed over engages none).
    if (s.PojMinZajetaWTerminie < s.l.Lmin)
        UsunTerminSumy(G, ListaSumyTerminow()[k_]);
}

// R's slots from its last towards its first, while set-up is left to lay.
void TObliczaniePoczatkuTpz::KrokZasobu(TPTGrupy& G, TPTZasobu& R, TStanGrupyTpz& s, TStanZasobuTpz& z)
{
    WariantKandydata(whpo_, wo_, R);
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    if (lista.empty())
        return;
    const TListaTerminow& suma = ListaSumyTerminow();
    L::PodzielTerminyWgAB(lista, suma[k_].Trozp, suma[k_].Tzak);
    for (std::size_t j = lista.size(); j-- > 0;) {
        const TTermin& U = lista[j];
        if (U.Poj_Wolna > 0 && U.Tzak > suma[k_].Trozp && U.Trozp < suma[k_].Tzak) {
            if (a_ == kMaxInt)
                a_ = U.Tzak;
            if (s.tpzDoPrzydzielenia > z.tpzZuzyty)
                PolozTpz(G, R, j, s, z);
            TTermin& T = ListaSumyTerminow()[k_];
            ZarezerwujTermin(wh_, G, R, j, T, s.l.Lmin, z.PojMinZajetaNaZasobie, z.pojZarezerwowana, i2_);
        }
        if (j == 0 || s.tpzDoPrzydzielenia <= z.tpzZuzyty || (!G.Zalezna && R.tpz_doZrobienia <= z.tpzZuzyty)
            || lista[j].Tzak <= suma[k_].Trozp)
            break;
    }
}

// Lays at the end of where slot j of R and the sum slot meet the rest of
// the set-up, or what fits of it; the free part before it is cut off both
// (j and k_ follow the part that takes the set-up).
void TObliczaniePoczatkuTpz::PolozTpz(TPTGrupy& G, TPTZasobu& R, std::size_t& j, const TStanGrupyTpz& s,
                                      TStanZasobuTpz& z)
{
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    TListaTerminow& suma = ListaSumyTerminow();
    const int32_t e = std::min(lista[j].Tzak, suma[k_].Tzak);
    const int32_t b = std::max(lista[j].Trozp, suma[k_].Trozp);
    const int32_t kawalek =
        ClampToInt32(std::min(int64_t{s.tpzDoPrzydzielenia} - z.tpzZuzyty, int64_t{e} - b));
    a_ = e - kawalek;
    if (lista[j].Trozp < a_) {
        PrzetnijTermin(lista, j, a_);
        PrzetnijTermin(suma, k_, a_);
    }
    TTermin& U = lista[j];
    U.Typ = 2;
    R.tpz_ZuzytyTemp = SaturatingAdd(R.tpz_ZuzytyTemp, kawalek);
    z.tpzZuzyty = SaturatingAdd(z.tpzZuzyty, kawalek);
    G.PoczatekTpz = U.Trozp;
}

int32_t TObliczaniePoczatkuTpz::LiczbaTpzGrup() const
{
    int32_t c = 0;
    if (wiod_) {
        for (const auto& g : mapa_.ListaPTGrup)
            c = std::max(c, g->tpz_BiezacyZuzyty);
        return c;
    }
    int64_t x = 0;
    for (const auto& g : mapa_.ListaPTGrup) {
        const int64_t reszta = int64_t{g->maxTpz} - g->tpz_BiezacyZuzyty;
        if (reszta >= x && g->tpz_BiezacyZuzyty > c) {
            x = reszta;
            c = g->tpz_BiezacyZuzyty;
        }
    }
    return c;
}

} // namespace

std::optional<int32_t> BWD_ObliczaniePoczatkuTpz(THarm_RS& wh, int32_t od, int32_t& LiczbaTpz, THPole& whpo,
                                                 const TOperacjaTech* wOp, int32_t koniec, int32_t poczatekTj)
{
    if (!wh.MapaTerminow)
        return std::nullopt;
    try {
        return TObliczaniePoczatkuTpz(wh, od, whpo, wOp, koniec, poczatekTj).Oblicz(LiczbaTpz);
    } catch (const std::exception&) {
        PorzucListyRobocze();
        TablicaGrup().clear();
        return std::nullopt;
    }
}
