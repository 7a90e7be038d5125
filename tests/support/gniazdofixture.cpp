/*
 * Builds a small production model and, on demand, one schedule from it. The look-ups are chained:
 * HPole asks HProces, which asks HZlecenie, which asks Harmonogram, so even looking up a field
 * creates the schedule if there is none. The schedule is then kept in wh_ and not rebuilt here, so
 * all orders have to be added before the first look-up.
 */
#include "support/gniazdofixture.h"

#include <stdexcept>

#include "app/obslugaT.h"
#include "coverage/tmapaterminow.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/thistoriars.h"

namespace zorv::test {

void GniazdoTest::SetUp()
{
    HarmonogramTest::SetUp();
    O_S->Stop = false;
    O_S->PlanowanieOperacjiPrzypietych = false;
    O_S->PlanowanieOperacjiZablokowanych = false;
    O_S->UstawieniaINI.UseHRPlanning = true;
    O_S->UstawieniaINI.UseSetupTimes = false;
}

void GniazdoTest::TearDown()
{
    // wh_ is null if the test never asked for a schedule. The coverage map goes first, as freeing
    // it takes the schedule that holds it.
    if (wh_) {
        ZwolnijMapeTerminow(*wh_);
        wh_.reset();
    }
    // O_S outlives the test, so the run flags are cleared here as well as in SetUp.
    O_S->Stop = false;
    O_S->PlanowanieOperacjiPrzypietych = false;
    O_S->PlanowanieOperacjiZablokowanych = false;
    HarmonogramTest::TearDown();
}

TZlecenieProd* GniazdoTest::Zlecenie(const std::vector<TOperacjaModelu>& operacje, int32_t sztuk)
{
    return Zlecenie(DodajProcesOperacji(Program(), operacje), sztuk);
}

TZlecenieProd* GniazdoTest::Zlecenie(TProcesTech* glowny, int32_t sztuk)
{
    TZlecenieProd* z = Program().DodajZlecenieP(glowny, nullptr, true);
    z->LiczbaSztuk_wZleceniu = sztuk;
    z->LiczbaSztuk_wPartii = sztuk;
    return z;
}

GniazdoTest::TGniazdo GniazdoTest::ZbudujGniazdo(bool zGrupa)
{
    TGniazdo g;
    g.ws = DodajStanowiska(System(), 3);
    g.grupa = DodajGrupe(System(), 2);
    // Stays empty without zGrupa, and the last operation of the third order then requires no
    // worker.
    std::vector<TWymaganieModelu> wymagania;
    if (zGrupa)
        wymagania.push_back({g.grupa});
    g.zlecenia.push_back(Zlecenie({{{{g.ws[0], 3}}}, {{{g.ws[1], 2}}}, {{{g.ws[2], 2}}}}));
    g.zlecenia.push_back(Zlecenie({{{{g.ws[1], 2}, {g.ws[2], 4}}}, {{{g.ws[2], 1}}}, {{{g.ws[0], 4}}}}));
    g.zlecenia.push_back(Zlecenie({{{{g.ws[2], 3}}}, {{{g.ws[0], 2}}, wymagania}}));
    return g;
}

THarm_RS& GniazdoTest::Harmonogram()
{
    if (!wh_)
        wh_ = HistoriaRS()->UtworzHarmonogramRS(nullptr);
    return *wh_;
}

THZlecenie& GniazdoTest::HZlecenie(const TZlecenieProd* z)
{
    for (const auto& hz : Harmonogram().ListaHZlecen)
        if (hz->wZleceniaP == z)
            return *hz;
    // Thrown instead of returning null, so a test that asks for an unscheduled order stops with
    // its Id in the message.
    throw std::logic_error("no scheduled order of " + z->Id.toStdString());
}

THProces& GniazdoTest::HProces(const TZlecenieProd* z, const TProcesTech* p)
{
    THZlecenie& hz = HZlecenie(z);
    if (!p)
        return *hz.wHProcesuGlownego;
    // Scheduled processes without an order process are passed over, as they have no technological
    // process to compare.
    for (const auto& hp : hz.ListaHProcesow)
        if (hp->wProcesuZ && hp->wProcesuZ->wProcesuT == p)
            return *hp;
    throw std::logic_error("no scheduled process of " + p->Id.toStdString());
}

THPole& GniazdoTest::HPole(const TZlecenieProd* z, int32_t i, const TProcesTech* p)
{
    // at() throws for a position past the end, and for a negative i too, since the cast turns it
    // into a huge index.
    return *HProces(z, p).ListaHPol.at(static_cast<size_t>(i));
}

} // namespace zorv::test
