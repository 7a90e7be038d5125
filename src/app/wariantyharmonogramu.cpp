/*
 * Carries out the schedule window's commands on three sources of schedules: the history of
 * accepted ones, the current list and the reaction base's variants. Most commands find a schedule
 * by position, make it the displayed one in the history object and only then draw it through a
 * hook. Item 0 of the variant list is reserved for the last accepted schedule, so list positions
 * and item numbers differ by one throughout. Splitting and checking work on whatever schedule is
 * displayed at that moment.
 */
#include "app/wariantyharmonogramu.h"

#include "app/ganttseries.h"
#include "app/listyharmonogramow.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanformganttprac.h"
#include "app/stanformscheduledetails.h"
#include "app/stanoknaglownego.h"
#include "app/stringgridroutines.h"
#include "generation/tbazareakcji.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/podzial.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/walidacjaharmonogramu.h"
#include "schedule/zakanczaniehpol.h"
#include "views/sg_harmonogram.h"

namespace {

// Drawing goes through a hook, so these commands do not depend on the drawing code; widokCalosci
// asks for the whole time range instead of the present view.
void Rysuj(THarm_RS& wh, bool widokCalosci)
{
    WywolajSlot(HakRysujGantta(), wh, widokCalosci);
}

// The position of wh in the current list, or -1.
int32_t PozycjaWBLH(const THarm_RS* wh)
{
    const THistoriaRS* historia = HistoriaRS();
    if (!historia || !wh)
        return -1;
    const TListaHarmonogramow& blh = historia->BiezacaListaHarmonogramow();
    for (std::size_t i = 0; i < blh.size(); ++i)
        if (blh[i].get() == wh)
            return static_cast<int32_t>(i);
    return -1;
}

// Bounds-checked access: a negative or too large index gives null, which callers treat as no
// schedule. The list keeps ownership of what is returned.
THarm_RS* Pozycja(const TListaHarmonogramow& lista, int32_t i)
{
    return i >= 0 && i < static_cast<int32_t>(lista.size()) ? lista[static_cast<std::size_t>(i)].get() : nullptr;
}

// The series stay in the chart and lose only their points, so references to them remain usable.
// The hold spans all the changes.
void WyczyscWykres(TStanForm_k3& okno)
{
    TChart& chart = okno.Chart1;
    const TChartRepaintHold hold(chart);
    for (int k = 0; k < chart.SeriesCount(); ++k)
        chart.Series(k).Clear();
    chart.Title.Text.clear();
    chart.DataChanged();
}

// Does nothing while the resource window is not open. A null wh empties both series and the title,
// so the window does not go on showing the previous schedule.
void PokazWOknieZasobow(THarm_RS* wh)
{
    TStanFormGanttPrac* okno = Okno<TStanFormGanttPrac>();
    if (!okno)
        return;
    if (wh) {
        WywolajSlot(HakRysujGanttaPrac(), *wh);
        return;
    }
    const TChartRepaintHold hold(okno->ChartPrac);
    okno->Series1.Clear();
    okno->Series2.Clear();
    okno->ChartPrac.Title.Text.clear();
}

// Follows the selection in the same way for the details grid: a schedule is written out, null cuts
// the grid down to two rows and clears it.
void PokazWSzczegolach(const THarm_RS* wh)
{
    TStanFormScheduleDetails* okno = Okno<TStanFormScheduleDetails>();
    if (!okno)
        return;
    if (wh) {
        HZleceniaDoSG(*wh);
        return;
    }
    okno->SG_HZlecenia.SetRowCount(2);
    ClearGridFrom(okno->SG_HZlecenia, 1, 0);
}

} // namespace

// The history decides which list the items stand for. With a history, item 0 is its last entry and
// item 3 is variant 2 of the reaction base; without one, item 3 is schedule 2 of the current list
// and item 0 stands for nothing. The result is borrowed from its list and may be null.
THarm_RS* HarmonogramPozycjiWariantow(int32_t i)
{
    const THistoriaRS* historia = HistoriaRS();
    if (!historia || i < 0)
        return nullptr;
    if (!historia->HistoriaZmianHarmonogramu.empty()) {
        if (i == 0)
            return historia->HistoriaZmianHarmonogramu.back().get();
        const TBazaReakcji* baza = BazaReakcji();
        const TListaHarmonogramow* warianty = baza ? baza->ListaHarmonogramow() : nullptr;
        return warianty ? Pozycja(*warianty, i - 1) : nullptr;
    }
    return i >= 1 ? Pozycja(historia->BiezacaListaHarmonogramow(), i - 1) : nullptr;
}

