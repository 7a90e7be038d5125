/*
 * Runs the handlers of the options window on plain control states and moves values between them
 * and the central object O_S. Time zero goes both ways: O_S fills the pickers through a hook set
 * in the constructor, while the handlers change time zero in O_S and then refresh the group
 * caption. Label edits go from the grid to the label items, and the grid is then drawn from the
 * items again. Without O_S the handlers leave the settings alone.
 */
#include "app/stanform_opcje.h"

#include <algorithm>
#include <limits>
#include <span>

#include "app/nazwajednostkiczasu.h"
#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "platform/formatdatetime.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "model/tprogramprodukcji.h"

// The value is stored before Changed() is called, so whatever reacts to the change already reads
// the new moment.
void TStanDatyCzasu::SetValue(TDateTime value)
{
    value_ = value;
    Changed();
}

TStanForm_Opcje::TStanForm_Opcje() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_OznaczeniaOperacjiNaGancie});
    // The planner types each item's position, separator and line end;
    // "Ustaw" reads them back.
    SG_OznaczeniaOperacjiNaGancie.SetOptions(SG_OznaczeniaOperacjiNaGancie.Options() | goEditing);
    // Names are added in code order, so the combo's item index is itself the unit code that
    // JednostkaCzasuZOkna returns.
    for (int32_t kod = 0; kod < NazwyJednostekCzasu().size(); ++kod)
        ComboBox_JednostkaCzasuPodstawowa.Add(NazwaJednostkiCzasu(kod));
    ComboBox_JednostkaCzasuPodstawowa.SetItemIndex(TModelCzasu::kMinuta);
    Edit_JednostkaCzasuKrotnosc.SetText(QStringLiteral("1"));
    GroupBox_StartDateTime.SetText(ResStr(" Czas początkowy (\"0\") "));
    Edit_SolutionListSize.SetText(QStringLiteral("100"));
    UstawPickeryNaCzasZero();
    if (O_S && O_S->CzasZero().Value() != 0.0)
        PokazCzasZero();
    // The hook captures this window, so it must not outlive it; the destructor clears it.
    if (O_S)
        O_S->PokazCzasZeroWOpcjach = [this](TDateTime dt) { UstawPickery(dt); };
}

TStanForm_Opcje::~TStanForm_Opcje()
{
    if (O_S)
        O_S->PokazCzasZeroWOpcjach = nullptr;
}

// An empty or non-numeric multiple counts as 1, so base minute with "abc" gives a unit of one
// minute.
J_C TStanForm_Opcje::JednostkaCzasuZOkna() const
{
    J_C jc;
    jc.Podstawowa = ComboBox_JednostkaCzasuPodstawowa.ItemIndex();
    jc.Krotnosc = StrToIntDef(Edit_JednostkaCzasuKrotnosc.Text(), 1);
    return jc;
}

void TStanForm_Opcje::UstawPickery(TDateTime dt)
{
    DateTimePicker_Data.SetValue(dt);
    DateTimePicker_Czas.SetValue(dt);
}

void TStanForm_Opcje::UstawPickeryNaCzasZero()
{
    // A time zero of 0.0 means that none has been set yet.
    const bool jestCzasZero = O_S && O_S->CzasZero().Value() != 0.0;
    UstawPickery(jestCzasZero ? O_S->CzasZero() : Now());
}

void TStanForm_Opcje::UstawJednostkeCzasu()
{
    if (!O_S)
        return;
    O_S->SetJednostkaCzasu(JednostkaCzasuZOkna());
    // The dates are recalculated after the new unit is in O_S, since they depend on it.
    if (ProgramProdukcji())
        ProgramProdukcji()->PrzeliczDaty();
}

void TStanForm_Opcje::ZPoczatkiemTygodnia()
{
    if (!O_S)
        return;
    // Time zero is set before the unit, so that the recalculation of dates inside
    // UstawJednostkeCzasu already uses the new start.
    O_S->SetCzasZero(StartOfTheWeek(Now()));
    UstawJednostkeCzasu();
    PokazCzasZero();
}

void TStanForm_Opcje::OdTeraz()
{
    if (!O_S)
        return;
    O_S->PrzypisanieCzasu(true);
    PokazCzasZero();
}

void TStanForm_Opcje::ZmianaPickera()
{
    if (!O_S)
        return;
    O_S->PrzypisanieCzasu(false);
    PokazCzasZero();
}

// Needs O_S to exist; its callers check that first.
void TStanForm_Opcje::PokazCzasZero()
{
    const TDateTime zero = O_S->CzasZero();
    GroupBox_StartDateTime.SetText(ResStr(" Czas początkowy (\"0\") = ") + DateToStr(zero) + u' ' + TimeToStr(zero));
}

