// Times the occupancy lists on one shop of 50 workstations (each on a
// calendar, with 20 breaks) and 2 competence groups of 10 workers, with
// 10,000 operation fields at 1x, then 2x and 4x: booking every field's
// complements on its workstation and one worker in a shuffled order (first
// into lists that grow, then again into lists that have held as much),
// rebuilding every list of the schedule from the complements, and copying
// every list into its pattern. A booking finds its cuts by binary search
// and a rebuild visits each field of its resource once, so the time per
// field should stay about the same from row to row; once the lists have
// held their largest content no step takes memory from the heap, so the
// allocations per field of those steps should be 0. Each step starts with
// the processor's caches overwritten and shows the best of five rounds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/listyzajetosci.h"
#include "coverage/uzupelnieniazasobu.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkalendarz.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "licznikalokacji.h"
#include "pomiar.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"
#include "warsztatzajetosci.h"


namespace {

constexpr int32_t kStanowisk = 50;
constexpr int32_t kPrzerw = 20;
constexpr int32_t kGrup = 2;
constexpr int32_t kPracownikow = 10;
constexpr int32_t kProcesow = 50;
constexpr int32_t kOperacji = 10;
constexpr int32_t kPol = 10000;
constexpr int32_t kRund = 5;

void ZbudujSystem(TSystemProdukcyjny& sp)
{
    TKalendarz* kal = BazaKalendarzy()->DodajKalendarz(nullptr);
    for (int32_t i = 0; i < kStanowisk; ++i) {
        TStanowisko* ws = sp.DodajStanowisko(nullptr, kal);
        for (int32_t b = 0; b < kPrzerw; ++b)
            ws->Przerwy_Dodaj(sp, ws, 5000 * b + Random(1000), 50 + Random(100), QStringLiteral("b"),
                              QStringLiteral("clRed"));
    }
    warsztat_zajetosci::DodajGrupy(sp, kal, kGrup, kPracownikow);
}

// 50 processes of 10 operations, each on a random workstation and needing
// a worker of a random group; orders of one piece drawn from them.
void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t pol)
{
    warsztat_zajetosci::ZbudujProgram(pp, sp, kProcesow, kOperacji, pol, [] { return 1 + Random(20); });
}

// A field with the resources it is booked on.
struct TRezerwacja {
    THPole* pole = nullptr;
    THStanowisko* ws = nullptr;
    const TUzupelnienieHPola* naStanowisku = nullptr;
    THPracownik* pracownik = nullptr;
    const TUzupelnienieHPola* uPracownika = nullptr;
};

// Lays the fields one after another on their workstations with small gaps,
// gives each a complement on its workstation and on a worker of its group,
// and returns them in a shuffled order.
std::vector<TRezerwacja> UlozPola(THarm_RS& wh)
{
    std::vector<TRezerwacja> rezerwacje;
    std::vector<int32_t> kursor(wh.ListaHStanowisk.size(), 0);
    int32_t nastepny = 0;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol) {
                TRezerwacja r{pole.get(), HStanowiskoWariantu(wh, pole->wWariantu)};
                const auto nr = static_cast<std::size_t>(
                    std::find_if(wh.ListaHStanowisk.begin(), wh.ListaHStanowisk.end(),
                                 [&](const auto& s) { return s.get() == r.ws; })
                    - wh.ListaHStanowisk.begin());
                pole->SettRozp(kursor[nr] + Random(20));
                pole->tZak = pole->tRozp() + 10 + Random(50);
                kursor[nr] = pole->tZak;
                r.ws->ListaHPol.push_back(pole.get());
                r.naStanowisku = DodajUzupelnienie(*r.ws, *pole, nullptr, nullptr);
                const TOperacjaTech* op = OperacjaTechHPola(*pole);
                const TKompetencja* wk = op->ListaKompetencji.front().get();
                THGrupaKompetencji* g = HGrupaKompetencji(wh, wk->wGrupyKompetencji);
                r.pracownik = g->ListaHPracownikow[static_cast<std::size_t>(nastepny++ % kPracownikow)];
                r.pracownik->ListaHPol.push_back(pole.get());
                r.uPracownika = DodajUzupelnienie(*r.pracownik, *pole, wk, g);
                rezerwacje.push_back(r);
            }
    for (std::size_t i = rezerwacje.size(); i > 1; --i)
        std::swap(rezerwacje[i - 1], rezerwacje[static_cast<std::size_t>(Random(static_cast<int32_t>(i)))]);
    return rezerwacje;
}

void Zarezerwuj(const std::vector<TRezerwacja>& rezerwacje)
{
    for (const TRezerwacja& r : rezerwacje) {
        DodajDoListyZajetosci(*r.pole, r.naStanowisku, r.ws->ListaZajetosci, 1);
        DodajDoListyZajetosci(*r.pole, r.uPracownika, r.pracownik->ListaZajetosci, 1);
    }
}

