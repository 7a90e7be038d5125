/*
 * Builds the table of ratings of one expert, with a row for each schedule of the current list.
 * Ratings are looked up by the schedule's position, so the rating lists must follow the order of
 * the schedule list. The window's check box and decimals are read once per call, and one small
 * view object applies them to the whole table.
 */
#include "views/sg_ocenywariantow.h"

#include <algorithm>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform4.h"
#include "app/stringgridroutines.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/dialogservice.h"
#include "platform/formatfloat.h"
#include "schedule/opisyharmonogramu.h"

namespace {

// How the ratings show: weighted or plain, with the window's decimals.
struct TWidokOcen {
    bool zWagami;
    QString maska;

    QString Tekst(const std::vector<OCENA_H>& oceny, std::size_t i) const
    {
        // A rating list may be shorter than the list of schedules; the missing positions give
        // empty text.
        if (i >= oceny.size())
            return QString();
        return FormatFloat(maska, zWagami ? oceny[i].CzastkowaWazona : oceny[i].Czastkowa);
    }
};

QString OcenaKryterium(const TWidokOcen& widok, const TKryterium_Oceny& k, std::size_t i)
{
    // The weighted rating is tested in the plain view too, so a weighted rating of 0 hides a plain
    // one that is not 0.
    if (i >= k.OcenaH.size() || k.OcenaH[i].CzastkowaWazona == 0)
        return QString();
    return widok.Tekst(k.OcenaH, i);
}

} // namespace

void OcenyEkspertaDoSG(const TBaza_Kryteriow& baza, TStanForm4& okno, int32_t pozycja)
{
    const THistoriaRS* historia = HistoriaRS();
    if (baza.ListaEkspertow.empty() || !historia || historia->BiezacaListaHarmonogramow().empty()) {
        ShowMessage(QStringLiteral("Nie utworzno jeszcze harmonogramów! "));
        return;
    }
    if (pozycja < 0 || pozycja >= static_cast<int32_t>(baza.ListaEkspertow.size())) {
        ShowMessage(QStringLiteral("błąd TBaza_Kryteriow.OcenyEkspertaDoSG"));
        return;
    }
    const TListaHarmonogramow& lista = historia->BiezacaListaHarmonogramow();
    const TEkspert& ekspert = *baza.ListaEkspertow[static_cast<std::size_t>(pozycja)];
    const auto& wybrane = ekspert.ListaWybranychKryteriow;
    // The number of decimals is held between 0 and 10 whatever the window says.
    const TWidokOcen widok{okno.CheckBox_ZWagami.Checked(), DecimalsMask(std::clamp(okno.SpinEdit_MiejscPoPrzec, 0, 10))};
    TStringGrid& sg = okno.SG_OcenioneWariantyH;
    sg.SetRowCount(static_cast<int32_t>(lista.size()) + 1);
    // Four fixed columns come before the criteria, so criterion k stands in column k + 4.
    sg.SetColCount(static_cast<int32_t>(wybrane.size()) + 4);
    for (std::size_t k = 0; k < wybrane.size(); ++k)
        sg.SetCells(static_cast<int32_t>(k) + 4, 0, wybrane[k]->Symbol);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        // The order here must match the headings: the four fixed values, then the criteria as
        // selected. A null schedule keeps its row, with an empty caption.
        QStringList wiersz{QString::number(i + 1), lista[i] ? OpisShort(*lista[i], 30) : QString(),
                           widok.Tekst(baza.OcenaHZagr, i), widok.Tekst(ekspert.OcenaHZagrE, i)};
        for (const TKryterium_Oceny* k : wybrane)
            wiersz << OcenaKryterium(widok, *k, i);
        sg.SetRows(static_cast<int32_t>(i) + 1, wiersz);
    }
    AutoFitGridColumns(sg);
}
