#include "coverage/budowalistzajetosci.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "coverage/listyzajetosci.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/rzutowanie.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/wyszukiwanie.h"

namespace {

// A change of the counts at one moment; a moment without any change is a
// cut.
struct TZmiana {
    int32_t chwila = 0;
    int32_t op = 0;
    int32_t kal = 0;
    // Operation stretches starting (+1) or ending (-1) here.
    int32_t operacji = 0;
};

// Sorts the changes by moment (never negative) with a radix sort of
// 11-bit digits, so that the sort costs the changes, not the changes
// times their logarithm; bufor is working storage kept from call to call.
void SortujWgChwili(std::vector<TZmiana>& zmiany, std::vector<TZmiana>& bufor)
{
    constexpr unsigned kBity = 11;
    constexpr std::size_t kCyfr = std::size_t{1} << kBity;
    if (zmiany.size() < 64) {
        std::sort(zmiany.begin(), zmiany.end(), [](const TZmiana& x, const TZmiana& y) { return x.chwila < y.chwila; });
        return;
    }
    uint32_t bity = 0;
    for (const TZmiana& z : zmiany)
        bity |= static_cast<uint32_t>(z.chwila);
    bufor.resize(zmiany.size());
    for (unsigned przesuniecie = 0; przesuniecie < 32 && (bity >> przesuniecie) != 0; przesuniecie += kBity) {
        std::array<std::size_t, kCyfr> miejsce{};
        const auto cyfra = [przesuniecie](const TZmiana& z) {
            return (static_cast<uint32_t>(z.chwila) >> przesuniecie) & (kCyfr - 1);
        };
        for (const TZmiana& z : zmiany)
            ++miejsce[cyfra(z)];
        std::size_t suma = 0;
        for (std::size_t& m : miejsce)
            suma += std::exchange(m, suma);
        for (const TZmiana& z : zmiany)
            bufor[miejsce[cyfra(z)]++] = z;
        zmiany.swap(bufor);
    }
}

// The stretches of one rebuild, as the changes they make.
class TZbieracz {
public:
    void Zacznij() { zmiany_.clear(); }

    // Booking [a, b) cuts at a and b and counts the intervals lying wholly
    // inside it, which on a list of [0, 2147483647) are those from max(a, 0)
    // up to b.
    void Dodaj(int32_t a, int32_t b, int32_t ile, bool przerwa)
    {
        for (const int32_t c : {a, b})
            if (c > 0 && c < kKoniecOsiCzasu)
                zmiany_.push_back({c, 0, 0, 0});
        if (a >= b || b <= 0)
            return;
        const int32_t od = std::max(a, 0);
        zmiany_.push_back(przerwa ? TZmiana{od, 0, ile, 0} : TZmiana{od, ile, 0, 1});
        if (b < kKoniecOsiCzasu)
            zmiany_.push_back(przerwa ? TZmiana{b, 0, -ile, 0} : TZmiana{b, -ile, 0, -1});
    }

    void DodajUzupelnienie(const THPole& whpo, const TUzupelnienieHPola& wuz, int32_t ile)
    {
        for (const auto& t : wuz.ListaZajmowanychTerminow)
            Dodaj(t->Trozp, t->Tzak, ile, whpo.JestPrzerwa());
    }

    // Writes the list in one sweep over the changes in time order.
    void Zapisz(TListaZajetosci& lista)
    {
        SortujWgChwili(zmiany_, bufor_);
        std::size_t wpisow = 1;
        for (std::size_t i = 0; i < zmiany_.size(); ++i)
            if (zmiany_[i].chwila > 0 && (i == 0 || zmiany_[i].chwila != zmiany_[i - 1].chwila))
                ++wpisow;
        lista.Przygotuj(wpisow);
        // Counts add up modulo 2^32, as one addition after another would.
        uint32_t op = 0;
        uint32_t kal = 0;
        int32_t operacji = 0;
        int32_t poczatek = 0;
        for (const TZmiana& z : zmiany_) {
            if (z.chwila > poczatek) {
                Dopisz(lista, poczatek, z.chwila, op, kal, operacji);
                poczatek = z.chwila;
            }
            op += static_cast<uint32_t>(z.op);
            kal += static_cast<uint32_t>(z.kal);
            operacji += z.operacji;
        }
        Dopisz(lista, poczatek, kKoniecOsiCzasu, op, kal, operacji);
    }

private:
    static void Dopisz(TListaZajetosci& lista, int32_t a, int32_t b, uint32_t op, uint32_t kal, int32_t operacji)
    {
        lista.Dopisz(a, b, 1, static_cast<int32_t>(op), static_cast<int32_t>(kal), operacji == 0, false);
    }

