/*
 * Converts colours between RGB and hue, saturation and lightness, and builds palettes on top of
 * that. A tone number selects either a grey scale, where only the lightness varies, or a set of
 * starting parameters from which colour i gets its hue by a fixed step and its lightness by a
 * cycle of three. Colours depend only on the tone, the index, the count and the base colour, so
 * the same arguments give the same palette.
 */
#include "model/paletytonow.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"

namespace {

constexpr int32_t kTonacjaOdKoloru = 5;
constexpr double kKrokBarwy = 137.508;

struct TParametryTonacji {
    double H0;
    double S;
    double L0;
    double dL;
};

uint8_t Kanal(double wartosc)
{
    // Expects 0 to 1: the mask keeps the low byte and does not saturate. 0.5 gives 127.5, which
    // rounds to the even 128.
    return static_cast<uint8_t>(RoundHalfEven(wartosc * 255.0) & 0xFF);
}

TParametryTonacji ParametryTonacji(int32_t tonacja, TColor kolorBazowy)
{
    switch (tonacja) {
    case 1:
        return {200.0, 0.6, 0.8, 0.06};
    case 3:
        return {200.0, 0.5, 0.35, 0.06};
    case 4:
        return {200.0, 0.3, 0.65, 0.08};
    case kTonacjaOdKoloru: {
        const THsl baza = RgbToHsl(kolorBazowy);
        return {baza.H, baza.S, baza.L, 0.07};
    }
    default:
        return {200.0, 0.7, 0.55, 0.08};
    }
}

bool JestSzaroscia(int32_t tonacja)
{
    return tonacja >= 6 && tonacja <= 8;
}

// Lightness of grey i of a grey tone.
double JasnoscSzarosci(int32_t tonacja, int32_t i, int32_t liczba)
{
    // The fractional part scatters neighbouring greys within 0.45 to 0.82: i = 0 gives 0.635, i =
    // 1 about 0.494.
    if (tonacja == 6)
        return Frac(i * 0.618034 + 0.5) * 0.37 + 0.45;
    // A single grey takes the middle, which also avoids dividing by zero. Three greys give 0.45,
    // 0.635 and 0.82; tone 8 runs the other way.
    double t = liczba == 1 ? 0.5 : static_cast<double>(i) / (liczba - 1);
    if (tonacja == 8)
        t = 1.0 - t;
    return t * 0.37 + 0.45;
}

// Corrects the lightness by the colour's perceived brightness, so the hues of
// one palette look about equally light.
double WyrownajJasnosc(double h, double S, double L)
{
    const TColor c = HslToRgb(h, S, L);
    const double Y = (0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c)) / 255.0;
    // Moves the lightness by half its distance from the perceived brightness: L 0.55 with Y 0.75
    // becomes 0.45. The clamp keeps the result off pure black and white.
    return std::clamp(L + (L - Y) * 0.5, 0.08, 0.95);
}

TColor KolorBarwny(const TParametryTonacji& p, int32_t tonacja, int32_t i)
{
    double h = p.H0 + kKrokBarwy * i;
    // Wraps the hue into one turn: from 200 the hues run 200, 337.508, then 475.016, which becomes
    // 115.016.
    h -= 360.0 * std::floor(h / 360.0);
    static constexpr double kPrzesuniecie[3] = {0.0, -1.0, 1.0};
    // Neighbours cycle through base, darker and lighter, so with L0 0.55 and dL 0.08 they start
    // from 0.55, 0.47 and 0.63.
    double L = p.L0 + kPrzesuniecie[i % 3] * p.dL;
    // The first colour of the tone built from a base colour skips the correction, so the palette
    // opens with the chosen colour itself.
    if (!(tonacja == kTonacjaOdKoloru && i == 0))
        L = WyrownajJasnosc(h, p.S, L);
    return HslToRgb(h, p.S, L);
}

} // namespace

