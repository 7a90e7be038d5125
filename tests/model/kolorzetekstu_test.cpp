/*
 * Checks the conversion of "r;g;b" text to a colour and back: three numbers from 0 to 255 put red
 * in the low byte, malformed text throws EConvertError, and empty text yields a random colour.
 */
#include <gtest/gtest.h>

#include "model/procedury.h"
#include "platform/econverterror.h"
#include "platform/random.h"

namespace {

TEST(KolorZTekstu, ThreeNumbersGiveRedInTheLowByte)
{
    EXPECT_EQ(ColorFromRgbText("255;0;0"), 255u);
    EXPECT_EQ(ColorFromRgbText("0;0;255"), 16711680u);
    // 1 + 2 * 256 + 3 * 65536 = 0x030201.
    EXPECT_EQ(ColorFromRgbText("1;2;3"), 0x030201u);
    EXPECT_EQ(ColorFromRgbText(" 10; 20 ;30"), RGBToColor(10, 20, 30));
}

TEST(KolorZTekstu, InvalidTextFailsTheConversion)
{
    for (const char* tekst :
         {"1;2", "1;2;3;4", "a;b;c", "256;0;0", "300;0;0", "0;0;300", "-1;0;0", "1;;3", ";", "zielony", "$FF;0;0"})
        EXPECT_THROW(ColorFromRgbText(QString::fromLatin1(tekst)), EConvertError) << tekst;
}

TEST(KolorZTekstu, EmptyTextDrawsThreeComponents)
{
    // Both paths start from the same seed, so equal colours and an equal RandSeed afterwards show
    // that empty text uses up the same draws as RandomColourText.
    RandSeed = 4711;
    const TColor kolor = ColorFromRgbText(QString());
    const uint32_t poLosowaniu = RandSeed;
    RandSeed = 4711;
    EXPECT_EQ(kolor, ColorFromRgbText(RandomColourText()));
    EXPECT_EQ(RandSeed, poLosowaniu);
}

TEST(KolorZTekstu, ColourToTextAndBack)
{
    EXPECT_EQ(ColorToRgbText(RGBToColor(12, 0, 255)), QStringLiteral("12;0;255"));
    EXPECT_EQ(ColorFromRgbText(ColorToRgbText(clSkyBlue)), clSkyBlue);
}

} // namespace
