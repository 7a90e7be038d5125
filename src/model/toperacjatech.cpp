/*
 * Manages an operation's workstation variants and competence requirements, both owned by its
 * lists, and computes times and a scarcity figure from them. Removing a variant by workstation or
 * removing all of them goes through ZwolnijWariant, which has the production programme drop the
 * variant's instances before the variant is freed. Lookups return pointers that the lists still
 * own. KopiujZ rebuilds both lists with the same adding and removing methods that other callers
 * use. Defaults and set-up options come from the global O_S, and the code that reads it allows for
 * its absence.
 */
#include "model/toperacjatech.h"

#include <algorithm>
#include <cmath>

#include "app/obslugaT.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/tprogramprodukcji.h"
#include "model/usuwanieobiektow.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"

TOperacjaTech::TOperacjaTech()
{
    // Without O_S both flags stay false. The settings are read only at this moment, so a later
    // change does not reach an existing operation.
    if (O_S) {
        Preemption = O_S->UstGenDanych.OperacjePodzielne;
        Resumability = O_S->UstGenDanych.OperacjePrzerywalne;
    }
}

TOperacjaTech::~TOperacjaTech()
{
    // Variants go before requirements, each list from its end. This path does not use
    // ZwolnijWariant, so the programme is not called for the variants freed here.
    while (!ListaWariantow.empty())
        ListaWariantow.pop_back();
    while (!ListaKompetencji.empty())
        ListaKompetencji.pop_back();
}

TKompetencja* TOperacjaTech::DodajKompetencje(TPracownik* wPr, TGrupaKompetencji* wgk, int32_t LiczbaLubPriorytetMin,
                                              int32_t LiczbaLubPriorytetMax, int32_t czasWlasny,
                                              int32_t czasTpzWlasny, int32_t KorektaCzasuRozpoczecia)
{
    // Dodaj puts the link into this operation's list and takes only the minimum, so the remaining
    // values are filled in afterwards. The list owns the link; the caller gets a plain pointer
    // that ends with it.
    TKompetencja* k = TKompetencja::Dodaj(ListaKompetencji, wPr, wgk, LiczbaLubPriorytetMin);
    k->LiczbaLubPriorytetMax = LiczbaLubPriorytetMax;
    k->tWlasny = czasWlasny;
    k->tpzWlasny = czasTpzWlasny;
    k->korektaRozpoczecia = KorektaCzasuRozpoczecia;
    return k;
}

TKompetencja* TOperacjaTech::KompetencjaByWGrupyKompetencji(const TGrupaKompetencji* wGrKomp) const
{
    // The first match wins. A null group finds a link that has no group, which is why
    // CzasOperacjiNaZasobie tests the group again.
    for (const auto& k : ListaKompetencji)
        if (k->wGrupyKompetencji == wGrKomp)
            return k.get();
    return nullptr;
}

void TOperacjaTech::UsunKompetencjeGrupy(const TGrupaKompetencji* wgk)
{
    std::erase_if(ListaKompetencji, [wgk](const auto& k) { return k->wGrupyKompetencji == wgk; });
}

void TOperacjaTech::ZwolnijWariant(std::size_t i)
{
    // The raw pointer is taken while the variant is alive, and the programme uses it to find the
    // instances to drop. Erasing has to come last: it frees the variant and would leave the
    // pointer dangling.
    const TWariantOperacji* ww = ListaWariantow[i].get();
    PrzedUsunieciemObiektuModelu();
    if (TProgramProdukcji* pp = ProgramProdukcji())
        pp->UsunInstancjeWariantu(ww);
    ListaWariantow.erase(ListaWariantow.begin() + static_cast<std::ptrdiff_t>(i));
}

