/*
 * Scores the orders, turns the rank of each score into a class and spreads the orders over the
 * lanes, then writes both results as text lines. KlasyfikacjaYV must run before an assignment by
 * class, which reads the Klasa it sets.
 */
#include "generation/klasyfikatoryv.h"

#include <algorithm>

#include "model/procedury.h"
#include "model/tzlecenieprod.h"
#include "platform/formatfloat.h"
#include "platform/rounding.h"
#include "schedule/thzlecenie.h"

int32_t CompareYVOrdersByScore(const YV_Zlecenie* a, const YV_Zlecenie* b)
{
    return CompareReal(a->ocena, b->ocena);
}

uint16_t KlasaYV(std::size_t i, std::size_t n)
{
    // Of 200 orders, position 50 gives 25 and class 1, position 51 gives 25.5, rounded to 26, and
    // class 2. Position 101 gives 50.5, rounded to the even 50, and stays in class 2.
    const int64_t q = RoundHalfEven(static_cast<double>(i) * 100.0 / static_cast<double>(n));
    if (q <= 25)
        return 1;
    if (q <= 50)
        return 2;
    return q <= 75 ? 3 : 4;
}

void KlasyfikacjaYV(const TListaYV_Zlecen& zlecenia, const TWagiOcenyYV& wagi)
{
    // Bare pointers are sorted here, so the owning list is not reordered.
    std::vector<YV_Zlecenie*> wgOceny;
    for (const auto& z : zlecenia) {
        z->WyznaczOcene(wagi);
        wgOceny.push_back(z.get());
    }
    SortujListe(wgOceny, CompareYVOrdersByScore);
    // The class follows the position, so equal scores can fall into different classes.
    for (std::size_t i = 0; i < wgOceny.size(); ++i)
        wgOceny[i]->Klasa = KlasaYV(i, wgOceny.size());
}

void PrzydzialDoNitek(const TListaYV_Zlecen& zlecenia, const TListaNitek& nitki, bool wgKlas)
{
    for (std::size_t i = 0; i < zlecenia.size(); ++i) {
        // The clamp sends classes above the number of lanes to the last one: with 3 lanes, class 4
        // goes to index 2. Without classes, order 4 (from 0) goes to index 1.
        const std::size_t nitka =
            wgKlas ? std::clamp<std::size_t>(zlecenia[i]->Klasa, 1, nitki.size()) - 1 : i % nitki.size();
        nitki[nitka]->Kolejka.push_back(zlecenia[i].get());
    }
}

QString IdZleceniaP(const THZlecenie* whz)
{
    return whz && whz->wZleceniaP ? whz->wZleceniaP->Id : QString();
}

QStringList OpisKlasyfikacjiYV(const TListaYV_Zlecen& zlecenia, const TListaNitek& nitki)
{
    QStringList opis{QStringLiteral("----------- lista wejsciowa zleceń ------------"),
                     QStringLiteral("Zlecenie (ocena; klasa)")};
    for (const auto& z : zlecenia)
        opis << IdZleceniaP(z->wHZlecenia) + QStringLiteral(" (") + FormatFloat(QStringLiteral("#.##"), z->ocena)
                    + QStringLiteral("; ") + QString::number(z->Klasa) + QStringLiteral(")");
    opis << QStringLiteral("----------- klasyfikacja ------------") << QStringLiteral("zapełnienie buforów:");
    for (const auto& nitka : nitki) {
        QString wiersz = QStringLiteral("Nitka ") + QString::number(nitka->Nr) + QStringLiteral(": ");
        for (const YV_Zlecenie* z : nitka->Kolejka)
            wiersz += IdZleceniaP(z->wHZlecenia) + QLatin1Char(',');
        opis << wiersz;
    }
    return opis;
}
