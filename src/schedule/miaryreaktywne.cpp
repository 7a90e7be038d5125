/*
 * Compares a schedule variant with a reference schedule and counts the back-to-back operations on
 * its workstations. The constructor of TOdpowiednikiHPol indexes the variant by order, process and
 * field; DlaKazdejPary then walks the reference through that index and hands over matching pairs,
 * which two of the measures sum or count. The index holds bare pointers into the variant, so the
 * variant must outlive it and keep its lists unchanged meanwhile. The count of critical operations
 * needs no reference and reads the workstation lists directly.
 */
#include "schedule/miaryreaktywne.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"

namespace {

QString IdZleceniaP(const THZlecenie& O)
{
    return O.wZleceniaP ? O.wZleceniaP->Id : QString();
}

const TProcesTech* ProcesTech(const THProces& P)
{
    return P.wProcesuZ ? P.wProcesuZ->wProcesuT : nullptr;
}

// The first entry of a key stays.
template <class Klucz, class Wartosc>
void DodajPierwszy(QHash<Klucz, Wartosc>& hash, const std::type_identity_t<Klucz>& klucz,
                   std::type_identity_t<Wartosc> wartosc)
{
    if (!hash.contains(klucz))
        hash.insert(klucz, wartosc);
}

} // namespace

TOdpowiednikiHPol::TOdpowiednikiHPol(const THarm_RS& wh)
{
    // Sized once: growing step by step would move every entry again.
    qsizetype procesow = 0;
    qsizetype pol = 0;
    for (const auto& O : wh.ListaHZlecen)
        for (const auto& P : O->ListaHProcesow) {
            ++procesow;
            pol += static_cast<qsizetype>(P->ListaHPol.size());
        }
    zlecenia_.reserve(static_cast<qsizetype>(wh.ListaHZlecen.size()));
    procesy_.reserve(procesow);
    pola_.reserve(pol);
    for (const auto& O : wh.ListaHZlecen) {
        if (O->wZleceniaP)
            DodajPierwszy(zlecenia_, IdZleceniaP(*O), O.get());
        for (const auto& P : O->ListaHProcesow) {
            if (const TProcesTech* pt = ProcesTech(*P))
                DodajPierwszy(procesy_, {O.get(), pt->Id}, P.get());
            // Unlike the two hashes above, insert replaces an earlier entry, so the last field in
            // list order wins. If an operation has parts F1 and F2 on one workstation, F2 stays,
            // and every reference part of that operation there is paired with F2.
            for (const auto& F : P->ListaHPol)
                if (const TStanowisko* ws = StanowiskoHPola(*F))
                    pola_.insert({{P.get(), F->wOperacjiZ}, ws}, F.get());
        }
    }
}

const THZlecenie* TOdpowiednikiHPol::Zlecenie(const THZlecenie& O0) const
{
    return zlecenia_.value(IdZleceniaP(O0), nullptr);
}

const THProces* TOdpowiednikiHPol::Proces(const THZlecenie& O, const THProces& P0) const
{
    const TProcesTech* pt = ProcesTech(P0);
    const QString Id = pt ? pt->Id : QString();
    if (const THProces* P = procesy_.value({&O, Id}, nullptr))
        return P;
    // A miss is rare: the look-up itself says so.
    return HProcesByIdProcesuT(O, Id);
}

// The operation and the workstation are matched by address, not by Id: a pair is found only when
// both schedules point to the same TOperacjaZlec and TStanowisko objects. A field without a
// workstation has no counterpart.
const THPole* TOdpowiednikiHPol::Pole(const THProces& P, const THPole& F0) const
{
    const TStanowisko* ws = StanowiskoHPola(F0);
    return ws ? pola_.value({{&P, F0.wOperacjiZ}, ws}, nullptr) : nullptr;
}

void TOdpowiednikiHPol::DlaKazdejPary(const THarm_RS& wh0,
                                      const std::function<void(const THPole& F0, const THPole& F)>& f) const
{
    for (const auto& O0 : wh0.ListaHZlecen) {
        const THZlecenie* O = Zlecenie(*O0);
        if (!O)
            continue;
        for (const auto& P0 : O0->ListaHProcesow) {
            const THProces* P = Proces(*O, *P0);
            if (!P)
                continue;
            for (const auto& F0 : P0->ListaHPol)
                if (const THPole* F = Pole(*P, *F0))
                    f(*F0, *F);
        }
    }
}

int32_t TotalStartingTimeDeviation(const THarm_RS& wh, const THarm_RS* wh0)
{
    // Many far moves would not fit: the sum stops at the largest integer.
    int64_t suma = 0;
    if (wh0)
        TOdpowiednikiHPol(wh).DlaKazdejPary(*wh0, [&suma](const THPole& F0, const THPole& F) {
            // Widened before subtracting, since two distant 32-bit starts can differ by more than
            // 32 bits hold. Moves either way add up: starts 100 and 200 that became 130 and 180
            // give 30 + 20 = 50.
            suma += std::abs(int64_t{F.tRozp()} - F0.tRozp());
        });
    return static_cast<int32_t>(std::min<int64_t>(suma, std::numeric_limits<int32_t>::max()));
}

int32_t TheNumberOfMovedOperations(const THarm_RS& wh, const THarm_RS* wh0)
{
    int32_t liczba = 0;
    if (wh0)
        TOdpowiednikiHPol(wh).DlaKazdejPary(
            *wh0, [&liczba](const THPole& F0, const THPole& F) { liczba += F.tRozp() != F0.tRozp() ? 1 : 0; });
    return liczba;
}

int32_t TheNumberOfCriticalOperations(const THarm_RS& wh)
{
    int32_t liczba = 0;
    // Starting at 1 makes empty and one-field lists count nothing. Only list neighbours are
    // compared, so the result relies on the fields standing in time order. With A ending at 50, B
    // counts if its set-up starts at 50, but not at 51.
    for (const auto& whs : wh.ListaHStanowisk)
        for (std::size_t i = 1; i < whs->ListaHPol.size(); ++i) {
            const THPole& A = *whs->ListaHPol[i - 1];
            const THPole& B = *whs->ListaHPol[i];
            if (!A.JestPrzerwa() && !B.JestPrzerwa() && A.tZakonczenia() == B.tRozpoczeciaTpz())
                ++liczba;
        }
    return liczba;
}

float MeanIddleTime(const THarm_RS&)
{
    return 0.0F;
}
