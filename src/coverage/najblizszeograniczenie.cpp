#include "coverage/najblizszeograniczenie.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/czaswykorzystany.h"
#include "coverage/listyzajetosci.h"
#include "model/procedury.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/indeksid.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"

namespace {

using TWynik = std::optional<TOgraniczenie>;

using TOstatniBlokujacy = TSzukanieNaprzod::TOstatniBlokujacy;
using TMiara = TListaZajetosci::TMiara;

// How one group is searched: its list, its capacity and the fewest free
// units the field needs there.
struct TGrupaSzukania {
    const TListaZajetosci& lista;
    int64_t pojemnosc;
    int32_t minimum;

    bool Blokuje(const TMiara& e) const
    {
        return pojemnosc - e.LiczbaZajPrzezOp - e.LiczbaZajPrzezKal < minimum;
    }

    TOgraniczenie Ograniczenie(const TMiara& e) const
    {
        TOgraniczenie o;
        o.tRozp = e.tRozp;
        o.tZak = e.tZak;
        o.PojemnoscCalkowita = e.PojemnoscCalkowita;
        o.LiczbaZajPrzezOp = e.LiczbaZajPrzezOp;
        o.LiczbaZajPrzezKal = e.LiczbaZajPrzezKal;
        o.OdKalendarza = e.OdKalendarza;
        o.ResumPossible = pojemnosc - e.LiczbaZajPrzezOp >= minimum;
        return o;
    }

    // The first interval that blocks and overlaps [od, koniecOkna): the
    // first that blocks from the window's start on, if it starts in time.
    // ostatni, when given, holds the interval found so on an earlier search
    // of the same list from an earlier moment. Inlined: a walk searches a
    // short list many times, and the call and the answer's copy out of it
    // were much of each search.
    [[gnu::always_inline]] TWynik Naprzod(int32_t od, int64_t koniecOkna, TOstatniBlokujacy* ostatni = nullptr) const
    {
        TMiara e;
        if (!PierwszyBlokujacy(od, ostatni, e) || e.tRozp >= koniecOkna)
            return std::nullopt;
        return Ograniczenie(e);
    }

    // The first interval that blocks among those ending after od, its
    // figures in e; false when none does. The intervals' ends rise, so the
    // first blocking one found from an earlier moment is also the one from
    // od when it still ends after od (or when none was found): none
    // between blocks. The intervals' ends are read from their blocks'
    // tables, the intervals lying elsewhere.
    bool PierwszyBlokujacy(int32_t od, TOstatniBlokujacy* ostatni, TMiara& e) const
    {
        // The list's stamp is read once: a search that remembers what it
        // found reads it in any case, and nothing here changes the list.
        const uint64_t wersja = ostatni ? lista.Wersja() : 0;
        const bool zOstatniego = ostatni && ostatni->kursor && ostatni->wersja == wersja && ostatni->od <= od;
        if (zOstatniego && (ostatni->kursor->Koniec() || ostatni->miara.tZak > od)) {
            e = ostatni->miara;
            return !ostatni->kursor->Koniec();
        }
        return BlokujacyOd(KonczacySiePo(od, zOstatniego ? &*ostatni->kursor : nullptr), od, wersja, ostatni, e);
    }

    // From k, the first interval ending after od: the first that blocks,
    // its figures in e; false when none does. Remembered in ostatni when
    // given, with the list's stamp wersja.
    bool BlokujacyOd(TListaZajetosci::Kursor k, int32_t od, uint64_t wersja, TOstatniBlokujacy* ostatni,
                     TMiara& e) const
    {
        k.DoZajetego(pojemnosc - minimum);
        const bool jest = !k.Koniec();
        if (jest)
            e = k.Miara();
        if (ostatni) {
            ostatni->wersja = wersja;
            ostatni->od = od;
            ostatni->kursor = k;
            ostatni->miara = jest ? e : TMiara{};
        }
        return jest;
    }

