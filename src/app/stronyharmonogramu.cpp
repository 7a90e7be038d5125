/*
 * Carries out the schedule window's commands on two things fetched afresh from the history: the
 * displayed schedule and the current list. Window state comes from Okno, which gives null while
 * that window is not open, so the commands test it before touching a grid. Drawing and export go
 * through replaceable functions that may be empty and are tested before the call. The variant list
 * and the indicator grid are tied by number: column 0 of a row holds the list index of its
 * schedule.
 */
#include "app/stronyharmonogramu.h"

#include "app/listyharmonogramow.h"
#include "app/obslugaT.h"
#include "app/stanform4.h"
#include "app/stanform_k3.h"
#include "app/stanformganttprac.h"
#include "app/stanformscheduledetails.h"
#include "app/stringgridroutines.h"
#include "app/wariantyharmonogramu.h"
#include "app/wykresyobciazenia.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "schedule/thistoriars.h"
#include "schedule/ttablicazdarzen.h"
#include "views/sg_harmonogram.h"
#include "views/sg_wskaznikiharm.h"
#include "views/sg_zaklocenia.h"
#include "views/widokiwskaznikow.h"

namespace {

constexpr int32_t kStronaWskaznikow = 2;

// Null stands both for no history and for no displayed schedule, so callers need one test.
THarm_RS* Wyswietlany()
{
    const THistoriaRS* historia = HistoriaRS();
    return historia ? historia->WyswietlanyHarmonogram : nullptr;
}

} // namespace

void Button11Click()
{
    const THistoriaRS* historia = HistoriaRS();
    if (!historia || historia->BiezacaListaHarmonogramow().empty()) {
        ShowMessage(ResStr("brak listy harmonogramów do oceny"));
        return;
    }
    WskaznikiHarmDoSG(historia->BiezacaListaHarmonogramow());
}

QStringList NaglowkiWskaznikow()
{
    QStringList naglowki;
    // Columns 0 and 1 are left out, so heading k belongs to column k + 2, the shift that
    // SortujWskazniki adds back.
    if (const TStanForm_k3* okno = Okno<TStanForm_k3>())
        for (int32_t c = 2; c < okno->SG_WskaznikiOcenyH.ColCount(); ++c)
            naglowki << okno->SG_WskaznikiOcenyH.Cells(c, 0);
    return naglowki;
}

void SortujWskazniki(int32_t item, bool rosnaco)
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    // The heading row counts too, so fewer than 3 rows means at most one data row and nothing to
    // sort.
    if (!okno || item < 0 || okno->SG_WskaznikiOcenyH.RowCount() < 3)
        return;
    // Item 0 sorts column 2. The 0 after the column holds back no rows at the bottom, and the last
    // argument is the mode: 0 ascending, 1 descending.
    SortGridRows(okno->SG_WskaznikiOcenyH, static_cast<uint16_t>(item + 2), 0, rosnaco ? 0 : 1);
}

void PokazGanttZeWskaznikow()
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!okno)
        return;
    okno->PageControl1_ActivePageIndex = 0;
    if (!okno->ComboBox_WariantyEnabled)
        return;
    const TStringGrid& sg = okno->SG_WskaznikiOcenyH;
    int32_t i = 0;
    // The number is read from column 0 and not taken from the row position, because sorting moves
    // the rows. Text that is no integer leaves the choice and the drawing as they were.
    if (TryStrToInt(sg.Cells(0, sg.Row()).trimmed(), i)) {
        okno->ComboBox_Warianty.SetItemIndex(i);
        ComboBox_WariantyChange();
    }
}

void PokazWskaznikiWybranego()
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!okno)
        return;
    okno->PageControl1_ActivePageIndex = kStronaWskaznikow;
    // Item n makes row n current. Item 0 and no choice (-1) leave the row alone, as row 0 holds
    // the headings.
    if (okno->ComboBox_Warianty.ItemIndex() > 0)
        okno->SG_WskaznikiOcenyH.SetRow(okno->ComboBox_Warianty.ItemIndex());
}

void PokazSzczegolyStrony(int32_t strona)
{
    const THistoriaRS* historia = HistoriaRS();
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!historia || !okno)
        return;
    switch (strona) {
    case 1:
        // The event table can be missing even when the history and the window exist, so it has its
        // own test.
        if (const TTablicaZdarzen* tablica = TablicaZdarzen())
            ZdarzeniaDoSG(*tablica);
        break;
    case 3:
        PokazWskaznikiZlecen(*historia);
        break;
    case 4:
        PokazWskaznikiGrupZlecen(*historia);
        break;
    case 5:
        PokazWskaznikiZasobow(*historia, okno->SG_Szczegoly_Zasobow);
        break;
    default:
        break;
    }
}

