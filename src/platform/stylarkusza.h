// The look of worksheet cells as the workbook exports set it: fills and font
// colours (TColor, $00BBGGRR), font size, bold, italic, all four edges of
// every cell of a range, centred and wrapped text and number formats. Fields
// left unset keep what an earlier setting or the default gave.
#pragma once
#include <QString>
#include <optional>

#include "platform/tcolor.h"

// Line weights of the edges, as the exports name them.
enum class TGruboscKrawedzi { Cienka, Srednia, Gruba };

struct TStylKomorki {
    std::optional<TColor> Wypelnienie;
    std::optional<TColor> KolorCzcionki;
    std::optional<double> RozmiarCzcionki;
    std::optional<bool> Pogrubienie;
    std::optional<bool> Kursywa;
    // Continuous edges on all four sides; set by either field.
    std::optional<TColor> KolorKrawedzi;
    std::optional<TGruboscKrawedzi> GruboscKrawedzi;
    std::optional<bool> Wysrodkowanie;
    std::optional<bool> Zawijanie;
    // A format code: "0.0#", "#0.####", "##,##0.####", "0.0", or a date one.
    std::optional<QString> FormatLiczby;

    // The fields set in inny replace these.
    void Nalozon(const TStylKomorki& inny);
    bool Krawedzie() const { return KolorKrawedzi || GruboscKrawedzi; }
    bool operator==(const TStylKomorki&) const = default;
};

// A TColor as the "FFRRGGBB" text of a workbook (12900829 is "FFDDD9C4").
QString KolorARGB(TColor kolor);
// The other way; the alpha byte is not kept. nullopt for a text that is not
// six or eight hexadecimal digits.
std::optional<TColor> KolorZARGB(const QString& argb);
