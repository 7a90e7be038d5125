// Times the bounds placement asks for every field: the earliest start and
// the latest end (UstalMinTRozp, UstalMaxTZak, in test mode), the overlap
// end towards the next field, the processing done before a moment and the
// moment of an amount, and the start of every process, on a placed schedule
// of 10,000 orders of 10 operations (100,000 fields) at 1x, then 2x and 4x,
// over 20 workstations. Each walks only a field's neighbours, so the time
// per field should stay about the same from row to row. The bounds are
// timed once with no message pump and once with the program's event-loop
// pump installed, idle.
#include <QCoreApplication>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "pomiar.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/terminygraniczne.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zazebienie.h"

namespace {

constexpr int32_t kStanowisk = 20;
constexpr int32_t kProcesow = 50;
constexpr int32_t kOperacji = 10;

// 50 processes of 10 operations on random workstations, every third
// letting the next one start at half its work; orders of 1 to 20 pieces.
void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t zlecen)
{
    pp.Czyszczenie();
    for (int32_t p = 0; p < kProcesow; ++p) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < kOperacji; ++o) {
            TOperacjaTech* op = proces->DodajOperacje(true);
            TWariantOperacji* w =
                op->DodajUsunWariant(sp.ListaStanowisk[static_cast<std::size_t>(Random(kStanowisk))].get(), true);
            w->t = 1 + Random(20);
            if (o % 3 == 0)
                w->NastepnaPoProcentach = 50;
        }
    }
    for (int32_t i = 0; i < zlecen; ++i) {
        TZlecenieProd* z =
            pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(kProcesow))].get(), nullptr, true);
        z->LiczbaSztuk_wZleceniu = 1 + Random(20);
    }
}

// Places every field forward, order by order, behind the field before it
// and the last field of its workstation, with a complement over its span.
void Rozmiesc(THarm_RS& wh, std::vector<THPole*>& pola)
{
    std::map<THStanowisko*, int32_t> wolne;
    for (const auto& hz : wh.ListaHZlecen) {
        for (const auto& hp : hz->ListaHProcesow) {
            int32_t koniec = 0;
            for (const auto& pole : hp->ListaHPol) {
                THStanowisko* whs = HStanowiskoByIDStanowiska(wh, StanowiskoHPola(*pole)->Id);
                const int32_t praca = hz->LiczbaSztuk * pole->wWariantu->t;
                const int32_t start = std::max(koniec, wolne[whs]);
                pole->SettRozp(start);
                pole->tZak = start + praca;
                pole->tjZuzyty = praca;
                pole->Ustawione = true;
                pole->wHStanowiska = whs;
                whs->ListaHPol.push_back(pole.get());
                whs->DodajUzupelnienie(pole.get(), nullptr);
                koniec = wolne[whs] = pole->tZak;
                pola.push_back(pole.get());
            }
        }
    }
}

struct TPomiary {
    double granice = 0;
    double graniceZPompa = 0;
    double zazebienie = 0;
    double zuzycie = 0;
    double procesy = 0;
    std::size_t pol = 0;
};

int64_t suma = 0;

double Granice(THarm_RS& wh, const std::vector<THPole*>& pola)
{
    return Czas([&] {
        for (THPole* pole : pola) {
            suma += UstalMinTRozp(wh, *pole, true).TBegin;
            suma += UstalMaxTZak(wh, *pole, true);
        }
    });
}

TPomiary Zmierz(int32_t skala)
{
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), 10000 * skala);
    THistoriaRS& historia = *HistoriaRS();
    historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr));
    THarm_RS& wh = *historia.HistoriaZmianHarmonogramu.back();
    std::vector<THPole*> pola;
    Rozmiesc(wh, pola);

    TPomiary w;
    w.pol = pola.size();
    w.granice = Granice(wh, pola);
    InstallEventLoopPump();
    w.graniceZPompa = Granice(wh, pola);
    SetPumpHook({});
    w.zazebienie = Czas([&] {
        for (THPole* pole : pola)
            if (const THPole* nastepne = NastepneWProcesie(*pole))
                suma += pole->TZakonczeniaZaz(*nastepne) + MinimalnyTRozpHPola(*nastepne);
    });
    w.zuzycie = Czas([&] {
        for (THPole* pole : pola) {
            suma += TjZuzytyDo(*pole->wHProcesu, *pole, pole->tRozp() + 1);
            suma += TerminWkonaniaWartosciTj(*pole->wHProcesu, *pole, 1);
        }
    });
    w.procesy = Czas([&] {
        for (const auto& hz : wh.ListaHZlecen)
            suma += hz->TerminRozpoczeciaReczywisty() + hz->Cj();
    });
    historia.Czyszczenie();
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    UtworzO_S();
    O_S->KonstruktoryRPX();
    RandSeed = 1;
    for (int32_t i = 0; i < kStanowisk; ++i)
        SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
    std::printf("orders of 10 operations over %d workstations, 10,000 orders at 1x\n", kStanowisk);
    std::map<int32_t, TPomiary> pomiary;
    for (int32_t skala : {1, 2, 4})
        pomiary[skala] = Zmierz(skala);
    const std::pair<const char*, double TPomiary::*> kolumny[] = {
        {"earliest start and latest end, no pump", &TPomiary::granice},
        {"earliest start and latest end, event-loop pump idle", &TPomiary::graniceZPompa},
        {"overlap end and smallest start after a disturbance", &TPomiary::zazebienie},
        {"work done before a moment, moment of an amount", &TPomiary::zuzycie},
        {"order completion and real start (per field)", &TPomiary::procesy}};
    for (const auto& [nazwa, pole] : kolumny) {
        std::printf("\n%s\n", nazwa);
        DrukujSkalowanie("fields", [&, pole = pole](int32_t skala) {
            return TWynik{pomiary[skala].*pole, pomiary[skala].pol};
        });
    }
    std::printf("\n(checksum %lld)\n", static_cast<long long>(suma));
    ZwolnijO_S();
    return 0;
}
