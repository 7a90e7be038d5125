/*
 * Shows how a generation run is getting on. GeneratorStart resets the counters, the published
 * schedules and the chart, ProceduraTimera then redraws texts and chart tick by tick, and
 * GeneratorEnd stops the timer and passes on to the schedule window. Each tick reads what the
 * searches leave in O_S, BestSchedule, WorstSchedule and the convergence buffer.
 * ProgressTickCount, O_S->oldLi and ProgressRateText carry the state from one tick to the next.
 */
#include "app/postepgeneratora.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform9.h"
#include "app/stanform_k3.h"
#include "app/zegaryobliczen.h"
#include "generation/bufor.h"
#include "generation/wynikiwyszukiwania.h"
#include "model/tbazowa.h"
#include "platform/formatdatetime.h"
#include "platform/formatfloat.h"
#include "platform/pump.h"
#include "platform/tcolor.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/tharm_rs.h"

QString ProgressRateText;

namespace {

const QString kFormatLiczby = QStringLiteral("### ### ### ###");

QString Liczba(int64_t n)
{
    return FormatFloat(kFormatLiczby, static_cast<long double>(n));
}

// What the statistics show of one schedule.
struct TOpisWyniku {
    QString opis = QStringLiteral("brak");
    float ocena = 0;
    int64_t cmax = 0;
};

// A null schedule keeps the defaults, "brak" with rating and makespan 0.
TOpisWyniku OpisWyniku(const THarm_RS* wh)
{
    TOpisWyniku wynik;
    if (!wh)
        return wynik;
    wynik.opis = OpisShort(*wh, 60);
    wynik.ocena = wh->OcenaPorownawcza;
    wynik.cmax = wh->wskaznikiOceny.Cmax;
    return wynik;
}

// The makespan is passed apart from w because Statystyki may show 0 in place of the worst
// schedule's own value.
QString Wiersz(const QString& etykieta, const TOpisWyniku& w, int64_t cmax)
{
    return etykieta + FloatToStr(w.ocena) + QLatin1Char(' ') + w.opis + QStringLiteral("(Cmax:") +
           QString::number(cmax) + QLatin1Char(')');
}

void OdswiezTempo(int32_t sekundy)
{
    // The test also keeps the division from a zero divisor: tick 1 passes 0 seconds, tick 11
    // passes 1.
    ProgressRateText = sekundy < 1 ? QStringLiteral("obliczanie...")
                                   : QStringLiteral("\rśrednia liczba rozwiązań/sek: ") + Liczba(O_S->li / sekundy);
    // The current rate is the growth since the previous call, about a second ago: with li 5200,
    // oldLi 4000 and 4 seconds gone it is 1200, against an average of 1300. oldLi may be moved on
    // only afterwards.
    ProgressRateText += QStringLiteral("\rbieżąca liczba rozwiązań/sek: ") + Liczba(int64_t{O_S->li} - O_S->oldLi);
    O_S->oldLi = O_S->li;
}

QString Statystyki(const THarm_RS* best, const THarm_RS* worst)
{
    const TOpisWyniku najlepszy = OpisWyniku(best);
    const TOpisWyniku najgorszy = OpisWyniku(worst);
    // The worst makespan is read only beside a best schedule.
    const int64_t cmaxNajgorszego = best ? najgorszy.cmax : 0;
    QString tekst = QStringLiteral("Liczba przeanalizowanych rozwiązań: ") + Liczba(O_S->li) + QLatin1Char('\r') +
                    Wiersz(QStringLiteral("najlepsze: "), najlepszy, najlepszy.cmax) + QLatin1Char('\r') +
                    Wiersz(QStringLiteral("najgorsze: "), najgorszy, cmaxNajgorszego);
    if (!best)
        tekst.prepend(QStringLiteral("[trwa obliczanie] "));
    return tekst;
}

QString CzasObliczen(double uplynelo)
{
    // Time is counted in days, the fraction being the time of day: 1.25 gives 1 day and six hours.
    // A negative span is shown as zero.
    const double dni = std::trunc(std::max(uplynelo, 0.0));
    return QStringLiteral("Czas obliczeń: ") + QString::number(static_cast<int64_t>(dni)) +
           QStringLiteral(" dni, ") + TimeToStr(TDateTime(std::max(uplynelo, 0.0) - dni)) + ProgressRateText;
}

QString Etap()
{
    return O_S->CoJestTerazWykonywane + QStringLiteral(", ") + O_S->CoJestTerazWykonywane_szczegoly +
           QStringLiteral(" [") + QString::number(O_S->_poz) + QLatin1Char('/') + QString::number(O_S->_count) +
           QLatin1Char(']');
}

// The convergence chart is a few hundred pixels wide: more points than
// this add nothing to it, and drawing every point a fast search made would
// let a tick cost more than the tick is long, so that the run never gets to
// the Stop button's click.
constexpr std::size_t kPunktowWykresu = 500;

// At most kPunktowWykresu of the list's points, spread evenly over it, the
// first and the last always among them.
std::vector<TPunktSerii> Punkty(const std::vector<TPunktBufora>& lista, double skala, TColor kolor)
{
    std::vector<TPunktSerii> punkty;
    const std::size_t n = lista.size();
    const std::size_t ile = std::min(n, kPunktowWykresu);
    punkty.reserve(ile);
    for (std::size_t k = 0; k < ile; ++k) {
        // For 1000 points, k = 0, 1 and 499 take indexes 0, 2 and 999; with 500 or fewer every
        // point is taken. A single point needs its own case, as ile - 1 would be a zero divisor.
        const TPunktBufora& p = lista[ile < 2 ? n - 1 : k * (n - 1) / (ile - 1)];
        punkty.push_back({static_cast<double>(skala * p.x), p.y, kolor});
    }
    return punkty;
}

// The newest ratings as bars from x = 2 on, at most kPunktowWykresu of them.
std::vector<TPunktSerii> Slupki(const std::vector<TPunktBufora>& lista)
{
    // With 700 ratings od is 200, so the bars show ratings 200 to 699 at x = 2 to 501.
    const std::size_t od = lista.size() - std::min(lista.size(), kPunktowWykresu);
    std::vector<TPunktSerii> slupki;
    slupki.reserve(lista.size() - od);
    for (std::size_t i = od; i < lista.size(); ++i)
        slupki.push_back({static_cast<double>(i - od + 2), lista[i].y, RGBToColor(0, 255, 0)});
    return slupki;
}

void RysujBufor(BUFOR& bufor, TStanForm9* okno, bool pelnaSekunda)
{
    if (bufor.Lista.empty())
        return;
    if (okno) {
        okno->Series2.Assign(Slupki(bufor.Lista));
        // Squeezes the lines to the width of the bars: 20 new points after 4000 solutions give
        // 0.005, which puts x = 4000 at 20. Before the first solution the scale is 0.
        const double skala = O_S->li >= 1 ? static_cast<double>(bufor.Lista.size()) / O_S->li : 0;
        okno->Series3.Assign(Punkty(bufor.ListaMax, skala, RGBToColor(0, 0, 255)));
        okno->Series4.Assign(Punkty(bufor.ListaMin, skala, RGBToColor(255, 0, 0)));
    }
    // Five points or fewer stay and are drawn again with the next ones. Only Lista is emptied, so
    // the two lines keep their history. This happens without a window as well, which keeps the
    // list from growing.
    if (bufor.Lista.size() > 5 || pelnaSekunda)
        bufor.Lista.clear();
}

} // namespace

