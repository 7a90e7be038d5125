#include "placement/przydzielhpoledohstanowiskforward.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "app/obslugaT.h"
#include "coverage/czaswykorzystany.h"
#include "coverage/jednostkizamiennemapy.h"
#include "coverage/listyzajetosci.h"
#include "coverage/miarymapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/priorytetyzasobow.h"
#include "coverage/sortowaniamapy.h"
#include "coverage/terminydostepnosci.h"
#include "coverage/tmapaterminow.h"
#include "coverage/usunwybranewgduplikatow.h"
#include "coverage/uzupelnieniazasobu.h"
#include "model/procedury.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "placement/fwdobliczaniekoncaoperacji.h"
#include "placement/fwdobliczaniekoncatpz.h"
#include "placement/liczbyzasobowgrupy.h"
#include "placement/punktstaly.h"
#include "placement/wskaznikidosortowania.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/opisyhpol.h"
#include "schedule/relacjetypu2.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thpole_b.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapytaniaharmonogramu.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

using L = TElementListyPokrycia;

int32_t Najblizsza(double x)
{
    if (std::isnan(x))
        return 0;
    return ClampToInt32(RoundHalfEven(std::clamp(x, -1e18, 1e18)));
}

int32_t Roznica(int64_t a, int64_t b)
{
    return ClampToInt32(a - b);
}

void Log(const QString& s)
{
    if (O_S)
        O_S->LogAddTime(s);
}

THZasob* ZasobKandydataDoZapisu(const TPTZasobu& z)
{
    if (z.wHStanowiska)
        return z.wHStanowiska;
    return z.whPracownika;
}

// Frees the map of the call on every way out.
class TStrazMapy {
public:
    explicit TStrazMapy(THarm_RS& wh) : wh_(wh) {}
    TStrazMapy(const TStrazMapy&) = delete;
    TStrazMapy& operator=(const TStrazMapy&) = delete;
    ~TStrazMapy() { ZwolnijMapeTerminow(wh_); }

private:
    THarm_RS& wh_;
};

// One group's share in the booking of step 13.
struct TRezerwacjaGrupy {
    int64_t ps = 0;
    int64_t pt = 0;
    int64_t e = 0;
    int64_t L = 0;
};

class TPrzydzialForward {
public:
    TPrzydzialForward(THarm_RS& wh, THPole& whpo, bool test, bool koryguj, int32_t od, const THPole_B* whpoB_ogr,
                      ResultOf_whpo_tTrwania& wynik)
        : wh_(wh), whpo_(whpo), test_(test), koryguj_(koryguj), od_(od), wynik_(wynik),
          ddo_(whpoB_ogr && !koryguj ? whpoB_ogr->tRozp : kMaxInt), LS_(LiczbaSztukHPola(whpo))
    {
    }

    void Przydziel();

private:
    void Start();
    void GrupaStanowisk();
    void KandydatStanowisko(TPTGrupy& g, TWariantOperacji* v, int32_t i);
    void PokrycieGrupyStanowisk(TPTGrupy& g);
    void PriorytetyGrupy(TPTGrupy& g, bool ZamianaWZleceniu);
    void GrupyDodatkowe();
    void GrupaDodatkowa(TPTGrupy& G);
    void KandydatPracownik(TPTGrupy& G, THPracownik* wybrany, int32_t j);
    void GrupyZaleznaIZakonczone();
    void WspolnyPoczatek();
    void Konsolidacja();
    void GrupaWiodacaNaPoczatek();
    void PracaGrupWgPierwszejBezKompetencji();
    void ObcieciePoLmax();
    void KoniecTpzIOperacji();
    void TylkoZarezerwowane();
    void Rezerwacja();
    TRezerwacjaGrupy RezerwacjaGrupy(TPTGrupy& g, int32_t& S);
    void ZapiszNaZasobie(TPTGrupy& g, TPTZasobu& c, TUzupelnienieHPola*& sup);
    void ZapiszNaImienniku(const TPTZasobu& c, const TUzupelnienieHPola& sup);
    void SprawdzenieIPole();

    void Porzuc(TPTGrupy& g, TPTZasobu* z);
    void UsunGrupe(std::size_t i);
    void PorzucBezTerminow(TPTGrupy& g);
    void Przebuduj(TPTGrupy& g);
    void ZaleznePoUsunieciach();

