/*
 * Orders the elements inside each layer so that links between neighbouring layers cross little and
 * stay short. ZmniejszPrzeciecia drives the work: each sweep by Przemiec writes a sort key to
 * Wartosc and sorts the layers by it, and KosztUkladu then scores the whole layout. The sweeps
 * change the elements in place, so the best order is kept apart as a list of positions and put
 * back at the end through the same sort.
 */
#include "views/porzadkowaniewarstw.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Counts, per index, how many values were added at or below it.
class DrzewoFenwicka {
public:
    explicit DrzewoFenwicka(std::size_t n) : t_(n + 1, 0) {}
    void Dodaj(std::size_t i)
    {
        // Indices are shifted to start at 1, since 0 has no lowest set bit to step by; i & (~i +
        // 1) isolates that bit. In a tree for 4 values, adding at 2 raises cells 3 and 4.
        for (++i; i < t_.size(); i += i & (~i + 1))
            ++t_[i];
    }
    int64_t DoWlacznie(std::size_t i) const
    {
        int64_t s = 0;
        for (++i; i > 0; i -= i & (~i + 1))
            s += t_[i];
        return s;
    }

private:
    std::vector<int64_t> t_;
};

// The mean position of the neighbours on one side; the own position
// without neighbours.
double SredniaPozycja(const std::vector<TElementGrafu*>& sasiedzi, int32_t wlasna)
{
    if (sasiedzi.empty())
        return wlasna;
    double suma = 0.0;
    for (const TElementGrafu* e : sasiedzi)
        suma += e->Pozycja;
    return suma / static_cast<double>(sasiedzi.size());
}

// Stable by Wartosc: equal keys keep the lower current position first.
void SortujWarstwe(std::vector<TElementGrafu*>& warstwa)
{
    std::stable_sort(warstwa.begin(), warstwa.end(),
                     [](const TElementGrafu* a, const TElementGrafu* b) { return a->Wartosc < b->Wartosc; });
    Ponumeruj(warstwa);
}

// Ascending sweeps follow ListaPrawo, so each layer is sorted by positions the step before may
// just have changed. From t = 8 on the key comes from centres instead, and each layer is repacked
// at once to bring its centres up to date.
void Przemiec(TUkladWarstw& uklad, int32_t t)
{
    const auto przelicz = [&](std::size_t s) {
        for (TElementGrafu* e : uklad.Warstwy[s]) {
            e->Wartosc = t >= 8 ? SredniSrodekSasiadow(*e)
                                : SredniaPozycja(t % 2 == 0 ? e->ListaPrawo : e->ListaLewo, e->Pozycja);
        }
        SortujWarstwe(uklad.Warstwy[s]);
        if (t >= 8)
            UpakujWarstweWSrodku(uklad, s);
    };
    const auto F = static_cast<std::size_t>(uklad.F);
    if (t % 2 == 0)
        for (std::size_t s = 1; s <= F; ++s)
            przelicz(s);
    else
        for (std::size_t s = F; s-- > 0;)
            przelicz(s);
}

std::vector<int32_t> Pozycje(const TUkladWarstw& uklad)
{
    std::vector<int32_t> pozycje;
    pozycje.reserve(uklad.Elementy.size());
    for (const auto& e : uklad.Elementy)
        pozycje.push_back(e->Pozycja);
    return pozycje;
}

} // namespace

// Needs s >= 1, and positions in layer s - 1 that start at 0 and stay below its size, since they
// index the tree.
int64_t LiczbaPrzeciec(const TUkladWarstw& uklad, std::size_t s)
{
    std::vector<std::pair<int32_t, int32_t>> pary;
    for (const TElementGrafu* e : uklad.Warstwy[s])
        for (const TElementGrafu* r : e->ListaPrawo)
            pary.emplace_back(e->Pozycja, r->Pozycja);
    std::sort(pary.begin(), pary.end());
    // Two pairs cross when both ends are in strictly opposite order: for
    // every group of one upper position, count the earlier groups' lower
    // ends strictly beyond each of its own.
    DrzewoFenwicka drzewo(uklad.Warstwy[s - 1].size());
    int64_t przeciecia = 0;
    int64_t dodane = 0;
    // For the pairs (0,1) and (1,0), the first group finds nothing and adds 1; the second finds 1
    // added end and 0 of them at or below 0, giving one crossing.
    for (std::size_t i = 0; i < pary.size();) {
        std::size_t j = i;
        while (j < pary.size() && pary[j].first == pary[i].first)
            ++j;
        for (std::size_t k = i; k < j; ++k)
            przeciecia += dodane - drzewo.DoWlacznie(static_cast<std::size_t>(pary[k].second));
        // A group's ends are added only after the whole group is counted, so links sharing an
        // upper element are not set against each other.
        for (std::size_t k = i; k < j; ++k)
            drzewo.Dodaj(static_cast<std::size_t>(pary[k].second));
        dodane += static_cast<int64_t>(j - i);
        i = j;
    }
    return przeciecia;
}

double KosztUkladu(TUkladWarstw& uklad)
{
    // Packing comes first because the distance below is taken from Srodek.
    for (std::size_t s = 0; s < uklad.Warstwy.size(); ++s)
        UpakujWarstweWSrodku(uklad, s);
    int64_t przeciecia = 0;
    double odleglosc = 0.0;
    for (std::size_t s = 1; s < uklad.Warstwy.size(); ++s) {
        for (const TElementGrafu* e : uklad.Warstwy[s])
            for (const TElementGrafu* r : e->ListaPrawo)
                odleglosc += std::fabs(e->Srodek - r->Srodek);
        przeciecia += LiczbaPrzeciec(uklad, s);
    }
    return static_cast<double>(przeciecia) * 10000.0 + odleglosc;
}

void ZmniejszPrzeciecia(TUkladWarstw& uklad)
{
    if (uklad.F <= 0)
        return;
    double najlepszy = KosztUkladu(uklad);
    std::vector<int32_t> zapisane = Pozycje(uklad);
    for (int32_t t = 0; t < 12; ++t) {
        Przemiec(uklad, t);
        ++uklad.Przemiatania;
        const double koszt = KosztUkladu(uklad);
        // The strict comparison keeps the earliest of equally good orders, the starting one
        // included.
        if (koszt < najlepszy) {
            najlepszy = koszt;
            zapisane = Pozycje(uklad);
        }
    }
    // Saved positions match Elementy by index. Used as sort keys, they bring each layer back to
    // its best order.
    for (std::size_t i = 0; i < uklad.Elementy.size(); ++i)
        uklad.Elementy[i]->Wartosc = zapisane[i];
    for (auto& warstwa : uklad.Warstwy)
        SortujWarstwe(warstwa);
}
