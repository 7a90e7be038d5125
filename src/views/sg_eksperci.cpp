/*
 * Moves the experts between the criteria base and the evaluation window's grid and combo boxes.
 * One table of columns holds each column's header, how its value is shown and how it is read back,
 * and both directions go through it. Expert i stands in row i + 1 throughout, below the header
 * row. Whatever changes names or the number of experts must refill the combo boxes, which hold
 * copies of the names in list order.
 */
#include "views/sg_eksperci.h"

#include <vector>

#include "app/stanform4.h"
#include "app/stringgridroutines.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/formatfloat.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "views/kolumnysg.h"
#include "views/sg_kryteriaoceny.h"

namespace {

using E = TEkspert;

// Positions in the table of KolumnyEkspertow, which are the grid's columns too; moving an entry
// there means changing these.
constexpr int32_t kKolumnaNazwy = 1;
constexpr int32_t kKolumnaWagi = 2;

// Column 0 holds the row labels. A weight that is not a number throws.
// Built on each call: the headers are in the interface language.
std::vector<TKolumnaSG<E>> KolumnyEkspertow()
{
    // The first entry has no function to show or read a value, so code going through the columns
    // must test for it or pass over column 0.
    return {
        {QStringLiteral("Id"), nullptr, nullptr},
        KolumnaTekstu(ResStr("Ekspert"), &E::Nazwa),
        {ResStr("Znaczenie opinii"), [](const E& e) { return FormatFloat(QStringLiteral("0.00"), e.Waga); },
         [](E& e, const QString& t) { e.Waga = static_cast<float>(StrToFloat(t)); }},
    };
}

// Accepts only columns that can be read, 1 and 2; column 0 has an empty reading function.
void Czytaj(int32_t kolumna, E& ekspert, const TStringGrid& sg, int32_t wiersz)
{
    KolumnyEkspertow()[static_cast<std::size_t>(kolumna)].Czytaj(ekspert, sg.Cells(kolumna, wiersz));
}

} // namespace

void PrepareEvaluationGrids(const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    TStringGrid& eksperci = okno.SG_Eksperci;
    // Binding the returned vector to a const reference keeps it alive to the end of the function.
    const auto& kolumny = KolumnyEkspertow();
    eksperci.SetColCount(static_cast<int32_t>(kolumny.size()));
    for (std::size_t c = 0; c < kolumny.size(); ++c)
        eksperci.SetCells(static_cast<int32_t>(c), 0, kolumny[c].Naglowek);
    NumberGridRows(eksperci, static_cast<uint16_t>(baza.ListaEkspertow.size()), 0, QStringLiteral("E"));
    // The first expert's number of criteria sets the grids' size for all. The test guards front(),
    // which must not be called on an empty list.
    if (!baza.ListaEkspertow.empty())
        PrzygotujSiatkiKryteriow(okno,
                                 static_cast<int32_t>(baza.ListaEkspertow.front()->ListaWszystkichKryteriow.size()));
    TStringGrid& oceny = okno.SG_OcenioneWariantyH;
    oceny.SetCells(1, 0, ResStr("harmonogram"));
    oceny.SetCells(2, 0, ResStr("Całkowita"));
    oceny.SetCells(3, 0, ResStr("Eksperta"));
}

void RefreshExpertLists(const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    // Comes first because it sets the number of columns, which EksperciDoSG fills without setting
    // it again.
    PrepareEvaluationGrids(baza, okno);
    EksperciDoSG(baza, okno);
    EksperciDoCombo(baza, okno.ComboBox_Eksperci);
    EksperciDoCombo(baza, okno.Combo_Oceny);
}

void EksperciDoSG(const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    TStringGrid& sg = okno.SG_Eksperci;
    const auto& kolumny = KolumnyEkspertow();
    NumberGridRows(sg, static_cast<uint16_t>(baza.ListaEkspertow.size()), 0, QStringLiteral("E"));
    for (std::size_t i = 0; i < baza.ListaEkspertow.size(); ++i)
        for (std::size_t c = 0; c < kolumny.size(); ++c)
            if (kolumny[c].Pokaz)
                sg.SetCells(static_cast<int32_t>(c), static_cast<int32_t>(i) + 1,
                            kolumny[c].Pokaz(*baza.ListaEkspertow[i]));
}

void EksperciDoCombo(const TBaza_Kryteriow& baza, TStanListy& combo)
{
    combo.Clear();
    for (const auto& ekspert : baza.ListaEkspertow)
        combo.Add(ekspert->Nazwa);
    combo.SetItemIndex(0);
}

void Eksperci_ZeSG(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    const TStringGrid& sg = okno.SG_Eksperci;
    // Both limits are needed, as the list and the grid may differ in length. With 3 experts and 3
    // grid rows, header included, the third expert would need row 3 and is left out.
    for (std::size_t i = 0; i < baza.ListaEkspertow.size() && static_cast<int32_t>(i) + 1 < sg.RowCount(); ++i)
        Czytaj(kKolumnaNazwy, *baza.ListaEkspertow[i], sg, static_cast<int32_t>(i) + 1);
    EksperciDoCombo(baza, okno.ComboBox_Eksperci);
}

bool Ekspert_AktualizujDane(TBaza_Kryteriow& baza, TStanForm4& okno, int32_t pozycja)
{
    try {
        // A wrong position is thrown as the same exception that a bad number raises, so both end
        // in the one message and false below.
        if (pozycja < 0 || pozycja >= static_cast<int32_t>(baza.ListaEkspertow.size()))
            throw EConvertError(QStringLiteral("pozycja eksperta"));
        TEkspert& ekspert = *baza.ListaEkspertow[static_cast<std::size_t>(pozycja)];
        // The text is converted before the assignment, so a bad number leaves the old weight. A
        // weight that was read stays set even if the criteria then fail.
        Czytaj(kKolumnaWagi, ekspert, okno.SG_Eksperci, pozycja + 1);
        const bool wynik = AktualizujKryteria(ekspert, baza, okno);
        if (wynik)
            AutoFitGridColumns(okno.SG_KryteriaOceny);
        return wynik;
    } catch (const EConvertError&) {
        ShowMessage(QStringLiteral("błąd: BAZA_KRYTERIOW.Ekspert_AktualizujDane"));
        return false;
    }
}

void UsunEksperta(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    const int32_t wiersz = okno.SG_Eksperci.Row();
    const QString pytanie =
        QStringLiteral("Would you like to DELETE the Expert from position E") + QString::number(wiersz) + QLatin1Char('?');
    if (MessageDlg(pytanie, TMsgDlgType::mtConfirmation, mbYesNo) != TModalResult::mrYes)
        return;
    auto& eksperci = baza.ListaEkspertow;
    // Row 0 is the header, so the question about E3 concerns index 2. The header row gives -1 and
    // is turned away below, as is the removal of the only expert.
    const int32_t pozycja = wiersz - 1;
    if (eksperci.size() < 2 || pozycja < 0 || pozycja >= static_cast<int32_t>(eksperci.size()))
        return;
    // Later experts move up one place, so the former E4 becomes E3; the row labels and both combo
    // boxes must be rebuilt.
    eksperci.erase(eksperci.begin() + pozycja);
    RefreshExpertLists(baza, okno);
}

void ListaWybranychKryteriow_Tworzenie(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    for (const auto& ekspert : baza.ListaEkspertow)
        ekspert->ListaWybranychKryteriow_Tworzenie();
    okno.PageControl2_ActivePageIndex = TStanForm4::kTabSh_Oceny;
    EksperciDoCombo(baza, okno.Combo_Oceny);
}
