#include "placement/przydzielhpoledohstanowiskbackward.h"

#include <algorithm>
#include <exception>

#include "app/obslugaT.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/terminydostepnosci.h"
#include "coverage/tmapaterminow.h"
#include "placement/bwdobliczaniepoczatkuoperacji.h"
#include "placement/bwdobliczaniepoczatkutpz.h"
#include "placement/calkowite.h"
#include "placement/czytpzbwdwgrupach.h"
#include "placement/przydzialhpola.h"
#include "placement/wskaznikidosortowania.h"
#include "schedule/opisyhpol.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thpole_b.h"
#include "schedule/tuzupelnieniehpola.h"

namespace {

// Calls of the backward assignment in this process, for the run log.
int32_t licznikWywolan = 0;

class TPrzydzialBackward : public TPrzydzialHPola {
public:
    TPrzydzialBackward(THarm_RS& wh, THPole& whpo, bool test, bool koryguj, int32_t ddo, const THPole_B* whpoB_ogr,
                       ResultOf_whpo_tTrwania& wynik)
        : TPrzydzialHPola(wh, whpo, test, koryguj, whpoB_ogr && !koryguj ? whpoB_ogr->tZak : 0, ddo, wynik, true)
    {
    }

private:
    void LogPoczatku() const override;
    void WolneTerminy(const THZasob& zasob, TPTZasobu& z, int32_t tj, int32_t tpz,
                      const TStanowisko* ws) const override;
    void Wskazniki(TPTGrupy& g) const override;
    void OknoGrupyStanowisk(const TPTGrupy& g) override;
    bool Zakonczona(const TPTGrupy& g) const override;
    void WspolneOkno() override;
    void TpzIPraca() override;
    int32_t MiejscePustegoPola() const override { return ddo_; }
    void PoleGrupy(const TPTGrupy& g) override;
    void TerminyKandydata(const TPTGrupy& g, const TPTZasobu& c, TRezerwacjaGrupy& r, int32_t& S,
                          TUzupelnienieHPola* sup) override;
    void WynikGrupy(const TRezerwacjaGrupy& r, int32_t S, bool wzieta) override;
    int32_t StanKierunku() const override { return S_; }
    void PrzywrocStanKierunku(int32_t S) override { S_ = S; }
    int32_t LiczbaTpz(int32_t liczbaGrup) const;