    THarm_RS& wh_;
    THPole& whpo_;
    const bool test_;
    const bool koryguj_;
    int32_t od_;
    ResultOf_whpo_tTrwania& wynik_;
    const int32_t ddo_;
    const int32_t LS_;
    TMapaTerminow* mapa_ = nullptr;
    TOperacjaTech* wo_ = nullptr;
};

void TPrzydzialForward::Przydziel()
{
    Start();
    GrupaStanowisk();
    GrupyDodatkowe();
    GrupyZaleznaIZakonczone();
    WspolnyPoczatek();
    Konsolidacja();
    ObcieciePoLmax();
    // Dependent groups follow their superior workstations.
    std::stable_partition(mapa_->ListaPTGrup.begin(), mapa_->ListaPTGrup.end(),
                          [](const auto& g) { return !g->Zalezna; });
    Wyznacz_MaxT_i_MaxTpz_wPTGrupach(*mapa_);
    Log(QStringLiteral("PHPdHS_F - /usuwanie zasobów nadmiarowych dla Lmax "));
    KoniecTpzIOperacji();
    TylkoZarezerwowane();
    Rezerwacja();
    SprawdzenieIPole();
}

void TPrzydzialForward::Start()
{
    wynik_.OK = true;
    mapa_ = UtworzMapeTerminow(wh_);
    if (O_S && O_S->Log_Rejestracja)
        Log(QStringLiteral("____PHPdHS_F - początek ") + OpisVeryShort(whpo_, u"0,1,2,4")
            + (test_ ? QStringLiteral(" !test! ") : QStringLiteral(" "))
            + QStringLiteral("od: %1, ddo: %2, whpoB_ogr: %3, KorygujListeWybranychWariantow: %4")
                  .arg(od_)
                  .arg(ddo_)
                  .arg(QString(), koryguj_ ? QStringLiteral("tak") : QStringLiteral("nie")));
    wo_ = whpo_.wWariantu && whpo_.wWariantu->wOpTech ? whpo_.wWariantu->wOpTech : OperacjaTechHPola(whpo_);
}

void TPrzydzialForward::GrupaStanowisk()
{
    TPTGrupy& g = *mapa_->DodajPTGrupy(nullptr, nullptr, &whpo_);
    Log(QStringLiteral("____PHPdHS_F - faza 1 "));
    g.tj_Zuzyty = CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, nullptr, whpo_, false, g.tj_ZuzytyR);
    g.tj_ZuzytyRPrzedKawalkiem = g.tj_ZuzytyR;
    double tpzR = 0.0;
    g.tpz_Zuzyty = CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, nullptr, whpo_, true, tpzR);
    Log(QStringLiteral("____PHPdHS_F - faza 2 "));
    g.maxT = 0;
    g.maxTR = 0.0;
    Log(QStringLiteral("____PHPdHS_F - faza 3 "));
    const std::vector<TWariantOperacji*>& wybrane = wh_.ListaWybranychWariantow;
    for (std::size_t i = 0; i < wybrane.size(); ++i)
        KandydatStanowisko(g, wybrane[i], static_cast<int32_t>(i));
    Log(QStringLiteral("____PHPdHS_F - faza 4 "));
    PokrycieGrupyStanowisk(g);
    Log(QStringLiteral("PHPdHS_F - /wyznaczanie grupy stanowisk"));
}

void TPrzydzialForward::KandydatStanowisko(TPTGrupy& g, TWariantOperacji* v, int32_t i)
{
    if (!v || !v->wStanowiska)
        return;
    whpo_.wWariantu = v;
    THStanowisko* whs = HStanowiskoByIDStanowiska(wh_, v->wStanowiska->Id);
    if (!whs)
        return;
    TPTZasobu& z = *g.DodajPTZasobu(whs, nullptr);
    z.pojemnosc = v->wStanowiska->Pojemnosc;
    z.PozycjaNaliscieZrodlowej = i;
    const int64_t praca = int64_t{v->t} * LS_;
    const double w = WspZamiennej(whpo_, v);
    if (w != 1.0) {
        z.t_doZrobienia = Roznica(praca, Najblizsza(g.tj_Zuzyty / w));
        z.t_doZrobieniaR = static_cast<double>(praca) - CalkowiteGdyBliskie(g.tj_ZuzytyR / w);
    } else {
        z.t_doZrobienia = Roznica(praca, g.tj_Zuzyty);
        z.t_doZrobieniaR = static_cast<double>(praca) - g.tj_ZuzytyR;
    }
    const bool tpz = O_S && O_S->UstawieniaINI.UseSetupTimes;
    z.tpz_doZrobienia = tpz ? Roznica(v->tpz, g.tpz_Zuzyty) : 0;
    z.koszt = v->Koszt;
    g.maxT = std::max(g.maxT, z.t_doZrobienia);
    g.maxTR = std::max(g.maxTR, z.t_doZrobieniaR);
    if (w != 1.0) {
        g.maxT = std::max(g.maxT, Najblizsza(z.t_doZrobienia * w));
        g.maxTR = std::max(g.maxTR, CalkowiteGdyBliskie(z.t_doZrobieniaR * w));
    }
    g.maxTpz = std::max(g.maxTpz, z.tpz_doZrobienia);
    g.maxKoszt = std::max(g.maxKoszt, z.koszt);
    const int32_t r = CzasRezerwacjiDlaRelacjiTypu2(wh_, whpo_, v->wStanowiska, nullptr);
    WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Forward(
        *whs, z.ListaPokryciaTerminow, whpo_, od_, ddo_, z.t_doZrobienia, Roznica(v->EwentualnyTpz(), g.tpz_Zuzyty),
        1, r);
}

