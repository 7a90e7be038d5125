#include "placement/przydzialhpola.h"

#include <algorithm>
#include <limits>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/czaswykorzystany.h"
#include "coverage/jednostkizamiennemapy.h"
#include "coverage/kopiaodlozona.h"
#include "coverage/licznikisilnika.h"
#include "coverage/listyzajetosci.h"
#include "coverage/miarymapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/priorytetyzasobow.h"
#include "coverage/sortowaniamapy.h"
#include "coverage/terminydostepnosci.h"
#include "coverage/tmapaterminow.h"
#include "coverage/usunwybranewgduplikatow.h"
#include "coverage/uzupelnieniazasobu.h"
#include "coverage/zapisnazasobie.h"
#include "model/procedury.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "placement/calkowite.h"
#include "placement/fwdpracajednegostanowiska.h"
#include "placement/imiennicy.h"
#include "placement/liczbyzasobowgrupy.h"
#include "placement/ostatniaproba.h"
#include "placement/przedobcieciem.h"
#include "placement/punktstaly.h"
#include "placement/wskaznikidosortowania.h"
#include "platform/indeksid.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapytaniaharmonogramu.h"

namespace {

using L = TElementListyPokrycia;

int32_t Roznica(int64_t a, int64_t b)
{
    return ClampToInt32(a - b);
}

THZasob* ZasobKandydataDoZapisu(const TPTZasobu& z)
{
    if (z.wHStanowiska)
        return z.wHStanowiska;
    return z.whPracownika;
}

} // namespace

TStrazMapy::~TStrazMapy()
{
    ZwolnijMapeTerminow(wh_);
}

TPrzydzialHPola::TPrzydzialHPola(THarm_RS& wh, THPole& whpo, bool test, bool koryguj, int32_t od, int32_t ddo,
                                 ResultOf_whpo_tTrwania& wynik, bool wstecz)
    : wh_(wh), whpo_(whpo), test_(test), koryguj_(koryguj), od_(od), ddo_(ddo), wynik_(wynik), wstecz_(wstecz),
      log_(LogWstawiania()), LS_(LiczbaSztukHPola(whpo)), proba_(OstatniaProba())
{
}

void TPrzydzialHPola::Przydziel()
{
    ++LicznikiSilnika().Proby;
    const TWejscieProby wejscie = Wejscie();
    const TStanProby stan = PrzygotujLubPrzejmij(wejscie);
    Rezerwacja();
    SprawdzenieIPole();
    // As the call began (a correction may empty the competence groups): a
    // trial that failed is followed by no commit of its map, and one that
    // cut candidates holds fewer than a commit would list.
    if (zachowywana_ && wynik_.OK && !obcieta_ && !innaKolejnosc_) {
        // Kept as the commit would build it, its order of the groups
        // included.
        KolejnoscGrupJakWZatwierdzeniu(*mapa_, wh_);
        proba_.Zachowaj(wh_, wejscie, stan);
    }
}

TStanProby TPrzydzialHPola::PrzygotujLubPrzejmij(const TWejscieProby& wejscie)
{
    const bool przejmowalna = ProbaPrzejmowalna();
    // A commit that corrects would narrow the chosen lists as it drops.
    const bool pasuje = !test_ && !koryguj_ && przejmowalna && PasujeProba(wejscie);
    if (pasuje && !SprawdzanieProb().sprawdzaj)
        return Przejmij(proba_);
    if (!pasuje)
        proba_.Porzuc();
    // A correction with competence groups narrows their chosen workers as
    // it drops them, after its map was built from them all.
    zachowywana_ = test_ && przejmowalna && (!koryguj_ || BezGrupDodatkowych());
    if (zachowywana_)
        proba_.Kompetencje(wh_.ListaWybranychKompetencji);
    Przygotuj();
    const TStanProby stan = Stan();
    if (pasuje) {
        Porownaj(proba_, stan);
        proba_.Porzuc();
    }
    return stan;
}

