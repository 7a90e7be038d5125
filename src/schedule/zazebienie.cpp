#include "schedule/zazebienie.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "model/trelacjaoperacji.h"
#include "model/twariantoperacji.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/rounding.h"
#include "schedule/czasytrwaniawydajnosc.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/nawigacja.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/wyszukiwanie.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Products of a batch's work and a share reach past 64 bits.
__extension__ using Int128 = __int128;

// ceil(a / b); b is not 0.
int64_t DzielWGore(Int128 a, Int128 b)
{
    if (b < 0) {
        a = -a;
        b = -b;
    }
    const Int128 q = a / b;
    const Int128 wynik = q + ((a % b != 0 && a > 0) ? 1 : 0);
    return static_cast<int64_t>(std::clamp<Int128>(wynik, std::numeric_limits<int64_t>::min(),
                                                    std::numeric_limits<int64_t>::max()));
}

int64_t LiczbaSztuk(const THPole& whpo)
{
    return LiczbaSztukHPola(whpo);
}

int64_t CzasJednostkowy(const THPole& whpo)
{
    return whpo.wWariantu ? whpo.wWariantu->t : 0;
}

// The positions [od, do_] of the fields of one operation in a process.
struct TPrzebieg {
    size_t od = 0;
    size_t do_ = 0;
};

bool TaSamaOperacja(const THPole& a, const THPole& b)
{
    return OperacjaTechHPola(a) == OperacjaTechHPola(b);
}

// The run of fields of whpo's operation around position i of whp.
TPrzebieg PrzebiegWokol(const THProces& whp, const THPole& whpo, size_t i)
{
    const auto& pola = whp.ListaHPol;
    TPrzebieg p{i, i};
    while (p.od > 0 && TaSamaOperacja(*pola[p.od - 1], whpo))
        --p.od;
    while (p.do_ + 1 < pola.size() && TaSamaOperacja(*pola[p.do_ + 1], whpo))
        ++p.do_;
    return p;
}

// The run of whpo's operation in whp; false when whp has none of its fields.
bool PrzebiegOperacji(const THProces& whp, const THPole& whpo, TPrzebieg& przebieg)
{
    if (whpo.wHProcesu == &whp) {
        const int32_t pozycja = PozycjaWProcesie(whpo);
        if (pozycja >= 0) {
            przebieg = PrzebiegWokol(whp, whpo, static_cast<size_t>(pozycja));
            return true;
        }
    }
    for (size_t i = 0; i < whp.ListaHPol.size(); ++i) {
        if (TaSamaOperacja(*whp.ListaHPol[i], whpo)) {
            przebieg = PrzebiegWokol(whp, whpo, i);
            return true;
        }
    }
    return false;
}

// The position of the field of the run that follows poprzednie in the order
// of starts (the earlier in the list first among equal starts); the first
// one without poprzednie, poprzednie itself when none follows. The fields
// of an operation are mostly in start order already (uporzadkowane, from
// WgStartu): then the next one in the list is the answer.
template <class Lista>
bool WgStartu(const Lista& pola, const TPrzebieg& p)
{
    for (size_t i = p.od; i < p.do_; ++i)
        if (pola[i]->tRozp() > pola[i + 1]->tRozp())
            return false;
    return true;
}

template <class Lista>
size_t NastepneWgStartu(const Lista& pola, const TPrzebieg& p, bool uporzadkowane, std::optional<size_t> poprzednie)
{
    if (uporzadkowane) {
        if (!poprzednie)
            return p.od;
        return *poprzednie < p.do_ ? *poprzednie + 1 : *poprzednie;
    }
    auto klucz = [&](size_t i) { return std::pair<int64_t, size_t>(pola[i]->tRozp(), i); };
    std::optional<size_t> wynik;
    for (size_t i = p.od; i <= p.do_; ++i)
        if ((!poprzednie || klucz(i) > klucz(*poprzednie)) && (!wynik || klucz(i) < klucz(*wynik)))
            wynik = i;
    return wynik ? *wynik : *poprzednie;
}