TWariantOperacji* TOperacjaTech::DodajUsunWariant(TStanowisko* wStanowiska, bool dodaj)
{
    if (dodaj) {
        if (!wStanowiska)
            return nullptr;
        // There is no check for an existing variant on the workstation, so two calls give two
        // variants. The back pointer wOpTech is set here, after construction.
        ListaWariantow.push_back(std::make_unique<TWariantOperacji>(wStanowiska));
        ListaWariantow.back()->wOpTech = this;
        return ListaWariantow.back().get();
    }
    // Only a variant actually freed empties the schedules.
    for (std::size_t i = 0; i < ListaWariantow.size(); ++i)
        if (ListaWariantow[i]->wStanowiska == wStanowiska) {
            // Only the first variant on the workstation is freed. The loop must stop here, because
            // the erase shifts the later elements down.
            ZwolnijWariant(i);
            break;
        }
    return nullptr;
}

TWariantOperacji* TOperacjaTech::DodajUsunWariantDlaStanowiska(TStanowisko* wStanowiska0, TStanowisko* wStanowiska,
                                                               bool dodaj)
{
    if (!dodaj) {
        DodajUsunWariant(wStanowiska0, false);
        return nullptr;
    }
    // The source is looked up before the new variant is added; afterwards, a workstation that had
    // no variant would find the new one and copy it onto itself. The pointer survives the
    // push_back, because the list moves only its unique_ptrs, not the variants.
    const TWariantOperacji* w0 = WariantByWStanowiska(wStanowiska0);
    // wStanowiska serves only when wStanowiska0 is null: given A and B, the new variant is on A.
    TWariantOperacji* nowy = DodajUsunWariant(wStanowiska0 ? wStanowiska0 : wStanowiska, true);
    if (nowy && w0)
        nowy->KopiujZ(*w0);
    return nowy;
}

bool TOperacjaTech::UsunWszystkieWarianty()
{
    // Taking the last one each time means no remaining element has to move, and each variant still
    // goes through the full release.
    while (!ListaWariantow.empty())
        ZwolnijWariant(ListaWariantow.size() - 1);
    return true;
}

TPracownik* TOperacjaTech::DodajUsunPracownika(TPracownik*, TPracownik*, bool)
{
    return nullptr;
}

TWariantOperacji* TOperacjaTech::WariantByWStanowiska(const TStanowisko* wStanowiska) const
{
    for (const auto& w : ListaWariantow)
        if (w->wStanowiska == wStanowiska)
            return w.get();
    return nullptr;
}

TWariantOperacji* TOperacjaTech::WariantByIdStanowiska(const QString& Id_Stanowiska) const
{
    // Variants without a workstation are passed over. A miss is reported to the user, whereas
    // WariantByWStanowiska returns nullptr silently.
    for (const auto& w : ListaWariantow)
        if (w->wStanowiska && w->wStanowiska->Id == Id_Stanowiska)
            return w.get();
    ShowMessage(QStringLiteral("TOperacjaTech.WariantByIDStanowiska - resource ID does not exist"));
    return nullptr;
}

void TOperacjaTech::PorzadkowanieWariantowWgListyStanowisk(const TListaStanowisk& ListaStanowisk)
{
    if (ListaWariantow.size() < 2)
        return;
    // Workstations are walked from last to first and each one's variant is moved to the front, so
    // the first workstation ends up first. With workstations A, B and variants X, B, A, the steps
    // give B, X, A and then A, B, X. The rotation shifts the passed variants by one place without
    // changing their order, which keeps the unlisted ones in sequence.
    for (auto ws = ListaStanowisk.rbegin(); ws != ListaStanowisk.rend(); ++ws) {
        const auto it = std::find_if(ListaWariantow.begin(), ListaWariantow.end(),
                                     [&](const auto& w) { return w->wStanowiska == ws->get(); });
        if (it != ListaWariantow.end())
            std::rotate(ListaWariantow.begin(), it, it + 1);
    }
}

