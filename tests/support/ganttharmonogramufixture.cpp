#include "support/ganttharmonogramufixture.h"

#include "app/ganttseries.h"
#include "app/obslugaT.h"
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
    if (HistoriaRS())
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    ReleaseGanttChartState();
    HarmonogramRecznyTest::TearDown();
}

TUzupelnienieHPola& GanttHarmonogramuTest::Uzup(THZasob& zasob, THPole& pole)
{
    return *ZnajdzUzupelnienieHPola(zasob, pole).front();
}

void GanttHarmonogramuTest::UstawTyp(THStanowisko& whs, THPole& pole, uint16_t typ)
{
    for (TUzupelnienieHPola* wuz : ZnajdzUzupelnienieHPola(whs, pole))
        for (std::size_t i = 0; i < wuz->ListaZajmowanychTerminow.size(); ++i)
            wuz->ZmienTermin(i, [typ](TTermin& t) { t.Typ = typ; });
}

} // namespace zorv::test