void TPrzydzialForward::PokrycieGrupyStanowisk(TPTGrupy& g)
{
    WyznaczZbiorczaListePokryciaTerminow(g, od_, ddo_);
    Log(QStringLiteral("____PHPdHS_F - /WyznaczZbiorczaListePokryciaTerminow "));
    // The earliest moment at which some candidate is free.
    if (!g.ListaPokryciaTerminow.empty())
        od_ = g.ListaPokryciaTerminow.front().Trozp;
    else
        wynik_.OK = false;
    ObliczWskaznikiDoSortowania_StanowiskaFWD(wh_, g);
    PriorytetyGrupy(g, wo_ ? wo_->ZamianaZasobowWGrupieOperacjiZlecenia : true);
}

// The candidates ordered by their keys, then the resources that served
// related fields first; not while pinned operations are placed.
void TPrzydzialForward::PriorytetyGrupy(TPTGrupy& g, bool ZamianaWZleceniu)
{
    if (!O_S || O_S->PlanowanieOperacjiPrzypietych)
        return;
    if (g.wHGrupyK == nullptr || g.ListaPTZasobow.size() >= 2)
        SortowanieBabelkowePTZasobow(g);
    const Ustawienia_INI& ini = O_S->UstawieniaINI;
    if (ini.OpcjaPriorytetuZasobuKtoryByl > 0 || !ZamianaWZleceniu)
        PriorytetZasobuKtoryByl(g, whpo_, true, ZamianaWZleceniu);
    if (ini.OpcjaPriorytetuZasobuPowiazanegoKtoryByl > 0)
        PriorytetZasobuPowiazanegoKtoryByl(g, whpo_, true);
}

void TPrzydzialForward::GrupyDodatkowe()
{
    if (!wynik_.OK || !O_S || !O_S->UstawieniaINI.UseHRPlanning || wh_.ListaWybranychKompetencji.empty())
        return;
    for (TKompetencja* wk : wh_.ListaWybranychKompetencji)
        if (THGrupaKompetencji* whgk = wk ? HGrupaKompetencji(wh_, wk->wGrupyKompetencji) : nullptr)
            mapa_->DodajPTGrupy(whgk, wk, &whpo_);
    for (std::size_t i = 1; i < mapa_->ListaPTGrup.size() && wynik_.OK; ++i)
        GrupaDodatkowa(*mapa_->ListaPTGrup[i]);
    Log(QStringLiteral("PHPdHS_F - /tworzenie grup zasobów dodatkowych"));
}

