#include "generation/reharmonogramowanieoperacji.h"

#include <algorithm>
#include <vector>

#include "app/obslugaT.h"
#include "generation/listykandydatow.h"
#include "generation/metodaharm.h"
#include "generation/porzadekkandydatow.h"
#include "generation/przesuwaniewstecz.h"
#include "generation/sortowaniababelkowe.h"
#include "generation/wstawianiehpola.h"
#include "generation/wyjatkiukladania.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/licznikadresow.h"
#include "platform/zapaspamieci.h"
#include "schedule/laczeniehpol.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/tharm_rs.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapominaniehpol.h"

namespace {

bool ZatrzymanoReharmonogramowanie()
{
    return O_S && O_S->Stop;
}

// What every procedure starts with: the progress total, unplaced fields off
// the resources, split parts joined.
void Przygotuj(THarm_RS& wh)
{
    if (O_S)
        O_S->_count = ProgramProdukcji() ? static_cast<int32_t>(ProgramProdukcji()->ListaZlecenP.size()) : 0;
    UsunNieUstawioneHPola(wh);
    for (const auto& whz : wh.ListaHZlecen)
        PolaczHPolaOperacjiTech(*whz);
}

// A candidate list registered with the schedule while it lives, so that a
// field a join frees leaves it. Every schedule of a search fills a few such
// lists: each takes over the storage a list before it left.
class TLista {
public:
    explicit TLista(THarm_RS& wh) : rejestracja_(wh, pola) { TZapasPamieci<TListaKandydatow>::Wez(pola); }
    ~TLista()
    {
        pola.clear();
        TZapasPamieci<TListaKandydatow>::Oddaj(pola);
    }
    TLista(const TLista&) = delete;
    TLista& operator=(const TLista&) = delete;
    TListaKandydatow pola;

