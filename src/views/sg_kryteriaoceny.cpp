/*
 * Prepares, fills and reads the two grids that describe one expert's criteria. Names and plain
 * weights pass through a small column table, while the degrees of importance are moved cell by
 * cell. Criterion i has row i + 1 in both grids and column i + 1 in the matrix.
 * PrzygotujSiatkiKryteriow has to run first, because showing an expert neither sizes the matrix
 * nor draws its diagonal. On reading, a weight from the matrix, when that mode is on, replaces the
 * one just taken from the criteria grid.
 */
#include "views/sg_kryteriaoceny.h"

#include <algorithm>
#include <vector>

#include "app/stanform4.h"
#include "app/stringgridroutines.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/econverterror.h"
#include "platform/dialogservice.h"
#include "platform/formatfloat.h"
#include "platform/textparsing.h"
#include "views/kolumnysg.h"

namespace {

using K = TKryterium_Oceny;

// A degree that has no cell yet, as a new criterion has it.
constexpr float kStopienDomyslny = 0.5F;

// Column 0 holds the row labels.
const std::vector<TKolumnaSG<K>>& KolumnyKryteriow()
{
    // The table is built once, at first use, and its order is the order of the grid columns. The
    // first entry has no functions, so the loops pass over the label column. A weight of 0 is
    // shown as an empty cell, which reads back as 0.
    static const std::vector<TKolumnaSG<K>> kolumny = {
        {QStringLiteral("Id"), nullptr, nullptr},
        KolumnaTekstu(QStringLiteral("Minimalizacja"), &K::Nazwa),
        {QStringLiteral("Waga"), [](const K& k) { return k.Waga == 0 ? QString() : FloatToStr(k.Waga); },
         [](K& k, const QString& t) { k.Waga = StrToFloatDef(t, 0); }},
    };
    return kolumny;
}

void KryteriumDoSG(const K& k, TStringGrid& sg, int32_t wiersz)
{
    const auto& kolumny = KolumnyKryteriow();
    for (std::size_t c = 0; c < kolumny.size(); ++c)
        if (kolumny[c].Pokaz)
            sg.SetCells(static_cast<int32_t>(c), wiersz, kolumny[c].Pokaz(k));
}

// A row the grid does not have leaves the criterion as it is.
void KryteriumZeSG(K& k, const TStringGrid& sg, int32_t wiersz)
{
    // Row 0 holds the headings and is refused as well.
    if (wiersz < 1 || wiersz >= sg.RowCount())
        return;
    const auto& kolumny = KolumnyKryteriow();
    for (std::size_t c = 0; c < kolumny.size(); ++c)
        if (kolumny[c].Czytaj)
            kolumny[c].Czytaj(k, sg.Cells(static_cast<int32_t>(c), wiersz));
}

// Row i of the matrix: criterion i's degree against j in column j + 1; the
// diagonal stays as drawn.
void StopnieDoSG(const K& k, TStringGrid& sg, int32_t i)
{
    // For criterion 1 the degree against criterion 0 goes to column 1, row 2, and the degree at j
    // = 1 is skipped as the diagonal.
    for (std::size_t j = 0; j < k.StopnieWaznosci.size(); ++j)
        if (static_cast<int32_t>(j) != i)
            sg.SetCells(static_cast<int32_t>(j) + 1, i + 1, FormatFloat(QStringLiteral("0.00"), k.StopnieWaznosci[j]));
}

// The row's weight from the last column and its degrees from the criteria
// columns; throws EConvertError at a cell that is not a number.
void WagaIStopnieZeSG(K& k, TStringGrid& sg, int32_t wiersz)
{
    const int32_t ostatnia = sg.ColCount() - 1;
    // The default is written into the grid before the parsing, so that the user sees the weight
    // that was used.
    if (sg.Cells(ostatnia, wiersz).isEmpty())
        sg.SetCells(ostatnia, wiersz, FloatToStr(kStopienDomyslny));
    k.Waga = StrToFloat(sg.Cells(ostatnia, wiersz));
    // One degree per data row: a matrix of four rows gives three. Added degrees start at the
    // default, surplus ones are cut off.
    k.StopnieWaznosci.resize(static_cast<std::size_t>(std::max(sg.RowCount() - 1, 0)), kStopienDomyslny);
    // The criterion's own column is skipped, since its dashes would not parse as a number. When a
    // later cell throws, the weight and the degrees read before it are already stored.
    for (int32_t c = 1; c <= static_cast<int32_t>(k.StopnieWaznosci.size()); ++c)
        if (c != wiersz)
            k.StopnieWaznosci[static_cast<std::size_t>(c - 1)] = static_cast<float>(StrToFloat(sg.Cells(c, wiersz)));
}

} // namespace

