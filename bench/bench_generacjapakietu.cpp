// Runs the thirteen priority rules of the algorithm base on the model that
// the rescheduling package generates, at a planner's scale: 50 workstations
// on the generated calendar, 50 processes of 10 operations, each operation
// on 4 workstations, 5 competence groups of 25 workers, operations that
// follow each other without overlap, and 250, 500, 1,000 and 2,000 orders of
// one piece (2,500 to 20,000 operation fields), the generator seeded alike
// at every size. Each size runs with human-resource planning on (as a
// package start without the setting in its INI file reads it), then off.
//
// For every rule it prints the processor time of one schedule per operation
// field, the least of three runs, as this machine's speed swings from
// minute to minute (it should stay about the same from row to row: the work
// per field does not grow with the schedule), the fields left unplaced and the fields
// that start before an earlier operation of their process ends (counted here,
// apart from the validation), and whether the validation passed; on the
// error stream, the repetitions of the computations' passes per field and
// those taken back. A last table shows the random search over orders on the
// same models, as schedules per second.
//
// Rows can be run alone: `bench_generacjapakietu 1000` runs the 1,000
// orders only, `bench_generacjapakietu 1000 A5` one rule of it, and `on` or
// `off` among the arguments one setting of human-resource planning.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <memory>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/licznikisilnika.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "platform/random.h"
#include "pomiar.h"
#include "danepomiarow.h"
#include "modelpakietu.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"


namespace {

constexpr int32_t kZlecenia[] = {250, 500, 1000, 2000};
constexpr int kRund = 3;

double CzasProcesora()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e6;
}

struct TPomiarReguly {
    double ms = 0;
    int32_t pol = 0;
    int32_t nieustawione = 0;
    int32_t przedPoprzednikami = 0;
    bool poprawny = false;
    int32_t cmax = 0;
    QString odcisk;
    TLicznikiSilnika liczniki;
};

// Placed fields of the process that start before the fields of the earlier
// operations end (the process lists its fields operation by operation).
int32_t PolaPrzedPoprzednikami(const THProces& hp)
{
    int32_t ile = 0;
    int32_t koniecPoprzednich = 0;
    int32_t koniecBiezacej = 0;
    const TOperacjaZlec* biezaca = nullptr;
    for (const auto& pole : hp.ListaHPol) {
        if (!pole->Ustawione)
            continue;
        if (pole->wOperacjiZ != biezaca) {
            koniecPoprzednich = std::max(koniecPoprzednich, koniecBiezacej);
            biezaca = pole->wOperacjiZ;
        }
        if (pole->tRozp() < koniecPoprzednich)
            ++ile;
        koniecBiezacej = std::max(koniecBiezacej, pole->tZak);
    }
    return ile;
}

void Policz(const THarm_RS& wh, TPomiarReguly& p)
{
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow) {
            for (const auto& pole : hp->ListaHPol) {
                ++p.pol;
                if (!pole->Ustawione)
                    ++p.nieustawione;
            }
            p.przedPoprzednikami += PolaPrzedPoprzednikami(*hp);
        }
}

// The schedules of the algorithm from a fresh schedule of the programme,
// their processor time and the figures of the first of them.
TPomiarReguly Harmonogram(TAlgorytm& algorytm, std::size_t* harmonogramow = nullptr)
{
    THistoriaRS& historia = *HistoriaRS();
    TPomiarReguly p;
    TListaHarmonogramow tl;
    LicznikiSilnika() = {};
    const double start = CzasProcesora();
    std::unique_ptr<THarm_RS> wh = historia.UtworzHarmonogramRS(nullptr);
    algorytm.Harmonogramowanie(wh, tl);
    p.ms = CzasProcesora() - start;
    p.liczniki = LicznikiSilnika();
    if (!tl.empty()) {
        p.poprawny = tl.front()->Poprawny;
        p.cmax = tl.front()->ObowiazujeDo;
        p.odcisk = tl.front()->MD5str.left(8);
        Policz(*tl.front(), p);
    }
    if (harmonogramow)
        *harmonogramow = tl.size();
    historia.ListaHarmonogramowTymczasowa2.clear();
    return p;
}

// A rule's figures with the least processor time of kRund schedules; every
// run gives the same schedule.
TPomiarReguly NajlepszyZRund(TAlgorytm& regula)
{
    TPomiarReguly p = Harmonogram(regula);
    for (int i = 1; i < kRund; ++i)
        p.ms = std::min(p.ms, Harmonogram(regula).ms);
    return p;
}

