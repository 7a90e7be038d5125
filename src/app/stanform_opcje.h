// The options window ("Opcje"): what core code writes into it and the
// handlers of its scheduling page, so that they can run without the window.
// While the record exists, setting time zero copies it into the pickers and
// the central object takes time zero and the time unit from here.
#pragma once
#include <QString>
#include <cstdint>

#include "app/stanykontrolek.h"
#include "app/stanyokien.h"
#include "app/ustawienia.h"
#include "platform/tdatetime.h"

// A date or time picker: always a valid moment.
class TStanDatyCzasu : public TStanKontrolki {
public:
    TDateTime Value() const { return value_; }
    void SetValue(TDateTime value);

private:
    TDateTime value_;
};

class TStanForm_Opcje : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm_Opcje";

    TStanForm_Opcje();
    ~TStanForm_Opcje() override;

    // The page shown by PageControl1.
    int32_t PageControl1_ActivePageIndex = 0;
    // Time zero is the picked date with the picked time of day.
    TStanDatyCzasu DateTimePicker_Data;
    TStanDatyCzasu DateTimePicker_Czas;
    // The time unit chosen: base unit code and multiple.
    TStanListy ComboBox_JednostkaCzasuPodstawowa;
    TStanTekstu Edit_JednostkaCzasuKrotnosc;
    TStanTekstu GroupBox_StartDateTime;
    // Not filled from the setting: a fresh window shows "100".
    TStanTekstu Edit_SolutionListSize;
    // The operation-label layout and the label pattern above it.
    TStringGrid SG_OznaczeniaOperacjiNaGancie{QStringLiteral("SG_OznaczeniaOperacjiNaGancie")};
    TStanTekstu Label_TrescOznaczeniaOperacji;

    // The time unit the window shows: the combo's base unit, the multiple
    // as an integer or 1.
    J_C JednostkaCzasuZOkna() const;
    // Both pickers := the moment.
    void UstawPickery(TDateTime dt);
    // The pickers show the model's time zero; before one is set, now.
    void UstawPickeryNaCzasZero();

    // "Ustaw": the time unit from the window, the programme's dates again.
    void UstawJednostkeCzasu();
    // "Z początkiem tygodnia": time zero at Monday 00:00 of this week.
    void ZPoczatkiemTygodnia();
    // "Od teraz": time zero now.
    void OdTeraz();
    // A picker changed: time zero from the pickers.
    void ZmianaPickera();
    // Enter in the list-size edit: the size kept within 1..65535, shown.
    void ZatwierdzRozmiarListy();
    // The tolerated level of date inconsistency: 0 or more as it is, -1 no
    // limit, other negative values change nothing; 10 for a non-number.
    static void UstawNiezgodnoscTerminow(const QString& text);
    // The priority option for a linked resource already used; 0 for a
    // non-number.
    static void UstawOpcjePriorytetuZasobu(const QString& text);

    // The operation-label grid read back into the label items ("Ustaw"):
    // positions (0 for a non-number), separators, "t" exactly for a line
    // break; then the grid, the active list and the pattern label again.
    void UstawOznaczenia();
    // "Wyczyść": positions, separators and line breaks emptied, then read back.
    void WyczyscOznaczenia();
    // The two presets: order id, process id on a line of its own (2 lines)
    // or operation number (1 line), operation code on the second line, and
    // the strategy.
    void DomyslneOznaczenia(bool dwieLinie);
    // The grid and the pattern label from the label items.
    void PokazOznaczenia();

private:
    void WyczyscKomorkiOznaczen();
    // The group caption shows time zero.
    void PokazCzasZero();
};
