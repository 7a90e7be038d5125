/*
 * Maps a heading's text to a key extractor and makes from each extractor a comparer of two orders
 * and a stable sort of a whole list. Both halves go through the Porownaj overloads, so they agree
 * on what comes first. The table of keys is built at the first lookup and searched from the start.
 * The public functions look a key up and use one half of it, or answer an unknown key with an
 * empty function or False.
 */
#include "model/sortowaniezlecen.h"

#include <QStringView>
#include <algorithm>
#include <compare>
#include <type_traits>
#include <utility>

#include "model/tprocestech.h"
#include "model/tzlecenieprod.h"

namespace {

using Z = TZlecenieProd;
using TListaZlecen = std::vector<std::unique_ptr<TZlecenieProd>>;

int32_t ZnakPorownania(std::strong_ordering r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// By UTF-16 code unit, so a surrogate pair sorts by its units.
int32_t Porownaj(QStringView a, QStringView b)
{
    return ZnakPorownania(std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) { return x.unicode() <=> y.unicode(); }));
}

// Limited to integers because their <=> gives a strong ordering; that of floating-point numbers is
// partial and does not convert to one.
template <class T>
    requires std::is_integral_v<T>
int32_t Porownaj(T a, T b)
{
    return ZnakPorownania(a <=> b);
}

QStringView IdProcesuGlownego(const Z& z)
{
    // Both links are tested, so an order whose main instance has no wProcesuT also gets the empty
    // text and sorts first when ascending.
    return z.wProcesuZ && z.wProcesuZ->wProcesuT ? QStringView(z.wProcesuZ->wProcesuT->Id.Tekst()) : QStringView();
}

// The two uses of one key, made together by Klucz from the same extractor.
struct TKlucz {
    TPorownanieZlecen porownaj;
    std::function<void(TListaZlecen&, bool)> sortuj;
};

// The comparer and the sort of one key. The sort takes every key out once,
// into one array beside the order's position, so it neither chases the
// orders in memory nor copies texts at each comparison; the stable sort of
// that array keeps equal keys in their order.
template <class Wyciag>
TKlucz Klucz(Wyciag klucz)
{
    TKlucz k;
    k.porownaj = [klucz](const Z* a, const Z* b) { return Porownaj(klucz(*a), klucz(*b)); };
    k.sortuj = [klucz](TListaZlecen& lista, bool AdoZ) {
        using K = decltype(klucz(std::declval<const Z&>()));
        // Text keys are views that do not own their characters. They stay usable while the list is
        // rearranged because only the pointers move, not the orders.
        std::vector<std::pair<K, std::size_t>> klucze;
        klucze.reserve(lista.size());
        // Every entry is dereferenced, so the list must hold no null pointers.
        for (std::size_t i = 0; i < lista.size(); ++i)
            klucze.emplace_back(klucz(*lista[i]), i);
        std::stable_sort(klucze.begin(), klucze.end(), [AdoZ](const auto& a, const auto& b) {
            const int32_t c = Porownaj(a.first, b.first);
            // Descending turns the comparison round, not the finished list, so ties keep their
            // order: keys 2a, 1, 2b give 1, 2a, 2b ascending and 2a, 2b, 1 descending.
            return AdoZ ? c < 0 : c > 0;
        });
        TListaZlecen wynik;
        wynik.reserve(lista.size());
        // Each position occurs once in klucze, so each order is moved once. The old list is left
        // with null pointers until it is replaced below.
        for (const auto& k : klucze)
            wynik.push_back(std::move(lista[k.second]));
        lista = std::move(wynik);
    };
    return k;
}

const TKlucz* KluczWgKryterium(const QString& kryterium)
{
    static const std::vector<std::pair<QString, TKlucz>> klucze = {
        {QStringLiteral("Id"), Klucz([](const Z& z) { return QStringView(z.Id.Tekst()); })},
        {QStringLiteral("Nazwa"), Klucz([](const Z& z) { return QStringView(z.Nazwa.Tekst()); })},
        {QStringLiteral("ProcesGl"), Klucz(IdProcesuGlownego)},
        {QStringLiteral("Rozp"), Klucz([](const Z& z) { return z.ReleaseDate(); })},
        {QStringLiteral("Termin"), Klucz([](const Z& z) { return z.DueDate(); })},
        {QStringLiteral("Priorytet"), Klucz([](const Z& z) { return z.Priorytet; })},
        {QStringLiteral("Strategia"), Klucz([](const Z& z) { return QStringView(z.StrategiaHarm); })},
        {QStringLiteral("LSztuk"), Klucz([](const Z& z) { return z.LiczbaSztuk_wZleceniu; })},
        {QStringLiteral("sztWPartii"), Klucz([](const Z& z) { return z.LiczbaSztuk_wPartii; })},
        {QStringLiteral("Przepływ"), Klucz([](const Z& z) { return z.RodzajPrzeplywu; })},
        {QStringLiteral("Kara"), Klucz([](const Z& z) { return z.Kara; })},
        {QStringLiteral("Kolor"), Klucz([](const Z& z) { return static_cast<int32_t>(z.KolorNaGancie); })},
        {QStringLiteral("Status"), Klucz([](const Z& z) { return z.Status.unicode(); })},
        {QStringLiteral("GrupaK"), Klucz([](const Z& z) { return z.IdGrupyKryteriowOceny; })},
    };
    const auto it = std::find_if(klucze.begin(), klucze.end(), [&](const auto& k) { return k.first == kryterium; });
    // The pointer stays valid because the static table is not changed after it is built.
    return it != klucze.end() ? &it->second : nullptr;
}

} // namespace

TPorownanieZlecen PorownanieZlecenWgKryterium(const QString& kryterium)
{
    const TKlucz* k = KluczWgKryterium(kryterium);
    return k ? k->porownaj : TPorownanieZlecen();
}

bool SortujZleceniaWgKryterium(std::vector<std::unique_ptr<TZlecenieProd>>& lista, const QString& kryterium,
                               bool AdoZ)
{
    const TKlucz* k = KluczWgKryterium(kryterium);
    if (!k)
        return false;
    k->sortuj(lista, AdoZ);
    return true;
}
