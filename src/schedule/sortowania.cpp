#include "schedule/sortowania.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/ttermin.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "platform/rounding.h"
#include "schedule/miaryregul.h"
#include "schedule/tharm_rs.h"
#include "schedule/thproces.h"
#include "schedule/thzasob.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"

namespace {

using TListaHZlecen = std::vector<std::unique_ptr<THZlecenie>>;
using TListaHProcesow = std::vector<THProces*>;

enum class Kierunek { Rosnaco, Malejaco };

// Sorts the list by keys taken once per entry: an entry without a key is
// never moved, and the entries between two such stay between them, each
// stretch sorted stably in the direction.
template <class Lista, class Wyciag>
void SortujWgKlucza(Lista& lista, Wyciag klucz, Kierunek kierunek)
{
    using K = typename decltype(klucz(*lista.front()))::value_type;
    std::vector<std::pair<K, std::size_t>> odcinek;
    std::vector<std::size_t> kolejnosc;
    kolejnosc.reserve(lista.size());
    const auto domknij = [&] {
        std::stable_sort(odcinek.begin(), odcinek.end(), [kierunek](const auto& a, const auto& b) {
            return kierunek == Kierunek::Rosnaco ? a.first < b.first : b.first < a.first;
        });
        for (const auto& k : odcinek)
            kolejnosc.push_back(k.second);
        odcinek.clear();
    };
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (auto k = klucz(*lista[i])) {
            odcinek.emplace_back(std::move(*k), i);
            continue;
        }
        domknij();
        kolejnosc.push_back(i);
    }
    domknij();
    Lista wynik;
    wynik.reserve(lista.size());
    for (const std::size_t i : kolejnosc)
        wynik.push_back(std::move(lista[i]));
    lista = std::move(wynik);
}

template <class Lista>
struct TRegula {
    QString Jak;
    std::function<void(Lista&)> sortuj;
};

template <class Lista, class Wyciag>
TRegula<Lista> Regula(const char* Jak, Wyciag klucz, Kierunek kierunek)
{
    return {QString::fromUtf8(Jak), [klucz, kierunek](Lista& lista) { SortujWgKlucza(lista, klucz, kierunek); }};
}

template <class Lista>
const TRegula<Lista>* ZnajdzRegule(const std::vector<TRegula<Lista>>& reguly, const QString& Jak)
{
    const auto it = std::find_if(reguly.begin(), reguly.end(), [&](const auto& r) { return r.Jak == Jak; });
    return it != reguly.end() ? &*it : nullptr;
}

// --- Keys of scheduled orders ---

// A key of what the order refers to through `wskaznik` (its production
// order, its main process); none when that is not set.
template <auto wskaznik, class Klucz>
auto Przez(Klucz klucz)
{
    return [klucz](const THZlecenie& z) -> std::optional<decltype(klucz(*(z.*wskaznik)))> {
        if (!(z.*wskaznik))
            return std::nullopt;
        return klucz(*(z.*wskaznik));
    };
}

