#include "placement/fwdobliczaniekoncatpz.h"

#include <algorithm>
#include <exception>

#include "coverage/pokryciezbiorcze.h"
#include "coverage/tmapaterminow.h"
#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "placement/liczbyzasobowgrupy.h"
#include "placement/punktstalyfwd.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"

namespace {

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

class TObliczanieKoncaTpz : public TPrzebiegiFwd {
public:
    TObliczanieKoncaTpz(THarm_RS& wh, THPole& whpo, int32_t od, int32_t ddo, const TOperacjaTech* wo)
        : TPrzebiegiFwd(wh, wo, &TPTGrupy::KoniecTpz, od, od, ddo), whpo_(whpo)
    {
    }

    std::optional<int32_t> Oblicz();

private:
    void PrzygotujGrupe(TPTGrupy& g) override;
    void Powtorzenie() override;
    bool Powtarzaj(int32_t powtorzenia) const override;
    void PrzygotujKrokGrupy(TPTGrupy& G) override;
    void TerminySumy(TPTGrupy& G) override;
    bool CofnijPowtorzenie() override;
    void KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupy& s);
    void KrokZasobu(TPTGrupy& G, TPTZasobu& R, TTermin& T, TStanGrupy& s, TStanZasobu& z);
    void PolozTpz(TPTGrupy& G, TPTZasobu& R, std::size_t j, const TTermin& T, const TStanGrupy& s,
                  TStanZasobu& z);

    THPole& whpo_;
    // Steps of the whole call, never reset between passes.
    int64_t licznik_ = 0;
};

std::optional<int32_t> TObliczanieKoncaTpz::Oblicz()
{
    Przebiegi();
    // With nothing computed the work may start at once.
    if (!bylyObliczenia_)
        return od_;
    for (const auto& g : mapa_.ListaPTGrup)
        g->tpz_Zuzyty = SaturatingAdd(g->tpz_Zuzyty, g->tpz_BiezacyZuzyty);
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(mapa_);
    WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    if (!przebiegUdany_)
        return std::nullopt;
    return wiod_ ? wiod_->KoniecTpz : koniecUdany_;
}

void TObliczanieKoncaTpz::PrzygotujGrupe(TPTGrupy& g)
{
    g.tpz_BiezacyZuzyty = 0;
    g.OK = g.maxTpz <= 0 || g.Zalezna;
}

bool TObliczanieKoncaTpz::Powtarzaj(int32_t) const
{
    return i2_ > 0 && P_ && licznik_ <= kBudzetPowtorzen;
}

void TObliczanieKoncaTpz::Powtorzenie()
{
    ++licznik_;
    PoczatekPowtorzenia();
    mapa_.UsunPTRezerwacjeTerminow(true);
    // The first group is visited even past the budget; a further one only
    // within it. A group left out cannot be settled, so the pass does not
    // count.
    const auto& grupy = mapa_.ListaPTGrup;
    for (std::size_t i = 0; i < grupy.size(); ++i) {
        ++licznik_;
        KrokGrupy(*grupy[i], ddo_);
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

void TObliczanieKoncaTpz::PrzygotujKrokGrupy(TPTGrupy& G)
{
    G.tpz_BiezacyZuzyty = 0;
    if (G.Zalezna)
        if (const TPTZasobu* S = KandydatNadrzedny(mapa_, G))
            G.maxTpz = S->tpz_ZuzytyTemp;
    for (const auto& R : G.ListaPTZasobow)
        R->tpz_ZuzytyTemp = 0;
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
        if (s.tpzDoPrzydzielenia <= 0 || G.KoniecTpz > minKoniec_ || suma[k].Trozp >= koniecPass0_
            || !Ltdu2().empty() || licznik_ > kBudzetTerminow)
            break;
    }
}

void TObliczanieKoncaTpz::KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupy& s)
{
    s.PojMinZajetaWTerminie = 0;
    if (!(T.Tzak > od_ && T.Trozp < koniecPass0_ && T.Tzak > T.Trozp))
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
    int32_t granica = std::min(T.Tzak, koniecPass0_);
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

bool TObliczanieKoncaTpz::CofnijPowtorzenie()
{
    const TListaTerminow& ltdu2 = Ltdu2();
    if (ltdu2.empty())
        return false;
    for (const auto& g : mapa_.ListaPTGrup)
        mapa_.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(g.get());
    UsunTerminyZGrupNOK(mapa_, ltdu2);
    PrzebudujGrupy(mapa_, od_, ddo_);
    WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    return true;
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
        PorzucListyRobocze();
        return std::nullopt;
    }
}
