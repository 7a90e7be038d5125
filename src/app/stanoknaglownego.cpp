#include "app/stanoknaglownego.h"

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