bool TPrzydzialHPola::PasujeProba(const TWejscieProby& wejscie) const
{
    if (!potwierdzona_)
        return proba_.Pasuje(wh_, wejscie);
    TSprawdzanie& sprawdzanie = SprawdzaniePotwierdzonychProb();
    if (sprawdzanie.sprawdzaj) {
        ++sprawdzanie.porownane;
        if (!proba_.Pasuje(wh_, wejscie))
            ++sprawdzanie.bledne;
    }
    return true;
}

// The trial's map and what it had worked out.
TStanProby TPrzydzialHPola::Przejmij(TOstatniaProba& proba)
{
    ++LicznikiSilnika().ZatwierdzeniaZProby;
    TStanProby stan;
    mapa_ = proba.Przejmij(wh_, stan);
    wo_ = OperacjaPola();
    od_ = stan.od;
    ddo_ = stan.ddo;
    wynik_ = stan.wynik;
    whpo_.wWariantu = stan.wariant;
    PrzywrocStanKierunku(stan.kierunku);
    return stan;
}

void TPrzydzialHPola::Porownaj(const TOstatniaProba& proba, const TStanProby& stan) const
{
    TSprawdzanie& sprawdzanie = SprawdzanieProb();
    ++sprawdzanie.porownane;
    if (!proba.Zgodna(*mapa_, stan))
        ++sprawdzanie.bledne;
}

TWejscieProby TPrzydzialHPola::Wejscie() const
{
    return WejscieProby(wh_, whpo_, od_, ddo_, wstecz_, wynik_);
}

TStanProby TPrzydzialHPola::Stan() const
{
    return {od_, ddo_, wynik_, whpo_.wWariantu, StanKierunku()};
}

bool TPrzydzialHPola::BezGrupDodatkowych() const
{
    return ::BezGrupDodatkowych(wh_);
}

TWejscieProby WejscieProby(const THarm_RS& wh, const THPole& whpo, int32_t od, int32_t ddo, bool wstecz,
                           const ResultOf_whpo_tTrwania& wynik)
{
    return {&wh, &whpo, whpo.wWariantu, whpo.wHStanowiska, whpo.ListaUzupelnien.size(), whpo.tjRed,
            whpo.tjRedR, od, ddo, wstecz, ListowaniaBezLimitu(), wynik};
}

bool BezGrupDodatkowych(const THarm_RS& wh)
{
    return !O_S || !O_S->UstawieniaINI.UseHRPlanning || wh.ListaWybranychKompetencji.empty();
}

bool ProbaPrzejmowalna()
{
    return !(O_S && O_S->Log_Rejestracja);
}

void TPrzydzialHPola::Przygotuj()
{
    if (SprawdzaniePracyJednegoStanowiska().sprawdzaj)
        PrzygotujISprawdz();
    else
        PrzygotujOdStartu();
}

bool TPrzydzialHPola::PrzygotujOdStartu()
{
    Start();
    GrupaStanowisk();
    // No competence group may join the workstation group in a map laid in
    // one step.
    if (!ProbaPrzejmowalna() || !BezGrupDodatkowych() || !PrzygotujWprost()) {
        PrzygotujDalej();
        return false;
    }
    innaKolejnosc_ = test_ && !KolejnoscGrupPowtarzalna(*mapa_, wh_);
    return true;
}

[[gnu::noinline]] void TPrzydzialHPola::PrzygotujISprawdz()
{
    // Where the call starts is read again only by the check.
    const TStanProby poczatek = Stan();
    if (PrzygotujOdStartu())
        PorownajZPelnym(poczatek);
}

void TPrzydzialHPola::PorownajZPelnym(const TStanProby& poczatek)
{
    const TWpisMapy<TMapaTerminow> wprost(mapa_);
    wh_.MapaTerminow = nullptr;
    const TStanProby stan = Stan();
    const bool inna = innaKolejnosc_;
    const int32_t tRozp = whpo_.tRozp();
    const int32_t tZak = whpo_.tZak;
    od_ = poczatek.od;
    ddo_ = poczatek.ddo;
    wynik_ = poczatek.wynik;
    whpo_.wWariantu = poczatek.wariant;
    Start();
    GrupaStanowisk();
    PrzygotujDalej();
    TSprawdzanie& sprawdzanie = SprawdzaniePracyJednegoStanowiska();
    ++sprawdzanie.porownane;
    if (!RowneMapy(*wprost, *mapa_) || !(stan == Stan()) || inna != innaKolejnosc_ || tRozp != whpo_.tRozp()
        || tZak != whpo_.tZak)
        ++sprawdzanie.bledne;
}