int32_t TOperacjaTech::CzasOperacjiNaZasobie(const ZASOB* wzas, const TGrupaKompetencji* wGrupyKompetencji,
                                             bool zTpz, int32_t LSztuk) const
{
    // The kind of resource is found by its run-time type; a null resource fails both casts and
    // gives 0. For a workstation with t 5 and a set-up of 30 from EwentualnyTpz, 10 pieces take 10
    // * 5 + 30 = 80. The set-up counts once, not per piece.
    if (const auto* ws = dynamic_cast<const TStanowisko*>(wzas)) {
        const TWariantOperacji* v = WariantByWStanowiska(ws);
        if (!v)
            return 0;
        return LSztuk * v->t + (zTpz ? v->EwentualnyTpz() : 0);
    }
    const auto* wp = dynamic_cast<const TPracownik*>(wzas);
    // The operation must itself require the group: a worker who belongs to it gives 0 when no
    // requirement names it.
    const TKompetencja* wymaganie = wp ? KompetencjaByWGrupyKompetencji(wGrupyKompetencji) : nullptr;
    if (!wymaganie || !wymaganie->wGrupyKompetencji)
        return 0;
    // The times come from the worker's own link in the group's list, not from this operation's
    // requirement, which only leads to the group.
    for (const TKompetencja* m : wymaganie->wGrupyKompetencji->ListaKompetencji) {
        if (m->wPracownika != wp)
            continue;
        // Without a variant to fall back on, a missing own time counts as 0.
        const TWariantOperacji* pierwszy = ListaWariantow.empty() ? nullptr : ListaWariantow.front().get();
        // A negative own time means none is given, while 0 is a real time. With tWlasny -1 and a
        // first variant of t 4, 10 pieces take 40; with tWlasny 0 they take 0.
        int32_t wynik = m->tWlasny >= 0 ? m->tWlasny * LSztuk : LSztuk * (pierwszy ? pierwszy->t : 0);
        // The setting is tested here for workers; the workstation branch above relies on
        // EwentualnyTpz instead.
        if (zTpz && O_S && O_S->UstawieniaINI.UseSetupTimes)
            wynik += m->tpzWlasny >= 0 ? m->tpzWlasny : (pierwszy ? pierwszy->tpz : 0);
        return wynik;
    }
    return 0;
}

int32_t TOperacjaTech::EfektywnaOpcjaTpzBWD() const
{
    // The operation's own option comes first, then the setting, then 1, so the result is never 0.
    // With 0 here and 2 in the setting the result is 2.
    if (OpcjaTpzBWD != 0)
        return OpcjaTpzBWD;
    if (O_S && O_S->UstawieniaINI.OpcjaTpzBWD != 0)
        return O_S->UstawieniaINI.OpcjaTpzBWD;
    return 1;
}

int32_t TOperacjaTech::NajkrotszyMozliwyCzasOperacji() const
{
    // Starts at the int32 maximum so that the first variant replaces it. Callers must rule out an
    // empty list before adding anything to the result, or the sum overflows.
    int32_t wynik = 2147483647;
    for (const auto& w : ListaWariantow)
        wynik = std::min(wynik, w->t);
    return wynik;
}

int32_t TOperacjaTech::NajdluzszyMozliwyCzasOperacji() const
{
    // The start value is also a floor: the result is not below 0.
    int32_t wynik = 0;
    for (const auto& w : ListaWariantow)
        wynik = std::max(wynik, w->t);
    return wynik;
}

double TOperacjaTech::WskaznikRyzykaUtratyWolnychZaosbow() const
{
    std::vector<int32_t> a;
    a.reserve(ListaKompetencji.size() + 2);
    // The caps, 9 for variants and 8 for group members, keep each count to one decimal digit, so
    // no count can spill into its neighbour's place.
    a.push_back(std::min<int32_t>(static_cast<int32_t>(ListaWariantow.size()), 9));
    for (const auto& k : ListaKompetencji) {
        const auto czlonkowie = k->wGrupyKompetencji ? k->wGrupyKompetencji->ListaKompetencji.size() : 0;
        a.push_back(std::min<int32_t>(static_cast<int32_t>(czlonkowie), 8));
    }
    // The closing 9 is at least as large as every other digit, so it sorts to the end and makes an
    // added group lower the result. One variant alone gives 1.9; with a group of three it gives
    // 1.39.
    a.push_back(9);
    std::sort(a.begin(), a.end());
    double wynik = 0;
    // The smallest count takes the units place and each next one a place further right. Two
    // variants and one group of 12 give the digits 2, 8, 9 and so 2.89.
    for (std::size_t i = 0; i < a.size(); ++i)
        wynik += a[i] / static_cast<double>(std::pow(10.0f, static_cast<float>(i)));
    return wynik;
}

