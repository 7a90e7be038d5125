#include "coverage/listyzajetosci.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "coverage/licznikisilnika.h"
#include "coverage/terminydostepnosci.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/tuzupelnieniehpola.h"

void CzyszczenieListyHPolB(TListaZajetosci& Lista, bool dodacPelnaDostepnosc)
{
    Lista.clear();
    if (dodacPelnaDostepnosc)
        Lista.Dopisz(0, kKoniecOsiCzasu, 1, 0, 0, true, false);
}

void KopiujListeHPolBDoListy(const TListaZajetosci& ZListy, TListaZajetosci& DoListy)
{
    for (const auto& b : ZListy)
        DoListy.DopiszKopie(*b);
}

void AktualizujListeZajetosci(const TListaZajetosci& ListaBazowa, TListaZajetosci& ListaAktualizowana)
{
    if (&ListaBazowa == &ListaAktualizowana)
        return;
    ListaAktualizowana.Przygotuj(ListaBazowa.size());
    KopiujListeHPolBDoListy(ListaBazowa, ListaAktualizowana);
}

void ZajmijOdcinek(TListaZajetosci& lista, int32_t a, int32_t b, int32_t IleZajac, bool zKalendarza)
{
    lista.PrzetnijIDlaWpisow(a, b, [&](THPole_B& w) {
        if (zKalendarza) {
            w.LiczbaZajPrzezKal += IleZajac;
        } else {
            w.LiczbaZajPrzezOp += IleZajac;
            w.OdKalendarza = false;
        }
    });
}

bool DodajHPoleBNaListe(TListaZajetosci& ListZaj, int32_t a, int32_t b, bool zKalendarza)
{
    ZajmijOdcinek(ListZaj, a, b, 1, zKalendarza);
    return true;
}

bool DodajDoListyZajetosci(const THPole& whpo, const TUzupelnienieHPola* wUzupHPola, TListaZajetosci& ListaHPolB,
                           int32_t IleZajac)
{
    const bool przerwa = whpo.JestPrzerwa();
    // A walk kept of the list follows the booking: it changes only the
    // intervals that hold a moment of its stretches, cut at their ends.
    const uint64_t przed = WersjaZapamietanegoListowania(ListaHPolB);
    int32_t od = std::numeric_limits<int32_t>::max();
    int32_t do_ = std::numeric_limits<int32_t>::min();
    const auto zajmij = [&](int32_t a, int32_t b) {
        ZajmijOdcinek(ListaHPolB, a, b, IleZajac, przerwa);
        od = std::min({od, a, b});
        do_ = std::max({do_, a, b});
    };
    if (!wUzupHPola) {
        zajmij(whpo.tRozp(), whpo.tZak);
    } else {
        for (const auto& t : wUzupHPola->ListaZajmowanychTerminow)
            zajmij(t->Trozp, t->Tzak);
    }
    if (od <= do_)
        ListaZajetosciZmienionaW(ListaHPolB, przed, std::max(od, std::numeric_limits<int32_t>::min() + 1) - 1, do_);
    return true;
}

void DodajDoListyZajetosci(THGrupaKompetencji& whgk, const THPole& whpo, const TUzupelnienieHPola* wUzupHPola)
{
    if (!wUzupHPola || wUzupHPola->ListaZajmowanychTerminow.empty())
        DodajDoListyZajetosci(whpo, nullptr, whgk.ListaZajetosci, 1);
    else
        DodajDoListyZajetosci(whpo, wUzupHPola, whgk.ListaZajetosci, 1);
}

