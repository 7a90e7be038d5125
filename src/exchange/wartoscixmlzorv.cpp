/*
 * Turns values of the model into escaped XML attributes and reads them back. The writers spell the
 * value as text and then pass through the text overload of AtrybutXml, the one place that escapes.
 * The readers that convert hand a lambda to Przeczytaj, which fetches the attribute's text and
 * rethrows an EConvertError with the element and attribute named. Both sides must keep to the same
 * spellings.
 */
#include "exchange/wartoscixmlzorv.h"

#include <QRegularExpression>

#include "exchange/dokumentxml.h"
#include "files/kodowaniemro.h"
#include "platform/econverterror.h"
#include "platform/textparsing.h"

namespace {

// The attribute named in a conversion's failure.
[[noreturn]] void BladAtrybutu(const QDomElement& e, const QString& nazwa, const QString& powod)
{
    QString gdzie = e.tagName();
    const QString id = e.attribute(QStringLiteral("Id"));
    if (!id.isEmpty())
        gdzie += QStringLiteral(" Id=\"%1\"").arg(id);
    // Gives for instance: Stanowisko Id="S1", Pojemnosc="x": 'x' is not a valid integer value. The
    // four-argument arg() substitutes in one pass, so a %1 inside the value stays as it is.
    throw EConvertError(QStringLiteral("%1, %2=\"%3\": %4").arg(gdzie, nazwa, e.attribute(nazwa), powod));
}

template <typename F>
auto Przeczytaj(const QDomElement& e, const QString& nazwa, F konwersja)
{
    try {
        return konwersja(e.attribute(nazwa));
    } catch (const EConvertError& blad) {
        BladAtrybutu(e, nazwa, blad.Message());
    }
}

} // namespace

QString AtrybutXml(const QString& nazwa, const QString& wartosc)
{
    return QStringLiteral(" %1=\"%2\"").arg(nazwa, TekstXml(wartosc));
}

QString AtrybutXml(const QString& nazwa, int32_t wartosc)
{
    return AtrybutXml(nazwa, QString::number(wartosc));
}

// The separate name matters: a bool given to AtrybutXml would pick the int32_t overload and be
// written as 1.
QString AtrybutXmlBool(const QString& nazwa, bool wartosc)
{
    return AtrybutXml(nazwa, TekstBoolMro(wartosc));
}

QString AtrybutXmlData(const QString& nazwa, TDateTime wartosc)
{
    return AtrybutXml(nazwa, TekstDatyMro(wartosc));
}

QString AtrybutXmlReal(const QString& nazwa, double wartosc)
{
    return AtrybutXml(nazwa, TekstRealuMro(wartosc));
}

QString AtrybutXmlKolor(const QString& nazwa, TColor wartosc)
{
    return AtrybutXml(nazwa, ColorToString(wartosc));
}

QString TekstAtrybutu(const QDomElement& e, const QString& nazwa)
{
    return e.attribute(nazwa);
}

int32_t LiczbaAtrybutu(const QDomElement& e, const QString& nazwa)
{
    return Przeczytaj(e, nazwa, [](const QString& t) {
        // Decimal only: the platform's conversion would take "$1F" or "x10"
        // as hexadecimal.
        static const QRegularExpression dziesietna(QStringLiteral("^[+-]?[0-9]+$"));
        // A missing attribute arrives as empty text and fails here too, since at least one digit
        // is required.
        if (!dziesietna.match(t).hasMatch())
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(t));
        return StrToInt(t);
    });
}

bool BoolAtrybutu(const QDomElement& e, const QString& nazwa)
{
    return Przeczytaj(e, nazwa, [](const QString& t) { return BoolZTekstuMro(t); });
}

TDateTime DataAtrybutu(const QDomElement& e, const QString& nazwa)
{
    return Przeczytaj(e, nazwa, [](const QString& t) {
        static const TFormatSettings ustawienia = UstawieniaDatMro();
        return StrToDateTime(t, ustawienia);
    });
}

double RealAtrybutu(const QDomElement& e, const QString& nazwa)
{
    return Przeczytaj(e, nazwa, [](const QString& t) { return ParseRealDotOrComma(t); });
}

Currency WydajnoscAtrybutu(const QDomElement& e, const QString& nazwa)
{
    return Przeczytaj(e, nazwa, [](const QString& t) { return WydajnoscZRealu(ParseRealDotOrComma(t)); });
}

TColor KolorAtrybutu(const QDomElement& e, const QString& nazwa)
{
    return Przeczytaj(e, nazwa, [](const QString& t) {
        // No colour text gives both defaults back.
        const TColor kolor = StringToColorDef(t, 0);
        // Black, 0, comes back as 0 from both calls and is accepted; unreadable text gives 0 and
        // then 1, and so throws.
        if (kolor == 0 && StringToColorDef(t, 1) == 1)
            throw EConvertError(QStringLiteral("'%1' is not a valid colour").arg(t));
        return kolor;
    });
}
