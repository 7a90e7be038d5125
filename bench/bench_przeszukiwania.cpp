// Runs the searches (A_12 random over orders, A_OP random over operations,
// A_OP_MR ant colony, A_YV buffer lanes) on job shops of the classic shapes
// 10 x 10 and 20 x 15 (orders x workstations), each from the same seed,
// with two kinds of budget at 1x, 2x and 4x: a number of schedules, and a
// wall time that ends the search with a stop as the progress window's Stop
// button sets it. Every schedule is rated by an expert of the default
// criteria groups, so the ranked list keeps the shortest makespans first.
// It shows the best makespan, its ratio to the lower bound (the longest
// order or the busiest workstation) and the schedules rated per second.
// Each schedule is one copy of the base schedule placed, rated and ranked,
// and the ranked list stays at its length, so the time per schedule should
// stay about the same from row to row. No window listens to the searches'
// report lines, as in a run without the program's windows.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <QCryptographicHash>

#define ZORV_LICZ_MALLOC
#include "danepomiarow.h"
#include "licznikalokacji.h"
#include "generation/a_op_mr.h"
#include "generation/a_yv.h"
#include "generation/algorytmylosowe.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbaza_kryteriow.h"
#include "model/procedury.h"
#include "platform/pump.h"
#include "pomiar.h"

