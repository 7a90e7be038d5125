/*
 * Turns the report commands into lines of text for the report window or a report file. Schedule
 * commands find their subject in one of two ways: the schedule the history marks as displayed, or
 * the entry of the current list that matches the index chosen in the schedule window. Some of
 * those using the displayed one still require a chosen index and show a message without it, while
 * those using the list entry do nothing. The coverage report stands apart: it gathers the guard's
 * results and a model dump and saves them to a file.
 */
#include "app/raportyglowne.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stringgridroutines.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/opisylistzajetosci.h"
#include "files/pisarz.h"
#include "files/straznikpokrycia.h"
#include "generation/miaryharmonogramu.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/formatfloat.h"
#include "schedule/listingiharmonogramu.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "views/listingiwoknach.h"
#include "views/listyzlecen.h"
#include "views/raportyekspertow.h"
#include "views/sg_kalendarze.h"
#include "views/sg_wskaznikiharm.h"
#include "views/widokiwskaznikow.h"

namespace {

THarm_RS* Wyswietlany()
{
    return HistoriaRS() ? HistoriaRS()->WyswietlanyHarmonogram : nullptr;
}

// The displayed schedule for a command that needs i > 0; the message when
// none is chosen. A chosen index with nothing displayed gets the same
// message: the command has nothing to list.
THarm_RS* WyswietlanyDlaWybranego(const char* komunikat)
{
    // The index only decides whether the command may go on; the schedule itself is the displayed
    // one, not entry i - 1 of the list.
    THarm_RS* wh = WybranyIndeksHarmonogramu() > 0 ? Wyswietlany() : nullptr;
    if (!wh)
        ShowMessage(QString::fromUtf8(komunikat));
    return wh;
}

template <class F>
void ZWybranymZListy(F&& f)
{
    // Index 0 has no entry in the current list, so these commands end silently while the latest
    // schedule is selected.
    if (THarm_RS* wh = WybranyHarmonogramListy(WybranyIndeksHarmonogramu()))
        f(*wh);
}

QString LiczbaRaportu(int64_t v)
{
    return QString::number(v);
}

} // namespace

int32_t WybranyIndeksHarmonogramu()
{
    const TStanForm_k3* okno = Okno<TStanForm_k3>();
    // A combo box with nothing selected reports -1, which max turns into 0.
    return okno ? std::max(0, okno->ComboBox_Warianty.ItemIndex()) : 0;
}

int32_t MiejscaPoPrzecinkuRaportow()
{
    const TStanForm_k3* okno = Okno<TStanForm_k3>();
    // The limits apply to the edit's value and the default alike, so DecimalsMask gets 0 to 10
    // places.
    return std::clamp(okno ? okno->SpinEdit_MiejscPoPrzec : TStanForm_k3::kMiejscPoPrzecDomyslnie, 0, 10);
}

