/*
 * Names type kinds and enumeration values, and builds basic type descriptions. The builders stack:
 * Napis sets name and kind, Calkowity and Liczba add their own detail, and OpisTypuKoloru extends
 * Calkowity with its own size, reader and writer.
 */
#include "platform/opistypow.h"

#include <array>

#include "platform/tcolor.h"

QString NazwaRodzajuTypu(TRodzajTypu rodzaj)
{
    // Indexed by the enumerator's value, so the order must follow TRodzajTypu; a value past the
    // end gives "?".
    static const std::array<const char*, 21> nazwy = {
        "integer", "int64", "char", "widechar", "enumeration", "float", "shortstring",
        "ansistring", "widestring", "unicodestring", "set", "array", "dynarray", "record",
        "class", "method", "variant", "interface", "classref", "pointer", "procedure"};
    const auto i = static_cast<std::size_t>(rodzaj);
    return i < nazwy.size() ? QString::fromLatin1(nazwy[i]) : QStringLiteral("?");
}

QString NazwaWartosci(const TOpisTypu& typ, int64_t wartosc)
{
    const int64_t i = wartosc - typ.Min;
    // A value within Min and Max may still lack a name when the list is shorter than the range; it
    // too gives a null text.
    if (wartosc < typ.Min || wartosc > typ.Max || i >= typ.NazwyWartosci.size())
        return {};
    return typ.NazwyWartosci.at(static_cast<qsizetype>(i));
}

int64_t WartoscNazwy(const TOpisTypu& typ, const QString& nazwa)
{
    // The first match wins, whatever its case. The position counts from Min: with Min 1, the third
    // name gives 3.
    for (qsizetype i = 0; i < typ.NazwyWartosci.size(); ++i)
        if (typ.NazwyWartosci.at(i).compare(nazwa, Qt::CaseInsensitive) == 0)
            return typ.Min + i;
    return -1;
}

const TOpisTypu& OpisTypuKoloru()
{
    // Built on the first call and never freed, so the returned reference stays valid until exit.
    static const TOpisTypu* opis = [] {
        auto* t = new TOpisTypu(opistypow_detail::Calkowity("TColor", true));
        t->Rozmiar = sizeof(TColor);
        // Going through int32_t keeps the sign: the bits 0xFF000005 read as -16777211.
        t->Czytaj = [](const void* a) {
            return TFieldValue(static_cast<int64_t>(static_cast<int32_t>(*static_cast<const TColor*>(a))));
        };
        t->Zapisz = [](void* a, const TFieldValue& v) {
            // A value of another type leaves the color unchanged; otherwise the low 32 bits are
            // stored, so -16777211 becomes 0xFF000005 again.
            if (const int64_t* i = std::get_if<int64_t>(&v))
                *static_cast<TColor*>(a) = static_cast<TColor>(static_cast<uint32_t>(*i));
        };
        return t;
    }();
    return *opis;
}

namespace opistypow_detail {

TOpisTypu Napis(const char* nazwa, TRodzajTypu rodzaj)
{
    TOpisTypu t;
    t.Nazwa = QString::fromLatin1(nazwa);
    t.Rodzaj = rodzaj;
    return t;
}

TOpisTypu Calkowity(const char* nazwa, bool zeZnakiem)
{
    TOpisTypu t = Napis(nazwa, TRodzajTypu::Calkowity);
    t.ZeZnakiem = zeZnakiem;
    return t;
}

TOpisTypu Liczba(const char* nazwa, TRodzajLiczby rodzaj)
{
    TOpisTypu t = Napis(nazwa, TRodzajTypu::Zmiennoprzecinkowy);
    t.RodzajLiczby = rodzaj;
    return t;
}

const QStringList& NazwyLogiczne()
{
    // The order matters where a name is found by its value: False is 0, True is 1.
    static const QStringList nazwy{QStringLiteral("False"), QStringLiteral("True")};
    return nazwy;
}

} // namespace opistypow_detail