// Brings every view in line with the chosen item. A null schedule is passed on as well, so that
// the other windows are emptied rather than left with old data.
void ComboBox_WariantyChange()
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    THistoriaRS* historia = HistoriaRS();
    if (!okno || !historia || okno->ComboBox_Warianty.Count() == 0)
        return;
    const int32_t i = okno->ComboBox_Warianty.ItemIndex();
    THarm_RS* wh = HarmonogramPozycjiWariantow(i);
    // Shown first, as the other list commands do: the drawing dims and
    // labels bars by the displayed schedule's marks.
    historia->UstawWyswietlany(wh);
    // The chart is emptied only for item 0 without a history; for any other item that yields no
    // schedule, the drawing stays as it was.
    if (wh)
        Rysuj(*wh, true);
    else if (historia->HistoriaZmianHarmonogramu.empty() && i == 0)
        WyczyscWykres(*okno);
    // The main window's list has no entry for the last accepted schedule, so item 4 here is entry
    // 3 there, and item 0 gives -1, no selection. An index that already matches is not set again.
    TStanListy& listaGlowna = StanOknaGlownego().ListBox_ScheduleList;
    if (listaGlowna.ItemIndex() != i - 1)
        listaGlowna.SetItemIndex(i - 1);
    PokazWOknieZasobow(wh);
    PokazWSzczegolach(wh);
    // A field chosen earlier must not carry over to the newly shown schedule, because
    // SplitOperation1Click would act on it.
    if (wh)
        wh->HPoleZmieniane = nullptr;
    ClearGridFrom(StanOknaGlownego().SG_Cechy, 0, 1);
}

void SpinEdit_historiaHChange(int32_t wartosc)
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    THistoriaRS* historia = HistoriaRS();
    if (!okno || !historia)
        return;
    // The corrected value is written back to the control's state, so the number shown and the
    // entry drawn agree. With an empty history even position 0 gives null, and nothing is drawn.
    if (wartosc < 0 || wartosc > okno->SpinEdit_historiaH_MaxValue)
        wartosc = 0;
    okno->SpinEdit_historiaH_Value = wartosc;
    THarm_RS* wh = Pozycja(historia->HistoriaZmianHarmonogramu, wartosc);
    historia->UstawWyswietlany(wh);
    if (wh)
        Rysuj(*wh, true);
}

void rysuj1Click()
{
    THistoriaRS* historia = HistoriaRS();
    if (!historia) {
        ShowMessage(ResStr("Nie utworzono harmonogramów"));
        return;
    }
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    const bool zHistorii = !historia->HistoriaZmianHarmonogramu.empty();
    THarm_RS* wh = zHistorii ? historia->HistoriaZmianHarmonogramu.back().get()
                             : Pozycja(historia->BiezacaListaHarmonogramow(), 0);
    if (wh) {
        historia->UstawWyswietlany(wh);
        Rysuj(*wh, true);
    }
    // Selects the item that matches the source used: 0 for the last accepted schedule, 1 for the
    // first of the current list.
    if (okno)
        okno->ComboBox_Warianty.SetItemIndex(zHistorii ? 0 : 1);
}

void Wybranyharmonogram1Click()
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    THistoriaRS* historia = HistoriaRS();
    const int32_t i = okno ? okno->ComboBox_Warianty.ItemIndex() : -1;
    // Item 0 is already the accepted schedule, so only items from 1 up can be chosen.
    THarm_RS* wh = historia && i >= 1 ? Pozycja(historia->BiezacaListaHarmonogramow(), i - 1) : nullptr;
    if (!wh) {
        ShowMessage(ResStr("wybierz harmonogram!"));
        return;
    }
    TListaHarmonogramow& h = historia->HistoriaZmianHarmonogramu;
    // The entry in force so far ends where the new one begins: if the chosen schedule is valid
    // from 120, the previous entry's ObowiazujeDo becomes 120. This has to come before push_back,
    // after which back() is the new entry itself.
    if (!h.empty())
        h.back()->ObowiazujeDo = wh->ObowiazujeOd;
    // The history receives its own copy, so the schedule in the current list stays there and can
    // be deleted separately.
    h.push_back(historia->UtworzHarmonogramRS(wh));
    historia->UstawWyswietlany(h.back().get());
    Rysuj(*h.back(), true);
    ObslugaListyHarmonogramow(false);
}

void Copyschedule1Click()
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    THistoriaRS* historia = HistoriaRS();
    if (!okno || !historia || !historia->WyswietlanyHarmonogram)
        return;
    std::unique_ptr<THarm_RS> kopia = historia->UtworzHarmonogramRS(historia->WyswietlanyHarmonogram);
    kopia->KomentarzKrotki = QStringLiteral("*");
    // The copy goes right behind its original: for a schedule at index 2, p is 3 and the matching
    // variant item is 4. A displayed schedule that is not in the current list gives -1 + 1 = 0, so
    // its copy goes to the front.
    const int32_t p = PozycjaWBLH(historia->WyswietlanyHarmonogram) + 1;
    const QString opis = OpisShort(*kopia, 30);
    // The description and the raw pointer are taken before the move below empties kopia; the
    // pointer stays valid because only ownership changes hands.
    THarm_RS* wh = kopia.get();
    TListaHarmonogramow& blh = historia->BiezacaListaHarmonogramow();
    blh.insert(blh.begin() + p, std::move(kopia));
    okno->ComboBox_Warianty.Insert(p + 1, opis, wh);
    okno->ComboBox_Warianty.SetItemIndex(p + 1);
    historia->PokazBiezacaListe();
}

