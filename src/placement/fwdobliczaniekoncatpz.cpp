/*
 * Lays a field's set-up forward over the groups of the coverage map and returns the moment it
 * ends. The inherited passes drive the work and call back into the overrides here: a repetition
 * rebuilds the merged lists and visits the groups, a group walks its sum slots, and a sum slot
 * tries the candidates one after another. Set-up is then written on the candidate's own slots and
 * units are reserved there. One step counter, shared by all these levels, bounds the whole call.
 */
#include "placement/fwdobliczaniekoncatpz.h"

#include <algorithm>
#include <exception>

#include "coverage/pokryciezbiorcze.h"
#include "coverage/tmapaterminow.h"
#include "model/procedury.h"
#include "placement/przebiegitpz.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"

namespace {

// All three limits are compared with the same counter, so they are thresholds of one count, not
// separate allowances. Once 400 is passed, the two larger ones bound the group still being worked
// on.
constexpr int64_t kBudzetPowtorzen = 400;
constexpr int64_t kBudzetZasobow = 400000;
constexpr int64_t kBudzetTerminow = 4000000;

using L = TElementListyPokrycia;

class TObliczanieKoncaTpz : public TPrzebiegiTpz {
public:
    TObliczanieKoncaTpz(THarm_RS& wh, THPole& whpo, int32_t od, int32_t ddo, const TOperacjaTech* wo)
        : TPrzebiegiTpz(wh, whpo, wo, &TPTGrupy::KoniecTpz, false, od, ddo)
    {
    }

    std::optional<int32_t> Oblicz();

private:
    void Powtorzenie() override;
    bool Powtarzaj(int32_t powtorzenia) override;
    void TerminySumy(TPTGrupy& G) override;
    void KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupyTpz& s);
    void KrokZasobu(TPTGrupy& G, TPTZasobu& R, TTermin& T, TStanGrupyTpz& s, TStanZasobuTpz& z);
    void PolozTpz(TPTGrupy& G, TPTZasobu& R, std::size_t j, const TTermin& T, const TStanGrupyTpz& s,
                  TStanZasobuTpz& z);

    // Steps of the whole call, never reset between passes.
    int64_t licznik_ = 0;
};

std::optional<int32_t> TObliczanieKoncaTpz::Oblicz()
{
    Przebiegi();
    // With nothing computed the work may start at once.
    if (!bylyObliczenia_)
        return od_;
    DodajBiezacyTpz();
    if (!przebiegUdany_)
        return std::nullopt;
    return wiod_ ? wiod_->KoniecTpz : granicaUdana_;
}

bool TObliczanieKoncaTpz::Powtarzaj(int32_t)
{
    return i2_ > 0 && P_ && licznik_ <= kBudzetPowtorzen;
}

void TObliczanieKoncaTpz::Powtorzenie()
{
    ++licznik_;
    PoczatekPowtorzenia();
    mapa_.UsunPTRezerwacjeTerminow(true);
    WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(mapa_);
    // The first group is visited even past the budget; a further one only
    // within it. A group left out cannot be settled, so the pass does not
    // count.
    const auto& grupy = mapa_.ListaPTGrup;
    for (std::size_t i = 0; i < grupy.size(); ++i) {
        ++licznik_;
        KrokGrupy(*grupy[i], {od_, ddo_, od_, ddo_});
        if (!P_)
            break;
        if (licznik_ > kBudzetPowtorzen) {
            // Groups not reached do no harm if they are already settled. After the last group the
            // range is empty and all_of gives true, so the pass still counts.
            P_ = std::all_of(grupy.begin() + static_cast<std::ptrdiff_t>(i) + 1, grupy.end(),
                             [](const auto& g) { return g->OK; });
            break;
        }
    }
    Rozliczenie();
}

void TObliczanieKoncaTpz::TerminySumy(TPTGrupy& G)
{
    TStanGrupyTpz s;
    s.l = LiczbyZasobowGrupy(G, wo_);
    s.tpzDoPrzydzielenia = G.maxTpz;
    TListaTerminow& suma = ListaSumyTerminow();
    for (std::size_t k = 0; k < suma.size(); ++k) {
        ++licznik_;
        KrokTerminuSumy(G, suma[k], s);
        if (s.tpzDoPrzydzielenia <= 0 || G.KoniecTpz > granicaWspolna_ || suma[k].Trozp >= granicaPass0_
            || !Ltdu2().empty() || licznik_ > kBudzetTerminow)
            break;
    }
}

