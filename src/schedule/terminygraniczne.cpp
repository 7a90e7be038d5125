#include "schedule/terminygraniczne.h"

#include <algorithm>
#include <limits>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/trelacjaoperacji.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "platform/rounding.h"
#include "schedule/nawigacja.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zazebienie.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr uint16_t PrzeplywSzeregowoNiezalezny = 3;

int64_t LiczbaSztuk(const THPole& whpo)
{
    return LiczbaSztukHPola(whpo);
}

int64_t CzasJednostkowy(const THPole& whpo)
{
    return whpo.wWariantu ? whpo.wWariantu->t : 0;
}

bool SzeregowoNiezalezny(const THPole& whpo)
{
    const TZlecenieProd* zp = ZleceniePHPola(whpo);
    return zp && zp->RodzajPrzeplywu == PrzeplywSzeregowoNiezalezny;
}

bool Krytyczna(const THPole& whpo)
{
    return whpo.wOperacjiZ && whpo.wOperacjiZ->Krytyczna;
}

int32_t BuforPrzed(const THPole& whpo)
{
    const TStanowisko* ws = StanowiskoHPola(whpo);
    return ws ? ws->BuforCzasowyPrzed : 0;
}

// The size of the last transfer batch of P's order: the remainder of its
// quantity over the batch size, or a whole batch when nothing remains. An
// order without a batch size goes as one batch (as the schedule builder
// takes it), so its last batch is its whole quantity.
int64_t OstatniaPartia(const THPole& P)
{
    const TZlecenieProd* zp = ZleceniePHPola(P);
    if (!zp)
        return 0;
    const int64_t q = zp->LiczbaSztuk_wZleceniu;
    const int64_t b = zp->LiczbaSztuk_wPartii;
    if (b < 1)
        return q;
    const int64_t r = ((q % b) + b) % b;
    return r != 0 ? r : b;
}

// Serial-independent flow: whpo may start as soon as it can take P's last
// transfer batch without waiting: a faster whpo so that its work before
// that batch ends when P ends, a slower one when P has done that batch.
int64_t KandydatPartii(const THPole& whpo, const THPole& P)
{
    const int64_t r = OstatniaPartia(P);
    if (CzasJednostkowy(whpo) < CzasJednostkowy(P)) {
        const int64_t ilosc = (LiczbaSztuk(whpo) - r) * CzasJednostkowy(whpo);
        return int64_t{P.tZak} - PracaHPola(whpo, false, 0, P.tZak, ilosc).czasTrwania;
    }
    return int64_t{P.tRozp()} + PracaHPola(P, true, P.tRozp(), kMaxInt, r * CzasJednostkowy(P)).czasTrwania;
}

// The earliest start that the predecessor field P allows whpo; a is the
// earliest start from the dates.
int64_t KandydatPoprzednika(const THPole& whpo, const THPole& P, int64_t a)
{
    if (OperacjaTechHPola(P) == OperacjaTechHPola(whpo)) {
        // An earlier part of the same operation: this part follows it on
        // the workstation, or after the disturbance that split them.
        const auto& koniecZaklocenia = KoniecZaklocenia();
        if (whpo.wZaklocenia && koniecZaklocenia && StanowiskoHPola(P) == StanowiskoHPola(whpo))
            return koniecZaklocenia(*whpo.wZaklocenia);
        return P.tRozp();
    }
    if (SzeregowoNiezalezny(whpo))
        return KandydatPartii(whpo, P);
    return std::max<int64_t>(a, P.TZakonczeniaZaz(whpo));
}

// The start from the order's and process's dates.
int64_t StartZDat(const THPole& whpo)
{
    int64_t a = std::numeric_limits<int64_t>::min();
    if (whpo.wOperacjiZ && whpo.wOperacjiZ->wProcesZlec)
        a = std::max<int64_t>(a, whpo.wOperacjiZ->wProcesZlec->ReleaseDate());
    if (const TZlecenieProd* zp = ZleceniePHPola(whpo))
        a = std::max<int64_t>(a, zp->ReleaseDate());
    if (whpo.wHProcesu)
        a = std::max<int64_t>(a, whpo.wHProcesu->NajwczesniejszaDataRozpoczecia);
    return a == std::numeric_limits<int64_t>::min() ? 0 : a;
}

// A critical operation starting after its control point is noted on the
// schedule (in test mode too) and, unless test, reported as PKT.
void PunktKontrolnyPrzekroczony(THarm_RS& wh, THPole& whpo, int32_t TBegin, bool test)
{
    const TOperacjaZlec& oz = *whpo.wOperacjiZ;
    const TOperacjaTech* ot = OperacjaTechHPola(whpo);
    wh.Uwagi += QStringLiteral("<br>") +
                QStringLiteral(" przekroczona wartość z punktu kontrolnego (<data>%1) wąskiego gardła dla operacji: <op>%2")
                    .arg(oz.PunktKontrolny)
                    .arg(ot ? ot->Id : QString());
    if (test)
        return;
    DodajProblem(wh, kWagaOstrzezenie, QStringLiteral("PKT"), &whpo, nullptr, QString(),
                 QStringLiteral("Przekroczony punkt kontrolny wąskiego gardła"),
                 QStringLiteral("operacja zaczyna się %1, a punkt kontrolny to %2.")
                     .arg(TimeUnitsToDateText(TBegin), TimeUnitsToDateText(oz.PunktKontrolny)),
                 QStringLiteral("Sprawdź kolejność zleceń na wąskim gardle i punkt kontrolny operacji."));
}