// Visits the fields of whpo's operation before it in its process, from the
// first of them, then whpo itself; stops when odwiedz returns true.
template <class Odwiedz>
bool DlaPrzebieguDo(const THPole& whpo, Odwiedz&& odwiedz)
{
    const int32_t pozycja = PozycjaWProcesie(whpo);
    if (pozycja < 0)
        return odwiedz(whpo);
    const TPrzebieg p = PrzebiegWokol(*whpo.wHProcesu, whpo, static_cast<size_t>(pozycja));
    for (size_t i = p.od; i <= static_cast<size_t>(pozycja); ++i)
        if (odwiedz(*whpo.wHProcesu->ListaHPol[i]))
            return true;
    return false;
}

// The share of the batch's work after which the next field may start:
// ceil(n x t x p / 100), or of the reference amount under substitute units.
int64_t Prog(const THPole& whpo, Currency p)
{
    const Int128 ilosc = ZamiennaWJednostkachOperacji(OperacjaTechHPola(whpo))
                             ? Int128{TjOdniesieniaZamiennej(whpo)}
                             : Int128{LiczbaSztuk(whpo)} * CzasJednostkowy(whpo);
    return DzielWGore(ilosc * p.Raw(), Int128{100} * Currency::kScale);
}

// Whether the field shows no rate of work: its consumed processing over its
// span, to four decimal places, is 0.
bool BezTempaPracy(const THPole& pole)
{
    const int64_t rozpietosc = int64_t{pole.tZak} - pole.tRozp();
    return rozpietosc == 0 || RoundHalfEven(static_cast<double>(pole.tjZuzyty) / rozpietosc * 10000.0) == 0;
}

// The moment at which the fields of whpo's operation up to whpo pass x
// units of consumed processing.
int64_t KoniecUdzialu(const THPole& whpo, int64_t x)
{
    int64_t s = 0;
    int64_t r = 0;
    const bool przekroczony = DlaPrzebieguDo(whpo, [&](const THPole& pole) {
        s += pole.tjZuzyty;
        if (s <= x)
            return false;
        const int64_t h = x - (s - pole.tjZuzyty);
        if (h == 0 || BezTempaPracy(pole))
            r = whpo.tRozp();
        else
            r = pole.tRozp() + DzielWGore(Int128{h} * (int64_t{pole.tZak} - pole.tRozp()), pole.tjZuzyty);
        ProcessMessages();
        return true;
    });
    if (!przekroczony)
        r = PracaWlasnaHPola(whpo, true, whpo.tRozp(), kMaxInt).koniec;
    return r;
}

ResultOf_whpo_tTrwania Praca(const THPole& whpo, bool wPrzod, int32_t od, int32_t do_, int32_t ilosc)
{
    ResultOf_whpo_tTrwania r;
    CzasTrwaniaWydajnosc(whpo, false, wPrzod, od, do_, ilosc, 0, false, r);
    return r;
}

} // namespace

ResultOf_whpo_tTrwania PracaHPola(const THPole& whpo, bool wPrzod, int32_t od, int32_t do_, int64_t ilosc)
{
    if (ilosc > 0)
        return Praca(whpo, wPrzod, od, do_, ClampToInt32(ilosc));
    ResultOf_whpo_tTrwania r;
    r.poczatekTj = r.koniec = wPrzod ? od : do_;
    return r;
}

ResultOf_whpo_tTrwania PracaWlasnaHPola(const THPole& whpo, bool wPrzod, int32_t od, int32_t do_)
{
    return Praca(whpo, wPrzod, od, do_, 0);
}

