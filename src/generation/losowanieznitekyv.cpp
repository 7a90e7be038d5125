#include "generation/losowanieznitekyv.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/random.h"
#include "schedule/sortowania.h"
#include "schedule/tharm_rs.h"

namespace {

constexpr std::size_t kBrak = std::numeric_limits<std::size_t>::max();

// The storage of a search's draws: every draw of a search works on lists of
// the same lengths, so after the first one none asks the heap. Positions
// are those of wh's orders before the draw.
struct TPamiecLosowania {
    // wh's orders, and the classified ones, by production-order Id, then
    // by position.
    std::vector<std::size_t> partie;
    std::vector<std::size_t> klasyfikowane;
    // For each classified order, its batch in wh (kBrak: none left).
    std::vector<std::size_t> partiaZlecenia;
    // The classified orders by address, with their positions.
    std::vector<std::pair<const YV_Zlecenie*, std::size_t>> adresy;
    // The batches waiting in the lanes, lane after lane, and each lane's
    // part of them still waiting, [first, end).
    std::vector<std::size_t> kolejki;
    std::vector<std::pair<std::size_t, std::size_t>> nitki;
    std::vector<std::size_t> losowane;
    std::vector<std::unique_ptr<THZlecenie>> dawne;
};

TPamiecLosowania& Pamiec()
{
    thread_local TPamiecLosowania pamiec;
    return pamiec;
}

const QString& IdZlecenia(const THZlecenie* whz)
{
    static const QString brak;
    return whz && whz->wZleceniaP ? whz->wZleceniaP->Id : brak;
}

// The positions 0 .. n-1 by the Id of each, then by position.
template <class Id>
void WgId(std::vector<std::size_t>& pozycje, std::size_t n, Id id)
{
    pozycje.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        pozycje[i] = i;
    std::sort(pozycje.begin(), pozycje.end(), [&](std::size_t a, std::size_t b) {
        const int roznica = id(a).compare(id(b));
        return roznica < 0 || (roznica == 0 && a < b);
    });
}

// Each classified order's own batch in wh: the n-th classified order of a
// production order takes wh's n-th batch of it.
void PartieKopii(const THarm_RS& wh, const TListaYV_Zlecen& zlecenia, TPamiecLosowania& p)
{
    const auto idPartii = [&](std::size_t i) -> const QString& { return IdZlecenia(wh.ListaHZlecen[i].get()); };
    const auto idZlecenia = [&](std::size_t i) -> const QString& { return IdZlecenia(zlecenia[i]->wHZlecenia); };
    WgId(p.partie, wh.ListaHZlecen.size(), idPartii);
    WgId(p.klasyfikowane, zlecenia.size(), idZlecenia);
    p.partiaZlecenia.assign(zlecenia.size(), kBrak);
    std::size_t nastepna = 0;
    for (const std::size_t z : p.klasyfikowane) {
        const QString& id = idZlecenia(z);
        while (nastepna < p.partie.size() && idPartii(p.partie[nastepna]).compare(id) < 0)
            ++nastepna;
        if (nastepna < p.partie.size() && idPartii(p.partie[nastepna]) == id)
            p.partiaZlecenia[z] = p.partie[nastepna++];
    }
    p.adresy.clear();
    for (std::size_t i = 0; i < zlecenia.size(); ++i)
        p.adresy.emplace_back(zlecenia[i].get(), i);
    std::sort(p.adresy.begin(), p.adresy.end(),
              [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
}

// wh's batch of the classified order z; kBrak when z is not classified or
// has no batch.
std::size_t Partia(const TPamiecLosowania& p, const YV_Zlecenie* z)
{
    const auto it = std::lower_bound(p.adresy.begin(), p.adresy.end(), z,
                                     [](const auto& a, const YV_Zlecenie* b) { return std::less<>()(a.first, b); });
    return it != p.adresy.end() && it->first == z ? p.partiaZlecenia[it->second] : kBrak;
}

// The lanes' batches; returns how many they hold.
std::size_t NitkiRobocze(const THarm_RS& wh, const TListaYV_Zlecen& zlecenia, const TListaNitek& nitki,
                         TPamiecLosowania& p)
{
    PartieKopii(wh, zlecenia, p);
    p.kolejki.clear();
    p.nitki.clear();
    for (const auto& nitka : nitki) {
        const std::size_t od = p.kolejki.size();
        for (const YV_Zlecenie* z : nitka->Kolejka)
            if (const std::size_t partia = Partia(p, z); partia != kBrak)
                p.kolejki.push_back(partia);
        p.nitki.emplace_back(od, p.kolejki.size());
    }
    return p.kolejki.size();
}

// The orders in the order of losowane, then those not drawn.
void UstawKolejnosc(THarm_RS& wh, TPamiecLosowania& p)
{
    auto& lista = wh.ListaHZlecen;
    p.dawne.clear();
    std::move(lista.begin(), lista.end(), std::back_inserter(p.dawne));
    lista.clear();
    for (const std::size_t i : p.losowane)
        lista.push_back(std::move(p.dawne[i]));
    for (auto& whz : p.dawne)
        if (whz)
            lista.push_back(std::move(whz));
    p.dawne.clear();
}

} // namespace

void LosowanieZNitekYV(THarm_RS& wh, const TListaYV_Zlecen& zlecenia, const TListaNitek& nitki)
{
    TPamiecLosowania& p = Pamiec();
    std::size_t k = NitkiRobocze(wh, zlecenia, nitki, p);
    if (k != wh.ListaHZlecen.size())
        ShowMessage(QStringLiteral("k <> wh.ListaHZlecen.Count"));
    p.losowane.clear();
    while (k > 0) {
        const auto i = static_cast<std::size_t>(Random(static_cast<int32_t>(p.nitki.size())));
        auto& [pierwsza, koniec] = p.nitki[i];
        if (pierwsza < koniec) {
            p.losowane.push_back(p.kolejki[pierwsza++]);
            --k;
        }
        if (pierwsza == koniec)
            p.nitki.erase(p.nitki.begin() + static_cast<std::ptrdiff_t>(i));
    }
    UstawKolejnosc(wh, p);
    for (const auto& whz : wh.ListaHZlecen)
        SortujListyHProcesow(*whz);
}

QString OpisKolejnosciYV(const THarm_RS& wh)
{
    QString opis;
    for (const auto& whz : wh.ListaHZlecen)
        opis += IdZleceniaP(whz.get()) + QLatin1Char(',');
    return opis;
}