void TPrzydzialHPola::PrzygotujDalej()
{
    GrupyDodatkowe();
    GrupyZaleznaIZakonczone();
    ZalezneWedlugNadrzednych();
    WspolneOkno();
    SortujKandydatow();
    Konsolidacja();
    ObcieciePoLmax();
    // Dependent groups follow their superior workstations.
    std::stable_partition(mapa_->ListaPTGrup.begin(), mapa_->ListaPTGrup.end(),
                          [](const auto& g) { return !g->Zalezna; });
    Wyznacz_MaxT_i_MaxTpz_wPTGrupach(*mapa_);
    Log(u"PHPdHS_F - /usuwanie zasobów nadmiarowych dla Lmax ",
        u"PHPdHS_B - /usuwanie zasobów nadmiarowych dla Lmax ");
    TpzIPraca();
    TylkoZarezerwowane();
}

bool TPrzydzialHPola::MapaTylkoDoRezerwacji() const
{
    return !SprawdzanieProb().sprawdzaj && !SprawdzaniePracyJednegoStanowiska().sprawdzaj
           && !SprawdzanieKopiiMapy().sprawdzaj && !SprawdzanieListZastepczych().sprawdzaj;
}

QString TPrzydzialHPola::OpisOkna() const
{
    return QStringLiteral("od: %1, ddo: %2, whpoB_ogr: %3, KorygujListeWybranychWariantow: %4")
        .arg(od_)
        .arg(ddo_)
        .arg(QString(), koryguj_ ? QStringLiteral("tak") : QStringLiteral("nie"));
}

void TPrzydzialHPola::Start()
{
    wynik_.OK = true;
    mapa_ = UtworzMapeTerminow(wh_);
    if (O_S && O_S->Log_Rejestracja)
        LogPoczatku();
    wo_ = OperacjaPola();
}

TOperacjaTech* TPrzydzialHPola::OperacjaPola() const
{
    return whpo_.wWariantu && whpo_.wWariantu->wOpTech ? whpo_.wWariantu->wOpTech : OperacjaTechHPola(whpo_);
}

void TPrzydzialHPola::GrupaStanowisk()
{
    TPTGrupy& g = *mapa_->DodajPTGrupy(nullptr, nullptr, &whpo_);
    Log(u"____PHPdHS_F - faza 1 ", u"____PHPdHS_B - faza 1 ");
    // The sums look up the workstation of each chosen variant; the
    // candidates take them from there (kept from call to call).
    thread_local std::vector<THStanowisko*> stanowiska;
    stanowiska.clear();
    ZuzyteWGrupie(g, &stanowiska);
    Log(u"____PHPdHS_F - faza 2 ", u"____PHPdHS_B - faza 2 ");
    g.maxT = 0;
    g.maxTR = 0.0;
    Log(u"____PHPdHS_F - faza 3 ", u"____PHPdHS_B - faza 3 ");
    const std::vector<TWariantOperacji*>& wybrane = wh_.ListaWybranychWariantow;
    if (zachowywana_)
        proba_.Wybrane(wybrane);
    for (std::size_t i = 0; i < wybrane.size(); ++i)
        KandydatStanowisko(g, wybrane[i], static_cast<int32_t>(i),
                           stanowiska.empty() ? HStanowiskoWariantu(wh_, wybrane[i]) : stanowiska[i]);
    Log(u"____PHPdHS_F - faza 4 ", u"____PHPdHS_B - faza 4 ");
    ScalGrupeStanowisk(g);
    Log(u"____PHPdHS_F - /WyznaczZbiorczaListePokryciaTerminow ",
        u"____PHPdHS_B - /WyznaczZbiorczaListePokryciaTerminow ");
    Wskazniki(g);
    PriorytetyGrupy(g, wo_ ? wo_->ZamianaZasobowWGrupieOperacjiZlecenia : true);
    OknoGrupyStanowisk(g);
    Log(u"PHPdHS_F - /wyznaczanie grupy stanowisk", u"PHPdHS_B - /wyznaczanie grupy stanowisk");
}