    THPole* Zdejmij()
    {
        THPole* f = pola.front();
        pola.erase(pola.begin());
        return f;
    }

private:
    TZgloszenieListyHPol rejestracja_;
};

// The fields taken from a list in one pass. A field may join a list more
// than once (a field after two processes joins after each); taken again it
// hands on nothing, which also ends a list that a cyclic link of processes
// would feed for ever. Registered, since a new part may take the address of
// a freed field.
class TPobrane {
public:
    explicit TPobrane(THarm_RS& wh) : lista_(wh) {}
    bool Pierwszy(THPole* f)
    {
        // Every field ever taken is in the set; the list loses those the
        // schedule lets go of, so only a field in the set needs the list.
        if (widziane_.Dodaj(f) > 1
            && std::find(lista_.pola.begin(), lista_.pola.end(), f) != lista_.pola.end())
            return false;
        lista_.pola.push_back(f);
        return true;
    }

private:
    TLista lista_;
    TLicznikAdresow widziane_;
};

void Sortuj(TListaKandydatow& lista, const TAlgorytm& algorytm, bool wprzod)
{
    if (lista.size() > 1)
        SortowanieBabelkoweHPol(lista, algorytm, wprzod);
}

// A field that cannot be placed backward: its order starts afresh from its
// start fields, forward.
void PorzucWstecz(THarm_RS& wh, THZlecenie& whz, TLista& F, bool zlecenieWprzod)
{
    HPolaNieUstawione(whz, CzasTablicyZdarzen());
    PolaczHPolaOperacjiTech(whz);
    UsunNieUstawioneHPola(wh);
    DodajHPolaMozliweDoHarmonogramowania(whz, nullptr, F.pola, true);
    if (zlecenieWprzod)
        whz.HwPrzod = true;
}

// The backward list placed, latest end first. A field already placed when
// taken (a repeat, a pinned or a finished one) stays as it is and counts as
// placed. With zlecenieWprzod an order handed forward is marked as placed
// forward, for a caller that places by the orders' direction.
void UlozListeWstecz(THarm_RS& wh, const TAlgorytm& algorytm, TLista& B, TLista& F, bool zlecenieWprzod)
{
    TPobrane pobrane(wh);
    while (!B.pola.empty()) {
        Sortuj(B.pola, algorytm, false);
        THPole* f = B.Zdejmij();
        THZlecenie* whz = HZlecenieHPola(*f);
        const bool pierwszy = pobrane.Pierwszy(f);
        if (!whz)
            continue;
        const bool byloUstawione = f->Ustawione;
        if (byloUstawione || WstawHPoleBackward(wh, f, true)) {
            if (!byloUstawione && f)
                f->MetodaHarm = MetodaHarm::Wstecz;
            if (pierwszy && f)
                DodajHPolaMozliweDoHarmonogramowania(*whz, f, B.pola, false);
        } else {
            if (f)
                f->MetodaHarm = MetodaHarm::NieUstawione;
            PorzucWstecz(wh, *whz, F, zlecenieWprzod);
        }
        if (ZatrzymanoReharmonogramowanie())
            break;
    }
}

// The forward list walked, earliest start first: each field taken goes to
// wstaw (a field already placed is left as it is), which answers the
// direction in which it hands on the fields it makes eligible. With
// doStopu the walk ends at a stop. The order of the last field taken, nil
// when none was.
template <class Wstaw>
THZlecenie* PrzejdzListeWprzod(THarm_RS& wh, const TAlgorytm& algorytm, TLista& F, bool doStopu, Wstaw&& wstaw)
{
    TPobrane pobrane(wh);
    TPorzadekKandydatow porzadek(algorytm);
    THZlecenie* ostatnie = nullptr;
    while (!F.pola.empty() && !(doStopu && ZatrzymanoReharmonogramowanie())) {
        porzadek.Uporzadkuj(F.pola);
        THPole* f = porzadek.ZdejmijPierwszy(F.pola);
        THZlecenie* whz = HZlecenieHPola(*f);
        const bool pierwszy = pobrane.Pierwszy(f);
        if (!whz)
            continue;
        ostatnie = whz;
        const bool wprzod = wstaw(*whz, f);
        if (pierwszy && f)
            DodajHPolaMozliweDoHarmonogramowania(*whz, f, F.pola, wprzod);
    }
    return ostatnie;
}

// Forward, marked 'f' ('c' in a "Backward" order), '-' when not placed.
THZlecenie* UlozListeWprzod(THarm_RS& wh, const TAlgorytm& algorytm, TLista& F)
{
    return PrzejdzListeWprzod(wh, algorytm, F, true, [&wh](THZlecenie& whz, THPole*& f) {
        if (f->Ustawione)
            return true;
        const bool ok = WstawHPoleForward(wh, f, true);
        if (f)
            f->MetodaHarm = ok ? MetodaWprzod(whz) : MetodaHarm::NieUstawione;
        return true;
    });
}

void DrugiPrzebiegOperacji(THarm_RS& wh, THZlecenie* decydujace)
{
    if (!decydujace && !wh.ListaHZlecen.empty())
        decydujace = wh.ListaHZlecen.back().get();
    if (!decydujace || !decydujace->wZleceniaP || ZatrzymanoReharmonogramowanie() || O_S->PlanowanieOperacjiPrzypietych
        || decydujace->wZleceniaP->Status == QLatin1Char('b') || !O_S->ForceBackward())
        return;
    for (const auto& whz : wh.ListaHZlecen) {
        whz->MetodaHarm = MetodaHarm::DrugiPrzebiegOperacji;
        whz->HwPrzod = false;
        UstawKoniecDrugiegoPrzebiegu(*whz);
        PrzesunHPolaNaBackward_WgCzasowZak(wh, *whz);
        if (ZatrzymanoReharmonogramowanie())
            break;
    }
}

// The initial lists of all orders, and the backward one placed.
void UlozWsteczWszystkie(THarm_RS& wh, const TAlgorytm& algorytm, TLista& F, bool zlecenieWprzod)
{
    Przygotuj(wh);
    TLista B(wh);
    TworzenieListyPoczatkowejOperacji_wszystkie_HZlecenia(wh, F.pola, B.pola);
    UlozListeWstecz(wh, algorytm, B, F, zlecenieWprzod);
}

void UlozWszystkie(THarm_RS& wh, const TAlgorytm& algorytm)
{
    TLista F(wh);
    UlozWsteczWszystkie(wh, algorytm, F, false);
    DrugiPrzebiegOperacji(wh, UlozListeWprzod(wh, algorytm, F));
}

// The horizon of a pinned field: its operation's earliest start plus the
// longest batch time and the longest set-up of its variants.
int64_t HoryzontPrzypietego(const THPole& f)
{
    const TOperacjaZlec& op = *f.wOperacjiZ;
    return static_cast<int64_t>(op.MaxT()) * LiczbaSztukHPola(f) + op.DataStartMin() + op.MaxTpz();
}

// The pinned fields, by earliest start, cut into clusters; each cluster
// sorted by its fields' risk indicators. The fields in placing order.
void UporzadkujPrzypiete(TListaKandydatow& L)
{
    SortowanieBabelkoweHPol_wgParametru(L, 2);
    int64_t h = -1;
    size_t poczatek = 0;
    const auto zamknij = [&L](size_t od, size_t doPola) {
        TListaKandydatow klaster(L.begin() + static_cast<std::ptrdiff_t>(od),
                                 L.begin() + static_cast<std::ptrdiff_t>(doPola));
        SortowanieBabelkoweHPol_wgParametru(klaster, 3);
        std::copy(klaster.begin(), klaster.end(), L.begin() + static_cast<std::ptrdiff_t>(od));
    };
    for (size_t i = 0; i < L.size(); ++i) {
        THPole& f = *L[i];
        const TOperacjaTech* ot = OperacjaTechHPola(f);
        f.Wskaznik_1 = ot ? ot->WskaznikRyzykaUtratyWolnychZaosbow() : 0.0;
        const int64_t e = HoryzontPrzypietego(f);
        if (f.wOperacjiZ->DataStartMin() < h) {
            h = std::max(h, e);
            continue;
        }
        zamknij(poczatek, i);
        poczatek = i;
        h = e;
    }
    zamknij(poczatek, L.size());
}

void UlozPrzypiete(THarm_RS& wh)
{
    Przygotuj(wh);
    TLista L(wh);
    TworzenieListyOperacjiPrzypietych_wszystkie_HZlecenia(wh, L.pola);
    UporzadkujPrzypiete(L.pola);
    while (!L.pola.empty()) {
        THPole* f = L.Zdejmij();
        WstawHPoleForward(wh, f, true);
    }
}

void UlozJednaLista(THarm_RS& wh, const TAlgorytm& algorytm)
{
    TLista F(wh);
    UlozWsteczWszystkie(wh, algorytm, F, true);
    // Each field in its order's direction, unmarked; the insertions
    // themselves give up at a stop.
    PrzejdzListeWprzod(wh, algorytm, F, false, [&wh](THZlecenie& whz, THPole*& f) {
        const bool wprzod = whz.HwPrzod;
        if (!f->Ustawione) {
            if (wprzod)
                WstawHPoleForward(wh, f, false);
            else
                WstawHPoleBackward(wh, f, true);
        }
        return wprzod;
    });
}

} // namespace

