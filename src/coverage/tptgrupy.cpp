/*
 * Keeps the candidates, slot lists, counters and reservations of one resource group, and lets a
 * change to them be undone at two levels. Candidates are added first; steps then cut, split or
 * free slots in their working lists and record what was taken as reservations. Step copies serve
 * the undoing of a single step and final copies that of a whole pass, and the two sets do not
 * touch each other. As step copies may be lazy, the methods that change a working list first call
 * the matching Utrwal method. Counters travel with the lists in both directions through shared
 * tables.
 */
#include "coverage/tptgrupy.h"

#include <algorithm>
#include <utility>

#include "coverage/tmapaterminow.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "platform/rounding.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"

namespace {

bool ScisleWewnatrz(int32_t p, const TTermin& t)
{
    // Both ends are excluded, so a cut at p leaves two non-empty pieces and the slot's length is
    // at least 2, which keeps the divisions by it valid.
    return t.Trozp < p && p < t.Tzak;
}

// The part czesc/calosc of an integer amount, multiplied first (exactly, in
// 64 bits) and divided after, halves to even.
int32_t UdzialIloczynem(int32_t ilosc, int64_t czesc, int64_t calosc)
{
    // For example, half of 5 is 2.5 and gives 2, while half of 7 is 3.5 and gives 4. The caller
    // must pass a calosc other than zero.
    return static_cast<int32_t>(
        RoundHalfEven(static_cast<double>(czesc * ilosc) / static_cast<double>(calosc)));
}

double Proporcja(int64_t czesc, int64_t calosc)
{
    return static_cast<double>(czesc) / static_cast<double>(calosc);
}

bool RowneListy(const TListaTerminow& a, const TListaTerminow& b)
{
    // With both end iterators given, lists of different lengths compare unequal instead of being
    // read past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), RowneTerminy);
}

// A copy not yet taken is the working list itself.
bool KopiaRowna(const TElementZKopiaOdlozona& e)
{
    return !e.KopiaWLiscie() || RowneListy(e.ListaPokryciaTerminow, e.ListaPokryciaTerminow_Kopia);
}

// Free again and nothing used: the slot is given back.
void Zwolnij(TTermin& wt)
{
    // The slot's start and end stay as they are; only its capacity and usage return to the unused
    // state.
    wt.Poj_Wolna = wt.Pojemnosc;
    wt.tjZuzyty = 0;
    wt.tjZuzytyR = 0.0;
    wt.Poj_Zajeta = 0;
    wt.Typ = 0;
}

// A counter of the group with its saved copy and its final copy (nullptr
// where none is kept).
template <class T>
struct TLicznikGrupy {
    T TPTGrupy::*biezacy;
    T TPTGrupy::*kopia;
    T TPTGrupy::*koncowa;
};

// The ends and starts have no step copy, so undoing a step leaves them as they are and only a
// return to the final copies takes them back. A new counter that must survive an undo needs a row
// here or in kLicznikiR.
constexpr TLicznikGrupy<int32_t> kLiczniki[] = {
    {&TPTGrupy::tj_Zuzyty, &TPTGrupy::tj_ZuzytyKopia, &TPTGrupy::tj_ZuzytyKopiaKoncowa},
    {&TPTGrupy::tpz_Zuzyty, &TPTGrupy::tpz_ZuzytyKopia, &TPTGrupy::tpz_ZuzytyKopiaKoncowa},
    {&TPTGrupy::tj_BiezacyZuzyty, &TPTGrupy::tj_BiezacyZuzytyKopia, &TPTGrupy::tj_BiezacyZuzytyKopiaKoncowa},
    {&TPTGrupy::tpz_BiezacyZuzyty, &TPTGrupy::tpz_BiezacyZuzytyKopia, &TPTGrupy::tpz_BiezacyZuzytyKopiaKoncowa},
    {&TPTGrupy::KoniecOp, nullptr, &TPTGrupy::KoniecOpKopiaKoncowa},
    {&TPTGrupy::KoniecTpz, nullptr, &TPTGrupy::KoniecTpzKopiaKoncowa},
    {&TPTGrupy::PoczatekOp, nullptr, &TPTGrupy::PoczatekOpKopiaKoncowa},
    {&TPTGrupy::PoczatekTpz, nullptr, &TPTGrupy::PoczatekTpzKopiaKoncowa},
};

constexpr TLicznikGrupy<double> kLicznikiR[] = {
    {&TPTGrupy::tj_ZuzytyR, &TPTGrupy::tj_ZuzytyKopiaR, &TPTGrupy::tj_ZuzytyKopiaKoncowaR},
    {&TPTGrupy::tj_BiezacyZuzytyR, &TPTGrupy::tj_BiezacyZuzytyKopiaR, &TPTGrupy::tj_BiezacyZuzytyKopiaKoncowaR},
};

template <class T, std::size_t N>
void Przepisz(TPTGrupy& g, const TLicznikGrupy<T> (&liczniki)[N], bool koncowa, bool zapis)
{
    // One loop serves both saving and restoring, so the two directions cover the same counters.
    for (const TLicznikGrupy<T>& licznik : liczniki) {
        T TPTGrupy::*zapisany = koncowa ? licznik.koncowa : licznik.kopia;
        if (!zapisany)
            continue;
        if (zapis)
            g.*zapisany = g.*licznik.biezacy;
        else
            g.*licznik.biezacy = g.*zapisany;
    }
}

// Saves the counters into their copies (zapis) or takes them back, from the
// copies or the final copies.
void PrzepiszLiczniki(TPTGrupy& g, bool koncowa, bool zapis)
{
    Przepisz(g, kLiczniki, koncowa, zapis);
    Przepisz(g, kLicznikiR, koncowa, zapis);
}

// The counters' copies (or final copies) hold what saving them would now.
bool LicznikiZapisaneGrupy(const TPTGrupy& g, bool koncowa)
{
    // Saves into a scratch group with the same state and compares: if saving changes nothing, the
    // copies were already up to date. Fields outside the tables are equal by construction and
    // cannot affect the result.
    TPTGrupy zapisana;
    static_cast<TStanPTGrupy&>(zapisana) = g;
    PrzepiszLiczniki(zapisana, koncowa, true);
    return static_cast<const TStanPTGrupy&>(zapisana) == g;
}

} // namespace

