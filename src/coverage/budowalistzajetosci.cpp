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

void ZapiszOknoPrzedZmiana(THarm_RS& wh, const TListaZajetosci& lista);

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
    if (whz.wh)
        ZapiszOknoPrzedZmiana(*whz.wh, whz.ListaZajetosci);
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
    wh.GrupaHStanowiskOpis.od = wh.GrupaHStanowiskOpis.do_ = 0;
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
// every bound it had and its other intervals are as they were. They are
// appended to wynik, which is not zachowane.
void DopiszWidok(const TListaZajetosci& lista, const std::vector<TOdcinek>& zachowane, int32_t od, int32_t do_,
                 std::vector<TOdcinek>& wynik)
{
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

void Widok(const TListaZajetosci& lista, const std::vector<TOdcinek>& zachowane, int32_t od, int32_t do_,
           std::vector<TOdcinek>& wynik)
{
    wynik.clear();
    DopiszWidok(lista, zachowane, od, do_, wynik);
}

using TZachowane = std::vector<std::vector<TOdcinek>>;

// The chosen workstations' lists as the pass found them summed, interval
// by interval, over the intervals that hold a moment of [od, do_)
// (0 <= od < do_). The intervals kept have the whole sum's bounds: its
// first starts where the last of the own intervals holding od starts.
void SumujListyStanowisk(const std::vector<const THStanowisko*>& stanowiska, const TZachowane& zachowaneWszystkie,
                         int32_t od, int32_t do_, TListaZajetosci& cel)
{
    thread_local std::vector<std::vector<TOdcinek>> widoki;
    if (widoki.size() < stanowiska.size())
        widoki.resize(stanowiska.size());
    // Where each list has got to.
    thread_local std::vector<std::size_t> pozycje;
    pozycje.assign(stanowiska.size(), 0);
    std::size_t wpisow = 1;
    int32_t poczatek = 0;
    for (std::size_t k = 0; k < stanowiska.size(); ++k) {
        Widok(stanowiska[k]->ListaZajetosci, zachowaneWszystkie[k], od, do_, widoki[k]);
        poczatek = std::max(poczatek, widoki[k].front().tRozp);
        wpisow += widoki[k].size();
    }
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

// Saves the intervals of lista as the pass found them that hold a moment
// of [od, do_) into zachowane, its saved intervals.
void Zachowaj(const TListaZajetosci& lista, std::vector<TOdcinek>& zachowane, int32_t od, int32_t do_)
{
    // Where every interval saved ends by od, the view reads the list alone
    // and begins at or after the last saved end, a bound the list kept: it
    // is appended in place.
    if (zachowane.empty() || zachowane.back().tZak <= od) {
        static const std::vector<TOdcinek> kZadnych;
        DopiszWidok(lista, kZadnych, od, do_, zachowane);
        return;
    }
    thread_local std::vector<TOdcinek> nowe;
    thread_local std::vector<TOdcinek> scalone;
    Widok(lista, zachowane, od, do_, nowe);
    // Past every interval saved, the union only appends.
    if (zachowane.empty() || zachowane.back().tRozp < nowe.front().tRozp) {
        zachowane.insert(zachowane.end(), nowe.begin(), nowe.end());
        return;
    }
    scalone.clear();
    std::set_union(zachowane.begin(), zachowane.end(), nowe.begin(), nowe.end(), std::back_inserter(scalone),
                   [](const TOdcinek& a, const TOdcinek& b) { return a.tRozp < b.tRozp; });
    zachowane.swap(scalone);
}

// Before [a, b) is booked into lista: the intervals of each of stanowiska
// whose list it is that the booking cuts (at a and at b, even when the
// stretch is empty) or counts in.
void ZachowajOdcinek(const std::vector<const THStanowisko*>& stanowiska, TZachowane& zachowane,
                     const TListaZajetosci& lista, int64_t a, int64_t b)
{
    const auto od = static_cast<int32_t>(std::clamp<int64_t>(std::min(a, b), 0, kKoniecOsiCzasu - 1));
    const auto do_ = static_cast<int32_t>(std::clamp<int64_t>(std::max(a, b) + 1, int64_t{od} + 1, kKoniecOsiCzasu));
    for (std::size_t i = 0; i < stanowiska.size(); ++i)
        if (&stanowiska[i]->ListaZajetosci == &lista)
            Zachowaj(lista, zachowane[i], od, do_);
}

bool Skladowa(const std::vector<const THStanowisko*>& stanowiska, const TListaZajetosci& lista)
{
    return std::any_of(stanowiska.begin(), stanowiska.end(),
                       [&](const THStanowisko* whs) { return &whs->ListaZajetosci == &lista; });
}

// A list that adds nothing to a sum: one interval over the whole axis,
// free of operations and breaks.
bool WolnaCala(const TListaZajetosci& lista)
{
    if (lista.size() != 1)
        return false;
    const THPole_B& e = *lista.front();
    return e.LiczbaZajPrzezOp == 0 && e.LiczbaZajPrzezKal == 0 && e.OdKalendarza;
}

// The chosen workstation's list that the sum equals, interval by interval
// (but for the capacity the sum gives every interval): the only one not
// wholly free, or the first when all are; none when two or more are busy.
const TListaZajetosci* JedynaSkladowa(const std::vector<const THStanowisko*>& stanowiska)
{
    const TListaZajetosci* jedyna = nullptr;
    for (const THStanowisko* whs : stanowiska) {
        if (WolnaCala(whs->ListaZajetosci))
            continue;
        if (jedyna)
            return nullptr;
        jedyna = &whs->ListaZajetosci;
    }
    return jedyna || stanowiska.empty() ? jedyna : &stanowiska.front()->ListaZajetosci;
}

// Whether every chosen workstation's list is as the sum was asked for.
bool SkladoweBezZmian(const THarm_RS& wh)
{
    for (std::size_t k = 0; k < wh.GrupaHStanowiskSkladowe.size(); ++k)
        if (wh.GrupaHStanowiskSkladowe[k]->ListaZajetosci.Wersja() != wh.GrupaHStanowiskWersje[k])
            return false;
    return true;
}

// Whether this pass has summed a window that is written nowhere yet.
bool OknoDoZapisu(const THarm_RS& wh)
{
    return wh.GrupaHStanowiskCzesciowa && !wh.GrupaHStanowiskZapisana && wh.GrupaHStanowiskOd < wh.GrupaHStanowiskDo;
}

bool JestOknoOpisu(const THarm_RS& wh)
{
    return wh.GrupaHStanowiskOpis.od < wh.GrupaHStanowiskOpis.do_;
}

// Writes the sum over this pass's window, when it is not written.
void ZapiszOkno(THarm_RS& wh)
{
    if (!OknoDoZapisu(wh))
        return;
    SumujListyStanowisk(wh.GrupaHStanowiskSkladowe, wh.GrupaHStanowiskZachowane, wh.GrupaHStanowiskOd,
                        wh.GrupaHStanowiskDo, wh.ListaZajetosciGrupyHStanowisk);
    wh.GrupaHStanowiskZapisana = true;
}

// Writes the window an earlier pass left for a report.
void ZapiszOknoOpisu(THarm_RS& wh)
{
    THarm_RS::TOknoOpisu& opis = wh.GrupaHStanowiskOpis;
    if (!JestOknoOpisu(wh))
        return;
    SumujListyStanowisk(opis.skladowe, opis.zachowane, opis.od, opis.do_, wh.ListaZajetosciGrupyHStanowisk);
    opis.od = opis.do_ = 0;
}

// Widens the window to hold [od, do_); a window that grows is no longer
// written, and takes the place of any window kept for a report.
void PoszerzOkno(THarm_RS& wh, int64_t od, int64_t do_)
{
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
    wh.GrupaHStanowiskOd = a;
    wh.GrupaHStanowiskDo = b;
    wh.GrupaHStanowiskZapisana = false;
    wh.GrupaHStanowiskOpis.od = wh.GrupaHStanowiskOpis.do_ = 0;
}

// Before lista changes other than by a booking that saves what it changes:
// a window summed from it and written nowhere is written from it as it
// still is.
void ZapiszOknoPrzedZmiana(THarm_RS& wh, const TListaZajetosci& lista)
{
    if (OknoDoZapisu(wh) && Skladowa(wh.GrupaHStanowiskSkladowe, lista))
        ZapiszOkno(wh);
    if (JestOknoOpisu(wh) && Skladowa(wh.GrupaHStanowiskOpis.skladowe, lista))
        ZapiszOknoOpisu(wh);
}

} // namespace

void SumujListeZajetosci_GrupyStanowiskNaZadanie(THarm_RS& wh)
{
    // This pass's window, written nowhere, stays readable for a report
    // until a later window takes its place: the next pass's lists and saved
    // intervals are kept apart from it.
    if (OknoDoZapisu(wh)) {
        THarm_RS::TOknoOpisu& opis = wh.GrupaHStanowiskOpis;
        opis.skladowe.swap(wh.GrupaHStanowiskSkladowe);
        opis.zachowane.swap(wh.GrupaHStanowiskZachowane);
        opis.od = wh.GrupaHStanowiskOd;
        opis.do_ = wh.GrupaHStanowiskDo;
    }
    wh.GrupaHStanowiskJedyna = nullptr;
    if (!StanowiskaWybrane(wh, wh.GrupaHStanowiskSkladowe)) {
        BudujListeZajetosci_GrupyStanowisk(wh, nullptr);
        return;
    }
    wh.GrupaHStanowiskCzesciowa = true;
    wh.GrupaHStanowiskOd = 0;
    wh.GrupaHStanowiskDo = 0;
    wh.GrupaHStanowiskZapisana = false;
    wh.GrupaHStanowiskJedyna = JedynaSkladowa(wh.GrupaHStanowiskSkladowe);
    wh.GrupaHStanowiskWersje.clear();
    if (wh.GrupaHStanowiskJedyna)
        for (const THStanowisko* whs : wh.GrupaHStanowiskSkladowe)
            wh.GrupaHStanowiskWersje.push_back(whs->ListaZajetosci.Wersja());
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
    PoszerzOkno(wh, od, do_);
    ZapiszOkno(wh);
}

const TListaZajetosci& ListaZajetosci_GrupyStanowiskDoSzukania(THarm_RS& wh, int64_t od, int64_t do_)
{
    if (!wh.GrupaHStanowiskCzesciowa)
        return wh.ListaZajetosciGrupyHStanowisk;
    PoszerzOkno(wh, od, do_);
    if (wh.GrupaHStanowiskJedyna) {
        if (SkladoweBezZmian(wh))
            return *wh.GrupaHStanowiskJedyna;
        // A booking since: the sum stays that of the lists as found.
        wh.GrupaHStanowiskJedyna = nullptr;
    }
    ZapiszOkno(wh);
    return wh.ListaZajetosciGrupyHStanowisk;
}

const TListaZajetosci& ListaZajetosci_GrupyStanowiskDoOpisu(const THarm_RS& wh)
{
    thread_local TListaZajetosci opis;
    // A report may come long after the pass, when the schedule may have lost
    // a workstation: a window summed from one is shown no more.
    const auto zywe = [&wh](const std::vector<const THStanowisko*>& stanowiska) {
        return std::all_of(stanowiska.begin(), stanowiska.end(), [&wh](const THStanowisko* whs) {
            return std::any_of(wh.ListaHStanowisk.begin(), wh.ListaHStanowisk.end(),
                               [whs](const auto& z) { return z.get() == whs; });
        });
    };
    if (OknoDoZapisu(wh)) {
        if (!zywe(wh.GrupaHStanowiskSkladowe))
            return wh.ListaZajetosciGrupyHStanowisk;
        SumujListyStanowisk(wh.GrupaHStanowiskSkladowe, wh.GrupaHStanowiskZachowane, wh.GrupaHStanowiskOd,
                            wh.GrupaHStanowiskDo, opis);
        return opis;
    }
    if (JestOknoOpisu(wh) && zywe(wh.GrupaHStanowiskOpis.skladowe)) {
        const THarm_RS::TOknoOpisu& o = wh.GrupaHStanowiskOpis;
        SumujListyStanowisk(o.skladowe, o.zachowane, o.od, o.do_, opis);
        return opis;
    }
    return wh.ListaZajetosciGrupyHStanowisk;
}

void ZachowajSkladowaGrupyStanowisk(THarm_RS& wh, const TListaZajetosci& lista, const THPole& whpo,
                                    const TUzupelnienieHPola* wUzupHPola)
{
    const bool biezace = wh.GrupaHStanowiskCzesciowa;
    const bool opisu = JestOknoOpisu(wh);
    if (!biezace && !opisu)
        return;
    const auto zachowaj = [&](int64_t a, int64_t b) {
        if (biezace)
            ZachowajOdcinek(wh.GrupaHStanowiskSkladowe, wh.GrupaHStanowiskZachowane, lista, a, b);
        if (opisu)
            ZachowajOdcinek(wh.GrupaHStanowiskOpis.skladowe, wh.GrupaHStanowiskOpis.zachowane, lista, a, b);
    };
    if (!wUzupHPola) {
        zachowaj(whpo.tRozp(), whpo.tZak);
        return;
    }
    for (const auto& t : wUzupHPola->ListaZajmowanychTerminow)
        zachowaj(t->Trozp, t->Tzak);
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

namespace {

// The source a freed list says it was built from: no resource's or
// group's, so every builder builds it again, and OdtworzListyZajetosci
// knows it by it.
constexpr TListaZajetosci::TZrodlo kZrodloZwolnionej{~uint64_t{0}, ~uint64_t{0}};

// Frees whz's list when a rebuild would give it as it is.
void ZwolnijListeZasobu(THZasob& whz)
{
    if (auto* whgk = Rzutuj<THGrupaKompetencji, THStanowisko, THPracownik>(&whz)) {
        if (!ListaZajetosciAktualna(*whgk))
            return;
        std::vector<THGrupaKompetencji::TRozpietosc>().swap(whgk->RozpietosciListyZajetosci);
    } else {
        if (!ListaZajetosciAktualna(whz))
            return;
        if (whz.wh)
            ZapiszOknoPrzedZmiana(*whz.wh, whz.ListaZajetosci);
    }
    {
        // Moved out and dropped: clearing would keep the intervals.
        const TListaZajetosci zwalniana(std::move(whz.ListaZajetosci));
    }
    whz.ListaZajetosci.UstawZrodlo(kZrodloZwolnionej);
}

template <class Lista>
void ZwolnijListyZasobow(const Lista& zasoby)
{
    for (const auto& z : zasoby) {
        ZwolnijListeZasobu(*z);
        z->ListaUzupelnienHPol.ZwolnijIndeksy();
        for (const auto& wuz : z->ListaUzupelnienHPol)
            wuz->ZwolnijZapasTerminow();
        // Only the room goes: no field moves, and the stamp stays.
        z->ListaHPol.Przestaw([](std::vector<THPole*>& pola) { pola.shrink_to_fit(); });
    }
}

template <class Lista>
void OdtworzListyZasobow(const Lista& zasoby)
{
    for (const auto& z : zasoby)
        if (z->ListaZajetosci.ZbudowanaZ(kZrodloZwolnionej))
            BudujListeZajetosci(*z);
}

} // namespace

// The lines from which a kept schedule's build record is packed.
constexpr qsizetype kWpisowDoSpakowania = 2048;

void OdchudzHarmonogram(THarm_RS& wh)
{
    // Packing a record costs about half of what placing its fields took in
    // a small job shop, and saves little there: only a long one is packed.
    if (wh.ZapisUkladaniaHarmonogramu.size() >= kWpisowDoSpakowania)
        wh.ZapisUkladaniaHarmonogramu.Spakuj();
    wh.ListaHPolwgKolejnosciWstawiania.shrink_to_fit();
    wh.ListaHProcesowWgKolejnosciWstawiania.shrink_to_fit();
    // A field was given room for complements as it was placed.
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& whpo : hp->ListaHPol)
                whpo->ListaUzupelnien.shrink_to_fit();
    ZwolnijListyZasobow(wh.ListaHStanowisk);
    ZwolnijListyZasobow(wh.ListaHPracownikow);
    ZwolnijListyZasobow(wh.ListaHGrupKompetencji);
}

void OdtworzListyZajetosci(const THarm_RS& wh)
{
    OdtworzListyZasobow(wh.ListaHStanowisk);
    OdtworzListyZasobow(wh.ListaHPracownikow);
    OdtworzListyZasobow(wh.ListaHGrupKompetencji);
}
