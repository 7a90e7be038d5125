/*
 * Checks colours packed into one number with red in the lowest byte, system colours resolved to
 * real ones, and the text form that is written and read back.
 */
#include <gtest/gtest.h>

#include "platform/tcolor.h"

namespace {

TEST(TColor, ChannelsSitRedLowBlueHigh)
{
    constexpr TColor c = RGBToColor(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x563412u);
    EXPECT_EQ(GetRValue(c), 0x12);
    EXPECT_EQ(GetGValue(c), 0x34);
    EXPECT_EQ(GetBValue(c), 0x56);
    EXPECT_EQ(RGBToColor(0xA6, 0xCA, 0xF0), clSkyBlue);
}

TEST(TColor, ColorToRGBResolvesSystemColours)
{
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
    EXPECT_EQ(ColorToRGB(clSystemColor | 200), clBlack) << "unknown index";
    EXPECT_EQ(ColorToRGB(0x02123456u), 0x123456u) << "stray high byte dropped";
}

} // namespace

TEST(ColorText, ConstantsGoByNameOtherColoursAsHexAndBothComeBack)
{
    EXPECT_EQ(ColorToString(clRed), QStringLiteral("clRed"));
    EXPECT_EQ(ColorToString(clBtnFace), QStringLiteral("clBtnFace"));
    EXPECT_EQ(ColorToString(0x123456), QStringLiteral("$00123456"));
    // The fallback clGray is not among the colours tried, so a text that failed to parse would
    // show up.
    for (TColor c : {clRed, clWhite, clBtnFace, TColor{0x123456}, TColor{0}})
        EXPECT_EQ(StringToColorDef(ColorToString(c), clGray), c);
    EXPECT_EQ(StringToColorDef(QStringLiteral("CLBLUE"), clGray), clBlue);
    // Decimal 255 is 0x0000FF, a full lowest byte, hence red.
    EXPECT_EQ(StringToColorDef(QStringLiteral("255"), clGray), clRed);
    EXPECT_EQ(StringToColorDef(QStringLiteral("niebieski"), clWhite), clWhite);
}