    // The first interval ending after od. A walk most often asks next from
    // the end of the interval found last (at `ostatni`, when given): the
    // first interval ending after od is then a step or two on, sooner
    // reached than searched for.
    TListaZajetosci::Kursor KonczacySiePo(int32_t od, const TListaZajetosci::Kursor* ostatni) const
    {
        if (ostatni) {
            TListaZajetosci::Kursor dalej = *ostatni;
            if (dalej.DoKonczacegoSiePo(od, 4))
                return dalej;
        }
        return lista.KonczacySiePo(od);
    }

    // From k, where every blocking interval before ends by y: y moves on
    // past the blocking intervals that hold it, one after another, but not
    // past granica (zaGranica is then set); k goes on to the first blocking
    // interval that ends after y. True when y moved.
    bool PrzejdzBlokujace(TListaZajetosci::Kursor& k, int32_t& y, int64_t granica, bool& zaGranica) const
    {
        const int32_t przed = y;
        k.PrzezZajete(y, pojemnosc - minimum, granica, zaGranica);
        return y != przed;
    }

    // The last interval that blocks and overlaps (poczatekOkna, przed);
    // the walk gives up after an interval ending before `rezygnacja`. It
    // starts at the last interval before `przed`: those after it cannot
    // block.
    TWynik Wstecz(int32_t przed, int64_t poczatekOkna,
                  int64_t rezygnacja = std::numeric_limits<int64_t>::min()) const
    {
        auto i = static_cast<std::size_t>(
            std::partition_point(lista.begin(), lista.end(), [&](const auto& e) { return e->tRozp < przed; })
            - lista.begin());
        while (i > 0) {
            const TMiara e = TMiara::Z(*lista[--i]);
            if (e.tZak <= poczatekOkna)
                return std::nullopt;
            if (Blokuje(e))
                return Ograniczenie(e);
            if (e.tZak < rezygnacja)
                return std::nullopt;
        }
        return std::nullopt;
    }
};

// The variants whose workstations may take the field: the chosen ones,
// else every variant of its operation.
template <class F>
void DlaWariantowKandydatow(const THarm_RS& wh, const TOperacjaTech& op, F&& f)
{
    if (!wh.ListaWybranychWariantow.empty()) {
        for (const TWariantOperacji* w : wh.ListaWybranychWariantow)
            f(*w);
        return;
    }
    for (const auto& w : op.ListaWariantow)
        f(*w);
}

// The work and set-up of the group still to place, in 64 bits.
struct TReszta {
    int64_t tj = 0;
    int64_t tpz = 0;
    bool JestCoUmiescic() const { return tj > 0 || tpz > 0; }
};

TReszta ResztaWGrupieStanowisk(const THarm_RS& wh, const THPole& whpo, const TOperacjaTech& op, bool zTpz)
{
    const int64_t sztuk = LiczbaSztukHPola(whpo);
    int64_t tjMax = 0;
    int64_t tpzMax = 0;
    DlaWariantowKandydatow(wh, op, [&](const TWariantOperacji& w) {
        tjMax = std::max(tjMax, int64_t{w.t} * sztuk);
        tpzMax = std::max<int64_t>(tpzMax, w.tpz);
    });
    const TCzasyWykorzystane wykorzystane = CzasyLacznieWykorzystaneNaHStanowiskach(wh, whpo);
    TReszta r;
    r.tj = tjMax - wykorzystane.tj;
    r.tpz = (zTpz ? tpzMax : 0) - wykorzystane.tpz;
    return r;
}

const TOperacjaTech* OperacjaWariantu(const THPole& whpo)
{
    return whpo.wWariantu ? whpo.wWariantu->wOpTech : nullptr;
}

// A worker who is also a workstation of the production system offers what
// that workstation offers; stanowisko(Id) finds it.
template <class Stanowisko>
int64_t PojemnoscGrupy(const THGrupaKompetencji& whgk, bool wPrzod, Stanowisko&& stanowisko)
{
    int32_t suma = 0;
    for (const THPracownik* hp : whgk.ListaHPracownikow) {
        const TPracownik* wp = hp->wPracownika;
        const TStanowisko* ws = wp ? stanowisko(wp->Id) : nullptr;
        int32_t pojemnosc = wPrzod ? (wp ? wp->Pojemnosc : 0) : 1;
        if (ws)
            pojemnosc = ws->Pojemnosc;
        suma = SaturatingAdd(suma, pojemnosc);
    }
    return suma;
}

int64_t PoliczPojemnoscGrupyKompetencji(const THGrupaKompetencji& whgk, bool wPrzod)
{
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    if (!sp)
        return PojemnoscGrupy(whgk, wPrzod, [](const QString&) -> const TStanowisko* { return nullptr; });
    // Asked for every group at every obstacle search, mostly of workers who
    // are no workstation: the workstations' index, checked once, answers
    // them all.
    const auto stanowiska = TIndeksId<TStanowisko>::Sprawdzony(sp->ListaStanowisk, [](const TStanowisko& s) {
        return &s.Id.Tekst();
    });
    return PojemnoscGrupy(whgk, wPrzod, [&](const QString& id) -> const TStanowisko* { return stanowiska.Znajdz(id); });
}

// What a scope of TPamiecPojemnosciGrup remembers of one group: the model
// workers it lists, in order (the answer reads nothing else of the
// schedule), the direction and the answer.
struct TPojemnoscZapamietana {
    std::vector<const TPracownik*> pracownicy;
    bool wPrzod;
    int64_t pojemnosc;

