/*
 * Turns Booleans and colours into texts and back, compares values three ways, and holds two
 * program-wide hooks for the interface language and report lines. The list comparers hand their
 * keys to CompareInt or CompareReal, so they share one sign convention. Each hook is a static
 * inside its accessor, which returns a reference: assigning through that reference installs the
 * callback. Until then InterfaceIsEnglish gives false and ToReportWindow drops its text.
 */
#include "model/procedury.h"

#include <QStringList>
#include <limits>

#include "model/tkompetencja.h"
#include "model/tokres.h"
#include "model/toperacjatech.h"
#include "model/ttermin.h"
#include "platform/econverterror.h"
#include "platform/random.h"

QString IfThenText(const QString& a, const QString& b, bool flag)
{
    return flag ? a : b;
}

QString YesNoText(bool value)
{
    return value ? QStringLiteral("Tak") : QStringLiteral("Nie");
}

bool TextsEqual(const QString& a, const QString& b)
{
    return a == b;
}

bool TextToBool(const QString& text)
{
    // Tested first because at(0) needs at least one character.
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0).toLower();
    return first == u't' || first == u'y' || first == u'1';
}

int32_t CompareInt(int32_t a, int32_t b)
{
    if (a == b)
        return 0;
    // Compares instead of subtracting: 2147483647 - (-1) would overflow.
    return a > b ? 1 : -1;
}

int32_t CompareReal(double a, double b)
{
    if (a > b)
        return 1;
    if (a < b)
        return -1;
    return 0;
}

QString RandomColourText()
{
    // Separate statements keep the generator's draws in the order red, green, blue.
    const int32_t red = Random(256);
    const int32_t green = Random(256);
    const int32_t blue = Random(256);
    return QStringLiteral("%1;%2;%3").arg(red).arg(green).arg(blue);
}

TColor ColorFromRgbText(const QString& text)
{
    // Recurses once at most, as the random text is never empty.
    if (text.isEmpty())
        return ColorFromRgbText(RandomColourText());
    // Empty parts are kept: "1;;3" passes the count but fails as a number, while "1;2;3;" has four
    // parts and fails here.
    const QStringList czesci = text.split(u';');
    if (czesci.size() != 3)
        throw EConvertError(QStringLiteral("'%1' is not a colour of three numbers").arg(text));
    uint8_t skladowe[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int wartosc = czesci.at(i).trimmed().toInt(&ok, 10);
        // A number beyond a byte would spill into the next component.
        if (!ok || wartosc < 0 || wartosc > 255)
            throw EConvertError(QStringLiteral("'%1' is not a valid colour component").arg(czesci.at(i)));
        skladowe[i] = static_cast<uint8_t>(wartosc);
    }
    return RGBToColor(skladowe[0], skladowe[1], skladowe[2]);
}

QString ColorToRgbText(TColor colour)
{
    const TColor rgb = ColorToRGB(colour);
    return QStringLiteral("%1;%2;%3").arg(GetRValue(rgb)).arg(GetGValue(rgb)).arg(GetBValue(rgb));
}

int32_t CompareSlotsByStart(const TTermin* a, const TTermin* b)
{
    return CompareInt(a->Trozp, b->Trozp);
}

int32_t CompareCompetencesByValueDesc(const TKompetencja* a, const TKompetencja* b)
{
    // The swapped arguments give descending order: values 5 and 3 compare as (3, 5), which is -1,
    // so 5 comes first.
    return CompareReal(static_cast<float>(b->LiczbaLubPriorytet), static_cast<float>(a->LiczbaLubPriorytet));
}

int32_t ComparePeriodsByStart(const TOkres* a, const TOkres* b)
{
    return CompareInt(a->PoczatekInt(), b->PoczatekInt());
}

int32_t CompareOperationsByNumber(const TOperacjaTech* a, const TOperacjaTech* b)
{
    return CompareInt(a->NrOperacji, b->NrOperacji);
}

std::function<QString()>& InterfaceLanguageHook()
{
    static std::function<QString()> hook;
    return hook;
}

bool InterfaceIsEnglish()
{
    const std::function<QString()>& hook = InterfaceLanguageHook();
    // Calling an empty std::function throws, so the hook is tested before the call.
    return hook && hook() == QStringLiteral("ENG");
}

std::function<void(const QString&)>& ReportWindowHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

bool ReportWindowListens()
{
    return static_cast<bool>(ReportWindowHook());
}

void ToReportWindow(const QString& text)
{
    if (const auto& hook = ReportWindowHook())
        hook(text);
}