QString TOperacjaTech::Opis() const
{
    return ResStr("Operacja ") + QStringLiteral(": ") + Nazwa + QStringLiteral(", ") + ResStr("Kod")
        + QStringLiteral(": ") + Kod + QStringLiteral(", nr: ") + QString::number(NrOperacji)
        + QStringLiteral(", wariantów: ") + QString::number(ListaWariantow.size()) + QStringLiteral(", min: ")
        + QString::number(LiczbaZasobowMin) + QStringLiteral(", max: ") + QString::number(LiczbaZasobowMax)
        + QStringLiteral(", pmtn: ") + YesNoText(Preemption) + QStringLiteral(", resum: ") + YesNoText(Resumability);
}

QString TOperacjaTech::Opis_zasoby() const
{
    // Workstation Ids come first, then group Ids, each followed by a comma, the last one too:
    // "S1,S2,G1,". A missing workstation or group leaves just its comma, so positions still match
    // the lists.
    QString s;
    for (const auto& w : ListaWariantow)
        s += (w->wStanowiska ? w->wStanowiska->Id : QString()) + u',';
    for (const auto& k : ListaKompetencji)
        s += (k->wGrupyKompetencji ? k->wGrupyKompetencji->Id : QString()) + u',';
    return s;
}

void TOperacjaTech::KopiujZ(const TOperacjaTech& ot0)
{
    // Members are copied one by one, so a new one is carried over only with its own line here.
    // Id_GrupyOperacjiZlecenieWrtL is not among them and keeps its value.
    Kod = ot0.Kod;
    Id = ot0.Id;
    KodStanowiska = ot0.KodStanowiska;
    NrOperacji = ot0.NrOperacji;
    Nazwa = ot0.Nazwa;
    Preemption = ot0.Preemption;
    Resumability = ot0.Resumability;
    DataStart = ot0.DataStart;
    DataStop = ot0.DataStop;
    LiczbaZasobowMin = ot0.LiczbaZasobowMin;
    LiczbaZasobowMax = ot0.LiczbaZasobowMax;
    Priorytet = ot0.Priorytet;
    WydajnoscAuto = ot0.WydajnoscAuto;
    ZamianaZasobow = ot0.ZamianaZasobow;
    Relacja_z_Nastepna = ot0.Relacja_z_Nastepna;
    ZamianaZasobowWGrupieOperacjiZlecenia = ot0.ZamianaZasobowWGrupieOperacjiZlecenia;
    IdentyfikatorKompetencjiGlownej = ot0.IdentyfikatorKompetencjiGlownej;
    WirtaLonZaplanowana = ot0.WirtaLonZaplanowana;
    WirtaLonDataStart = ot0.WirtaLonDataStart;
    WirtaLonDataStop = ot0.WirtaLonDataStop;
    WirtaLonZlecenie = ot0.WirtaLonZlecenie;
    WirtaLonDataStartMin = ot0.WirtaLonDataStartMin;
    WirtaLonDataStartMax = ot0.WirtaLonDataStartMax;
    WirtaLonKrytyczna = ot0.WirtaLonKrytyczna;
    WirtaLonPunktKontrolny = ot0.WirtaLonPunktKontrolny;
    WirtaLonId_GrupaWiodaca = ot0.WirtaLonId_GrupaWiodaca;
    OpcjaTpzBWD = ot0.OpcjaTpzBWD;
    // ot0 must be a different operation, since this empties the own list before ot0's variants are
    // read. The new variants are made through DodajUsunWariant, so their wOpTech names this
    // operation and not ot0.
    UsunWszystkieWarianty();
    for (const auto& w0 : ot0.ListaWariantow)
        DodajUsunWariant(w0->wStanowiska, true)->KopiujZ(*w0);
    ListaKompetencji.clear();
    // New links are created, because each operation owns its own; the workers and groups they
    // point to are shared with ot0.
    for (const auto& k : ot0.ListaKompetencji)
        DodajKompetencje(k->wPracownika, k->wGrupyKompetencji, k->LiczbaLubPriorytetMin, k->LiczbaLubPriorytetMax,
                         k->tWlasny, k->tpzWlasny, k->korektaRozpoczecia);
}