THarm_RS* WybranyHarmonogramListy(int32_t i)
{
    if (i < 1 || !HistoriaRS())
        return nullptr;
    const TListaHarmonogramow& lista = HistoriaRS()->BiezacaListaHarmonogramow();
    // Index 1 is element 0, so with three schedules 3 gives the last one and 4 gives nullptr. The
    // list keeps ownership: the pointer is good only while the entry stays in it.
    return static_cast<std::size_t>(i - 1) < lista.size() ? lista[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

void Kalendarze1Click()
{
    if (BazaKalendarzy())
        OpisDoMemo(*BazaKalendarzy());
}

void kalendarzezzasobw1Click()
{
    if (const THarm_RS* wh = Wyswietlany())
        AppendToReportWindow(QStringList{QString(), QStringLiteral("Lista kalendarzy zasobów:")} +
                             ListyZajetosciZasobow_i_GrupDoStringList(*wh));
}

void Wszystkie1Click()
{
    QStringList linie{QStringLiteral("Zlecenia i procesy:")};
    if (ProgramProdukcji())
        ZleceniaZProcesamiDoTStringList(*ProgramProdukcji(), linie);
    AppendToReportWindow(linie);
}

void Samezlecenia1Click()
{
    if (ProgramProdukcji())
        ZleceniaDoMemo(*ProgramProdukcji());
}

void wgkryteriw1Click()
{
    if (BazaKryteriow())
        KryteriaDoMemo(*BazaKryteriow());
}

void wgekspertw1Click()
{
    if (BazaKryteriow())
        EksperciDoMemo(*BazaKryteriow());
}

void Inne1Click()
{
    TO_S::ZrzutDoMemo(O_S->Log);
}

void Infsystemowe1Click()
{
    O_S->StanDoMemo();
}

void byMachines1Click()
{
    // No index is required here, so the command also works with index 0 as long as a schedule is
    // displayed; its sibling below asks for a chosen one.
    if (const THarm_RS* wh = Wyswietlany())
        ZawartoscHarmonogramuDoR2(*wh, true);
    else
        ShowMessage(QStringLiteral("Wybierz harmonogram"));
}

void wgStanowisksameoperacje1Click()
{
    if (const THarm_RS* wh = WyswietlanyDlaWybranego("wybierz harmonogram"))
        ZawartoscHarmonogramuDoR2(*wh, false);
}

void byWorkers1Click()
{
    if (THarm_RS* wh = WyswietlanyDlaWybranego("Wybierz harmonogram"))
        ZajetoscPracownikowDoR2(*wh, true);
}

void wgPracownikwsameoperacje1Click()
{
    if (THarm_RS* wh = WyswietlanyDlaWybranego("wybierz harmonogram"))
        ZajetoscPracownikowDoR2(*wh, false);
}

void byOrders1Click()
{
    ZWybranymZListy([](THarm_RS& wh) { HarmonogramDoMemoByOrders(wh); });
}

void Kolejnooperacji1Click()
{
    ZWybranymZListy([](THarm_RS& wh) { HarmonogramDoMemoWgOperacji(wh); });
}

void Kolejnoprocesw1Click()
{
    ZWybranymZListy([](THarm_RS& wh) { HarmonogramDoMemoWgHProcesow(wh); });
}

void Zleceniazgodnodat1Click()
{
    ZWybranymZListy([](THarm_RS& wh) { HarmonogramZgodnoscDat(wh, true, false); });
}

void Stanowiskazgodnodat1Click()
{
    // Two reports of the same schedule, one after the other, differing only in the last flag.
    ZWybranymZListy([](THarm_RS& wh) {
        HarmonogramZgodnoscDat(wh, false, true);
        HarmonogramZgodnoscDat(wh, false, false);
    });
}

// Averages are written with the decimal mask, while maxima and the values of single orders are
// integers written in full. The measures are taken over the view L, but the lines per order walk
// the schedule's own list.
QStringList ParametryHarmonogramu(THarm_RS& wh, int32_t miejsca)
{
    const QString f = DecimalsMask(miejsca);
    const TWidokHZlecen L(wh.ListaHZlecen);
    // Computed once because the line of measures prints it twice, at its start and again after
    // Esr.
    const QString cmax = LiczbaRaportu(Cmax(wh, L, false, false));
    QStringList linie{QString(), QStringLiteral("Schedule ") + OpisShort(wh, 30)};
    linie << QStringLiteral(" Cmax= ") + cmax + QStringLiteral("; Csr= ") + FormatFloat(f, CSr(wh, L)) +
                 QStringLiteral("; Fsr= ") + FormatFloat(f, FSr(wh, L)) + QStringLiteral("; Tsr= ") +
                 FormatFloat(f, TSr(L)) + QStringLiteral("; Esr= ") + FormatFloat(f, ESr(L)) +
                 QStringLiteral("; Cmax= ") + cmax + QStringLiteral("; Fmax= ") + LiczbaRaportu(Fmax(wh, L)) +
                 QStringLiteral("; Emax= ") + LiczbaRaportu(Emax(L)) + QStringLiteral("; Tmax= ") + LiczbaRaportu(Tmax(L));
    for (const auto& hz : wh.ListaHZlecen) {
        // An entry without a linked order still gets its line, with nothing before the colon.
        linie << (hz->wZleceniaP ? hz->wZleceniaP->Id : QString()) + QStringLiteral(": Cj=") + LiczbaRaportu(hz->Cj()) +
                     QStringLiteral(", Fj=") + LiczbaRaportu(hz->Fj()) + QStringLiteral(", Lj=") + LiczbaRaportu(hz->Lj()) +
                     QStringLiteral(", Tj=") + LiczbaRaportu(hz->Tj()) + QStringLiteral(", Ej=") + LiczbaRaportu(hz->Ej()) +
                     QStringLiteral(", Uj=") + LiczbaRaportu(hz->Uj());
    }
    return linie;
}

// The first generated schedule (index 1) gets no parameter report; it
// starts from the second.
void Szczegy1Click()
{
    THarm_RS* wh = Wyswietlany();
    // The index is compared, yet the report describes the displayed schedule; with index 2 and
    // nothing displayed, nothing is written.
    if (WybranyIndeksHarmonogramu() > 1 && wh)
        AppendToReportWindow(ParametryHarmonogramu(*wh, MiejscaPoPrzecinkuRaportow()));
}

void mniParametrylistyharmonogramow1Click()
{
    // A chosen index is required, but the report covers the whole current list and not just that
    // entry.
    if (WybranyIndeksHarmonogramu() > 0 && HistoriaRS())
        WskaznikiHarmDoMemo(HistoriaRS()->BiezacaListaHarmonogramow());
    else
        ShowMessage(QStringLiteral("wybierz harmonogram"));
}

QStringList ListaHarmonogramow()
{
    QStringList linie{QStringLiteral("List of schedules:")};
    // Without a history the heading alone is returned, so the report window still gets a line.
    if (HistoriaRS())
        for (const auto& wh : HistoriaRS()->BiezacaListaHarmonogramow())
            linie << QStringLiteral("     ") + OpisFull(*wh);
    return linie;
}

void Listaharmonogramw1Click()
{
    AppendToReportWindow(ListaHarmonogramow());
}

void rappracown1Click()
{
    const THarm_RS* wh = Wyswietlany();
    if (!wh) {
        AppendToReportWindow(QStringLiteral("Nie wybrano harmonogramu."));
        return;
    }
    QStringList linie{QStringLiteral("Zajętosc Grup Kompetencji dla harmonogramu: ") + OpisShort(*wh, 60)};
    // The busy lists are restored first, so that the group loads written next are drawn from lists
    // that are up to date.
    OdtworzListyZajetosci(*wh);
    ObciazenieGrupPracownikowDoStringList(*wh, linie);
    TO_S::ZrzutDoMemo(linie);
}

void Obcieniestanowisk1Click()
{
    const THarm_RS* wh = WyswietlanyDlaWybranego("wybierz harmonogram");
    if (!wh)
        return;
    QStringList linie{QStringLiteral("zajętość zasobów podstawowych [pocz,czas,koniec,({K - przerwa z kalendarza, O "
                                     "- operacja} = zajęta pojemność)]: ")};
    // One line for each station of the schedule, also for one without a linked model station,
    // whose name is then left empty.
    for (const auto& whs : wh->ListaHStanowisk)
        linie << (whs->wStanowiska ? whs->wStanowiska->Id : QString()) + QStringLiteral(": ") +
                     ListaZajetosciOpis(*whs);
    AppendToReportWindow(linie);
}

void Listaocenharmonogramw1Click()
{
    if (HistoriaRS())
        BiezacaListaOcenHarmDoR2(*HistoriaRS());
}

QStringList RaportPokryciaModelu()
{
    // Each report becomes one item of the list, and writing the list adds the line ends; trailing
    // ones are cut so no blank line follows. "a\r\n" becomes "a".
    const auto bezKonca = [](QString t) {
        while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
            t.chop(1);
        return t;
    };
    QStringList linie{QStringLiteral("MODEL;") + O_S->NazwaBazyZeSciezka};
    linie << bezKonca(RunCoverageGuard(false)) << bezKonca(RunCoverageGuard(true));
    QString zrzut;
    DumpModelFiles(QString(), zrzut);
    // The dump text may hold more before the folder line, so only the part from the last
    // "KATALOG;" on is kept; without that marker the whole text goes into the report.
    const qsizetype katalog = zrzut.lastIndexOf(QStringLiteral("KATALOG;"));
    linie << (katalog < 0 ? zrzut : zrzut.mid(katalog));
    return linie;
}

QString testPokrycieModelu1Click()
{
    // Only file errors are turned into a message and an empty path; other exceptions pass on to
    // the caller.
    try {
        return O_S->ZapiszTStringsDoPliku(RaportPokryciaModelu());
    } catch (const EInOutError& e) {
        ShowMessage(e.Message());
        return {};
    }
}
