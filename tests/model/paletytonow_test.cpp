/*
 * Checks the conversion between RGB and HSL colours, the palettes generated for each tone number,
 * and the menu that offers those tones. The conversion tests come first because the palette values
 * rest on the same rounding and channel rules. Expected colours are worked out by hand from
 * lightness or hue, so a change to a constant, the rounding or the order of a palette shows up as
 * a different exact colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/paletytonow.h"

namespace {

// Equal channels give a grey, so one number is enough to state an expected colour.
constexpr TColor Szary(uint8_t v) { return RGBToColor(v, v, v); }

TEST(PaletyTonow, GreyOfHalfLightnessRoundsHalfToEven)
{
    // 0.5 * 255 = 127.5 goes to the even 128.
    EXPECT_EQ(HslToRgb(0, 0, 0.5), Szary(128));
    // The hue of 123 has no effect when the saturation is 0.
    EXPECT_EQ(HslToRgb(123, 0, 0.0), Szary(0));
    EXPECT_EQ(HslToRgb(0, 0, 1.0), Szary(255));
}

// 510 is 1FE in hex, so the low byte is FE, or 254. Clamping would give 255, and an unmasked value
// would carry into the neighbouring channel.
TEST(PaletyTonow, ChannelsKeepTheirLowByteAndNeverSpill)
{
    // 2 * 255 = 510 keeps its low byte 254 in every channel.
    EXPECT_EQ(HslToRgb(0, 0, 2.0), Szary(254));
}

TEST(PaletyTonow, PrimaryColoursToHsl)
{
    struct Przypadek {
        TColor kolor;
        double H, S, L;
    };
    // Hue is in degrees, saturation and lightness run from 0 to 1. White and grey have equal
    // channels, so they have no hue of their own and report 0 for both hue and saturation.
    const Przypadek przypadki[] = {
        {clRed, 0, 1, 0.5},
        {clLime, 120, 1, 0.5},
        {clBlue, 240, 1, 0.5},
        {clFuchsia, 300, 1, 0.5}, // G < B: the hue is lifted by a full turn
        {clWhite, 0, 0, 1},
        {clGray, 0, 0, 128.0 / 255},
    };
    for (const Przypadek& p : przypadki) {
        const THsl hsl = RgbToHsl(p.kolor);
        EXPECT_DOUBLE_EQ(hsl.H, p.H) << std::hex << p.kolor;
        EXPECT_DOUBLE_EQ(hsl.S, p.S) << std::hex << p.kolor;
        EXPECT_DOUBLE_EQ(hsl.L, p.L) << std::hex << p.kolor;
    }
}

TEST(PaletyTonow, SystemColourIsResolvedBeforeConversion)
{
    // The window colour of the desktop scheme is white.
    const THsl hsl = RgbToHsl(clWindow);
    EXPECT_DOUBLE_EQ(hsl.L, 1.0);
}

// Doubles carry enough precision for rounding to restore each channel exactly. By the HSL formulas
// RGB 200, 100, 50 has lightness 250 / 510, saturation 150 / 250 = 0.6 and hue 60 * 50 / 150 = 20.
TEST(PaletyTonow, HslRoundTripGivesTheColourBack)
{
    for (TColor kolor : {clRed, clBlue, clSkyBlue, clMoneyGreen, RGBToColor(200, 100, 50), RGBToColor(1, 2, 3)}) {
        const THsl hsl = RgbToHsl(kolor);
        EXPECT_EQ(HslToRgb(hsl.H, hsl.S, hsl.L), kolor) << std::hex << kolor;
    }
}

TEST(PaletyTonow, HueComponentBySegment)
{
    // The position t is a fraction of a full turn. On the rising part the value is p + (q - p) *
    // 6t, so t = 0.1 gives 0.2 + 0.6 * 0.6 = 0.56; on the falling part t = 0.6 gives 0.44.
    struct Przypadek {
        double t, wynik;
    };
    // p = 0.2, q = 0.8.
    const Przypadek przypadki[] = {
        {0.1, 0.2 + 0.6 * 0.6},          // rising
        {0.3, 0.8},                      // top
        {0.6, 0.2 + 0.6 * (2.0 / 3.0 - 0.6) * 6}, // falling
        {0.9, 0.2},                      // bottom
        {-0.9, 0.2 + 0.6 * 0.6},         // below 0 wraps to 0.1
        {1.3, 0.8},                      // above 1 wraps to 0.3
    };
    for (const Przypadek& p : przypadki)
        EXPECT_NEAR(HueToRgbComponent(0.2, 0.8, p.t), p.wynik, 1e-12) << p.t;
}

TEST(PaletyTonow, NoColoursForCountBelowOne)
{
    // Zero and negative counts both have to give an empty list, whichever way the tone builds its
    // colours.
    for (int32_t tonacja : {0, 1, 5, 6, 7, 8})
        for (int32_t liczba : {0, -3})
            EXPECT_TRUE(GenerateTonePalette(tonacja, liczba, clSkyBlue).empty());
}

TEST(PaletyTonow, GreyScalesByListOrder)
{
    // Tone 7 with one colour: t = 0.5, L = 0.635, 161.925 -> 162.
    EXPECT_EQ(GenerateTonePalette(7, 1, 0), std::vector<TColor>{Szary(162)});
    // A single colour sits at the middle of the scale, so the reversed tone gives the same grey.
    EXPECT_EQ(GenerateTonePalette(8, 1, 0), std::vector<TColor>{Szary(162)});
    // L from 0.45 to 0.82: 114.75 -> 115, 162, 209.1 -> 209.
    EXPECT_EQ(GenerateTonePalette(7, 3, 0), (std::vector<TColor>{Szary(115), Szary(162), Szary(209)}));
    // The same three lightnesses as tone 7, from light to dark.
    EXPECT_EQ(GenerateTonePalette(8, 3, 0), (std::vector<TColor>{Szary(209), Szary(162), Szary(115)}));
}

// Each step adds 0.618034 and keeps the fraction: 0.118034 gives 0.45 + 0.37 * 0.118034 =
// 0.493673, and times 255 that is 125.89.
TEST(PaletyTonow, GreyScaleByGoldenRatio)
{
    // frac(0.5) -> L 0.635 -> 162; frac(1.118034) -> L 0.493673 -> 126.
    EXPECT_EQ(GenerateTonePalette(6, 2, 0), (std::vector<TColor>{Szary(162), Szary(126)}));
}

TEST(PaletyTonow, HueTonesStepTheHueAndCorrectTheLightness)
{
    // Worked from the palette rule: hue 200, 337.508, 115.016; lightness
    // L0, L0 - dL, L0 + dL, each pulled by the perceived brightness.
    EXPECT_EQ(GenerateTonePalette(1, 3, 0),
              (std::vector<TColor>{RGBToColor(173, 214, 235), RGBToColor(231, 159, 186),
                                   RGBToColor(198, 240, 194)}));
    // The vivid tone has its own saturation and lightness, so these colours differ from tone 1 at
    // every position.
    const std::vector<TColor> zywe = {RGBToColor(59, 167, 220), RGBToColor(218, 48, 112),
                                      RGBToColor(94, 224, 82)};
    EXPECT_EQ(GenerateTonePalette(2, 3, 0), zywe);
    // Tones outside the table, tone 0 included, are the vivid ones.
    EXPECT_EQ(GenerateTonePalette(9, 3, 0), zywe);
    EXPECT_EQ(GenerateTonePalette(0, 3, 0), zywe);
}

TEST(PaletyTonow, ChosenColourToneStartsAtTheBaseColour)
{
    // Grey is included because turning its hue changes nothing; the second colour has to differ in
    // some other way.
    for (TColor baza : {clSkyBlue, RGBToColor(200, 100, 50), clGray}) {
        const std::vector<TColor> paleta = GenerateTonePalette(5, 4, baza);
        ASSERT_EQ(paleta.size(), 4u);
        EXPECT_EQ(paleta.front(), baza) << std::hex << baza;
        EXPECT_NE(paleta[1], baza);
    }
}

TEST(PaletyTonow, ToneMenuOrderAndCaptions)
{
    const std::vector<TPozycjaMenuTonacji>& pozycje = PozycjeMenuTonacji();
    std::vector<int32_t> tony;
    // A separator is written as -1, which no tone in the list uses, so one comparison covers both
    // order and separator place.
    for (const TPozycjaMenuTonacji& p : pozycje)
        tony.push_back(p.Separator ? -1 : p.Tonacja);
    EXPECT_EQ(tony, (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8, 5, -1, 0}));
    // Captions are looked up by menu position, not tone number: position 7 holds tone 5, and
    // position 9 holds tone 0, after the separator at 8.
    EXPECT_EQ(pozycje[1].Polski, QStringLiteral("Żywe"));
    EXPECT_EQ(pozycje[7].Angielski, QStringLiteral("From a chosen colour..."));
    EXPECT_EQ(pozycje[9].Polski, QStringLiteral("Losowe (jak dotąd)"));
}

} // namespace