namespace {

// What a pattern list remembers as its source: the content stamp of the
// list it copies.
constexpr uint64_t kKopiaListy = ~uint64_t{0};

// The position of the last interval from k's on that starts at or before
// chwila (as IndeksChwili finds it, chwila being at or after the start of
// k's interval), and that interval. A placement changes a stretch of a few
// intervals, so it is walked; a longer one is searched.
std::pair<std::size_t, const THPole_B*> OstatniDo(const TListaZajetosci& lista, TListaZajetosci::Kursor k,
                                                 int32_t chwila)
{
    constexpr int kNajwiecejKrokow = 16;
    std::pair<std::size_t, const THPole_B*> wynik{k.Pozycja(), &*k};
    k.Dalej();
    for (int krok = 0; !k.Koniec() && (*k).tRozp <= chwila; ++krok) {
        if (krok == kNajwiecejKrokow) {
            const std::size_t j = lista.IndeksChwili(chwila);
            return {j, lista[j].get()};
        }
        wynik = {k.Pozycja(), &*k};
        k.Dalej();
    }
    return wynik;
}

// wzorcowa, a copy of lista before lista changed only within [od, do_],
// takes lista's intervals over the stretch of its own intervals that hold
// those moments. False, with nothing changed, when the two lists do not
// meet at the ends of that stretch. Both are read through cursors, which
// hand out nothing to change.
bool PrzepiszZmienionyOdcinek(const TListaZajetosci& lista, TListaZajetosci& wzorcowa, int32_t od, int32_t do_)
{
    if (od > do_ || lista.empty() || wzorcowa.empty())
        return false;
    const TListaZajetosci::Kursor wi = std::as_const(wzorcowa).KursorChwili(od);
    const std::size_t i = wi.Pozycja();
    const int32_t a = (*wi).tRozp;
    const auto [jOstatni, wOstatni] = OstatniDo(wzorcowa, wi, do_);
    const std::size_t j = jOstatni + 1;
    const int32_t b = wOstatni->tZak;
    if (b <= a)
        return false;
    const TListaZajetosci::Kursor zk = lista.KursorChwili(a);
    const std::size_t zi = zk.Pozycja();
    if ((*zk).tRozp != a)
        return false;
    const auto [zjOstatni, zOstatni] = OstatniDo(lista, zk, b - 1);
    if (zOstatni->tZak != b)
        return false;
    wzorcowa.ZastapWpisy(i, j, lista, zi, zjOstatni + 1);
    return true;
}

} // namespace

void AktualizujListeWzorcowa(const TListaZajetosci& lista, TListaZajetosci& wzorcowa)
{
    const TListaZajetosci::TZrodlo zrodlo{lista.Wersja(), kKopiaListy};
    if (wzorcowa.ZbudowanaZ(zrodlo))
        return;
    // A pattern that copied the list when its changes began to be followed
    // needs only the stretch that changed since.
    const TListaZajetosci::TZmiany& zmiany = lista.Zmiany();
    const bool odcinek = !zmiany.calosc && wzorcowa.ZbudowanaZ({zmiany.baza, kKopiaListy})
                         && PrzepiszZmienionyOdcinek(lista, wzorcowa, zmiany.od, zmiany.do_);
    if (!odcinek)
        AktualizujListeZajetosci(lista, wzorcowa);
    ++(odcinek ? LicznikiSilnika().OdcinkiList : LicznikiSilnika().PrzebudowyList);
    lista.SledzZmianyOdTeraz();
    wzorcowa.UstawZrodlo(zrodlo);
}

namespace {

template <class Zasoby>
void ZadajKopii(const Zasoby& zasoby)
{
    for (const auto& z : zasoby)
        z->ZadajKopiiWzorcowej();
}

} // namespace

void AktualizujListyWzorcoweZajetosciZasobow_i_Grup_Z_ListZajetosci(THarm_RS& wh)
{
    ZadajKopii(wh.ListaHStanowisk);
    ZadajKopii(wh.ListaHPracownikow);
    ZadajKopii(wh.ListaHGrupKompetencji);
}

const TListaZajetosci& ListaZajetosciWzorcowa(const THZasob& z)
{
    if (z.wzorcowaDoKopii_) {
        AktualizujListeWzorcowa(z.ListaZajetosci, z.listaWzorcowa_);
        z.wzorcowaDoKopii_ = false;
    }
    return z.listaWzorcowa_;
}