    std::vector<TZmiana> zmiany_;
    std::vector<TZmiana> bufor_;
};

// One rebuild at a time: the working storage of all of them.
TZbieracz& Zbieracz()
{
    thread_local TZbieracz zbieracz;
    return zbieracz;
}

// A step of a 64-bit mixing function: spreads the bits of x.
uint64_t Wymieszaj(uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// What the list of a workstation or worker is built from: the resource's
// change stamp and the capacity its breaks book.
TListaZajetosci::TZrodlo ZrodloZasobu(const THZasob& whz)
{
    return {whz.StempelZmian(), static_cast<uint64_t>(static_cast<uint32_t>(whz.PojemnoscCalkowita()))};
}

// What a competence group's list is built from: its workers' lists. The
// largest of their stamps changes with any change of any of them (a new
// stamp is larger than all before it); the members themselves, in a sum
// that does not depend on their order, tell a changed membership.
TListaZajetosci::TZrodlo ZrodloGrupy(const THGrupaKompetencji& whgk)
{
    TListaZajetosci::TZrodlo z{0, Wymieszaj(whgk.ListaHPracownikow.size())};
    for (const THPracownik* whp : whgk.ListaHPracownikow) {
        z.dodatek += Wymieszaj(reinterpret_cast<uintptr_t>(whp));
        if (whp)
            z.stempel = std::max(z.stempel, whp->StempelZmian());
    }
    return z;
}

// Whether every field the group's list counted by its span still has it.
bool RozpietosciBezZmian(const THGrupaKompetencji& whgk)
{
    return std::all_of(whgk.RozpietosciListyZajetosci.begin(), whgk.RozpietosciListyZajetosci.end(),
                       [](const THGrupaKompetencji::TRozpietosc& r) {
                           return r.pole->tRozp() == r.tRozp && r.pole->tZak == r.tZak;
                       });
}

// The fields of whz book their complements on it (found through the
// resource's index): one unit for an operation, ilePrzerwy for a break.
void ZbierzZasob(TZbieracz& z, const THZasob& whz, int32_t ilePrzerwy)
{
    for (const THPole* pole : whz.ListaHPol) {
        if (!pole)
            continue;
        const int32_t ile = pole->JestPrzerwa() ? ilePrzerwy : 1;
        whz.ListaUzupelnienHPol.DlaPola(pole, [&](const TUzupelnienieHPola& wuz) { z.DodajUzupelnienie(*pole, wuz, ile); });
    }
}

} // namespace

void BudujListeZajetosci(THZasob& whz)
{
    if (auto* whgk = Rzutuj<THGrupaKompetencji, THStanowisko, THPracownik>(&whz)) {
        BudujListeZajetosci(*whgk);
        return;
    }
    const TListaZajetosci::TZrodlo zrodlo = ZrodloZasobu(whz);
    if (whz.ListaZajetosci.ZbudowanaZ(zrodlo))
        return;
    TZbieracz& z = Zbieracz();
    z.Zacznij();
    ZbierzZasob(z, whz, whz.PojemnoscCalkowita());
    z.Zapisz(whz.ListaZajetosci);
    whz.ListaZajetosci.UstawZrodlo(zrodlo);
}

void BudujListeZajetosci(THGrupaKompetencji& whgk)
{
    if (ListaZajetosciAktualna(whgk))
        return;
    const TListaZajetosci::TZrodlo zrodlo = ZrodloGrupy(whgk);
    auto& rozpietosci = whgk.RozpietosciListyZajetosci;
    rozpietosci.clear();
    // Until the list is written it is built from nothing known.
    whgk.ListaZajetosci.UstawZrodlo({});
    TZbieracz& z = Zbieracz();
    z.Zacznij();
    for (const THPracownik* whp : whgk.ListaHPracownikow) {
        if (!whp)
            continue;
        for (const THPole* pole : whp->ListaHPol) {
            if (!pole)
                continue;
            whp->ListaUzupelnienHPol.DlaPola(pole, [&](const TUzupelnienieHPola& wuz) {
                if (wuz.ListaZajmowanychTerminow.empty()) {
                    rozpietosci.push_back({pole, pole->tRozp(), pole->tZak});
                    z.Dodaj(pole->tRozp(), pole->tZak, 1, pole->JestPrzerwa());
                } else {
                    z.DodajUzupelnienie(*pole, wuz, 1);
                }
            });
        }
    }
    z.Zapisz(whgk.ListaZajetosci);
    whgk.ListaZajetosci.UstawZrodlo(zrodlo);
}

bool ListaZajetosciAktualna(const THZasob& whz)
{
    return whz.ListaZajetosci.ZbudowanaZ(ZrodloZasobu(whz));
}

void PotwierdzListeZajetosci(THZasob& whz)
{
    whz.ListaZajetosci.UstawZrodlo(ZrodloZasobu(whz));
}

bool ListaZajetosciAktualna(const THGrupaKompetencji& whgk)
{
    // The stamps first: while they hold, every field counted by its span is
    // still listed on a worker with that complement, so it is alive.
    return whgk.ListaZajetosci.ZbudowanaZ(ZrodloGrupy(whgk)) && RozpietosciBezZmian(whgk);
}

void PotwierdzListeZajetosci(THGrupaKompetencji& whgk)
{
    whgk.ListaZajetosci.UstawZrodlo(ZrodloGrupy(whgk));
}

void DodajRozpietosc(THGrupaKompetencji& whgk, const THPole& pole)
{
    whgk.RozpietosciListyZajetosci.push_back({&pole, pole.tRozp(), pole.tZak});
}

void BudujListeZajetosci_GrupyStanowisk(THarm_RS& wh, const THPole* /*whpo0*/)
{
    wh.GrupaHStanowiskCzesciowa = false;
    TZbieracz& z = Zbieracz();
    z.Zacznij();
    for (const TWariantOperacji* ww : wh.ListaWybranychWariantow) {
        if (const THStanowisko* whs = HStanowiskoWariantu(wh, ww))
            ZbierzZasob(z, *whs, whs->PojemnoscCalkowita());
    }
    z.Zapisz(wh.ListaZajetosciGrupyHStanowisk);
}

namespace {

// The chosen workstations into stanowiska; false when one's own list is not
// a whole rebuilt list (empty or not covering the time axis).
bool StanowiskaWybrane(const THarm_RS& wh, std::vector<const THStanowisko*>& stanowiska)
{
    stanowiska.clear();
    for (const TWariantOperacji* ww : wh.ListaWybranychWariantow) {
        const THStanowisko* whs = HStanowiskoWariantu(wh, ww);
        if (!whs)
            continue;
        const TListaZajetosci& lista = whs->ListaZajetosci;
        if (lista.empty() || lista.front()->tRozp != 0 || lista.back()->tZak != kKoniecOsiCzasu)
            return false;
        stanowiska.push_back(whs);
    }
    return true;
}

using TOdcinek = THarm_RS::TOdcinekSkladowej;

TOdcinek Odcinek(const THPole_B& e)
{
    return {e.tRozp, e.tZak, e.LiczbaZajPrzezOp, e.LiczbaZajPrzezKal, e.OdKalendarza};
}

// The intervals of a chosen workstation's list as the pass found it that
// hold a moment of [od, do_) (at least the one holding od): the saved ones
// where a booking has changed the list since, its own elsewhere. A booking
// cuts and counts only inside intervals saved before it, so the list keeps
// every bound it had and its other intervals are as they were.
void Widok(const TListaZajetosci& lista, const std::vector<TOdcinek>& zachowane, int32_t od, int32_t do_,
           std::vector<TOdcinek>& wynik)
{
    wynik.clear();
    auto j = std::upper_bound(zachowane.begin(), zachowane.end(), od,
                              [](int32_t t, const TOdcinek& o) { return t < o.tZak; });
    TListaZajetosci::Kursor k = lista.KursorChwili(od);
    int32_t t = od;
    do {
        if (j != zachowane.end() && j->tRozp <= t) {
            wynik.push_back(*j);
            t = j->tZak;
            ++j;
            k = lista.KursorChwili(t);
        } else {
            const THPole_B& e = *k;
            k.Dalej();
            wynik.push_back(Odcinek(e));
            t = e.tZak;
        }
    } while (t < do_);
}

// The chosen workstations' lists as the pass found them summed, interval
// by interval, over the intervals that hold a moment of [od, do_)
// (0 <= od < do_). The intervals kept have the whole sum's bounds: its
// first starts where the last of the own intervals holding od starts.
void SumujListyStanowisk(THarm_RS& wh, int32_t od, int32_t do_)
{
    const auto& stanowiska = wh.GrupaHStanowiskSkladowe;
    thread_local std::vector<std::vector<TOdcinek>> widoki;
    if (widoki.size() < stanowiska.size())
        widoki.resize(stanowiska.size());
    // Where each list has got to.
    thread_local std::vector<std::size_t> pozycje;
    pozycje.assign(stanowiska.size(), 0);
    std::size_t wpisow = 1;
    int32_t poczatek = 0;
    for (std::size_t k = 0; k < stanowiska.size(); ++k) {
        Widok(stanowiska[k]->ListaZajetosci, wh.GrupaHStanowiskZachowane[k], od, do_, widoki[k]);
        poczatek = std::max(poczatek, widoki[k].front().tRozp);
        wpisow += widoki[k].size();
    }
    TListaZajetosci& cel = wh.ListaZajetosciGrupyHStanowisk;
    // At most one interval per interval of the own lists.
    cel.Przygotuj(wpisow);
    for (;;) {
        // Counts add up modulo 2^32, as one booking after another would;
        // no operation of any workstation takes an interval that every
        // workstation has free of operations.
        uint32_t op = 0;
        uint32_t kal = 0;
        bool zKalendarza = true;
        int32_t koniec = kKoniecOsiCzasu;
        for (std::size_t k = 0; k < stanowiska.size(); ++k) {
            const TOdcinek& e = widoki[k][pozycje[k]];
            op += static_cast<uint32_t>(e.LiczbaZajPrzezOp);
            kal += static_cast<uint32_t>(e.LiczbaZajPrzezKal);
            zKalendarza = zKalendarza && e.OdKalendarza;
            koniec = std::min(koniec, e.tZak);
        }
        cel.Dopisz(poczatek, koniec, 1, static_cast<int32_t>(op), static_cast<int32_t>(kal), zKalendarza, false);
        if (koniec >= do_)
            return;
        for (std::size_t k = 0; k < stanowiska.size(); ++k)
            if (widoki[k][pozycje[k]].tZak == koniec)
                ++pozycje[k];
        poczatek = koniec;
    }
}

// Saves, for the i-th chosen workstation, its intervals as the pass found
// them that hold a moment of [od, do_).
void Zachowaj(THarm_RS& wh, std::size_t i, int32_t od, int32_t do_)
{
    thread_local std::vector<TOdcinek> nowe;
    thread_local std::vector<TOdcinek> scalone;
    std::vector<TOdcinek>& zachowane = wh.GrupaHStanowiskZachowane[i];
    Widok(wh.GrupaHStanowiskSkladowe[i]->ListaZajetosci, zachowane, od, do_, nowe);
    scalone.clear();
    std::set_union(zachowane.begin(), zachowane.end(), nowe.begin(), nowe.end(), std::back_inserter(scalone),
                   [](const TOdcinek& a, const TOdcinek& b) { return a.tRozp < b.tRozp; });
    zachowane.swap(scalone);
}

// Before [a, b) is booked into lista: the intervals of a chosen
// workstation's list that the booking cuts (at a and at b, even when the
// stretch is empty) or counts in.
void ZachowajOdcinek(THarm_RS& wh, const TListaZajetosci& lista, int64_t a, int64_t b)
{
    const auto od = static_cast<int32_t>(std::clamp<int64_t>(std::min(a, b), 0, kKoniecOsiCzasu - 1));
    const auto do_ = static_cast<int32_t>(std::clamp<int64_t>(std::max(a, b) + 1, int64_t{od} + 1, kKoniecOsiCzasu));
    for (std::size_t i = 0; i < wh.GrupaHStanowiskSkladowe.size(); ++i)
        if (&wh.GrupaHStanowiskSkladowe[i]->ListaZajetosci == &lista)
            Zachowaj(wh, i, od, do_);
}

} // namespace

void SumujListeZajetosci_GrupyStanowiskNaZadanie(THarm_RS& wh)
{
    if (!StanowiskaWybrane(wh, wh.GrupaHStanowiskSkladowe)) {
        BudujListeZajetosci_GrupyStanowisk(wh, nullptr);
        return;
    }
    wh.GrupaHStanowiskCzesciowa = true;
    wh.GrupaHStanowiskOd = 0;
    wh.GrupaHStanowiskDo = 0;
    // Emptied, not dropped: their storage serves the next pass.
    auto& zachowane = wh.GrupaHStanowiskZachowane;
    if (zachowane.size() < wh.GrupaHStanowiskSkladowe.size())
        zachowane.resize(wh.GrupaHStanowiskSkladowe.size());
    for (auto& z : zachowane)
        z.clear();
}

void ZapewnijListeZajetosci_GrupyStanowisk(THarm_RS& wh, int64_t od, int64_t do_)
{
    if (!wh.GrupaHStanowiskCzesciowa)
        return;
    auto a = static_cast<int32_t>(std::clamp<int64_t>(od, 0, kKoniecOsiCzasu - 1));
    auto b = static_cast<int32_t>(std::clamp<int64_t>(do_, int64_t{a} + 1, kKoniecOsiCzasu));
    const int32_t staryOd = wh.GrupaHStanowiskOd;
    const int32_t staryDo = wh.GrupaHStanowiskDo;
    if (staryOd <= a && b <= staryDo)
        return;
    // A search past the window summed last is a step of a walk that goes
    // on the same way: the window grows ahead to twice the last one, so a
    // walk sums each stretch a few times, not once per step. A search reads
    // no further than its own window, so a wider list answers it alike.
    const int64_t dalej = 2 * (int64_t{staryDo} - staryOd);
    if (staryDo > staryOd && a >= staryOd)
        b = static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + dalej, b, kKoniecOsiCzasu));
    else if (staryDo > staryOd && b <= staryDo)
        a = static_cast<int32_t>(std::clamp<int64_t>(int64_t{b} - dalej, 0, a));
    SumujListyStanowisk(wh, a, b);
    wh.GrupaHStanowiskOd = a;
    wh.GrupaHStanowiskDo = b;
}

void ZachowajSkladowaGrupyStanowisk(THarm_RS& wh, const TListaZajetosci& lista, const THPole& whpo,
                                    const TUzupelnienieHPola* wUzupHPola)
{
    if (!wh.GrupaHStanowiskCzesciowa)
        return;
    if (!wUzupHPola) {
        ZachowajOdcinek(wh, lista, whpo.tRozp(), whpo.tZak);
        return;
    }
    for (const auto& t : wUzupHPola->ListaZajmowanychTerminow)
        ZachowajOdcinek(wh, lista, t->Trozp, t->Tzak);
}

void BudujListyZajetosciZasobow_i_Grup(THarm_RS& wh)
{
    for (const auto& z : wh.ListaHStanowisk)
        BudujListeZajetosci(*z);
    for (const auto& z : wh.ListaHPracownikow)
        BudujListeZajetosci(*z);
    for (const auto& z : wh.ListaHGrupKompetencji)
        BudujListeZajetosci(*z);
}