void TPrzydzialForward::GrupaDodatkowa(TPTGrupy& G)
{
    G.tj_Zuzyty = CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, G.wHGrupyK, whpo_, false, G.tj_ZuzytyR);
    G.tj_ZuzytyRPrzedKawalkiem = G.tj_ZuzytyR;
    double tpzR = 0.0;
    G.tpz_Zuzyty = CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, G.wHGrupyK, whpo_, true, tpzR);
    const TKompetencja& wk = *G.wk;
    if (wk.tWlasny < 0) {
        const int64_t praca = int64_t{MaksymalnyTjNaLiscieWybranychWariantow(wh_)} * LS_;
        G.maxT = Roznica(praca, G.tj_Zuzyty);
        G.maxTR = static_cast<double>(praca) - G.tj_ZuzytyR;
    } else {
        const int64_t praca = int64_t{wk.tWlasny} * LS_;
        G.maxT = std::max(0, Roznica(praca, G.tj_Zuzyty));
        G.maxTR = std::max(0.0, static_cast<double>(praca) - G.tj_ZuzytyR);
    }
    const std::vector<THPracownik*>& wybrani = G.wHGrupyK->ListaWybranychHPracownikow;
    for (std::size_t j = 0; j < wybrani.size(); ++j)
        KandydatPracownik(G, wybrani[j], static_cast<int32_t>(j));
    WyznaczZbiorczaListePokryciaTerminow(G, od_, ddo_);
    ObliczWskaznikiDoSortowania_PracownicyFWD(wh_, G);
    PriorytetyGrupy(G, wk.ZamianaZasobowWGrupieOperacjiZlecenia);
    for (std::size_t k = G.ListaPTZasobow.size(); k-- > 0;)
        if (G.ListaPTZasobow[k]->StopienPokryciaterminow == 0) {
            G.ListaPTZasobow[k]->ListaPokryciaTerminow.clear();
            Porzuc(G, G.ListaPTZasobow[k].get());
        }
}

void TPrzydzialForward::KandydatPracownik(TPTGrupy& G, THPracownik* wybrany, int32_t j)
{
    const TPracownik* wp = wybrany ? wybrany->wPracownika : nullptr;
    THPracownik* whp = wp ? HPracownikByIDPracownika(wh_, wp->Id) : nullptr;
    if (!whp)
        return;
    const TKompetencja* kp = wp->KompetencjaByWGrupyKompetencji(G.wHGrupyK->wGrupyKompetencji);
    TPTZasobu& z = *G.DodajPTZasobu(nullptr, whp);
    z.pojemnosc = wp->Pojemnosc;
    z.PozycjaNaliscieZrodlowej = j;
    z.WDSort2 = kp ? kp->LiczbaLubPriorytet : 0;
    if (kp && kp->tWlasny >= 0) {
        const int64_t praca = int64_t{kp->tWlasny} * LS_;
        z.t_doZrobienia = Roznica(praca, G.tj_Zuzyty);
        z.t_doZrobieniaR = static_cast<double>(praca) - G.tj_ZuzytyR;
    } else {
        z.t_doZrobienia = G.maxT;
        z.t_doZrobieniaR = G.maxTR;
    }
    const int32_t tpz = kp && kp->tpzWlasny >= 0 ? kp->tpzWlasny
                                                 : (whpo_.wWariantu ? whpo_.wWariantu->EwentualnyTpz() : 0);
    z.tpz_doZrobienia = Roznica(tpz, G.tpz_Zuzyty);
    G.maxTpz = std::max(G.maxTpz, z.tpz_doZrobienia);
    WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Forward(*whp, z.ListaPokryciaTerminow, whpo_, od_, ddo_,
                                                                   z.t_doZrobienia, z.tpz_doZrobienia, 1, 0);
    z.StopienPokryciaterminow = L::WartoscListy(z.ListaPokryciaTerminow);
}

void TPrzydzialForward::GrupyZaleznaIZakonczone()
{
    auto& grupy = mapa_->ListaPTGrup;
    for (std::size_t i = grupy.size(); i-- > 0;) {
        TPTGrupy& g = *grupy[i];
        if (!g.Zalezna)
            continue;
        TPTZasobu* s = KandydatNadrzedny(*mapa_, g);
        if (!s) {
            UsunGrupe(i);
            continue;
        }
        s->wPTGrupyZaleznej = &g;
        if (g.ListaPTZasobow.empty()) {
            // The superior workstation cannot serve without its workers.
            const QString id = s->IdZasobu;
            UsunGrupe(i);
            for (const auto& inna : grupy)
                for (std::size_t k = inna->ListaPTZasobow.size(); k-- > 0;)
                    if (inna->ListaPTZasobow[k]->IdZasobu == id) {
                        TPTZasobu* z = inna->ListaPTZasobow[k].get();
                        inna->UsunPTzasob(z);
                    }
            i = std::min(i, grupy.size());
        }
    }
    for (std::size_t i = grupy.size(); i-- > 0;) {
        const TPTGrupy& g = *grupy[i];
        if (g.maxT == 0 && g.tj_Zuzyty >= g.maxT && g.maxTpz == 0 && g.maxTR == 0 && g.tj_ZuzytyR >= g.maxTR)
            UsunGrupe(i);
    }
}