// The latest end that the placed successor N allows whpo; L0 is the latest
// end from the due dates.
int64_t KandydatNastepnika(THPole& whpo, THPole& N, int64_t L0)
{
    const TRelacjaOperacji* relacja = RelacjaOperacji(whpo, nullptr, &N);
    const int64_t d = relacja ? relacja->Opoznienie : (whpo.wWariantu ? whpo.wWariantu->NastepnaOpoznienie : 0);
    const int32_t procent = whpo.wWariantu ? whpo.wWariantu->NastepnaPoProcentach : 100;
    const THPole& ostatnie = N.wHProcesu ? *HPoleOstatnieWOperacji(*N.wHProcesu, &N) : N;
    whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD =
        std::min(whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD, N.tRozpoczeciaTpz());

    int64_t c = L0;
    if (SzeregowoNiezalezny(whpo) && CzasJednostkowy(N) < CzasJednostkowy(whpo)) {
        const auto R1 = PracaHPola(N, false, 0, ostatnie.tZak, CzasJednostkowy(N) * LiczbaSztuk(N));
        c = std::min<int64_t>(c, R1.poczatekTj);
        // (100 - p) div 100: the whole quantity at 0 per cent, none at 1 to 100.
        const int64_t zapas = int64_t{(100 - procent) / 100} * LiczbaSztuk(whpo);
        const auto R2 = PracaWlasnaHPola(whpo, false, 0, ClampToInt32(R1.poczatekTj - zapas));
        if (N.tRozp() > R2.poczatekTj)
            c = int64_t{R2.koniec} - (int64_t{N.tRozp()} - R2.poczatekTj);
    } else if (procent == 100) {
        c = std::min<int64_t>(c, N.tRozpoczeciaTpz());
    } else {
        c = std::min<int64_t>(c, ostatnie.tZak);
    }
    c -= d;
    if (N.wWariantu != whpo.wWariantu) {
        const int64_t koniec = SzeregowoNiezalezny(whpo) ? int64_t{ostatnie.tZak} - N.tTrwaniaLotSizeNormatywny()
                                                          : int64_t{ostatnie.tZak};
        c = std::min(c, koniec);
    }
    if (Krytyczna(N))
        c -= BuforPrzed(N);
    if (Krytyczna(whpo) && whpo.wOperacjiZ->PunktKontrolny > 0)
        c = CzasJednostkowy(whpo) * LiczbaSztuk(whpo) + whpo.wOperacjiZ->PunktKontrolny;
    return c;
}

// The latest end from the due dates of the process, its order process and,
// for the order's last operation, of the order.
int64_t KoniecZDat(const THPole& whpo)
{
    int64_t L = whpo.wHProcesu ? whpo.wHProcesu->NajpozniejszaDataZakonczenia : kMaxInt;
    const TProcesZlec* pz = whpo.wOperacjiZ ? whpo.wOperacjiZ->wProcesZlec : nullptr;
    if (pz && pz->DueDate() > 0)
        L = std::min<int64_t>(L, pz->DueDate());
    const TZlecenieProd* zp = ZleceniePHPola(whpo);
    const TProcesZlec* glowny = zp ? zp->wProcesuZ : nullptr;
    if (glowny && !glowny->ListaOperacjiZ.empty() && glowny->ListaOperacjiZ.back().get() == whpo.wOperacjiZ)
        L = std::min<int64_t>(L, zp->DueDate());
    return L;
}

} // namespace

DWIE_LICZBY UstalMinTRozp(THarm_RS& wh, THPole& whpo, bool test)
{
    const int64_t a = StartZDat(whpo);
    int64_t TBegin = a;
    int64_t TEnd = a;
    DlaHPolPoprzednich(whpo, [&](const THPole& P) {
        TEnd = std::max<int64_t>(TEnd, P.tZak);
        ProcessMessages();
        TBegin = std::max(TBegin, KandydatPoprzednika(whpo, P, a));
    });
    if (Krytyczna(whpo))
        TBegin += BuforPrzed(whpo);
    TBegin = std::max<int64_t>(TBegin, whpo.WstrzymaneDo);
    TBegin = std::max<int64_t>(TBegin, CzasTablicyZdarzen());
    if (whpo.wOperacjiZ)
        TBegin = std::max<int64_t>(TBegin, whpo.wOperacjiZ->DataStartMin());
    if (whpo.skorygowanyTRozp > 0)
        TBegin = std::max<int64_t>(TBegin, whpo.skorygowanyTRozp);

    DWIE_LICZBY wynik;
    wynik.TBegin = ClampToInt32(TBegin);
    wynik.TEnd = ClampToInt32(TEnd);
    if (Krytyczna(whpo) && whpo.wOperacjiZ->PunktKontrolny > 0) {
        if (whpo.wOperacjiZ->PunktKontrolny < wynik.TBegin)
            PunktKontrolnyPrzekroczony(wh, whpo, wynik.TBegin, test);
        wynik.TBegin = std::max(wynik.TBegin, whpo.wOperacjiZ->PunktKontrolny);
    }
    if (!test)
        whpo.SettRozp(wynik.TBegin);
    return wynik;
}

int32_t UstalMaxTZak(THarm_RS&, THPole& whpo, bool test)
{
    int64_t L = KoniecZDat(whpo);
    const int64_t L0 = L;
    const bool ustawiac = test || !whpo.Ustawione;
    DlaHPolNastepnych(whpo, [&](THPole& N) {
        if (ustawiac && N.Ustawione)
            L = std::min(L, KandydatNastepnika(whpo, N, L0));
    });
    if (whpo.skorygowanyTRozp > 0)
        L = std::max<int64_t>(L, whpo.skorygowanyTRozp);
    const int32_t wynik = ClampToInt32(L);
    if (!test)
        whpo.tZak = wynik;
    return wynik;
}

std::function<int32_t(const TZdarzenie&)>& KoniecZaklocenia()
{
    static std::function<int32_t(const TZdarzenie&)> koniec;
    return koniec;
}