THakiPostepu& HakiPostepu()
{
    static THakiPostepu haki;
    return haki;
}

bool GeneratorStart()
{
    ZegaryDataModule1().Timer1.SetEnabled(true);
    TStanForm9& okno = OtworzOkno<TStanForm9>();
    O_S->Stop = false;
    O_S->li = 0;
    O_S->oldLi = 0;
    ProgressTickCount = 0;
    BestSchedule = nullptr;
    WorstSchedule = nullptr;
    // Must come from the same clock as in ProceduraTimera, which subtracts this value.
    O_S->StartSymulacji = TerazObliczen();
    O_S->SetShowForm9_Wersja(QStringLiteral("OknoGeneratora"));
    // RysujBufor leaves the series alone while the buffer is empty, so an earlier run's chart
    // would otherwise stay on view.
    for (TStanSerii* seria : {&okno.Series1, &okno.Series2, &okno.Series3, &okno.Series4})
        seria->Clear();
    return true;
}

bool GeneratorEnd()
{
    // Stopped first, so the timer is already off when the hook hides the progress window.
    ZegaryDataModule1().Timer1.SetEnabled(false);
    OtworzOkno<TStanForm_k3>();
    // Calling an empty std::function throws, hence the test.
    if (HakiPostepu().KoniecGeneratora)
        HakiPostepu().KoniecGeneratora();
    return true;
}

void ProceduraTimera()
{
    if (!O_S)
        return;
    const double uplynelo = TerazObliczen() - O_S->StartSymulacji;
    // A search may have let go of what it published.
    const THarm_RS* best = LiveAs<THarm_RS>(BestSchedule);
    const THarm_RS* worst = LiveAs<THarm_RS>(WorstSchedule);
    ++ProgressTickCount;
    const bool pelnaSekunda = ProgressTickCount % 10 == 1;
    TStanForm9* okno = Okno<TStanForm9>();
    if (pelnaSekunda) {
        // Goes before Label3 is set, because CzasObliczen appends the text made here; the nine
        // ticks in between repeat it.
        OdswiezTempo(ProgressTickCount / 10);
        if (okno)
            okno->Label2.SetText(Statystyki(best, worst));
    }
    if (okno) {
        okno->Label3.SetText(CzasObliczen(uplynelo));
        okno->Label_CoJestGrane.SetText(Etap());
    }
    ProcessMessages();
    // After the messages were processed best serves only as a null test and is not dereferenced.
    if (best && HakiPostepu().PokazWykres)
        HakiPostepu().PokazWykres();
    // The window is looked up again, since processing messages may have closed the one found
    // above.
    if (BUFOR* bufor = Bufor())
        RysujBufor(*bufor, Okno<TStanForm9>(), pelnaSekunda);
}