    bool Pasuje(const THGrupaKompetencji& whgk, bool kierunek) const
    {
        return wPrzod == kierunek
               && std::equal(pracownicy.begin(), pracownicy.end(), whgk.ListaHPracownikow.begin(),
                             whgk.ListaHPracownikow.end(),
                             [](const TPracownik* wp, const THPracownik* hp) { return wp == hp->wPracownika; });
    }
};

struct TPamiecPojemnosci {
    int zakresow = 0;
    std::vector<TPojemnoscZapamietana> zapamietane;
};

TPamiecPojemnosci& Pamiec()
{
    thread_local TPamiecPojemnosci pamiec;
    return pamiec;
}

int64_t ZapamietanaPojemnosc(TPamiecPojemnosci& pamiec, const THGrupaKompetencji& whgk, bool wPrzod)
{
    // A generation meets a few groups: a short list is searched fastest.
    for (const TPojemnoscZapamietana& z : pamiec.zapamietane)
        if (z.Pasuje(whgk, wPrzod)) {
            TSprawdzanie& sprawdzanie = SprawdzaniePojemnosciGrup();
            if (sprawdzanie.sprawdzaj) {
                ++sprawdzanie.porownane;
                if (PoliczPojemnoscGrupyKompetencji(whgk, wPrzod) != z.pojemnosc)
                    ++sprawdzanie.bledne;
            }
            return z.pojemnosc;
        }
    TPojemnoscZapamietana z{{}, wPrzod, PoliczPojemnoscGrupyKompetencji(whgk, wPrzod)};
    z.pracownicy.reserve(whgk.ListaHPracownikow.size());
    for (const THPracownik* hp : whgk.ListaHPracownikow)
        z.pracownicy.push_back(hp->wPracownika);
    pamiec.zapamietane.push_back(std::move(z));
    return pamiec.zapamietane.back().pojemnosc;
}

int64_t PojemnoscGrupyKompetencji(const THGrupaKompetencji& whgk, bool wPrzod)
{
    TPamiecPojemnosci& pamiec = Pamiec();
    if (pamiec.zakresow == 0)
        return PoliczPojemnoscGrupyKompetencji(whgk, wPrzod);
    return ZapamietanaPojemnosc(pamiec, whgk, wPrzod);
}

bool HRPlanowanie()
{
    return O_S && O_S->UstawieniaINI.UseHRPlanning;
}

bool CzasyPrzezbrojen()
{
    return O_S && O_S->UstawieniaINI.UseSetupTimes;
}

// Forward the earlier obstacle takes in the other when they overlap or
// touch; the survivor may resume only where both may.
void PolaczNaprzod(TOgraniczenie& wynik, const TOgraniczenie& c)
{
    TOgraniczenie pierwsze = c.tRozp < wynik.tRozp ? c : wynik;
    const TOgraniczenie& drugie = c.tRozp < wynik.tRozp ? wynik : c;
    if (pierwsze.tZak >= drugie.tRozp)
        pierwsze.tZak = std::max(pierwsze.tZak, drugie.tZak);
    pierwsze.ResumPossible = c.ResumPossible && wynik.ResumPossible;
    wynik = pierwsze;
}

// Backward the later-ending obstacle takes in the other.
void PolaczWstecz(TOgraniczenie& wynik, const TOgraniczenie& c)
{
    const TOgraniczenie& pierwsze = c.tZak < wynik.tZak ? c : wynik;
    TOgraniczenie drugie = c.tZak < wynik.tZak ? wynik : c;
    if (pierwsze.tZak >= drugie.tRozp)
        drugie.tRozp = std::min(pierwsze.tRozp, drugie.tRozp);
    drugie.ResumPossible = c.ResumPossible && wynik.ResumPossible;
    wynik = drugie;
}

// A competence group's obstacle c folded into what was found so far.
template <class Polacz>
void Dolacz(TWynik& wynik, const TWynik& c, Polacz&& polacz)
{
    if (!c)
        return;
    if (!wynik)
        wynik = c;
    else
        polacz(*wynik, *c);
}

// f(group, competence) for each chosen competence's group, when workers
// are planned at all.
template <class F>
void DlaGrupWybranychKompetencji(THarm_RS& wh, F&& f)
{
    if (!HRPlanowanie())
        return;
    for (const TKompetencja* wk : wh.ListaWybranychKompetencji)
        if (THGrupaKompetencji* whgk = HGrupaKompetencji(wh, wk->wGrupyKompetencji))
            f(*whgk, *wk);
}

} // namespace

