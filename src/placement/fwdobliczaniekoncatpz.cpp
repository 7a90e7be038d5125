#include "placement/fwdobliczaniekoncatpz.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "coverage/miarymapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/sortowaniamapy.h"
#include "coverage/tmapaterminow.h"
#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "placement/liczbyzasobowgrupy.h"
#include "placement/punktstalyfwd.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int64_t kBudzetPowtorzen = 400;
constexpr int64_t kBudzetZasobow = 400000;
constexpr int64_t kBudzetTerminow = 4000000;

using L = TElementListyPokrycia;

// What the sum slot under way holds for the group being computed.
struct TStanGrupy {
    TLiczbyZasobowGrupy l;
    // Set-up still to lay in the group.
    int32_t tpzDoPrzydzielenia = 0;
    int32_t PojMinZajetaWTerminie = 0;
    // The largest set-up one resource took in the sum slot.
    int32_t tpzZuzytyWPrzedziale = 0;
};

// What one candidate takes within one sum slot.
struct TStanZasobu {
    int32_t tpzZuzyty = 0;
    int32_t PojMinZajetaNaZasobie = 0;
    int32_t pojZarezerwowana = 0;
};

class TObliczanieKoncaTpz {
public:
    TObliczanieKoncaTpz(THarm_RS& wh, THPole& whpo, int32_t od, int32_t ddo, const TOperacjaTech* wo)
        : wh_(wh), mapa_(*wh.MapaTerminow), whpo_(whpo), od_(od), ddo_(ddo), wo_(wo)
    {
    }

    std::optional<int32_t> Oblicz();

private:
    void Przygotuj();
    bool Przebieg();
    void Powtorzenie();
    void KrokGrupy(TPTGrupy& G);
    void TerminySumy(TPTGrupy& G);
    void KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupy& s);
    void KrokZasobu(TPTGrupy& G, TPTZasobu& R, TTermin& T, TStanGrupy& s, TStanZasobu& z);
    void PolozTpz(TPTGrupy& G, TPTZasobu& R, std::size_t j, const TTermin& T, const TStanGrupy& s,
                  TStanZasobu& z);
    void Rozliczenie();

    bool InnaWiodaca(const TPTGrupy& G) const { return wiod_ && wiod_ != &G; }

    THarm_RS& wh_;
    TMapaTerminow& mapa_;
    THPole& whpo_;
    const int32_t od_;
    const int32_t ddo_;
    const TOperacjaTech* wo_;

    TPTGrupy* wiod_ = nullptr;
    // Steps of the whole call, never reset between passes.
    int64_t licznik_ = 0;
    int32_t KoniecTpzPass0_ = 0;
    int32_t minKoniecTpz_ = kMaxInt;
    int32_t koniec_ = 0;
    int32_t i2_ = 0;
    int32_t p_ = 0;
    bool P_ = true;
    bool bylyObliczenia_ = false;
    bool przebiegUdany_ = false;
};

std::optional<int32_t> TObliczanieKoncaTpz::Oblicz()
{
    Ltdu2().clear();
    Przygotuj();
    const int32_t n = static_cast<int32_t>(mapa_.ListaPTGrup.size());
    for (p_ = 0; p_ <= n; ++p_)
        przebiegUdany_ = Przebieg() || przebiegUdany_;
    Ltdu2().clear();
    // With nothing computed the map stays as it is and the work may start
    // at once; its final copies were never saved from it.
    if (!bylyObliczenia_)
        return od_;
    mapa_.Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze();
    for (const auto& g : mapa_.ListaPTGrup)
        g->tpz_Zuzyty = SaturatingAdd(g->tpz_Zuzyty, g->tpz_BiezacyZuzyty);
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(mapa_);
    WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    if (!przebiegUdany_)
        return std::nullopt;
    return wiod_ ? wiod_->KoniecTpz : koniec_;
}

void TObliczanieKoncaTpz::Przygotuj()
{
    wiod_ = GrupaWiodaca(mapa_, wo_);
    for (const auto& g : mapa_.ListaPTGrup) {
        g->tpz_BiezacyZuzyty = 0;
        g->OK = g->maxTpz <= 0 || g->Zalezna;
        if (!g->OK) {
            g->KoniecTpz = kMaxInt;
            PelnaPojemnoscWolna(*g);
        }
    }
    mapa_.TworzenieKopiiListPokryciaTerminow(false);
    i2_ = LiczbaGrupNOK(mapa_);
    KoniecTpzPass0_ = ddo_;
}