// The random search over orders alone, for kIteracji schedules.
void ZmierzPrzeszukiwanie()
{
    constexpr int32_t kIteracji = 10;
    Ustawienia_INI& u = O_S->UstawieniaINI;
    for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
        u.*p = false;
    u.Algorithm_Random = true;
    u.Random_Operacje = false;
    u.RandomLiczbaIteracji = kIteracji;
    TBazaAlgorytmow& baza = *BazaAlgorytmow();
    baza.TworzenieListyAlgorytmow();
    std::size_t harmonogramow = 0;
    const TPomiarReguly p = Harmonogram(*baza.ListaAlgorytmow.front(), &harmonogramow);
    std::printf("random search over orders: %zu schedules kept of %d in %.0f ms CPU, %.2f schedules/s, best %s\n",
                harmonogramow, kIteracji, p.ms, 1000.0 * kIteracji / p.ms, p.poprawny ? "valid" : "NOT VALID");
}

void ZmierzReguly(int32_t zlecen, bool pracownicy, const char* tylkoRegula)
{
    const double model = Czas([&] { ZbudujModelPakietu(zlecen, pracownicy); });
    TBazaAlgorytmow& baza = *BazaAlgorytmow();
    baza.TworzenieListyAlgorytmow();
    std::printf("\n%d orders, human-resource planning %s (the model built in %.0f ms; CPU the least of %d runs)\n%-8s %10s %12s %12s %10s %12s %7s %31s %9s %8s %28s\n",
                zlecen, pracownicy ? "on" : "off", model, kRund, "rule", "fields", "CPU ms", "us/field", "unplaced", "before pred", "valid",
                "per field: tries obstacles commits copies", "makespan", "MD5", "per try: listings slots");
    for (const auto& regula : baza.ListaAlgorytmow) {
        if (tylkoRegula && regula->Code != QLatin1String(tylkoRegula) && regula->Name != QLatin1String(tylkoRegula))
            continue;
        const TPomiarReguly p = NajlepszyZRund(*regula);
        const double pol = p.pol ? p.pol : 1.0;
        const double prob = p.liczniki.Proby ? static_cast<double>(p.liczniki.Proby) : 1.0;
        std::printf("%-8s %10d %12.0f %12.1f %10d %12d %7s %17.2f %9.2f %7.2f %6.2f %9d %8s %19.2f %8.1f\n",
                    qPrintable(regula->Name), p.pol, p.ms, 1000.0 * p.ms / pol, p.nieustawione, p.przedPoprzednikami,
                    p.poprawny ? "yes" : "NO", static_cast<double>(p.liczniki.Proby) / pol,
                    static_cast<double>(p.liczniki.Ograniczenia) / pol,
                    static_cast<double>(p.liczniki.Zatwierdzenia) / pol,
                    static_cast<double>(p.liczniki.PrzebudowyList) / pol, p.cmax, qPrintable(p.odcisk),
                    static_cast<double>(p.liczniki.Listowania) / prob,
                    static_cast<double>(p.liczniki.TerminyListowan) / prob);
        // Apart from the table, whose columns are compared from run to run.
        std::fprintf(stderr, "%-8s per field: repetitions %.2f taken back %.2f, group join slots %.0f\n",
                     qPrintable(regula->Name), static_cast<double>(p.liczniki.Powtorzenia) / pol,
                     static_cast<double>(p.liczniki.CofnietePowtorzenia) / pol,
                     static_cast<double>(p.liczniki.TerminyZlaczenGrup) / pol);
        std::fflush(stdout);
    }
    if (!tylkoRegula)
        ZmierzPrzeszukiwanie();
}

// The arguments, in any order: a number of orders, `on` or `off` for
// human-resource planning, a rule's name or code.
struct TArgumenty {
    int32_t zlecen = 0;
    const char* regula = nullptr;
    std::vector<bool> pracownicy{true, false};
};

TArgumenty Argumenty(int argc, char** argv)
{
    TArgumenty a;
    for (int i = 1; i < argc; ++i) {
        const QLatin1String arg(argv[i]);
        if (arg == QLatin1String("on") || arg == QLatin1String("off"))
            a.pracownicy = {arg == QLatin1String("on")};
        else if (std::atoi(argv[i]) > 0)
            a.zlecen = std::atoi(argv[i]);
        else
            a.regula = argv[i];
    }
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    const TArgumenty a = Argumenty(argc, argv);
    TRdzenPomiaru rdzen;
    ZainstalujReHarmonogramowanie();
    std::vector<int32_t> rozmiary(std::begin(kZlecenia), std::end(kZlecenia));
    if (a.zlecen > 0)
        rozmiary = {a.zlecen};
    for (const int32_t zlecen : rozmiary)
        for (const bool pracownicy : a.pracownicy)
            ZmierzReguly(zlecen, pracownicy, a.regula);
    UsunReHarmonogramowanie();
    return 0;
}
