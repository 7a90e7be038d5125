/*
 * Builds the single main-window state record with its starting texts and grid shapes, and gives
 * the core two setters that write into it. Each setter stores its value before it calls Changed,
 * so the hook already reads the new state.
 */
#include "app/stanoknaglownego.h"

#include "platform/resourcestrings.h"

TStanOknaGlownego::TStanOknaGlownego()
{
    Label_OperationDetails.SetText(ResStr("Opis wybranej operacji (wykres)"));
    SG_Cechy.SetColCount(2);
    SG_Cechy.SetDefaultColWidth(100);
    SG_Cechy.SetDefaultRowHeight(17);
    SG_Cechy.SetFixedRows(0);
    SG_Cechy.SetFixedCols(1);
    Edit_DateTime.SetText(QStringLiteral("0"));
    Edit_DateTimeInt.SetText(QStringLiteral("0"));
    Label5.SetText(QStringLiteral("Bieżący czas: 0"));
    Label1.SetText(QStringLiteral("Zaklócenia"));
    Label2.SetText(QStringLiteral("  ustaw czas zakłócenia po: 0"));
    SG_Disturbance.SetColCount(2);
    SG_Disturbance.SetRowCount(9);
    SG_Disturbance.SetColWidths(0, 60);
    SG_Disturbance.SetColWidths(1, 53);
    SG_Disturbance.SetDefaultRowHeight(17);
    SG_Disturbance.SetFixedRows(0);
    SG_Disturbance.SetFixedCols(1);
    // The new flags are added to the options already set. No row is fixed, so all nine rows can
    // hold values; column 0 is fixed, which leaves column 1 for editing.
    SG_Disturbance.SetOptions(SG_Disturbance.Options() | goEditing | goTabs);
    SaveDialog2.DefaultExt = QStringLiteral("mro");
    // Description and mask alternate, parted by bars. The adjacent literals join without a
    // separator, so every line but the last must end in a bar.
    SaveDialog2.Filter = QStringLiteral(
        "*.mro (dane)|*.mro|*.zak (lista zakłóceń)|*.zak|*.har1(harmonogram)|*.har1|"
        "*.exp (dane ekspertów)|*.exp|*. mch + *.job (Lekin(R) Scheduler)|*.mch|"
        "*.seq (Lekin sequence)|*.seq|*.dbConf|*.dbConf|*.xml|*.xml");
}

TStanOknaGlownego& StanOknaGlownego()
{
    // Constructed inside the first call, when no hook is set yet, so the starting texts notify
    // nobody.
    static TStanOknaGlownego stan;
    return stan;
}

void SetMainStatusText(int index, const QString& text)
{
    // Checked while still signed: the cast below would turn -1 into a huge subscript.
    if (index < 0 || index >= TStanOknaGlownego::kLiczbaPaneli)
        return;
    StanOknaGlownego().StatusPanels[static_cast<size_t>(index)] = text;
    StanOknaGlownego().Changed();
}

void SetMainCaption(const QString& caption)
{
    StanOknaGlownego().Caption = caption;
    StanOknaGlownego().Changed();
}