// One pass; true when it settled every group.
bool TObliczanieKoncaTpz::Przebieg()
{
    OtworzGrupePrzebiegu(mapa_, p_, wo_, i2_);
    if (i2_ < 1) {
        P_ = false;
        return false;
    }
    bylyObliczenia_ = true;
    do
        Powtorzenie();
    while (i2_ > 0 && P_ && licznik_ <= kBudzetPowtorzen);
    if (p_ == 0)
        KoniecTpzPass0_ = minKoniecTpz_;
    const bool PassOK = P_ && LiczbaGrupNOK(mapa_) == 0;
    if (PassOK) {
        koniec_ = minKoniecTpz_;
        if (p_ == 0 && WystepujaGrupyZalezne(mapa_))
            SortowanieWgObciazenia(mapa_, true, false);
        mapa_.TworzenieKopiiKoncowejListPokryciaTerminow();
    }
    return PassOK;
}

void TObliczanieKoncaTpz::Powtorzenie()
{
    ++licznik_;
    WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(mapa_);
    if (p_ == 0)
        mapa_.TworzenieKopiiListPokryciaTerminow(true);
    minKoniecTpz_ = kMaxInt;
    mapa_.UsunPTRezerwacjeTerminow(true);
    // The first group is visited even past the budget; a further one only
    // within it. A group left out cannot be settled, so the pass does not
    // count.
    const auto& grupy = mapa_.ListaPTGrup;
    for (std::size_t i = 0; i < grupy.size(); ++i) {
        KrokGrupy(*grupy[i]);
        if (!P_)
            break;
        if (licznik_ > kBudzetPowtorzen) {
            P_ = std::all_of(grupy.begin() + static_cast<std::ptrdiff_t>(i) + 1, grupy.end(),
                             [](const auto& g) { return g->OK; });
            break;
        }
    }
    Rozliczenie();
}

void TObliczanieKoncaTpz::KrokGrupy(TPTGrupy& G)
{
    P_ = true;
    ++licznik_;
    if (G.OK)
        return;
    G.tpz_BiezacyZuzyty = 0;
    if (G.Zalezna)
        if (const TPTZasobu* S = KandydatNadrzedny(mapa_, G))
            G.maxTpz = S->tpz_ZuzytyTemp;
    for (const auto& R : G.ListaPTZasobow)
        R->tpz_ZuzytyTemp = 0;
    ZbudujSumeTerminow(mapa_, G, od_, od_, ddo_, false);
    G.KoniecTpz = od_;
    if (ListaSumyTerminow().empty())
        P_ = false;
    else
        TerminySumy(G);
    ListaSumyTerminow().clear();
    if (!G.Zalezna)
        minKoniecTpz_ = std::min(minKoniecTpz_, G.KoniecTpz);
    WyznaczZbiorczaListePokryciaTerminow(G, od_, ddo_);
    G.WyznaczListePokryciaTerminow(mapa_.ListaPokryciaTerminow);
}

void TObliczanieKoncaTpz::TerminySumy(TPTGrupy& G)
{
    TStanGrupy s;
    s.l = LiczbyZasobowGrupy(G, wo_);
    s.tpzDoPrzydzielenia = G.maxTpz;
    TListaTerminow& suma = ListaSumyTerminow();
    for (std::size_t k = 0; k < suma.size(); ++k) {
        ++licznik_;
        KrokTerminuSumy(G, suma[k], s);
        if (s.tpzDoPrzydzielenia <= 0 || G.KoniecTpz > minKoniecTpz_ || suma[k].Trozp >= KoniecTpzPass0_
            || !Ltdu2().empty() || licznik_ > kBudzetTerminow)
            break;
    }
}

void TObliczanieKoncaTpz::KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupy& s)
{
    s.PojMinZajetaWTerminie = 0;
    if (!(T.Tzak > od_ && T.Trozp < KoniecTpzPass0_ && T.Tzak > T.Trozp))
        return;
    s.tpzZuzytyWPrzedziale = 0;
    for (std::size_t r = 0; r < G.ListaPTZasobow.size(); ++r) {
        TPTZasobu& R = *G.ListaPTZasobow[r];
        TStanZasobu z;
        KrokZasobu(G, R, T, s, z);
        s.tpzZuzytyWPrzedziale = std::max(s.tpzZuzytyWPrzedziale, z.tpzZuzyty);
        s.PojMinZajetaWTerminie = SaturatingAdd(s.PojMinZajetaWTerminie, z.PojMinZajetaNaZasobie);
        const int32_t dosc = p_ == 0 ? s.l.Lmin : s.l.f;
        if (s.PojMinZajetaWTerminie == dosc || licznik_ > kBudzetZasobow)
            break;
    }
    s.tpzDoPrzydzielenia -= s.tpzZuzytyWPrzedziale;
    G.tpz_BiezacyZuzyty = SaturatingAdd(G.tpz_BiezacyZuzyty, s.tpzZuzytyWPrzedziale);
    if (s.PojMinZajetaWTerminie < s.l.Lmin) {
        const TTermin kopia = T;
        if (!G.Zalezna)
            Ltdu2().push_back(kopia);
        else
            mapa_.CofnijTerminWGrupieZaleznejIZasobieNadrzednym(kopia, &G);
    }
}