void TPrzydzialHPola::ZuzyteWGrupie(TPTGrupy& g, std::vector<THStanowisko*>* stanowiska) const
{
    const TCzasyNaHZasobach c = CzasyLacznieWykorzystaneNaHZasobach_2(wh_, g.wHGrupyK, whpo_, stanowiska);
    g.tj_Zuzyty = c.tj;
    g.tj_ZuzytyR = c.tjR;
    g.tj_ZuzytyRPrzedKawalkiem = c.tjR;
    g.tpz_Zuzyty = c.tpz;
}

void TPrzydzialHPola::ScalGrupeStanowisk(TPTGrupy& g)
{
    WyznaczZbiorczaListePokryciaTerminow(g, od_, ddo_);
}

void TPrzydzialHPola::KandydatStanowisko(TPTGrupy& g, TWariantOperacji* v, int32_t i, THStanowisko* whs)
{
    if (!v || !v->wStanowiska)
        return;
    whpo_.wWariantu = v;
    if (!whs)
        return;
    if (zachowywana_)
        proba_.Czytana(whs->ListaZajetosci);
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
    WolneTerminy(*whs, z, z.t_doZrobienia, Roznica(v->EwentualnyTpz(), g.tpz_Zuzyty), v->wStanowiska);
}

void TPrzydzialHPola::PriorytetyGrupy(TPTGrupy& g, bool ZamianaWZleceniu)
{
    if (!O_S || O_S->PlanowanieOperacjiPrzypietych)
        return;
    if (g.wHGrupyK == nullptr || g.ListaPTZasobow.size() >= 2)
        SortowanieBabelkowePTZasobow(g);
    const Ustawienia_INI& ini = O_S->UstawieniaINI;
    if (ini.OpcjaPriorytetuZasobuKtoryByl > 0 || !ZamianaWZleceniu)
        PriorytetZasobuKtoryByl(g, whpo_, true, ZamianaWZleceniu);
    // Backward the workstation group looks for the successors' resources.
    if (ini.OpcjaPriorytetuZasobuPowiazanegoKtoryByl > 0)
        PriorytetZasobuPowiazanegoKtoryByl(g, whpo_, !wstecz_ || g.wHGrupyK);
}

void TPrzydzialHPola::GrupyDodatkowe()
{
    if (!wynik_.OK || BezGrupDodatkowych())
        return;
    for (TKompetencja* wk : wh_.ListaWybranychKompetencji)
        if (THGrupaKompetencji* whgk = wk ? HGrupaKompetencji(wh_, wk->wGrupyKompetencji) : nullptr)
            mapa_->DodajPTGrupy(whgk, wk, &whpo_);
    for (std::size_t i = 1; i < mapa_->ListaPTGrup.size() && wynik_.OK; ++i)
        GrupaDodatkowa(*mapa_->ListaPTGrup[i]);
    Log(u"PHPdHS_F - /tworzenie grup zasobów dodatkowych",
        u"PHPdHS_B - /tworzenie grup zasobów dodatkowych");
}

void TPrzydzialHPola::GrupaDodatkowa(TPTGrupy& G)
{
    ZuzyteWGrupie(G);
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
    if (zachowywana_)
        proba_.Wybrani(*G.wHGrupyK);
    for (std::size_t j = 0; j < wybrani.size(); ++j)
        KandydatPracownik(G, wybrani[j], static_cast<int32_t>(j));
    // The group's merged list is first read by the common window, which
    // builds it (or reads its start) from the candidates as they are then.
    Wskazniki(G);
    PriorytetyGrupy(G, wk.ZamianaZasobowWGrupieOperacjiZlecenia);
    for (std::size_t k = G.ListaPTZasobow.size(); k-- > 0;)
        if (G.ListaPTZasobow[k]->StopienPokryciaterminow == 0) {
            G.ListaPTZasobow[k]->ListaPokryciaTerminow.clear();
            Porzuc(G, G.ListaPTZasobow[k].get());
        }
}

