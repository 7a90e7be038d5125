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
#include <vector>

#include "danepomiarow.h"
#include "platform/pump.h"
#include "pomiar.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/terminygraniczne.h"
#include "schedule/zazebienie.h"

namespace {

// Every third operation lets the next one start at half its work; orders
// of 1 to 20 pieces.
void ZbudujProgramZZazebieniem(int32_t zlecen)
{
    ZbudujProgram(
        zlecen,
        [](TOperacjaTech& op, int32_t o) {
            TWariantOperacji* w = DodajLosowyWariant(op);
            if (o % 3 == 0)
                w->NastepnaPoProcentach = 50;
        },
        [](TZlecenieProd& z) { z.LiczbaSztuk_wZleceniu = 1 + Random(20); });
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
    ZbudujProgramZZazebieniem(10000 * skala);
    THarm_RS& wh = HarmonogramProgramu();
    // Forward, order by order, each field with its work consumed.
    RozmiescKolejno(wh, ZleceniaHarmonogramu(wh), [](THPole& pole, TUzupelnienieHPola&, int32_t praca) { pole.tjZuzyty = praca; });
    const std::vector<THPole*> pola = PolaHarmonogramu(wh);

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
    HistoriaRS()->Czyszczenie();
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TRdzenPomiaru rdzen;
    DodajStanowiska();
    std::printf("orders of 10 operations over %d workstations, 10,000 orders at 1x\n", kStanowisk);
    DrukujKolumny(ZmierzWSkalach(Zmierz),
                  {{"earliest start and latest end, no pump", &TPomiary::granice},
                   {"earliest start and latest end, event-loop pump idle", &TPomiary::graniceZPompa},
                   {"overlap end and smallest start after a disturbance", &TPomiary::zazebienie},
                   {"work done before a moment, moment of an amount", &TPomiary::zuzycie},
                   {"order completion and real start (per field)", &TPomiary::procesy}});
    std::printf("\n(checksum %lld)\n", static_cast<long long>(suma));
    return 0;
}