void TObliczanieKoncaTpz::KrokZasobu(TPTGrupy& G, TPTZasobu& R, TTermin& T, TStanGrupy& s, TStanZasobu& z)
{
    if (!G.wHGrupyK && R.wHStanowiska && wo_)
        if (TWariantOperacji* ww = wo_->WariantByWStanowiska(R.wHStanowiska->wStanowiska))
            whpo_.wWariantu = ww;
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    if (lista.empty())
        return;
    L::PodzielTerminyWgAB(lista, T.Trozp, T.Tzak);
    int32_t granica = std::min(T.Tzak, KoniecTpzPass0_);
    if (InnaWiodaca(G))
        granica = std::min(granica, wiod_->KoniecTpz);
    for (std::size_t j = 0; j < lista.size(); ++j) {
        ++licznik_;
        const int32_t Z = std::min(lista[j].Tzak, granica);
        if (lista[j].Poj_Wolna > 0 && lista[j].Tzak > T.Trozp && lista[j].Trozp < Z) {
            if (z.tpzZuzyty < s.tpzDoPrzydzielenia)
                PolozTpz(G, R, j, T, s, z);
            ZarezerwujTermin(wh_, G, R, j, T, s.l.Lmin, z.PojMinZajetaNaZasobie, z.pojZarezerwowana, i2_);
        }
        if (j + 1 >= lista.size() || z.tpzZuzyty >= s.tpzDoPrzydzielenia
            || (!G.Zalezna && z.tpzZuzyty >= R.tpz_doZrobienia) || lista[j].Trozp >= T.Tzak)
            break;
    }
}

// Lays on slot j of R the rest of the set-up, or what fits of it before the
// slot or the sum slot ends.
void TObliczanieKoncaTpz::PolozTpz(TPTGrupy& G, TPTZasobu& R, std::size_t j, const TTermin& T,
                                   const TStanGrupy& s, TStanZasobu& z)
{
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    const int32_t poczatek = std::max(lista[j].Trozp, T.Trozp);
    const int32_t e = std::min(lista[j].Tzak, T.Tzak);
    const int64_t reszta = int64_t{s.tpzDoPrzydzielenia} - z.tpzZuzyty;
    const int32_t czesc = poczatek + reszta > e ? e - poczatek : static_cast<int32_t>(reszta);
    if (poczatek + reszta < e) {
        TTermin dalej = lista[j];
        dalej.Trozp = poczatek + czesc;
        dalej.tjZuzyty = 0;
        dalej.tjZuzytyR = 0.0;
        lista[j].Tzak = dalej.Trozp;
        lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(j) + 1, dalej);
    }
    TTermin& U = lista[j];
    U.Typ = 2;
    U.tjZuzyty = 0;
    R.tpz_ZuzytyTemp = SaturatingAdd(R.tpz_ZuzytyTemp, czesc);
    z.tpzZuzyty = SaturatingAdd(z.tpzZuzyty, czesc);
    G.KoniecTpz = U.Tzak;
}

void TObliczanieKoncaTpz::Rozliczenie()
{
    WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    TListaTerminow& ltdu2 = Ltdu2();
    if (!ltdu2.empty()) {
        for (const auto& g : mapa_.ListaPTGrup)
            mapa_.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(g.get());
        UsunTerminyZGrupNOK(mapa_, ltdu2);
        PrzebudujGrupy(mapa_, od_, ddo_);
        WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    } else {
        RozliczGrupyWKoncu(mapa_, &TPTGrupy::KoniecTpz, minKoniecTpz_, wiod_, P_, i2_);
    }
    PrzywrocGrupyPoKoncu(mapa_, &TPTGrupy::KoniecTpz, minKoniecTpz_, wiod_);
    ltdu2.clear();
}

} // namespace

std::optional<int32_t> FWD_ObliczanieKoncaTpz(THarm_RS& wh, THPole& whpo, int32_t od, int32_t ddo,
                                              const TOperacjaTech* wOp)
{
    if (!wh.MapaTerminow)
        return std::nullopt;
    try {
        return TObliczanieKoncaTpz(wh, whpo, od, ddo, wOp).Oblicz();
    } catch (const std::exception&) {
        Ltdu2().clear();
        ListaSumyTerminow().clear();
        return std::nullopt;
    }
}
