#include "schedule/budowaharmonogramu.h"

#include "schedule/wyszukiwanie.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "model/partie.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "schedule/licznikihistoriirs.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/sortowania.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapominaniehpol.h"
#include "schedule/zapytaniaharmonogramu.h"

namespace {

void DodajHZleceniaProgramu(THarm_RS& wh, const TProgramProdukcji& pp)
{
    try {
        for (const auto& z : pp.ListaZlecenP)
            DodajHZleceniaPartii(wh, z.get(), true);
        if (wh.ListaHZlecen.empty())
            ShowMessage(QStringLiteral("ListaHZlecen.Count = 0"));
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("problem przy: THistoriaRS.UtworzHarmonogramRS - nowy harmonogram - HZlecenia"));
    }
}

void DodajZasobySystemu(THarm_RS& wh, const TSystemProdukcyjny& sp)
{
    for (const auto& ws : sp.ListaStanowisk) {
        wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws.get()));
        wh.ListaHStanowisk.back()->wh = &wh;
    }
    for (const auto& g : sp.ListaGrupKompetencji)
        DodajHGrupeKompetencji(wh, g.get(), nullptr)->wh = &wh;
    for (const auto& p : sp.ListaPracownikow)
        DodajHPracownika(wh, p.get(), nullptr)->wh = &wh;
}

// Copies of the model resource's break fields, owned and placed on z, each
// with its complement over the break.
void DodajPolaPrzerw(THZasob& z, const ZASOB* model, THStanowisko* whs)
{
    if (!model)
        return;
    for (const THPole* F : model->ListaHPolP) {
        std::unique_ptr<THPole> nowe = THPole::CreateP(F->wPrzerwy);
        nowe->KopiujCechy(*F);
        nowe->wHStanowiska = whs;
        THPole* pole = z.DodajPolePrzerwy(std::move(nowe));
        pole->Ustawione = true;
        z.DodajUzupelnienie(pole, nullptr);
    }
}

// Step B of both builds: the break fields of the production system.
void DodajPolaPrzerw(THarm_RS& wh)
{
    for (const auto& hs : wh.ListaHStanowisk)
        DodajPolaPrzerw(*hs, hs->wStanowiska, hs.get());
    for (const auto& hp : wh.ListaHPracownikow)
        DodajPolaPrzerw(*hp, hp->wPracownika, nullptr);
}

THProces* DodajHProces(THarm_RS& wh, THZlecenie& hz, TProcesZlec* wpz, const THProces* whp)
{
    THProces* hp = hz.DodajHProces(wpz, whp);
    hp->wHZlecenia = &hz;
    hp->wh = &wh;
    return hp;
}

THPole* DodajHPole(THarm_RS& wh, THProces& hp, std::unique_ptr<THPole> pole)
{
    pole->wHProcesu = &hp;
    pole->wh = &wh;
    hp.ListaHPol.push_back(std::move(pole));
    return hp.ListaHPol.back().get();
}

// The scheduled workstation of each model workstation met while the
// fields of one schedule are copied: its list of workstations stays as it
// is meanwhile, so the first answer for a model workstation stands, and a
// small table gives it again without the checks a look-up during placement
// makes. A model workstation that falls on a taken place is looked up anew.
// In the check mode of the workstation memory each answer given again is
// compared with a look-up.
class TStanowiskaKopii {
public:
    explicit TStanowiskaKopii(const THarm_RS& wh)
        : wh_(wh)
    {
    }

    THStanowisko* Wariantu(const TWariantOperacji* ww)
    {
        if (!ww || !ww->wStanowiska)
            return nullptr;
        const auto adres = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(ww->wStanowiska));
        TMiejsce& m = miejsca_[(adres * 0x9E3779B97F4A7C15ULL) >> (64 - kBity)];
        if (m.ws != ww->wStanowiska)
            m = {ww->wStanowiska, HStanowiskoWariantu(wh_, ww)};
        else if (TSprawdzanie& sprawdzanie = SprawdzanieStanowiskWariantow(); sprawdzanie.sprawdzaj) {
            ++sprawdzanie.porownane;
            if (m.whs != HStanowiskoWariantu(wh_, ww))
                ++sprawdzanie.bledne;
        }
        return m.whs;
    }