TSzukanieNaprzod::TStanowiska::TStanowiska(THarm_RS& wh, const THPole& whpo)
{
    const TOperacjaTech* op = OperacjaWariantu(whpo);
    if (!op)
        return;
    const TReszta r = ResztaWGrupieStanowisk(wh, whpo, *op, true);
    pojemnosc_ = WyznaczZbiorczaPojemnoscGrupyHStanowisk(wh);
    minimum_ = op->LiczbaZasobowMin;
    if (r.JestCoUmiescic())
        reszta_ = r.tpz + r.tj;
}

namespace {

// The workstation group's search over the moments [od, do_):
// szukaj(group, ostatni) searches the list it is given, resuming from
// ostatni where that is given. A chosen workstation's own list read in
// place of the group's sum answers with the capacity the sum gives every
// interval; under the check, the written sum is searched too.
template <class Szukaj>
TWynik SzukajWGrupieStanowisk(THarm_RS& wh, int64_t od, int64_t do_, int64_t pojemnosc, int32_t minimum,
                              TOstatniBlokujacy* ostatni, Szukaj&& szukaj)
{
    const TListaZajetosci& lista = ListaZajetosci_GrupyStanowiskDoSzukania(wh, od, do_);
    TWynik wynik = szukaj(TGrupaSzukania{lista, pojemnosc, minimum}, ostatni);
    if (&lista == &wh.ListaZajetosciGrupyHStanowisk)
        return wynik;
    if (wynik)
        wynik->PojemnoscCalkowita = 1;
    TSprawdzanie& sprawdzanie = SprawdzanieGrupyStanowisk();
    if (sprawdzanie.sprawdzaj) {
        ZapewnijListeZajetosci_GrupyStanowisk(wh, od, do_);
        ++sprawdzanie.porownane;
        if (szukaj(TGrupaSzukania{wh.ListaZajetosciGrupyHStanowisk, pojemnosc, minimum}, nullptr) != wynik)
            ++sprawdzanie.bledne;
    }
    return wynik;
}

} // namespace