// When both are given, the workstation wins for the Id. Without a model object behind the chosen
// resource the Id is not set here. Links to duplicates are not made here either.
TPTZasobu* TPTGrupy::DodajPTZasobu(THStanowisko* whs, THPracownik* whp)
{
    TWpisMapy<TPTZasobu> wpis = zapasZasobow_.Wez();
    TPTZasobu* wptz = wpis.get();
    wptz->wPTGrupy = this;
    wptz->wHStanowiska = whs;
    wptz->whPracownika = whp;
    if (whs) {
        if (whs->wStanowiska)
            wptz->IdZasobu = whs->wStanowiska->Id;
    } else if (whp && whp->wPracownika) {
        wptz->IdZasobu = whp->wPracownika->Id;
    }
    // Only the handle moves, so wptz still points at the entry when it is returned.
    ListaPTZasobow.push_back(std::move(wpis));
    return wptz;
}

TPTZasobu* TPTGrupy::wPTZasobu(const QString& id) const
{
    for (const auto& wptz : ListaPTZasobow)
        if (wptz->IdZasobu == id)
            return wptz.get();
    return nullptr;
}

TPTRezerwacjaTerminu* TPTGrupy::ZnajdzPTRezerwacje(const TPTGrupy* wptg, const TPTZasobu* wptz) const
{
    for (const auto& rezerwacja : ListaRezerwacjiTerminow)
        if (rezerwacja->wPTGrupy == wptg && rezerwacja->wPTZasobu == wptz)
            return rezerwacja.get();
    return nullptr;
}