private:
    static constexpr int kBity = 5;
    struct TMiejsce {
        const TStanowisko* ws = nullptr;
        THStanowisko* whs = nullptr;
    };

    const THarm_RS& wh_;
    std::array<TMiejsce, std::size_t{1} << kBity> miejsca_{};
};

// The processes of whz, each field on its variant's workstation, placed or
// not; ListujHPola lists them there.
void KopiujHProcesy(THarm_RS& wh, THZlecenie& hz, const THZlecenie& whz, TStanowiskaKopii& stanowiska)
{
    hz.ListaHProcesow.reserve(whz.ListaHProcesow.size());
    for (const auto& P : whz.ListaHProcesow) {
        THProces* hp = DodajHProces(wh, hz, P->wProcesuZ, P.get());
        if (P.get() == whz.wHProcesuGlownego)
            hz.wHProcesuGlownego = hp;
        hp->ListaHPol.reserve(P->ListaHPol.size());
        for (const auto& F : P->ListaHPol) {
            THPole* pole = DodajHPole(wh, *hp, THPole::CreateK(*F));
            pole->wHStanowiska = stanowiska.Wariantu(pole->wWariantu);
        }
    }
}

template <class F>
void DlaHPolZlecenia(const THZlecenie& hz, F&& f)
{
    for (const auto& hp : hz.ListaHProcesow)
        for (const auto& pole : hp->ListaHPol)
            f(pole.get());
}

// The number of new fields of each workstation of wh, the workstation
// found by its address in a table at most half full. A search copies its
// base schedule for every try: the table of a shop of up to a few dozen
// workstations lies on the stack.
class TLiczbyPolStanowisk {
public:
    explicit TLiczbyPolStanowisk(const THarm_RS& wh)
    {
        while ((std::size_t{1} << bity_) < 2 * wh.ListaHStanowisk.size())
            ++bity_;
        const std::size_t rozmiar = std::size_t{1} << bity_;
        if (rozmiar > stos_.size())
            sterta_.resize(rozmiar);
        miejsca_ = rozmiar > stos_.size() ? sterta_.data() : stos_.data();
        maska_ = rozmiar - 1;
        std::fill_n(miejsca_, rozmiar, TMiejsce{nullptr, 0});
        for (const auto& hs : wh.ListaHStanowisk)
            Miejsce(hs.get()).zasob = hs.get();
    }
    TLiczbyPolStanowisk(const TLiczbyPolStanowisk&) = delete;
    TLiczbyPolStanowisk& operator=(const TLiczbyPolStanowisk&) = delete;

    // A field on z; one on no workstation of wh is not counted.
    void Dodaj(const THZasob* z)
    {
        if (!z)
            return;
        TMiejsce& m = Miejsce(z);
        if (m.zasob == z)
            ++m.liczba;
    }
    std::size_t Liczba(const THZasob* z) { return Miejsce(z).liczba; }

private:
    struct TMiejsce {
        const THZasob* zasob;
        std::size_t liczba;
    };

    TMiejsce& Miejsce(const THZasob* z)
    {
        const auto adres = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(z));
        auto i = static_cast<std::size_t>((adres * 0x9E3779B97F4A7C15ULL) >> (64 - bity_));
        while (miejsca_[i].zasob && miejsca_[i].zasob != z)
            i = (i + 1) & maska_;
        return miejsca_[i];
    }

    // Written only as far as the table reaches.
    std::array<TMiejsce, 128> stos_;
    std::vector<TMiejsce> sterta_;
    TMiejsce* miejsca_ = nullptr;
    std::size_t maska_ = 0;
    unsigned bity_ = 3;
};

