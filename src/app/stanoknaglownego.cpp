#include "app/stanoknaglownego.h"

TStanOknaGlownego::TStanOknaGlownego()
{
    Label_OperationDetails.SetText(QStringLiteral("Opis wybranej operacji (wykres)"));
    SG_Cechy.SetColCount(2);
    SG_Cechy.SetDefaultColWidth(100);
    SG_Cechy.SetDefaultRowHeight(17);
    SG_Cechy.SetFixedRows(0);
    SG_Cechy.SetFixedCols(1);
}

TStanOknaGlownego& StanOknaGlownego()
{
    static TStanOknaGlownego stan;
    return stan;
}

void SetMainStatusText(int index, const QString& text)
{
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
