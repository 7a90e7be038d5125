#include "placement/przydzielhpoledohstanowiskforward.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "app/obslugaT.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/terminydostepnosci.h"
#include "coverage/tmapaterminow.h"
#include "model/tstanowisko.h"
#include "placement/fwdobliczaniekoncaoperacji.h"
#include "placement/fwdobliczaniekoncatpz.h"
#include "placement/fwdpracajednegostanowiska.h"
#include "placement/ostatniaproba.h"
#include "placement/przydzialhpola.h"
#include "placement/wskaznikidosortowania.h"
#include "schedule/opisyhpol.h"
#include "schedule/relacjetypu2.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thpole_b.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

class TPrzydzialForward : public TPrzydzialHPola {
public:
    TPrzydzialForward(THarm_RS& wh, THPole& whpo, bool test, bool koryguj, int32_t od, const THPole_B* whpoB_ogr,
                      ResultOf_whpo_tTrwania& wynik, bool potwierdzona)
        : TPrzydzialHPola(wh, whpo, test, koryguj, od, whpoB_ogr && !koryguj ? whpoB_ogr->tRozp : kMaxInt, wynik,
                          false)
    {
        potwierdzona_ = potwierdzona;
    }

private:
    void LogPoczatku() const override;
    void WolneTerminy(const THZasob& zasob, TPTZasobu& z, int32_t tj, int32_t tpz,
                      const TStanowisko* ws) const override;
    void Wskazniki(TPTGrupy& g) const override;
    void ScalGrupeStanowisk(TPTGrupy& g) override;
    void OknoGrupyStanowisk(const TPTGrupy& g) override;
    bool Zakonczona(const TPTGrupy& g) const override;
    void WspolneOkno() override;
    void TpzIPraca() override;
    int32_t MiejscePustegoPola() const override { return od_; }
    void PoleGrupy(const TPTGrupy& g) override;
    void TerminyKandydata(const TPTGrupy& g, const TPTZasobu& c, TRezerwacjaGrupy& r, int32_t& S,
                          TUzupelnienieHPola* sup) override;
    void WynikGrupy(const TRezerwacjaGrupy& r, int32_t S, bool wzieta) override;
    bool PrzygotujWprost() override
    {
        return FWD_PracaJednegoStanowiska(wh_, whpo_, wo_, od_, ddo_, test_, MapaTylkoDoRezerwacji(), wynik_);
    }

    // Where the workstation group's merged list begins, taken before its
    // candidates are reordered; nothing when it is empty.
    std::optional<int32_t> poczatekGrupyStanowisk_;
};

void TPrzydzialForward::LogPoczatku() const
{
    O_S->LogAddTime(QStringLiteral("____PHPdHS_F - początek ") + OpisVeryShort(whpo_, u"0,1,2,4")
                    + (test_ ? QStringLiteral(" !test! ") : QStringLiteral(" ")) + OpisOkna());
}

// A workstation stays reserved after the work for the successors bound to
// it by a type-2 relation.
void TPrzydzialForward::WolneTerminy(const THZasob& zasob, TPTZasobu& z, int32_t tj, int32_t tpz,
                                     const TStanowisko* ws) const
{
    const int32_t r = ws ? CzasRezerwacjiDlaRelacjiTypu2(wh_, whpo_, ws, nullptr) : 0;
    WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Forward(zasob, z.ListaPokryciaTerminow, whpo_, od_, ddo_,
                                                                   tj, tpz, 1, r);
}

void TPrzydzialForward::Wskazniki(TPTGrupy& g) const
{
    if (g.wHGrupyK)
        ObliczWskaznikiDoSortowania_PracownicyFWD(wh_, g);
    else
        ObliczWskaznikiDoSortowania_StanowiskaFWD(wh_, g);
}

// Only the start of the list is read here, and the group is merged again
// before anything reads the rest.
void TPrzydzialForward::ScalGrupeStanowisk(TPTGrupy& g)
{
    poczatekGrupyStanowisk_ = PoczatekZbiorczejListyPokryciaTerminow(g, od_, ddo_);
}

// The earliest moment at which some candidate workstation is free.
void TPrzydzialForward::OknoGrupyStanowisk(const TPTGrupy&)
{
    if (poczatekGrupyStanowisk_)
        od_ = *poczatekGrupyStanowisk_;
    else
        wynik_.OK = false;
}

