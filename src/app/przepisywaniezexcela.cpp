/*
 * Copies cells of an imported sheet into the editors' grids and, for processes and operations,
 * lets the editors' own read-back turn them into model data. Each command opens its editor first,
 * then copies through KopiujKolumnyPZE, which stays within both grids. The read-back has to follow
 * the copy, since it takes its data from the editor's grid and not from the sheet.
 */
#include "app/przepisywaniezexcela.h"

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanformzasoby.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/twariantoperacji.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"
#include "views/sg_operacje.h"
#include "views/sg_procesy.h"

std::function<void(uint16_t nr)>& HakOtwarciaOknaRejestru()
{
    static std::function<void(uint16_t)> hak;
    return hak;
}

namespace {

constexpr uint16_t kOknoProgramuPZE = 1;
constexpr uint16_t kOknoZasobowPZE = 2;

template <class T>
T& OtworzEdytorPZE(uint16_t nr)
{
    if (HakOtwarciaOknaRejestru())
        HakOtwarciaOknaRejestru()(nr);
    return OtworzOkno<T>();
}

// Cells (c, r) for r from 1 and the given columns, where the source has them.
void KopiujKolumnyPZE(const TStringGrid& zrodlo, TStringGrid& cel, int32_t kolumnaOd, int32_t kolumnaDo)
{
    // Row 0 keeps the target's headings. The target is not enlarged: with 5 rows there and 9 in
    // the source, rows 1 to 4 are copied and the rest is dropped.
    for (int32_t r = 1; r < cel.RowCount() && r < zrodlo.RowCount(); ++r)
        for (int32_t c = kolumnaOd; c <= kolumnaDo && c < cel.ColCount() && c < zrodlo.ColCount(); ++c)
            cel.SetCells(c, r, zrodlo.Cells(c, r));
}

QString KomorkaPZE(const TStringGrid& SG, int32_t c, int32_t r)
{
    // A cell outside the sheet reads as empty text, so a sheet without column 3 leads to the
    // default time below.
    return c < SG.ColCount() && r < SG.RowCount() ? SG.Cells(c, r) : QString();
}

} // namespace

bool PrzepisywanieTabelki_StanowiskaZExcela(const TStringGrid& SG)
{
    TStringGrid& cel = OtworzEdytorPZE<TStanFormZasoby>(kOknoZasobowPZE).SG_Stanowiska;
    KopiujKolumnyPZE(SG, cel, 1, cel.ColCount() - 1);
    return false;
}

bool PrzepisywanieTabelki_Procesy_it1op_ZExcela(const TStringGrid& SG)
{
    KopiujKolumnyPZE(SG, OtworzEdytorPZE<TStanForm_k1>(kOknoProgramuPZE).SG_ProcesyT, 1, 2);
    TProgramProdukcji& pp = *ProgramProdukcji();
    // Has to precede the loop, which walks the process list as read back from the grid.
    ProcesyZeSG(pp);
    for (std::size_t i = 0; i < pp.ListaProcesowT.size(); ++i) {
        TProcesTech& p = *pp.ListaProcesowT[i];
        if (p.ListaOperacjiTechnol.empty())
            continue;
        // Row 0 holds headings, so the process at index 0 takes its time from row 1.
        const int32_t t = StrToIntDef(KomorkaPZE(SG, 3, static_cast<int32_t>(i) + 1), 1);
        for (const auto& w : p.ListaOperacjiTechnol.front()->ListaWariantow)
            w->t = t;
    }
    return false;
}

bool PrzepisywanieTabelki_Operacje_ZExcela(const TStringGrid& SG)
{
    TStanForm_k1& k1 = OtworzEdytorPZE<TStanForm_k1>(kOknoProgramuPZE);
    KopiujKolumnyPZE(SG, k1.SG_OpisProcesow_ListaOperacji, 1, 2);
    TProgramProdukcji& pp = *ProgramProdukcji();
    const int32_t indeks = k1.ListBox_ProcesyT.ItemIndex();
    ProcesZeSG_A(pp, indeks);
    // Shown again after the read-back, so the grid presents what the model now holds.
    ProcesDoSG_A(pp, indeks);
    return false;
}