THsl RgbToHsl(TColor kolor)
{
    const TColor c = ColorToRGB(kolor);
    const double R = GetRValue(c) / 255.0;
    const double G = GetGValue(c) / 255.0;
    const double B = GetBValue(c) / 255.0;
    const double max = std::max({R, G, B});
    const double min = std::min({R, G, B});
    THsl hsl;
    hsl.L = (max + min) / 2.0;
    // For a grey, hue and saturation stay 0; going on would divide by d = 0.
    if (max == min)
        return hsl;
    const double d = max - min;
    hsl.S = hsl.L < 0.5 ? d / (max + min) : d / (2.0 - max - min);
    double barwa;
    // The hue is counted in sixths of a turn. Adding 6 when G < B keeps it from going negative: R
    // 1, G 0, B 0.5 gives 5.5, that is 330 degrees.
    if (max == R)
        barwa = (G - B) / d + (G < B ? 6.0 : 0.0);
    else if (max == G)
        barwa = (B - R) / d + 2.0;
    else
        barwa = (R - G) / d + 4.0;
    hsl.H = barwa * 60.0;
    return hsl;
}

TColor HslToRgb(double H, double S, double L)
{
    if (S == 0.0) {
        const uint8_t szary = Kanal(L);
        return RGBToColor(szary, szary, szary);
    }
    const double q = L < 0.5 ? L * (1.0 + S) : L + S - L * S;
    const double p = 2.0 * L - q;
    const double h = H / 360.0;
    return RGBToColor(Kanal(HueToRgbComponent(p, q, h + 1.0 / 3.0)),
                      Kanal(HueToRgbComponent(p, q, h)),
                      Kanal(HueToRgbComponent(p, q, h - 1.0 / 3.0)));
}

double HueToRgbComponent(double p, double q, double t)
{
    // One correction by a full turn is enough, since HslToRgb shifts a hue within 0 to 360 degrees
    // by only a third of a turn.
    if (t < 0.0)
        t += 1.0;
    if (t > 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 1.0 / 2.0)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

std::vector<TColor> GenerateTonePalette(int32_t Tonacja, int32_t Liczba, TColor KolorBazowy)
{
    std::vector<TColor> paleta;
    if (Liczba < 1)
        return paleta;
    paleta.reserve(static_cast<std::size_t>(Liczba));
    const TParametryTonacji parametry = ParametryTonacji(Tonacja, KolorBazowy);
    for (int32_t i = 0; i < Liczba; ++i) {
        if (JestSzaroscia(Tonacja))
            paleta.push_back(HslToRgb(0.0, 0.0, JasnoscSzarosci(Tonacja, i, Liczba)));
        else
            paleta.push_back(KolorBarwny(parametry, Tonacja, i));
    }
    return paleta;
}

const std::vector<TPozycjaMenuTonacji>& PozycjeMenuTonacji()
{
    // Built on the first call and kept, so the returned reference stays valid. The menu order is
    // not the numeric order of the tones: 5 stands after 8.
    static const std::vector<TPozycjaMenuTonacji> pozycje = {
        {1, QStringLiteral("Pastelowe"), QStringLiteral("Pastel"), false},
        {2, QStringLiteral("Żywe"), QStringLiteral("Vivid"), false},
        {3, QStringLiteral("Ciemne"), QStringLiteral("Dark"), false},
        {4, QStringLiteral("Stonowane"), QStringLiteral("Muted"), false},
        {6, QStringLiteral("Skala szarości"), QStringLiteral("Greyscale"), false},
        {7, QStringLiteral("Skala szarości wg listy: od najciemniejszej"),
         QStringLiteral("Greyscale by list order: darkest first"), false},
        {8, QStringLiteral("Skala szarości wg listy: od najjaśniejszej"),
         QStringLiteral("Greyscale by list order: lightest first"), false},
        {5, QStringLiteral("Od wybranego koloru..."), QStringLiteral("From a chosen colour..."), false},
        {-1, QString(), QString(), true},
        {0, QStringLiteral("Losowe (jak dotąd)"), QStringLiteral("Random (as before)"), false},
    };
    return pozycje;
}
