/*
 * Copies schedule captions into the schedule window's variant list and the main window's list, and
 * switches the controls around them between a list of schedules and a single one. Data goes into
 * window state objects, and Changed() is called on the main window's state after its fields are
 * set. The schedule window may be closed and is then skipped, while the main window's state is
 * used without such a test.
 */
#include "app/listyharmonogramow.h"

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/ttablicazdarzen.h"
#include "views/sg_zaklocenia.h"

namespace {

QStringList Opisy(const TListaHarmonogramow& tl)
{
    QStringList opisy;
    // An empty slot still gives a blank caption, so caption i stays the one of schedule i.
    for (const auto& wh : tl)
        opisy << (wh ? OpisShort(*wh, 30) : QString());
    return opisy;
}

bool SaZdarzenia()
{
    const TTablicaZdarzen* tablica = TablicaZdarzen();
    return tablica && !tablica->ListaZdarzen.empty();
}

void UstawMenuZdarzen(TStanForm_k3& okno, bool jestLista)
{
    if (!SaZdarzenia()) {
        okno.ZastosujWariantEnabled = false;
        return;
    }
    okno.WprowadzZdarzenieEnabled = !jestLista;
    okno.ZastosujWariantEnabled = jestLista;
}

void UstawOknoHarmonogramu(TStanForm_k3& okno, bool jestLista)
{
    UstawMenuZdarzen(okno, jestLista);
    okno.ComboBox_WariantyEnabled = jestLista;
    const THistoriaRS* historia = HistoriaRS();
    // A missing history and an empty one both give -1; with 4 entries the position is 3.
    const int32_t ostatni = historia ? static_cast<int32_t>(historia->HistoriaZmianHarmonogramu.size()) - 1 : -1;
    okno.SpinEdit_historiaH_MaxValue = ostatni;
    okno.SpinEdit_historiaH_Value = ostatni;
    okno.SpinEdit_historiaH_Enabled = !jestLista;
    okno.Wybranyharmonogram1Visible = jestLista;
    if (jestLista)
        okno.PageControl1_ActivePageIndex = 0;
}

} // namespace

void ListaHarmonogramowDoOknaHarmonogramu(const TListaHarmonogramow& tl)
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!okno)
        return;
    okno->PageControl1_ActivePageIndex = 0;
    okno->ComboBox_WariantyEnabled = true;
    TStanListy& lista = okno->ComboBox_Warianty;
    lista.Clear();
    // The prompt takes item 0 and is added without a schedule, so schedule i of tl sits at item i
    // + 1.
    lista.Add(QStringLiteral("Wybierz harmonogram"));
    // The item gets the plain pointer from wh.get(), which takes no share in owning the schedule.
    for (const auto& wh : tl)
        lista.Add(wh ? OpisShort(*wh, 30) : QString(), wh.get());
    lista.SetItemIndex(0);
}

void ListaHarmonogramowDoOknaGlownego(const TListaHarmonogramow& tl)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.PageControl_PN_ActivePageIndex = TStanOknaGlownego::kTabSheet2;
    okno.Changed();
    PokazListeHarmonogramow(Opisy(tl));
}

void PokazListeHarmonogramow(const QStringList& opisy)
{
    TStanListy& lista = StanOknaGlownego().ListBox_ScheduleList;
    lista.Clear();
    for (const QString& opis : opisy)
        lista.Add(opis);
}

void ObslugaListyHarmonogramow(bool jestLista)
{
    if (TStanForm_k3* okno = Okno<TStanForm_k3>()) {
        UstawOknoHarmonogramu(*okno, jestLista);
        okno->N1Visible = true;
    }
    RPX_PanelZaklocenia(true);
}

void RPX_PanelZaklocenia(bool widoczny)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.PanelZakloceniaVisible = widoczny;
    if (widoczny) {
        SGDisturbance_Opisz();
        okno.SG_Disturbance.SetRow(5);
    } else {
        okno.ComboBox_DisturbancesVisible = false;
    }
    okno.Changed();
}