const std::vector<TRegula<TListaHZlecen>>& RegulyZlecen()
{
    using L = TListaHZlecen;
    constexpr auto zlecenieP = &THZlecenie::wZleceniaP;
    constexpr auto procesGlowny = &THZlecenie::wHProcesuGlownego;
    const auto priorytet = Przez<zlecenieP>([](const TZlecenieProd& z) { return z.Priorytet; });
    const auto termin = Przez<zlecenieP>([](const TZlecenieProd& z) { return z.DueDate(); });
    const auto dostepnosc = Przez<zlecenieP>([](const TZlecenieProd& z) { return z.ReleaseDate(); });
    const auto czas = [](const THZlecenie& z) { return std::optional<int32_t>(z.ProcessingTimeNormatywny()); };
    const auto gupta = Przez<procesGlowny>([](const THProces& p) { return p.WskaznikGupty(); });
    static const std::vector<TRegula<L>> reguly = {
        Regula<L>("minPrior", priorytet, Kierunek::Rosnaco),
        Regula<L>("maxPrior", priorytet, Kierunek::Malejaco),
        Regula<L>("MinDueDate", termin, Kierunek::Rosnaco),
        Regula<L>("MaxDueDate", termin, Kierunek::Malejaco),
        Regula<L>("MinReleaseDate", dostepnosc, Kierunek::Rosnaco),
        Regula<L>("MaxReleaseDate", dostepnosc, Kierunek::Malejaco),
        Regula<L>("LPT", czas, Kierunek::Malejaco),
        Regula<L>("SPT", czas, Kierunek::Rosnaco),
        Regula<L>("Gupta", gupta, Kierunek::Malejaco),
        // The workstations' positions are looked up once for the whole
        // sort, so each order costs only its main process's fields.
        {QStringLiteral("Palmer"),
         [](L& lista) {
             TWskaznikPalmera palmer = WskaznikPalmeraSystemu();
             SortujWgKlucza(lista, Przez<procesGlowny>([&palmer](const THProces& p) { return palmer.Dla(p); }),
                            Kierunek::Malejaco);
         }},
    };
    return reguly;
}

// --- Keys of predecessor processes ---

const TProcesTech* ProcesT(const THProces& p)
{
    return p.wProcesuZ ? p.wProcesuZ->wProcesuT : nullptr;
}

// The first operation's priority and latest end; none without operations.
std::optional<std::pair<int32_t, int32_t>> PriorytetPierwszejOperacji(const THProces& p)
{
    const TProcesTech* t = ProcesT(p);
    if (!t || t->ListaOperacjiTechnol.empty())
        return std::nullopt;
    const TOperacjaTech& op = *t->ListaOperacjiTechnol.front();
    return std::pair(op.Priorytet, op.WirtaLonDataStopMax);
}

// The unit time of the last operation's first variant; none without one.
std::optional<int32_t> CzasOstatniejOperacji(const THProces& p)
{
    const TProcesTech* t = ProcesT(p);
    if (!t || t->ListaOperacjiTechnol.empty() || t->ListaOperacjiTechnol.back()->ListaWariantow.empty())
        return std::nullopt;
    return t->ListaOperacjiTechnol.back()->ListaWariantow.front()->t;
}

const std::vector<TRegula<TListaHProcesow>>& RegulyPoprzednikow()
{
    using L = TListaHProcesow;
    static const std::vector<TRegula<L>> reguly = {
        Regula<L>("PriorytetOp", PriorytetPierwszejOperacji, Kierunek::Rosnaco),
        Regula<L>("MaxTOstOp", CzasOstatniejOperacji, Kierunek::Malejaco),
        Regula<L>("LuzCPM", [](const THProces& p) { return std::optional<int32_t>(p.LuzCPM()); },
                  Kierunek::Rosnaco),
        // A draw decides each compared pair, so the exchange sort itself
        // runs: its walks are what the draws are made for.
        {QStringLiteral("Losowo"),
         [](L& lista) { SortowanieWymianami(lista, [](const auto&, const auto&) { return Random(2) == 1; }); }},
    };
    return reguly;
}

// --- Shuffles ---

void WymieszajPoprzednikow(THProces& whp, std::vector<const THProces*>& sciezka)
{
    TListaHProcesow& lista = whp.ListaPoprzednikowHProcesu;
    if (lista.size() >= 2)
        WymieszajPrzesuwajac(lista);
    // Predecessor links come from the model, where a loop is an input error:
    // it must not recurse without end.
    sciezka.push_back(&whp);
    for (THProces* p : lista)
        if (std::find(sciezka.begin(), sciezka.end(), p) == sciezka.end())
            WymieszajPoprzednikow(*p, sciezka);
    sciezka.pop_back();
}

// The start of a complement's first slot; none without slots.
std::optional<int32_t> StartUzupelnienia(const TUzupelnienieHPola& u)
{
    if (u.ListaZajmowanychTerminow.empty())
        return std::nullopt;
    return u.ListaZajmowanychTerminow.front()->Trozp;
}