TWynik TSzukanieNaprzod::TStanowiska::Najblizsze(THarm_RS& wh, int32_t od)
{
    if (!reszta_)
        return std::nullopt;
    const int64_t koniecOkna = int64_t{od} + *reszta_;
    // The search reads the interval holding od and those starting before
    // the window's end.
    return SzukajWGrupieStanowisk(wh, od, std::max(koniecOkna, int64_t{od} + 1), pojemnosc_, minimum_, &ostatni_,
                                  [&](const TGrupaSzukania& g, TOstatniBlokujacy* ostatni) {
                                      if (ostatni)
                                          lista_ = &g.lista;
                                      return g.Naprzod(od, koniecOkna, ostatni);
                                  });
}

namespace {

using TPrzejscie = TSzukanieNaprzod::TPrzejscie;

// The start of the interval the walk stands at, none at the end.
void UstalPoczatek(TPrzejscie& przejscie)
{
    przejscie.poczatek = przejscie.kursor->Koniec() ? std::numeric_limits<int64_t>::max()
                                                    : int64_t{przejscie.kursor->Miara().tRozp};
}

// ZaZajetymi's walk of a group starts where its last search stopped: false
// when that search read another content of the list.
bool ZacznijPrzejscie(const TOstatniBlokujacy& ostatni, const TListaZajetosci& lista,
                      TPrzejscie& przejscie)
{
    if (!ostatni.kursor || ostatni.wersja != lista.Wersja())
        return false;
    przejscie.kursor = ostatni.kursor;
    UstalPoczatek(przejscie);
    return true;
}

// Once ZaZajetymi's walk came to y, it stands in each group's list at the
// first interval ending after y, where the search from y that follows
// would go to: the search's answer is found from there at once, as that
// search would remember it.
void PoPrzejsciu(const TListaZajetosci* lista, int64_t pojemnosc, int32_t minimum,
                 const TPrzejscie& przejscie, int32_t y, TOstatniBlokujacy& ostatni)
{
    if (!przejscie.kursor)
        return;
    TMiara e;
    TGrupaSzukania{*lista, pojemnosc, minimum}.BlokujacyOd(*przejscie.kursor, y, lista->Wersja(), &ostatni, e);
}

// One round of ZaZajetymi's walk in a group's list, on from where it
// stands; nothing when the walk did not start there or the moment has not
// reached the blocking interval it stands at.
bool PrzejdzGrupe(const TListaZajetosci* lista, int64_t pojemnosc, int32_t minimum, TPrzejscie& przejscie,
                  int32_t& y, int64_t granica, bool& zaGranica)
{
    if (!przejscie.kursor || przejscie.poczatek > y)
        return false;
    const TGrupaSzukania g{*lista, pojemnosc, minimum};
    const bool ruch = g.PrzejdzBlokujace(*przejscie.kursor, y, granica, zaGranica);
    UstalPoczatek(przejscie);
    return ruch;
}

// DoLuki's walk of a group stands at the first blocking interval ending
// after y: its start comes into najwczesniej when it lies inside the
// window a search from y reads, reszta on.
void PoczatekWOknie(const TPrzejscie& przejscie, int32_t y, int64_t reszta, int64_t& najwczesniej)
{
    if (przejscie.poczatek < int64_t{y} + reszta)
        najwczesniej = std::min(najwczesniej, przejscie.poczatek);
}

} // namespace

bool TSzukanieNaprzod::TStanowiska::Zacznij(const THarm_RS& wh, int64_t& granica)
{
    przejscie_ = {};
    if (!reszta_)
        return true;
    // A blocking interval holding a moment lies inside the search's window
    // only while the window reaches past the moment.
    if (*reszta_ < 1 || !lista_ || !ZacznijPrzejscie(ostatni_, *lista_, przejscie_))
        return false;
    // A search from a moment before granica reads no further than the
    // window the last one left, so it widens nothing.
    if (wh.GrupaHStanowiskCzesciowa)
        granica = std::min(granica, int64_t{wh.GrupaHStanowiskDo} - *reszta_);
    return true;
}

bool TSzukanieNaprzod::TStanowiska::Przejdz(int32_t& y, int64_t granica, bool& zaGranica)
{
    return PrzejdzGrupe(lista_, pojemnosc_, minimum_, przejscie_, y, granica, zaGranica);
}

