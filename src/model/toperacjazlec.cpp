/*
 * Creates order-side operation instances from the limits stored on a technological operation, and
 * answers questions about that operation's variants. The constructor numbers the instance from a
 * counter shared by the whole class; the owning process then fills ListaWariantowOZ.
 * KopiujWartosciZ can overlay another instance's values without changing the serial number or that
 * list. The extreme-value methods read the technological variants through wOperacjiTech, not the
 * order's own variant instances.
 */
#include "model/toperacjazlec.h"

#include <algorithm>

#include "model/polamodelu.h"
#include "model/toperacjatech.h"

int32_t TOperacjaZlec::LiczbaInstancjiOperacjiZ = 0;

void TOperacjaZlec::PodniesLiczbeInstancji(int32_t nr)
{
    // Keeps the counter from falling: at 7, nr 5 leaves it at 7, while nr 12 makes it 12 and the
    // next instance gets 13.
    LiczbaInstancjiOperacjiZ = std::max(LiczbaInstancjiOperacjiZ, nr);
}

TOperacjaZlec::TOperacjaZlec(TOperacjaTech* wot) : wOperacjiTech(wot)
{
    NrInstancji = ++LiczbaInstancjiOperacjiZ;
    SetDataStartMin(wot->WirtaLonDataStartMin);
    // DStMin must be set before this line, as it is the lower bound: an earliest start of 10 with
    // a latest of 4 gives 10.
    DataStartMax = std::max(wot->WirtaLonDataStartMax, DataStartMin());
    DataStopMax = wot->WirtaLonDataStopMax;
    PunktKontrolny = wot->WirtaLonPunktKontrolny;
    Krytyczna = wot->WirtaLonKrytyczna;
    IdGrupyWiodacej = wot->WirtaLonId_GrupaWiodaca;
}

void TOperacjaZlec::KopiujWartosciZ(const TOperacjaZlec& woz)
{
    // ListaWariantowOZ is left alone, so the variant instances match the new operation only if
    // they were built from it.
    wOperacjiTech = woz.wOperacjiTech;
    ReleaseDate = woz.ReleaseDate;
    DueDate = woz.DueDate;
    TerminZazMin = woz.TerminZazMin;
    TerminZazMax = woz.TerminZazMax;
    PunktKontrolny = woz.PunktKontrolny;
    Krytyczna = woz.Krytyczna;
    IdGrupyWiodacej = woz.IdGrupyWiodacej;
    // The marker is put in front each time, so a copy of a copy carries it twice.
    Uwagi = QStringLiteral("-KopiujWartosciZ-") + woz.Uwagi;
}

// Matches by address, not by content; the result stays owned by ListaWariantowOZ and is null when
// nothing matches.
TWariantOperacjiZlec* TOperacjaZlec::WariantZ(const TWariantOperacji* ww) const
{
    for (const auto& w : ListaWariantowOZ)
        if (w->wWariantuOperacji == ww)
            return w.get();
    return nullptr;
}

namespace {

// Folds the member selected by pole over the variants of wot; poczatek is the answer when wot is
// null or has no variants.
template <class Pole, class Wybor>
int32_t Skrajna(const TOperacjaTech* wot, Pole pole, int32_t poczatek, Wybor wybierz)
{
    int32_t wynik = poczatek;
    if (wot)
        for (const auto& w : wot->ListaWariantow)
            wynik = wybierz(wynik, (*w).*pole);
    return wynik;
}

constexpr auto kMax = [](int32_t a, int32_t b) { return std::max(a, b); };
constexpr auto kMin = [](int32_t a, int32_t b) { return std::min(a, b); };

} // namespace

int32_t TOperacjaZlec::MaxT() const
{
    return Skrajna(wOperacjiTech, &TWariantOperacji::t, 0, kMax);
}

int32_t TOperacjaZlec::MaxTpz() const
{
    return Skrajna(wOperacjiTech, &TWariantOperacji::tpz, 0, kMax);
}

int32_t TOperacjaZlec::MaxK() const
{
    return Skrajna(wOperacjiTech, &TWariantOperacji::Koszt, 0, kMax);
}

int32_t TOperacjaZlec::MinT() const
{
    // The largest int32_t yields to the t of any variant. Test for it before adding to the result,
    // since the sum would overflow.
    return Skrajna(wOperacjiTech, &TWariantOperacji::t, 2147483647, kMin);
}

int32_t TOperacjaZlec::MinK() const
{
    return Skrajna(wOperacjiTech, &TWariantOperacji::Koszt, 2147483647, kMin);
}

#define POLE(field) ZORV_POLE_MODELU(TOperacjaZlec, TOperacjaZlec, field)

const TFieldTable<TOperacjaZlec>& TOperacjaZlec::Pola()
{
    static const TFieldTable<TOperacjaZlec> pola = TabelaPolModelu<TOperacjaZlec>({
        POLE(ReleaseDate),
        POLE(DueDate),
        POLE(TerminZazMin),
        POLE(TerminZazMax),
        POLE(DataStartMax),
        POLE(DataStopMax),
        POLE(IdGrupyWiodacej),
        POLE(PunktKontrolny),
        POLE(Krytyczna),
        POLE(Uwagi),
        POLE(ES),
        POLE(EF),
        POLE(LS),
        POLE(LF),
        POLE(Luz),
        POLE(CzyKrytyczna),
        Field<TOperacjaZlec>("DStMin", "TOperacjaZlec", &TOperacjaZlec::DStMin),
    });
    return pola;
}
#undef POLE

// Unlike Pola, this description also covers the links and the owned variant instances. A new
// scalar field meant for both needs an entry in each.
TOpisKlasy TOperacjaZlec::OpisKlasy()
{
    return TBudowaOpisuKlasy<TOperacjaZlec, TBazowa>("TOperacjaZlec", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, ReleaseDate))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, DueDate))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, TerminZazMin))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, TerminZazMax))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, DataStartMax))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, DataStopMax))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, IdGrupyWiodacej))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, PunktKontrolny))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, Krytyczna))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, wProcesZlec))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, wOperacjiTech))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, ListaWariantowOZ))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, Uwagi))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, ES))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, EF))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, LS))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, LF))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, Luz))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, CzyKrytyczna))
        .Pole(ZORV_POLE_KLASY(TOperacjaZlec, DStMin))
        .Create(1)
        .Wzor([] { TOperacjaTech wzor; return static_cast<void*>(new TOperacjaZlec(&wzor)); })
        .Opis();
}