    // The set-up the field records.
    int32_t S_ = 0;
};

void TPrzydzialBackward::LogPoczatku() const
{
    O_S->LogAddTime(QStringLiteral("PHPdHS_B (%1) - początek ").arg(licznikWywolan) + OpisVeryShort(whpo_, u"0,1,2,4")
                    + (test_ ? QStringLiteral(" !test! ") : QString()) + OpisOkna());
}

void TPrzydzialBackward::WolneTerminy(const THZasob& zasob, TPTZasobu& z, int32_t tj, int32_t tpz,
                                      const TStanowisko*) const
{
    WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Backward(zasob, z.ListaPokryciaTerminow, whpo_, od_, ddo_,
                                                                    tj, tpz, 1);
}

void TPrzydzialBackward::Wskazniki(TPTGrupy& g) const
{
    if (g.wHGrupyK)
        ObliczWskaznikiDoSortowania_PracownicyBWD(wh_, g);
    else
        ObliczWskaznikiDoSortowania_StanowiskaBWD(wh_, g);
}

// The latest moment at which some candidate workstation is free, when the
// group has something left to lay.
void TPrzydzialBackward::OknoGrupyStanowisk(const TPTGrupy& g)
{
    if (g.ListaPokryciaTerminow.empty())
        wynik_.OK = false;
    else if (g.maxT >= 1 || g.maxTpz >= 1)
        ddo_ = g.ListaPokryciaTerminow.back().Tzak;
}

bool TPrzydzialBackward::Zakonczona(const TPTGrupy& g) const
{
    return g.maxT == 0 && g.tj_Zuzyty >= g.maxT && g.maxTpz == 0;
}

// The earliest of the groups' latest free moments, dependent groups
// included, read off their merged lists over the whole time axis.
void TPrzydzialBackward::WspolneOkno()
{
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(*mapa_);
    const auto& grupy = mapa_->ListaPTGrup;
    for (std::size_t i = grupy.size(); i-- > 0;) {
        const TPTGrupy& g = *grupy[i];
        if (!g.ListaPokryciaTerminow.empty())
            ddo_ = std::min(ddo_, g.ListaPokryciaTerminow.back().Tzak);
    }
    mapa_->UsunTerminyPoDdo(ddo_);
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(*mapa_);
    WyznaczZbiorczaMapePokryciaTerminow(*mapa_);
}

// The work from ddo down, then the set-up below it.
void TPrzydzialBackward::TpzIPraca()
{
    if (!wynik_.OK)
        return;
    if (mapa_->maxTj < 1) {
        wynik_.poczatekTj = ddo_;
        wynik_.koniec = ddo_;
    } else {
        BWD_ObliczaniePoczatkuOperacji(wh_, wynik_, od_, ddo_, whpo_, wo_);
    }
    S_ = 0;
    if (wynik_.OK && O_S && O_S->UstawieniaINI.UseSetupTimes && mapa_->maxTpz >= 1) {
        int32_t liczba = 0;
        // No set-up could be laid below the work: the field cannot go here.
        if (!BWD_ObliczaniePoczatkuTpz(wh_, od_, liczba, whpo_, wo_, wynik_.koniec, wynik_.poczatekTj))
            wynik_.OK = false;
        else
            S_ = LiczbaTpz(liczba);
    }
    mapa_->UsunPTRezerwacjeTerminow(false);
    if (O_S && O_S->Log_Rejestracja)
        O_S->LogAddTime(QStringLiteral("PHPdHS_B - /obliczanie początku operacji i początku tpz ") + QString(82, u'-'));
}

// With set-up laid by each group apart, the set-up recorded is what the
// groups' work and set-up exceed the work placed by, unless nothing exceeds
// it and under one unit of work was placed.
int32_t TPrzydzialBackward::LiczbaTpz(int32_t liczbaGrup) const
{
    if (!CzyTpzBWDWGrupach(wh_, whpo_))
        return liczbaGrup;
    const double x = mapa_->maxTj >= 1 ? wynik_.tjZuzytyR : 0.0;
    const int32_t d = std::max(0, Najblizsza(MaksymalnaNadwyzkaTjWGrupach(wh_, whpo_) - x));
    return d > 0 || x >= 1 ? d : liczbaGrup;
}

void TPrzydzialBackward::PoleGrupy(const TPTGrupy& g)
{
    whpo_.tZak = ddo_;
    if (!test_)
        whpo_.tZak = g.PoczatekOp;
    whpo_.SettRozp(g.PoczatekOp);
}

// From the last slot to the first, the slots reserved that end after the
// group's start of set-up, and every set-up slot; the complement keeps them
// in time order all the same.
void TPrzydzialBackward::TerminyKandydata(const TPTGrupy& g, const TPTZasobu& c, TRezerwacjaGrupy& r, int32_t& S,
                                          TUzupelnienieHPola* sup)
{
    const std::size_t przed = sup ? sup->ListaZajmowanychTerminow.size() : 0;
    S = 0;
    const TListaTerminow& lista = c.ListaPokryciaTerminow;
    for (auto t = lista.rbegin(); t != lista.rend(); ++t)
        if (t->Poj_Zajeta >= 1 && (t->Tzak > g.PoczatekTpz || t->Typ == 2))
            UjmijTermin(*t, r, S, sup);
    if (sup)
        sup->ZmienTerminy([przed](TTerminyUzupelnienia::Wektor& terminy) {
            std::reverse(terminy.begin() + static_cast<std::ptrdiff_t>(przed), terminy.end());
        });
}

// A group in which no slot was looked at adds nothing.
void TPrzydzialBackward::WynikGrupy(const TRezerwacjaGrupy& r, int32_t S, bool wzieta)
{
    if (!wzieta)
        return;
    wynik_.tpzZuzyty = S_;
    DodajDoWyniku(r, S);
}

} // namespace

void PrzydzielHPoleDoHStanowiskBackward(THarm_RS& wh, THPole& whpo, bool test, bool KorygujListeWybranychWariantow,
                                        int32_t ddo, const THPole_B* whpoB_ogr, ResultOf_whpo_tTrwania& wynik)
{
    ++licznikWywolan;
    PrzydzielBezUcietychList(whpo, KorygujListeWybranychWariantow, wynik, [&] {
        const TStrazMapy straz(wh);
        try {
            TPrzydzialBackward(wh, whpo, test, KorygujListeWybranychWariantow, ddo, whpoB_ogr, wynik).Przydziel();
        } catch (const std::exception&) {
            // Nothing reaches the user from here; the caller learns only
            // that the field was not placed.
            wynik.OK = false;
        }
    });
}