void TSzukanieNaprzod::TStanowiska::Przeszedl(int32_t y)
{
    PoPrzejsciu(lista_, pojemnosc_, minimum_, przejscie_, y, ostatni_);
}

void TSzukanieNaprzod::TStanowiska::NajblizszyPoczatek(int32_t y, int64_t& najwczesniej) const
{
    if (reszta_)
        PoczatekWOknie(przejscie_, y, *reszta_, najwczesniej);
}

// One competence group's search for one requirement, likewise.
class TSzukanieNaprzod::TKompetencji {
public:
    TKompetencji(THGrupaKompetencji& whgk, const THPole& whpo, const TKompetencja& wk)
        : lista_(&whgk.ListaZajetosci), minimum_(wk.LiczbaLubPriorytetMin)
    {
        if (!whpo.wWariantu)
            return;
        const int64_t naSztuke = wk.tWlasny >= 0 ? wk.tWlasny : whpo.wWariantu->t;
        reszta_ = naSztuke * LiczbaSztukHPola(whpo) - CzasTrwaniaWykorzystany(whgk, whpo, &whgk);
        if (reszta_ > 0)
            pojemnosc_ = PojemnoscGrupyKompetencji(whgk, true);
    }

    TWynik Najblizsze(int32_t od)
    {
        if (reszta_ <= 0)
            return std::nullopt;
        const TGrupaSzukania g{*lista_, pojemnosc_, minimum_};
        return g.Naprzod(od, int64_t{od} + reszta_, &ostatni_);
    }

    // Whether the group is searched at all.
    bool Czynna() const { return reszta_ > 0; }

    // As TStanowiska's, without a window to keep.
    bool Zacznij()
    {
        przejscie_ = {};
        return reszta_ <= 0 || ZacznijPrzejscie(ostatni_, *lista_, przejscie_);
    }

    bool Przejdz(int32_t& y, int64_t granica, bool& zaGranica)
    {
        return PrzejdzGrupe(lista_, pojemnosc_, minimum_, przejscie_, y, granica, zaGranica);
    }

    void Przeszedl(int32_t y) { PoPrzejsciu(lista_, pojemnosc_, minimum_, przejscie_, y, ostatni_); }

    void NajblizszyPoczatek(int32_t y, int64_t& najwczesniej) const
    {
        PoczatekWOknie(przejscie_, y, reszta_, najwczesniej);
    }

private:
    TOstatniBlokujacy ostatni_;
    TPrzejscie przejscie_;
    const TListaZajetosci* lista_;
    int64_t reszta_ = 0;
    int64_t pojemnosc_ = 0;
    int32_t minimum_;
};

TPamiecPojemnosciGrup::TPamiecPojemnosciGrup()
{
    ++Pamiec().zakresow;
}

TPamiecPojemnosciGrup::~TPamiecPojemnosciGrup()
{
    TPamiecPojemnosci& pamiec = Pamiec();
    if (--pamiec.zakresow == 0)
        pamiec.zapamietane.clear();
}

int32_t WyznaczZbiorczaPojemnoscGrupyHStanowisk(THarm_RS& wh)
{
    int32_t suma = 0;
    for (const TWariantOperacji* w : wh.ListaWybranychWariantow)
        if (w->wStanowiska)
            suma = SaturatingAdd(suma, w->wStanowiska->Pojemnosc);
    wh.PojemnoscZbiorczaGrupyHStanowisk = suma;
    return suma;
}

std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieForward_wGrupieStanowisk(THarm_RS& wh, const THPole& whpo,
                                                                                   int32_t od)
{
    return TSzukanieNaprzod::TStanowiska(wh, whpo).Najblizsze(wh, od);
}

