#include "schedule/rozstawianiehpol.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/tharm_rs.h"
#include "schedule/thstanowisko.h"
#include "schedule/wyszukiwanie.h"

namespace {

int32_t Tpz(const THPole& pole)
{
    return !pole.JestPrzerwa() && pole.wWariantu ? pole.wWariantu->EwentualnyTpz() : 0;
}

// Spaces B behind A when it starts too early; whether it did.
bool RozstawPare(const THPole& A, THPole& B)
{
    const int32_t koniec = A.tZakonczenia();
    if (B.tRozpoczeciaTpz() >= koniec)
        return false;
    B.SettRozp(SaturatingAddInt32(koniec, Tpz(B)));
    return true;
}

// The positions of a list whose pair with the field before them has to be
// checked: all but the clean ones, kept as intervals.
class TDoSprawdzenia {
public:
    // The smallest position from i on that is not clean.
    int32_t Nastepna(int32_t i) const
    {
        auto it = czyste_.upper_bound(i);
        if (it == czyste_.begin())
            return i;
        --it;
        return it->second >= i ? it->second + 1 : i;
    }

    void Czysta(int32_t i)
    {
        int32_t od = i;
        int32_t do_ = i;
        auto it = czyste_.upper_bound(i);
        if (it != czyste_.end() && it->first == i + 1) {
            do_ = it->second;
            it = czyste_.erase(it);
        }
        if (it != czyste_.begin()) {
            auto poprzedni = std::prev(it);
            if (poprzedni->second >= i - 1) {
                od = poprzedni->first;
                do_ = std::max(do_, poprzedni->second);
                czyste_.erase(poprzedni);
            }
        }
        czyste_[od] = do_;
    }

    void Brudna(int32_t i)
    {
        auto it = czyste_.upper_bound(i);
        if (it == czyste_.begin())
            return;
        --it;
        const int32_t od = it->first;
        const int32_t do_ = it->second;
        if (do_ < i)
            return;
        czyste_.erase(it);
        if (od < i)
            czyste_[od] = i - 1;
        if (i < do_)
            czyste_[i + 1] = do_;
    }

private:
    std::map<int32_t, int32_t> czyste_;
};

class TRozstawianie {
public:
    void Rozstaw(THStanowisko& start)
    {
        Dodaj({&start, nullptr, 1});
        while (!ramki_.empty()) {
            if (ramki_.back().whs)
                KrokStanowiska();
            else
                KrokProcesu();
        }
    }

private:
    // A spacing of a workstation or a follow-up through a process, with
    // the position of the later field of the next pair to check.
    struct TRamka {
        THStanowisko* whs;
        THProces* proces;
        int32_t i;
    };

    // Starts a spacing or a follow-up, unless the same one began with the
    // starts as they are now: it would only repeat that one (and where a
    // start held by a corrected start keeps failing its check, the repeats
    // would never end).
    void Dodaj(const TRamka& ramka)
    {
        const std::pair<const void*, int32_t> klucz(ramka.whs ? static_cast<const void*>(ramka.whs) : ramka.proces,
                                                     ramka.i);
        const auto [it, nowy] = poczatki_.try_emplace(klucz, zmiany_);
        if (!nowy && it->second == zmiany_)
            return;
        it->second = zmiany_;
        ramki_.push_back(ramka);
    }

    // The position of the next pair of the top frame's list that needs a
    // check, the frame moved past it; -1, and the frame gone, at the end.
    int32_t NastepnaPara(const void* lista, size_t rozmiar)
    {
        TRamka& r = ramki_.back();
        const int32_t i = pary_[lista].Nastepna(r.i);
        if (i >= static_cast<int32_t>(rozmiar)) {
            ramki_.pop_back();
            return -1;
        }
        r.i = i + 1;
        return i;
    }

    void KrokStanowiska()
    {
        THStanowisko& whs = *ramki_.back().whs;
        const int32_t i = NastepnaPara(&whs, whs.ListaHPol.size());
        if (i < 0)
            return;
        THPole& B = *whs.ListaHPol[static_cast<size_t>(i)];
        if (!Zapisz(B, [&] { return RozstawPare(*whs.ListaHPol[static_cast<size_t>(i) - 1], B); })) {
            if (B.wHStanowiska == &whs)
                pary_[&whs].Czysta(i);
            return;
        }
        const int32_t pozycja = PozycjaWProcesie(B);
        if (pozycja >= 0)
            Dodaj({nullptr, B.wHProcesu, pozycja + 1});
    }