// The size is a 16-bit count and an empty list keeps no schedule, so it is
// kept within 1..65535 instead of wrapping.
void TStanForm_Opcje::ZatwierdzRozmiarListy()
{
    // "0" becomes 1, "70000" becomes 65535 and a non-number becomes 100. The edit then shows the
    // result, even when there is no O_S to store it in.
    const int32_t wartosc = std::clamp<int32_t>(StrToIntDef(Edit_SolutionListSize.Text(), 100), 1,
                                                std::numeric_limits<uint16_t>::max());
    if (O_S)
        O_S->RozmiarListyH = static_cast<uint16_t>(wartosc);
    Edit_SolutionListSize.SetText(QString::number(wartosc));
}

void TStanForm_Opcje::UstawNiezgodnoscTerminow(const QString& text)
{
    if (!O_S)
        return;
    // "5" is stored as 5, "-1" as the largest int32_t, which no level can exceed, and "-3" keeps
    // the previous setting.
    const int32_t wartosc = StrToIntDef(text, 10);
    int32_t& pole = O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow;
    if (wartosc >= 0)
        pole = wartosc;
    else if (wartosc == -1)
        pole = std::numeric_limits<int32_t>::max();
}

void TStanForm_Opcje::UstawOpcjePriorytetuZasobu(const QString& text)
{
    if (O_S)
        O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = StrToIntDef(text, 0);
}

namespace {

// Columns of the label grid that a planner edits, and its item rows.
enum : int32_t { kKolumnaPozycji = 3, kKolumnaSeparatora = 4, kKolumnaNowejLinii = 5 };
// Grid rows of the items the presets use. They are fixed numbers, so they must follow the row
// order that DaneDoSG_OznaczeniaOperacjiNaGancie writes.
enum : int32_t { kIdZlecenia = 1, kIdProcesu = 3, kNrOperacji = 7, kKodOperacji = 9, kStrategia = 11 };

struct TUstawienieOznaczenia {
    int32_t Wiersz;
    const char* Pozycja;
    const char* Separator;
    const char* NowaLinia;
};

} // namespace

void TStanForm_Opcje::PokazOznaczenia()
{
    if (!O_S)
        return;
    O_S->DaneDoSG_OznaczeniaOperacjiNaGancie(SG_OznaczeniaOperacjiNaGancie);
    AutoFitGridColumns(SG_OznaczeniaOperacjiNaGancie);
    Label_TrescOznaczeniaOperacji.SetText(O_S->EtykietaTresciOznaczenia());
}

void TStanForm_Opcje::UstawOznaczenia()
{
    if (!O_S)
        return;
    // The items are read first, the active list is built from them, and the grid is redrawn last;
    // redrawing earlier would overwrite the planner's edits with the old items.
    O_S->DaneZeSG_OznaczeniaOperacjiNaGancie(SG_OznaczeniaOperacjiNaGancie);
    O_S->UtworzListeOznaczenOperacji();
    PokazOznaczenia();
}

// Starts at row 1 to keep the headings, and touches only the three editable columns.
void TStanForm_Opcje::WyczyscKomorkiOznaczen()
{
    for (int32_t w = 1; w < SG_OznaczeniaOperacjiNaGancie.RowCount(); ++w)
        for (int32_t k : {kKolumnaPozycji, kKolumnaSeparatora, kKolumnaNowejLinii})
            SG_OznaczeniaOperacjiNaGancie.SetCells(k, w, QString());
}

void TStanForm_Opcje::WyczyscOznaczenia()
{
    WyczyscKomorkiOznaczen();
    UstawOznaczenia();
}

void TStanForm_Opcje::DomyslneOznaczenia(bool dwieLinie)
{
    static const TUstawienieOznaczenia kDwieLinie[] = {
        {kIdZlecenia, "1", ".", ""}, {kIdProcesu, "2", "", "t"}, {kKodOperacji, "3", ".", ""}, {kStrategia, "4", "", ""}};
    static const TUstawienieOznaczenia kJednaLinia[] = {
        {kIdZlecenia, "1", ".", ""}, {kIdProcesu, "2", ".", ""}, {kNrOperacji, "3", ".", ""}, {kStrategia, "4", "", ""}};
    // Clearing first removes positions left by the other preset. Going from one line to two, row 7
    // would otherwise keep position 3 next to row 9, which also gets 3.
    WyczyscKomorkiOznaczen();
    for (const TUstawienieOznaczenia& u : dwieLinie ? std::span(kDwieLinie) : std::span(kJednaLinia)) {
        SG_OznaczeniaOperacjiNaGancie.SetCells(kKolumnaPozycji, u.Wiersz, QString::fromLatin1(u.Pozycja));
        SG_OznaczeniaOperacjiNaGancie.SetCells(kKolumnaSeparatora, u.Wiersz, QString::fromLatin1(u.Separator));
        SG_OznaczeniaOperacjiNaGancie.SetCells(kKolumnaNowejLinii, u.Wiersz, QString::fromLatin1(u.NowaLinia));
    }
    UstawOznaczenia();
}
