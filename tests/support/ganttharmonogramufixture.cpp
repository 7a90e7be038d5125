/*
 * Puts a chart window on top of the hand-made schedule of the base fixture. SetUp needs the base
 * first, because the workstations whs1_ and whs2_ come from it; TearDown runs the other way round
 * and lets go of the chart before the schedule. ListaKopii passes its copies through the history
 * to the window.
 */
#include "support/ganttharmonogramufixture.h"

#include "app/ganttseries.h"
#include "app/listyharmonogramow.h"
#include "app/obslugaT.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/thistoriars.h"
#include "schedule/thstanowisko.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"

namespace zorv::test {

void GanttHarmonogramuTest::SetUp()
{
    HarmonogramRecznyTest::SetUp();
    ReleaseGanttChartState();
    OtworzOkno<TStanForm_k3>().Chart1.SetClientSize(QSize(600, 400));
    for (THStanowisko* whs : {whs1_, whs2_})
        for (THPole* pole : whs->ListaHPol)
            UstawTyp(*whs, *pole, 1);
}

void GanttHarmonogramuTest::TearDown()
{
    // The history may be gone by now, hence the check. Its pointer to the displayed schedule is
    // cleared before the base fixture takes the schedules down.
    if (HistoriaRS())
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    ReleaseGanttChartState();
    HarmonogramRecznyTest::TearDown();
}

void GanttHarmonogramuTest::ListaKopii(int n)
{
    // Changes wh_ itself, and the mark stays after the call. It has to come before the copying
    // below.
    for (const auto& hz : wh_.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol)
                pole->Ustawione = true;
    TListaHarmonogramow lista;
    for (int i = 0; i < n; ++i) {
        lista.push_back(HistoriaRS()->UtworzHarmonogramRS(&wh_));
        lista.back()->KomentarzKrotki = QStringLiteral("v%1").arg(i);
    }
    HistoriaRS()->SetBiezacaListaHarmonogramow(std::move(lista));
    // Read back from the history, because lista was moved into it.
    ListaHarmonogramowDoOknaHarmonogramu(HistoriaRS()->BiezacaListaHarmonogramow());
}

TUzupelnienieHPola& GanttHarmonogramuTest::Uzup(THZasob& zasob, THPole& pole)
{
    // The field must have a complement on this resource: front() of an empty result is undefined.
    return *ZnajdzUzupelnienieHPola(zasob, pole).front();
}

void GanttHarmonogramuTest::UstawTyp(THStanowisko& whs, THPole& pole, uint16_t typ)
{
    // Covers all complements of the field on the workstation and all their slots; Typ alone
    // changes, the times stay.
    for (TUzupelnienieHPola* wuz : ZnajdzUzupelnienieHPola(whs, pole))
        for (std::size_t i = 0; i < wuz->ListaZajmowanychTerminow.size(); ++i)
            wuz->ZmienTermin(i, [typ](TTermin& t) { t.Typ = typ; });
}

} // namespace zorv::test
