#include "generation/tekspert.h"

#include <algorithm>
#include <exception>

#include "app/obslugaT.h"
#include "generation/kryteriaoceny.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"

namespace {

// Positions in every expert: the makespan first, then mean completion and
// the two flow criteria; the maximal lateness first of the due-date ones.
constexpr std::size_t kCmax = 0;
constexpr std::size_t kLmax = 4;

// The first four criteria's term: only when every one of their measures is
// above 0. They are measured whatever their weights (in this order, no
// further once one is not), so the schedule's stored indicators are fresh.
long double CzlonPrzeplywu(THarm_RS& wh, const std::vector<long double>& wagi, const RZbiorWskaznikow& LB)
{
    const TMiaraOceny miary[] = {TMiaraOceny::Cmax, TMiaraOceny::CSr, TMiaraOceny::Fmax, TMiaraOceny::FSr};
    const long double granice[] = {static_cast<long double>(LB.Cmax), LB.CSr, static_cast<long double>(LB.Fmax),
                                   LB.FSr};
    long double wartosci[4];
    for (std::size_t i = 0; i < 4; ++i) {
        wartosci[i] = WartoscMiary(wh, miary[i]);
        if (wartosci[i] <= 0)
            return 0;
    }
    long double suma = 0;
    for (std::size_t i = 0; i < 4; ++i)
        suma += wagi[kCmax + i] * granice[i] / wartosci[i];
    return suma;
}

// Lateness, tardiness, earliness and late orders: w x bound / measure, or w
// itself where the measure is 0 or less. A criterion of weight 0 adds
// nothing and is not measured.
long double CzlonTerminow(THarm_RS& wh, const std::vector<long double>& wagi, const RZbiorWskaznikow& LB)
{
    const TMiaraOceny miary[] = {TMiaraOceny::Lmax, TMiaraOceny::LSr, TMiaraOceny::Tmax, TMiaraOceny::TSr,
                                 TMiaraOceny::Emax, TMiaraOceny::ESr, TMiaraOceny::U};
    const float granice[] = {LB.Lmax, LB.LSr, LB.Tmax, LB.TSr, LB.Emax, LB.ESr, LB.U};
    long double suma = 0;
    for (std::size_t i = 0; i < std::size(miary); ++i) {
        const long double w = wagi[kLmax + i];
        if (w == 0)
            continue;
        const long double m = WartoscMiary(wh, miary[i]);
        suma += m <= 0 ? w : w * granice[i] / m;
    }
    return suma;
}

} // namespace

TEkspert::TEkspert(const QString& nazwa)
    : Nazwa(nazwa)
    , ListaWszystkichKryteriow(UtworzKryteriaOceny())
{
}

TEkspert::~TEkspert()
{
    while (!ListaWszystkichKryteriow.empty())
        ListaWszystkichKryteriow.pop_back();
}

void TEkspert::ListaWybranychKryteriow_Tworzenie()
{
    if (!ListaWybranychKryteriow.empty())
        return;
    for (const auto& kryterium : ListaWszystkichKryteriow)
        ListaWybranychKryteriow.push_back(kryterium.get());
}

float TEkspert::OcenianieJednegoHarmonogramu(THarm_RS& wh) const
{
    // Every schedule of a search is rated: the weights keep their storage.
    thread_local std::vector<long double> wagi;
    wagi.clear();
    for (const auto& kryterium : ListaWszystkichKryteriow)
        wagi.push_back(kryterium->Waga);
    const auto n = std::count_if(wagi.begin(), wagi.end(), [](long double w) { return w > 0; });
    const TProgramProdukcji* program = ProgramProdukcji();
    const RZbiorWskaznikow LB = program ? program->WskMinMozliwe : RZbiorWskaznikow{};
    const long double S = CzlonPrzeplywu(wh, wagi, LB) + CzlonTerminow(wh, wagi, LB);
    return n == 0 ? 0 : static_cast<float>(S / n);
}

void TEkspert::OcenianieZbioruHarmonogramow(const TListaHarmonogramow& lista)
{
    OcenaHZagrE.assign(lista.size(), OCENA_H{});
    try {
        for (TKryterium_Oceny* kryterium : ListaWybranychKryteriow)
            kryterium->WyznaczanieOcenCzastkowychHarmonogramow(lista);
        const long double wybranych = static_cast<long double>(ListaWybranychKryteriow.size());
        for (std::size_t i = 0; i < lista.size(); ++i)
            for (const TKryterium_Oceny* kryterium : ListaWybranychKryteriow) {
                OCENA_H& ocena = OcenaHZagrE[i];
                ocena.Czastkowa = static_cast<float>(ocena.Czastkowa + kryterium->OcenaH[i].Czastkowa / wybranych);
                ocena.CzastkowaWazona = ocena.CzastkowaWazona + kryterium->OcenaH[i].CzastkowaWazona;
            }
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("błąd TEkspert.OcenianieHarmonogramow"));
    }
}

TOpisKlasy TEkspert::OpisKlasy()
{
    return TBudowaOpisuKlasy<TEkspert>("TEkspert", "", "baza_wiedzy")
        .Pole(ZORV_POLE_KLASY(TEkspert, Waga))
        .Pole(ZORV_POLE_KLASY(TEkspert, Nazwa))
        .Pole(ZORV_POLE_KLASY(TEkspert, ListaWszystkichKryteriow))
        .Pole(ZORV_POLE_KLASY(TEkspert, ListaWybranychKryteriow))
        .Pole(ZORV_POLE_KLASY(TEkspert, OcenaHZagrE))
        .Create(1)
        .Wzor([] { return static_cast<void*>(new TEkspert(QString())); })
        .Opis();
}