void TObliczanieKoncaTpz::KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupyTpz& s)
{
    s.PojMinZajetaWTerminie = 0;
    // Returning here also skips the test against Lmin below, so a sum slot outside the window or
    // without length is not removed for lack of units.
    if (!(T.Tzak > od_ && T.Trozp < granicaPass0_ && T.Tzak > T.Trozp))
        return;
    s.tpzZuzytyWPrzedziale = 0;
    for (std::size_t r = 0; r < G.ListaPTZasobow.size(); ++r) {
        // A fresh state for each candidate: it is asked for the whole remaining set-up, not for a
        // share of it.
        TStanZasobuTpz z;
        KrokZasobu(G, *G.ListaPTZasobow[r], T, s, z);
        if (DoscZasobow(s, z) || licznik_ > kBudzetZasobow)
            break;
    }
    OdejmijWPrzedziale(G, s);
    if (s.PojMinZajetaWTerminie < s.l.Lmin)
        UsunTerminSumy(G, T);
}

void TObliczanieKoncaTpz::KrokZasobu(TPTGrupy& G, TPTZasobu& R, TTermin& T, TStanGrupyTpz& s, TStanZasobuTpz& z)
{
    WariantKandydata(whpo_, wo_, R);
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    if (lista.empty())
        return;
    L::PodzielTerminyWgAB(lista, T.Trozp, T.Tzak);
    // Limits where set-up may start, not where it ends: with a bound of 100, a slot from 90 to 120
    // is still accepted.
    int32_t granica = std::min(T.Tzak, granicaPass0_);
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
        // A candidate of an independent group also stops once its own set-up is covered: needing
        // 10 where the group still lacks 15, it takes 12 from a slot of 12 and goes no further.
        if (j + 1 >= lista.size() || z.tpzZuzyty >= s.tpzDoPrzydzielenia
            || (!G.Zalezna && z.tpzZuzyty >= R.tpz_doZrobienia) || lista[j].Trozp >= T.Tzak)
            break;
    }
}

// Lays on slot j of R the rest of the set-up, or what fits of it before the
// slot or the sum slot ends.
void TObliczanieKoncaTpz::PolozTpz(TPTGrupy& G, TPTZasobu& R, std::size_t j, const TTermin& T,
                                   const TStanGrupyTpz& s, TStanZasobuTpz& z)
{
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    const int32_t poczatek = std::max(lista[j].Trozp, T.Trozp);
    const int32_t e = std::min(lista[j].Tzak, T.Tzak);
    // Kept in 64 bits so that adding it to the start cannot overflow; the narrowing below happens
    // only when the rest fits before e.
    const int64_t reszta = int64_t{s.tpzDoPrzydzielenia} - z.tpzZuzyty;
    const int32_t czesc = poczatek + reszta > e ? e - poczatek : static_cast<int32_t>(reszta);
    if (poczatek + reszta < e) {
        // The copy is made before the slot is marked, so the remainder keeps the old type and
        // units. With a slot from 100 to 140 and 25 left to lay, set-up takes 100 to 125 and the
        // remainder 125 to 140.
        TTermin dalej = lista[j];
        dalej.Trozp = poczatek + czesc;
        dalej.tjZuzyty = 0;
        dalej.tjZuzytyR = 0.0;
        lista[j].Tzak = dalej.Trozp;
        lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(j) + 1, dalej);
    }
    // Bound only after the insertion, which may move the list's elements.
    TTermin& U = lista[j];
    U.Typ = 2;
    U.tjZuzyty = 0;
    R.tpz_ZuzytyTemp = SaturatingAdd(R.tpz_ZuzytyTemp, czesc);
    z.tpzZuzyty = SaturatingAdd(z.tpzZuzyty, czesc);
    G.KoniecTpz = U.Tzak;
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
