// Colours as the model stores them: 32-bit $00BBGGRR, red in the low byte.
// Values with the high byte $FF name a system colour by its index.
#pragma once
#include <QString>
#include <cstdint>

using TColor = uint32_t;

constexpr TColor RGBToColor(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

// System colours (high byte $FF, index in the low byte).
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clGradientActiveCaption = clSystemColor | 27;

// Resolves a system colour to its plain value (the classic desktop scheme);
// a plain colour is returned with its high byte cleared.
TColor ColorToRGB(TColor c);

// The colour's text: the name of its colour constant ("clRed") where it has
// one, else "$" and eight hexadecimal digits ("$00123456").
QString ColorToString(TColor c);
// The colour of a constant's name (case ignored); False for another text.
bool IdentToColor(const QString& ident, TColor& c);
// A constant's name, or a whole number (decimal or "$"-hexadecimal); the
// default for any other text.
TColor StringToColorDef(const QString& text, TColor defaultColor);