bool TPrzydzialForward::Zakonczona(const TPTGrupy& g) const
{
    return g.maxT == 0 && g.tj_Zuzyty >= g.maxT && g.maxTpz == 0 && g.maxTR == 0 && g.tj_ZuzytyR >= g.maxTR;
}

// The latest of the independent groups' earliest free moments: where their
// merged lists over the whole time axis begin.
void TPrzydzialForward::WspolneOkno()
{
    const auto& grupy = mapa_->ListaPTGrup;
    for (std::size_t i = grupy.size(); i-- > 0;) {
        const TPTGrupy& g = *grupy[i];
        if (g.Zalezna)
            continue;
        // A group that begins at od_ or before leaves it where it is.
        if (const std::optional<int32_t> poczatek = PoczatekZbiorczejListyPokryciaTerminow(g, 0, kMaxInt, od_))
            od_ = std::max(od_, *poczatek);
    }
    mapa_->UsunTerminyPrzedOd(od_);
    // A placement that goes on rebuilds every group and the map from the
    // candidates in its consolidation, and nothing reads them before that.
    if (wynik_.OK && !mapa_->ListaPTGrup.empty())
        return;
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(*mapa_);
    WyznaczZbiorczaMapePokryciaTerminow(*mapa_);
}

void TPrzydzialForward::TpzIPraca()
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
        O_S->LogAddTime(QStringLiteral("PHPdHS_F - /obliczanie końca operacji ") + QString(169, u'-'));
}

void TPrzydzialForward::PoleGrupy(const TPTGrupy& g)
{
    whpo_.SettRozp(od_);
    if (!test_)
        whpo_.SettRozp(g.KoniecOp);
    whpo_.tZak = g.KoniecOp;
}

// In list order, the slots reserved that start before the group's end of
// work, and every set-up slot.
void TPrzydzialForward::TerminyKandydata(const TPTGrupy& g, const TPTZasobu& c, TRezerwacjaGrupy& r, int32_t& S,
                                         TUzupelnienieHPola* sup)
{
    S = 0;
    for (const TTermin& t : c.ListaPokryciaTerminow) {
        if (t.Poj_Zajeta < 1 || !(t.Trozp < g.KoniecOp || t.Typ == 2))
            continue;
        UjmijTermin(t, r, S, sup);
        wynik_.tpzZuzyty = std::max(wynik_.tpzZuzyty, S);
    }
}

// A group that booked nothing starts at ddo or later: it moves no start.
void TPrzydzialForward::WynikGrupy(const TRezerwacjaGrupy& r, int32_t S, bool)
{
    DodajDoWyniku(r, S);
}

void Przydziel(THarm_RS& wh, THPole& whpo, bool test, bool koryguj, int32_t od, const THPole_B* whpoB_ogr,
               ResultOf_whpo_tTrwania& wynik, bool potwierdzona)
{
    PrzydzielBezUcietychList(whpo, koryguj, wynik, [&] {
        const TStrazMapy straz(wh);
        try {
            // Only the first run follows the caller's look at the kept trial.
            TPrzydzialForward(wh, whpo, test, koryguj, od, whpoB_ogr, wynik, std::exchange(potwierdzona, false))
                .Przydziel();
        } catch (const std::exception&) {
            // Nothing reaches the user from here; the caller learns only
            // that the field was not placed.
            wynik.OK = false;
        }
    });
}

} // namespace

void PrzydzielHPoleDoHStanowiskForward(THarm_RS& wh, THPole& whpo, bool test, bool KorygujListeWybranychWariantow,
                                       int32_t od, const THPole_B* whpoB_ogr, ResultOf_whpo_tTrwania& wynik)
{
    Przydziel(wh, whpo, test, KorygujListeWybranychWariantow, od, whpoB_ogr, wynik, false);
}

void ZatwierdzWPrzodZProby(THarm_RS& wh, THPole& whpo, int32_t od, ResultOf_whpo_tTrwania& wynik)
{
    Przydziel(wh, whpo, false, false, od, nullptr, wynik, true);
}

bool ZatwierdzenieWPrzodPrzejmieProbe(const THarm_RS& wh, const THPole& whpo, int32_t od)
{
    // As TPrzydzialForward sets a commit's window: open, with nothing ahead.
    // A correction trial with competence groups is never kept.
    return BezGrupDodatkowych(wh) && ProbaPrzejmowalna()
           && OstatniaProba().Pasuje(wh, WejscieProby(wh, whpo, od, kMaxInt, false, ResultOf_whpo_tTrwania{}));
}