    void KrokProcesu()
    {
        THProces& proces = *ramki_.back().proces;
        const int32_t j = NastepnaPara(&proces, proces.ListaHPol.size());
        if (j < 0)
            return;
        const THPole& P = *proces.ListaHPol[static_cast<size_t>(j) - 1];
        THPole& N = *proces.ListaHPol[static_cast<size_t>(j)];
        const int32_t z = P.TZakonczeniaZaz(N);
        if (N.tRozp() >= z) {
            if (N.wHProcesu == &proces)
                pary_[&proces].Czysta(j);
            return;
        }
        Zapisz(N, [&] {
            N.SettRozp(z);
            return true;
        });
        const THarm_RS* wh = N.wh ? N.wh : proces.wh;
        const TStanowisko* ws = StanowiskoHPola(N);
        if (THStanowisko* whs = wh && ws ? HStanowiskoByIDStanowiska(*wh, ws->Id) : nullptr)
            Dodaj({whs, nullptr, 1});
    }

    // Runs a move of pole; a changed start makes the pairs that read it
    // due for a check again. Returns what the move returns.
    template <class Ruch>
    bool Zapisz(THPole& pole, Ruch&& ruch)
    {
        const int32_t przed = pole.tRozp();
        const bool wynik = ruch();
        if (pole.tRozp() != przed) {
            ++zmiany_;
            Zmieniony(pole);
        }
        return wynik;
    }

    // The pairs that read pole's start: its own pair on its workstation and
    // in its process, and in its process every pair whose earlier field
    // follows it in its operation (their overlap ends read the run of that
    // operation up to them).
    void Zmieniony(const THPole& pole)
    {
        const int32_t naStanowisku = PozycjaNaStanowisku(pole);
        if (naStanowisku >= 0)
            pary_[pole.wHStanowiska].Brudna(naStanowisku);
        const int32_t wProcesie = PozycjaWProcesie(pole);
        if (wProcesie < 0)
            return;
        TDoSprawdzenia& pary = pary_[pole.wHProcesu];
        pary.Brudna(wProcesie);
        const auto& pola = pole.wHProcesu->ListaHPol;
        const TOperacjaTech* operacja = OperacjaTechHPola(pole);
        for (size_t k = static_cast<size_t>(wProcesie); k < pola.size() && OperacjaTechHPola(*pola[k]) == operacja; ++k)
            pary.Brudna(static_cast<int32_t>(k) + 1);
    }

    std::vector<TRamka> ramki_;
    std::unordered_map<const void*, TDoSprawdzenia> pary_;
    // The count of changed starts when each spacing or follow-up began.
    std::map<std::pair<const void*, int32_t>, uint64_t> poczatki_;
    uint64_t zmiany_ = 0;
};

} // namespace

void PorozstawiajHPola(THStanowisko& whs)
{
    for (size_t i = 1; i < whs.ListaHPol.size(); ++i)
        RozstawPare(*whs.ListaHPol[i - 1], *whs.ListaHPol[i]);
}

void WymuszonyTerminRozpoczecia(THStanowisko& whs, const THPole& whpo)
{
    const auto& pola = whs.ListaHPol;
    if (pola.size() < 2)
        return;
    const auto pozycja = std::find(pola.begin(), pola.end(), &whpo);
    for (auto it = pola.begin(); it != pozycja && pozycja != pola.end(); ++it)
        if (whpo.tRozp() < (*it)->tZakonczenia())
            (*it)->SettRozp(SaturatingAddInt32(whpo.tZakonczenia(), Tpz(**it)));
    whs.ListaHPol.Przestaw([](auto& lista) {
        std::stable_sort(lista.begin(), lista.end(), [](const THPole* a, const THPole* b) { return a->tRozp() < b->tRozp(); });
    });
    PorozstawiajHPola(whs);
}

void PorozstawiajHPolaREC(THStanowisko& whs)
{
    TRozstawianie().Rozstaw(whs);
}
