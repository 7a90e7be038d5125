// The entry of the line's workbook readers: the dialog, then the reader of
// the chosen data kind with the grid it fills.
#include <QFileInfo>
#include <algorithm>
#include <iterator>

#include "lines/UnitModeleZewnetrzne.h"
#include "platform/dialogservice.h"
#include "platform/tstringgrid.h"

namespace {

using TSiatkaMM = std::shared_ptr<TStringGrid> TStanTovMM::*;
using TCzytnikMM = void (*)(TTovMM_Obsluga&, TStringGrid&, const QString&);

// One row ties a kind number to a grid and a reader. The grid is a pointer to a member of
// TStanTovMM, not an object, so the constant table holds no window state and is resolved against
// Okno only when a kind is chosen.
struct TRodzajDanychMM {
    int32_t Rodzaj;
    TSiatkaMM Siatka;
    TCzytnikMM Czytnik;
};

// The reader is a template argument, so each instantiation is an ordinary function of type
// TCzytnikMM. This lets methods with different parameter lists share one column of the table.
template <void (TTovMM_Obsluga::*czytnik)(TStringGrid&, const QString&)>
void ProstyMM(TTovMM_Obsluga& mm, TStringGrid& SG, const QString& plik)
{
    (mm.*czytnik)(SG, plik);
}

template <void (TTovMM_Obsluga::*czytnik)(TStringGrid&, const QString&, const QString&, int32_t)>
void PrzedrostekMM(TTovMM_Obsluga& mm, TStringGrid& SG, const QString& plik)
{
    (mm.*czytnik)(SG, plik, QStringLiteral("Pr-"), 1);
}

void SekwencjaMM(TTovMM_Obsluga& mm, TStringGrid& SG, const QString& plik)
{
    mm.PobierzDane_Sekwencja(SG, plik, QString(), 0);
}

void SekwencjaZwrotnicMM(TTovMM_Obsluga& mm, TStringGrid& SG, const QString& plik)
{
    // The prefix goes in front of the vehicle type before the look-up: type "A1" in the sheet
    // means the process symbol "Pr-A1".
    mm.PobierzDane_Sekwencja(SG, plik, QStringLiteral("Pr-"), 0);
}

using TObslugaOdczytuMM = TTovMM_Obsluga;
constexpr TSiatkaMM kMontazMM = &TStanTovMM::SG_tovMM_CzasyMontazu;
constexpr TSiatkaMM kPetlaMM = &TStanTovMM::SG_tovMM_CzasyPetli;
constexpr TSiatkaMM kPerlaMM = &TStanTovMM::SG_tovMM_Perla;

// Kinds are matched by number, not by position, so the jump from 16 to 100 needs no filler rows.
// The first match wins, so a number must not appear twice. Kinds 2, 5, 9, 10, 14 and 16 share one
// grid, which their readers clear before filling.
const TRodzajDanychMM kRodzajeDanychMM[] = {
    {1, kMontazMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyMontazu>},
    {2, kPerlaMM, &SekwencjaMM},
    {3, kPetlaMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyPetliTransportowej_Zwrotnice>},
    {4, kMontazMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow>},
    {5, kPerlaMM, &SekwencjaZwrotnicMM},
    {6, kPetlaMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyPetliTransportowej_Luki>},
    {7, kPetlaMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyPetliTransportowej_Suwnice>},
    {8, kMontazMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_Suwnice_V3>},
    {9, kPerlaMM, &PrzedrostekMM<&TObslugaOdczytuMM::PobierzDane_Sekwencja_Suwnice_V5>},
    {10, kPerlaMM, &PrzedrostekMM<&TObslugaOdczytuMM::PobierzDane_Sekwencja_Luki_V2>},
    {11, kPetlaMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyPetliTransportowej_Luki_Zozezovu>},
    {12, kPetlaMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyPetliTransportowej_Luki_ZIR25>},
    {13, kMontazMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_ZIR25>},
    {14, kPerlaMM, &PrzedrostekMM<&TObslugaOdczytuMM::PobierzDane_Sekwencja_Luki_ZIR25>},
    {15, kPetlaMM, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_CzasyPetliTransportowej_Luki_ZIR25v2>},
    {16, kPerlaMM, &PrzedrostekMM<&TObslugaOdczytuMM::PobierzDane_Sekwencja_Luki_ZIR25v2>},
    {100, &TStanTovMM::StringGrid5, &ProstyMM<&TObslugaOdczytuMM::PobierzDane_Niezalezna_Sekwencja_Zlecen_wg_Procesow>},
};

} // namespace

void TTovMM_Obsluga::OdczytDanychXLS(int32_t TypZbioruDanych, TFileDialogRequest& OpenDialog1)
{
    OpenDialog1.FilterIndex = 4;
    // Caption is empty while the window is closed, and calling an empty std::function throws.
    if (Okno.Caption)
        Okno.Caption(QStringLiteral("Excel: "));
    const TFileDialogResult wybor = Dialogs().OpenFile(OpenDialog1);
    // Cancelling leaves the request's FileName and plikDanych as they were, so the earlier choice
    // survives.
    if (!wybor.Accepted)
        return;
    OpenDialog1.FileName = wybor.FileName();
    OpenDialog1.FilterIndex = wybor.FilterIndex;
    plikDanych = QFileInfo(wybor.FileName()).absoluteFilePath();
    const auto* rodzaj = std::find_if(std::begin(kRodzajeDanychMM), std::end(kRodzajeDanychMM),
                                      [&](const TRodzajDanychMM& r) { return r.Rodzaj == TypZbioruDanych; });
    // A kind absent from the table reads nothing, though the chosen file is already stored. The
    // member pointer yields a shared_ptr, hence the outer dereference: kind 3 hands over the grid
    // behind SG_tovMM_CzasyPetli.
    if (rodzaj != std::end(kRodzajeDanychMM))
        rodzaj->Czytnik(*this, *(Okno.*(rodzaj->Siatka)), plikDanych);
}