void TPrzydzialForward::WspolnyPoczatek()
{
    auto& grupy = mapa_->ListaPTGrup;
    for (std::size_t i = grupy.size(); i-- > 0;) {
        TPTGrupy& g = *grupy[i];
        if (!g.Zalezna || g.ListaPTZasobow.empty())
            continue;
        if (const TPTZasobu* s = KandydatNadrzedny(*mapa_, g)) {
            for (const auto& z : g.ListaPTZasobow)
                L::IloczynList(z->ListaPokryciaTerminow, &s->ListaPokryciaTerminow);
            WyznaczZbiorczaListePokryciaTerminow(g, od_, ddo_);
        }
    }
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(*mapa_);
    // The latest of the groups' earliest free moments.
    for (std::size_t i = grupy.size(); i-- > 0;) {
        const TPTGrupy& g = *grupy[i];
        if (!g.Zalezna && !g.ListaPokryciaTerminow.empty())
            od_ = std::max(od_, g.ListaPokryciaTerminow.front().Trozp);
    }
    mapa_->UsunTerminyPrzedOd(od_);
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(*mapa_);
    WyznaczZbiorczaMapePokryciaTerminow(*mapa_);
    for (std::size_t i = 0; i < grupy.size() && wynik_.OK; ++i) {
        TPTGrupy& g = *grupy[i];
        if (g.wHGrupyK)
            ObliczWskaznikiDoSortowania_PracownicyFWD(wh_, g);
        else
            ObliczWskaznikiDoSortowania_StanowiskaFWD(wh_, g);
        SortowanieBabelkowePTZasobow(g);
    }
}

void TPrzydzialForward::Konsolidacja()
{
    auto& grupy = mapa_->ListaPTGrup;
    if (!wynik_.OK || grupy.empty()) {
        Log(QStringLiteral("PHPdHS_F - /działania grupa false A "));
        return;
    }
    mapa_->UzupelnijListyDuplikatownaPTZasobach();
    for (const auto& g : grupy)
        SortowanieBabelkowePTZasobowWGLiczbyDuplikatow(*g);
    for (const bool zalezne : {true, false})
        for (const auto& g : grupy)
            if (g->Zalezna == zalezne)
                Przebuduj(*g);
    WyznaczZbiorczaMapePokryciaTerminow(*mapa_);
    SortujPTGrupyWgNadwyzki(*mapa_, wh_, test_);
    GrupaWiodacaNaPoczatek();
    if (mapa_->ListaPokryciaTerminow.empty()) {
        wynik_.tjZuzyty = 0;
        wynik_.tjZuzytyR = 0.0;
        wynik_.tpzZuzyty = 0;
        wynik_.OK = false;
    }
    for (const auto& g : grupy)
        PorzucBezTerminow(*g);
    ZaleznePoUsunieciach();
    PracaGrupWgPierwszejBezKompetencji();
    Log(QStringLiteral("PHPdHS_F - /działania grupa A "));
}

