/*
 * Shows the groups of evaluation criteria in a grid and takes the edited values back. A single
 * table of columns drives both directions: each entry ties a header to a field of the group, so a
 * new flag needs just one more entry. Group p stands in row p + 1, and reading ends by showing the
 * groups again.
 */
#include "views/sg_grupykryteriow.h"

#include <vector>

#include "app/stringgridroutines.h"
#include "generation/tbaza_kryteriow.h"
#include "views/kolumnysg.h"

namespace {

using G = TGrupaKryteriowOceny;

// Column 0 holds the group's position from 1.
const std::vector<TKolumnaSG<G>>& KolumnyGrup()
{
    // Built once and shared by all calls, which works because the headers are fixed texts. The
    // order of the entries is the order of the grid's 19 columns.
    static const std::vector<TKolumnaSG<G>> kolumny = {
        {QStringLiteral("Poz."), nullptr, nullptr},
        KolumnaTekstu<G>(QStringLiteral("Nazwa"), &G::Nazwa),
        KolumnaLiczby<G>(QStringLiteral("Id (!)"), &G::Idi, 1),
        KolumnaLogiczna<G>(QStringLiteral("CMax"), &G::bCmax, true),
        KolumnaLogiczna<G>(QStringLiteral("CSr"), &G::bCsr, true),
        KolumnaLogiczna<G>(QStringLiteral("Fmax"), &G::bFmax, true),
        KolumnaLogiczna<G>(QStringLiteral("Fsr"), &G::bFsr, true),
        KolumnaLogiczna<G>(QStringLiteral("Lmax"), &G::bLmax, true),
        KolumnaLogiczna<G>(QStringLiteral("Lsr"), &G::bLsr, true),
        KolumnaLogiczna<G>(QStringLiteral("Tmax"), &G::bTmax, true),
        KolumnaLogiczna<G>(QStringLiteral("Tsr"), &G::bTsr, true),
        KolumnaLogiczna<G>(QStringLiteral("Emax"), &G::bEmax, true),
        KolumnaLogiczna<G>(QStringLiteral("Esr"), &G::bEsr, true),
        KolumnaLogiczna<G>(QStringLiteral("U"), &G::bU, true),
        KolumnaLogiczna<G>(QStringLiteral("Ksum"), &G::bKsum, true),
        KolumnaLogiczna<G>(QStringLiteral("Klat"), &G::bKlat, true),
        KolumnaLogiczna<G>(QStringLiteral("Ktar"), &G::bKtar, true),
        KolumnaLogiczna<G>(QStringLiteral("Kear"), &G::bKear, true),
        KolumnaLogiczna<G>(QStringLiteral("YvLpc"), &G::bYvLpc, true),
    };
    return kolumny;
}

} // namespace

void GrupyKryteriowOcenyDoSG(const TBaza_Kryteriow& baza, TStringGrid& sg)
{
    const auto& grupy = baza.ListaGrupKryteriowOceny;
    // With no groups the grid keeps its size, headers and cells, and only its column widths are
    // fitted.
    if (!grupy.empty()) {
        const auto& kolumny = KolumnyGrup();
        sg.SetColCount(static_cast<int32_t>(kolumny.size()));
        sg.SetRowCount(static_cast<int32_t>(grupy.size()) + 1);
        for (std::size_t c = 0; c < kolumny.size(); ++c)
            sg.SetCells(static_cast<int32_t>(c), 0, kolumny[c].Naglowek);
        for (std::size_t p = 0; p < grupy.size(); ++p) {
            const auto wiersz = static_cast<int32_t>(p) + 1;
            sg.SetCells(0, wiersz, QString::number(wiersz));
            // Starts at 1 because column 0 has no function to show a value; calling its empty one
            // would throw.
            for (std::size_t c = 1; c < kolumny.size(); ++c)
                sg.SetCells(static_cast<int32_t>(c), wiersz, kolumny[c].Pokaz(*grupy[p]));
        }
    }
    AutoFitGridColumns(sg);
}

void GrupyKryteriowOcenyZeSG(TBaza_Kryteriow& baza, TStringGrid& sg)
{
    // The reference is const for the list only: groups cannot be added or removed through it, but
    // their fields can be written.
    const auto& grupy = baza.ListaGrupKryteriowOceny;
    const auto& kolumny = KolumnyGrup();
    // Stops at the shorter of grid and list. With 4 groups and 3 rows, header included, groups 1
    // and 2 are read and the others keep their values; rows beyond the last group are ignored.
    for (int32_t wiersz = 1; wiersz < sg.RowCount() && wiersz <= static_cast<int32_t>(grupy.size()); ++wiersz)
        for (std::size_t c = 1; c < kolumny.size(); ++c)
            kolumny[c].Czytaj(*grupy[static_cast<std::size_t>(wiersz) - 1], sg.Cells(static_cast<int32_t>(c), wiersz));
    // Writes the stored values back, so the cells show what the groups now hold and not the text
    // as typed.
    GrupyKryteriowOcenyDoSG(baza, sg);
}
