/*
 * Overlays one cell style on another, field by field, and converts colours between TColor and a
 * workbook's hexadecimal text.
 */
#include "platform/stylarkusza.h"

namespace {

// An unset source leaves the target alone, so an overlay can replace a setting but not clear it.
template <class T>
void Wez(std::optional<T>& cel, const std::optional<T>& zrodlo)
{
    if (zrodlo)
        cel = zrodlo;
}

} // namespace

void TStylKomorki::Nalozon(const TStylKomorki& inny)
{
    Wez(Wypelnienie, inny.Wypelnienie);
    Wez(KolorCzcionki, inny.KolorCzcionki);
    Wez(RozmiarCzcionki, inny.RozmiarCzcionki);
    Wez(Pogrubienie, inny.Pogrubienie);
    Wez(Kursywa, inny.Kursywa);
    Wez(KolorKrawedzi, inny.KolorKrawedzi);
    Wez(GruboscKrawedzi, inny.GruboscKrawedzi);
    Wez(Wysrodkowanie, inny.Wysrodkowanie);
    Wez(Zawijanie, inny.Zawijanie);
    Wez(FormatLiczby, inny.FormatLiczby);
}

QString KolorARGB(TColor kolor)
{
    const TColor rgb = ColorToRGB(kolor);
    // Each channel is padded to two digits: a red of 5 becomes "05".
    return QStringLiteral("FF%1%2%3")
        .arg(GetRValue(rgb), 2, 16, QLatin1Char('0'))
        .arg(GetGValue(rgb), 2, 16, QLatin1Char('0'))
        .arg(GetBValue(rgb), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<TColor> KolorZARGB(const QString& argb)
{
    if (argb.size() != 6 && argb.size() != 8)
        return std::nullopt;
    bool ok = false;
    // The last six digits hold the colour, so "FFDDD9C4" and "DDD9C4" read alike.
    const uint rgb = argb.right(6).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return RGBToColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}