void TPrzydzialHPola::KandydatPracownik(TPTGrupy& G, THPracownik* wybrany, int32_t j)
{
    const TPracownik* wp = wybrany ? wybrany->wPracownika : nullptr;
    // The chosen worker itself, unless one before it in the schedule has
    // its Id.
    THPracownik* whp = wp ? TIndeksId<THPracownik>::ZnajdzJak(wh_.ListaHPracownikow, *wybrany,
                                                              [](const THPracownik& p) {
                                                                  return p.wPracownika ? &p.wPracownika->Id.Tekst()
                                                                                       : nullptr;
                                                              })
                          : nullptr;
    if (!whp)
        return;
    if (zachowywana_)
        proba_.Czytana(whp->ListaZajetosci);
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
    WolneTerminy(*whp, z, z.t_doZrobienia, z.tpz_doZrobienia, nullptr);
    z.StopienPokryciaterminow = L::WartoscListy(z.ListaPokryciaTerminow);
}

void TPrzydzialHPola::GrupyZaleznaIZakonczone()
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
    for (std::size_t i = grupy.size(); i-- > 0;)
        if (Zakonczona(*grupy[i]))
            UsunGrupe(i);
}

// A dependent group serves only where its superior workstation is free.
// The common window then reads where every group can serve.
void TPrzydzialHPola::ZalezneWedlugNadrzednych()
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
}

// Every group ordered by its keys, also while pinned operations are placed.
void TPrzydzialHPola::SortujKandydatow()
{
    auto& grupy = mapa_->ListaPTGrup;
    for (std::size_t i = 0; i < grupy.size() && wynik_.OK; ++i) {
        Wskazniki(*grupy[i]);
        SortowanieBabelkowePTZasobow(*grupy[i]);
    }
}

void TPrzydzialHPola::Konsolidacja()
{
    auto& grupy = mapa_->ListaPTGrup;
    if (!wynik_.OK || grupy.empty()) {
        if (!wstecz_)
            Log(u"PHPdHS_F - /działania grupa false A ", nullptr);
        return;
    }
    mapa_->UzupelnijListyDuplikatownaPTZasobach();
    for (const auto& g : grupy)
        SortowanieBabelkowePTZasobowWGLiczbyDuplikatow(*g);
    for (const bool zalezne : {true, false})
        for (const auto& g : grupy)
            if (g->Zalezna == zalezne && !ZastepczaPrzedObcieciem(*mapa_, *g, wo_, od_, ddo_, koryguj_))
                Przebuduj(*g);
    // Here only whether the groups meet at all counts: every later step that
    // reads the map's list builds it first.
    const bool pusta = PustaZbiorczaMapaPokryciaTerminow(*mapa_);
    mapa_->ListaPokryciaTerminow.clear();
    // The excess orders the groups only in a trial with two or more of them;
    // every group was rebuilt just above, so it is taken here, once.
    if (test_ && grupy.size() > 1)
        for (const auto& g : grupy)
            WyznaczNadwyzkePonadWymaganaPojemnosc(*g);
    SortujPTGrupyWgNadwyzki(*mapa_, wh_, test_);
    innaKolejnosc_ = test_ && !KolejnoscGrupPowtarzalna(*mapa_, wh_);
    GrupaWiodacaNaPoczatek();
    if (pusta) {
        wynik_.tjZuzyty = 0;
        wynik_.tjZuzytyR = 0.0;
        wynik_.tpzZuzyty = 0;
        wynik_.OK = false;
    }
    // Every group was rebuilt above from the candidates it still has: only
    // one that loses a candidate is rebuilt again.
    for (const auto& g : grupy)
        if (PorzucBezTerminowBezPrzebudowy(*g))
            Przebuduj(*g);
    ZaleznePoUsunieciach();
    PracaGrupWgPierwszejBezKompetencji();
    Log(u"PHPdHS_F - /działania grupa A ", u"PHPdHS_B - /działania grupa A ");
}

