/*
 * Keeps a sheet sparsely: a map of rows, each a vector of its non-empty cells sorted by column,
 * with the look, comments and validations stored apart from the values. UstawWartosc maintains two
 * rules the other methods lean on: columns in a row ascend without duplicates, and no row is left
 * empty. The lookups search by halving because of the first, and the used range is read off the
 * ends of rows because of the second.
 */
#include "platform/arkuszpamieci.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool MniejszaKolumna(const std::pair<int, TKomorkaArkusza>& komorka, int kolumna)
{
    return komorka.first < kolumna;
}

bool WPrzedziale(const std::vector<std::pair<int, int>>& przedzialy, int kolumna)
{
    return std::any_of(przedzialy.begin(), przedzialy.end(),
                       [&](const auto& p) { return kolumna >= p.first && kolumna <= p.second; });
}

std::pair<int, int> Uporzadkowane(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

TKomorkaArkusza TArkuszPamieci::Wartosc(int wiersz, int kolumna) const
{
    const auto w = FWiersze.find(wiersz);
    if (w == FWiersze.end())
        return {};
    // Finds the first cell at or after the column, which may be a later one, hence the comparison
    // before its value is taken.
    const auto k = std::lower_bound(w->second.begin(), w->second.end(), kolumna, MniejszaKolumna);
    return k != w->second.end() && k->first == kolumna ? k->second : TKomorkaArkusza();
}

void TArkuszPamieci::UstawWartosc(int wiersz, int kolumna, const TKomorkaArkusza& wartosc)
{
    if (wiersz < 1 || kolumna < 1)
        return;
    if (wartosc.Pusta()) {
        // Looked up with find, since operator[] would create an empty row just to clear a cell in
        // it.
        const auto w = FWiersze.find(wiersz);
        if (w == FWiersze.end())
            return;
        const auto k = std::lower_bound(w->second.begin(), w->second.end(), kolumna, MniejszaKolumna);
        if (k != w->second.end() && k->first == kolumna)
            w->second.erase(k);
        // An empty row must go: it would widen the used range, and front() and back() in the
        // column searches need at least one cell.
        if (w->second.empty())
            FWiersze.erase(w);
        return;
    }
    // May create the row, but each path below leaves a value in it.
    TWiersz& komorki = FWiersze[wiersz];
    // Rows are mostly written left to right: appending is the common case.
    if (komorki.empty() || komorki.back().first < kolumna) {
        komorki.emplace_back(kolumna, wartosc);
        return;
    }
    // The column is at or before the last one here, so the cell is either replaced or inserted at
    // the place that keeps the order.
    const auto k = std::lower_bound(komorki.begin(), komorki.end(), kolumna, MniejszaKolumna);
    if (k != komorki.end() && k->first == kolumna)
        k->second = wartosc;
    else
        komorki.emplace(k, kolumna, wartosc);
}

int TArkuszPamieci::PierwszyWiersz() const
{
    return FWiersze.empty() ? 0 : FWiersze.begin()->first;
}

int TArkuszPamieci::OstatniWiersz() const
{
    return FWiersze.empty() ? 0 : FWiersze.rbegin()->first;
}

int TArkuszPamieci::PierwszaKolumna() const
{
    // 0 stands for no row seen yet, as columns start at 1; taking std::min with it from the start
    // would always give 0.
    int kolumna = 0;
    for (const auto& [wiersz, komorki] : FWiersze)
        kolumna = kolumna == 0 ? komorki.front().first : std::min(kolumna, komorki.front().first);
    return kolumna;
}

int TArkuszPamieci::OstatniaKolumna() const
{
    int kolumna = 0;
    for (const auto& [wiersz, komorki] : FWiersze)
        kolumna = std::max(kolumna, komorki.back().first);
    return kolumna;
}

std::vector<std::vector<TKomorkaArkusza>> TArkuszPamieci::Macierz() const
{
    const int kolumny = OstatniaKolumna();
    // Widened before multiplying: 1048576 rows by 16384 columns is 17179869184, too much for an
    // int. The check precedes the allocation it guards.
    if (static_cast<int64_t>(OstatniWiersz()) * kolumny > kMaksKomorekMacierzy)
        throw std::length_error("arkusz za duzy na macierz od A1");
    std::vector<std::vector<TKomorkaArkusza>> macierz(static_cast<size_t>(OstatniWiersz()),
                                                      std::vector<TKomorkaArkusza>(static_cast<size_t>(kolumny)));
    for (const auto& [wiersz, komorki] : FWiersze)
        for (const auto& [kolumna, wartosc] : komorki)
            macierz[static_cast<size_t>(wiersz - 1)][static_cast<size_t>(kolumna - 1)] = wartosc;
    return macierz;
}

void TArkuszPamieci::UstawStyl(const TZakresKomorek& zakres, const TStylKomorki& styl)
{
    // Rows and columns are ordered separately, so corners (5, 2) and (1, 4) become (1, 2) and (5,
    // 4), the form StylKomorki compares against.
    const auto [w1, w2] = Uporzadkowane(zakres.Wiersz1, zakres.Wiersz2);
    const auto [k1, k2] = Uporzadkowane(zakres.Kolumna1, zakres.Kolumna2);
    FStyle.push_back({{w1, k1, w2, k2}, styl});
}

void TArkuszPamieci::WysrodkujKolumny(int kolumna1, int kolumna2)
{
    FWysrodkowane.push_back(Uporzadkowane(kolumna1, kolumna2));
}

void TArkuszPamieci::DopasujKolumny(int kolumna1, int kolumna2)
{
    FDopasowane.push_back(Uporzadkowane(kolumna1, kolumna2));
}

void TArkuszPamieci::UstawSzerokoscKolumny(int kolumna, double szerokosc)
{
    FSzerokosci[kolumna] = szerokosc;
}

void TArkuszPamieci::UstawWysokoscWiersza(int wiersz, double wysokosc)
{
    FWysokosci[wiersz] = wysokosc;
}

bool TArkuszPamieci::KolumnaWysrodkowana(int kolumna) const
{
    return WPrzedziale(FWysrodkowane, kolumna);
}

bool TArkuszPamieci::KolumnaDopasowana(int kolumna) const
{
    return WPrzedziale(FDopasowane, kolumna);
}

void TArkuszPamieci::UstawKomentarz(int wiersz, int kolumna, const QString& tekst)
{
    // An empty text is handled before the range check; erasing a key that is not there does
    // nothing.
    if (tekst.isEmpty())
        FKomentarze.erase({wiersz, kolumna});
    else if (wiersz >= 1 && kolumna >= 1)
        FKomentarze[{wiersz, kolumna}] = tekst;
}

QString TArkuszPamieci::Komentarz(int wiersz, int kolumna) const
{
    const auto it = FKomentarze.find({wiersz, kolumna});
    return it != FKomentarze.end() ? it->second : QString();
}

void TArkuszPamieci::DodajWalidacje(const TWalidacja& walidacja)
{
    TWalidacja nowa = walidacja;
    const auto [w1, w2] = Uporzadkowane(walidacja.Zakres.Wiersz1, walidacja.Zakres.Wiersz2);
    const auto [k1, k2] = Uporzadkowane(walidacja.Zakres.Kolumna1, walidacja.Zakres.Kolumna2);
    nowa.Zakres = {w1, k1, w2, k2};
    // Compared after ordering the corners, so the same rectangle given from another corner is
    // replaced too. Ranges that merely overlap both stay.
    std::erase_if(FWalidacje, [&](const TWalidacja& w) { return w.Zakres == nowa.Zakres; });
    FWalidacje.push_back(nowa);
}

TStylKomorki TArkuszPamieci::StylKomorki(int wiersz, int kolumna) const
{
    TStylKomorki styl;
    // Runs in the order UstawStyl appended the ranges, which is what lets later settings win; a
    // cell no range covers gets a default style.
    for (const auto& [zakres, s] : FStyle)
        if (wiersz >= zakres.Wiersz1 && wiersz <= zakres.Wiersz2 && kolumna >= zakres.Kolumna1
            && kolumna <= zakres.Kolumna2)
            styl.Nalozon(s);
    return styl;
}