void Button14Click()
{
    TStanForm4& okno = OtworzOkno<TStanForm4>();
    if (PokazOknoHook())
        PokazOknoHook()(okno);
}

void SzczegolyHarmonogramu1Click()
{
    TStanFormScheduleDetails& okno = OtworzOkno<TStanFormScheduleDetails>();
    if (PokazOknoHook())
        PokazOknoHook()(okno);
    // With a displayed schedule HZleceniaDoSG does the filling and the function ends; the code
    // below gives the grid headings in the other case.
    if (const THarm_RS* wh = Wyswietlany()) {
        HZleceniaDoSG(*wh);
        return;
    }
    TStringGrid& sg = okno.SG_HZlecenia;
    sg.SetColCount(4);
    const char* naglowki[] = {"Lp.", "Opis", "Kolor", "Blokowane"};
    for (int32_t c = 0; c < 4; ++c)
        sg.SetCells(c, 0, ResStr(naglowki[c]));
}

void CheckBox1Click(bool zaznaczony)
{
    if (!O_S)
        return;
    // The option is stored before the drawing is called and stays stored when there is no schedule
    // to draw.
    O_S->UstawieniaINI_wykresy.WszystkieZasobyNa1Gancie = zaznaczony;
    if (THarm_RS* wh = Wyswietlany(); wh && HakRysujGantta())
        HakRysujGantta()(*wh, true);
}

void Button13Click()
{
    THarm_RS* wh = Wyswietlany();
    if (!wh) {
        ShowMessage(ResStr("Harmonogram nie został jeszcze wygenerowany."));
        return;
    }
    if (HakRysujGanttaPrac())
        HakRysujGanttaPrac()(*wh);
    // Looked up after the worker view is drawn; while the window is not open the load charts are
    // left out without a message.
    if (TStanFormGanttPrac* wykresy = Okno<TStanFormGanttPrac>())
        BudujWykresyObciazenia(*wykresy);
}

void Chart1ClickTitle()
{
    THarm_RS* wh = Wyswietlany();
    if (!wh)
        return;
    // The dialog edits a copy, so cancelling leaves the schedule's comment unchanged.
    QString komentarz = wh->Komentarz;
    if (!Dialogs().InputQuery(ResStr("Schedule title"), ResStr("Add comment to title"), komentarz))
        return;
    wh->Komentarz = komentarz;
    if (HakRysujGantta())
        HakRysujGantta()(*wh, false);
}

QSize StatusBar1DblClick(QSize teraz)
{
    QString szerokosc;
    QString wysokosc;
    int32_t w = 0;
    int32_t h = 0;
    // Cancelling or a text that is no integer returns the old size at once; after a bad width the
    // height is not even asked for, so one dimension never changes alone.
    if (!Dialogs().InputQuery(QStringLiteral("Gantt Width"), ResStr("Podaj długość:"), szerokosc) ||
        !TryStrToInt(szerokosc.trimmed(), w))
        return teraz;
    if (!Dialogs().InputQuery(QStringLiteral("Gantt Height"), ResStr("Podaj wysokość:"), wysokosc) ||
        !TryStrToInt(wysokosc.trimmed(), h))
        return teraz;
    // The answers are the chart's size and the result is the window's: 800 and 600 give 830 x 750.
    return {w + 30, h + 150};
}

QString OpisRozmiaruWykresu(QSize rozmiar)
{
    return ResStr("Rozmiar wykresu") + QStringLiteral(": %1 x %2 [").arg(rozmiar.width()).arg(rozmiar.height()) +
           ResStr("zmień") + QStringLiteral("] ");
}

TEksportyHarmonogramu& EksportyHarmonogramu()
{
    // Created at the first call and shared by all callers, with both slots empty until someone
    // fills them.
    static TEksportyHarmonogramu eksporty;
    return eksporty;
}

void ZapiszKolejnoscSeq()
{
    const TStanForm_k3* okno = Okno<TStanForm_k3>();
    const auto& zapisz = EksportyHarmonogramu().ZapiszDaneSEQ_FormatLekina;
    // The schedule that the list's chosen item stands for, not the next one.
    const THarm_RS* wh = okno ? HarmonogramPozycjiWariantow(okno->ComboBox_Warianty.ItemIndex()) : nullptr;
    // Falls back to the displayed schedule when the window is not open or the chosen item stands
    // for no schedule.
    if (!wh)
        wh = Wyswietlany();
    if (wh && zapisz)
        zapisz(*wh);
}