// A null or foreign pointer matches no entry, and the method then returns with wptz unchanged.
void TPTGrupy::UsunPTzasob(TPTZasobu*& wptz)
{
    TPTZasobu* const usuwany = wptz;
    const auto it = std::find_if(ListaPTZasobow.begin(), ListaPTZasobow.end(),
                                 [&](const TWpisMapy<TPTZasobu>& w) { return w.get() == usuwany; });
    if (it == ListaPTZasobow.end())
        return;
    // This has to come before the erase, which gives up the entry: the duplicates would otherwise
    // keep a pointer to a candidate that is gone.
    for (TPTZasobu* duplikat : usuwany->ListaDuplikatow)
        std::erase(duplikat->ListaDuplikatow, usuwany);
    ListaPTZasobow.erase(it);
    wptz = nullptr;
}

void TPTGrupy::UsunDuplikatyPTzasobu(TPTZasobu* wptz)
{
    if (!wptz)
        return;
    // UsunPTzasob also edits the lists of the removed entry's duplicates, wptz's among them, so
    // this list is drained from the back rather than iterated. The candidate wptz itself stays in
    // its group.
    while (!wptz->ListaDuplikatow.empty()) {
        TPTZasobu* duplikat = wptz->ListaDuplikatow.back();
        // Taken off here first, so the loop ends even where a link runs one
        // way only.
        wptz->ListaDuplikatow.pop_back();
        if (duplikat->wPTGrupy)
            duplikat->wPTGrupy->UsunPTzasob(duplikat);
    }
}

void TPTGrupy::UsunPTRezerwacjeTerminow()
{
    // The entries go back to the group's spare store for the next DodajPTRezerwacje. Slots in the
    // working lists are not given back by this call.
    for (TWpisMapy<TPTRezerwacjaTerminu>& rezerwacja : ListaRezerwacjiTerminow)
        zapasRezerwacji_.Wloz(std::move(rezerwacja));
    ListaRezerwacjiTerminow.clear();
}

// Works on the candidates alone; the group's own merged list is not cut here.
void TPTGrupy::UsunTerminyPrzedOd(int32_t od)
{
    for (const auto& wptz : ListaPTZasobow) {
        // A lazy copy still relies on the working list, so it must be made real before the first
        // slot is erased.
        wptz->UtrwalKopie();
        TListaTerminow& lista = wptz->ListaPokryciaTerminow;
        std::erase_if(lista, [od](const TTermin& wt) { return wt.Tzak <= od; });
        for (TTermin& wt : lista) {
            if (!ScisleWewnatrz(od, wt))
                continue;
            // Both lengths are taken before Trozp moves. For a slot 100 to 200 with 30 used and od
            // 160, the rest is 40 of 100, so 12 stays used and the slot starts at 160.
            const int64_t dlugosc = int64_t{wt.Tzak} - wt.Trozp;
            const int64_t reszta = int64_t{wt.Tzak} - od;
            wt.tjZuzyty = UdzialIloczynem(wt.tjZuzyty, reszta, dlugosc);
            wt.tjZuzytyR *= Proporcja(reszta, dlugosc);
            wt.Trozp = od;
        }
    }
}

void TPTGrupy::UsunTerminyPoDdo(int32_t ddo)
{
    for (const auto& wptz : ListaPTZasobow) {
        wptz->UtrwalKopie();
        TListaTerminow& lista = wptz->ListaPokryciaTerminow;
        std::erase_if(lista, [ddo](const TTermin& wt) { return wt.Trozp >= ddo; });
        for (TTermin& wt : lista) {
            // Slots that remain start before ddo, so those passing this test have a positive
            // length. One ending exactly at ddo gets a proportion of 1 and does not change.
            if (wt.Tzak < ddo)
                continue;
            const int64_t dlugosc = int64_t{wt.Tzak} - wt.Trozp;
            // For a slot 100 to 200 with 30 used and ddo 160, the proportion is 0.6 and 18 stays
            // used. The division comes first here, unlike in UdzialIloczynem, so results close to
            // a half may round differently.
            const double czesc = Proporcja(int64_t{ddo} - wt.Trozp, dlugosc);
            wt.tjZuzyty = static_cast<int32_t>(RoundHalfEven(czesc * wt.tjZuzyty));
            wt.tjZuzytyR *= czesc;
            wt.Tzak = ddo;
        }
    }
}