void ReHarmonogramowanieOperacji_FWD_BWD_wszystkie_HZlecenia(THarm_RS& wh, const TAlgorytm& algorytm,
                                                             [[maybe_unused]] bool ZmianaWariantu,
                                                             [[maybe_unused]] bool Przypiete,
                                                             [[maybe_unused]] bool Zablokowane)
{
    try {
        UlozWszystkie(wh, algorytm);
    } catch (const std::exception& e) {
        ZapiszPominietyWyjatek(QStringLiteral("ReHarmonogramowanieOperacji_FWD_BWD_wszystkie_HZlecenia"), e);
    }
}

void ReHarmonogramowanieOperacji_Przypietych_wszystkie_HZlecenia(THarm_RS& wh,
                                                                 [[maybe_unused]] const TAlgorytm& algorytm,
                                                                 [[maybe_unused]] bool ZmianaWariantu,
                                                                 [[maybe_unused]] bool Przypiete,
                                                                 [[maybe_unused]] bool Zablokowane)
{
    try {
        UlozPrzypiete(wh);
    } catch (const std::exception& e) {
        ZapiszPominietyWyjatek(QStringLiteral("ReHarmonogramowanieOperacji_Przypietych_wszystkie_HZlecenia"), e);
    }
}

void ReHarmonogramowanieOperacji(THarm_RS& wh, const TAlgorytm& algorytm, [[maybe_unused]] bool ZmianaWariantu)
{
    try {
        UlozJednaLista(wh, algorytm);
    } catch (const std::exception& e) {
        ZapiszPominietyWyjatek(QStringLiteral("ReHarmonogramowanieOperacji"), e);
    }
}
