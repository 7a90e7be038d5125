/*
 * Fills the window's operations listing and carries edits between its orders grid and the
 * displayed schedule. The handlers fetch that schedule anew through Wyswietlany each time and keep
 * no pointer to it, so a replaced schedule is picked up at the next event. Grid row r stands for
 * ListaHZlecen[r - 1] below a header row, and the key, click and colour code all rely on that
 * order through ZlecenieWiersza.
 */
#include "app/stanformscheduledetails.h"

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "model/tzlecenieprod.h"
#include "platform/resourcestrings.h"
#include "platform/tchart.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "views/listingiwoknach.h"
#include "views/sg_harmonogram.h"

namespace {

THarm_RS* Wyswietlany()
{
    const THistoriaRS* historia = HistoriaRS();
    return historia ? historia->WyswietlanyHarmonogram : nullptr;
}

// The order of data row r of the displayed schedule, or nullptr.
THZlecenie* ZlecenieWiersza(const THarm_RS* wh, int32_t r)
{
    // With three orders, rows 1 to 3 are valid, while row 0, the header, and row 4 give nullptr. A
    // null schedule does too, so callers need to test only the result.
    if (!wh || r < 1 || r > static_cast<int32_t>(wh->ListaHZlecen.size()))
        return nullptr;
    return wh->ListaHZlecen[static_cast<std::size_t>(r - 1)].get();
}

} // namespace

TStanFormScheduleDetails::TStanFormScheduleDetails() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_HZlecenia, &StringGrid_OperacjeWHarmonogramie});
    SG_HZlecenia.SetOptions(SG_HZlecenia.Options() | goEditing);
}

void TStanFormScheduleDetails::Button1Click()
{
    TStringGrid& sg = StringGrid_OperacjeWHarmonogramie;
    if (const THarm_RS* wh = Wyswietlany()) {
        HarmonogramDoSGByOrders(*wh, sg);
    } else {
        sg.SetColCount(4);
        sg.SetRowCount(2);
        const char* naglowki[] = {"Lp.", "Opis", "Kolor", "Blokowane"};
        for (int32_t c = 0; c < 4; ++c)
            sg.SetCells(c, 0, ResStr(naglowki[c]));
    }
    AutoFitGridColumns(sg);
    Label1.SetText(ResStr("Zestawienie operacji w harmonogramie (") + QString::number(sg.RowCount() - 1) +
                   QStringLiteral(")"));
}

void TStanFormScheduleDetails::CheckBox_PokazUkryjZleceniaClick(bool pokaz)
{
    THarm_RS* wh = Wyswietlany();
    if (!wh)
        return;
    for (const auto& hz : wh->ListaHZlecen)
        hz->PokazNaGancie = pokaz;
    HZleceniaDoSG(*wh);
}

void TStanFormScheduleDetails::SG_HZleceniaSelectCell(int32_t col)
{
    const TGridOptions o = SG_HZlecenia.Options();
    // Only the view column can be edited; the option set in the constructor holds until the first
    // cell is selected.
    SG_HZlecenia.SetOptions(col == kKolumnaWidoku ? (o | goEditing) : (o & ~TGridOptions(goEditing)));
}

void TStanFormScheduleDetails::SG_HZleceniaKeyDown(bool enter)
{
    THarm_RS* wh = Wyswietlany();
    const int32_t r = SG_HZlecenia.Row();
    THZlecenie* hz = ZlecenieWiersza(wh, r);
    if (!hz)
        return;
    // The row is read into the order before it is written back, so the cells show what the order
    // now holds. The other way round, the typed text would be overwritten before it was read. This
    // happens on any key; Enter also refills the grid and refreshes the chart.
    DaneZeSG(*hz, r);
    DaneDoSG(*hz, r);
    if (!enter)
        return;
    HZleceniaDoSG(*wh);
    HistoriaRS()->OdswiezGantta();
    // r was taken before the refill, so the selection returns to the edited row wherever the
    // refill left it.
    SG_HZlecenia.SetRow(r);
}

void TStanFormScheduleDetails::SG_HZleceniaDblClick()
{
    const int32_t r = SG_HZlecenia.Row();
    if (THZlecenie* hz = ZlecenieWiersza(Wyswietlany(), r))
        DaneDoSG(*hz, r);
}

void TStanFormScheduleDetails::SG_HZleceniaClick()
{
    THarm_RS* wh = Wyswietlany();
    THZlecenie* hz = ZlecenieWiersza(wh, SG_HZlecenia.Row());
    TChart* chart = GanttChart();
    // The order's first process and first field must exist, as front() on an empty list is
    // undefined; a hidden order gets no mark.
    if (!hz || !hz->PokazNaGancie || !chart || hz->ListaHProcesow.empty() ||
        hz->ListaHProcesow.front()->ListaHPol.empty())
        return;
    THPole* pole = hz->ListaHProcesow.front()->ListaHPol.front().get();
    if (pole->ListaUzupelnien.empty())
        return;
    auto znak = std::make_unique<TWhpoWuzTermin>();
    znak->SeriaDanychNaGancie = &chart->Series(1);
    znak->whpo = pole;
    znak->wuz = pole->ListaUzupelnien.front();
    // The cast gives nullptr when the resource is not a workstation, and the mark then carries no
    // workstation.
    znak->whs = dynamic_cast<THStanowisko*>(znak->wuz->wHZasob);
    if (!znak->wuz->ListaZajmowanychTerminow.empty())
        znak->wt = znak->wuz->ListaZajmowanychTerminow.front();
    wh->ListaZaznaczonychNaGancie_Whut.push_back(std::move(znak));
    chart->Repaint();
}

TKolorKomorki TStanFormScheduleDetails::KolorKomorki(int32_t col, int32_t row) const
{
    if (col < SG_HZlecenia.FixedCols() || row < SG_HZlecenia.FixedRows())
        return {ColorToRGB(clBtnFace), clBlack};
    TKolorKomorki k{ColorToRGB(clWindow), clBlack};
    const THZlecenie* hz = ZlecenieWiersza(Wyswietlany(), row);
    if (col == kKolumnaKoloru && hz && hz->wZleceniaP)
        k.Tlo = ColorToRGB(hz->wZleceniaP->KolorNaGancie);
    // The text takes the complement of the background's 24 colour bits: white 0xFFFFFF gives
    // black, and 0x0000FF gives 0xFFFF00.
    k.Tekst = k.Tlo ^ 0x00FFFFFFu;
    return k;
}