#define POLE(field) ZORV_POLE_MODELU(TOperacjaTech, TOperacjaTech, field)

const TFieldTable<TOperacjaTech>& TOperacjaTech::Pola()
{
    // Built once, on the first call, from plain values only: the lists and wProcesuT are left out.
    static const TFieldTable<TOperacjaTech> pola = TabelaPolModelu<TOperacjaTech>({
        POLE(Id_GrupyOperacjiZlecenieWrtL),
        POLE(KodStanowiska),
        POLE(NrOperacji),
        POLE(LiczbaZasobowMin),
        POLE(LiczbaZasobowMax),
        POLE(Priorytet),
        POLE(Kod),
        POLE(IdentyfikatorKompetencjiGlownej),
        POLE(Preemption),
        POLE(Resumability),
        POLE(ZamianaZasobow),
        POLE(ZamianaZasobowWGrupieOperacjiZlecenia),
        POLE(WydajnoscAuto),
        POLE(WirtaLonKrytyczna),
        POLE(WirtaLonZaplanowana),
        POLE(Relacja_z_Nastepna),
        POLE(WirtaLonDataStart),
        POLE(WirtaLonDataStop),
        POLE(WirtaLonDataStartMin),
        POLE(WirtaLonDataStartMax),
        POLE(WirtaLonDataStopMax),
        POLE(WirtaLonPunktKontrolny),
        POLE(WirtaLonId_GrupaWiodaca),
        POLE(OpcjaTpzBWD),
        POLE(DataStart),
        POLE(DataStop),
        POLE(WirtaLonZlecenie),
    });
    return pola;
}
#undef POLE

TOpisKlasy TOperacjaTech::OpisKlasy()
{
    // Unlike Pola(), the description also names the four lists and wProcesuT. The plain fields
    // after them follow the same order as in Pola(), and a new one has to be entered in both.
    return TBudowaOpisuKlasy<TOperacjaTech, TBazowa>("TOperacjaTech", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, ListaKompetencji))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, ListaWariantow))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, ListaRelacji_Poprzedniki))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, ListaRelacji_Nastepniki))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, wProcesuT))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, Id_GrupyOperacjiZlecenieWrtL))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, KodStanowiska))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, NrOperacji))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, LiczbaZasobowMin))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, LiczbaZasobowMax))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, Priorytet))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, Kod))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, IdentyfikatorKompetencjiGlownej))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, Preemption))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, Resumability))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, ZamianaZasobow))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, ZamianaZasobowWGrupieOperacjiZlecenia))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WydajnoscAuto))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonKrytyczna))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonZaplanowana))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, Relacja_z_Nastepna))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonDataStart))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonDataStop))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonDataStartMin))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonDataStartMax))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonDataStopMax))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonPunktKontrolny))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonId_GrupaWiodaca))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, OpcjaTpzBWD))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, DataStart))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, DataStop))
        .Pole(ZORV_POLE_KLASY(TOperacjaTech, WirtaLonZlecenie))
        .Create(0)
        .Opis();
}