std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieBackward_wGrupieStanowisk(THarm_RS& wh, const THPole& whpo,
                                                                                    int32_t ddo)
{
    const TOperacjaTech* op = OperacjaWariantu(whpo);
    if (!op)
        return std::nullopt;
    const TReszta r = ResztaWGrupieStanowisk(wh, whpo, *op, CzasyPrzezbrojen());
    const int32_t pojemnosc = WyznaczZbiorczaPojemnoscGrupyHStanowisk(wh);
    if (!r.JestCoUmiescic())
        return std::nullopt;
    const int64_t poczatekOkna = int64_t{ddo} - r.tj - r.tpz;
    // The search reads down from the interval holding ddo - 1 to the one
    // holding the window's start, set-up included; past the start of the
    // window without set-up it gives up.
    return SzukajWGrupieStanowisk(wh, std::min(poczatekOkna, int64_t{ddo} - 1), ddo, pojemnosc, op->LiczbaZasobowMin,
                                  nullptr, [&](const TGrupaSzukania& g, TOstatniBlokujacy*) {
                                      return g.Wstecz(ddo, poczatekOkna, int64_t{ddo} - r.tj);
                                  });
}

std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieForward(THGrupaKompetencji& whgk, const THPole& whpo,
                                                                  const TKompetencja& wk, int32_t od)
{
    return TSzukanieNaprzod::TKompetencji(whgk, whpo, wk).Najblizsze(od);
}

std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieBackward(THGrupaKompetencji& whgk, const THPole& whpo,
                                                                   const TKompetencja& wk, int32_t przed)
{
    if (!whgk.wh)
        return std::nullopt;
    const int64_t potrzeba = wk.tWlasny >= 0 ? int64_t{wk.tWlasny} * LiczbaSztukHPola(whpo)
                                             : int64_t{whpo.tZak} - whpo.tRozp();
    double zrobioneR = 0.0;
    const int64_t zrobione = CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(*whgk.wh, &whgk, whpo, false, zrobioneR);
    if (zrobione >= potrzeba && zrobioneR >= static_cast<double>(potrzeba))
        return std::nullopt;
    const TGrupaSzukania g{whgk.ListaZajetosci, PojemnoscGrupyKompetencji(whgk, false), wk.LiczbaLubPriorytetMin};
    return g.Wstecz(przed, int64_t{przed} - (potrzeba - zrobione));
}

std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieDlaHPolaForward(const THPole& whpo,
                                                                          const THStanowisko& whs, int32_t od)
{
    return TSzukanieNaprzod(whpo, whs).Najblizsze(od);
}

TSzukanieNaprzod::TSzukanieNaprzod(const THPole& whpo, const THStanowisko& whs) : wh_(whs.wh)
{
    if (!wh_)
        return;
    stanowiska_.emplace(*wh_, whpo);
    DlaGrupWybranychKompetencji(*wh_, [&](THGrupaKompetencji& whgk, const TKompetencja& wk) {
        kompetencje_.emplace_back(whgk, whpo, wk);
    });
}

TSzukanieNaprzod::~TSzukanieNaprzod() = default;

std::optional<TOgraniczenie> TSzukanieNaprzod::Najblizsze(int32_t od)
{
    if (!wh_)
        return std::nullopt;
    ostatnieOd_ = od;
    TWynik wynik = stanowiska_->Najblizsze(*wh_, od);
    for (TKompetencji& g : kompetencje_)
        Dolacz(wynik, g.Najblizsze(od), PolaczNaprzod);
    return wynik;
}

bool TSzukanieNaprzod::ZacznijWszystkie(int32_t od, int64_t& granica, bool& jednaGrupa)
{
    if (!wh_ || ostatnieOd_ != od)
        return false;
    granica = std::numeric_limits<int64_t>::max();
    if (!stanowiska_->Zacznij(*wh_, granica))
        return false;
    jednaGrupa = true;
    for (TKompetencji& g : kompetencje_) {
        if (!g.Zacznij())
            return false;
        jednaGrupa = jednaGrupa && !g.Czynna();
    }
    return true;
}

void TSzukanieNaprzod::PrzejdzZajete(int32_t& y, int64_t granica, bool& zaGranica)
{
    // Each group's walk goes on from where it stopped, in turn; a group
    // that moved the moment stands past its blocking intervals holding it,
    // so the moment is free once every other group, asked after it, leaves
    // it where it is.
    const std::size_t grup = kompetencje_.size() + 1;
    std::size_t bezRuchu = 0;
    for (std::size_t i = 0; bezRuchu < grup; i = i + 1 == grup ? 0 : i + 1) {
        const bool ruch = i == 0 ? stanowiska_->Przejdz(y, granica, zaGranica)
                                 : kompetencje_[i - 1].Przejdz(y, granica, zaGranica);
        bezRuchu = ruch ? 1 : bezRuchu + 1;
    }
}

