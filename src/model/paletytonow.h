// Colour routines: conversions between colours and hue-saturation-lightness,
// colour palettes by tone, and the captions of the tone menu.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tcolor.h"

// What a window does with the tone the user picked (and the base colour for
// the tone "from a chosen colour"; 0 for every other tone).
using TKoloryTonacjiProc = std::function<void(int32_t Tonacja, TColor KolorBazowy)>;

// Hue in degrees [0, 360), saturation and lightness in [0, 1].
struct THsl {
    double H = 0.0;
    double S = 0.0;
    double L = 0.0;
};

THsl RgbToHsl(TColor kolor);
TColor HslToRgb(double H, double S, double L);
double HueToRgbComponent(double p, double q, double t);

// count colours of the tone (empty when count < 1). Tones 6 to 8 are greys,
// 5 starts from the base colour, every other tone steps the hue. Tone 0
// (random colours) is drawn by the callers, not here.
std::vector<TColor> GenerateTonePalette(int32_t Tonacja, int32_t Liczba, TColor KolorBazowy);

// One entry of the tone menu, in menu order; a separator has no tone.
struct TPozycjaMenuTonacji {
    int32_t Tonacja = -1;
    QString Polski;
    QString Angielski;
    bool Separator = false;
};

const std::vector<TPozycjaMenuTonacji>& PozycjeMenuTonacji();