void TPTGrupy::ZwolnijTerminyPrzedOd(int32_t od)
{
    for (const auto& wptz : ListaPTZasobow) {
        wptz->UtrwalKopie();
        TListaTerminow& lista = wptz->ListaPokryciaTerminow;
        // Going backwards matters because a split adds a piece at i + 1: the indices still to be
        // visited do not shift, and the new piece is not visited again.
        for (std::size_t i = lista.size(); i-- > 0;) {
            TTermin& wt = lista[i];
            if (wt.Tzak <= od) {
                Zwolnij(wt);
            } else if (ScisleWewnatrz(od, wt)) {
                const int64_t dlugosc = int64_t{wt.Tzak} - wt.Trozp;
                const int64_t reszta = int64_t{wt.Tzak} - od;
                // The later piece's share is worked out before the split, since wt refers into the
                // list and may dangle once the list grows. From 100 to 200 with 30 used and od
                // 160, the piece from 160 gets 12 and the one before it is freed.
                const int32_t tjReszty = UdzialIloczynem(wt.tjZuzyty, reszta, dlugosc);
                const double tjRReszty = wt.tjZuzytyR * Proporcja(reszta, dlugosc);
                PodzielTerminZListyWPunkcie(lista, static_cast<int32_t>(i), od);
                lista[i + 1].tjZuzyty = tjReszty;
                lista[i + 1].tjZuzytyR = tjRReszty;
                Zwolnij(lista[i]);
            }
        }
    }
}

void TPTGrupy::AktywujWszystkiePTZasoby()
{
    for (const auto& wptz : ListaPTZasobow)
        wptz->Aktywny = true;
}

void TPTGrupy::ZnacznikiTestoweNa_0_WszystkiePTZasoby()
{
    for (const auto& wptz : ListaPTZasobow)
        wptz->ZnacznikTestowy = 0;
}

TPTRezerwacjaTerminu* TPTGrupy::DodajPTRezerwacje(TPTGrupy* wptg, TPTZasobu* wptz, const TTermin& wt0)
{
    // Finds or creates, so there is one reservation for each pair of group and resource, and
    // repeated calls add slots to it. Those of duplicates are also kept in this group's list,
    // under the duplicate's group, which lets this group's reservations show everything it took.
    const auto rezerwacja = [this](TPTGrupy* grupa, TPTZasobu* zasob) {
        if (TPTRezerwacjaTerminu* jest = ZnajdzPTRezerwacje(grupa, zasob))
            return jest;
        TWpisMapy<TPTRezerwacjaTerminu> nowa = zapasRezerwacji_.Wez();
        nowa->wPTGrupy = grupa;
        nowa->wPTZasobu = zasob;
        ListaRezerwacjiTerminow.push_back(std::move(nowa));
        return ListaRezerwacjiTerminow.back().get();
    };
    TPTRezerwacjaTerminu* wlasna = rezerwacja(wptg, wptz);
    wlasna->ListaZarezerwowanychTerminow.push_back(wt0);
    if (wptz)
        for (TPTZasobu* duplikat : wptz->ListaDuplikatow)
            rezerwacja(duplikat->wPTGrupy, duplikat)->ListaZarezerwowanychTerminow.push_back(wt0);
    return wlasna;
}

int32_t TPTGrupy::WyznaczListePokryciaTerminow(const TListaTerminow& ltWzorcowa)
{
    // The intersection overwrites the working list, so a lazy copy must be made real first.
    UtrwalKopie();
    IloczynList(ListaPokryciaTerminow, &ltWzorcowa);
    return WartoscListy(ListaPokryciaTerminow);
}

void TPTGrupy::UtworzKopieWGrupie(bool leniwie)
{
    const bool sprawdzaj = SprawdzanieKopiiMapy().sprawdzaj;
    ZapiszKopie(leniwie, sprawdzaj);
    // Counters are saved at once even with leniwie; only the lists can be put off.
    PrzepiszLiczniki(*this, false, true);
    for (const auto& wptz : ListaPTZasobow)
        wptz->ZapiszKopie(leniwie, sprawdzaj);
}