void PrzygotujSiatkiKryteriow(TStanForm4& okno, int32_t k)
{
    // A negative count is taken as 0 before the cast, which would otherwise turn it into a large
    // unsigned number.
    const auto n = static_cast<uint16_t>(std::max(k, 0));
    TStringGrid& kryteria = okno.SG_KryteriaOceny;
    const auto& kolumny = KolumnyKryteriow();
    kryteria.SetColCount(static_cast<int32_t>(kolumny.size()));
    for (std::size_t c = 0; c < kolumny.size(); ++c)
        kryteria.SetCells(static_cast<int32_t>(c), 0, kolumny[c].Naglowek);
    NumberGridRows(kryteria, n, 0, QStringLiteral("K"));
    TStringGrid& macierz = okno.SG_StopnieWaznosci;
    // The two columns beyond the criteria are meant for the sums; their headings are set below,
    // counted from the right edge.
    NumberGridColumns(macierz, static_cast<uint16_t>(n + 2), QStringLiteral("K"));
    NumberGridRows(macierz, n, 0, QStringLiteral("K"));
    macierz.SetCells(macierz.ColCount() - 2, 0, QStringLiteral("suma"));
    macierz.SetCells(macierz.ColCount() - 1, 0, QStringLiteral("suma ważona"));
    for (int32_t c = 1; c <= n; ++c)
        macierz.SetCells(c, c, QStringLiteral("-------"));
}

void PokazParametryKryteriow(const TBaza_Kryteriow& baza, TStanForm4& okno, const TStanListy& combo)
{
    // The position in the combo is used directly as the index of the expert, so the combo has to
    // list the experts in the order of ListaEkspertow.
    const int32_t pozycja = combo.ItemIndex();
    if (pozycja < 0 || pozycja >= static_cast<int32_t>(baza.ListaEkspertow.size()))
        return;
    const TEkspert& ekspert = *baza.ListaEkspertow[static_cast<std::size_t>(pozycja)];
    const auto& kryteria = ekspert.ListaWszystkichKryteriow;
    NumberGridRows(okno.SG_KryteriaOceny, static_cast<uint16_t>(kryteria.size()), 0, QStringLiteral("K"));
    for (std::size_t i = 0; i < kryteria.size(); ++i) {
        KryteriumDoSG(*kryteria[i], okno.SG_KryteriaOceny, static_cast<int32_t>(i) + 1);
        StopnieDoSG(*kryteria[i], okno.SG_StopnieWaznosci, static_cast<int32_t>(i));
        ComputeImportanceWeights(okno.SG_StopnieWaznosci);
    }
    AutoFitGridColumns(okno.SG_KryteriaOceny);
}

bool Aktualizacja(TKryterium_Oceny& kryterium, int32_t wiersz, const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    // This step comes first because the matrix weight must win when both are read. If the matrix
    // then fails, the name taken here stays changed.
    KryteriumZeSG(kryterium, okno.SG_KryteriaOceny, wiersz);
    if (!baza.WeightByCompareCriteria())
        return true;
    try {
        WagaIStopnieZeSG(kryterium, okno.SG_StopnieWaznosci, wiersz);
        return true;
    } catch (const EConvertError&) {
        ShowMessage(QStringLiteral("wagi kryteriów nie sa zdefiniowane!!! Prosze uzupelnic "));
        return false;
    }
}

bool AktualizujKryteria(TEkspert& ekspert, const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    bool wszystkie = true;
    // The call stands to the left of && on purpose: with the operands swapped, the first failure
    // would keep the remaining criteria from being read.
    for (std::size_t i = 0; i < ekspert.ListaWszystkichKryteriow.size(); ++i)
        wszystkie = Aktualizacja(*ekspert.ListaWszystkichKryteriow[i], static_cast<int32_t>(i) + 1, baza, okno) &&
                    wszystkie;
    return wszystkie;
}