void TPrzydzialHPola::GrupaWiodacaNaPoczatek()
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
void TPrzydzialHPola::PracaGrupWgPierwszejBezKompetencji()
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

void TPrzydzialHPola::ObcieciePoLmax()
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
            obcieta_ = true;
            for (std::size_t k = g.ListaPTZasobow.size(); k-- > Lmax;)
                Porzuc(g, g.ListaPTZasobow[k].get());
            Przebuduj(g);
        }
        // A candidate kept here serves only this group.
        for (std::size_t k = 0; k < g.ListaPTZasobow.size(); ++k) {
            TPTZasobu* c = g.ListaPTZasobow[k].get();
            obcieta_ = obcieta_ || !c->ListaDuplikatow.empty();
            UsunZListWybranychZasobowWgDuplikatowPTzasobu(wh_, *c, wo_);
            g.UsunDuplikatyPTzasobu(c);
        }
    }
    ZaleznePoUsunieciach();
    WyznaczZbiorczaMapePokryciaTerminow(*mapa_);
}

void TPrzydzialHPola::TylkoZarezerwowane()
{
    if (!wynik_.OK)
        return;
    // Every group is rebuilt below, after its candidates keep only their
    // reserved slots; nothing reads the groups' lists before that.
    for (const auto& g : mapa_->ListaPTGrup)
        PorzucBezTerminowBezPrzebudowy(*g);
    ZaleznePoUsunieciach();
    for (const auto& g : mapa_->ListaPTGrup)
        for (const auto& z : g->ListaPTZasobow)
            std::erase_if(z->ListaPokryciaTerminow, [](const TTermin& t) { return t.Poj_Zajeta == 0; });
    // From here on only the bookings read the map, through its candidates'
    // slots, unless a check compares it: the merged lists are then not
    // built again.
    const bool scalone = !MapaTylkoDoRezerwacji();
    for (const auto& g : mapa_->ListaPTGrup) {
        PorzucBezTerminowBezPrzebudowy(*g);
        if (scalone)
            Przebuduj(*g);
    }
    ZaleznePoUsunieciach();
    if (scalone)
        WyznaczZbiorczaMapePokryciaTerminow(*mapa_);
    Log(u"PHPdHS_F - /rezerwacja terminów do Lmax ", u"PHPdHS_B - rezerwacja terminów do Lmax");
}

void TPrzydzialHPola::Rezerwacja()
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
        // and the field neither starts nor ends anywhere but where the
        // search began.
        const int32_t t = MiejscePustegoPola();
        wynik_.poczatekTj = t;
        wynik_.PoczatekTpz = t;
        wynik_.koniec = t;
        wynik_.tjZuzyty = 0;
        wynik_.tjZuzytyR = 0.0;
        whpo_.SettRozp(t);
        whpo_.tZak = t;
        return;
    }
    // The set-up of the last candidate handled carries over to the next
    // group.
    int32_t S = 0;
    for (const auto& g : mapa_->ListaPTGrup) {
        PoleGrupy(*g);
        TRezerwacjaGrupy r{ddo_, ddo_, od_, 0};
        const bool wzieta = RezerwacjaGrupy(*g, r, S);
        WynikGrupy(r, S, wzieta);
    }
}