void TPTGrupy::UtrwalKopieZasobow()
{
    for (const auto& wptz : ListaPTZasobow) {
        wptz->UtrwalKopie();
        for (TPTZasobu* duplikat : wptz->ListaDuplikatow)
            duplikat->UtrwalKopie();
    }
}

void TPTGrupy::UtrwalKopieWGrupie()
{
    UtrwalKopie();
    UtrwalKopieZasobow();
}

bool TPTGrupy::KopiaZgodna() const
{
    // The counters are the cheapest check and come first, so a difference there spares the list
    // comparisons.
    return LicznikiZapisaneGrupy(*this, false) && KopiaRowna(*this)
           && std::all_of(ListaPTZasobow.begin(), ListaPTZasobow.end(),
                          [](const TWpisMapy<TPTZasobu>& z) { return KopiaRowna(*z); });
}

void TPTGrupy::Przywroc_ListePokryciaTerminow_ZKopii_WCalejStrukturze()
{
    PrzywrocZKopii(true);
}

void TPTGrupy::PrzywrocZKopii(bool zGrupamiZaleznymi)
{
    // The nested call passes false, so the descent ends after one level even if groups refer to
    // each other.
    PrzywrocListeZKopii();
    PrzepiszLiczniki(*this, false, false);
    for (const auto& wptz : ListaPTZasobow) {
        wptz->PrzywrocListeZKopii();
        // A dependent group follows only its superior workstation, one level
        // down.
        if (zGrupamiZaleznymi && !Zalezna && wptz->wPTGrupyZaleznej && wptz->wPTGrupyZaleznej != this)
            wptz->wPTGrupyZaleznej->PrzywrocZKopii(false);
    }
}

void TPTGrupy::UtworzKopieKoncowaWGrupie()
{
    ListaPokryciaTerminow_KopiaKoncowa = ListaPokryciaTerminow;
    PrzepiszLiczniki(*this, true, true);
    for (const auto& wptz : ListaPTZasobow)
        wptz->ListaPokryciaTerminow_KopiaKoncowa = wptz->ListaPokryciaTerminow;
}

bool TPTGrupy::KopiaKoncowaZgodna() const
{
    return LicznikiZapisaneGrupy(*this, true) && KopiaKoncowaRowna()
           && std::all_of(ListaPTZasobow.begin(), ListaPTZasobow.end(),
                          [](const TWpisMapy<TPTZasobu>& z) { return z->KopiaKoncowaRowna(); });
}

void TPTGrupy::PrzywrocKopieKoncowaWGrupie()
{
    // The exchange changes the working lists.
    UtrwalKopieWGrupie();
    // Dependent groups are not followed here, unlike in PrzywrocZKopii, so the caller has to
    // restore each group itself.
    Przywroc_ListePokryciaTerminow_ZKopii(ListaPokryciaTerminow_KopiaKoncowa);
    PrzepiszLiczniki(*this, true, false);
    for (const auto& wptz : ListaPTZasobow)
        wptz->Przywroc_ListePokryciaTerminow_ZKopii(wptz->ListaPokryciaTerminow_KopiaKoncowa);
}

void TPTGrupy::Wyczysc() noexcept
{
    WyczyscElement();
    // Copied from a constant rather than built on the spot.
    static constexpr TStanPTGrupy kNowy{};
    // This one assignment also clears the saved counters, the flags and the references to the
    // schedule, so a field added to TStanPTGrupy is reset without further code here.
    static_cast<TStanPTGrupy&>(*this) = kNowy;
    UsunPTRezerwacjeTerminow();
    // The candidates are handed to the spare store before the clear, which then drops only emptied
    // handles.
    for (TWpisMapy<TPTZasobu>& wptz : ListaPTZasobow)
        zapasZasobow_.Wloz(std::move(wptz));
    ListaPTZasobow.clear();
}