namespace {

constexpr int32_t kSchedulesAt1x = 100;
constexpr double kSecondsAt1x = 1.0;
constexpr int32_t kAntsPerCycle = 10;

struct TSzukanie {
    const char* nazwa;
    std::function<std::unique_ptr<TAlgorytm>()> utworz;
    // The number of schedules to build; 0: until stopped.
    std::function<void(int32_t)> budzet;
};

void BudzetLosowy(int32_t n)
{
    O_S->UstawieniaINI.RandomLiczbaIteracji = n;
}

// Cycles of ten ants; without a count the colony runs until stopped.
void BudzetMrowek(int32_t n)
{
    O_S->UstawieniaINI.RandomLiczbaIteracji = 0;
    O_S->UstawieniaINI_Mrowki.LMrowek = kAntsPerCycle;
    O_S->UstawieniaINI_Mrowki.LCykli = n / kAntsPerCycle;
}

void BudzetYV(int32_t n)
{
    O_S->UstawieniaBuforowYV.Edit_RandomLiczbaIteracji_YV = QString::number(n);
}

template <class A>
std::unique_ptr<TAlgorytm> Utworz()
{
    return std::make_unique<A>();
}

const TSzukanie kSzukania[] = {
    {"A_12 (Random)", Utworz<A_12>, BudzetLosowy},
    {"A_OP (RandomOP)", Utworz<A_OP>, BudzetLosowy},
    {"A_OP_MR (ant colony)", Utworz<A_OP_MR>, BudzetMrowek},
    {"A_YV (buffer lanes)", Utworz<A_YV>, BudzetYV},
};

struct TWynikSzukania {
    double ms = 0;
    int32_t rozwiazan = 0;
    int32_t najlepszyCmax = 0;
    std::size_t alokacji = 0;
    // The start of an MD5 of the ranked list's fingerprints in their order:
    // a change of the engine that should leave every result alone shows
    // here if it does not.
    QString odcisk;
};

// One search on a fresh base schedule of the shop, from seed 1.
TWynikSzukania Szukaj(const TSzukanie& s)
{
    O_S->li = 0;
    O_S->Stop = false;
    RandSeed = 1;
    auto wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
    TListaHarmonogramow tl;
    std::unique_ptr<TAlgorytm> a = s.utworz();
    TWynikSzukania w;
    const std::size_t alokacjiPrzed = g_alokacje;
    w.ms = Czas([&] { a->Harmonogramowanie(wh, tl); });
    w.alokacji = g_alokacje - alokacjiPrzed;
    w.rozwiazan = O_S->li;
    w.najlepszyCmax = std::numeric_limits<int32_t>::max();
    QCryptographicHash odciski(QCryptographicHash::Md5);
    for (const auto& h : tl) {
        w.najlepszyCmax = std::min(w.najlepszyCmax, h->ObowiazujeDo);
        odciski.addData(h->MD5str.toUtf8());
    }
    w.odcisk = QString::fromLatin1(odciski.result().toHex().left(8));
    HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
    return w;
}

// A search of a fixed budget run kRund times: every run builds the same
// schedules, and the least time stands, as this machine's speed swings
// from minute to minute and a short run takes the swing whole.
TWynikSzukania NajlepszyZRund(const TSzukanie& s)
{
    constexpr int kRund = 3;
    TWynikSzukania w = Szukaj(s);
    for (int i = 1; i < kRund; ++i)
        w.ms = std::min(w.ms, Szukaj(s).ms);
    return w;
}

// The stop of the progress window once `sekund` have passed, checked at
// every message pump of the search.
TWynikSzukania SzukajPrzez(const TSzukanie& s, double sekund)
{
    const auto start = std::chrono::steady_clock::now();
    const auto koniec = start + std::chrono::duration<double>(sekund);
    const TPumpHook poprzedni = SetPumpHook([koniec] {
        if (std::chrono::steady_clock::now() >= koniec)
            O_S->Stop = true;
    });
    s.budzet(0);
    const TWynikSzukania w = Szukaj(s);
    SetPumpHook(poprzedni);
    return w;
}

// The shop searched: the lower bound of its makespan and its operation
// fields.
struct TGniazdo {
    int32_t dolne = 0;
    int32_t pol = 0;
};

void Drukuj(const char* skala, const TWynikSzukania& w, const TGniazdo& g, double bazowyMsNaRozwiazanie)
{
    const double msNaRozwiazanie = w.ms / std::max(1, w.rozwiazan);
    const double alokacjiNaPole =
        static_cast<double>(w.alokacji) / std::max(1.0, static_cast<double>(w.rozwiazan) * g.pol);
    std::printf("  %-4s %8d %10.0f %12.1f %10.3f %9d %7.3f %9s %12.2f   (%.2fx the 1x time per schedule)\n", skala,
                w.rozwiazan, w.ms, 1000.0 * w.rozwiazan / w.ms, msNaRozwiazanie, w.najlepszyCmax,
                static_cast<double>(w.najlepszyCmax) / g.dolne, qPrintable(w.odcisk), alokacjiNaPole,
                msNaRozwiazanie / bazowyMsNaRozwiazanie);
}

// The heap allocations of one copy of the base schedule, per field: what
// every schedule of a search starts from and keeps.
double AlokacjeKopii(const TGniazdo& g)
{
    constexpr int32_t kKopii = 10;
    auto wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
    const std::size_t przed = g_alokacje;
    for (int32_t i = 0; i < kKopii; ++i)
        HistoriaRS()->UtworzHarmonogramRS(wh.get()).reset();
    return static_cast<double>(g_alokacje - przed) / (kKopii * static_cast<double>(g.pol));
}

void Naglowek(const char* budzet)
{
    std::printf("  %s\n  %-4s %8s %10s %12s %10s %9s %7s %9s %12s\n", budzet, "", "rated", "ms", "rated/s",
                "ms/sched", "best Cmax", "/LB", "list MD5", "allocs/field");
}

// Whether the search s is the one named on the command line (its name up to
// the first space), or no search was named.
bool Wybrane(const TSzukanie& s, const char* wybrane)
{
    if (!wybrane)
        return true;
    const std::string nazwa = s.nazwa;
    return nazwa.substr(0, nazwa.find(' ')) == wybrane;
}

// The rows of a search, or with profil one search of that many schedules.
void Wiersze(const TSzukanie& s, const TGniazdo& dolne, int32_t profil)
{
    if (profil > 0) {
        s.budzet(profil);
        const TWynikSzukania w = Szukaj(s);
        Drukuj("", w, dolne, w.ms / std::max(1, w.rozwiazan));
        return;
    }
    Naglowek("budget: schedules, the least time of three runs");
    double bazowy = 0;
    for (int32_t skala : {1, 2, 4}) {
        s.budzet(kSchedulesAt1x * skala);
        const TWynikSzukania w = NajlepszyZRund(s);
        if (skala == 1)
            bazowy = w.ms / std::max(1, w.rozwiazan);
        Drukuj((std::to_string(skala) + "x").c_str(), w, dolne, bazowy);
    }
    Naglowek("budget: wall time, ended by Stop");
    for (int32_t skala : {1, 2, 4}) {
        const TWynikSzukania w = SzukajPrzez(s, kSecondsAt1x * skala);
        if (skala == 1)
            bazowy = w.ms / std::max(1, w.rozwiazan);
        Drukuj((std::to_string(skala) + "x").c_str(), w, dolne, bazowy);
    }
}

// The first search on a shop grows the process's heap to what a ranked
// list of kept schedules holds, page by page; every later search reuses it,
// as a planner's session does after its first search. That search runs
// once before the rows, and its time is shown on its own line.
void Rozgrzewka(const TGniazdo& g)
{
    const TSzukanie& s = kSzukania[0];
    s.budzet(kSchedulesAt1x);
    const TWynikSzukania w = Szukaj(s);
    std::printf("the first search of the shop (%s, %d schedules, not in the rows) took %.0f ms, %.3f ms per "
                "schedule, %.2f allocations per field\n",
                s.nazwa, w.rozwiazan, w.ms, w.ms / std::max(1, w.rozwiazan),
                static_cast<double>(w.alokacji) / std::max(1.0, static_cast<double>(w.rozwiazan) * g.pol));
}

void Ksztalt(int32_t zlecen, int32_t stanowisk, const char* wybrane, int32_t profil)
{
    TRdzenPomiaru rdzen;
    // No window shows the report of these searches: nobody hears it.
    ReportWindowHook() = nullptr;
    ZainstalujReHarmonogramowanie();
    const TGniazdo dolne{ZbudujGniazdoKlasyczne(zlecen, stanowisk), zlecen * stanowisk};
    BazaKryteriow()->DodajDomyslneGrupyKryteriow();
    ProgramProdukcji()->WyznMinimalnychWskaznikow();
    BazaKryteriow()->DodajEksperta();
    O_S->RozmiarListyH = 100;
    O_S->UstawieniaINI.RandomUsunIdentyczneRozwiazania = true;
    std::printf("\njob shop %d x %d, lower bound of the makespan %d; a copy of the base schedule allocates %.2f "
                "times per field\n",
                zlecen, stanowisk, dolne.dolne, AlokacjeKopii(dolne));
    if (profil == 0)
        Rozgrzewka(dolne);
    for (const TSzukanie& s : kSzukania) {
        if (!Wybrane(s, wybrane))
            continue;
        std::printf("%s\n", s.nazwa);
        Wiersze(s, dolne, profil);
    }
    UsunReHarmonogramowanie();
}

} // namespace

// With arguments one search runs alone, to profile it: `A_OP` on both
// shops, `A_OP 20 15` on the 20 x 15 one only, `A_OP 20 15 50` there for
// 50 schedules only.
int main(int argc, char** argv)
{
    const char* wybrane = argc > 1 ? argv[1] : nullptr;
    const int32_t zlecen = argc > 3 ? std::atoi(argv[2]) : 0;
    const int32_t stanowisk = argc > 3 ? std::atoi(argv[3]) : 0;
    const int32_t profil = argc > 4 ? std::atoi(argv[4]) : 0;
    std::printf("searches from seed 1: %d schedules or %.0f s at 1x\n", kSchedulesAt1x, kSecondsAt1x);
    if (zlecen > 0 && stanowisk > 0) {
        Ksztalt(zlecen, stanowisk, wybrane, profil);
        return 0;
    }
    Ksztalt(10, 10, wybrane, 0);
    Ksztalt(20, 15, wybrane, 0);
    return 0;
}