bool TPrzydzialHPola::RezerwacjaGrupy(TPTGrupy& g, TRezerwacjaGrupy& r, int32_t& S)
{
    if (od_ >= ddo_)
        return false;
    bool wzieta = false;
    for (const auto& c : g.ListaPTZasobow) {
        if (c->ListaPokryciaTerminow.empty())
            continue;
        wzieta = true;
        WariantKandydata(whpo_, wo_, *c);
        TUzupelnienieHPola* sup = nullptr;
        THZasob* doZapisu = test_ ? nullptr : ZasobKandydataDoZapisu(*c);
        // The resource's fields grow with the schedule: they are searched
        // for this one once, for the commit and for what it keeps current.
        const bool naZasobie = doZapisu && JestHPoleWHarmonogramie(wh_, *doZapisu, whpo_);
        const TZapisNaZasobie przed = doZapisu ? PrzedZapisem(*doZapisu, whpo_, naZasobie) : TZapisNaZasobie{};
        if (doZapisu)
            ZapiszNaZasobie(g, *c, *doZapisu, naZasobie, sup);
        TerminyKandydata(g, *c, r, S, sup);
        // A complement is made only on a resource to book.
        if (sup) {
            Zajmij(*doZapisu, *sup);
            PoZapisie(*doZapisu, *sup, przed);
            ZapiszNaImienniku(*c, *sup);
        }
    }
    return wzieta;
}

void TPrzydzialHPola::DodajDoWyniku(const TRezerwacjaGrupy& r, int32_t S)
{
    const int64_t pt = std::min<int64_t>(r.ps + S, std::numeric_limits<int32_t>::max());
    const int64_t D = r.L - S;
    wynik_.poczatekTj = ClampToInt32(std::min<int64_t>(wynik_.poczatekTj, pt));
    wynik_.PoczatekTpz = ClampToInt32(std::min<int64_t>(wynik_.PoczatekTpz, r.ps));
    wynik_.koniec = ClampToInt32(std::max<int64_t>(wynik_.koniec, r.e));
    wynik_.czasTrwania = ClampToInt32(std::max<int64_t>(wynik_.czasTrwania, D));
    wynik_.czasTrwaniaZTpz = ClampToInt32(std::max<int64_t>(wynik_.czasTrwaniaZTpz, r.L));
}

void TPrzydzialHPola::UjmijTermin(const TTermin& t, TRezerwacjaGrupy& r, int32_t& S, TUzupelnienieHPola* sup)
{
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
    r.L += dlugosc;
    if (sup) {
        sup->DodajKopieTerminu(t);
        whpo_.SettRozp(std::min(whpo_.tRozp(), t.Trozp));
        whpo_.tZak = std::max(whpo_.tZak, t.Tzak);
    }
}

// The field goes on the resource with an empty complement, which the slots
// taken then fill.
void TPrzydzialHPola::ZapiszNaZasobie(TPTGrupy& g, TPTZasobu& c, THZasob& zasob, bool naZasobie,
                                      TUzupelnienieHPola*& sup)
{
    if (!naZasobie)
        zasob.ListaHPol.push_back(&whpo_);
    // The field is on the workstation that runs it, as its variant is.
    if (c.wHStanowiska)
        whpo_.wHStanowiska = c.wHStanowiska;
    sup = zasob.DodajUzupelnienieBezTerminow(&whpo_, g.wHGrupyK);
}

// A resource that stands in the model both as a workstation and as a
// worker under one Id is booked as both.
void TPrzydzialHPola::ZapiszNaImienniku(const TPTZasobu& c, const TUzupelnienieHPola& sup)
{
    // A schedule without workers, as most are, has no worker to look up.
    if (c.wHStanowiska && wh_.ListaHPracownikow.empty())
        return;
    if (!MozeMiecImiennika(wh_, c.wHStanowiska != nullptr, c.IdZasobu))
        return;
    THZasob* imiennik = c.wHStanowiska ? static_cast<THZasob*>(HPracownikByIDPracownika(wh_, c.IdZasobu))
                                       : static_cast<THZasob*>(HStanowiskoByIDStanowiska(wh_, c.IdZasobu));
    if (!imiennik)
        return;
    if (!JestHPoleWHarmonogramie(wh_, *imiennik, whpo_))
        imiennik->ListaHPol.push_back(&whpo_);
    if (TUzupelnienieHPola* sup2 = KopiujUzupelnienie(*imiennik, sup, false))
        Zajmij(*imiennik, *sup2);
}

// The workstation group's list may be summed later in the pass from the
// lists the pass found: what the booking changes of them is saved first.
void TPrzydzialHPola::Zajmij(THZasob& zasob, const TUzupelnienieHPola& sup)
{
    ZachowajSkladowaGrupyStanowisk(wh_, zasob.ListaZajetosci, whpo_, &sup);
    DodajDoListyZajetosci(whpo_, &sup, zasob.ListaZajetosci, 1);
}