void TPrzydzialForward::GrupaWiodacaNaPoczatek()
{
    if (!wo_ || wo_->WirtaLonId_GrupaWiodaca <= 0)
        return;
    auto& grupy = mapa_->ListaPTGrup;
    TPTGrupy* wiod = nullptr;
    for (std::size_t i = 0; i < grupy.size(); ++i)
        if (grupy[i]->Id_Zewnetrzny == wo_->WirtaLonId_GrupaWiodaca) {
            std::rotate(grupy.begin(), grupy.begin() + static_cast<std::ptrdiff_t>(i),
                        grupy.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            wiod = grupy.front().get();
        }
    if (wiod)
        for (std::size_t i = 1; i < grupy.size(); ++i)
            KorygujParametryWgGrupyWiodacej(*grupy[i], *wiod);
}

// Every group works as long as the first group without a competence group
// (the workstation group): as much as its longest candidate, unless the
// requirement has an own time.
void TPrzydzialForward::PracaGrupWgPierwszejBezKompetencji()
{
    auto& grupy = mapa_->ListaPTGrup;
    if (grupy.size() < 2)
        return;
    const auto it = std::find_if(grupy.begin(), grupy.end(), [](const auto& g) { return !g->wHGrupyK; });
    TPTGrupy& q = it != grupy.end() ? **it : *grupy.back();
    q.maxT = 0;
    q.maxTR = 0.0;
    for (const auto& c : q.ListaPTZasobow) {
        q.maxT = std::max(q.maxT, c->t_doZrobienia);
        q.maxTR = std::max(q.maxTR, c->t_doZrobieniaR);
    }
    for (const auto& g : grupy) {
        if (g.get() == &q)
            continue;
        if (g->wk && g->wk->tWlasny >= 0) {
            const int64_t praca = int64_t{g->wk->tWlasny} * LS_;
            g->maxT = Roznica(praca, g->tj_Zuzyty);
            g->maxTR = static_cast<double>(praca) - g->tj_ZuzytyR;
        } else {
            g->maxT = q.maxT;
            g->maxTR = q.maxTR;
        }
    }
    if (q.wHGrupyK)
        return;
    for (const auto& c : q.ListaPTZasobow) {
        const double w = WspZamiennejPT(whpo_, c.get());
        if (w != 1.0) {
            q.maxT = std::max(q.maxT, Najblizsza(c->t_doZrobienia * w));
            q.maxTR = std::max(q.maxTR, CalkowiteGdyBliskie(c->t_doZrobieniaR * w));
        }
    }
}

void TPrzydzialForward::ObcieciePoLmax()
{
    if (!koryguj_ || !wynik_.OK)
        return;
    auto& grupy = mapa_->ListaPTGrup;
    for (std::size_t i = 0; i < grupy.size(); ++i) {
        TPTGrupy& g = *grupy[i];
        const TLiczbyZasobowGrupy l = LiczbyZasobowGrupy(g, wo_);
        if (l.ZamianaZasobow || g.Zalezna || g.ListaPTZasobow.empty())
            continue;
        const std::size_t Lmax = static_cast<std::size_t>(std::max(0, l.f));
        if (Lmax < g.ListaPTZasobow.size()) {
            for (std::size_t k = g.ListaPTZasobow.size(); k-- > Lmax;)
                Porzuc(g, g.ListaPTZasobow[k].get());
            Przebuduj(g);
        }
        // A candidate kept here serves only this group.
        for (std::size_t k = 0; k < g.ListaPTZasobow.size(); ++k) {
            TPTZasobu* c = g.ListaPTZasobow[k].get();
            UsunZListWybranychZasobowWgDuplikatowPTzasobu(wh_, *c, wo_);
            g.UsunDuplikatyPTzasobu(c);
        }
    }
    ZaleznePoUsunieciach();
    WyznaczZbiorczaMapePokryciaTerminow(*mapa_);
}

void TPrzydzialForward::KoniecTpzIOperacji()
{
    if (!wynik_.OK)
        return;
    int32_t poczatekPracy = od_;
    if (O_S && O_S->UstawieniaINI.UseSetupTimes && mapa_->maxTpz > 0) {
        const std::optional<int32_t> koniecTpz = FWD_ObliczanieKoncaTpz(wh_, whpo_, od_, ddo_, wo_);
        // No set-up could be laid: the field cannot go here.
        if (!koniecTpz)
            wynik_.OK = false;
        else
            poczatekPracy = *koniecTpz;
    }
    if (wynik_.OK && mapa_->maxTj > 0
        && !FWD_ObliczanieKoncaOperacji(wh_, whpo_, wynik_, od_, poczatekPracy, ddo_, wo_))
        wynik_.OK = false;
    mapa_->UsunPTRezerwacjeTerminow(false);
    if (O_S && O_S->Log_Rejestracja)
        Log(QStringLiteral("PHPdHS_F - /obliczanie końca operacji ") + QString(169, u'-'));
}

void TPrzydzialForward::TylkoZarezerwowane()
{
    if (!wynik_.OK)
        return;
    for (const auto& g : mapa_->ListaPTGrup)
        PorzucBezTerminow(*g);
    ZaleznePoUsunieciach();
    for (const auto& g : mapa_->ListaPTGrup)
        for (const auto& z : g->ListaPTZasobow)
            std::erase_if(z->ListaPokryciaTerminow, [](const TTermin& t) { return t.Poj_Zajeta == 0; });
    for (const auto& g : mapa_->ListaPTGrup)
        PorzucBezTerminow(*g);
    ZaleznePoUsunieciach();
    WyznaczZbiorczaMapePokryciaTerminow(*mapa_);
    Log(QStringLiteral("PHPdHS_F - /rezerwacja terminów do Lmax "));
}

void TPrzydzialForward::Rezerwacja()
{
    if (!wynik_.OK)
        return;
    wynik_.tpzZuzyty = 0;
    wynik_.poczatekTj = ddo_;
    wynik_.PoczatekTpz = ddo_;
    wynik_.koniec = od_;
    wynik_.czasTrwania = 0;
    wynik_.czasTrwaniaZTpz = 0;
    if (mapa_->ListaPTGrup.empty()) {
        // Everything of the operation is booked already: nothing is laid,
        // and the field neither starts nor ends anywhere but at od.
        wynik_.poczatekTj = od_;
        wynik_.PoczatekTpz = od_;
        wynik_.tjZuzyty = 0;
        wynik_.tjZuzytyR = 0.0;
        whpo_.SettRozp(od_);
        whpo_.tZak = od_;
        return;
    }
    // The set-up of the last candidate handled carries over to the next
    // group.
    int32_t S = 0;
    for (const auto& g : mapa_->ListaPTGrup) {
        whpo_.SettRozp(od_);
        if (!test_)
            whpo_.SettRozp(g->KoniecOp);
        whpo_.tZak = g->KoniecOp;
        const TRezerwacjaGrupy r = RezerwacjaGrupy(*g, S);
        // A group that booked nothing starts at ddo or later: it moves no
        // start.
        const int64_t pt = std::min<int64_t>(r.ps + S, kMaxInt);
        const int64_t D = r.L - S;
        wynik_.poczatekTj = ClampToInt32(std::min<int64_t>(wynik_.poczatekTj, pt));
        wynik_.PoczatekTpz = ClampToInt32(std::min<int64_t>(wynik_.PoczatekTpz, r.ps));
        wynik_.koniec = ClampToInt32(std::max<int64_t>(wynik_.koniec, r.e));
        wynik_.czasTrwania = ClampToInt32(std::max<int64_t>(wynik_.czasTrwania, D));
        wynik_.czasTrwaniaZTpz = ClampToInt32(std::max<int64_t>(wynik_.czasTrwaniaZTpz, r.L));
    }
}

TRezerwacjaGrupy TPrzydzialForward::RezerwacjaGrupy(TPTGrupy& g, int32_t& S)
{
    TRezerwacjaGrupy r{ddo_, ddo_, od_, 0};
    if (od_ >= ddo_)
        return r;
    for (const auto& c : g.ListaPTZasobow) {
        if (c->ListaPokryciaTerminow.empty())
            continue;
        if (c->wHStanowiska && wo_)
            if (TWariantOperacji* ww = wo_->WariantByWStanowiska(c->wHStanowiska->wStanowiska))
                whpo_.wWariantu = ww;
        TUzupelnienieHPola* sup = nullptr;
        if (!test_)
            ZapiszNaZasobie(g, *c, sup);
        S = 0;
        for (const TTermin& t : c->ListaPokryciaTerminow) {
            if (t.Poj_Zajeta < 1 || !(t.Trozp < g.KoniecOp || t.Typ == 2))
                continue;
            const int64_t dlugosc = int64_t{t.Tzak} - t.Trozp;
            if (t.Typ == 2) {
                S = ClampToInt32(S + dlugosc);
                r.ps = std::min<int64_t>(r.ps, t.Trozp);
                if (r.pt < r.ps)
                    r.pt = t.Tzak;
            } else if (t.Typ == 1) {
                r.pt = std::min<int64_t>(r.pt, t.Trozp);
                if (r.ps > r.pt)
                    r.ps = r.pt;
            }
            r.e = std::max<int64_t>(r.e, t.Tzak);
            wynik_.tpzZuzyty = std::max(wynik_.tpzZuzyty, S);
            r.L += dlugosc;
            if (sup) {
                sup->ListaZajmowanychTerminow.push_back(UtworzTermin(&t));
                whpo_.SettRozp(std::min(whpo_.tRozp(), t.Trozp));
                whpo_.tZak = std::max(whpo_.tZak, t.Tzak);
            }
        }
        if (sup) {
            THZasob& zasob = *ZasobKandydataDoZapisu(*c);
            DodajDoListyZajetosci(whpo_, sup, zasob.ListaZajetosci, 1);
            ZapiszNaImienniku(*c, *sup);
        }
    }
    return r;
}

// The field goes on the resource with an empty complement, which the slots
// taken then fill.
void TPrzydzialForward::ZapiszNaZasobie(TPTGrupy& g, TPTZasobu& c, TUzupelnienieHPola*& sup)
{
    THZasob* zasob = ZasobKandydataDoZapisu(c);
    if (!zasob)
        return;
    if (!JestHPole(*zasob, &whpo_))
        zasob->ListaHPol.push_back(&whpo_);
    sup = DodajUzupelnienie(*zasob, whpo_, nullptr, g.wHGrupyK);
    if (sup && !sup->ListaZajmowanychTerminow.empty())
        sup->UsunTermin(0);
}

// A resource that stands in the model both as a workstation and as a
// worker under one Id is booked as both.
void TPrzydzialForward::ZapiszNaImienniku(const TPTZasobu& c, const TUzupelnienieHPola& sup)
{
    THZasob* imiennik = c.wHStanowiska ? static_cast<THZasob*>(HPracownikByIDPracownika(wh_, c.IdZasobu))
                                       : static_cast<THZasob*>(HStanowiskoByIDStanowiska(wh_, c.IdZasobu));
    if (!imiennik)
        return;
    if (!JestHPole(*imiennik, &whpo_))
        imiennik->ListaHPol.push_back(&whpo_);
    if (TUzupelnienieHPola* sup2 = KopiujUzupelnienie(*imiennik, sup, false))
        DodajDoListyZajetosci(whpo_, sup2, imiennik->ListaZajetosci, 1);
}

void TPrzydzialForward::SprawdzenieIPole()
{
    if (!wynik_.OK)
        return;
    // Work that must run in one piece is placed whole or not at all; with
    // nothing left to do there is nothing to place.
    if (wo_ && !wo_->Preemption && !wo_->Resumability && !mapa_->ListaPTGrup.empty()) {
        const int32_t calosc = ZamiennaWJednostkachOperacji(wo_)
                                   ? TjOdniesieniaZamiennej(whpo_)
                                   : SaturatingMulInt32(whpo_.wWariantu ? whpo_.wWariantu->t : 0, LS_);
        if (wynik_.tjZuzyty < calosc)
            wynik_.OK = false;
    }
    if (!test_) {
        whpo_.SettRozp(wynik_.PoczatekTpz);
        whpo_.tZak = wynik_.koniec;
        whpo_.tjZuzyty = wynik_.tjZuzyty;
        whpo_.tjZuzytyR = wynik_.tjZuzytyR;
        whpo_.tpzZuzyty = wynik_.tpzZuzyty;
        whpo_.PozWstaw = 188;
        whpo_.PozOdniesienia = QStringLiteral("rozdział na zasoby FWD");
        whpo_.Ustawione = true;
    }
    Log(QStringLiteral("PHPdHS_F - przydział i końcówka ok"));
}

// The candidate leaves the chosen lists (in a correction call) and the
// group.
void TPrzydzialForward::Porzuc(TPTGrupy& g, TPTZasobu* z)
{
    UsunZListWybranychPoPrzydziale(wh_, wo_, g, *z, false, koryguj_);
    g.UsunPTzasob(z);
}

void TPrzydzialForward::UsunGrupe(std::size_t i)
{
    auto& grupy = mapa_->ListaPTGrup;
    const TPTGrupy* usuwana = grupy[i].get();
    for (const auto& g : grupy)
        for (const auto& z : g->ListaPTZasobow)
            if (z->wPTGrupyZaleznej == usuwana)
                z->wPTGrupyZaleznej = nullptr;
    grupy.erase(grupy.begin() + static_cast<std::ptrdiff_t>(i));
}

void TPrzydzialForward::PorzucBezTerminow(TPTGrupy& g)
{
    for (std::size_t k = g.ListaPTZasobow.size(); k-- > 0;)
        if (g.ListaPTZasobow[k]->ListaPokryciaTerminow.empty())
            Porzuc(g, g.ListaPTZasobow[k].get());
    Przebuduj(g);
}

void TPrzydzialForward::Przebuduj(TPTGrupy& g)
{
    WyznaczZbiorczaListePokryciaTerminow(g, od_, ddo_);
    WyznaczNadwyzkePonadWymaganaPojemnosc(g);
}

void TPrzydzialForward::ZaleznePoUsunieciach()
{
    mapa_->UsunPTGrupyZalezneOdUsunietychPTZasobow(wh_.ListaWybranychKompetencji, koryguj_);
}

} // namespace

void PrzydzielHPoleDoHStanowiskForward(THarm_RS& wh, THPole& whpo, bool test, bool KorygujListeWybranychWariantow,
                                       int32_t od, const THPole_B* whpoB_ogr, ResultOf_whpo_tTrwania& wynik)
{
    const TStrazMapy straz(wh);
    try {
        TPrzydzialForward(wh, whpo, test, KorygujListeWybranychWariantow, od, whpoB_ogr, wynik).Przydziel();
    } catch (const std::exception&) {
        // Nothing reaches the user from here; the caller learns only that
        // the field was not placed.
        wynik.OK = false;
    }
}
