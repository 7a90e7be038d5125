// Runs the thirteen priority rules of the algorithm base on job shops of the
// classic shapes, 10 jobs on 10 machines and 20 jobs on 15 machines, built
// as a planner builds them through the model's adders: each job is an order
// of one piece of a process of one operation per machine, each operation
// with one variant on a machine of its own in a seeded order and a seeded
// unit time of 1 to 99, no set-ups, machines without calendars. The jobs
// are then doubled and doubled again on the same machines (2x, 4x).
//
// For every rule it prints the makespan of its schedule, the makespan over
// the lower bound (the longest job, the busiest machine) and the schedules
// built and rated per second (each from a fresh schedule of the programme,
// through the common final procedure; "!" marks a schedule that failed its
// validation), with the time per operation field:
// that should not grow faster than the fields do. The last columns are the
// engine's counters of one schedule per field (placements worked out,
// constraints stepped over) and per placement (free-slot listings, slots
// handed over): where a field's cost grows with the shop, they say what it
// crosses.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "coverage/licznikisilnika.h"
#include "danepomiarow.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tbazaalgorytmow.h"
#include "pomiar.h"

namespace {

struct TKsztalt {
    const char* nazwa;
    int32_t zadan;
    int32_t maszyn;
};

constexpr TKsztalt kKsztalty[] = {{"10x10", 10, 10}, {"20x15", 20, 15}};

// Enough schedules of each rule for a steady rate on the smallest shop.
constexpr int32_t kHarmonogramow = 20;
constexpr int32_t kRund = 3;

// The shop of that shape (ZbudujGniazdoKlasyczne) in an emptied model, rated
// through the default criteria groups; returns its lower bound.
int64_t ZbudujGniazdo(int32_t zadan, int32_t maszyn)
{
    O_S->RPX_LikwidacjaStrukturObiektowych();
    BazaKryteriow()->DodajDomyslneGrupyKryteriow();
    RandSeed = 1;
    return ZbudujGniazdoKlasyczne(zadan, maszyn);
}

struct TPomiarReguly {
    int32_t cmax = 0;
    bool poprawny = false;
    double ms = 0;
    // The start of the schedule's fingerprint: a change of the engine that
    // should leave every result alone shows here if it does not.
    QString odcisk;
    // Of the warm-up schedule alone.
    TLicznikiSilnika liczniki;
};

// One schedule of the rule from a fresh schedule of the programme.
void Harmonogram(TAlgorytm& regula, TPomiarReguly& p)
{
    THistoriaRS& historia = *HistoriaRS();
    TListaHarmonogramow tl;
    std::unique_ptr<THarm_RS> wh = historia.UtworzHarmonogramRS(nullptr);
    regula.Harmonogramowanie(wh, tl);
    p.cmax = tl.empty() ? 0 : tl.front()->ObowiazujeDo;
    p.poprawny = !tl.empty() && tl.front()->Poprawny;
    p.odcisk = tl.empty() ? QString() : tl.front()->MD5str.left(8);
    historia.ListaHarmonogramowTymczasowa2.clear();
}

// After one schedule to warm up, the best of kRund rounds of harmonogramow
// schedules of the rule (the machine may be busy with other work); the
// makespan of the last one.
TPomiarReguly Zmierz(TAlgorytm& regula, int32_t harmonogramow)
{
    TPomiarReguly p;
    LicznikiSilnika() = {};
    Harmonogram(regula, p);
    p.liczniki = LicznikiSilnika();
    for (int32_t runda = 0; runda < kRund; ++runda) {
        const double ms = Czas([&] {
            for (int32_t i = 0; i < harmonogramow; ++i)
                Harmonogram(regula, p);
        });
        p.ms = runda == 0 ? ms : std::min(p.ms, ms);
    }
    return p;
}

void WlaczReguly(Ustawienia_INI& u)
{
    for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
        u.*p = true;
    u.MetodaSortowaniaProcesowPoprzednikow = QStringLiteral("LuzCPM");
}

// One rule alone at one scale, for a profiler: a single schedule after the
// warm-up one.
struct TWybor {
    const char* regula = nullptr;
    int32_t skala = 0;
};

bool Wybrana(const TAlgorytm& regula, int32_t skala, const TWybor& w)
{
    return (!w.regula || regula.Name == QLatin1String(w.regula)) && (w.skala == 0 || skala == w.skala);
}

void ZmierzKsztalt(const TKsztalt& k, const TWybor& wybor)
{
    std::printf("\n%s job shop (jobs x machines), the best of %d rounds of %d schedules per rule and scale\n", k.nazwa,
                kRund, kHarmonogramow);
    std::printf("%-8s %-6s %10s %9s %7s %12s %12s   %-26s %-8s %s\n", "rule", "scale", "fields", "Cmax", "LB",
                "Cmax/LB", "sched/s", "us/field (x the 1x figure)", "MD5",
                "per field: tries obstacles  per try: listings slots");
    std::map<QString, double> bazowe;
    for (int32_t skala : {1, 2, 4}) {
        const int32_t zadan = k.zadan * skala;
        const int64_t dolne = ZbudujGniazdo(zadan, k.maszyn);
        const auto pol = static_cast<double>(zadan) * k.maszyn;
        TBazaAlgorytmow& baza = *BazaAlgorytmow();
        baza.TworzenieListyAlgorytmow();
        for (const auto& regula : baza.ListaAlgorytmow) {
            if (!Wybrana(*regula, skala, wybor))
                continue;
            const int32_t harmonogramow = wybor.regula ? 1 : kHarmonogramow;
            const TPomiarReguly p = Zmierz(*regula, harmonogramow);
            const double naPole = 1000.0 * p.ms / harmonogramow / pol;
            if (skala == 1)
                bazowe[regula->Code] = naPole;
            const double prob = p.liczniki.Proby ? static_cast<double>(p.liczniki.Proby) : 1.0;
            std::printf("%-8s %-6s %10.0f %8d%1s %7lld %12.3f %12.1f   %-26s %-8s %16.2f %9.2f %18.2f %6.1f\n",
                        qPrintable(regula->Name),
                        (std::to_string(skala) + "x").c_str(), pol, p.cmax, p.poprawny ? "" : "!",
                        static_cast<long long>(dolne),
                        static_cast<double>(p.cmax) / static_cast<double>(dolne),
                        1000.0 * harmonogramow / p.ms,
                        QString::asprintf("%.3f (%.2fx)", naPole, naPole / bazowe[regula->Code]).toUtf8().constData(),
                        qPrintable(p.odcisk), static_cast<double>(p.liczniki.Proby) / pol,
                        static_cast<double>(p.liczniki.Ograniczenia) / pol,
                        static_cast<double>(p.liczniki.Listowania) / prob,
                        static_cast<double>(p.liczniki.TerminyListowan) / prob);
        }
    }
}

} // namespace

// With arguments one rule runs alone, one schedule a round, to profile it:
// `EDD` at every scale of both shops, `EDD 20x15 4` on that shop at 4x.
int main(int argc, char** argv)
{
    TWybor wybor;
    wybor.regula = argc > 1 ? argv[1] : nullptr;
    const char* ksztalt = argc > 2 ? argv[2] : nullptr;
    wybor.skala = argc > 3 ? std::atoi(argv[3]) : 0;
    TRdzenPomiaru rdzen;
    ZainstalujReHarmonogramowanie();
    WlaczReguly(O_S->UstawieniaINI);
    for (const TKsztalt& k : kKsztalty)
        if (!ksztalt || std::string(ksztalt) == k.nazwa)
            ZmierzKsztalt(k, wybor);
    UsunReHarmonogramowanie();
    return 0;
}