// Lists every field of the orders [od, do_) of wh on its workstation, in
// order, process and field order; each list first takes the room for all
// its new fields.
void ListujHPola(THarm_RS& wh, std::size_t od, std::size_t do_)
{
    TLiczbyPolStanowisk liczby(wh);
    for (std::size_t i = od; i < do_; ++i)
        DlaHPolZlecenia(*wh.ListaHZlecen[i], [&liczby](const THPole* pole) { liczby.Dodaj(pole->wHStanowiska); });
    for (const auto& hs : wh.ListaHStanowisk)
        hs->ListaHPol.reserve(hs->ListaHPol.size() + liczby.Liczba(hs.get()));
    for (std::size_t i = od; i < do_; ++i)
        DlaHPolZlecenia(*wh.ListaHZlecen[i], [](THPole* pole) {
            if (pole->wHStanowiska)
                pole->wHStanowiska->ListaHPol.push_back(pole);
        });
}

// One unplaced field per operation of the order process that has variants,
// on the chosen variant.
void UtworzHPola(THarm_RS& wh, THProces& hp, const TProcesZlec& pz)
{
    if (!pz.wProcesuT)
        return;
    const auto& operacje = pz.wProcesuT->ListaOperacjiTechnol;
    // The instances mirror the operations; a shorter list ends the pairs.
    const std::size_t n = std::min(operacje.size(), pz.ListaOperacjiZ.size());
    for (std::size_t k = 0; k < n; ++k) {
        TWariantOperacji* ww = WybierzWariant(*operacje[k]);
        if (!ww)
            continue;
        DodajHPole(wh, hp, std::make_unique<THPole>(ww, pz.ListaOperacjiZ[k]->WariantZ(ww)));
    }
}

void UtworzHProcesy(THarm_RS& wh, THZlecenie& hz, const TZlecenieProd& wz)
{
    for (const auto& pz : wz.ListaProcesowZ) {
        THProces* hp = DodajHProces(wh, hz, pz.get(), nullptr);
        if (pz.get() == wz.wProcesuZ)
            hz.wHProcesuGlownego = hp;
        UtworzHPola(wh, *hp, *pz);
    }
    if (!hz.wHProcesuGlownego && !hz.ListaHProcesow.empty())
        hz.wHProcesuGlownego = hz.ListaHProcesow.front().get();
    if (!hz.wHProcesuGlownego)
        ShowMessage(QStringLiteral("uwaga! ") + wz.Nazwa + QStringLiteral(",") + wz.Id
                    + QStringLiteral(", wHProcesuGlownego = nil"));
}

// Takes the field at indeks of hp off every resource of wh (with its
// complements), out of every list and reference of wh, and frees it.
void UsunHPole(THarm_RS& wh, THProces& hp, std::size_t indeks)
{
    ZapomnijHPole(wh, hp.ListaHPol[indeks].get());
    hp.ListaHPol.erase(hp.ListaHPol.begin() + static_cast<std::ptrdiff_t>(indeks));
}

// f(N's field, S's field) for the fields at the same order, process and
// field position of the two schedules.
template <class F>
void DlaParPol(THarm_RS& N, const THarm_RS& S, F&& f)
{
    const std::size_t zlecen = std::min(N.ListaHZlecen.size(), S.ListaHZlecen.size());
    for (std::size_t i = 0; i < zlecen; ++i) {
        const auto& procesyN = N.ListaHZlecen[i]->ListaHProcesow;
        const auto& procesyS = S.ListaHZlecen[i]->ListaHProcesow;
        for (std::size_t r = 0; r < std::min(procesyN.size(), procesyS.size()); ++r) {
            const auto& polaN = procesyN[r]->ListaHPol;
            const auto& polaS = procesyS[r]->ListaHPol;
            for (std::size_t k = 0; k < std::min(polaN.size(), polaS.size()); ++k)
                f(*polaN[k], *polaS[k]);
        }
    }
}

// N's field at the position of S's separated field.
void WskazHPoleOddzielone(THarm_RS& N, const THarm_RS& S)
{
    DlaParPol(N, S, [&N, &S](THPole& poleN, const THPole& poleS) {
        if (&poleS == S.HPoleOddzielone)
            N.HPoleOddzielone = &poleN;
    });
}

