/*
 * Splits an order into numbered batches by its status, flow kind and quantity, and forms the batch
 * Ids.
 */
#include "model/partie.h"

#include "model/tzlecenieprod.h"

QString TPartia::Id(const QString& IdZlecenia) const
{
    return IdZlecenia + (Reszta ? QStringLiteral(".r") : QStringLiteral(".")) + QString::number(Numer);
}

std::vector<TPartia> PartieZlecenia(const TZlecenieProd& z)
{
    std::vector<TPartia> partie;
    if (z.Status == QLatin1Char('n'))
        return partie;
    const int32_t ilosc = z.LiczbaSztuk_wZleceniu;
    // Decided before the quantity is checked, so another flow kind gives its one batch even for a
    // quantity of 0.
    if (z.RodzajPrzeplywu != PrzeplywNiezalezny) {
        partie.push_back({1, ilosc, false});
        return partie;
    }
    if (ilosc <= 0)
        return partie;
    const int32_t wielkosc = z.LiczbaSztuk_wPartii > 0 ? z.LiczbaSztuk_wPartii : ilosc;
    // 25 pieces in batches of 10 give two full batches and a remainder of 5 as number 3; 20 pieces
    // leave no remainder.
    const int32_t pelne = ilosc / wielkosc;
    for (int32_t k = 1; k <= pelne; ++k)
        partie.push_back({k, wielkosc, false});
    if (const int32_t reszta = ilosc - pelne * wielkosc; reszta > 0)
        partie.push_back({pelne + 1, reszta, true});
    return partie;
}
