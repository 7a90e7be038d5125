/*
 * Turns the schedules held in the history into coloured bars for a chart series. PokazWykres
 * collects the two lists and passes them to SlupkiOcen, which fixes each bar's place and height
 * and asks KolorLosowego for the colours of the random ones. The lists hold plain pointers, so the
 * history must keep its schedules alive during the call.
 */
#include "app/wykresocen.h"

#include "app/obslugaT.h"
#include "app/stanform9.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"

namespace {

constexpr TColor kNiebieski = 0xFF0000;
constexpr TColor kZielony = 0x00FF00;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kBordowy = 0x000080;
constexpr TColor kZolty = 0x00FFFF;

TColor KolorLosowego(const std::vector<THarm_RS*>& losowe, size_t i)
{
    const THarm_RS& s = *losowe[i];
    TColor kolor = (i == 0 || OdciskMD5(s) == OdciskMD5(*losowe.front())) ? kZielony : kCzerwony;
    if (i > 0) {
        const THarm_RS& poprzedni = *losowe[i - 1];
        // Later tests win: a copy of the first schedule that directly follows it starts green,
        // turns maroon on the equal rating and ends yellow if IdentyczneHarmonogramy agrees.
        if (s.OcenaPorownawcza == poprzedni.OcenaPorownawcza)
            kolor = kBordowy;
        if (THistoriaRS::IdentyczneHarmonogramy(s, poprzedni))
            kolor = kZolty;
    }
    return kolor;
}

} // namespace

std::vector<TPunktSerii> SlupkiOcen(const std::vector<THarm_RS*>& zachowane,
                                    const std::vector<THarm_RS*>& losowe)
{
    std::vector<TPunktSerii> slupki;
    const auto dodaj = [&](const THarm_RS& s, TColor kolor) {
        // The size before the push is the bar's x, so numbering runs on across both lists: three
        // kept schedules take 0 to 2 and the first random one gets 3.
        slupki.push_back({static_cast<double>(slupki.size()), s.OcenaPorownawcza, kolor});
    };
    for (const THarm_RS* s : zachowane)
        dodaj(*s, kNiebieski);
    if (losowe.size() >= 2) {
        for (size_t i = 0; i + 1 < losowe.size(); ++i)
            dodaj(*losowe[i], KolorLosowego(losowe, i));
    }
    return slupki;
}

void PokazWykres()
{
    TStanForm9* okno = Okno<TStanForm9>();
    THistoriaRS* historia = HistoriaRS();
    if (!okno || !historia)
        return;
    for (TStanSerii* seria : {&okno->Series2, &okno->Series3, &okno->Series4})
        seria->Clear();
    std::vector<THarm_RS*> losowe;
    for (const auto& s : historia->ListaHarmonogramowTymczasowaRandom)
        losowe.push_back(s.get());
    okno->Series1.Assign(SlupkiOcen(historia->ListaHarmonogramowTymczasowa2, losowe));
}
