#include "generation/losowanieznitekyv.h"

#include <deque>
#include <unordered_map>

#include "platform/dialogservice.h"
#include "platform/random.h"
#include "schedule/sortowania.h"
#include "schedule/tharm_rs.h"

namespace {

using TKolejka = std::deque<THZlecenie*>;

// Each classified order's own batch in wh: the n-th classified order of a
// production order takes wh's n-th batch of it.
std::unordered_map<const YV_Zlecenie*, THZlecenie*> PartieKopii(const THarm_RS& wh,
                                                                const TListaYV_Zlecen& zlecenia)
{
    std::unordered_map<QString, std::deque<THZlecenie*>> partie;
    for (const auto& whz : wh.ListaHZlecen)
        partie[IdZleceniaP(whz.get())].push_back(whz.get());
    std::unordered_map<const YV_Zlecenie*, THZlecenie*> wynik;
    for (const auto& z : zlecenia) {
        auto& kolejka = partie[IdZleceniaP(z->wHZlecenia)];
        if (kolejka.empty())
            continue;
        wynik[z.get()] = kolejka.front();
        kolejka.pop_front();
    }
    return wynik;
}

std::vector<TKolejka> NitkiRobocze(const THarm_RS& wh, const TListaYV_Zlecen& zlecenia, const TListaNitek& nitki,
                                   std::size_t& k)
{
    const auto partie = PartieKopii(wh, zlecenia);
    std::vector<TKolejka> robocze;
    k = 0;
    for (const auto& nitka : nitki) {
        TKolejka& kolejka = robocze.emplace_back();
        for (const YV_Zlecenie* z : nitka->Kolejka)
            if (const auto it = partie.find(z); it != partie.end()) {
                kolejka.push_back(it->second);
                ++k;
            }
    }
    return robocze;
}

// The orders in the order of losowane, then those not drawn.
void UstawKolejnosc(THarm_RS& wh, const std::vector<THZlecenie*>& losowane)
{
    std::unordered_map<const THZlecenie*, std::size_t> pozycje;
    for (std::size_t i = 0; i < wh.ListaHZlecen.size(); ++i)
        pozycje[wh.ListaHZlecen[i].get()] = i;
    auto dawne = std::move(wh.ListaHZlecen);
    wh.ListaHZlecen.clear();
    for (const THZlecenie* whz : losowane)
        wh.ListaHZlecen.push_back(std::move(dawne[pozycje.at(whz)]));
    for (auto& whz : dawne)
        if (whz)
            wh.ListaHZlecen.push_back(std::move(whz));
}

} // namespace

QString LosowanieZNitekYV(THarm_RS& wh, const TListaYV_Zlecen& zlecenia, const TListaNitek& nitki)
{
    std::size_t k = 0;
    std::vector<TKolejka> robocze = NitkiRobocze(wh, zlecenia, nitki, k);
    if (k != wh.ListaHZlecen.size())
        ShowMessage(QStringLiteral("k <> wh.ListaHZlecen.Count"));
    std::vector<THZlecenie*> losowane;
    while (k > 0) {
        const auto i = static_cast<std::size_t>(Random(static_cast<int32_t>(robocze.size())));
        TKolejka& kolejka = robocze[i];
        if (!kolejka.empty()) {
            losowane.push_back(kolejka.front());
            kolejka.pop_front();
            --k;
        }
        if (kolejka.empty())
            robocze.erase(robocze.begin() + static_cast<std::ptrdiff_t>(i));
    }
    UstawKolejnosc(wh, losowane);
    QString opis;
    for (const auto& whz : wh.ListaHZlecen) {
        opis += IdZleceniaP(whz.get()) + QLatin1Char(',');
        SortujListyHProcesow(*whz);
    }
    return opis;
}