int32_t TZakonczeniaZazOperacji(const THPole& whpo, const THPole& whpoNastepne)
{
    Currency p(100);
    int32_t d = 0;
    if (const TRelacjaOperacji* relacja = RelacjaOperacji(whpo, nullptr, &whpoNastepne)) {
        p = relacja->Procent;
        d = relacja->Opoznienie;
    } else if (whpo.wWariantu) {
        p = Currency(whpo.wWariantu->NastepnaPoProcentach);
        d = whpo.wWariantu->NastepnaOpoznienie;
    }
    int64_t r = whpo.tZak;
    if (p < Currency(100))
        r = KoniecUdzialu(whpo, Prog(whpo, p));
    else if (p > Currency(100))
        r = whpo.tZak + Prog(whpo, p - Currency(100));
    return ClampToInt32(r + d);
}

int32_t TZakonczeniaZazOperacjiStare(const THPole& whpo)
{
    if (!whpo.wWariantu) {
        ShowMessage(QStringLiteral("THProces.TZakonc zeniaZazOperacji 1: "));
        return whpo.tZak;
    }
    const int64_t p = whpo.wWariantu->NastepnaPoProcentach;
    const int64_t t = whpo.wWariantu->t;
    int64_t r = whpo.tZak;
    if (p < 100) {
        const int64_t x = DzielWGore(Int128{t} * p, 100);
        int64_t s = 0;
        const bool przekroczony = DlaPrzebieguDo(whpo, [&](const THPole& pole) {
            s += pole.tjZuzyty;
            if (s <= x)
                return false;
            r = PracaHPola(pole, true, pole.tRozp(), kMaxInt, pole.tjZuzyty + x - s).koniec;
            return true;
        });
        if (!przekroczony)
            r = PracaWlasnaHPola(whpo, true, whpo.tRozp(), kMaxInt).koniec;
    } else if (p > 100) {
        r = whpo.tZak + DzielWGore(Int128{p - 100} * t, 100);
    }
    return ClampToInt32(r + whpo.wWariantu->NastepnaOpoznienie);
}

int32_t TjZuzytyDo(const THProces& whp, const THPole& whpo, int32_t DoTerminu)
{
    TPrzebieg p;
    if (!PrzebiegOperacji(whp, whpo, p))
        return 0;
    int64_t suma = 0;
    for (size_t i = p.od; i <= p.do_; ++i) {
        const THPole& pole = *whp.ListaHPol[i];
        if (pole.tRozp() >= DoTerminu)
            continue;
        suma += pole.tZak > DoTerminu ? PracaWlasnaHPola(pole, true, pole.tRozp(), DoTerminu).tjZuzyty
                                      : pole.tjZuzyty;
    }
    return ClampToInt32(suma);
}

int32_t TerminWkonaniaWartosciTj(const THProces& whp, const THPole& whpo, int32_t IleTj)
{
    TPrzebieg p;
    if (!PrzebiegOperacji(whp, whpo, p))
        return -1;
    const auto& pola = whp.ListaHPol;
    int64_t done = 0;
    int32_t wynik = -1;
    const bool uporzadkowane = WgStartu(pola, p);
    size_t i = NastepneWgStartu(pola, p, uporzadkowane, std::nullopt);
    do {
        const THPole& pole = *pola[i];
        if (done + pole.tjZuzyty > IleTj) {
            wynik = PracaHPola(pole, true, pole.tRozp(), pole.tZak, IleTj - done).koniec;
            done = IleTj;
        } else {
            done += pole.tjZuzyty;
            wynik = pole.tZak;
        }
        if (done >= IleTj)
            break;
        const size_t nastepne = NastepneWgStartu(pola, p, uporzadkowane, i);
        if (nastepne == i)
            break;
        i = nastepne;
    } while (true);
    return wynik;
}

int32_t MinimalnyTRozpHPola(const THPole& whpo)
{
    const THPole* poprzednie = PoprzednieWProcesie(whpo);
    if (poprzednie && (poprzednie->Zakonczone || poprzednie->Ustawione))
        return TZakonczeniaZazOperacji(*poprzednie, whpo);
    const int32_t czas = CzasTablicyZdarzen();
    return whpo.wHProcesu ? std::max(whpo.wHProcesu->NajwczesniejszaDataRozpoczecia, czas) : czas;
}