void TSzukanieNaprzod::Przeszedl(int32_t y)
{
    stanowiska_->Przeszedl(y);
    for (TKompetencji& g : kompetencje_)
        g.Przeszedl(y);
}

int32_t TSzukanieNaprzod::ZaZajetymi(int32_t od)
{
    int64_t granica = 0;
    bool jednaGrupa = true;
    if ((poza_ && wh_ && *poza_ == wh_->GrupaHStanowiskDo) || !ZacznijWszystkie(od, granica, jednaGrupa))
        return od;
    int32_t y = od;
    bool zaGranica = false;
    PrzejdzZajete(y, granica, zaGranica);
    // With the workstation group alone, the walk from constraint to
    // constraint passes the end of each blocking interval, so it also
    // comes to the last one before the bound. With more groups a
    // constraint may take in several intervals: every moment up to the
    // bound is held, so it is from any moment before, until a search
    // widens the window.
    if (zaGranica && !jednaGrupa) {
        poza_ = wh_->GrupaHStanowiskDo;
        return od;
    }
    if (y != od)
        Przeszedl(y);
    return y;
}

int32_t TSzukanieNaprzod::DoLuki(int32_t od, int64_t najkrotsza, uint64_t& pominiete)
{
    int64_t granica = 0;
    bool jednaGrupa = true;
    if (!ZacznijWszystkie(od, granica, jednaGrupa))
        return od;
    // Every moment the walk comes to is free: the groups' walks stand at
    // their first blocking intervals after it, whose earliest start inside
    // its window is where the constraint found from it starts.
    int32_t x = od;
    for (;;) {
        int64_t poczatek = std::numeric_limits<int64_t>::max();
        stanowiska_->NajblizszyPoczatek(x, poczatek);
        for (const TKompetencji& g : kompetencje_)
            g.NajblizszyPoczatek(x, poczatek);
        if (poczatek == std::numeric_limits<int64_t>::max() || poczatek - x >= najkrotsza)
            break;
        // The constraint, and those the walk finds holding the moment where
        // it ends, take it to the first moment no blocking interval holds.
        auto y = static_cast<int32_t>(poczatek);
        bool zaGranica = false;
        PrzejdzZajete(y, granica, zaGranica);
        if (zaGranica)
            return x;
        ++pominiete;
        x = y;
    }
    if (x != od)
        Przeszedl(x);
    return x;
}

std::optional<TOgraniczenie> WyznaczNajblizszeOgraniczenieDlaHPolaBackward(const THPole& whpo,
                                                                           const THStanowisko& whs, int32_t przed)
{
    // The workstation group's obstacle, with the chosen competences'
    // obstacles folded into it.
    if (!whs.wh)
        return std::nullopt;
    THarm_RS& wh = *whs.wh;
    TWynik wynik = WyznaczNajblizszeOgraniczenieBackward_wGrupieStanowisk(wh, whpo, przed);
    DlaGrupWybranychKompetencji(wh, [&](THGrupaKompetencji& whgk, const TKompetencja& wk) {
        Dolacz(wynik, WyznaczNajblizszeOgraniczenieBackward(whgk, whpo, wk, przed), PolaczWstecz);
    });
    return wynik;
}

TSprawdzanie& SprawdzaniePojemnosciGrup()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

TSprawdzanie& SprawdzanieGrupyStanowisk()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

TSprawdzanie& SprawdzanieZajetych()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

TSprawdzanie& SprawdzanieSzukania()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

void BudujMapeZajetosciDlaHPola(THistoriaRS& historia, const THPole&, const THStanowisko&)
{
    while (!historia.MapaZajetosciDlaHPola.empty())
        historia.MapaZajetosciDlaHPola.pop_back();
}