// The lists as they stood before the fields: the breaks alone.
void PrzywrocPrzerwy(THarm_RS& wh)
{
    for (const auto& z : wh.ListaHStanowisk)
        AktualizujListeZajetosci(ListaZajetosciWzorcowa(*z), z->ListaZajetosci);
    for (const auto& z : wh.ListaHPracownikow)
        AktualizujListeZajetosci(ListaZajetosciWzorcowa(*z), z->ListaZajetosci);
}

template <class Zasoby>
void CzytajWzorce(const Zasoby& zasoby)
{
    for (const auto& z : zasoby)
        ListaZajetosciWzorcowa(*z);
}

// Every pattern becomes a copy of its list now: the copies are asked for
// and read.
void KopiujWzorce(THarm_RS& wh)
{
    AktualizujListyWzorcoweZajetosciZasobow_i_Grup_Z_ListZajetosci(wh);
    CzytajWzorce(wh.ListaHStanowisk);
    CzytajWzorce(wh.ListaHPracownikow);
    CzytajWzorce(wh.ListaHGrupKompetencji);
}

// Empties every list of the schedule, keeping its storage.
void Oproznij(THarm_RS& wh)
{
    for (const auto& z : wh.ListaHStanowisk)
        CzyszczenieListyHPolB(z->ListaZajetosci, true);
    for (const auto& z : wh.ListaHPracownikow)
        CzyszczenieListyHPolB(z->ListaZajetosci, true);
    for (const auto& z : wh.ListaHGrupKompetencji)
        CzyszczenieListyHPolB(z->ListaZajetosci, true);
}

struct TKrok {
    double ms = 1e300;
    std::size_t przydzialow = 0;

    void Zmierz(const std::function<void()>& praca)
    {
        WyczyscPamiecPodreczna();
        const std::size_t przed = g_alokacje;
        ms = std::min(ms, Czas(praca));
        przydzialow = g_alokacje - przed;
    }
};

struct TPomiary {
    TKrok pierwsza;
    TKrok ponowna;
    TKrok odbudowa;
    TKrok wzorce;
    std::size_t pol = 0;
};

TPomiary Zmierz(int32_t skala)
{
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), kPol * skala);
    TPomiary w;
    for (int32_t runda = 0; runda < kRund; ++runda) {
        std::unique_ptr<THarm_RS> wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
        BudujListyZajetosciZasobow_i_Grup(*wh);
        KopiujWzorce(*wh);
        const std::vector<TRezerwacja> rezerwacje = UlozPola(*wh);
        w.pol = rezerwacje.size();
        w.pierwsza.Zmierz([&] { Zarezerwuj(rezerwacje); });
        PrzywrocPrzerwy(*wh);
        w.ponowna.Zmierz([&] { Zarezerwuj(rezerwacje); });
        BudujListyZajetosciZasobow_i_Grup(*wh);
        // Lists built from unchanged resources would be kept as they are:
        // emptied (their intervals set aside), they are all built whole.
        Oproznij(*wh);
        w.odbudowa.Zmierz([&] { BudujListyZajetosciZasobow_i_Grup(*wh); });
        KopiujWzorce(*wh);
        w.wzorce.Zmierz([&] { KopiujWzorce(*wh); });
    }
    return w;
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    RandSeed = 1;
    ZbudujSystem(*SystemProdukcyjny());
    std::printf("fields over %d workstations with %d breaks each and %d groups of %d workers\n", kStanowisk, kPrzerw,
                kGrup, kPracownikow);
    std::vector<TPomiary> pomiary;
    for (int32_t skala : {1, 2, 4})
        pomiary.push_back(Zmierz(skala));
    const std::pair<const char*, TKrok TPomiary::*> kroki[] = {
        {"booking into growing lists", &TPomiary::pierwsza},
        {"booking again", &TPomiary::ponowna},
        {"rebuild of every list", &TPomiary::odbudowa},
        {"pattern copies", &TPomiary::wzorce}};
    for (const auto& [nazwa, krok] : kroki) {
        std::printf("\n%s\n", nazwa);
        std::size_t i = 0;
        DrukujSkalowanie("fields", [&, krok = krok](int32_t) {
            const TPomiary& p = pomiary[i++];
            return TWynik{(p.*krok).ms, p.pol};
        });
        for (std::size_t k = 0; k < pomiary.size(); ++k)
            std::printf("  %dx: %.3f allocations per field\n", 1 << k,
                        static_cast<double>((pomiary[k].*krok).przydzialow) / static_cast<double>(pomiary[k].pol));
    }
    ZwolnijO_S();
    return 0;
}
