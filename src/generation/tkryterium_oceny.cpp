/*
 * Gives the base behaviour of an evaluation criterion: rating a list of schedules one by one and
 * weighting each result. The list rating obtains a rating function once, applies it to every
 * schedule and stores the results in OcenaH, where an expert reads them by position. The indicator
 * and the partial rating defined here are both 0.
 */
#include "generation/tkryterium_oceny.h"

#include <exception>

#include "platform/dialogservice.h"

TKryterium_Oceny::TKryterium_Oceny(const QString& nazwa, float waga, const QString& symbol)
    : StopnieWaznosci(16, 0.5F)
    , Waga(waga)
    , Nazwa(nazwa)
    , Symbol(symbol)
{
}

float TKryterium_Oceny::WskaznikOceny(THarm_RS&, bool)
{
    return 0;
}

float TKryterium_Oceny::WyznaczanieOcenyCzastkowej(THarm_RS&, bool)
{
    return 0;
}

QString TKryterium_Oceny::NazwaKlasy() const
{
    return QStringLiteral("TKryterium_Oceny");
}

std::function<float(THarm_RS&)> TKryterium_Oceny::OcenianieWzgledemNajlepszego()
{
    // The function captures this, so it must not outlive the criterion.
    return [this](THarm_RS& wh) { return WskaznikOceny(wh, true); };
}

void TKryterium_Oceny::WyznaczanieOcenCzastkowychHarmonogramow(const TListaHarmonogramow& lista)
{
    // Sized before anything can fail, so OcenaH matches the list even after an error; entries not
    // reached keep their initial values.
    OcenaH.assign(lista.size(), OCENA_H{});
    try {
        const auto ocena = OcenianieWzgledemNajlepszego();
        for (std::size_t i = 0; i < lista.size(); ++i) {
            OcenaH[i].Czastkowa = ocena(*lista[i]);
            // With a rating of 0.8 and Waga 0.5 the weighted entry is 0.4, while Czastkowa stays
            // 0.8.
            OcenaH[i].CzastkowaWazona = static_cast<float>(OcenaH[i].Czastkowa * Waga);
        }
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("błąd ") + NazwaKlasy() + QStringLiteral(".Wyznaczanie Ocen..."));
    }
}

TOpisKlasy TKryterium_Oceny::OpisKlasy()
{
    return TBudowaOpisuKlasy<TKryterium_Oceny>("TKryterium_Oceny", "", "baza_wiedzy")
        .Pole(ZORV_POLE_KLASY(TKryterium_Oceny, ParametryFT))
        .Pole(ZORV_POLE_KLASY(TKryterium_Oceny, StopnieWaznosci))
        .Pole(ZORV_POLE_KLASY(TKryterium_Oceny, Waga))
        .Pole(ZORV_POLE_KLASY(TKryterium_Oceny, OcenaH))
        .Pole(ZORV_POLE_KLASY(TKryterium_Oceny, Nazwa))
        .Pole(ZORV_POLE_KLASY(TKryterium_Oceny, Symbol))
        .Create(3)
        .Wzor([] { return static_cast<void*>(new TKryterium_Oceny(QString(), 0, QString())); })
        .Opis();
}

template <>
const TOpisTypu& OpisTypu<FT_PARAM>()
{
    static const TOpisTypu opis = OpisRekordu<FT_PARAM>(
        "FT_PARAM", {PoleRekordu("a", "FT_PARAM", &FT_PARAM::a), PoleRekordu("b", "FT_PARAM", &FT_PARAM::b),
                     PoleRekordu("g1", "FT_PARAM", &FT_PARAM::g1), PoleRekordu("g2", "FT_PARAM", &FT_PARAM::g2)});
    return opis;
}