// Walks back from the last slot: a slot that starts where the one before
// ends, and is of its kind, is taken into that one and freed.
void ZlaczTerminy(TTerminyUzupelnienia::Wektor& terminy)
{
    std::stable_sort(terminy.begin(), terminy.end(),
                     [](const TTermin& a, const TTermin& b) { return CompareSlotsByStart(&a, &b) < 0; });
    // Joined from the last slot back, so a run of slots sums its work from
    // its end.
    std::vector<bool> wchloniety(terminy.size());
    for (std::size_t k = terminy.size() - 1; k >= 1; --k) {
        TTermin& poprzedni = terminy[k - 1];
        const TTermin& t = terminy[k];
        if (t.Trozp != poprzedni.Tzak || t.Typ != poprzedni.Typ)
            continue;
        poprzedni.Tzak = t.Tzak;
        poprzedni.tjZuzyty = SaturatingAddInt32(poprzedni.tjZuzyty, t.tjZuzyty);
        // The real twin goes with it, or the joined slot would carry less
        // work than its fields did.
        poprzedni.tjZuzytyR += t.tjZuzytyR;
        wchloniety[k] = true;
    }
    std::size_t zostaje = 0;
    for (std::size_t k = 0; k < terminy.size(); ++k)
        if (!wchloniety[k])
            terminy[zostaje++] = terminy[k];
    terminy.resize(zostaje);
}

} // namespace

bool SortowanieBabelkoweHZlecen(THarm_RS& wh, const QString& Jak)
{
    const auto* regula = ZnajdzRegule(RegulyZlecen(), Jak);
    if (!regula)
        return false;
    regula->sortuj(wh.ListaHZlecen);
    return true;
}

bool SortowanieBabelkoweProcesowPoprzedzajacych(THProces& whp, const QString& Jak)
{
    const auto* regula = ZnajdzRegule(RegulyPoprzednikow(), Jak);
    if (!regula)
        return false;
    if (whp.ListaPoprzednikowHProcesu.size() >= 2)
        regula->sortuj(whp.ListaPoprzednikowHProcesu);
    return true;
}

void SortujListePoprzednikow(THProces& whp)
{
    // A search shuffles every process of every schedule it tries: the path
    // keeps its storage from call to call.
    thread_local std::vector<const THProces*> sciezka;
    sciezka.clear();
    WymieszajPoprzednikow(whp, sciezka);
}

void SortujListyHProcesow(THZlecenie& whz)
{
    for (const auto& proces : whz.ListaHProcesow)
        SortujListePoprzednikow(*proces);
}

// The order of CompareBarsByFixedStart, with each start read once: a copy
// of a schedule sorts thousands of scattered fields on every workstation.
void SortowanieHPolWgTRozp(THZasob& whz)
{
    // A stable sort leaves a list already in start order as it is: a copy
    // of a schedule whose fields are not placed yet needs no sort.
    const auto wczesniej = [](const THPole* a, const THPole* b) { return a->tRozp() < b->tRozp(); };
    if (std::is_sorted(whz.ListaHPol.begin(), whz.ListaHPol.end(), wczesniej))
        return;
    whz.ListaHPol.Przestaw([](auto& pola) { SortujListeWgKlucza(pola, [](const THPole& pole) { return pole.tRozp(); }); });
}

void SortowanieHUzupelnienWgTRozp(THZasob& whz)
{
    whz.ListaUzupelnienHPol.Przestaw(
        [](auto& lista) { SortujWgKlucza(lista, StartUzupelnienia, Kierunek::Rosnaco); });
}

void ZlaczTerminyStykajaceSie(THZasob& whz)
{
    for (const auto& u : whz.ListaUzupelnienHPol)
        if (u->ListaZajmowanychTerminow.size() >= 2)
            u->ZmienTerminy(ZlaczTerminy);
}