// Each resource and competence group of S paired with N's at its position,
// looked up by address in a sorted table (a copy is made for every try of a
// search: one table per kind, no node per resource).
class TParyZasobow {
public:
    TParyZasobow(const THarm_RS& N, const THarm_RS& S)
    {
        zasoby_.reserve(std::min(N.ListaHStanowisk.size(), S.ListaHStanowisk.size())
                        + std::min(N.ListaHPracownikow.size(), S.ListaHPracownikow.size()));
        Paruj(N.ListaHStanowisk, S.ListaHStanowisk, zasoby_);
        Paruj(N.ListaHPracownikow, S.ListaHPracownikow, zasoby_);
        Paruj(N.ListaHGrupKompetencji, S.ListaHGrupKompetencji, grupy_);
        Uporzadkuj(zasoby_);
        Uporzadkuj(grupy_);
    }

    THZasob* Zasob(const THZasob* z) const { return Szukaj(zasoby_, z); }
    THGrupaKompetencji* Grupa(const THGrupaKompetencji* g) const { return Szukaj(grupy_, g); }

private:
    template <class T>
    using TPary = std::vector<std::pair<const T*, T*>>;

    template <class Lista, class T>
    static void Paruj(const Lista& n, const Lista& s, TPary<T>& pary)
    {
        for (std::size_t i = 0; i < std::min(n.size(), s.size()); ++i)
            pary.emplace_back(s[i].get(), n[i].get());
    }
    // By address: every scheduled resource is an object of its own.
    template <class T>
    static void Uporzadkuj(TPary<T>& pary)
    {
        std::sort(pary.begin(), pary.end(), [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
    }
    template <class T>
    static T* Szukaj(const TPary<T>& pary, const T* z)
    {
        const auto it = std::lower_bound(pary.begin(), pary.end(), z,
                                         [](const auto& para, const T* szukany) { return std::less<>()(para.first, szukany); });
        return it == pary.end() || it->first != z ? nullptr : it->second;
    }

    TPary<THZasob> zasoby_;
    TPary<THGrupaKompetencji> grupy_;
};

// N's placed operation fields book what S's fields at their positions
// booked, slot by slot, on the paired resources: the copy shows where its
// fields run, can be split at a moment, and a rest placed in it counts the
// work its operation's other parts already did.
void KopiujRezerwacje(THarm_RS& N, const THarm_RS& S)
{
    const TParyZasobow pary(N, S);
    DlaParPol(N, S, [&pary](THPole& poleN, const THPole& poleS) {
        if (!poleS.Ustawione || poleS.JestPrzerwa())
            return;
        for (const TUzupelnienieHPola* wuz : poleS.ListaUzupelnien) {
            THZasob* zasob = pary.Zasob(wuz->wHZasob);
            if (!zasob)
                continue;
            if (!JestHPole(*zasob, &poleN))
                zasob->ListaHPol.push_back(&poleN);
            TUzupelnienieHPola* kopia =
                zasob->DodajUzupelnienieBezTerminow(&poleN, pary.Grupa(wuz->whGrupyKompetencji));
            kopia->IdGrupyZasobowWirtaLon = wuz->IdGrupyZasobowWirtaLon;
            kopia->RezerwujTerminy(wuz->ListaZajmowanychTerminow.size());
            for (const TTermin* t : wuz->ListaZajmowanychTerminow)
                kopia->DodajKopieTerminu(*t);
        }
    });
}

void KopiujOpis(THarm_RS& N, const THarm_RS& S)
{
    N.NazwaAlgorytmu = S.NazwaAlgorytmu;
    N.Nr = S.Nr;
    N.NrHist = S.NrHist;
    N.Komentarz = S.Komentarz;
    N.KomentarzKrotki = S.KomentarzKrotki;
    N.Uwagi = S.Uwagi;
    N.UwagiHarmPoprawnego = S.UwagiHarmPoprawnego;
    KopiujProblemy(N, S);
    N.Poprawny = S.Poprawny;
    N.CzesciowoUlozony = S.CzesciowoUlozony;
    N.wZdarzeniaKonczacego = S.wZdarzeniaKonczacego;
    N.ObowiazujeOd = S.ObowiazujeOd;
    N.ObowiazujeDo = S.ObowiazujeDo;
}

// DodajHZlecenie without listing the copied fields on their workstations.
THZlecenie* DodajHZlecenieBezListowania(THarm_RS& wh, TZlecenieProd* wz, const THZlecenie* whz, int32_t LiczbaSztuk,
                                        TStanowiskaKopii& stanowiska)
{
    wh.ListaHZlecen.push_back(std::make_unique<THZlecenie>(wz, LiczbaSztuk));
    THZlecenie* hz = wh.ListaHZlecen.back().get();
    hz->wZleceniaP = wz;
    hz->wHProcesuGlownego = nullptr;
    hz->wh = &wh;
    if (whz)
        KopiujHProcesy(wh, *hz, *whz, stanowiska);
    else
        UtworzHProcesy(wh, *hz, *wz);
    hz->RejestracjaPoprzednikowINastepnikowWHProcesach();
    return hz;
}

} // namespace

std::unique_ptr<THarm_RS> UtworzHarmonogramZProgramu()
{
    auto wh = std::make_unique<THarm_RS>();
    ProcessMessages();
    if (const TProgramProdukcji* pp = ProgramProdukcji())
        DodajHZleceniaProgramu(*wh, *pp);
    if (const TSystemProdukcyjny* sp = SystemProdukcyjny())
        DodajZasobySystemu(*wh, *sp);
    wh->Komentarz = QStringLiteral("schedule");
    wh->KomentarzKrotki.clear();
    wh->wZdarzeniaKonczacego = nullptr;
    wh->NazwaAlgorytmu.clear();
    wh->ObowiazujeOd = 0;
    wh->ObowiazujeDo = 0;
    ++LicznikiHistoriiRS().LiczbaHarmonogramow;
    DodajPolaPrzerw(*wh);
    return wh;
}

std::unique_ptr<THarm_RS> UtworzKopieHarmonogramu(const THarm_RS& S, bool zOdciskiem)
{
    auto N = std::make_unique<THarm_RS>();
    // Every list is taken at its final length at once: a search copies its
    // base schedule for every try.
    N->ListaHStanowisk.reserve(S.ListaHStanowisk.size());
    for (const auto& hs : S.ListaHStanowisk) {
        N->ListaHStanowisk.push_back(THStanowisko::Kopia(*hs));
        N->ListaHStanowisk.back()->wh = N.get();
    }
    // Every field of the copy is put on its variant's workstation, of a
    // list that stays as it is from here on.
    const TPamiecStanowiskWariantow stanowiskaWariantow;
    TStanowiskaKopii stanowiska(*N);
    N->ListaHZlecen.reserve(S.ListaHZlecen.size());
    for (const auto& O : S.ListaHZlecen) {
        try {
            DodajHZlecenieBezListowania(*N, O->wZleceniaP, O.get(), O->LiczbaSztuk, stanowiska)->KopiujZ(*O);
        } catch (const std::exception&) {
            ShowMessage(QStringLiteral(
                "problem przy: THistoriaRS.UtworzHarmonogramRS - kopiowany harmonogram - DodajHZ lecenie"));
        }
    }
    ListujHPola(*N, 0, N->ListaHZlecen.size());
    for (const auto& hs : N->ListaHStanowisk)
        SortowanieHPolWgTRozp(*hs);
    N->ListaHGrupKompetencji.reserve(S.ListaHGrupKompetencji.size());
    for (const auto& g : S.ListaHGrupKompetencji)
        DodajHGrupeKompetencji(*N, nullptr, g.get())->wh = N.get();
    N->ListaHPracownikow.reserve(S.ListaHPracownikow.size());
    for (const auto& p : S.ListaHPracownikow) {
        THPracownik* hp = DodajHPracownika(*N, nullptr, p.get());
        hp->wh = N.get();
        hp->ListaHPol.reserve(p->ListaHPol.size());
    }
    if (S.HPoleOddzielone)
        WskazHPoleOddzielone(*N, S);
    KopiujRezerwacje(*N, S);
    KopiujOpis(*N, S);
    ++LicznikiHistoriiRS().LiczbaHarmonogramow;
    if (zOdciskiem)
        SetMD5(*N);
    DodajPolaPrzerw(*N);
    // Each field listed on a workstation is booked there once placed.
    for (const auto& hs : N->ListaHStanowisk)
        hs->ListaUzupelnienHPol.Rezerwuj(hs->ListaHPol.size());
    return N;
}

void DodajHZleceniaPartii(THarm_RS& wh, TZlecenieProd* wz, bool numerowane)
{
    for (const TPartia& partia : PartieZlecenia(*wz)) {
        THZlecenie* hz = DodajHZlecenie(wh, wz, nullptr, partia.LiczbaSztuk);
        if (numerowane)
            hz->NrPartiiTr = partia.Numer;
    }
}

THZlecenie* DodajHZlecenie(THarm_RS& wh, TZlecenieProd* wz, const THZlecenie* whz, int32_t LiczbaSztuk)
{
    TStanowiskaKopii stanowiska(wh);
    THZlecenie* hz = DodajHZlecenieBezListowania(wh, wz, whz, LiczbaSztuk, stanowiska);
    if (whz)
        ListujHPola(wh, wh.ListaHZlecen.size() - 1, wh.ListaHZlecen.size());
    return hz;
}

THGrupaKompetencji* DodajHGrupeKompetencji(THarm_RS& wh, TGrupaKompetencji* wgk, const THGrupaKompetencji* whgk0)
{
    TGrupaKompetencji* grupa = wgk ? wgk : whgk0->wGrupyKompetencji;
    wh.ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(grupa));
    return wh.ListaHGrupKompetencji.back().get();
}

