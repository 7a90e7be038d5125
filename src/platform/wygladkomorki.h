// How a grid cell is painted: its background, its text colour and whether
// its text is bold.
#pragma once
#include "platform/tcolor.h"

struct TWygladKomorki {
    TColor Tlo = clWhite;
    TColor Tekst = clBlack;
    bool Pogrubiona = false;

    bool operator==(const TWygladKomorki&) const = default;
};

// A fixed cell's text is black; any other cell's text is its background
// with all 24 colour bits inverted, so it stays readable on any colour.
inline TWygladKomorki WygladKomorki(TColor tlo, bool stala, bool pogrubiona = false)
{
    const TColor rgb = ColorToRGB(tlo);
    return {rgb, stala ? clBlack : (rgb ^ 0x00FFFFFFu), pogrubiona};
}