// The share of the operation's whole work that the field carries: the rest
// of a field split at a disturbance is whole once its own work is done.
int32_t TPrzydzialHPola::CzescCalosci(int32_t calosc) const
{
    const int64_t wlasna = whpo_.wWariantu ? int64_t{whpo_.wWariantu->t} * LS_ : 0;
    if (whpo_.tjRed <= 0 || wlasna <= 0)
        return calosc;
    const int64_t reszta = std::max<int64_t>(wlasna - whpo_.tjRed, 0);
    return static_cast<int32_t>(int64_t{calosc} * reszta / wlasna);
}

void TPrzydzialHPola::SprawdzenieIPole()
{
    if (!wynik_.OK)
        return;
    // Work that must run in one piece is placed whole or not at all; with
    // nothing left to do there is nothing to place.
    if (wo_ && !wo_->Preemption && !wo_->Resumability && !mapa_->ListaPTGrup.empty()) {
        const int32_t calosc = ZamiennaWJednostkachOperacji(wo_)
                                   ? TjOdniesieniaZamiennej(whpo_)
                                   : SaturatingMulInt32(whpo_.wWariantu ? whpo_.wWariantu->t : 0, LS_);
        if (wynik_.tjZuzyty < CzescCalosci(calosc))
            wynik_.OK = false;
    }
    if (!test_) {
        whpo_.SettRozp(wynik_.PoczatekTpz);
        whpo_.tZak = wynik_.koniec;
        whpo_.tjZuzyty = wynik_.tjZuzyty;
        whpo_.tjZuzytyR = wynik_.tjZuzytyR;
        whpo_.tpzZuzyty = wynik_.tpzZuzyty;
        whpo_.PozWstaw = wstecz_ ? 288 : 188;
        // Held once, so the field only shares them.
        static const TNapis kWstecz(QStringLiteral("rozdział na zasoby BWD"));
        static const TNapis kWPrzod(QStringLiteral("rozdział na zasoby FWD"));
        whpo_.PozOdniesienia = wstecz_ ? kWstecz : kWPrzod;
        whpo_.Ustawione = true;
    }
    Log(u"PHPdHS_F - przydział i końcówka ok", u"PHPdHS_B - przydział i końcówka ok");
}

// The candidate leaves the chosen lists (in a correction call) and the
// group.
void TPrzydzialHPola::Porzuc(TPTGrupy& g, TPTZasobu* z)
{
    UsunZListWybranychPoPrzydziale(wh_, wo_, g, *z, false, koryguj_);
    g.UsunPTzasob(z);
}

void TPrzydzialHPola::UsunGrupe(std::size_t i)
{
    auto& grupy = mapa_->ListaPTGrup;
    const TPTGrupy* usuwana = grupy[i].get();
    for (const auto& g : grupy)
        for (const auto& z : g->ListaPTZasobow)
            if (z->wPTGrupyZaleznej == usuwana)
                z->wPTGrupyZaleznej = nullptr;
    grupy.erase(grupy.begin() + static_cast<std::ptrdiff_t>(i));
}

bool TPrzydzialHPola::PorzucBezTerminowBezPrzebudowy(TPTGrupy& g)
{
    bool porzucony = false;
    for (std::size_t k = g.ListaPTZasobow.size(); k-- > 0;)
        if (g.ListaPTZasobow[k]->ListaPokryciaTerminow.empty()) {
            Porzuc(g, g.ListaPTZasobow[k].get());
            porzucony = true;
        }
    return porzucony;
}

void TPrzydzialHPola::Przebuduj(TPTGrupy& g)
{
    WyznaczZbiorczaListePokryciaTerminow(g, od_, ddo_);
}

void TPrzydzialHPola::ZaleznePoUsunieciach()
{
    mapa_->UsunPTGrupyZalezneOdUsunietychPTZasobow(wh_.ListaWybranychKompetencji, koryguj_);
}