THPracownik* DodajHPracownika(THarm_RS& wh, TPracownik* wpr, const THPracownik* whpr0)
{
    TPracownik* pracownik = wpr ? wpr : whpr0->wPracownika;
    wh.ListaHPracownikow.push_back(std::make_unique<THPracownik>(pracownik));
    THPracownik* hp = wh.ListaHPracownikow.back().get();
    for (const auto& k : pracownik->ListaKompetencji)
        for (const auto& hg : wh.ListaHGrupKompetencji)
            if (hg->wGrupyKompetencji == k->wGrupyKompetencji) {
                hg->ListaHPracownikow.push_back(hp);
                hg->ListaWybranychHPracownikow.push_back(hp);
            }
    return hp;
}

TWariantOperacji* WybierzWariant(const TOperacjaTech& wot)
{
    if (wot.ListaWariantow.empty())
        return nullptr;
    TWariantOperacji* w = wot.ListaWariantow.front().get();
    for (const auto& v : wot.ListaWariantow)
        if (v->t > 0 && (v->Ocena() < w->Ocena() || w->t == 0))
            w = v.get();
    return w;
}

bool SprawdzanieRozpoczeciaZlecenia(THarm_RS& wh, const TZlecenieProd* wz, bool UsunNiewykonane)
{
    const int32_t c = CzasTablicyZdarzen();
    bool rozpoczete = false;
    for (const auto& hz : wh.ListaHZlecen) {
        if (hz->wZleceniaP != wz)
            continue;
        for (auto proces = hz->ListaHProcesow.rbegin(); proces != hz->ListaHProcesow.rend(); ++proces)
            for (std::size_t k = (*proces)->ListaHPol.size(); k-- > 0;) {
                if ((*proces)->ListaHPol[k]->tRozp() < c)
                    rozpoczete = true;
                else if (UsunNiewykonane)
                    UsunHPole(wh, **proces, k);
            }
        // Taking out goes on over the later batches: their planned fields
        // belong to the same order.
        if (rozpoczete && !UsunNiewykonane)
            break;
    }
    return rozpoczete;
}

void UsunHZleceniaZlecenia(THarm_RS& wh, const TZlecenieProd* wz)
{
    for (std::size_t i = wh.ListaHZlecen.size(); i-- > 0;) {
        THZlecenie& hz = *wh.ListaHZlecen[i];
        if (hz.wZleceniaP != wz)
            continue;
        for (const auto& hp : hz.ListaHProcesow) {
            while (!hp->ListaHPol.empty())
                UsunHPole(wh, *hp, hp->ListaHPol.size() - 1);
            std::erase(wh.ListaHProcesowWgKolejnosciWstawiania, hp.get());
        }
        wh.ListaHZlecen.erase(wh.ListaHZlecen.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
