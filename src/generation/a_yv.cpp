/*
 * Runs the buffer-lane search: Harmonogramowanie builds the lanes, classifies the base schedule's
 * orders into them and hands the iterations to the shared search of TPrzeszukiwanie. Kolejnosc
 * then draws a copy's order sequence from the lanes and Ulozenie places it. The lanes hold bare
 * pointers to orders owned by ListaYV_Zlecen, so lanes must exist before orders are classified and
 * must let go of the orders before these are freed.
 */
#include "generation/a_yv.h"

#include <exception>

#include "app/obslugaT.h"
#include "generation/hakreharmonogramowania.h"
#include "generation/losowanieznitekyv.h"
#include "generation/miaryharmonogramu.h"
#include "generation/parametryyv.h"
#include "model/procedury.h"
#include "platform/dialogservice.h"
#include "platform/formatfloat.h"

namespace {

const Ustawienia_BuforyYV& Ustawienia()
{
    // Static because a reference to it is returned; it stands in while O_S is not set.
    static const Ustawienia_BuforyYV domyslne;
    return O_S ? O_S->UstawieniaBuforowYV : domyslne;
}

} // namespace

A_YV::A_YV()
    : TPrzeszukiwanie(QStringLiteral("AYV"), QStringLiteral("YV"), QStringLiteral("algorytm YV pseudolosowy"))
{
}

A_YV::~A_YV()
{
    // The lanes go first, since their queues point into the list freed next.
    ZwolnijBufory();
    ZwolnijListeYV_Zlecen();
}

QString A_YV::NazwaKlasy() const
{
    return QStringLiteral("A_YV");
}

uint16_t A_YV::TworzenieNitek()
{
    // The new lanes start with empty queues, so KlasyfikatorVimu has to run after this to fill
    // them.
    ZwolnijBufory();
    const std::vector<int32_t> pojemnosci = PojemnosciNitekYV(Ustawienia());
    for (std::size_t i = 0; i < pojemnosci.size(); ++i) {
        auto nitka = std::make_unique<YV_NITKA>();
        nitka->Nr = static_cast<int32_t>(i) + 1;
        nitka->Pojemnosc = pojemnosci[i];
        Bufory.push_back(std::move(nitka));
    }
    return static_cast<uint16_t>(Bufory.size());
}

bool A_YV::KlasyfikatorVimu(THarm_RS& wh)
{
    // Also empties the lanes' queues; without that a second call would add to queues left from the
    // first.
    ZwolnijListeYV_Zlecen();
    for (const auto& whz : wh.ListaHZlecen)
        ListaYV_Zlecen.push_back(std::make_unique<YV_Zlecenie>(whz.get()));
    KlasyfikacjaYV(ListaYV_Zlecen, WagiOcenyYV(Ustawienia()));
    PrzydzialDoNitek(ListaYV_Zlecen, Bufory, PrzydzialWgKlas(Ustawienia()));
    for (const QString& linia : OpisKlasyfikacjiYV(ListaYV_Zlecen, Bufory))
        ToReportWindow(linia);
    return true;
}

bool A_YV::SortowanieLosoweHZlecen(THarm_RS& wh)
{
    LosowanieZNitekYV(wh, ListaYV_Zlecen, Bufory);
    // The text is built only when a report window listens, as this runs for each drawn sequence.
    if (ReportWindowListens())
        ToReportWindow(OpisKolejnosciYV(wh));
    return true;
}

void A_YV::ZwolnijBufory()
{
    Bufory.clear();
}

// The lanes hold the classified orders: they let go of them first.
void A_YV::ZwolnijListeYV_Zlecen()
{
    for (auto& nitka : Bufory)
        nitka->Kolejka.clear();
    ListaYV_Zlecen.clear();
}

void A_YV::Kolejnosc(THarm_RS& kopia)
{
    SortowanieLosoweHZlecen(kopia);
}

void A_YV::Ulozenie(THarm_RS& kopia)
{
    ReHarmonogramowanieAlgorytmu(kopia, true);
    if (ReportWindowListens())
        ToReportWindow(QStringLiteral("      (") + FloatToStr(YV_Ocena(kopia)) + QStringLiteral(")"));
}

bool A_YV::UsunIdentyczne() const
{
    // Without O_S identical schedules are dropped.
    return O_S ? UsunIdentyczneYV(O_S->UstawieniaINI) : true;
}

bool A_YV::Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl)
{
    int32_t iteracji = 0;
    try {
        ProceduryInicjujace(*wh);
        TworzenieNitek();
        KlasyfikatorVimu(*wh);
        ToReportWindow(QStringLiteral("------------- wyznaczone sekwencje: ----------------- "));
        iteracji = LiczbaIteracjiYV(Ustawienia());
    } catch (const std::exception&) {
        // A failed preparation is reported here, and the search below is still entered.
        ShowMessage(QStringLiteral("random - A_YV.Harmonogramowanie cz1"));
    }
    Przeszukiwanie(wh, tl, [&](const THarm_RS& baza) { Iteracje(baza, iteracji); });
    return true;
}
