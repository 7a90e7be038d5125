#include "platform/tcolor.h"

#include <array>

#include "platform/textparsing.h"

namespace {
// The classic desktop scheme, by system colour index.
constexpr std::array<TColor, 31> kSystemColours = {
    0xC8C8C8, // scroll bar
    0x000000, // background
    0xD1B499, // active caption
    0xDBCDBF, // inactive caption
    0xF0F0F0, // menu
    0xFFFFFF, // window
    0x646464, // window frame
    0x000000, // menu text
    0x000000, // window text
    0x000000, // caption text
    0xB4B4B4, // active border
    0xFCF7F4, // inactive border
    0xABABAB, // app workspace
    0xD77800, // highlight
    0xFFFFFF, // highlight text
    0xF0F0F0, // button face
    0xA0A0A0, // button shadow
    0x6D6D6D, // gray text
    0x000000, // button text
    0x544E43, // inactive caption text
    0xFFFFFF, // button highlight
    0x696969, // 3D dark shadow
    0xE3E3E3, // 3D light
    0x000000, // info text
    0xE1FFFF, // info background
    0x000000, // (unused)
    0xCC6600, // hot light
    0xEAD1B9, // gradient active caption
    0xF2E4D7, // gradient inactive caption
    0xFF9933, // menu highlight
    0xF0F0F0, // menu bar
};
} // namespace

TColor ColorToRGB(TColor c)
{
    if ((c & 0xFF000000u) == clSystemColor) {
        const uint32_t index = c & 0xFFu;
        return index < kSystemColours.size() ? kSystemColours[index] : clBlack;
    }
    return c & 0x00FFFFFFu;
}

namespace {
struct TNazwaKoloru {
    TColor kolor;
    const char* nazwa;
};

constexpr std::array<TNazwaKoloru, 25> kNazwyKolorow = {{
    {clBlack, "clBlack"},     {clMaroon, "clMaroon"},       {clGreen, "clGreen"},
    {clOlive, "clOlive"},     {clNavy, "clNavy"},           {clPurple, "clPurple"},
    {clTeal, "clTeal"},       {clGray, "clGray"},           {clSilver, "clSilver"},
    {clRed, "clRed"},         {clLime, "clLime"},           {clYellow, "clYellow"},
    {clBlue, "clBlue"},       {clFuchsia, "clFuchsia"},     {clAqua, "clAqua"},
    {clWhite, "clWhite"},     {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},     {clMedGray, "clMedGray"},     {clWindow, "clWindow"},
    {clWindowText, "clWindowText"}, {clBtnFace, "clBtnFace"}, {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
}};
} // namespace

QString ColorToString(TColor c)
{
    for (const auto& n : kNazwyKolorow) {
        if (n.kolor == c)
            return QString::fromLatin1(n.nazwa);
    }
    return QStringLiteral("$%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

bool IdentToColor(const QString& ident, TColor& c)
{
    for (const auto& n : kNazwyKolorow) {
        if (ident.compare(QLatin1String(n.nazwa), Qt::CaseInsensitive) == 0) {
            c = n.kolor;
            return true;
        }
    }
    return false;
}

TColor StringToColorDef(const QString& text, TColor defaultColor)
{
    TColor c = defaultColor;
    if (IdentToColor(text.trimmed(), c))
        return c;
    int32_t wartosc = 0;
    return TryStrToInt(text, wartosc) ? static_cast<TColor>(wartosc) : defaultColor;
}