// Works only on a displayed schedule that belongs to the current list; one from the history or the
// reaction base gives p = -1 and is left alone.
void Deleteschedule1Click()
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    THistoriaRS* historia = HistoriaRS();
    const int32_t p = historia ? PozycjaWBLH(historia->WyswietlanyHarmonogram) : -1;
    if (!okno || p < 0)
        return;
    TListaHarmonogramow& blh = historia->BiezacaListaHarmonogramow();
    // The history keeps the schedule while the chart shows it.
    historia->UstawWyswietlany(nullptr);
    // Ownership moves out before the erase, which then removes just the emptied slot. Erasing
    // first would destroy the schedule the chart still shows.
    historia->UsunietyWyswietlany = std::move(blh[static_cast<std::size_t>(p)]);
    blh.erase(blh.begin() + p);
    // Points the display back at the same object under its new owner without going through
    // UstawWyswietlany again.
    historia->WyswietlanyHarmonogram = historia->UsunietyWyswietlany.get();
    okno->ComboBox_Warianty.Delete(p + 1);
    historia->PokazBiezacaListe();
}

// The checks run in order: the event is first brought into the system, and only then is the
// current event tested. The lists are rebuilt only if that event is still unsettled.
void WprowadzZdarzenieClick()
{
    TTablicaZdarzen* tablica = TablicaZdarzen();
    if (tablica && tablica->ZdarzenieDoSystemu() && BiezaceZdarzenie && !BiezaceZdarzenie->Zalatwione)
        ObslugaListyHarmonogramow(true);
}

void ZastosujWariantClick()
{
    TBazaReakcji* baza = BazaReakcji();
    if (baza && baza->ModyfikacjaH()) {
        if (TStanForm_k3* okno = Okno<TStanForm_k3>()) {
            // Accepting a variant closes the round: the next disturbance can be entered, and the
            // variant list is emptied and locked so that the same variants cannot be applied
            // twice.
            okno->WprowadzZdarzenieEnabled = true;
            okno->ZastosujWariantEnabled = false;
            okno->ComboBox_Warianty.Clear();
            okno->ComboBox_WariantyEnabled = false;
        }
    } else {
        ShowMessage(ResStr("wybierz harmonogram"));
    }
    ObslugaListyHarmonogramow(false);
}

void SplitOperation1Click()
{
    THistoriaRS* historia = HistoriaRS();
    THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr;
    // Without a chosen field there is nothing to split.
    if (!wh || !wh->HPoleZmieniane)
        return;
    // The preset text is deliberately not a number, so confirming it unchanged ends up like
    // cancelling, with t = 0.
    QString odpowiedz = ResStr("xxx");
    if (!Dialogs().InputQuery(ResStr("Podziel operację"), ResStr("Podaj czas podziału "), odpowiedz))
        odpowiedz = ResStr("xxx");
    int32_t t = 0;
    if (!TryStrToInt(odpowiedz.trimmed(), t))
        t = 0;
    THPole* f = wh->HPoleZmieniane;
    // The time must lie strictly inside the field, so that both parts have some length: a field
    // from 10 to 20 can be split at 11 to 19, not at 10 or 20.
    if (f->tRozp() < t && t < f->tZakonczenia())
        PodzielHPole(f, t, 0, f->wHProcesu && f->wHProcesu->HwPrzod, nullptr);
    // Rescheduling and redrawing run even when no split took place. The redraw keeps the present
    // view instead of going back to the whole range.
    WywolajSlot(SlotyReharmonogramowania().ReHarmonogramowanie, *wh, false);
    Rysuj(*wh, false);
}

// Reports the verdict and two counts, one taken from the schedule's fields and one from
// LiczbaZakIRozpHPolwHS, so that they can be compared side by side.
void Checkschedule1Click()
{
    THistoriaRS* historia = HistoriaRS();
    THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr;
    if (!wh)
        return;
    const bool poprawny = SprawdzPoprawnoscRozstawieniaHPol(*wh);
    AppendToReportWindow(QStringList{
        OpisShort(*wh, 50) + (poprawny ? QStringLiteral(" seems to be correct") : QStringLiteral(" is incorrect")),
        QStringLiteral("LiczbaZakIRozpHPol = ") + QString::number(LiczbaZakIRozpHPol(*wh)),
        QStringLiteral("LiczbaZakIRozpHPol w HS = ") + QString::number(LiczbaZakIRozpHPolwHS(*wh))});
}
